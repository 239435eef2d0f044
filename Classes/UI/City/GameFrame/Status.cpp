// The figures, badges and bubbles of the city display.
#include "App/Arithmetic.h"
#include "App/Format.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Reward.h"
#include "Engine/UserDefault.h"
#include "Guide/StepManager.h"
#include "Model/ActiveInfo.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/FrameManager.h"

using namespace city_hud;

namespace {

constexpr TextId kNone{24};
constexpr TextId kNoNameYet{100206};  // stands on the name plate until the player picks a name
constexpr int kMostBuilders = 5;
constexpr uint32_t kPowerThatNeedsAName = 500;
constexpr int kNobilityRaysEffect = 97;
constexpr int kNobilityGlintEffect = 98;
constexpr int kHeroMapEffect = 109;
constexpr uint8_t kFirstPurchaseReward = 2;
constexpr int kClaimable = 1;  // the status of a reward or an activity

bool HasActivityReward(const Player& player) {
    if (player.GetRewardStatus(kFirstPurchaseReward) == kClaimable) return true;
    return std::ranges::any_of(player.GetActiveInfos(), [&](const auto& entry) {
        return InternalActivityFrame::getActiveStatus(&entry.second, player.GetActiveSchedule(entry.first)) ==
               kClaimable;
    });
}

bool HasInvitationReward(const Player& player) {
    return std::ranges::any_of(player.GetInvitedScheduleRewardInfo(), [&](const InviteActiveInfo& task) {
        const InviteScheduleInfo* schedule = player.GetInviteScheduleInfo(task.kind);
        return schedule && std::ranges::any_of(task.rewards, [&](const InviteTaskReward& reward) {
                   const int64_t step = reward.threshold;
                   return step > schedule->claimed && step < schedule->progress;
               });
    });
}

}  // namespace

void GameFrame::UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate) {
    if (!m_pFrame) return;
    PlayerInfoFrame::UpdatePlayerInfoData(kind, animate);
    if (kind == E_UpdatePlayerType::BattlePower) _showBattlePower();
    if (kind != E_UpdatePlayerType::BuildQueue) return;
    const Player& player = *GetMainPlayer();
    const int builders = player.GetBuildingQueueMax();
    ui().SetText("FarmerCanvs.Label", Format("%d/%d", std::max(0, builders - player.GetBuildingQueueNum()), builders));
    ui().SetVisible("FarmerCanvs.BtnImg", builders < kMostBuilders);
}

void GameFrame::_showBattlePower() {
    const Player& player = *GetMainPlayer();
    const bool showsCurrent = engine::UserDefault::instance().getBool("active_curr_btpw", true);
    const int64_t power = showsCurrent ? player.GetCurrentBattlePower() : int64_t{player.GetBattlePower()};
    // The bar's own form: thousands set apart by a blank, where every other count takes a comma.
    ui().SetText("ForceCanvs.ForceLabel", FormatThousandsSeparator(power, ' '));
    if (power >= kPowerThatNeedsAName) AskForNameIfDue();
}

void GameFrame::AskForNameIfDue() {
    if (!_mayAskForName()) return;
    // A window that gives way to another, as the bag to the reward of its packs, or that closes for a battle or comes
    // back after one, leaves the city in front for a moment only: the form waits for the next frame, and opens if the
    // city is in front still.
    scheduleOnce("askForName", 0, [this](float) {
        if (_mayAskForName()) GetMainPlayer()->CheckName();
    });
}

bool GameFrame::NameIsDue() {
    const Player& player = *GetMainPlayer();
    return player.GetBattlePower() >= kPowerThatNeedsAName && player.GetName().empty();
}

bool GameFrame::_mayAskForName() const {
    if (!IsShow() || !NameIsDue() || IsShown(CreateRoleFrame::m_pThis)) return false;
    if (BaseFrame* top = FrameManager::Instance()->GetTopFrame(); top && top != this) return false;
    // Nor while packs are being opened: their reward is on its way.
    if (GetRewardFrame::AwaitsPack()) return false;
    // Nor does it open over a building being placed, or over a guide: it would take the taps that they wait for.
    // The city's tick asks again.
    const SelfScene* scene = HomeScene();
    return !(scene && scene->GetTestAddNode()) && !StepManager::Instance()->IsGuiding();
}

