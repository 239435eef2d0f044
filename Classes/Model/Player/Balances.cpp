/*
 * Passes a change of one player value on to the screens and the notification listeners, keeps the
 * money and crystal storages in step with the totals, and prices amounts and waiting times in
 * gems. The essence and score setters store the value first and then call UpdatePlayerData,
 * because the notification reads the value back from the player. UpdateMoney and UpdateCrystal
 * settle the storages before they overwrite the total, since the old total gives the difference to
 * spread. The price functions work from their arguments alone and change nothing.
 */
#include "App/CmdMgr.h"
#include "App/TimeUtil.h"
#include "Model/Player.h"
#include "Net/Messages/Dungeon.h"
#include "Scene/Scenes/BaseScene.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/HelpFrame.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UI/Hero/HeroEquipmentFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/ChatFrame.h"

namespace {

// The first minutes of any job cost nothing to skip.
constexpr int kFreeSeconds = 300;
constexpr float kGemsPerLot = 45;
constexpr float kLot = 100000;  // of money or crystal
constexpr float kGemsPerTrainingHour = 20;

// Long jobs are cheaper by the hour, down to half price.
float BulkDiscount(float tenthsOfHours) {
    // No time gives a factor of 1, and 500 tenths (50 hours) give 1 - 0.5 * 500 / 1000 = 0.75. The
    // factor nears one half as the job grows but does not reach it.
    return 1 - 0.5f * tenthsOfHours / (tenthsOfHours + 500);
}

void RefreshScreens(E_UpdatePlayerType changed) {
    using enum E_UpdatePlayerType;
    if (IsShown(GameFrame::m_pThis)) GameFrame::m_pThis->UpdatePlayerInfoData(changed, true);
    if (changed == BattlePower && IsShown(HelpFrame::m_pThis)) HelpFrame::m_pThis->UpdateWays();
    if (changed == Honor && IsShown(HeroFrame::m_pThis)) HeroFrame::m_pThis->UpdateRecruitHonorValue();
    if (IsShown(ShopFrame::m_pThis)) ShopFrame::m_pThis->UpdatePlayerInfoData(changed, true);
    if (IsShown(g_pBattleFrame)) {
        g_pBattleFrame->UpdatePlayerInfoData(changed, true);
        g_pBattleFrame->UpdatePlayerStorage(changed, true);
    }
    // The casts give both frames the common base type that the braced list needs.
    for (PlayerInfoFrame* siege : {static_cast<PlayerInfoFrame*>(g_pDefensiveBattleWatchFrame),
                                   static_cast<PlayerInfoFrame*>(g_pHeroBattleWatchFrame)})
        if (IsShown(siege)) siege->UpdatePlayerInfoData(changed, true);
    if ((changed == BlueEssence || changed == RedEssence) && IsShown(STMainFrame::m_pThis))
        STMainFrame::m_pThis->UpdatePlayerInfoData(changed, true);
    if (changed == Crystal || changed == Credit) ChatFrame::Instance()->updateWorldChat();
    if (IsShown(GuildMarketFrame::m_pThis)) GuildMarketFrame::m_pThis->UpdatePlayerInfoData(changed);

    // The two equipment screens are tested for existence alone, so they are updated even when they
    // are not on show.
    if (changed == SteelClip && HeroEquipmentFrame::m_pThis) HeroEquipmentFrame::m_pThis->UpdateSteelNumber();
    if (EquipmentForgeFrame* forge = EquipmentForgeFrame::m_pThis) {
        if (changed == Credit) forge->UpdateCreditNumber();
        if (changed == BlueEssence) forge->UpdateBlueEssenceNumber();
        if (changed == SteelClip) forge->UpdateStealNumber();
        if (changed == EquipClip) forge->UpdateExchange();
    }
}

}  // namespace

// Call this after the new value is stored. Kinds without a case, such as Honor, reach the screens
// but send no notification.
void Player::UpdatePlayerData(E_UpdatePlayerType changed) {
    RefreshScreens(changed);
    switch (changed) {
        using enum E_UpdatePlayerType;
        case Money: return NC::Notify(NC::Cmd::MoneyChanged, GetMoney());
        case Crystal: return NC::Notify(NC::Cmd::CrystalChanged, GetCrystal());
        case Credit: return NC::Notify(NC::Cmd::CreditChanged, GetCredit());
        case RainbowStone: return NC::Notify(NC::Cmd::RainbowStoneChanged, GetRainbowStone());
        case MeritWealth: return NC::Notify(NC::Cmd::MeritWealthChanged, m_meritWealth);
        case BlueEssence: return NC::Notify(NC::Cmd::BlueEssenceChanged, m_blueEssence);
        case RedEssence: return NC::Notify(NC::Cmd::RedEssenceChanged, m_redEssence);
        case ConsumptionScore: return NC::Notify(NC::Cmd::ConsumptionScoreChanged, m_consumptionScore);
        default: return;
    }
}

