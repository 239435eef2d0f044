/*
 * Requests dungeon data and sweeps, and divides the answers between two models. What describes the
 * dungeon itself, namely its info, buildings, soldiers and heroes, goes to the dungeon player;
 * entry counts, passes and sweep results go to the main player. Each message is forwarded by
 * itself, with no check that a full set has arrived.
 */
#include "Net/NetCenter/Dungeon.h"

#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Dungeon.h"
#include "Net/NetCenter/Request.h"

void RequestEctypeInfo(uint16_t dungeonId) {
    SendRequest(MSG_REQUEST_ECTYPEINFO{.dungeonId = dungeonId}, Delivery::Forced);
}

void RequestAddEctypeNum() {
    SendRequest(MSG_REQUEST_ADDECTYPENUM{});
}

// The header lets callers leave out the heroes, which gives an empty span. The return value of
// FillEntries is not used, and no count is set here, in contrast to the hero binding of buildings.
void RequestEctypeClean(uint16_t dungeonId, std::span<const uint32_t> heroIds) {
    MSG_REQUEST_ECTYPECLEAN request{.dungeonId = dungeonId};
    FillEntries(request.heroIds, heroIds);
    SendRequest(request);
}

void RequestCleanHeroInfo(uint8_t kind) {
    SendRequest(MSG_REQUEST_CLEANHEROINFO{.kind = kind});
}

// ---- Answers

namespace {

void RespDungenBuyCount(const MSG_UPDATE_BUY_ECTYPE_NUM& msg) {
    GetMainPlayer()->Server_RespDungenBuyCount(msg);
}

void RespEctypeInfo(const MSG_RESP_ECTYPEINFO& msg) {
    GetDungePlayer()->Server_RespDungenInfo(msg);
}

void RespPassEctype(const MSG_RESP_PASSECTYPE& msg) {
    GetMainPlayer()->Server_RespPassDungens(msg);
}

void RespEctypeBuilding(const MSG_RESP_ECTYPEBUILDING& msg) {
    GetDungePlayer()->Server_RespDungenBuilding(msg);
}

void RespEctypeSoldier(const MSG_RESP_ECTYPESOLDIER& msg) {
    GetDungePlayer()->Server_RespDungenSoldier(msg);
}

void RespEctypeHero(const MSG_RESP_ECTYPEHERO& msg) {
    GetDungePlayer()->Server_RespDungenHero(msg);
}

void RespAddEctypeNum(const MSG_RESP_ADDECTYPENUM& msg) {
    GetMainPlayer()->Server_RespAddEctypeNum(msg);
}

// Belongs with the dungeon's own data, so it goes to the dungeon player like RespEctypeBuilding,
// through a separate method.
void RespEctypeBuildingPlus(const MSG_RESP_ECTYPE_BUILDING_PLUS& msg) {
    GetDungePlayer()->Server_RespDungenBuildingPlus(msg);
}

// A sweep result concerns the own account and not the dungeon on display, hence the main player.
void RespEctypeClean(const MSG_RESP_ECTYPE_CLEAN& msg) {
    GetMainPlayer()->Server_RespEctypeClean(msg);
}

void RespCleanHeroInfo(const MSG_RESP_CLEAN_HERO_INFO& msg) {
    GetMainPlayer()->Server_RespCleanHeroInfo(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespDungenBuyCount>(), Row<RespEctypeInfo>(),    Row<RespPassEctype>(),   Row<RespEctypeBuilding>(),
    Row<RespEctypeSoldier>(),  Row<RespEctypeHero>(),    Row<RespAddEctypeNum>(), Row<RespEctypeBuildingPlus>(),
    Row<RespEctypeClean>(),    Row<RespCleanHeroInfo>(),
};

}  // namespace

const HandlerRows kDungeonAnswers = kRows;
