/*
 * Builds the main player object, empties it for a new login and moves it on with time. Init wipes
 * the player's own state, the singletons that hold more of it and the screens made so far; the
 * server's answers then fill it again, with Server_RespInitdailyData setting the clock and the
 * day's counters. Update advances the clock and the countdowns, hands the step to the features,
 * and turns to the screens last, so that they draw values already moved. RequestTipBubbleNeedInfo
 * asks the server for what the features need, sending its long batch once after each Init.
 */
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/TimeUtil.h"
#include "App/UserLocalData.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Model/Player/Best3.h"
#include "Model/Player/Chat.h"
#include "Model/Player/Flame.h"
#include "Model/Player/Friends.h"
#include "Model/Player/GuildBattle.h"
#include "Model/Player/GuildBuffs.h"
#include "Model/Player/GuildState.h"
#include "Model/Player/HeroPosts.h"
#include "Model/Player/Heroes.h"
#include "Model/Player/HomePopups.h"
#include "Model/Player/Invitations.h"
#include "Model/Player/Jewelry.h"
#include "Model/Player/Mail.h"
#include "Model/Player/Offers.h"
#include "Model/Player/Racing.h"
#include "Model/Player/Refill.h"
#include "Model/Player/Soldiers.h"
#include "Model/Player/Spells.h"
#include "Model/Player/Talents.h"
#include "Model/Player/Tasks.h"
#include "Model/Player/Territory.h"
#include "Model/Player/Vip.h"
#include "Model/Reminder.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Net/NetCenter/Activity.h"
#include "Net/NetCenter/Flame.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Item.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetCenter/SandTable.h"
#include "Net/NetCenter/Territory.h"
#include "Net/NetMessage.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedBossFrame.h"
#include "UI/Guild/FortifiedRewardFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroTalentHistoryFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/GiftBagFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/InternalActivityLamp.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/AppPromotionFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kNeedsBattlePower{34549};
// The twelve lowest bits set; Init puts m_notifyConfig back to this.
constexpr uint64_t kAllNotifications = 0xFFF;
constexpr int kOneTimeOffer = 10250;
// Passed to RemoveHero and RemoveLeagueHero in place of a single hero when ResetScreens empties
// the line-ups.
constexpr int kEveryHero = -1;
constexpr int kEveryTip = 255;
constexpr int kLeagueAttemptsADay = 5;
// In seconds. The guild market screen is updated only below this value: at 299 it is, at 300 it is
// not yet.
constexpr int kCaravanCountdownShown = 300;
constexpr uint8_t kSandTableShopCloses = 3;
// The value of the guild's vote at which a member who is not the leader also sends
// RequestConsortiaAuthUser.
constexpr uint8_t kMembersMayAdmit = 2;

// A screen that was never opened has nothing to count down.
template <class Frame, class... Arguments>
void UpdateIfMade(Frame* screen, Arguments... arguments) {
    if (screen) screen->Update(arguments...);
}

// Stricter than UpdateIfMade: a screen that exists but is hidden gets no step either, so it misses
// the seconds that pass meanwhile and must not count on them for its own timing.
template <class Frame>
void UpdateIfShown(Frame* screen, float seconds) {
    if (IsShown(screen)) screen->Update(seconds);
}

// Goes through the static pointers and not through Instance(), so a screen that was never opened
// is passed over and not created just to be emptied.
void ResetScreens() {
    if (DefensiveBattleFrame::s_pThis) DefensiveBattleFrame::s_pThis->SetWaiting(false);
    if (HeroBattleFrame::s_pThis) HeroBattleFrame::s_pThis->SetWaiting(false);
    if (GameFrame::m_pThis) GameFrame::m_pThis->ClearTip(kEveryTip);
    if (AppPromotionFrame::m_pThis) AppPromotionFrame::m_pThis->SetAutoShow(false);
    if (TeamDefendFrame::m_pThis) TeamDefendFrame::m_pThis->ClearData();
    if (LeagueFrame::m_pThis) LeagueFrame::m_pThis->RemoveLeagueHero(kEveryHero);
    if (g_pArenaFrame) g_pArenaFrame->RemoveHero(kEveryHero);
    if (RacingSetting::m_pThis) RacingSetting::m_pThis->RemoveHero(kEveryHero);
    if (SweepSetting::m_pThis) SweepSetting::m_pThis->RemoveHero(kEveryHero);
    if (ShopFrame::m_pThis) ShopFrame::m_pThis->RefreshCashShop();
}

}  // namespace

