/*
 * Accepts achievement, active task and online award data and drops it; the setters store nothing
 * either.
 */
#include "Model/Player.h"

void Player::SetCashReward(uint32_t) {}
void Player::SetOnlineAward(uint8_t, uint8_t, int) {}
// Reads no state, so calling it before or after SetOnlineAward makes no difference.
void Player::ReflashOnlineAward() {}
void Player::Server_RespAchievementInfo(const MSG_RESP_ACHIEVEMENTINFO&) {}
void Player::Server_RespUpdateAchievementInfo(const MSG_RESP_UPDATEACHIEVEMENT&) {}
void Player::Server_RespActiveTaskInfo(const MSG_RESP_ACTIVETASKINFO&) {}
void Player::Server_RespUpdateActiveTask(const MSG_RESP_UPDATEACTIVETASK&) {}
void Player::Server_RespActiveTaskComment(const MSG_RESP_ACTIVETASKCOMMENT&) {}
void Player::Server_RespGainDailyAward(const MSG_RESP_GAINDAILYAWARD&) {}
void Player::Server_RespGainOnlineAward(const MSG_RESP_GAINONLINEAWARD&) {}
