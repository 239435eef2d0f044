// An arena fight as a newcomer meets it: the preparation says what to do and leaves its squares in sight, the camera
// frames both keeps and the heroes, the result names the outcome, and the log offers no replay where none is kept.
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "App/GameLogic.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObject.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Arena.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/ArmySteps.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/EveryWindow.h"
#include "Support/InSight.h"
#include "Support/Tutorial.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/GuideFrameRacingBattle.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kChampion = 441;
// Experience, not a level, is what the account stores for a hero. ArenaTimeUp passes 0 to Prepare
// in place of this, to keep the champion at the first level.
constexpr int kChampionExp = 3890;  // level 10
constexpr const char* kHint = "CanvasTop.LabelHint";
constexpr const char* kOutcome = "CanvasWinFlag.CanvasCenter.LabelTip";
// Compared through GetTextInfo, so one check serves both languages, where the words for victory
// and defeat are spelt out in the tests.
constexpr TextId kTimeUp{173300};

// Gives null when the path leads to no control or to one that is not a list box. The callers use
// the result at once without testing it, so a path handed in here must name a list box that
// already exists on that screen.
D_ListBox* List(const BaseFrame* screen, const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(screen, path));
}

// Runs in a process of its own before the journey proper. Nothing held in memory reaches the next
// process, so what the journey finds is what the account keeps: a name, an arena of level 1 beside
// the keep, and the champion.
void Prepare(const DriverOptions& options, int championExp = kChampionExp) {
    Driver game(options);
    game.enterCity();
    game.withAccount([championExp](server::Account& account) {
        server::giveName(account, "Ada");
        PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1});
        // addHero returns the new hero's record by reference, and its experience is overwritten in
        // place: 3890 makes the hero level 10, 0 leaves the hero at the first level.
        server::addHero(account, kChampion).exp = championExp;
    });
    game.run(1);
}

// Starts from the city, where the arena building can be tapped. The wait matters because the steps
// after it look up their controls inside g_pRacingFrame.
void OpenTheLadder(Driver& game) {
    TapBuildingButton(game, kArena, "ButtomCanvas.FunctionBtn");
    game.waitUntil([] { return IsShown(g_pRacingFrame); });
}

// Needs the ladder open and ends with it open again. The tap takes the first hero on the editor's
// bottom list, and the count must then read 1 of 20, so the line-up has to be empty beforehand.
// That is why a journey with two fights calls this for the first one alone: the line-up is still
// there for the second.
void ChooseTheChampion(Driver& game, const std::string& shot = {}) {
    game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasSet");
    game.waitUntil([] { return IsShown(RacingSetting::m_pThis); });
    game.tap(Controls(List(RacingSetting::m_pThis, "CanvsMain.CanvasPage_1.CanvsBottom.HeroListBox")->Data(0))
                 .Find("HeroCanvs"));
    // The count is of the heroes in the line-up, which holds twenty: ten rows of two places, five in sight at once.
    EXPECT_EQ(Driver::text(RacingSetting::m_pThis, "CanvsMain.CanvasPage_1.CanvsTop.CanvasRight.NumLabel"),
              GetTextInfo(TextId{102551}) + " (1/20)");
    const D_ListBox* chosen = List(RacingSetting::m_pThis, "CanvsMain.CanvasPage_1.CanvsTop.SelectedListBox");
    EXPECT_EQ(chosen->Count() * 2, 20) << "the count is not of the line-up's places";
    // The champion's talent level reads as such: its icon beside the figure.
    const D_Control* champion = Controls(chosen->Data(0)).Find("HeroCanvs_1");
    EXPECT_TRUE(Controls(const_cast<D_Control*>(champion)).Find("TalentIconImg")->IsVisibleEx());
    ExpectTalentBesideItsLevel(*champion);
    // Beside the tabs, the editor says what decides a fight.
    EXPECT_TRUE(Driver::find(RacingSetting::m_pThis, "LabelRule")->isVisible());
    EXPECT_EQ(Driver::text(RacingSetting::m_pThis, "LabelRule"), GetTextInfo(TextId{172200}));
    // Journeys that pass no name take no picture of the editor.
    if (!shot.empty()) game.screenshot(shot);
    game.tap(RacingSetting::m_pThis, "BackImg");
    game.waitUntil([] { return IsShown(g_pRacingFrame); });
}

