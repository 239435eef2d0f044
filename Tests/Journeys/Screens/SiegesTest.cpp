// The monster siege and the hero trial: from the monster camp of the city to each entrance, a siege level and a trial
// played to their ends with their results, and the progress as a restarted game finds it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/OpacityCascade.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/NetCenter/Soldier.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Sieges.h"
#include "Server/Features/Wallet.h"
#include "SiegeSteps.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Results.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Isolated.h"

namespace {

constexpr int kPower = 5000;  // opens both modes
constexpr int kTowerLevel = 3;
constexpr int kTowerDistance = 6;
constexpr int kFarCorner = 76;  // a cell of the ground far from the town
constexpr int kDefender = 441;
constexpr int kDefenderExp = 3890;  // level 10
constexpr double kSiegeLevelSeconds = 5 * 190;
constexpr double kTrialSeconds = 200;
constexpr const char* kLevels = "CanvsMain.CanvasPage_1";
constexpr const char* kBoard = "CanvsMain.CanvasPage_1.ListBoxRank";
constexpr const char* kTrialSlots = "CanvsMain.CanvasPage_1.ListBoxEntrance";

// A named player with the power that opens both modes, and two more towers and a hero on the hero site to hold the
// first level.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Ada");
        server::setPower(account, server::PowerSource::Buildings, kPower);
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        for (const int side : {-1, 1}) {
            server::Building tower{.baseId = kWatchtower, .level = kTowerLevel};
            tower.x = centre.x + side * kTowerDistance;
            tower.y = centre.y + kTowerDistance;
            while (!server::city::standsFree(account, tower)) ++tower.y;
            server::city::addBuilding(account, tower);
        }
        const int defender = server::addHero(account, kDefender).id;
        server::changeHero(account, defender)->exp = kDefenderExp;
        for (const auto& [id, building] : server::buildingsOf(account))
            if (server::kindOf(account, building) == server::BuildingKind::HeroSite)
                server::city::changeBuilding(account, id)->heroId = defender;
    });
    game.run(1);
}

void OpenTheTrial(Driver& game) {
    TapTheCamp(game, -1);
    game.waitUntil([] { return IsShown(HeroBattleFrame::s_pThis); });
}

E_DefensiveBattleStatus SiegeStatus() {
    return g_pDefensiveBattleWatchFrame ? g_pDefensiveBattleWatchFrame->GetSiegeStatus()
                                        : E_DefensiveBattleStatus::NotStarted;
}

E_DefensiveBattleStatus TrialStatus() {
    return g_pHeroBattleWatchFrame ? g_pHeroBattleWatchFrame->GetSiegeStatus() : E_DefensiveBattleStatus::NotStarted;
}

// The state of a trial slot: 0 shut, 1 open, 2 chosen.
int SlotState(int row, int slot) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(HeroBattleFrame::s_pThis, kTrialSlots));
    const Controls cell = Controls(list->Data(row)).In("ListRow.CanvasItem_" + std::to_string(slot));
    if (cell.Find("SelectBattleCanvas")->isVisible()) return 2;
    return cell.Find("OpenBattleCanvas")->isVisible() ? 1 : 0;
}

