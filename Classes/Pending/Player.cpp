#include "Model/Player.h"

void Player::CheckNotify() {}

E_ChoosePlayerEntrance Player::GetChoosePlayerEntrance() const {
    return {};
}

void Player::GoToBest3Racing() {}

const NoticeInfo* Player::PickNoticeInfo() {
    return {};
}

void Player::NoticeInfoPlayEnd(int noticeId) {}

const MSG_RESP_FINISHBATTLE* Player::GetFinishBattle() const {
    return {};
}

int Player::GetFindBattleMoney() const {
    return {};
}

void Player::AttackDungen(int dungeonId) {}

void Player::EnterConsortiaBoss(int flag) {}

int Player::GetDefensiveBattleWave() const {
    return {};
}

int Player::GetLuckbingoStampCount() const {
    return {};
}

std::string Player::GetBanNotice() const {
    return {};
}

std::string Player::GetHalvexRoleName() const {
    return {};
}
void Player::_forgetFeatureTables() {}
