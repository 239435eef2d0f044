#include "Model/Player.h"

void Player::SetServerTimeLong(int64_t) {}
void Player::SetServerTimeShort(int64_t) {}
void Player::SetServerTimeDiff(uint8_t) {}
void Player::UpdateMoney(int) {}
void Player::UpdateCrystal(int) {}
void Player::SetMeritWealth(int) {}
void Player::SetBlueEssence(uint32_t) {}
void Player::SetRedEssence(uint32_t) {}
void Player::SetConsumptiveScore(uint32_t) {}
void Player::SetNotifyConfig(uint64_t) {}
void Player::SetOptionBits(int16_t) {}
void Player::SetSpareRoleValues(int, int) {}
void Player::SetBanRecord(const MSG_RESP_BANROLE&) {}
void Player::SetHalvexRoleName(const std::string&) {}
int64_t Player::GetServerTimeShort() const {
    return {};
}
int64_t Player::GetServerTimeLong() const {
    return {};
}
void Player::Server_RespPresentationNotify(const MSG_RESP_PRESENTATIONNOTIFY&) {}
void Player::Server_RespInitdailyData(const MSG_RESP_INITDAILYDATA&) {}