// Defends the first level wave after wave, to the result screen, and back home.
void PlayASiegeLevel(Driver& game, const std::string& suffix) {
    OpenTheSiege(game);
    EXPECT_EQ(Driver::text(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".LabelDoneNum"), "A-1");
    game.waitUntil([] {
        return !Driver::find(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".LabelLoading")->isVisible();
    });
    const auto* board = dynamic_cast<D_ListBox*>(Driver::find(DefensiveBattleFrame::s_pThis, kBoard));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->Count(), 0) << "a player who never defended is on the board of the furthest defenders";
    ASSERT_NE(board->GetEmptyLine(), nullptr);
    EXPECT_TRUE(board->GetEmptyLine()->isVisible()) << "the empty board says nothing";
    game.screenshot("siege_entrance" + suffix);
    game.tap(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".ButtonStart");
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::DefensiveBattle &&
               IsShown(g_pDefensiveBattleWatchFrame);
    });
    EXPECT_EQ(GetMainPlayer()->GetDefensiveBattleNum(), 5) << "the start took an attempt";
    game.waitUntil([] { return SiegeStatus() == E_DefensiveBattleStatus::Battle; });
    const D_Control* banner = Driver::find(g_pDefensiveBattleWatchFrame, "LabelBattleBegin");
    game.waitUntil([banner] { return banner->isVisible(); });
    // The end button stands in the bottom corner where every battle has it, on the side that the reading starts from,
    // off the city and the camp that the waves come from.
    const engine::Rect end =
        Driver::find(g_pDefensiveBattleWatchFrame, "CanvasCenter.BtnEndBattle")->getWorldBoundingBox();
    const engine::Size window = engine::Director::instance().getWinSize();
    EXPECT_LT(end.maxY(), window.height / 4) << "the end button stands over the city";
    EXPECT_TRUE(g_Lang == kLangArabic ? end.minX() > window.width * 3 / 4 : end.maxX() < window.width / 4)
        << "the end button stands apart from the battles' corner";
    // Half way, the banner's words are seen through: the label's fade reaches them.
    game.run(1);
    const engine::Node* words = static_cast<const D_Label*>(banner)->GetTextNode();
    ASSERT_TRUE(words);
    EXPECT_GT(engine::displayedOpacity(*words), 40);
    EXPECT_LT(engine::displayedOpacity(*words), 215) << "the wave's banner stands whole while it fades";
    game.screenshot("siege_banner_fading" + suffix);
    game.run(2);
    EXPECT_FALSE(banner->isVisible()) << "the wave's banner stays over the city through the wave";
    game.screenshot("siege_wave" + suffix);
    // The next wave's banner names the wave that arrives, as the corner does.
    game.waitUntil([banner] { return GetMainPlayer()->GetDefensiveBattleWave() == 2 && banner->isVisible(); },
                   kSiegeLevelSeconds);
    EXPECT_EQ(Driver::text(g_pDefensiveBattleWatchFrame, "LabelBattleBegin"),
              Driver::text(g_pDefensiveBattleWatchFrame, "LabelBattleId"));
    EXPECT_EQ(Driver::text(g_pDefensiveBattleWatchFrame, "LabelBattleBegin"),
              GetMainPlayer()->GetDefensiveBattleName(GetMainPlayer()->GetSieges().currentBattle));
    game.waitUntil([] { return SiegeStatus() == E_DefensiveBattleStatus::Reward; }, kSiegeLevelSeconds);
    game.run(0.5);
    game.screenshot("siege_prize" + suffix);
    game.waitUntil([] { return SiegeStatus() == E_DefensiveBattleStatus::BattleReport; }, kSiegeLevelSeconds);
    EXPECT_EQ(GetMainPlayer()->GetDefensiveBattleWave(), 5) << "every wave of the level was held";
    EXPECT_GT(g_pDefensiveBattleWatchFrame->GetTally(0) + g_pDefensiveBattleWatchFrame->GetTally(1), 0);
    game.waitUntil([] { return IsShown(BattleReportFrame::Instance()); });
    game.run(2);
    game.screenshot("siege_result" + suffix);
    // A siege pays no medals, and experience only where a hero fought: the result lists what it paid, as a battle's.
    ExpectRewardsWithoutZeroOrGap();
    // With no sides to list, the window closes round the wave held, the prizes and the way out.
    {
        const BattleReportFrame* result = BattleReportFrame::Instance();
        const engine::Rect window = Driver::find(result, "FrameBkgCanvs")->getWorldBoundingBox();
        EXPECT_LT(window.size.height, window.size.width * 0.6f) << "the result stands in a window half empty";
        for (const char* shown : {"CanvasCenter.CanvasTitle_1.LabelTitle", "CanvasCenter.CanvasRes", "ExitBtn"}) {
            const engine::Rect part = Driver::find(result, shown)->getWorldBoundingBox();
            EXPECT_TRUE(window.contains(part.origin) && window.contains({part.maxX(), part.maxY()})) << shown;
        }
    }
    game.tap(BattleReportFrame::Instance(), "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    OpenTheSiege(game);
    EXPECT_EQ(Driver::text(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".LabelDoneNum"), "A-5");
    game.waitUntil([board] { return board->Count() > 0; });
    ASSERT_EQ(board->Count(), 1);
    const Controls leader = Controls(board->Data(0)).In("CanvasRankItem");
    EXPECT_EQ(leader.GetText("LabelName"), "Ada");
    EXPECT_EQ(leader.GetText("LabelRecordNum"), "A5");
    EXPECT_FALSE(board->GetEmptyLine()->isVisible());
    EXPECT_FALSE(Driver::find(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".CanvasClean")->isVisible())
        << "the next level is chosen, and it is not cleared";
    auto* levels = dynamic_cast<D_ListBox*>(
        Driver::find(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".ListBoxEntrance"));
    game.tap(Controls(levels->Data(0)).Find("ListRow.CanvasItem_1"));
    EXPECT_TRUE(Driver::find(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".CanvasClean")->isVisible())
        << "a cleared level may be swept";
    game.screenshot("siege_after" + suffix);
    game.pressBack();
    game.run(0.5);
}

