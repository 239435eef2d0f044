/*
 * Sends the territory requests and forwards the answers to the main player, keeping no state of
 * its own. Most requests carry the own user id, two of them cut to 32 bits, and the remaining
 * parameters are passed on as given. An answer is a separate message that kRows ties to its
 * handler, so callers cannot expect a result when a request returns. The reward answer is the one
 * that is filtered before it is forwarded; the others go through whatever they contain.
 */
#include "Net/NetCenter/Territory.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Territory.h"
#include "Net/NetCenter/Request.h"

void RequestConsortiaTerritoryState() {
    SendRequest(MSG_REQUEST_CONSORTIATERRITORYSTATE{.userId = OwnUserId()});
}

void RequestFortifiedBossInfo() {
    SendRequest(MSG_REQUEST_FORTIFIEDBOSSINFO{.userId = OwnUserId()});
}

void RequestEnterFortifiedBoss() {
    SendRequest(MSG_REQUEST_ENTERFORTIFIEDBOSS{.userId = OwnUserId()});
}

void RequestAttackFortifiedBoss(int bossId, int damage) {
    // The fields are set in the order the message declares them, damage before bossId, which is
    // the reverse of the parameters. Both parameters are int, so swapped arguments would compile
    // unnoticed.
    SendRequest(MSG_REQUEST_ATTACKFORTIFIEDBOSS{.userId = OwnUserId(), .damage = damage, .bossId = bossId});
}

void RequestJudianGetLineup() {
    SendRequest(MSG_REQUEST_JUDIANGETLINEUP{.userId = OwnUserId()});
}

void RequestJudianSetLineup(const JudianLineup& lineup) {
    SendRequest(MSG_REQUEST_JUDIANSETLINEUP{.userId = OwnUserId(), .lineup = lineup});
}

void RequestFortifiedRankInfo(TERRIROTY_RANK_TYPE kind, int page) {
    // This message takes just the low 32 bits of the own id, unlike the full userId in most
    // requests here. An id of 4294967301, which is 2^32 + 5, would be sent as 5, so ids that
    // differ only in the upper bits look the same.
    SendRequest(
        MSG_REQUEST_FORTIFIEDRANKINFO{.kind = kind, .page = page, .userIdLow = static_cast<uint32_t>(OwnUserId())});
}

void RequestFortifiedReward() {
    SendRequest(MSG_REQUEST_FORTIFIEDREWARD{.userId = OwnUserId()});
}

void RequestTerrirotyMapMove(int team, int nodeId) {
    SendRequest(MSG_REQUEST_TERRIROTYMAPMOVE{.userId = OwnUserId(), .team = team, .nodeId = nodeId});
}

void RequestTerrirotyBuild(uint16_t x, uint16_t y) {
    SendRequest(MSG_REQUEST_TERRIROTYBUILD{.userId = OwnUserId(), .x = x, .y = y});
}

void RequestTerritoryGather(int nodeId, int previousNodeId, std::string_view text) {
    // Both node ids are int, so their order at the call matters: the new one first, then the
    // previous one. The text is a view, and its characters have to stay alive until SendRequest
    // has returned.
    SendRequest(MSG_REQUEST_TERRITORYGATHER{
        .userId = OwnUserId(), .nodeId = nodeId, .previousNodeId = previousNodeId, .text = text});
}

void RequestGatherInfo() {
    SendRequest(MSG_REQUEST_GATHERINFO{.userId = OwnUserId()});
}

void RequestBrokenHold(int nodeId) {
    SendRequest(MSG_REQUEST_BROKENHOLD{.userId = OwnUserId(), .nodeId = nodeId});
}

void RequestJuDianBattle(int nodeId) {
    // Sends the node alone, without the own user id that the neighbouring requests carry.
    SendRequest(MSG_REQUEST_JUDIANBATTLE{.nodeId = nodeId});
}

void RequestFortifiedRewardList(int group, uint8_t forModel) {
    SendRequest(MSG_REQUEST_FORTIFIEDREWARDLIST{.userId = OwnUserId(), .group = group, .forModel = forModel});
}

void RequestStrongHoldInfo(int nodeId) {
    SendRequest(MSG_REQUEST_STRONGHOLDINFO{.userId = OwnUserId(), .nodeId = nodeId});
}

void RequestConsortiaBronid() {
    SendRequest(MSG_REQUEST_CONSORTIABRONID{.userId = OwnUserId()});
}

