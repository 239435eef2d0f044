/*
 * Holds the player's balances, battle power and daily states, and passes changes on to the
 * interface. Setters store the new value first, so whatever they notify reads the current figure.
 * The view given at construction picks the scene the player belongs to and what a change of battle
 * power sets off. ResetAll empties the whole player, including buildings, heroes, dungeons and
 * soldiers.
 */
#include <algorithm>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Model/Reminder.h"
#include "Net/Messages/Guild.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/NobilityFrame.h"

namespace {

constexpr TextId kProtectionOver{31649};
// These two set the scale for SetBattlePower: an opponent as strong as the main player rates 5,
// and no one rates above 20.
constexpr float kStrengthOfAnEqual = 5;
constexpr float kGreatestStrength = 20;

int NobilityLevel(const T_NobilityInfo* title) {
    return title ? title->Index : 0;
}

}  // namespace

PlayerBase::PlayerBase(PlayerView view)
    : m_guild(std::make_unique<MSG_RESP_CONSORTIAMYSELF>(Stamped(MSG_RESP_CONSORTIAMYSELF{.guildId = kNoGuild}))),
      m_view(view) {}

// Defaulted here, where the guild message is a complete type, as unique_ptr needs to delete it.
PlayerBase::~PlayerBase() = default;

BaseScene* PlayerBase::GetScene() const {
    SceneManager* scenes = SceneManager::GetInstance();
    if (m_view == PlayerView::Own) return scenes->GetSelfScene();
    if (m_view == PlayerView::Edit) return scenes->GetEditScene();
    return scenes->GetBattleScene();
}

void PlayerBase::ResetAll() {
    // The maximums start from zero because _addBuilding adds the capacity of each storage again.
    m_credit = m_money = m_maxMoney = m_crystal = m_maxCrystal = m_storageMoney = m_storageCrystal = 0;
    m_equipClips = m_steelClips = m_opponentStrength = m_currentBattlePower = 0;
    // Written directly rather than through SetBattlePower, so nothing is notified and the next
    // value counts as the first one.
    m_battlePower = 0;
    m_dungeonAttempts = 0;
    m_dungeonRefreshSeconds = 0;
    m_plunderScale = 1;
    m_soldierLevels.clear();
    _initBuilding();
    _initHero();
    _initDungens();
    _initSoldier();
    m_boundHeroLevels.clear();
    // The player's own guild then stays unknown until SetConsortiaMySelf stores an answer, and its
    // house shows a loading banner meanwhile. Other views start with no guild.
    _stopBannerEffects();
    *m_guild = Stamped(MSG_RESP_CONSORTIAMYSELF{.guildId = m_view == PlayerView::Own ? kGuildUnknown : kNoGuild});
    m_halvex.isFriend = 0;
    m_nobilityAwardTaken = 1;
    SetDailyLogin(0, 1);
}

void PlayerBase::_change(int& figure, int amount, E_UpdatePlayerType kind) {
    figure = amount;
    UpdatePlayerData(kind);
}

void PlayerBase::SetHonorPoint(int amount) {
    _change(m_honor, amount, E_UpdatePlayerType::Honor);
    if (IsShown(g_pRacingFrame)) g_pRacingFrame->ReSetHonorPoint();
}

void PlayerBase::SetBattlePower(uint32_t power) {
    // Must be read before the exchange below, since the title is looked up from m_battlePower.
    const int levelBefore = NobilityLevel(GetNobilibyInfo());
    const bool hadPower = std::exchange(m_battlePower, power) > 0;
    const int level = NobilityLevel(GetNobilibyInfo());
    UpdatePlayerData(E_UpdatePlayerType::BattlePower);

    if (m_view == PlayerView::Chosen) {
        // At least 1, to avoid dividing by zero. With 2000 of one's own, an opponent with 3000
        // gives 7.5, stored as 7, and one with 10000 gives 25, cut to 20.
        const auto own = static_cast<float>(std::max(1u, GetMainPlayer()->GetBattlePower()));
        m_opponentStrength =
            static_cast<int>(std::min(kGreatestStrength, kStrengthOfAnEqual * static_cast<float>(power) / own));
    } else if (m_view == PlayerView::Own) {
        level > levelBefore ? GameFrame::Instance()->NobilityUpLevel(level)
                            : GameFrame::Instance()->UpdateNobilityIcon();
        // The first value after a reset climbs from zero and would look like a rise, so hadPower
        // holds this notice back.
        if (level > levelBefore && hadPower) NC::Notify(NC::Cmd::NobilityRisen, Format("fb_level:%d", level));
        HomeScene()->UpdateDefensiveBattleTip();
        HomeScene()->UpdateSandTableTip();
        HomeScene()->UpdateTeamDungeonTip();
        HomeScene()->UpdateSiteButtonLines();
    }
    StepManager::Instance()->OnBattlePowerChange();
    ChatFrame::Instance()->updateWorldChat();
}

const T_NobilityInfo* PlayerBase::GetNobilibyInfo() const {
    return StaticDB::Instance()->GetNobilityInfoByBattlePower(static_cast<int>(m_battlePower));
}

void PlayerBase::SetNobilityGainAward(uint8_t taken) {
    m_nobilityAwardTaken = taken;
    if (IsShown(NobilityFrame::m_pThis)) NobilityFrame::m_pThis->SetRecieveEnable(!taken);
    GameFrame::Instance()->UpdateNobilityIcon();
}

void PlayerBase::SetProtectEndTime(uint32_t seconds) {
    m_protectionSeconds = static_cast<float>(seconds);
    if (IsShown(GameFrame::m_pThis)) GameFrame::m_pThis->Update(0);
    Remind(E_NotificationType::ProtectionEnds, 0, GetTextInfo(kProtectionOver), static_cast<int>(seconds));
}

void PlayerBase::SetDailyLogin(uint8_t days, uint8_t awardState) {
    m_loginDays = days;
    m_dailyAwardState = awardState;
}