// Row 4 is the last of the five opponents. The first tap selects the row and the second opens the
// arena against it. Returning only in the Prepare status lets callers use the hero bar and the
// squares straight away.
void ChallengeTheLowest(Driver& game) {
    game.tap(Controls(List(g_pRacingFrame, "CanvasMain.CanvasEnemy.ListBoxEnemy")->Data(4)).Find("CanvasItem"));
    game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasHero");
    game.waitUntil([] { return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Prepare; });
}

// What hides each hero still standing and either keep; empty when all are in plain sight.
std::vector<std::string> HiddenFighters() {
    // Each entry is a readable sentence such as "hero 441 under" and the cover's name, so that a
    // failed IsEmpty check prints who was hidden and by what.
    std::vector<std::string> hidden;
    for (const CBaseSoldier* hero : SceneArenaProcessor::Instance()->GetRegion().GetHeroList()) {
        // The fallen, and heroes without a node to look at, are passed over: plain sight is asked
        // for those still standing, of either side.
        if (!hero || !hero->HasHP() || !hero->GetINode()) continue;
        for (const std::string& cover : WhatHides(hero->GetINode(), g_pArenaFrame))
            hidden.push_back("hero " + std::to_string(hero->unitId) + " under " + cover);
    }
    const std::vector<const INode*> keeps = SceneManager::GetInstance()->GetArenaScene()->Keeps();
    EXPECT_EQ(keeps.size(), 2u);
    // The number in the message is the keep's position in Keeps(). The loop goes by the real size,
    // so a wrong count fails the check above without reading past the end.
    for (size_t side = 0; side < keeps.size(); ++side)
        for (const std::string& cover : WhatHides(keeps[side], g_pArenaFrame))
            hidden.push_back("keep " + std::to_string(side) + " under " + cover);
    return hidden;
}

// What hides the squares of the player's side, where the preparation asks for the heroes.
std::vector<std::string> HiddenSquares() {
    ArenaScene* arena = SceneManager::GetInstance()->GetArenaScene();
    std::vector<std::string> hidden;
    for (const CellTypeInfo& zone : arena->GetZones()) {
        if (zone.Type != 0) continue;
        engine::Rect box;
        // All four corners are turned from map cells into scene points, since two opposite corners
        // would bound the square only if the scene's axes ran along the map's. A zone from (2, 3)
        // to (5, 6) contributes (2, 3), (5, 3), (2, 6) and (5, 6), each as a box of one unit, and
        // their union is what must be uncovered.
        for (const auto& [x, y] : {std::pair(zone.x, zone.y), {zone.x2, zone.y}, {zone.x, zone.y2}, {zone.x2, zone.y2}})
            box = Union(box, engine::Rect(arena->GetMapLayer()->GetScenePoint(x, y), {1, 1}));
        for (const std::string& cover : WhatHides(box, g_pArenaFrame))
            hidden.push_back("square " + std::to_string(zone.Id) + " under " + cover);
    }
    return hidden;
}

