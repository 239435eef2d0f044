/*
 * Keeps the player's VIP level and the daily uses left of two counted privileges, quick raids and
 * quick sand-table battles. The level follows from the total charged. When a new total raises it,
 * the counters grow by what the new level adds, the open screens are refreshed and the level-up
 * window is shown, or held back while a reward window is open. Changes by a difference go through
 * ModifyUses, which keeps a counter between 0 and the day's allowance; the setters and the daily
 * reset write it directly.
 */
#include "Model/Player/Vip.h"

#include <algorithm>
#include <utility>

#include "Data/Lookup.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Shop.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/SandTable/SandTableMonsterFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/VipFrame.h"
#include "UI/Shop/VipLeveUpFrame.h"

namespace {

// Shared by the charge handler, which sets it, and ShowWaitingVipLevelUp, which clears it. Being
// one flag, it shows a single window however many levels were gained meanwhile.
bool& LevelUpWaits() {
    static bool waits = false;
    return waits;
}

enum Privilege { kQuickRaid = 1, kQuickSandTableBattle = 2 };

// Empty for a level without a record, which the charge handler takes as having had no VIP before.
std::span<const T_VipPrivilege> PrivilegesAt(int level) {
    const T_VipInfo* info = StaticDB::Instance()->GetVipInfo(level);
    return info ? std::span(info->Privileges) : std::span<const T_VipPrivilege>();
}

// With param2 at 5 and param3 at 3, the day's allowance is 5, or 8 while the month card runs.
int DailyUses(const T_VipPrivilege& privilege) {
    return privilege.param2 + (GetMainPlayer()->GetMonthCardLeftDays() > 0 ? privilege.param3 : 0);
}

// Null for a privilege that is not counted.
uint16_t* UsesLeft(VipState& vip, int privilege) {
    if (privilege == kQuickRaid) return &vip.quickRaids;
    return privilege == kQuickSandTableBattle ? &vip.quickSandTableBattles : nullptr;
}

void ModifyUses(VipState& vip, int privilege, int difference) {
    uint16_t* left = UsesLeft(vip, privilege);
    if (!left) return;
    const auto privileges = PrivilegesAt(vip.level);
    const T_VipPrivilege* limit = FindBy(privileges, privilege, &T_VipPrivilege::type);
    // The sum is made in 64 bits so that it cannot overflow. With 3 left and a limit of 6, +5
    // gives 6 and -4 gives 0. A privilege the level does not list is capped only by what the
    // counter can hold.
    const int64_t capped = std::min<int64_t>(int64_t{*left} + difference, limit ? DailyUses(*limit) : UINT16_MAX);
    *left = static_cast<uint16_t>(std::max<int64_t>(capped, 0));
}

void TellScreens() {
    if (IsShown(VipFrame::m_pThis)) VipFrame::m_pThis->Refresh();
    if (IsShown(g_pBattleFrame)) g_pBattleFrame->UpdateFastAttactBtn();
    if (IsShown(SandTableMonsterFrame::m_pThis)) SandTableMonsterFrame::m_pThis->UpdateFastAttactBtn();
}

}  // namespace

int Player::GetVipLevel() const {
    return m_vip->level;
}

int Player::SetTotalChargeCredit(uint32_t total) {
    m_vip->totalCharged = total;
    // The lookup takes an int, so a larger total is clamped for it, while the stored total stays
    // exact.
    return m_vip->level =
               StaticDB::Instance()->GetVipLevelByRMB(static_cast<int>(std::min<uint32_t>(total, INT32_MAX)));
}

uint32_t Player::GetTotalChargeCredit() const {
    return m_vip->totalCharged;
}

void Player::SetVipRobTimes(uint16_t times) {
    m_vip->quickRaids = times;
}

uint16_t Player::GetVipRobTimes() const {
    return m_vip->quickRaids;
}

void Player::ModifyVipRobTimes(int difference) {
    ModifyUses(*m_vip, kQuickRaid, difference);
}

void Player::SetVipSandTimes(uint16_t times) {
    m_vip->quickSandTableBattles = times;
}

uint16_t Player::GetVipSandTimes() const {
    return m_vip->quickSandTableBattles;
}

void Player::ModifyVipSandTimes(int difference) {
    ModifyUses(*m_vip, kQuickSandTableBattle, difference);
}

void Player::Server_RespUpdatetotalChargeCredit(const MSG_RESP_UPDATETOTAL_CHARGE_CREDIT& msg) {
    // Must be read first, as SetTotalChargeCredit replaces the level.
    const int previous = GetVipLevel();
    const bool rose = SetTotalChargeCredit(msg.total) > previous;
    const auto before = PrivilegesAt(previous);
    const auto after = PrivilegesAt(GetVipLevel());
    // A first VIP level brings its allowances whole, as the server counts them from that moment.
    for (size_t i = 0; rose && before.empty() && i < after.size(); ++i)
        ModifyUses(*m_vip, after[i].type, DailyUses(after[i]));
    // Pairs the two lists by position and adds only the gain, so uses already spent stay spent: an
    // allowance going from 3 to 5 with 1 left gives 3.
    for (size_t i = 0; rose && i < std::min(before.size(), after.size()); ++i) {
        if (before[i].type == after[i].type)
            ModifyUses(*m_vip, after[i].type, DailyUses(after[i]) - DailyUses(before[i]));
    }
    TellScreens();
    if (!rose) return;
    GameFrame::Instance()->UpdateVipInfo();
    if (IsShown(GetRewardFrame::m_pThis)) {
        LevelUpWaits() = true;
        return;
    }
    VipLeveUpFrame::Instance()->Show();
}

void ShowWaitingVipLevelUp() {
    if (!std::exchange(LevelUpWaits(), false)) return;
    VipLeveUpFrame::Instance()->Show();
}

// The cap in ModifyUses asks for the card's remaining days, so these must be up to date before a
// start is reported; with the days still at 0, a full counter would gain nothing.
void Player::_updateVipMonthAdditonTimes(bool cardStarted) {
    for (const T_VipPrivilege& privilege : PrivilegesAt(GetVipLevel()))
        ModifyUses(*m_vip, privilege.type, cardStarted ? privilege.param3 : -privilege.param3);
    TellScreens();
}

// Sets the counters to the full allowance, so unused uses do not carry over.
void Player::_resetVipStatus() {
    for (const T_VipPrivilege& privilege : PrivilegesAt(GetVipLevel())) {
        if (uint16_t* left = UsesLeft(*m_vip, privilege.type)) *left = static_cast<uint16_t>(DailyUses(privilege));
    }
    TellScreens();
}
