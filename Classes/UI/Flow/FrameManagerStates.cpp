// The game's screen flow: which screens are made while loading, which open and close as the game changes state, where
// a visit returns to, and the screens that the toolkit's manager hands work to besides the top one.
#include "App/CmdMgr.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Guide/PlayerGuide.h"
#include "Model/Player.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/Best3RacingFrame.h"
#include "UI/Battle/Best3TeamFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildEvolutionFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/EditFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoadFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/OvkLoginFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/City/UpdateFrame.h"
#include "UI/Guild/ConsortiaBattleMemberFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Guild/FlameBattleFrame.h"
#include "UI/Guild/FlameFrame.h"
#include "UI/Guild/FortifiedBossFrame.h"
#include "UI/Guild/JuDianBattleFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/SandTable/ST_BossFrame.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/SandTable/SandTableMonsterFrame.h"
#include "UI/Shop/AchievementFrame.h"
#include "UI/Shop/FirstTopupFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/NobilityUpLevelFrame.h"
#include "UI/Social/RankFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/FrameManager.h"
#include "UIKit/ShadeFrame.h"

namespace {

// Values of LoadGameUI's stage counter. Stages below 3 make nothing there and only move the
// counter on.
constexpr int kInterludeStage = 3;
constexpr int kRankStage = 4;
constexpr int kOtherScreensStage = 5;
constexpr int kFullProgress = 100;

// Statuses handed to ArenaFrame::Show. EnterArena also treats the line-up one specially.
constexpr int kArenaLineup = 1;
constexpr int kArenaFight = 2;
constexpr int kArenaReplay = 5;
constexpr E_FlameFrameTab kTorchOpponentsTab = E_FlameFrameTab::Info;
constexpr E_FlameFrameTab kTorchDefenceTab = E_FlameFrameTab::DefendList;

// Instance() is called for its side effect of making the screen. The comma fold runs left to
// right, so screens are made in the order they are listed.
template <class... Screens>
void Create() {
    (Screens::Instance(), ...);
}

// A screen that has never been made is not shown, so it needs no closing.
void CloseEach(std::initializer_list<BaseFrame*> screens, bool animate = true) {
    for (BaseFrame* screen : screens) CloseIfPresent(screen, animate);
}

// Does not make the screen: a null pointer means that nothing is shown.
void ShowIfPresent(BaseFrame* screen) {
    if (screen) screen->Show();
}

// Also closes the prop room, which LeaveCityHud leaves as it is.
void LeaveCity() {
    CloseEach({GameFrame::m_pThis, g_pPropRoomFrame});
    HideSharedShade();
}

// The argument is evaluated before the city closes, so a caller passing Instance() has its screen
// made first. With a null pointer the city still closes and no screen takes its place.
void LeaveCityFor(BaseFrame* hud) {
    LeaveCity();
    ShowIfPresent(hud);
}

void LeaveCityHud() {
    CloseIfPresent(GameFrame::m_pThis);
    HideSharedShade();
}

void EnterArena(int status) {
    LeaveCityHud();
    // A line-up that is already on screen is left alone rather than shown again. Status 2 or 5
    // calls Show even when the arena is up, since the status has to change.
    if (status != kArenaLineup || !IsShown(g_pArenaFrame)) ArenaFrame::Instance()->Show(status);
}

void HideGuide() {
    PlayerGuide::Instance()->SetVisible(false, true);
}

void EnterHotUpdate() {
    CloseIfPresent(g_pOvkLoginFrame);
    if (IsShown(g_pLoginFrame)) g_pLoginFrame->CloseEx();
    if (IsShown(g_pLoadFrame)) g_pLoadFrame->Close();
    UpdateFrame::Instance()->Show();
}

// A player without a guild, perhaps no longer in one after the fight, simply stays in the city.
void ReturnToTorchWar(E_FlameFrameTab tab) {
    if (GetMainPlayer()->HasConsortia()) FlameFrame::Instance()->Show(tab);
}

// Goes back to the screen from which the other player was chosen. A TorchWar entrance leads to the
// opponents tab, while coming back from the TorchDefence state leads to the defence list.
void ReturnToEntrance() {
    switch (GetMainPlayer()->GetChoosePlayerEntrance()) {
        using enum E_ChoosePlayerEntrance;
        case Mailbox:
            // Closing once in between makes the mailbox let go of the mail that was open.
            ReturnTo(g_pEmailFrame);
            CloseIfPresent(g_pEmailFrame, false);
            return ReturnTo(g_pEmailFrame);
        case Rank: return ReturnTo(g_pRankFrame);
        case Guild: return ReturnTo(g_pMyConsortiaFrame);
        case DefensiveBattle: return ReturnTo(DefensiveBattleFrame::Instance());
        case HeroTrial: return ReturnTo(HeroBattleFrame::Instance());
        case League: return ReturnTo(LeagueFrame::Instance());
        case TorchWar: return ReturnToTorchWar(kTorchOpponentsTab);
        default: return;
    }
}

// Picks the screen to reopen by the state just left. After AttackPlayer with Rank as the entrance,
// for example, ReturnToEntrance brings back the rank list; a state not listed here leaves the
// player in the city.
void ReturnFrom(E_Game_State previous) {
    switch (previous) {
        using enum E_Game_State;
        case Visit:
        case AttackPlayer: return ReturnToEntrance();
        case FriendArena: return SocialFrame::Instance()->DoExpand(true);
        case League: return LeagueFrame::Instance()->Show();
        case TorchDefence: return ReturnToTorchWar(kTorchDefenceTab);
        case Best3: GetMainPlayer()->GoToBest3Racing(); return;
        case GuildBattle: return ReturnTo(ConsortiaBattleMemberFrame::Instance());
        default: return;
    }
}

// Clears away the screens a battle or visit may have left, shows the city, and only then reopens
// the screen the player came from. ReturnFrom has to stay last, or the city would be shown after
// the screen it returns to.
void EnterHome() {
    CloseEach({g_pLoadFrame, CreateRoleFrame::m_pThis, g_pBattleFrame, g_pVisitFrame, g_pDefensiveBattleWatchFrame,
               g_pHeroBattleWatchFrame, SandTableMonsterBattleFrame::m_pThis});
    CloseEach({FlameBattleFrame::m_pThis, Best3BattleFrame::m_pThis}, false);
    CloseIfPresent(ConsortiaBattleWatchFrame::m_pThis);
    GameFrame::Instance()->Show();
    CloseIfPresent(g_pArenaFrame);
    ReturnFrom(GameLogic::Instance()->GetPreviousState());
}

// Shared by the three sand table fights, so it closes both the monster and the boss screen,
// whichever of them led here.
void EnterSandTableBattle() {
    CloseIfPresent(STMainFrame::m_pThis);
    LeaveCity();
    CloseEach({SandTableMonsterFrame::m_pThis, ST_BossFrame::m_pThis});
    SandTableMonsterBattleFrame::Instance()->Show();
}

void EnterBest3() {
    LeaveCity();
    CloseIfPresent(Best3RacingFrame::m_pThis);
    CloseIfPresent(Best3TeamFrame::m_pThis, false);
    Best3BattleFrame::Instance()->Show();
}

}  // namespace