void GameFrame::_showShield() {
    const uint32_t seconds = GetMainPlayer()->GetProtectEndTime();
    if (std::exchange(m_shownShield, seconds) == seconds) return;
    ui().SetText("ProtectCanvas.Label",
                 seconds == 0 ? GetTextInfo(kNone) : FormateTime(seconds, E_FormateTimeType::Minute));
    ui().SetGray("ProtectCanvas.Image", seconds == 0);
}

void GameFrame::SetPlayerName(const std::string& name) {
    ui().SetText("ForceCanvs.NameLabel", name.empty() ? GetTextInfo(kNoNameYet) : name);
}

void GameFrame::UpdateVipInfo() {
    if (IsShow()) ui().SetNumber("VipCanvs.VipLabel", GetMainPlayer()->GetVipLevel());
}

void GameFrame::UpdateNobilityIcon() {
    const T_NobilityInfo* nobility = m_pFrame ? GetMainPlayer()->GetNobilibyInfo() : nullptr;
    if (!nobility) return;
    ui().SetImage(kNobilityIcon, nobility->Icon);
    const bool hasAward = nobility->Cash > 0 || nobility->Honor > 0 || nobility->Shard > 0;
    PlayNobilityEffect(hasAward && !GetMainPlayer()->GetNobilityGainAward());
}

void GameFrame::PlayNobilityEffect(bool play) {
    if (!m_pFrame) return;
    m_nobilityAwardEffects[0].Run(play, kNobilityRaysEffect, ui().Find("ForceCanvs.BkImg"));
    m_nobilityAwardEffects[1].Run(play, kNobilityGlintEffect, ui().Find(kNobilityIcon));
}

// ---- Badges and bubbles

void GameFrame::_showBadge(std::string_view button, int count, std::string_view label) {
    const Controls badge = ui().In(button).In("NumCanvas");
    badge.SetVisible("", count > 0);
    if (count > 0) badge.SetNumber(label, count);
}

void GameFrame::SetShopNum(int count, bool) {
    _showBadge(kShop, count, "Label");
}

void GameFrame::ReflashTip(E_GameFrame_TipType kind, int count) {
    if (!m_pFrame) return;
    const Player& player = *GetMainPlayer();
    switch (kind) {
        using enum E_GameFrame_TipType;
        case Email:
            // The counts come from the server: their sum stops at the largest.
            _showBadge(kMailbox, SaturatingAdd(SaturatingAdd(player.GetUnreadEmailCount(), player.GetGoodsMailCount()),
                                               IsHalvexVersion() ? player.GetHalvexEmailCount() : 0));
            if (IsShown(g_pEmailFrame)) g_pEmailFrame->ReflashGoodsEmailCount();
            return;
        case Achievement:
            return _showBadge(kAchievements, count == kCountHere ? player.GetAchievementsGainNum() : count);
        case CashReward:
            if (count == kCountHere) count = player.GetRewardUncClaimedNum() + CashRewardFrame::DailyAwardWaiting();
            ui().SetVisible("CashRewardCanvas.TipImg", false);
            return _showBadge("CashRewardCanvas", count);
        case MainTask: _showMainTask(); return;
        case Invitation: InvitationNotifysFrame::Instance()->Reflash(); [[fallthrough]];
        case InvitationCount:
            return _showBadge("RoomCanvas", player.GetRoomInvitationCount() + player.GetTeamDefendInvitationCount() +
                                                InvitationNotifysFrame::Instance()->GetFriendRequestCount());
    }
}

void GameFrame::UpdateInteralActivityTipVisible() {
    ui().In(kActivities).SetVisible("ImgBk", HasActivityReward(*GetMainPlayer()));
}

void GameFrame::UpdateFriendInvitationTipVisible() {
    if (_isVisible("InvititionCanvas"))
        ui().SetVisible("InvititionCanvas.ImgBk", HasInvitationReward(*GetMainPlayer()));
}

void GameFrame::UpdateHeroMapBubbleTip() {
    if (!m_pFrame) return;
    const bool canExchange = GetMainPlayer()->GetExchangableHeroTotalNum() > 0;
    ui().In(kDrawer).SetVisible("HeroCanvas.NumCanvas", canExchange);
    m_heroMapEffect.Run(canExchange, kHeroMapEffect, ui().In(kDrawerHandle).Find("Img"));
}