void PlayATrial(Driver& game, const std::string& suffix) {
    OpenTheTrial(game);
    EXPECT_EQ(SlotState(0, 1), 2) << "level 1 is chosen";
    EXPECT_EQ(SlotState(0, 2), 0);
    game.screenshot("trial_entrance" + suffix);
    // Under the ids that a downloaded text table holds.
    EXPECT_EQ(Driver::text(HeroBattleFrame::s_pThis, "CanvasTab_1.Label"), GetTextInfo(TextId{60322}));
    EXPECT_EQ(Driver::text(HeroBattleFrame::s_pThis, std::string(kLevels) + ".ButtonStart.Label"),
              GetTextInfo(TextId{34171}));
    game.tap(HeroBattleFrame::s_pThis, std::string(kLevels) + ".ButtonStart");
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::HeroTrial && IsShown(g_pHeroBattleWatchFrame);
    });
    game.waitUntil([] { return TrialStatus() == E_DefensiveBattleStatus::Battle; });
    game.run(2);
    game.screenshot("trial_battle" + suffix);
    game.waitUntil([] { return TrialStatus() == E_DefensiveBattleStatus::Reward; }, kTrialSeconds);
    game.waitUntil([] { return TrialStatus() == E_DefensiveBattleStatus::BattleReport; });
    game.run(0.5);
    game.screenshot("trial_prize" + suffix);
    game.tap(g_pHeroBattleWatchFrame, "ResultCanvas.BtnReturnHome");
    game.waitUntil(
        [] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(HeroBattleFrame::s_pThis); });
    EXPECT_EQ(GetMainPlayer()->GetHeroTrialProgress(), 1u);
    EXPECT_EQ(SlotState(0, 2), 1) << "the next level opened";
    game.screenshot("trial_after" + suffix);
    game.pressBack();
    game.run(0.5);
}

void FindTheProgressKept(Driver& game) {
    OpenTheSiege(game);
    EXPECT_EQ(Driver::text(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".LabelDoneNum"), "A-5");
    EXPECT_EQ(GetMainPlayer()->GetDefensiveBattleNum(), 5);
    game.pressBack();
    game.run(0.5);
    OpenTheTrial(game);
    EXPECT_EQ(SlotState(0, 2), 2) << "the level after the one passed is chosen";
    EXPECT_EQ(SlotState(0, 3), 0);
    EXPECT_EQ(GetMainPlayer()->GetHeroBattleNum(), 4);
}