// Made on the first call and never deleted, so the pointer is never null and stays the same until
// the program ends. A new login reuses this object through Init, which is why Init has to put back
// by hand whatever the last login left.
Player* GetMainPlayer() {
    static auto* player = new Player;
    return player;
}

// The blocks in the initializer list are made once, and Init empties several of them in place. The
// remaining blocks come from _forgetArmy, which must run here too, as their pointers would
// otherwise stay null until the first Init.
Player::Player()
    : PlayerBase(PlayerView::Own),
      m_roster(std::make_unique<HeroState>()),
      m_mail(std::make_unique<MailState>()),
      m_battle(std::make_unique<BattleState>()),
      m_chat(std::make_unique<ChatState>()),
      m_friends(std::make_unique<FriendState>()),
      m_guildState(std::make_unique<GuildState>()),
      m_guildBattle(std::make_unique<GuildBattleState>()),
      m_homePopups(std::make_unique<HomePopupState>()),
      m_refill(std::make_unique<RefillState>()),
      m_offers(std::make_unique<OfferState>()),
      m_tasks(std::make_unique<TaskState>()),
      m_best3(std::make_unique<Best3State>()),
      m_territory(std::make_unique<TerritoryState>()),
      m_flame(std::make_unique<FlameState>()),
      m_racing(std::make_unique<RacingState>()),
      m_invitations(std::make_unique<InvitationState>()) {
    _forgetArmy();
}

// Defined here, where the headers of the state types are included, because a unique_ptr can delete
// only a complete type.
Player::~Player() = default;

// Replaces the blocks with new ones, where _forgetFeatureTables empties them in place. A raw
// pointer or reference into one of these blocks is therefore dead after Init and has to be fetched
// again.
void Player::_forgetArmy() {
    m_soldiers = std::make_unique<SoldierState>();
    m_spells = std::make_unique<SpellState>();
    m_guildBuffs = std::make_unique<GuildBuffState>();
    m_talents = std::make_unique<TalentState>();
    m_heroPosts = std::make_unique<HeroPostState>();
    m_jewelry = std::make_unique<JewelryState>();
    m_vip = std::make_unique<VipState>();
    m_hallows.clear();
}

// What the features learnt during the previous login; the screens that show it are emptied with it.
void Player::_forgetFeatureTables() {
    *m_mail = {};
    *m_battle = {};
    *m_chat = {};
    *m_refill = {};
    *m_friends = {};
    *m_offers = {};
    *m_tasks = {};
    *m_best3 = {};
    *m_territory = {};
    *m_flame = {};
    *m_racing = {};
    m_battleNotices.clear();
    m_curReportId = 0;
}

// Brings the reused player back to the start of a login. Whatever is added to the player and must
// not leak from one account to the next has to be reset from here.
void Player::Init() {
    g_WeakNetSwitch = false;
    m_optionBits = 0;
    // Arms the batch in RequestTipBubbleNeedInfo, which goes out once for each time this is set.
    m_tipRequestPending = true;
    m_meritWealth = 0;
    m_blueEssence = m_redEssence = m_dungeonAttemptsBought = 0;
    m_cleanHeroes = {};
    m_cleanHeroesKnown = 0;
    m_notifyConfig = kAllNotifications;
    m_productionMultiplier = 1;
    m_countdowns = {};
    *m_invitations = {};

    // Comes before ResetAll, so that _initHero finds the new, empty blocks.
    _forgetArmy();
    _forgetFeatureTables();
    // The mail block is already empty by now; this call also resets the mail screen, if there is
    // one. It leaves alone the unread count, the notices and the friends, which only the reset of
    // the whole block clears.
    ClearEmail();
    m_curReportId = 0;
    ClearBattleObj();
    ClearBest3Info();
    _clearConsortiaBattleInfo();
    ClearActiveInfo();
    SetMonthCardOverTime(0);
    ResetAll();

    StepManager::Instance()->SetGuideSub(-1);
    CItemMgr::Instance()->Clear();
    CHeroTeamMgr::Instance()->Clear();
    UserLocalData::Instance()->ClearData();
    StaticDB::Instance()->RemoveCashShopInfo(kOneTimeOffer);
    // Last, when the model is already empty, so that a screen which reads the player while it is
    // being cleared finds nothing of the previous login.
    ResetScreens();
}