// Does one stage's work per call, so that making the screens is spread over several calls. It
// returns true only when the counter equals kLoadStages on entry; the call that does the last work
// still returns false, and a counter past the end gives false too.
bool FrameManager::LoadGameUI(int& stage) {
    if (stage >= kLoadStages) return stage == kLoadStages;
    // A stage with nothing left to make gives its turn to the next.
    if (stage == kInterludeStage && g_pInterludeFrame) ++stage;
    // Tested after the interlude's skip so that both can apply in one call: from 3, with both
    // screens made, the counter goes to 4 and then 5, the remaining screens are made at once, and
    // it leaves as 6.
    if (stage == kRankStage && g_pRankFrame) ++stage;

    if (stage == kInterludeStage) Create<InterludeFrame>();
    if (stage == kRankStage) Create<RankFrame>();
    if (stage == kOtherScreensStage) {
        // SetGameState shows several of these, such as the battle, visit and edit screens, through
        // pointers that may be null. A screen taken off this list would not appear there unless
        // something else had made it.
        Create<BattleFrame, VisitFrame, DefendsiveBattleWatchFrame, HeroBattleWatchFrame, EditFrame, AchievementFrame,
               TrainingFrame, BuildUpgradeFrame, BarracksFrame, RacingFrame, PropRoomFrame, EmailFrame,
               BuildEvolutionFrame, BattleReportFrame, SettingFrame, ArenaFrame, ShadeFrame, HeroClipFrame,
               MyConsortiaFrame, BuyBuffFrame, NobilityUpLevelFrame, FirstTopupFrame>();
    }
    ++stage;
    return false;
}