// Ends the first wave while its attackers stand: the wave is lost and pays nothing. The result says that the wave was
// not held and that the player ended the siege, not that the wave got through, and its prize card says that nothing
// was won rather than standing empty.
void LoseTheFirstWave(Driver& game, const std::string& suffix) {
    StartTheSiege(game);
    game.waitUntil(
        [] { return SiegeStatus() == E_DefensiveBattleStatus::Battle && IsShown(g_pDefensiveBattleWatchFrame); });
    // As the wave arrives, before the city's defence can meet it.
    game.waitUntil([] { return Driver::find(g_pDefensiveBattleWatchFrame, "LabelBattleBegin")->isVisible(); });
    game.tap(g_pDefensiveBattleWatchFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return SiegeStatus() == E_DefensiveBattleStatus::BattleReport; });
    game.waitUntil([] { return IsShown(BattleReportFrame::Instance()); });
    game.run(2);
    game.screenshot("siege_lost" + suffix);
    const BattleReportFrame* result = BattleReportFrame::Instance();
    EXPECT_TRUE(Driver::find(result, "CanvasWinFlag.ImageWinBkg")->isVisible()) << "the lost wave shows a victory";
    EXPECT_EQ(Driver::text(result, "CanvasCenter.CanvasTitle_1.LabelTitle"),
              Format(GetTextInfo(TextId{31479}), GetMainPlayer()->GetDefensiveBattleName(1)));
    EXPECT_EQ(Driver::text(result, "CanvasCenter.CanvasTitle_1.LabelContent"),
              Format(GetTextInfo(TextId{174910}), 0, 5))
        << "the result blames the wave for the player's own End";
    const D_Control* card = Driver::find(result, "CanvasCenter.PrizeCard");
    const D_Control* none = Driver::find(result, "CanvasCenter.PrizeCard.LabelEmpty");
    ASSERT_TRUE(card->isVisible());
    EXPECT_TRUE(none->isVisible()) << "the prize card of a wave that paid nothing stands empty";
    EXPECT_EQ(Driver::text(result, "CanvasCenter.PrizeCard.LabelEmpty"), GetTextInfo(TextId{174770}));
    const engine::Rect cardBox = card->getWorldBoundingBox();
    const engine::Rect line = static_cast<const D_Label*>(none)->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(cardBox.contains(line.origin) && cardBox.contains({line.maxX(), line.maxY()}))
        << "the words stand outside their card";
    const engine::Rect window = Driver::find(result, "FrameBkgCanvs")->getWorldBoundingBox();
    EXPECT_TRUE(window.contains(cardBox.origin) && window.contains({cardBox.maxX(), cardBox.maxY()}));
    EXPECT_GT(cardBox.minY(), Driver::find(result, "ExitBtn")->getWorldBoundingBox().maxY()) << "the card covers Exit";
    game.tap(result, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
}

void LoseTheFirstWaveIn(const DriverOptions& options) {
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        LoseTheFirstWave(game, "_" + options.shotSuffix());
    });
}

// In a process of its own, the prepared city at 1280x720 starts its siege by taps, and `play` goes on from Defend.
void InASiegeOfThePreparedCity(const std::function<void(Driver&)>& play) {
    const DriverOptions english{.width = 1280, .height = 720};
    InNewProcess([&] { Prepare(english); });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        StartTheSiege(game);
        play(game);
    });
}

TEST(SiegeJourney, AWaveEndedByThePlayerSaysSoAndThatItPaidNothing) {
    LoseTheFirstWaveIn({.width = 1280, .height = 720});
}

TEST(SiegeJourney, AWaveEndedByThePlayerSaysSoAndThatItPaidNothingRightToLeft) {
    LoseTheFirstWaveIn({.width = 1024, .height = 768, .language = "ar"});
}

// The clock of the HUD, in whole seconds as it reads.
int ClockSeconds() {
    const std::string shown = Driver::text(g_pDefensiveBattleWatchFrame, "CanvasCenter.CanvasTime.LabelTime");
    int minutes = 0;
    int seconds = 0;
    if (std::sscanf(shown.c_str(), "%dm%ds", &minutes, &seconds) == 2) return 60 * minutes + seconds;
    return std::sscanf(shown.c_str(), "%ds", &seconds) == 1 ? seconds : -1;
}