// The base goes first and _initHero after it, so that what _initHero sets up is not wiped again by
// the base.
void Player::ResetAll() {
    PlayerBase::ResetAll();
    _initHero();
}

void Player::SetBanRecord(const MSG_RESP_BANROLE& record) {
    m_banNotice = record.notice.str();
}

// Moves the player on by the given seconds. The clock goes first, so the features updated below
// already read the new server time, and the screens go last.
void Player::Update(float seconds) {
    const auto whole = static_cast<int>(seconds);
    // Zero means that the server has not told the time yet; without this check the clock would
    // start to run from zero. The one test on the long time guards both clocks.
    if (m_serverTimeLong > 0) {
        m_serverTimeLong += whole;
        m_serverTimeShort += whole;
    }
    _buildingUpdate(seconds);
    _soldierUpdate(seconds);
    _prosHouseUpdate(seconds);
    _racingUpdate(seconds);
    _chatUpdate(seconds);
    _noticeUpdate();
    _flameUpdate(seconds);
    CItemMgr::Instance()->update(whole);
    _best3Update(seconds);
    _heroUpdate(seconds);
    _consortiaBattleUpdate(seconds);
    _requestGuildShopWhenDue();
    CHeroTeamMgr::Instance()->Update(seconds);

    RunDown(m_countdowns.onlineAward, seconds);
    RunDown(m_countdowns.guildCooldown, seconds);
    // The countdown is read again after RunDown has lowered it, so the reminder is withdrawn on
    // the step that brings it to zero and not on the earlier ones.
    if (RunDown(m_protectionSeconds, seconds) && m_protectionSeconds == 0)
        WithdrawReminder(E_NotificationType::ProtectionEnds, 0);
    // The same pattern: the trigger is sent on the step that ends the countdown, not on each step
    // after it.
    if (RunDown(m_countdowns.sandTableShop, seconds) && m_countdowns.sandTableShop == 0)
        RequestAdvancedEventTrigger(kSandTableShopCloses, -1);
    // Kept in 64 bits and lowered by whole seconds, with zero as the floor: 3 left and a step of 5
    // gives 0, not -2.
    m_countdowns.territoryActivity = std::max<int64_t>(0, m_countdowns.territoryActivity - whole);
    _updateScreens(seconds);
}

// With the count-downs that only a screen shows.
void Player::_updateScreens(float seconds) {
    UpdateIfShown(GameFrame::m_pThis, seconds);
    if (RunDown(m_dungeonRefreshSeconds, seconds)) {
        // With the dungeon count equal to the number in the static data, the countdown is dropped.
        // That happens before the screen is updated, so the screen already sees zero.
        if (GetEctypeNum() == StaticDB::Instance()->GetDungenNum()) m_dungeonRefreshSeconds = 0;
        UpdateIfMade(DungenMainFrame::m_pThis, seconds);
    }
    if (RunDown(m_countdowns.defensiveBattleRefresh, seconds)) UpdateIfMade(DefensiveBattleFrame::s_pThis);
    if (RunDown(m_countdowns.heroTrialRefresh, seconds)) UpdateIfMade(HeroBattleFrame::s_pThis);
    // Passes no time, because the same screen gets the real step further down; passing it here as
    // well would count the step twice.
    if (RunDown(m_countdowns.teamDungeonRefresh, seconds)) UpdateIfMade(TeamDungeonFrame::m_pThis, 0.0f);
    if (RunDown(m_countdowns.rewardTaskRefresh, seconds)) RewardTaskFrame::Instance()->Update();
    if (int& left = m_countdowns.teamDungeonInvitation; left > 0) {
        // Rounds the step to the nearest second and does not cut it off: with 3 left, a step of
        // 1.6 becomes 2 and leaves 1. The button is refreshed on the step that reaches zero as
        // well, since the test above looks at the value before it is lowered.
        left = std::max(0, left - static_cast<int>(seconds + 0.5f));
        if (TeamDungeonFrame::m_pThis) TeamDungeonFrame::m_pThis->RefreshInviteButton();
    }

    UpdateIfMade(g_pArenaFrame, seconds);
    UpdateIfShown(g_pMyConsortiaFrame, seconds);
    UpdateIfMade(TeamDefendFrame::m_pThis, seconds);
    UpdateIfShown(g_pEmailFrame, seconds);
    UpdateIfMade(ConsortiaBossFrame::m_pThis, seconds);
    UpdateIfMade(TeamDungeonFrame::m_pThis, seconds);
    UpdateIfShown(TeamDungeonBattleReportFrame::m_pThis, seconds);
    UpdateIfMade(GiftBagFrame::m_pThis, seconds);
    if (GetCaravanLeftRefreshTime() < kCaravanCountdownShown) UpdateIfShown(GuildMarketFrame::m_pThis, seconds);
    UpdateIfMade(GiftShopFrame::m_pThis, seconds);
    UpdateIfMade(InternalActivityFrame::m_pThis, seconds);
    UpdateIfMade(InternalActivityLamp::m_pThis, seconds);
    UpdateIfShown(HeroFrame::m_pThis, seconds);
    UpdateIfMade(FortifiedBossFrame::m_pThis, seconds);
    UpdateIfMade(FortifiedRewardFrame::m_pThis);
    UpdateIfShown(FortifiedWarMapFrame::m_pThis, seconds);
    UpdateIfShown(FortifiedArmyStatusFrame::m_pThis, seconds);
    UpdateIfMade(CashRewardFrame::m_pThis);
    UpdateIfShown(HeroTalentHistoryFrame::m_pThis, seconds);
}

