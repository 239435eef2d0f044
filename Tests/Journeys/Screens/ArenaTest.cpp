// The arena: from the city to the ladder, the line-ups, a fight to its end and the new rank; the league; and the rank
// as a restarted game finds it.
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Racing.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"

namespace {

// Drives the arena through its screens against a prepared account, checking the rank after a win,
// a refused start and an abandoned fight. The account is set up by a game in a process of its own,
// so the game under test starts afresh and knows only what was stored. The helpers build on each
// other: the ladder must be open before the line-ups are set, and an opponent is selected there
// before the fight is prepared. The first journey goes on to the league and then starts a third
// process to read the rank and the report back.
constexpr int kChampion = 441;
constexpr int kChampionExp = 3890;    // level 10
constexpr int kStartingRank = 35;     // below the ladder's thirty-four
// A win over the opponent in place 34 moves the player from 35 to 34, which is the rise of 1 that
// the result and the report both show.
constexpr int kRankAfterTheWin = 34;  // the place of the lowest opponent
constexpr int kPowerForTheLeague = 6000;

constexpr const char* kEnemies = "CanvasMain.CanvasEnemy.ListBoxEnemy";
constexpr const char* kOwnRank = "CanvasMain.CanvsTop.CanvasRight.CanvasItem2.LabelNum";
// The prefix for the tags beside the ladder; the player's own rank lies under the same canvas.
constexpr const char* kRightSide = "CanvasMain.CanvsTop.CanvasRight";
constexpr TextId kHonourTag{23};
constexpr TextId kRankTag{102500};
constexpr TextId kNextHonourTag{173854};
constexpr const char* kAttackList = "CanvsMain.CanvasPage_1.CanvsBottom.HeroListBox";
// Differs from the attack list only in its page, so the second tab has to be opened before a row
// here is tapped.
constexpr const char* kDefenceList = "CanvsMain.CanvasPage_2.CanvsBottom.HeroListBox";

// The cast gives null when the control at the path is no list box. Callers use the result at once,
// so the path must lead to one.
D_ListBox* List(const BaseFrame* screen, const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(screen, path));
}

// Stores a named account with an arena, the champion and enough power to be used by a later game.
// It must run in another process than that game, and with the same language where the test is
// about the language.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // The league's ranking is later expected to show this name in its first row.
        server::giveName(account, "Ada");
        PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1});
        // The hero is added first and its experience is then set through the returned reference.
        server::addHero(account, kChampion).exp = kChampionExp;
        server::setPower(account, server::PowerSource::Buildings, kPowerForTheLeague);
    });
    game.run(1);
}

void TapTheArena(Driver& game, const std::string& button) {
    TapBuildingButton(game, kArena, button);
}

void OpenTheLadder(Driver& game) {
    TapTheArena(game, "ButtomCanvas.FunctionBtn");
    game.waitUntil([] { return IsShown(g_pRacingFrame); });
}