// Plays the journey in the order a player meets it: ladder, line-up, preparation, fight, result,
// log. Each stage leaves the screen the next one taps, so the steps cannot be reordered. It relies
// on the account Prepare left behind.
void WinAFight(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    OpenTheLadder(game);
    // Each opponent shows its battle power, as the power board does, beside its rank.
    const D_ListBox* opponents = List(g_pRacingFrame, "CanvasMain.CanvasEnemy.ListBoxEnemy");
    // The box is there before its rows are, so the rows are waited for; otherwise the loop below
    // could pass over an empty list and check nothing.
    game.waitUntil([&] { return opponents->Count() == 5; });
    for (int at = 0; at < opponents->Count(); ++at) {
        const Controls opponent = Controls(opponents->Data(at)).In("CanvasItem");
        EXPECT_TRUE(opponent.Find("PowerCanvas")->isVisible()) << at;
        // A figure must hold a digit other than zero: "1204" passes, while an empty label or "0"
        // fails. The digits must be 0 to 9 as in English, in the Arabic window too.
        EXPECT_THAT(opponent.GetText("PowerCanvas.LabelPower"), testing::ContainsRegex("[1-9]")) << at;
        const engine::Rect power = opponent.Find("PowerCanvas")->getWorldBoundingBox();
        const engine::Rect name = opponent.Find("LabelName")->getWorldBoundingBox();
        const engine::Rect rank = opponent.Find("LabelRank")->getWorldBoundingBox();
        for (const engine::Rect& other : {name, rank}) {
            const engine::Rect both = power.intersection(other);
            // Boxes that merely touch are let through: an overlap of 0.4 by 2 has an area of 0.8
            // and passes, one of 2 by 3 has 6 and fails. Boxes that do not intersect pass before
            // their area is looked at.
            EXPECT_TRUE(!power.intersects(other) || both.size.width * both.size.height < 1)
                << "the power covers a word";
        }
    }
    game.screenshot("firsthour_arena_ladder_" + options.shotSuffix());
    ChooseTheChampion(game, "firsthour_arena_lineup_" + options.shotSuffix());
    ChallengeTheLowest(game);
    EXPECT_TRUE(Driver::find(g_pArenaFrame, kHint)->isVisible()) << "the preparation says what to do";
    EXPECT_THAT(Driver::text(g_pArenaFrame, kHint), testing::Not(testing::IsEmpty()));
    // Checked before a hero is placed, while the preparation is still asking for one and the
    // squares are what the player has to find.
    EXPECT_THAT(HiddenSquares(), testing::IsEmpty()) << "the squares to put the heroes on lie in plain sight";
    game.screenshot("firsthour_arena_prepare_" + options.shotSuffix());

    // Select, place, start: the tap on a square places the hero picked on the bar just before. The
    // second argument of GetCellPosition is the square; 0 is the first, and 1 is the middle one
    // used in ArenaTimeUp.
    game.tap(Controls(List(g_pArenaFrame, "CanvasHero.ListBoxHero")->Data(0)).Find("CanvasItem"));
    game.tapAt(SceneManager::GetInstance()->GetArenaScene()->GetCellPosition(0, 0));
    game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
    game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Fight; });
    EXPECT_FALSE(Driver::find(g_pArenaFrame, kHint)->isVisible());
    // Through the whole fight, the camera frames both keeps and the heroes as they walk between them.
    for (int second = 0; second < 60 && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Fight; second += 3) {
        game.run(3);
        if (g_pArenaFrame->GetStatus() != E_ARANA_STATUS::Fight) break;
        EXPECT_THAT(HiddenFighters(), testing::IsEmpty()) << "at " << second + 3 << " s of the fight";
        if (second == 6) game.screenshot("firsthour_arena_fight_" + options.shotSuffix());
    }
    game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 200);
    EXPECT_TRUE(Driver::find(g_pArenaFrame, kOutcome)->isVisible());
    EXPECT_EQ(Driver::text(g_pArenaFrame, kOutcome), options.language == "ar" ? "النصر!" : "Victory!");
    game.run(1);
    game.screenshot("firsthour_arena_won_" + options.shotSuffix());
    // The player's own heroes come first in the reading order: on the left in English, on the right in Arabic.
    const auto panelTitled = [](const std::string& title) -> std::string {
        // The panels trade places with the language, so each is found by its title and returned as
        // a path to build on. An empty string means that neither side bears the title.
        for (const char* side : {"CanvasWinFlag.CanvasLeft", "CanvasWinFlag.CanvasRight"})
            if (Driver::text(g_pArenaFrame, std::string(side) + ".LabelTitle") == title) return side;
        return {};
    };
    const std::string own = panelTitled(options.language == "ar" ? "أبطالك" : "Your heroes");
    const std::string theirs = panelTitled(options.language == "ar" ? "أبطالهم" : "Their heroes");
    // An assertion, since the paths below are built from these two names; on failure the rest of
    // the journey is skipped.
    ASSERT_FALSE(own.empty() || theirs.empty());
    // Compares two truths: the player's panel lies to the right exactly when the language is
    // Arabic. With centres at 300 and 900 the left side is false, which is right for English and
    // wrong for Arabic.
    EXPECT_EQ(
        Driver::centerOf(Driver::find(g_pArenaFrame, own)).x > Driver::centerOf(Driver::find(g_pArenaFrame, theirs)).x,
        options.language == "ar");
    EXPECT_EQ(List(g_pArenaFrame, (own + ".ListBoxBattle").c_str())->Count(), 1) << "the hero sent in";
    // The rank reads as every other row does: its word, then its figure and the places climbed.
    const std::string rank = "CanvasWinFlag.CanvasCenter.CanvasRank.";
    std::vector<float> reading;
    for (const char* part : {"LabelTitle", "LabelRank", "CanvasUp"})
        reading.push_back(Driver::centerOf(Driver::find(g_pArenaFrame, rank + part)).x);
    // Turns right-to-left positions into rising ones, so one check serves both languages: centres
    // at 500, 450 and 400 in Arabic become 400, 450 and 500.
    if (options.language == "ar") std::ranges::reverse(reading);
    EXPECT_TRUE(std::ranges::is_sorted(reading)) << "the rank read against its language";

    game.tap(g_pArenaFrame, "CanvasWinFlag.CanvasReportExit");
    game.waitUntil([] { return IsShown(g_pRacingFrame); });
    const auto reports = List(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasReport.ListBoxReport");
    // The account has fought a single arena fight, so one row is the whole log. Waiting for it
    // also makes Data(0) valid below.
    game.waitUntil([&] { return reports->Count() == 1; });
    game.run(0.5);
    game.screenshot("firsthour_arena_log_" + options.shotSuffix());
    EXPECT_FALSE(Controls(reports->Data(0)).Find("CanvasItem.ImgPlay")->isVisible())
        << "arena fights keep no replay, so none is offered";
}

}  // namespace