void RequestJudianbuff() {
    SendRequest(MSG_REQUEST_JUDIANBUFF{.userId = OwnUserId()});
}

void RequestTerrirotyHistoryMap() {
    SendRequest(MSG_REQUEST_TERRIROTYHISTORYMAP{.userId = OwnUserId()});
}

void RequestMapHoldInfo() {
    SendRequest(MSG_REQUEST_MAPHOLDINFO{.userId = OwnUserId()});
}

void RequestReviveJudianLineUp(int team) {
    // Cuts the own id to 32 bits in the same way as RequestFortifiedRankInfo; the team number
    // stays a full int.
    SendRequest(MSG_REQUEST_REVIVEJUDIANLINEUP{.userIdLow = static_cast<uint32_t>(OwnUserId()), .team = team});
}

void RequestTeamInfo(int nodeId, int page) {
    // The page goes out as given; no range is checked and no offset added, so the caller has to
    // use the receiver's numbering.
    SendRequest(MSG_REQUEST_TEAMINFO{.userId = OwnUserId(), .nodeId = nodeId, .page = page});
}

void RequestTerrirotyMap() {
    SendRequest(MSG_REQUEST_TERRIROTYMAP{.userId = OwnUserId()});
}

void RequestBuyJudiansta() {
    // Sets no field, neither a user id nor an amount.
    SendRequest(MSG_REQUEST_BUYJUDIANSTA{});
}

// ---- Answers

namespace {

void RespConsortiaTerritoryState(const MSG_RESP_CONSORTIA_TERRITORY_STATE& msg) {
    GetMainPlayer()->Server_RespConsortiaTerritoryState(msg);
}

void RespFortifiedBossInfo(const MSG_RESP_JUDIANBOSSINFO& msg) {
    GetMainPlayer()->Server_RespFortifiedBossInfo(msg);
}

void RespEnterFortifiedBoss(const MSG_RESP_ENTERJUDIANBOSS& msg) {
    GetMainPlayer()->Server_RespEnterFortifiedBoss(msg);
}

void RespFortifiedBossReward(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP& msg) {
    // The message type is named after an attack on the boss's hit points, but it is forwarded as
    // the boss reward. When tracing this answer, follow the type in the signature, not the
    // handler's name.
    GetMainPlayer()->Server_RespFortifiedBossReward(msg);
}

void RespJudianGetLineup(const MSG_RESP_JUDIAN_GET_LINEUP& msg) {
    GetMainPlayer()->Server_RespJudianGetLineup(msg);
}

void RespJudianSetLineup(const MSG_RESP_JUDIAN_SET_LINEUP& msg) {
    GetMainPlayer()->Server_RespJudianSetLineup(msg);
}

void RespFortifiedRankInfo(const MSG_RESP_TERRIROTY_RANKINFO& msg) {
    // The player's method is spelled Sever_ here, so a search for the Server_ prefix misses it.
    GetMainPlayer()->Sever_RespFortifiedRankInfo(msg);
}

void RespFortifiedReward(const MSG_RESP_TERRIROTY_REWARD& msg) {
    // A reward answer is forwarded only when its result is kGiven. With another result nothing is
    // called and no toast is shown, so the player object does not learn from here that the request
    // was turned down.
    if (msg.result == MSG_RESP_TERRIROTY_REWARD::kGiven) GetMainPlayer()->Server_RespFortifiedReward(msg);
}

void RespTerrirotyMapMove(const MSG_RESP_TERRIROTY_MAP_MOVE& msg) {
    GetMainPlayer()->Server_RespTerrirotyMapMove(msg);
}

void RespTerrirotyBuild(const MSG_RESP_TERRIROTYBUILD& msg) {
    GetMainPlayer()->Server_RespTerrirotyBuild(msg);
}

void RespTerritoryGather(const MSG_RESP_TERRITORY_GATHER& msg) {
    GetMainPlayer()->Server_RespTerritoryGather(msg);
}

void RespGatherInfo(const MSG_RESP_GATHER_INFO& msg) {
    GetMainPlayer()->Server_RespGatherInfo(msg);
}

void RespBrokenHold(const MSG_RESP_BROKEN_HOLD& msg) {
    GetMainPlayer()->Server_RespBrokenHold(msg);
}

// No request in this file shares this name. The same holds for RespJudianSta, RespJudianModifySta,
// RespUpdateJudianStatus and RespUpdateJudianLine, so do not assume a call from this file came
// before them.
void RespTerrirotyRewardUpdate(const MSG_RESP_TERRIROTY_REWARD_UPDATE& msg) {
    GetMainPlayer()->Server_RespTerrirotyRewardUpdate(msg);
}

void RespJuDianBattle(const MSG_RESP_TERRITORY_BATTLE_INFO& msg) {
    GetMainPlayer()->Server_RespJuDianBattle(msg);
}

void RespFortifiedRewardList(const MSG_RESP_TERRIROTY_REWARD_LIST& msg) {
    GetMainPlayer()->Server_RespFortifiedRewardList(msg);
}

void RespStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO& msg) {
    GetMainPlayer()->Server_RespStrongHoldInfo(msg);
}