// Each case closes what the old state left up and opens what the new one needs. A state without a
// case changes no screen.
void FrameManager::SetGameState(E_Game_State state) {
    switch (state) {
        using enum E_Game_State;
        case AccountSplash: return OvkLoginFrame::Instance()->Show();
        case Login: return _enterLogin();
        // The order matters: showing the load screen first would let CloseAllFrame close it again.
        case Loading: CloseAllFrame(); return LoadFrame::Instance()->Show();
        case Home: return EnterHome();
        // The leading :: is needed because using enum brings in an enumerator of the same name,
        // which would hide the function.
        case HideGuide: return ::HideGuide();
        case HotUpdate: return EnterHotUpdate();

        // These fights share one battle screen, so entering any of them does the same work.
        case AttackPlayer:
        case Replay:
        case Dungeon:
        case GuildBoss:
        case League:
        case TeamDungeon:
        case SecondDungeon:
        case TeamDefendBattle:
        case TerritoryBoss: return _enterBattle();

        case ArenaBattle:
        case FriendArena: return EnterArena(kArenaFight);
        case ArenaLineup: return EnterArena(kArenaLineup);
        case ArenaReplay: return EnterArena(kArenaReplay);

        case Visit: return LeaveCityFor(g_pVisitFrame);
        case DefensiveBattle: return LeaveCityFor(g_pDefensiveBattleWatchFrame);
        case EditLayout: return LeaveCityFor(g_pEditFrame);
        case HeroTrial: return LeaveCityFor(g_pHeroBattleWatchFrame);
        // This screen and the next are not made by LoadGameUI, so Instance() makes them on first
        // use.
        case GuildBattle: return LeaveCityFor(ConsortiaBattleWatchFrame::Instance());
        case TerritoryBattle: return LeaveCityFor(JuDianBattleFrame::Instance());
        case Best3: return EnterBest3();
        // Closes only the city display; unlike LeaveCityHud, it does not hide the shared shade.
        case TeamDefendChoice: return CloseIfPresent(GameFrame::m_pThis);
        case TorchDefence: LeaveCityHud(); return CloseIfPresent(FlameFrame::m_pThis, false);

        case SandTableMonster:
        case SandTablePlayer:
        case SandTableBoss: return EnterSandTableBattle();
        case SandTableMap: LeaveCityHud(); return CloseEach({STMainFrame::m_pThis, ST_BossFrame::m_pThis});

        default: return;
    }
}

void FrameManager::_enterLogin() {
    // Made up front because the login and load pointers are used below without a null check.
    Create<LoginFrame, LoadFrame>();
    CloseIfPresent(g_pOvkLoginFrame);
    g_pLoginFrame->Show();
    g_pLoadFrame->SetProgressMax(kFullProgress);
    CloseEach({CreateRoleFrame::m_pThis, GameFrame::m_pThis});
    ChatFrame::Instance()->Clear();
    NC::Notify(NC::Cmd::BackToLogin);
    HideGuide();
}

void FrameManager::_enterBattle() {
    CloseIfPresent(g_pLoadFrame);
    // Takes the load screen off the list of shown screens at once, whatever the close above has
    // done with it. Nothing happens if it is not on the list.
    std::erase(m_shown, g_pLoadFrame);
    LeaveCity();
    CloseEach({TeamDefendFrame::m_pThis, InternalActivityFrame::m_pThis, FortifiedBossFrame::m_pThis});
    ShowIfPresent(g_pBattleFrame);
}

bool FrameManager::_isGamePopUpShown() const {
    return IsShown(g_pNobilityUpLevelFrame);
}

// The chat is loaded unconditionally, the guide is only kept in place if it already exists, and
// the social panel is loaded for one version of the game.
void FrameManager::_loadGameFrames() {
    ChatFrame::Instance()->LoadFrame();
    if (PlayerGuide::m_pThis) PlayerGuide::m_pThis->KeepInPlace();
    if (IsHalvexVersion()) SocialFrame::Instance()->LoadFrame();
}

void FrameManager::_refreshGameFramesForLanguage() {
    // Skipped while the city is not shown, which also avoids making the shop just for a language
    // change.
    if (IsShown(GameFrame::m_pThis)) ShopFrame::Instance()->RefreshBuildNum(true);
}
