#include "Model/Player.h"

void Player::SetUnlockedHeroGridNum(int) {}
int Player::GetUnlockedHeroGridNum() const {
    return {};
}
void Player::SetHeroRecruitHonorNum(int) {}
void Player::SetLastFreeRecruitTime(int64_t) {}
void Player::SetHeroRefreshTalentId(std::span<const uint8_t>) {}
void Player::SetHallow(std::span<const uint8_t>) {}
void Player::SetHeroShrineLevel(int) {}
void Player::SetHeroShrinePower(int) {}
void Player::Server_RespHeroInfo(const MSG_RESP_HEROINFO&) {}
void Player::Server_RespCreateHero(const MSG_RESP_CREATEHERO&) {}
void Player::Server_RespSetHeroBase(const MSG_RESP_SETHEROBASE&) {}
void Player::Server_RespUpgradeHero(const MSG_RESP_UPGRADEHERO&) {}
void Player::Server_RespUpgradeHeroStar(const MSG_RESP_UPGRADEHEROSTAR&) {}
void Player::Server_RespHeroClipExchange(const MSG_RESP_EXCHANGEHEROCHIP&) {}
void Player::Server_RespAddHeroGrid(const MSG_RESP_ADDHEROGRID&) {}
void Player::Server_RespTakeHero(const MSG_RESP_TAKEHERO&) {}
void Player::Server_RespReviveHero(const MSG_RESP_RELIVEHERO&) {}
void Player::Server_RestFreshTalent(const MSG_RESP_REFRESHHEROTALENT2&) {}
void Player::Server_RespMosterAwardHeroExp(const MSG_RESP_MOSTERAWARDHEROEXP&) {}
void Player::Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO&) {}
void Player::Server_RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY&) {}
void Player::Server_RespComposeHeroPosy(const MSG_RESP_COMPOSEHEROPOSY&) {}
void Player::Server_RespUpgradePosy(const MSG_RESP_UPGRADEPOSYLEVEL&) {}
void Player::Server_RespMeltingHeroPosy(const MSG_RESP_SMELTHEROPOSY&) {}
void Player::Server_RespCreateHeroEx(const MSG_RESP_CREATEHEROEX&) {}
void Player::Server_RespHeroClipExchangeEx(const MSG_RESP_EXCHANGEHEROCHIPEX&) {}
void Player::Server_RespUpgradeTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP&) {}
void Player::Server_RespHeroAwake(const MSG_RESP_HERO_AWAKE&) {}
void Player::Server_RespHeroExtendInfo2(const MSG_RESP_EXTEND_HERO_INFO2&) {}
void Player::Server_RespHeroClipBatchExchange(const MSG_RESP_EXCHANGEHEROCHIPEX2&) {}
void Player::Server_RespSetHeroTotemBase(const MSG_RESP_SETHEROTOTEM&) {}
void Player::Server_RespSellTalent(const MSG_RESP_SELL_TALENT&) {}
void Player::Server_RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO&) {}
void Player::Server_RespClipExchangeHero(const MSG_RESP_CLIP_EXCHANGE_HERO&) {}
void Player::Server_RespQueryHeroMemoryTalent(const MSG_RESP_QUERY_HERO_MEMORY_TALENT&) {}
void Player::Server_RespAddMemoryLockNum(const MSG_RESP_ADD_MEMORY_LOCK_NUM&) {}
void Player::Server_RespMemoryTalent(const MSG_RESP_MEMORY_TALENT&) {}
void Player::Server_RespChangeMemoryTalent(const MSG_RESP_CHANGE_MEMORY_TALENT&) {}
void Player::Server_RespDeleteMemoryTalent(const MSG_RESP_DELETE_MEMORY_TALENT&) {}
void Player::UpgradeHeroExp(const MSG_RESP_UPGRADE_HEROEXP&) {}
void Player::UpgradeHeroSkillExp(const MSG_RESP_UPGRADE_HEROSKILLEXP&) {}
void Player::Server_RespHallowInfo(const MSG_RESP_HALLOW_INFO&) {}
void Player::Server_RespHallowEquip(const MSG_RESP_HALLOW_EQUIP&) {}
void Player::Server_RespHallowLevelUp(const MSG_RESP_HALLOW_LEVEL_UP&) {}
void Player::Server_RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK&) {}
void Player::Server_RespHeroShrine(const MSG_RESP_HERO_SHRINE&) {}
void Player::Server_RespHeroActive(const MSG_RESP_HERO_ACTIVE&) {}
void Player::Server_RespUpdateHeroShrine(const MSG_UPDATE_HERO_SHRINE&) {}
void Player::Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO&) {}
void Player::_heroUpdate(float seconds) {}
void Player::_initHero() {}
void Player::_refreshPromotionBadges() {}
void Player::_refreshBoundHeroes(Building* tower) {}
void Player::ModifyMaxHeroNum(int difference) {}
bool Player::HasPromotableHero() const {
    return {};
}
void Player::GetHeroShrineInfo() {}
