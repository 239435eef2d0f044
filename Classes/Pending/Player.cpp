#include "Model/Player.h"

void Player::Init() {}
void Player::Update(float) {}
void Player::CheckNotify() {}

Player* GetMainPlayer() {
    static Player instance;
    return &instance;
}

bool Player::HasConsortia() const {
    return {};
}

int Player::GetConsortiaId() const {
    return {};
}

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

void Player::CancleBuilding(int buildingId) {}

void Player::ChangeBuilding(int buildingId, uint16_t kind) {}

void Player::DelBuilding(int buildingId, int flag) {}

void Player::EnterConsortiaBoss(int flag) {}

void Player::SoldMagicProps(int magicId) {}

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
