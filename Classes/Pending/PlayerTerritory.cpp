/*
 * Receives territory traffic, such as map moves, boss fights, gathering, lineups and rewards, and
 * returns without applying it. The setters beside the handlers store nothing, so a value passed in
 * cannot be read back later. The prepare requests and their finished checks form two pairs, one of
 * them for history; in both, the request sends nothing and the check stays false.
 */
#include "Model/Player.h"

void Player::SetTerrirotyRewardFlag(uint32_t) {}
void Player::SetJvdianScore(int) {}
void Player::SetJvdianKill(int) {}
void Player::SetJvdianBattleSP(int) {}
void Player::SetJvdianSpRefreshEndTime(int64_t) {}
void Player::SetManualReliveTimes(uint16_t) {}
void Player::SetJvdianSpSupplyTimes(uint16_t) {}
void Player::Server_RespConsortiaTerritoryState(const MSG_RESP_CONSORTIA_TERRITORY_STATE&) {}
void Player::Server_RespFortifiedBossInfo(const MSG_RESP_JUDIANBOSSINFO&) {}
void Player::Server_RespEnterFortifiedBoss(const MSG_RESP_ENTERJUDIANBOSS&) {}
// Two handlers take types outside the MSG_RESP_ family: this one, and Server_RespUpdateJudianLine
// with its MSG_DB_RESP_ type. A search by message prefix has to allow for both.
void Player::Server_RespFortifiedBossReward(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP&) {}
void Player::Server_RespJudianGetLineup(const MSG_RESP_JUDIAN_GET_LINEUP&) {}
void Player::Server_RespJudianSetLineup(const MSG_RESP_JUDIAN_SET_LINEUP&) {}
// Begins with Sever_, not Server_, so a search for the common prefix passes it by.
void Player::Sever_RespFortifiedRankInfo(const MSG_RESP_TERRIROTY_RANKINFO&) {}
void Player::Server_RespFortifiedReward(const MSG_RESP_TERRIROTY_REWARD&) {}
void Player::Server_RespTerrirotyMapMove(const MSG_RESP_TERRIROTY_MAP_MOVE&) {}
void Player::Server_RespTerrirotyBuild(const MSG_RESP_TERRIROTYBUILD&) {}
void Player::Server_RespTerritoryGather(const MSG_RESP_TERRITORY_GATHER&) {}
void Player::Server_RespGatherInfo(const MSG_RESP_GATHER_INFO&) {}
void Player::Server_RespBrokenHold(const MSG_RESP_BROKEN_HOLD&) {}
void Player::Server_RespTerrirotyRewardUpdate(const MSG_RESP_TERRIROTY_REWARD_UPDATE&) {}
void Player::Server_RespFortifiedRewardList(const MSG_RESP_TERRIROTY_REWARD_LIST&) {}
void Player::Server_RespStrongHoldInfo(const MSG_RESP_STRONG_HOLD_INFO&) {}
void Player::Server_RespConsortiaBronid(const MSG_RESP_CONSORTIA_BRONID&) {}
void Player::Server_RespJudianbuff(const MSG_RESP_JUDIANBUFF&) {}
void Player::Server_RespTerrirotyHistoryMap(const MSG_RESP_TERRIROTY_HISTORY_MAP&) {}
void Player::Server_RespMapHoldInfo(const MSG_RESP_MAP_HOLD_INFO&) {}
void Player::Server_RespJudianSta(const MSG_RESP_JUDIAN_STA&) {}
void Player::Server_RespJudianModifySta(const MSG_RESP_JUDIAN_MODIFY_STA&) {}
void Player::Server_RespReviveJudianLineUp(const MSG_RESP_REVIVE_JUDIAN_LINE_UP&) {}
void Player::Server_RespTeamInfo(const MSG_RESP_TEAM_INFO&) {}
void Player::Server_RespUpdateJudianStatus(const MSG_RESP_UPDATE_JUDIAN_STATUS&) {}
void Player::Server_RespUpdateJudianLine(const MSG_DB_RESP_UPDATE_JUDIAN_LINE&) {}
void Player::Server_RespTerrirotyMap(const MSG_RESP_TERRIROTY_MAP&) {}
void Player::Server_RespBuyJudiansta(const MSG_RESP_BUY_JUDIANSTA&) {}
void Player::SetJvdianBrokenTimes(int times) {}

// Sends no request and leaves no mark, so calling it twice is the same as calling it once.
void Player::RequestJvdianPrepareMsg() {}
void Player::RequestHistoryJvdianPrepareMsg() {}
// False both before and after RequestJvdianPrepareMsg, so a caller that waits for true needs
// another way out of the wait.
bool Player::CheckJvdianPrepareMsgFinished() const {
    return false;
}
// Independent of the check above: both are constants and share no flag.
bool Player::CheckHistoryJvdianPrepareMsgFinished() const {
    return false;
}