// The desktop host rests at ten frames a second when little moves, and a busy computer gives a frame late now and then:
// the battle still takes its thirty steps a second of the wall clock, and the HUD's clock counts the same seconds.
TEST(SiegeJourney, ItsBattleAndItsClockKeepToTheWallClockAtAnUnevenFrameRate) {
    // The city that a new account is given, with its watchtower out in the wilds, nobody on its Hero Post and nobody in
    // its barracks: the first wave's raiders go about the town unbeaten for the whole of the measure.
    const DriverOptions english{.width = 1280, .height = 720};
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ada");
            server::setPower(account, server::PowerSource::Buildings, kPower);
            for (const auto& [id, building] : server::buildingsOf(account)) {
                if (building.baseId == kWatchtower) {
                    server::city::changeBuilding(account, id)->x = kFarCorner;
                    server::city::changeBuilding(account, id)->y = kFarCorner;
                }
                if (server::kindOf(account, building) == server::BuildingKind::HeroSite)
                    server::city::changeBuilding(account, id)->heroId = 0;
            }
        });
        game.run(1);
    });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        for (const auto& [id, garrison] : GetMainPlayer()->GetSoldiersList())
            for (const auto& [kind, soldiers] : garrison.kinds)
                for (int each = 0; each < soldiers.count; ++each) RequestDeleteSoldier(id, kind);
        game.waitUntil([] {
            return std::ranges::all_of(GetMainPlayer()->GetSoldiersList(), [](const auto& entry) {
                return std::ranges::all_of(entry.second.kinds, [](const auto& kind) { return kind.second.count == 0; });
            });
        });
        StartTheSiege(game);
        game.waitUntil([] {
            return SiegeStatus() == E_DefensiveBattleStatus::Battle && IsShown(g_pDefensiveBattleWatchFrame) &&
                   Driver::find(g_pDefensiveBattleWatchFrame, "LabelBattleBegin")->isVisible();
        });
        const int firstStep = SceneBattleProcessor::Instance()->GetCurrFPS();
        const int firstClock = ClockSeconds();
        constexpr double kLateFrame = 1.1;
        constexpr double kRestingFrame = 0.1;
        constexpr int kRounds = 10;
        const double interval = engine::Director::instance().getFrameInterval();
        for (int round = 0; round < kRounds; ++round) {
            engine::Clock::advance(kLateFrame - interval);
            game.frame();
            for (int resting = 0; resting < 3; ++resting) {
                engine::Clock::advance(kRestingFrame - interval);
                game.frame();
            }
        }
        ASSERT_EQ(SiegeStatus(), E_DefensiveBattleStatus::Battle) << "the wave ended before the frames were measured";
        const double seconds = kRounds * (kLateFrame + 3 * kRestingFrame);
        EXPECT_NEAR(SceneBattleProcessor::Instance()->GetCurrFPS() - firstStep, 30 * seconds, 3)
            << "the battle keeps to its frames rather than to the time";
        EXPECT_NEAR(firstClock - ClockSeconds(), seconds, 1.5) << "the HUD's clock keeps to its frames";
    });
}

// Before each wave the HUD counts down its arrival: every frame of the preparation shows a figure under the line.
TEST(SiegeJourney, ThePreparationsCountDownShowsAFigureToItsEnd) {
    InASiegeOfThePreparedCity([](Driver& game) {
        game.waitUntil(
            [] { return SiegeStatus() == E_DefensiveBattleStatus::Prepare && IsShown(g_pDefensiveBattleWatchFrame); });
        int frames = 0;
        while (SiegeStatus() == E_DefensiveBattleStatus::Prepare && frames < 300) {
            ++frames;
            ASSERT_NE(Driver::text(g_pDefensiveBattleWatchFrame, "CanvasCenter.CanvasTime.LabelTime"), "")
                << "frame " << frames << " of the preparation: \"The attackers arrive in\" over nothing";
            game.frame();
        }
        // Its second and a half runs on the once-a-second tick, whose first may come at once.
        EXPECT_GT(frames, 15) << "the preparation ended before its clock ran down";
        EXPECT_EQ(SiegeStatus(), E_DefensiveBattleStatus::Battle);
    });
}