// Both line-ups get the champion, who leads the list; the wisp never fights.
void SetTheLineUps(Driver& game) {
    game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasSet");
    // The wait below watches the object read here, right after the tap, so the editor must exist
    // by now even if it is not shown yet.
    RacingSetting* editor = RacingSetting::m_pThis;
    game.waitUntil([editor] { return IsShown(editor); });
    // A failed assertion in this helper ends the helper alone, and the test that called it runs
    // on.
    ASSERT_EQ(List(editor, kAttackList)->Count(), 2);
    D_Control* champion = Controls(List(editor, kAttackList)->Data(0)).Find("HeroCanvs");
    // The tag carries the id of the hero the player owns, not its base id, so the hero is fetched
    // before it is compared with the champion's 441.
    ASSERT_EQ(GetMainPlayer()->GetHeroById(champion->getTag())->GetBaseID(), kChampion);
    game.tap(champion);
    EXPECT_EQ(Driver::text(editor, "CanvsMain.CanvasPage_1.CanvsTop.CanvasRight.NumLabel"), "In the line-up (1/20)");
    // The row of the twenty places scrolls: its arrow stands beside it, over no place in sight nor the count.
    const auto* places = List(editor, "CanvsMain.CanvasPage_1.CanvsTop.SelectedListBox");
    const D_Control* more = places->GetMoreHint(false);
    ASSERT_TRUE(more && more->IsVisibleEx());
    const engine::Rect arrow = more->getWorldBoundingBox();
    const engine::Rect row = places->getWorldBoundingBox();
    for (const D_Canvas* pair : places->GetItems()) {
        const engine::Rect face = pair->getWorldBoundingBox();
        // Places scrolled out of the row are skipped, and one that is partly in sight counts only
        // with its visible part. With a row from 0 to 100 and a place from 90 to 120, only 90 to
        // 100 must stay free, so an arrow from 102 to 110 would pass.
        EXPECT_FALSE(face.intersects(row) && arrow.intersects(face.intersection(row))) << "the arrow over a place";
    }
    const D_Control* count = Driver::find(editor, "CanvsMain.CanvasPage_1.CanvsTop.CanvasRight.NumLabel");
    // Measures the box of the text itself, not that of the label around it.
    EXPECT_FALSE(arrow.intersects(static_cast<const D_Label*>(count)->GetTextNode()->getWorldBoundingBox()));
    game.screenshot("arena_lineup");
    game.tap(editor, "CanvasTab_2");
    game.tap(Controls(List(editor, kDefenceList)->Data(0)).Find("HeroCanvs"));
    EXPECT_EQ(Driver::text(editor, "CanvsMain.CanvasPage_2.CanvsTop.CanvasRight.NumLabel"), "In the line-up (1/20)");
    // Leaves the editor for the ladder, where the callers go on to choose an opponent.
    game.tap(editor, "BackImg");
    game.waitUntil([] { return IsShown(g_pRacingFrame); });
}

// Takes the fight from the choice on the ladder to its result screen and leaves it open for the
// caller to read. It expects line-ups to be set and the ladder to be shown.
void FightTheLowestOpponent(Driver& game) {
    D_ListBox* enemies = List(g_pRacingFrame, kEnemies);
    ASSERT_EQ(enemies->Count(), 5);
    // The list holds five opponents with the lowest last, hence index 4.
    D_Control* lowest = Controls(enemies->Data(4)).Find("CanvasItem");
    game.tap(lowest);
    // The mark shows that the choice was taken before the next tap opens the fight against it.
    EXPECT_TRUE(Controls(lowest).Find("ImageSelected_1")->isVisible());
    game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasHero");
    // The screen being shown is not enough: the hero list and the board are used only once the
    // status is Prepare.
    game.waitUntil([] { return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Prepare; });
    EXPECT_EQ(Driver::text(g_pArenaFrame, "CanvasTop.CanvasPlayer_2.LabelName"), "Osric Tarn");

    game.tap(Controls(List(g_pArenaFrame, "CanvasHero.ListBoxHero")->Data(0)).Find("CanvasItem"));
    ArenaScene* arena = SceneManager::GetInstance()->GetArenaScene();
    // The hero is tapped in the list before the cell. The position goes to the tap as it is, with
    // no conversion from the map's own coordinates.
    game.tapAt(arena->GetCellPosition(0, 0));
    game.run(0.5);
    game.screenshot("arena_prepare");
    game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
    game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Fight; });
    game.run(8);
    game.screenshot("arena_fight");
    // The picture above is taken while the fight runs; the end can take much longer, so this wait
    // gets a wide limit of 200.
    game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 200);
    game.run(1);
}

