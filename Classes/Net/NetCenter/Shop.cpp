/*
 * Sends the month-card and gift requests and hands purchase answers to the main player. An
 * incoming message is tied to its handler by a row in kRows, and the handler forwards it to a
 * method of GetMainPlayer(); no state is kept here. The handlers sit in an unnamed namespace, so
 * kShopAnswers is their way out of this file.
 */
#include "Net/NetCenter/Shop.h"

#include "App/CmdMgr.h"
#include "App/Globals.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Shop.h"
#include "Net/NetCenter/Request.h"

void RequestClaimMonthCardAward() {
    SendRequest(MSG_REQUEST_CLAIMMONTHCARDAWARD{}, Delivery::Forced);
}

void RequestGiftInfo() {
    SendRequest(MSG_REQUEST_GIFTINFO{});
}

// ---- Answers

namespace {

void RespChargeserverAmazon(const MSG_CHARGESERVER_AMAZON& msg) {
    if (g_bAmazonLanguage) GetMainPlayer()->Server_RespChargeserverAmazon(msg);
}

void RespChargeSucceedToPlayer(const MSG_RESP_CHARGESUCCEEDTOPLAYER& msg) {
    GetMainPlayer()->Server_RespChargeSucceedToPlayer(msg);
    // The player gets the message first, so listeners to PurchaseCompleted run after that call.
    // The braces fix the argument types at float and int and refuse to compile if a conversion
    // would narrow.
    NC::Notify(NC::Cmd::PurchaseCompleted, float{msg.price}, int{msg.count});
}

void RespUpdateMonthCardStatus(const MSG_RESP_UPDATE_MONTHCARD& msg) {
    GetMainPlayer()->Server_RespUpdateMonthCardStatus(msg);
}

// Names cross here: this takes the packs-info message, while RespRefillpacksInfo below takes the
// config message.
void RespGiftInfo(const MSG_RESP_REFILL_PACKS_INFO& msg) {
    GetMainPlayer()->Server_RespRefillpacksInfo(msg);
}

void RespGiftBuyCountInfo(const MSG_RESP_UPDATE_PACKS_BUYTIMES& msg) {
    GetMainPlayer()->Server_RespRefillpacksBuyInfo(msg);
}

void RespRefillpacksInfo(const MSG_RESP_REFILL_CONFIG& msg) {
    GetMainPlayer()->Server_RespRefillpacksConfig(msg);
}

void RespUpdatetotalChargeCredit(const MSG_RESP_UPDATETOTAL_CHARGE_CREDIT& msg) {
    GetMainPlayer()->Server_RespUpdatetotalChargeCredit(msg);
}

void RespDoGetGift(const MSG_BRASK_DO_GETGIFT_REQ& msg) {
    GetMainPlayer()->Server_RespDoGetGift(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespChargeserverAmazon>(),      Row<RespChargeSucceedToPlayer>(),
    Row<RespUpdateMonthCardStatus>(),   Row<RespGiftInfo>(),
    Row<RespGiftBuyCountInfo>(),        Row<RespRefillpacksInfo>(),
    Row<RespUpdatetotalChargeCredit>(), Row<RespDoGetGift>(),
};

}  // namespace

const HandlerRows kShopAnswers = kRows;
