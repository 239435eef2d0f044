/*
 * Accepts the Best3 server traffic, from lineups to battle results, and drops it, so player state
 * does not move with any reply. Requests are as quiet: GetBest3Info sends nothing and
 * ClearBest3Info clears nothing.
 */
#include "Model/Player.h"

void Player::Server_RespBest3RemainTime(const MSG_RESP_BEST3_REMAIN_TIME&) {}
void Player::Server_RespBest3Info(const MSG_RESP_BEST3_INFO&) {}
void Player::Server_RespBest3GetLineup(const MSG_RESP_BEST3_GET_LINEUP&) {}
void Player::Server_RespBest3SetLineup(const MSG_RESP_BEST3_SET_LINEUP&) {}
void Player::Server_RespBest3OpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP&) {}
void Player::Server_RespBest3Refresh(const MSG_RESP_BEST3_REFRESH&) {}
void Player::Server_RespBest3Ranking(const MSG_RESP_BEST3_RANKING&) {}
void Player::Server_RespBest3BattleOpponent(const MSG_RESP_BEST3_BATTLE_OPPONENT&) {}
void Player::Server_RespBest3BattleRound(const MSG_RESP_BEST3_BATTLE_ROUND&) {}
void Player::Server_RespBest3BattleResult(const MSG_RESP_BEST3_BATTLE_RESULT&) {}
void Player::Server_RespBest3WinRefresh(const MSG_RESP_BEST3_WIN_REFRESH&) {}
void Player::Server_RespBest3Reward(const MSG_RESP_BEST3_REWARD&) {}
// Its message type is MSG_RESP_BEST3_BATTLE_WITH_LINEUP, so a search by the method name alone will
// not lead to it.
void Player::Server_RespBest3Battle(const MSG_RESP_BEST3_BATTLE_WITH_LINEUP&) {}
void Player::Server_RespBestSynNumber(const MSG_RESP_BEST3_SYN_NUMBER&) {}
// Elapsed seconds are not accumulated, so no countdown runs down here after
// Server_RespBest3RemainTime.
void Player::_best3Update(float seconds) {}
void Player::GetBest3Info() {}
void Player::ClearBest3Info() {}
