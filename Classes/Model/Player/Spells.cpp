/*
 * Keeps the player's spell levels, charges and running upgrade in m_spells in step with the
 * server. The buy, sell and upgrade calls only send a request, and the state changes when the
 * server's answer is handled. UsingMagic is the exception: it takes the charge at once and reports
 * it afterwards. Server_RespMagicInfo replaces levels, charges and upgrade together, and
 * _prosHouseUpdate runs the upgrade's clock down between messages.
 */
#include "Model/Player/Spells.h"

#include <algorithm>
#include <cmath>

#include "Data/Lookup.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Model/Reminder.h"
#include "Net/Messages/Magic.h"
#include "Net/NetCenter/Battle.h"
#include "Net/NetCenter/Magic.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kUpgradeDoneReminder{31651};
constexpr TextId kPropSold{34625};
constexpr int kLossOfSpell = 2;

void RefreshPropRoom(bool fully) {
    if (IsShown(g_pPropRoomFrame)) g_pPropRoomFrame->Refresh(fully);
}

// Starting and clearing an upgrade share this path. Clearing passes kNone, which is -1, so no
// reminder is set for it; withdrawing an earlier reminder is left to the caller.
void SetUpgrade(SpellState& spells, int16_t magicId, int seconds) {
    spells.upgradingId = magicId;
    spells.upgradeSeconds = static_cast<float>(seconds);
    if (magicId > 0) Remind(E_NotificationType::MagicUpgrade, magicId, GetTextInfo(kUpgradeDoneReminder), seconds);
}

// Removes only the first match, so further charges of the same spell stay. False means that none
// was held and nothing changed.
bool TakeProp(SpellState& spells, int magicId) {
    const auto prop = std::ranges::find(spells.props, magicId);
    if (prop == spells.props.end()) return false;
    spells.props.erase(prop);
    return true;
}

// The price comes from the row for the player's present level, and the member pointer picks its
// column. With 300 money and a price of 500 the balance is -200, so the last field is the exchange
// for the missing 200; it is 0 when the money suffices. Without a row the result is an empty
// PayInfo.
PayInfo MoneyPrice(const Player& player, int magicId, int32_t T_MagicLvlInfo::*price) {
    const T_MagicLvlInfo* level = StaticDB::Instance()->GetMagicLvlInfo(magicId, player.GetMagicLevel(magicId));
    if (!level) return {};
    const int balance = player.GetMoney() - level->*price;
    return {E_PayInfoType::Money, level->*price, balance,
            balance < 0 ? Player::ProduceExchange(-balance, E_PayInfoType::Money) : 0};
}

}  // namespace

// A spell without an entry also counts as level 1; IsMagicExist tells the two cases apart.
int Player::GetMagicLevel(int magicId) const {
    const int* level = Find(m_spells->levels, magicId);
    return level ? *level : 1;
}

int Player::GetUpgradeMagicId() const {
    return m_spells->upgradingId;
}

// The spell room holds one charge of each kind.
int Player::GetMagicKindsHeld() const {
    return static_cast<int>(m_spells->props.size());
}

bool Player::IsMagicExist(int magicId) const {
    return m_spells->levels.contains(magicId);
}

PayInfo Player::GetBuyMagicPropsPayInfo(uint16_t magicId) const {
    return MoneyPrice(*this, magicId, &T_MagicLvlInfo::Gold);
}

PayInfo Player::GetUpgradeMagicPropsPayInfo(uint16_t magicId) const {
    return MoneyPrice(*this, magicId, &T_MagicLvlInfo::UpgradeGold);
}

void Player::Server_RespMagicInfo(const MSG_RESP_MAGICINFO& msg) {
    m_spells->levels.clear();
    // The message counts levels from 0 and the map from 1, so a levelIndex of 2 is stored as 3.
    for (const MagicLevelEntry& entry : Received(msg, msg.levels, msg.levelCount))
        m_spells->levels[entry.magicId] = entry.levelIndex + 1;
    const auto props = Received(msg, msg.props, msg.propCount);
    m_spells->props.assign(props.begin(), props.end());
    SetUpgrade(*m_spells, msg.upgradingId, msg.upgradeSeconds);
}

// ---- Upgrades

void Player::UpgradeMagic(int magicId) {
    RequestUpgradeMagic(magicId);
}

void Player::SpeedUpgradeMagic() {
    RequestSpeedUpgradeMagic();
}

// The clock stops at 0 but does not end the upgrade: the level rises only in
// Server_RespUpgradeMagicCompleted.
void Player::_prosHouseUpdate(float dt) {
    if (m_spells->upgradeSeconds <= 0) return;
    m_spells->upgradeSeconds = std::max(m_spells->upgradeSeconds - std::trunc(dt), 0.f);
    if (IsShown(g_pPropRoomFrame)) g_pPropRoomFrame->Update(dt);
}

void Player::Server_RespUpgradeMagic(const MSG_RESP_UPGRADEMAGIC& msg) {
    SetUpgrade(*m_spells, static_cast<int16_t>(msg.magicId), msg.seconds);
    RefreshPropRoom(true);
}

void Player::Server_RespUpgradeMagicCompleted(const MSG_RESP_UPGRADEMAGICCOMPLETE& msg) {
    // The id must be read before SetUpgrade clears it below. A spell at level 3 goes to 4; with no
    // upgrade running, no level changes.
    if (const int magicId = m_spells->upgradingId; magicId > 0) {
        const int level = GetMagicLevel(magicId) + 1;
        m_spells->levels[magicId] = level;
    }
    SetUpgrade(*m_spells, SpellState::kNone, 0);
    WithdrawReminder(E_NotificationType::MagicUpgrade, msg.magicId);
    RefreshPropRoom(true);
}

// ---- Props

void Player::BuyMagicProps(int magicId) {
    RequestBuyMagicProps(magicId);
}

void Player::SoldMagicProps(int magicId) {
    RequestSoldMagicProps(magicId);
}

void Player::ReflashPropRoomSpace() {
    if (Building* room = FindBuilding(BuildingKind::PropsHouse)) HomeScene()->UpdatePropRoomSpace(room);
}

void Player::_propsChanged() {
    RefreshPropRoom(false);
    ReflashPropRoomSpace();
    StepManager::Instance()->checkModuleStep();
}

void Player::Server_RespBuyMagicProps(const MSG_RESP_BUYMAGICPROPS& msg) {
    m_spells->props.push_back(int{msg.magicId});
    _propsChanged();
}

void Player::Server_RespSoldMagicProps(const MSG_RESP_SOLDMAGICPROPS& msg) {
    Toast(kPropSold);
    TakeProp(*m_spells, msg.magicId);
    _propsChanged();
}

void Player::UsingMagic(int magicId) {
    if (g_pPropRoomFrame) g_pPropRoomFrame->RecordUseMagic(magicId);
    // The tutorial's scripted battle is not the server's business.
    const bool reported = !StepManager::Instance()->IsStepRunning() || IsShown(GuideFrameBattle::m_pThis);
    // TakeProp stands first so that the charge goes even when the use is not reported. A spell
    // with no charge held is not reported at all.
    if (TakeProp(*m_spells, magicId) && reported) RequesBattleLosing(kLossOfSpell, magicId, -1);
    m_spells->inBattle.erase(magicId);
}