// The order is fixed: the second process enters the city with the account the first one prepared.
void FirstFight(const DriverOptions& options) {
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] { WinAFight(options); });
}

class FirstArenaFight : public testing::TestWithParam<DriverOptions> {};

TEST_P(FirstArenaFight, ShowsTheWayFramesTheFightAndNamesTheOutcome) {
    FirstFight(GetParam());
}

// The name is the language and the width, such as "ar1024". GoogleTest wants these names unique
// and made of letters, digits and underscores, so two windows differing in height alone would
// clash here.
INSTANTIATE_TEST_SUITE_P(Windows, FirstArenaFight, testing::ValuesIn(EveryWindow()),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

// A raid, then an arena fight, then the raid watched again from the mail, as a player has them in his first hour: the
// replay is the raid's, on the rival's city, and its report leads back to the mail rather than to the arena.
class RaidReplayAfterArenaFight : public testing::TestWithParam<DriverOptions> {};

TEST_P(RaidReplayAfterArenaFight, PlaysTheRaidAndLeadsBackToTheMail) {
    const DriverOptions& options = GetParam();
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        // Prepare is not used here. ChooseTheChampion later takes whichever hero heads this
        // account's list, as it goes by row and not by id.
        game.withAccount([](server::Account& account) {
            PostTheFirstHero(account);
            PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1});
        });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
        // The interlude must have gone as well, since the battle screen can be shown while it
        // still lies over it.
        game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
        game.run(1);
        // Kept as a copy for the whole journey: after the arena fight, this name is what picks the
        // raid out of the mail. An empty one could match a row with no name in it, hence the
        // assertion.
        const std::string rival = GetChoosePlayer()->GetName();
        ASSERT_FALSE(rival.empty());
        const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
        ASSERT_TRUE(drop);
        // ToLay() is read once, before the first tap, so the number of taps does not shrink as
        // troops go down. If it gives 5, the spot is tapped seven times.
        for (int taps = ToLay() + 2; taps > 0; --taps) game.tapAt(*drop);
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return IsShown(GameFrame::m_pThis) && !IsShown(g_pBattleReportFrame); }, 60);
        game.run(1);

        OpenTheLadder(game);
        ChooseTheChampion(game);
        ChallengeTheLowest(game);
        game.tap(Controls(List(g_pArenaFrame, "CanvasHero.ListBoxHero")->Data(0)).Find("CanvasItem"));
        game.tapAt(SceneManager::GetInstance()->GetArenaScene()->GetCellPosition(0, 0));
        game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
        // Who wins does not matter here; the fight only has to reach its result before the raid is
        // watched again.
        game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 200);
        game.tap(g_pArenaFrame, "CanvasWinFlag.CanvasReportExit");
        game.waitUntil([] { return IsShown(g_pRacingFrame); });
        // The mail is opened from the city's own screen, so the ladder has to be closed first.
        game.pressBack();
        game.waitUntil([] { return !IsShown(g_pRacingFrame) && IsShown(GameFrame::m_pThis); });

        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        const auto* reports = EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
        D_Control* play = nullptr;
        game.waitUntil([&] {
            // The rows are read only while the mail is shown, and the search is repeated until the
            // rival's row has arrived. There is no early exit, so if several rows bore the name
            // the last would be taken.
            for (int at = 0; IsShown(g_pEmailFrame) && at < reports->Count(); ++at) {
                const Controls row = Controls(reports->Data(at)).In("ItemCanvas");
                if (row.GetText("CenterCanvas.TopCanvas.NameLabel") == rival) play = row.Find("ImgPlay");
            }
            return play != nullptr;
        });
        game.run(0.5);
        game.screenshot("firsthour_raid_replay_mail_" + options.shotSuffix());
        // Finding the button is not enough: a row can hold a play button that is hidden, as the
        // arena's log does.
        ASSERT_TRUE(play->IsVisibleEx()) << "the raid keeps its replay";
        game.tap(play);
        game.waitUntil([] { return GameBattlePlayer::Instance()->GetVideoPlaying(); }, 60);
        // The game state tells a replayed raid from an arena fight, which a playing video alone
        // would not.
        EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Replay) << "the replay of a raid, not of a fight";
        EXPECT_FALSE(IsShown(g_pArenaFrame));
        game.run(4);
        game.screenshot("firsthour_raid_replay_" + options.shotSuffix());
        const auto buildingsShown = [] {
            int buildings = 0;
            // Asks the player for the ids 1 to 199 one by one; an id without a node, or a node
            // without an object, adds nothing, and each building adds one. The result must be
            // above 1, so a single building does not pass for a city.
            for (uint16_t guid = 1; guid < 200; ++guid) {
                INode* node = GameBattlePlayer::Instance()->GetGameObjectINode(guid);
                const GameObject* object = node ? ObjectOf(node) : nullptr;
                buildings += object && object->GetType() == E_GameObjectType::Building;
            }
            return buildings;
        };
        EXPECT_GT(buildingsShown(), 1) << "the rival's city stands in the replay";

        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
        game.run(1);
        game.screenshot("firsthour_raid_replay_report_" + options.shotSuffix());
        game.tap(g_pBattleReportFrame, "ExitBtn");
        // Both are needed: the state says the replay has been left, and the mail on screen says
        // where it led.
        game.waitUntil(
            [] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(g_pEmailFrame); });
        game.run(0.5);
        EXPECT_FALSE(IsShown(g_pRacingFrame)) << "Exit leads back to the mail";
        game.screenshot("firsthour_raid_replay_back_" + options.shotSuffix());
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, RaidReplayAfterArenaFight,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// A fight sent with no hero is lost, and the result says so in words.
class ArenaDefeat : public testing::TestWithParam<DriverOptions> {};