// The two raiders of the first wave fall as they arrive in a city that holds the siege: the waves still come one after
// another, each as the next battle of the level, and each is seen to come and to be held, its banner up for long enough
// to read however soon it falls.
TEST(SiegeJourney, EveryWaveOfALevelComesInTurnAndIsSeenToBeHeld) {
    InASiegeOfThePreparedCity([](Driver& game) {
        game.waitUntil([] { return IsShown(g_pDefensiveBattleWatchFrame); });
        std::vector<int> fought;
        std::map<std::string, int> bannerFrames;  // by what the banner said
        int stillClock = 0;                       // frames of a wave held under a clock that asks to hold it
        const D_Control* banner = Driver::find(g_pDefensiveBattleWatchFrame, "LabelBattleBegin");
        const int most = static_cast<int>(kSiegeLevelSeconds * 30);
        for (int frame = 0; frame < most && SiegeStatus() != E_DefensiveBattleStatus::BattleReport; ++frame) {
            const int battle = GetMainPlayer()->GetSieges().currentBattle;
            if (SiegeStatus() == E_DefensiveBattleStatus::Battle && (fought.empty() || fought.back() != battle))
                fought.push_back(battle);
            if (banner->IsVisibleEx() && engine::displayedOpacity(*banner) > 100) {
                const std::string said = Driver::text(g_pDefensiveBattleWatchFrame, "LabelBattleBegin");
                if (said == Format(GetTextInfo(TextId{31478}), GetMainPlayer()->GetDefensiveBattleName(battle)))
                    stillClock += Driver::find(g_pDefensiveBattleWatchFrame, "CanvasCenter.CanvasTime")->IsVisibleEx();
                if (++bannerFrames[said] == 10 && fought.size() == 1)
                    game.screenshot(said == GetMainPlayer()->GetDefensiveBattleName(1) ? "siege_wave_comes"
                                                                                       : "siege_wave_held");
            }
            game.frame();
        }
        ASSERT_EQ(SiegeStatus(), E_DefensiveBattleStatus::BattleReport);
        EXPECT_THAT(fought, testing::ElementsAre(1, 2, 3, 4, 5)) << "a wave of the level was skipped";
        EXPECT_EQ(stillClock, 0) << "the clock stood still over a wave held";
        constexpr int kReadable = 30;  // frames: a second
        for (int battle = 1; battle <= 5; ++battle) {
            const std::string name = GetMainPlayer()->GetDefensiveBattleName(battle);
            EXPECT_GE(bannerFrames[name], kReadable / 2) << name << " came unannounced";
            EXPECT_GE(bannerFrames[Format(GetTextInfo(TextId{31478}), name)], kReadable)
                << name << " went by with no word that it was held";
        }
    });
}

// End pressed while the second wave is on its way, after the first was held: the siege ends there, lost at the second
// wave, and the result says that the player ended it.
TEST(SiegeJourney, EndBetweenTheWavesEndsTheSiegeThere) {
    InASiegeOfThePreparedCity([](Driver& game) {
        game.waitUntil(
            [] {
                return SiegeStatus() == E_DefensiveBattleStatus::Prepare &&
                       GetMainPlayer()->GetSieges().currentBattle == 2;
            },
            kSiegeLevelSeconds);
        game.tap(g_pDefensiveBattleWatchFrame, "CanvasCenter.BtnEndBattle");
        game.waitUntil([] { return IsShown(BattleReportFrame::Instance()); }, 30);
        const BattleReportFrame* result = BattleReportFrame::Instance();
        EXPECT_EQ(Driver::text(result, "CanvasCenter.CanvasTitle_1.LabelTitle"),
                  Format(GetTextInfo(TextId{31479}), GetMainPlayer()->GetDefensiveBattleName(2)));
        EXPECT_EQ(Driver::text(result, "CanvasCenter.CanvasTitle_1.LabelContent"),
                  Format(GetTextInfo(TextId{174910}), 1, 5));
        game.run(1);
        game.screenshot("siege_ended_between_waves");
        game.tap(result, "ExitBtn");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    });
}