TEST(ArenaJourney, ClimbsTheLadderOpensTheLeagueAndKeepsTheRank) {
    // The setup game is gone before the next one starts, so nothing in its memory, such as the
    // global screen pointers, can help the checks below.
    InNewProcess([] { Prepare({}); });
    InNewProcess([] {
        Driver game({.width = 1280, .height = 720});
        game.enterCity();
        OpenTheLadder(game);
        EXPECT_EQ(Driver::text(g_pRacingFrame, kOwnRank), std::to_string(kStartingRank));
        // Each figure beside the ladder says what it counts.
        for (const auto& [tag, words] :
             {std::pair{"CanvasItem1.TagLabel", kHonourTag}, std::pair{"CanvasItem2.TagLabel", kRankTag},
              std::pair{"RewardTimeTag", kNextHonourTag}}) {
            // The first pass reads CanvasMain.CanvsTop.CanvasRight.CanvasItem1.TagLabel, put
            // together from the prefix, a dot and the tag.
            EXPECT_EQ(Driver::text(g_pRacingFrame, std::string(kRightSide) + "." + tag), GetTextInfo(words)) << tag;
        }
        game.screenshot("arena_ladder");
        SetTheLineUps(game);
        FightTheLowestOpponent(game);

        EXPECT_TRUE(Driver::find(g_pArenaFrame, "CanvasWinFlag.CanvasCenter.CanvasPlay")->isVisible()) << "won";
        EXPECT_EQ(Driver::text(g_pArenaFrame, "CanvasWinFlag.CanvasCenter.CanvasRank.LabelRank"),
                  std::to_string(kRankAfterTheWin));
        // The number of places gained: 35 before the fight less 34 after it.
        EXPECT_EQ(Driver::text(g_pArenaFrame, "CanvasWinFlag.CanvasCenter.CanvasRank.CanvasUp.LabelNum"), "1");
        game.screenshot("arena_result");

        game.tap(g_pArenaFrame, "CanvasWinFlag.CanvasReportExit");
        game.waitUntil([] { return IsShown(g_pRacingFrame); });
        EXPECT_EQ(Driver::text(g_pRacingFrame, kOwnRank), std::to_string(kRankAfterTheWin));
        game.screenshot("arena_ladder_after");
        // Closes the ladder so that the arena on the city's map can be tapped again for its other
        // button.
        game.pressBack();

        TapTheArena(game, "ButtomCanvas.LeagueBtn");
        game.waitUntil([] { return IsShown(LeagueFrame::m_pThis); });
        game.screenshot("league_steps");
        // Under the ids that a downloaded text table holds.
        EXPECT_EQ(Driver::text(LeagueFrame::m_pThis, "CanvasTab_2.Label"), GetTextInfo(TextId{44216}));
        EXPECT_EQ(Driver::text(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1.SelectHero.Label"),
                  GetTextInfo(TextId{44214}));
        game.tap(LeagueFrame::m_pThis, "CanvasTab_2");
        // The ranking is read only after its loading label has gone, as its rows may not be there
        // before.
        game.waitUntil(
            [] { return !Driver::find(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_2.LabelLoading")->isVisible(); });
        D_ListBox* ranking = List(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_2.LeagueListBox");
        ASSERT_GE(ranking->Count(), 1);
        EXPECT_EQ(Controls(ranking->Data(0)).GetText("ItemCanvs.Name"), "Ada");
        game.screenshot("league_ranking");

        // The first step storms the weakest rival's city with the heroes chosen.
        game.tap(LeagueFrame::m_pThis, "CanvasTab_1");
        // The hero choice opens from the first page, which is why the first tab is tapped again
        // after the ranking.
        game.tap(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1.SelectHero");
        game.tap(Controls(List(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1_2.CanvsBottom.HeroListBox")->Data(0))
                     .Find("HeroCanvs"));
        game.tap(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1_2.CanvsTop.CanvasRight.CanvasStart");
        game.waitUntil(
            [] { return GameLogic::Instance()->GetState() == E_Game_State::League && IsShown(g_pBattleFrame); });
        // Stops on any other count, because the next line takes the front of the list and an empty
        // one has none.
        ASSERT_EQ(GetMainPlayer()->GetBattleHeroes().size(), 1u) << "the chosen hero goes to the league";
        EXPECT_EQ(GetMainPlayer()->GetBattleHeroes().front()->GetBaseID(), kChampion);
        game.run(1);
        game.screenshot("league_battle");
    });
    InNewProcess([] {
        // Starts without a new setup, so the rank found is the one the earlier game left behind.
        // The clock stands 600 seconds later, which gives the report an age to tell.
        Driver game({.secondsLater = 600});
        game.enterCity();
        OpenTheLadder(game);
        EXPECT_EQ(Driver::text(g_pRacingFrame, kOwnRank), std::to_string(kRankAfterTheWin));
        const auto reports = List(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasReport.ListBoxReport");
        // Only the ladder fight is reported here; the league battle begun after it adds no entry.
        ASSERT_EQ(reports->Count(), 1);
        // Only the end of the sentence is compared, which leaves the wording of the age open. The
        // opponent's name is wrapped by the same helper that the expected text uses.
        EXPECT_THAT(Controls(reports->Data(0)).GetText("CanvasItem.LabelContent"),
                    testing::EndsWith(" ago you beat " + Isolated("Osric Tarn") + " and rose by 1."));
    });
}

// The server no longer holds the fight that the game prepares (its end reached the server first): the start is
// refused, and the fight ends before it began, lost, back on the ladder with a word to say why.
TEST(ArenaJourney, AFightThatTheServerNoLongerHoldsEndsAtItsStart) {
    InNewProcess([] { Prepare({}); });
    // This game runs in the test's own process; the setup alone is kept apart.
    Driver game;
    game.enterCity();
    OpenTheLadder(game);
    SetTheLineUps(game);
    game.tap(Controls(List(g_pRacingFrame, kEnemies)->Data(4)).Find("CanvasItem"));
    game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasHero");
    game.waitUntil([] { return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Prepare; });
    // Reports the fight as lost while its screen is still at Prepare, so the server has closed it
    // by the time the start is tapped. The short run that follows gives the message time to be
    // handled.
    GetMainPlayer()->RacingBattleEnd(MSG_REQUEST_RACINGBATTLEEND::kLost);
    game.run(0.5);
    game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    EXPECT_EQ(Driver::toast(), "This fight can no longer begin. Choose an opponent again.");
    // The status is checked as well as the return home, to show that the fight itself was never
    // under way at the end.
    EXPECT_NE(g_pArenaFrame->GetStatus(), E_ARANA_STATUS::Fight);
    game.waitUntil([] { return IsShown(g_pRacingFrame); });
    // The lost fight costs no place: the player stays at 35.
    EXPECT_EQ(Driver::text(g_pRacingFrame, kOwnRank), std::to_string(kStartingRank));
}

// The screens read right to left, from a game that has spoken Arabic from its first start.
TEST(ArenaJourney, ReadsRightToLeft) {
    // Shared by both processes, so the account is created and then played in the same language and
    // at the same size.
    const DriverOptions arabic{.width = 1024, .height = 768, .language = "ar"};
    InNewProcess([&] { Prepare(arabic); });
    InNewProcess([&] {
        Driver game(arabic);
        game.enterCity();
        OpenTheLadder(game);
        game.screenshot("arena_ladder_ar");
        game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasSet");
        game.waitUntil([] { return IsShown(RacingSetting::m_pThis); });
        // Only the attack line-up is filled here; the defence is left as it was.
        game.tap(Controls(List(RacingSetting::m_pThis, kAttackList)->Data(0)).Find("HeroCanvs"));
        game.screenshot("arena_lineup_ar");
        game.tap(RacingSetting::m_pThis, "BackImg");
        game.waitUntil([] { return IsShown(g_pRacingFrame); });
        game.tap(Controls(List(g_pRacingFrame, kEnemies)->Data(4)).Find("CanvasItem"));
        game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasHero");
        game.waitUntil([] { return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Prepare; });
        game.screenshot("arena_prepare_ar");
        game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
        // No hero is put on a cell by hand in this journey, and the fight starts all the same.
        game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Fight; });
        // The exit is tapped only once the fight is under way, so that what is tested is leaving a
        // running fight and not cancelling a prepared one.
        game.tap(g_pArenaFrame, "CanvasExit");
        game.waitUntil([] { return IsShown(g_pRacingFrame); });
        EXPECT_EQ(Driver::text(g_pRacingFrame, kOwnRank), std::to_string(kStartingRank)) << "a fight left is lost";
        game.pressBack();
        TapTheArena(game, "ButtomCanvas.LeagueBtn");
        game.waitUntil([] { return IsShown(LeagueFrame::m_pThis); });
        game.screenshot("league_steps_ar");
        game.tap(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1.SelectHero");
        game.tap(Controls(List(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1_2.CanvsBottom.HeroListBox")->Data(0))
                     .Find("HeroCanvs"));
        // The league takes up to 15 heroes where the arena's line-up takes 20, and the count is
        // expected in the same digits and order in Arabic.
        EXPECT_EQ(Driver::text(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_1_2.HeroLabel"), "(1/15)");
        game.screenshot("league_heroes_ar");
        game.tap(LeagueFrame::m_pThis, "CanvasTab_2");
        game.waitUntil(
            [] { return !Driver::find(LeagueFrame::m_pThis, "CanvsMain.CanvasPage_2.LabelLoading")->isVisible(); });
        game.screenshot("league_ranking_ar");
    });
}

}  // namespace