void Player::SetBlueEssence(uint32_t amount) {
    m_blueEssence = amount;
    UpdatePlayerData(E_UpdatePlayerType::BlueEssence);
}

void Player::SetRedEssence(uint32_t amount) {
    m_redEssence = amount;
    UpdatePlayerData(E_UpdatePlayerType::RedEssence);
}

void Player::SetConsumptiveScore(uint32_t score) {
    m_consumptionScore = score;
    UpdatePlayerData(E_UpdatePlayerType::ConsumptionScore);
}

void Player::SetShopStauts(uint8_t bits) {
    m_shopStatus = bits;
    // This goes straight to the shop, so a new status refreshes no other screen.
    if (IsShown(ShopFrame::m_pThis)) ShopFrame::m_pThis->UpdatePlayerInfoData(E_UpdatePlayerType::ShopStatus, true);
}

void Player::Server_RespDungenBuyCount(const MSG_UPDATE_BUY_ECTYPE_NUM& msg) {
    SetDungenBuyCount(msg.boughtToday);
}

// ---- The storages

void Player::UpdateMoney(int money) {
    // Widening to 64 bits first keeps the difference of two int totals from overflowing.
    _ModifyBuildingProduceStore(BuildingKind::MoneyStorage, int64_t{money} - GetMoney());
    SetMoney(money);
}

void Player::UpdateCrystal(int crystal) {
    _ModifyBuildingProduceStore(BuildingKind::CrystalStorage, int64_t{crystal} - GetCrystal());
    SetCrystal(crystal);
}

void Player::ModifyMoney(int difference) {
    // UpdateMoney works out the difference again from the new total, so the storages follow what
    // _sum returned and not the raw argument.
    UpdateMoney(_sum(GetMoney(), difference));
}

void Player::ModifyCrystal(int difference) {
    UpdateCrystal(_sum(GetCrystal(), difference));
}

// Spreads the amount over the storages in the order of m_buildings. With 500 to add, a storage at
// 900 of 1000 takes 100 and an empty one of 300 takes 300; the last 100 fit nowhere and are
// dropped here, though the caller still sets the full total. A negative amount drains each storage
// down to zero in the same way.
void Player::_ModifyBuildingProduceStore(BuildingKind storageKind, int64_t amount) {
    for (const auto& [id, storage] : m_buildings) {
        if (!storage->Is(storageKind) || !storage->GetLvlInfo()) continue;
        // Both max calls keep the clamp bounds in order, lower at most 0 and upper at least 0,
        // even if a storage holds more than its capacity.
        const int held = std::max(0, storage->GetStored());
        const auto share =
            static_cast<int>(std::clamp<int64_t>(amount, -held, std::max(0, storage->GetCapacity() - held)));
        if (share == 0) continue;
        amount -= share;
        storage->SetStored(held + share);
        BaseScene::UdataBuildingCapacity(storage);
    }
}

// ---- Prices in gems

int Player::ProduceExchange(int amount, E_PayInfoType kind) {
    if (amount == 0 || (kind != E_PayInfoType::Money && kind != E_PayInfoType::Crystal)) return 0;
    // Adding 1 before the cut to int makes the smallest amount cost one gem: 1000 gives 0.45 + 1,
    // so 1, and 100000 gives 46.
    return static_cast<int>(static_cast<float>(amount) * kGemsPerLot / kLot + 1);
}

int Player::TimeExchange(int seconds) {
    if (seconds <= kFreeSeconds) return 0;
    // With 3600 seconds to the hour, 3900 seconds leave 10 tenths to pay for; the discount is
    // about 0.990, so the price is 9.90 + 1, cut to 10.
    const float tenths = static_cast<float>(seconds - kFreeSeconds) / kSecondsPerHour * 10;
    return static_cast<int>(tenths * BulkDiscount(tenths) + 1);
}

// Training has no free minutes, so even 0 seconds cost 1 gem. One hour costs 20 * 0.990 + 1, cut
// to 20. The discount counts in tenths of hours, hence the factor of 10.
int Player::SoldierTimeExchange(int seconds) {
    const float hours = static_cast<float>(seconds) / kSecondsPerHour;
    return static_cast<int>(hours * kGemsPerTrainingHour * BulkDiscount(hours * 10) + 1);
}