void RespConsortiaBronid(const MSG_RESP_CONSORTIA_BRONID& msg) {
    GetMainPlayer()->Server_RespConsortiaBronid(msg);
}

void RespJudianbuff(const MSG_RESP_JUDIANBUFF& msg) {
    GetMainPlayer()->Server_RespJudianbuff(msg);
}

void RespTerrirotyHistoryMap(const MSG_RESP_TERRIROTY_HISTORY_MAP& msg) {
    GetMainPlayer()->Server_RespTerrirotyHistoryMap(msg);
}

void RespMapHoldInfo(const MSG_RESP_MAP_HOLD_INFO& msg) {
    GetMainPlayer()->Server_RespMapHoldInfo(msg);
}

void RespJudianSta(const MSG_RESP_JUDIAN_STA& msg) {
    GetMainPlayer()->Server_RespJudianSta(msg);
}

void RespJudianModifySta(const MSG_RESP_JUDIAN_MODIFY_STA& msg) {
    GetMainPlayer()->Server_RespJudianModifySta(msg);
}

void RespReviveJudianLineUp(const MSG_RESP_REVIVE_JUDIAN_LINE_UP& msg) {
    GetMainPlayer()->Server_RespReviveJudianLineUp(msg);
}

void RespTeamInfo(const MSG_RESP_TEAM_INFO& msg) {
    GetMainPlayer()->Server_RespTeamInfo(msg);
}

void RespUpdateJudianStatus(const MSG_RESP_UPDATE_JUDIAN_STATUS& msg) {
    GetMainPlayer()->Server_RespUpdateJudianStatus(msg);
}

void RespUpdateJudianLine(const MSG_DB_RESP_UPDATE_JUDIAN_LINE& msg) {
    GetMainPlayer()->Server_RespUpdateJudianLine(msg);
}

void RespTerrirotyMap(const MSG_RESP_TERRIROTY_MAP& msg) {
    GetMainPlayer()->Server_RespTerrirotyMap(msg);
}

void RespBuyJudiansta(const MSG_RESP_BUY_JUDIANSTA& msg) {
    GetMainPlayer()->Server_RespBuyJudiansta(msg);
}

// A new handler needs a row here as well as its function. The table is constexpr and has static
// storage, so its rows stay valid for the whole run of the program.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespConsortiaTerritoryState>(),
    Row<RespFortifiedBossInfo>(),
    Row<RespEnterFortifiedBoss>(),
    Row<RespFortifiedBossReward>(),
    Row<RespJudianGetLineup>(),
    Row<RespJudianSetLineup>(),
    Row<RespFortifiedRankInfo>(),
    Row<RespFortifiedReward>(),
    Row<RespTerrirotyMapMove>(),
    Row<RespTerrirotyBuild>(),
    Row<RespTerritoryGather>(),
    Row<RespGatherInfo>(),
    Row<RespBrokenHold>(),
    Row<RespTerrirotyRewardUpdate>(),
    Row<RespJuDianBattle>(),
    Row<RespFortifiedRewardList>(),
    Row<RespStrongHoldInfo>(),
    Row<RespConsortiaBronid>(),
    Row<RespJudianbuff>(),
    Row<RespTerrirotyHistoryMap>(),
    Row<RespMapHoldInfo>(),
    Row<RespJudianSta>(),
    Row<RespJudianModifySta>(),
    Row<RespReviveJudianLineUp>(),
    Row<RespTeamInfo>(),
    Row<RespUpdateJudianStatus>(),
    Row<RespUpdateJudianLine>(),
    Row<RespTerrirotyMap>(),
    Row<RespBuyJudiansta>(),
};

}  // namespace

// A const at namespace scope is local to its file by default, so an extern declaration has to be
// visible above this line for other files to link to the table.
const HandlerRows kTerritoryAnswers = kRows;
