/*
 * Sends the requests for spells and their props and forwards the answers unchanged to the player,
 * who holds the logic. The handlers in kRows, published as kMagicAnswers, neither check results
 * nor keep state.
 */
#include "Net/NetCenter/Magic.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Magic.h"
#include "Net/NetCenter/Request.h"

void RequestUpgradeMagic(int magicId) {
    SendRequest(MSG_REQUEST_UPGRADEMAGIC{.magicId = magicId});
}

void RequestMagicInfo() {
    SendRequest(MSG_REQUEST_MAGICINFO{});
}

void RequestBuyMagicProps(int magicId) {
    SendRequest(MSG_REQUEST_BUYMAGICPROPS{.magicId = magicId});
}

// Carries no magicId, unlike the upgrade request, so the caller cannot choose here which spell is
// meant.
void RequestSpeedUpgradeMagic() {
    SendRequest(MSG_REQUEST_SPEEDUPGRADEMAGIC{});
}

void RequestSoldMagicProps(int magicId) {
    SendRequest(MSG_REQUEST_SOLDMAGICPROPS{.magicId = magicId});
}

// ---- Answers

namespace {

void RespUpgradeMagic(const MSG_RESP_UPGRADEMAGIC& msg) {
    GetMainPlayer()->Server_RespUpgradeMagic(msg);
}

void RespUpgradeMagicCompleted(const MSG_RESP_UPGRADEMAGICCOMPLETE& msg) {
    GetMainPlayer()->Server_RespUpgradeMagicCompleted(msg);
}

void RespMagicInfo(const MSG_RESP_MAGICINFO& msg) {
    GetMainPlayer()->Server_RespMagicInfo(msg);
}

void RespBuyMagicProps(const MSG_RESP_BUYMAGICPROPS& msg) {
    GetMainPlayer()->Server_RespBuyMagicProps(msg);
}

void RespSoldMagicProps(const MSG_RESP_SOLDMAGICPROPS& msg) {
    GetMainPlayer()->Server_RespSoldMagicProps(msg);
}

// Upgrading has two rows, since the answer to an upgrade and the notice of its completion are
// separate messages with separate player methods.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespUpgradeMagic>(),  Row<RespUpgradeMagicCompleted>(), Row<RespMagicInfo>(),
    Row<RespBuyMagicProps>(), Row<RespSoldMagicProps>(),
};

}  // namespace

const HandlerRows kMagicAnswers = kRows;