TEST_P(ArenaDefeat, ALostFightSaysDefeat) {
    const DriverOptions& window = GetParam();
    InNewProcess([&] { Prepare(window); });
    InNewProcess([&] {
        Driver game(window);
        game.enterCity();
        OpenTheLadder(game);
        ChooseTheChampion(game);
        ChallengeTheLowest(game);
        // The champion is in the line-up but on no square, so the fight starts with nobody on the
        // player's side.
        game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
        game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 200);
        // Despite its name, this background belongs to a lost fight as well, so it proves no
        // victory; the words in kOutcome tell the outcome.
        EXPECT_TRUE(Driver::find(g_pArenaFrame, "CanvasWinFlag.CanvasCenter.ImageWinBkg")->isVisible());
        EXPECT_TRUE(Driver::find(g_pArenaFrame, kOutcome)->isVisible());
        EXPECT_EQ(Driver::text(g_pArenaFrame, kOutcome), window.language == "ar" ? "الهزيمة" : "Defeat");
        // The side that sent no hero says so; the other lists its heroes.
        for (const char* side : {"CanvasWinFlag.CanvasLeft", "CanvasWinFlag.CanvasRight"}) {
            const D_ListBox* heroes = List(g_pArenaFrame, (std::string(side) + ".ListBoxBattle").c_str());
            ASSERT_TRUE(heroes->GetEmptyLine()) << side;
            // Holds in both directions: the panel with 0 heroes must show its empty line, and the
            // one with heroes must hide it. Which side is the player's need not be known, so the
            // check fits both languages.
            EXPECT_EQ(heroes->GetEmptyLine()->IsVisibleEx(), heroes->Count() == 0) << side;
            EXPECT_FALSE(heroes->GetEmptyLine()->GetText().empty()) << side;
        }
        game.run(1);
        game.screenshot("firsthour_arena_lost_" + window.shotSuffix());
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, ArenaDefeat,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// The champion, a guardian of the first level, meets the lowest opponent's lone guardian of her own line and level on
// the middle road: each wears the other down, but neither keep falls before the clock runs out, and then the fight is
// the defender's, as the result says in words; the ladder counts it lost.
class ArenaTimeUp : public testing::TestWithParam<DriverOptions> {};

TEST_P(ArenaTimeUp, TheClockGivesTheFightToTheDefenderAndTheResultSaysWhy) {
    constexpr const char* kGuardianOpponent = "غادة الأشقر";
    constexpr int kMiddleSquare = 1;
    const DriverOptions& window = GetParam();
    // At level 10 the champion would be no even match, and the fight would not have to last until
    // the clock runs out.
    InNewProcess([&] { Prepare(window, 0); });
    InNewProcess([&] {
        Driver game(window);
        game.enterCity();
        OpenTheLadder(game);
        ChooseTheChampion(game);
        // Taken before the fight, to be compared once the ladder is shown again afterwards.
        const int rank = GetMainPlayer()->GetRacingRank();
        const D_ListBox* opponents = List(g_pRacingFrame, "CanvasMain.CanvasEnemy.ListBoxEnemy");
        game.waitUntil([&] { return opponents->Count() == 5; });
        const D_Control* guardian = nullptr;
        // The opponent is looked for by name rather than by row, as ChallengeTheLowest does it,
        // because the even fight depends on who it is and not on where the row stands.
        for (int at = 0; at < opponents->Count(); ++at)
            if (Controls(opponents->Data(at)).In("CanvasItem").GetText("LabelName") == kGuardianOpponent)
                guardian = Controls(opponents->Data(at)).Find("CanvasItem");
        ASSERT_TRUE(guardian) << "the opponent with the lone guardian is shown";
        game.tap(guardian);
        game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasHero");
        game.waitUntil([] { return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Prepare; });
        game.tap(Controls(List(g_pArenaFrame, "CanvasHero.ListBoxHero")->Data(0)).Find("CanvasItem"));
        game.tapAt(SceneManager::GetInstance()->GetArenaScene()->GetCellPosition(0, kMiddleSquare));
        game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
        game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Fight; });
        game.run(90);
        // An assertion, as the heroes' health below is to be read in the middle of the fight.
        ASSERT_EQ(g_pArenaFrame->GetStatus(), E_ARANA_STATUS::Fight) << "still fighting at half time";
        const auto& heroes = SceneArenaProcessor::Instance()->GetRegion().GetHeroList();
        ASSERT_EQ(heroes.size(), 2u);
        // Shows that the two really met. Heroes that never reached each other would also let the
        // clock run out and bring up the same words at the end.
        for (const CBaseSoldier* hero : heroes)
            EXPECT_LT(hero->GetCurrHP(), hero->GetMaxHP()) << "the guardians hurt each other, hero " << hero->unitId;
        // With 90 s gone at half time, 90 s remain; the 100 allowed leave ten to spare.
        game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 100);
        EXPECT_TRUE(Driver::find(g_pArenaFrame, "CanvasWinFlag.CanvasCenter.ImageWinBkg")->isVisible());
        EXPECT_FALSE(Driver::find(g_pArenaFrame, "CanvasWinFlag.CanvasCenter.CanvasPlay")->isVisible());
        // Other words than those of an ordinary loss, which ArenaDefeat checks: the result must
        // give the clock as the reason.
        EXPECT_EQ(Driver::text(g_pArenaFrame, kOutcome), GetTextInfo(kTimeUp));
        game.run(1);
        game.screenshot("firsthour_arena_time_up_" + window.shotSuffix());
        game.tap(g_pArenaFrame, "CanvasWinFlag.CanvasReportExit");
        game.waitUntil([] { return IsShown(g_pRacingFrame); });
        game.run(1);
        EXPECT_EQ(GetMainPlayer()->GetRacingRank(), rank) << "a fight lost keeps the place";
        // The screens alone cannot show this: a fight the server still held open would mean its
        // result had not arrived.
        game.withAccount([](server::Account& account) {
            EXPECT_FALSE(server::arenaFightOpen(account)) << "the fight was told to the server";
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, ArenaTimeUp,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// Two ladder fights in a row, the second with the hero on the middle square against the highest opponent shown: the
// second fight is fought out on figures made for it, and both reach their result.
TEST(ArenaFights, ASecondFightInARowRunsToItsEnd) {
    InNewProcess([] { Prepare({}); });
    InNewProcess([] {
        Driver game;
        game.enterCity();
        // The fight's number also picks the opponent and the square: fight 0 goes to row 4 and
        // square 0, fight 1 to row 0 and square 1.
        for (const int fight : {0, 1}) {
            OpenTheLadder(game);
            const D_ListBox* opponents = List(g_pRacingFrame, "CanvasMain.CanvasEnemy.ListBoxEnemy");
            game.waitUntil([&] { return opponents->Count() == 5; });
            if (fight == 0) ChooseTheChampion(game);
            game.tap(Controls(opponents->Data(fight == 0 ? 4 : 0)).Find("CanvasItem"));
            game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasHero");
            game.waitUntil(
                [] { return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Prepare; });
            game.tap(Controls(List(g_pArenaFrame, "CanvasHero.ListBoxHero")->Data(0)).Find("CanvasItem"));
            game.tapAt(SceneManager::GetInstance()->GetArenaScene()->GetCellPosition(0, fight));
            game.tap(g_pArenaFrame, "CanvasTop.CanvasStart");
            game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Fight; });
            const auto& heroes = SceneArenaProcessor::Instance()->GetRegion().GetHeroList();
            // Counts the attackers alone, as the opponent may bring several heroes. A hero left
            // over from the first fight would make this 2 in the second.
            EXPECT_EQ(
                std::ranges::count_if(heroes, [](const CBaseSoldier* hero) { return hero->camp == Camp::Attacker; }), 1)
                << "fight " << fight << " holds the one hero placed for it";
            game.waitUntil([] { return g_pArenaFrame->GetStatus() == E_ARANA_STATUS::Result; }, 200);
            game.run(1);
            game.screenshot("firsthour_arena_again_" + std::to_string(fight));
            game.tap(g_pArenaFrame, "CanvasWinFlag.CanvasReportExit");
            game.waitUntil([] { return IsShown(g_pRacingFrame); });
            // Back to the city, where OpenTheLadder has to start again for the second fight.
            game.pressBack();
            game.waitUntil([] { return !IsShown(g_pRacingFrame); });
        }
        game.withAccount([](server::Account& account) {
            EXPECT_FALSE(server::arenaFightOpen(account)) << "both fights were told to the server";
        });
    });
}

// The two arena guides that walk a hero onto the arena's ground. Nothing in the game offers them, so each is begun
// where it belongs and followed by taps.
TEST(ArenaGuides, TheFightGuideHoldsTheClockAndPutsTheFirstHeroOnItsGround) {
    InNewProcess([] { Prepare({}); });
    InNewProcess([] {
        Driver game;
        game.enterCity();
        OpenTheLadder(game);
        ChooseTheChampion(game);
        ChallengeTheLowest(game);
        // The guide belongs to the preparation, so the arena must already be in that status when
        // it is asked to begin.
        ASSERT_TRUE(GuideFrameRacingBattle::Instance()->CheckBegin());
        const std::string clock = Driver::text(g_pArenaFrame, "CanvasTop.CanvasTime.LabelTime");
        game.run(3);
        // Three seconds are enough for a running clock to show another text, so an equal text
        // means it is held. The same comparison the other way round, at the end, shows it was let
        // go.
        EXPECT_EQ(Driver::text(g_pArenaFrame, "CanvasTop.CanvasTime.LabelTime"), clock) << "the clock stands still";
        const int taps = FollowGuide(game, [&](const std::string& step) { game.screenshot("arena_fight_" + step); });
        // The exact number of taps is part of the check: a step added to the guide or dropped from
        // it changes the count.
        EXPECT_EQ(taps, 4);
        const D_Control* first = Controls(List(g_pArenaFrame, "CanvasHero.ListBoxHero")->Data(0)).Find("CanvasItem");
        // A hero already placed can no longer be picked on the bar, which is how the test sees
        // that the guide's taps took effect.
        EXPECT_FALSE(first->IsTouchEnable()) << "the first hero stands on the arena";
        // The guide ends before the start button, leaving it to the player to begin the fight.
        EXPECT_EQ(g_pArenaFrame->GetStatus(), E_ARANA_STATUS::Prepare);
        EXPECT_NE(StepManager::Instance()->GetGuideBits() & GuideSub_RacingBattle, 0);
        game.run(3);
        EXPECT_NE(Driver::text(g_pArenaFrame, "CanvasTop.CanvasTime.LabelTime"), clock) << "the clock runs again";
    });
}

TEST(ArenaGuides, TheDefenceGuideLeadsFromTheCityToASavedDefenceAndBack) {
    InNewProcess([] { Prepare({}); });
    InNewProcess([] {
        Driver game;
        game.enterCity();
        OpenTheLadder(game);
        game.tap(g_pRacingFrame, "CanvasMain.CanvsTop.CanvasRight.CanvasSet");
        game.waitUntil([] { return IsShown(RacingSetting::m_pThis); });
        // The defence has a line-up of its own on the second tab, so ChooseTheChampion, which
        // fills the first, is of no use here. The guide needs a hero in it to place.
        game.tap(RacingSetting::m_pThis, "CanvasTab_2");
        game.tap(Controls(List(RacingSetting::m_pThis, "CanvsMain.CanvasPage_2.CanvsBottom.HeroListBox")->Data(0))
                     .Find("HeroCanvs"));
        game.tap(RacingSetting::m_pThis, "BackImg");
        game.waitUntil([] { return IsShown(g_pRacingFrame); });
        // This guide sets out from the city, so the ladder is closed before it begins.
        game.pressBack();
        game.waitUntil([] { return !IsShown(g_pRacingFrame); });
        GuideFrameRacingSet::Instance()->CheckBegin();
        ASSERT_TRUE(GuideFrameRacingSet::Instance()->IsShow());
        const int taps = FollowGuide(game, [&](const std::string& step) { game.screenshot("arena_defence_" + step); });
        EXPECT_EQ(taps, 7);
        EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);
        EXPECT_FALSE(IsShown(g_pArenaFrame));
        game.run(1);
        game.withAccount([](server::Account& account) {
            const RacingEnemyInfo3 defence = server::arenaDefenceOf(account);
            // A failure here leaves the inner function only, so the check of the guide's bit below
            // is still made.
            ASSERT_EQ(defence.heroCount, 1) << "the hero the guide placed guards the keep";
        });
        EXPECT_NE(StepManager::Instance()->GetGuideBits() & GuideSub_RacingSet, 0);
    });
}