TEST(SiegeJourney, HoldsASiegeLevelPassesATrialAndKeepsBoth) {
    const DriverOptions english{.width = 1280, .height = 720};
    InNewProcess([&] { Prepare(english); });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        PlayASiegeLevel(game, "");
        PlayATrial(game, "");
    });
    InNewProcess([&] {
        Driver game({.width = 1280, .height = 720, .secondsLater = 60});
        game.enterCity();
        FindTheProgressKept(game);
    });
}

TEST(SiegeJourney, ReadsRightToLeft) {
    const DriverOptions arabic{.width = 1024, .height = 768, .language = "ar"};
    InNewProcess([&] { Prepare(arabic); });
    InNewProcess([&] {
        Driver game(arabic);
        game.enterCity();
        PlayASiegeLevel(game, "_ar");
        PlayATrial(game, "_ar");
    });
}

// The game stops as the second wave is held, its prize's box not yet opened: the prize is the player's all the same,
// and the next game finds it in the mail, its words naming the wave, to be claimed there.
void StopWithThePrizeOfTheSecondWaveUndrawn(const DriverOptions& options) {
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        StartTheSiege(game);
        bool settled = false;
        game.waitUntil(
            [&] {
                if (GetMainPlayer()->GetSieges().currentBattle != 2 ||
                    SiegeStatus() != E_DefensiveBattleStatus::WaitingStatus)
                    return false;
                game.withAccount([&](server::Account& account) { settled = !server::ownCityUnderAttack(account); });
                return settled;
            },
            kSiegeLevelSeconds);
        // The server has judged the wave held; it hears nothing more, as a stopped one would not.
        game.pauseServer(true);
        game.waitUntil([] { return SiegeStatus() == E_DefensiveBattleStatus::WaitReward; });
    });
    InNewProcess([&] {
        DriverOptions later = options;
        later.secondsLater = 60;
        Driver game(later);
        game.enterCity();
        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        game.waitUntil([] { return IsShown(g_pEmailFrame); });
        game.tap(EmailFrame::Instance(), "CanvasTab_3");
        const auto* gifts = EmailFrame::Instance()->ui().Find<D_ListBox>("GoodsCanvas.CanvasMain.GoodsListBox");
        game.waitUntil([gifts] { return gifts->Count() > 0; });
        const std::string words =
            Format(GetTextInfo(TextId{175030}), Isolated(GetMainPlayer()->GetDefensiveBattleName(2)));
        for (int row = 0; row < gifts->Count(); ++row)
            EXPECT_EQ(Controls(gifts->Data(row)).GetText("ItemCanvas.LabelComment"), words);
        game.run(0.5);
        game.screenshot("siege_prize_in_the_mail_" + options.shotSuffix());
        const int held = GetMainPlayer()->GetMoney() + GetMainPlayer()->GetCrystal();
        while (const int count = gifts->Count()) {
            game.tap(Controls(gifts->Data(0)).In("ItemCanvas").Find("RewardCanvs"));
            game.waitUntil([&] { return gifts->Count() == count - 1; });
        }
        game.waitUntil([&] { return GetMainPlayer()->GetMoney() + GetMainPlayer()->GetCrystal() > held; });
    });
}

TEST(SiegeJourney, APrizeWonAsTheGameStoppedComesInTheMail) {
    StopWithThePrizeOfTheSecondWaveUndrawn({.width = 1280, .height = 720});
}

TEST(SiegeJourney, APrizeWonAsTheGameStoppedComesInTheMailRightToLeft) {
    StopWithThePrizeOfTheSecondWaveUndrawn({.width = 1024, .height = 768, .language = "ar"});
}

// The crystal gauge of a display as the player reads it, beside the player's crystals in the game and on the server.
struct Crystals {
    int shown = 0;
    int held = 0;
    int onServer = 0;
    std::string most;  // the figure over the gauge
};