// Starts a new day for the player. The server's time is set before the rest, so that whatever
// reads the clock during the reset sees the new day.
void Player::Server_RespInitdailyData(const MSG_RESP_INITDAILYDATA& msg) {
    SetServerTimeLong(msg.timeLong);
    SetServerTimeShort(msg.timeShort);
    SetServerTimeDiff(msg.timeZoneHours);
    SetLeagueLevel(0);
    SetLeagueAttempts(kLeagueAttemptsADay);
    CItemMgr::Instance()->RespDailyRefresh(msg);
    GetPuzzlePlayer()->ResetDailyPurchases();
    ClearBest3Info();
    ClearWorldChatInfo();
    _resetVipStatus();
    // Without a territory config the player gets no attempts, where reading through the null
    // pointer would crash.
    const T_FortifiedConfig* territory = StaticDB::Instance()->GetFortifiedConfig();
    SetJvdianBrokenTimes(territory ? territory->broken_times : 0);
    SetJvdianSpSupplyTimes(0);
    SetManualReliveTimes(0);
    SetDungenBuyCount(0);
    // Sent after the counters are set, so that a listener reading them at once gets the new day's
    // values.
    NC::Notify(NC::Cmd::DailyReset);
}

// The request for guild applicants goes out on each call, for the leader or when the vote lets
// members do it. HasConsortia is tested first because m_guild is read right after it.
void Player::RequestTipBubbleNeedInfo() {
    if (HasConsortia() && (m_guild->leaderId == GetUserId() || m_guild->vote == kMembersMayAdmit))
        RequestConsortiaAuthUser(0);
    // Takes the flag and clears it in one step: the first call after Init goes on to the batch,
    // and later calls stop here until Init sets the flag again.
    if (!std::exchange(m_tipRequestPending, false)) return;
    RequestActive();
    if (HasConsortia()) {
        RequestFlameCount();
        RequestFlameInfo();
        MyRequestConsortiaBattleTime();
        MyRequestConsortiaBattleInfo();
    }
    GetBest3Info();
    RequestSandShopInfo();
    GetJewelryInfo();
    GetHeroShrineInfo();
    if (!HasRegressionInfo()) RequestRegressionInfo();
    RequestWaterShopItem();
    RequestConsortiaTerritoryState();
    RequestFortifiedBossInfo();
    RequestTerrirotyHistoryMap();
}

// True when the player has a name. Otherwise it folds the city's menus, opens the form for the
// name and returns false, so a caller must stop what it was about to do; the form is only opened
// here, not waited for.
bool Player::CheckName() {
    if (!GetName().empty()) return true;
    GameFrame::Instance()->UnExpandAll();
    CreateRoleFrame::Instance()->Show();
    return false;
}

// Having exactly the required power is enough. With tell unset the check is silent, for callers
// that only want the answer; the message names the power needed, not the power the player has.
bool Player::CheckBattlePower(uint32_t required, bool tell) const {
    if (GetBattlePower() >= required) return true;
    if (tell) Toast(kNeedsBattlePower, Grouped{required});
    return false;
}