Crystals CrystalsOf(Driver& game, const BaseFrame* display) {
    constexpr std::string_view kGauge = "PlayerBaseInfo.AttrCanvs.CrystalCanvs.";
    Crystals crystals{.shown = Driver::count(display, std::string(kGauge) + "Label"),
                      .held = GetMainPlayer()->GetCrystal(),
                      .most = Driver::text(display, std::string(kGauge) + "MaxLabel")};
    game.withAccount(
        [&](server::Account& account) { crystals.onServer = server::balance(account, Currency::Crystal); });
    return crystals;
}

void ExpectTheGaugeShowsTheServersCrystals(const Crystals& crystals) {
    EXPECT_EQ(crystals.shown, crystals.onServer) << "the gauge shows crystals that are not the player's";
    EXPECT_EQ(crystals.held, crystals.onServer);
    EXPECT_EQ(crystals.most, Format(GetTextInfo(TextId{76000}), Grouped{GetMainPlayer()->GetMaxCrystal()}))
        << "the figure over the gauge is what the stores hold";
}

// A grown city's crystals, its stores of the second level holding 20,000 of them: the first level of the siege held,
// the second's first wave held and its second under way when the game closes. The siege's gauge showed the crystals
// that the player has on the server, under what the stores hold, and the next game finds the same figure: the first
// wave carries no prize, and the second was never held.
TEST(SiegeJourney, AGameClosedDuringTheSecondLevelsSecondWaveFindsTheCrystalsThatTheSiegeShowed) {
    const DriverOptions english{.width = 1280, .height = 720};
    constexpr int kCrystals = 11'245;
    constexpr int kStoresHold = 20'000;
    InNewProcess([&] { Prepare(english); });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::city::changeBuilding(account, KeepOf(account))->level = 6;
            for (auto& [id, building] : account.state<server::city::City>().buildings)
                if (server::kindOf(account, building) == server::BuildingKind::CrystalStorage) building.level = 2;
        });
        game.run(1);
    });
    int shown = 0;
    InNewProcess(
        [&] {
            Driver game(english);
            game.enterCity();
            game.withAccount(
                [](server::Account& account) { server::setBalance(account, Currency::Crystal, kCrystals); });
            game.waitUntil([] { return GetMainPlayer()->GetCrystal() == kCrystals; });
            ASSERT_EQ(GetMainPlayer()->GetMaxCrystal(), kStoresHold);
            // The first level, held to its end.
            StartTheSiege(game);
            game.waitUntil([] { return IsShown(BattleReportFrame::Instance()); }, kSiegeLevelSeconds);
            ExpectTheGaugeShowsTheServersCrystals(CrystalsOf(game, g_pDefensiveBattleWatchFrame));
            game.tap(BattleReportFrame::Instance(), "ExitBtn");
            game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
            game.run(1);
            // The second: its first wave held, its second under way.
            StartTheSiege(game);
            game.waitUntil(
                [] {
                    return GetMainPlayer()->GetSieges().currentBattle == 7 &&
                           SiegeStatus() == E_DefensiveBattleStatus::Battle;
                },
                kSiegeLevelSeconds);
            game.run(3);
            const Crystals during = CrystalsOf(game, g_pDefensiveBattleWatchFrame);
            ExpectTheGaugeShowsTheServersCrystals(during);
            game.screenshot("siege_crystals_in_the_second_level");
            shown = during.shown;
        },
        shown);
    ASSERT_GT(shown, 0);
    InNewProcess([&] {
        Driver game({.width = 1280, .height = 720, .secondsLater = 60});
        game.enterCity();
        game.waitUntil([&] {
            return Driver::count(GameFrame::Instance(), "PlayerBaseInfo.AttrCanvs.CrystalCanvs.Label") == shown;
        });
        ExpectTheGaugeShowsTheServersCrystals(CrystalsOf(game, GameFrame::Instance()));
    });
}

}  // namespace
