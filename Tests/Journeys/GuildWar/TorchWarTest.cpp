// The torch war, reached from the guild's events hub: a grab from another guild whose run the server moves and ends,
// bringing a torch home so that the guild's count and rank change; two interceptions of rival runners in a torch
// battle, one won and one that runs out of time and is reported once, as a loss; and the war's reward claimed.
#include <gmock/gmock.h>

#include <cstddef>
#include <span>
#include <vector>

#include "App/GameLogic.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Flame.h"
#include "Net/Messages/Flame.h"
#include "Net/NetCenter/Guild.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FlameBattleFrame.h"
#include "UI/Guild/FlameFrame.h"
#include "UI/Guild/FlameRewardFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Guild ids. This one goes into the join request; kCrimsonTide is looked for among the tags of the
// grab buttons in the ranking.
constexpr int kEmberWardens = 1;  // takes anyone at once
constexpr int kCrimsonTide = 4;   // holds the most torches when the war begins
constexpr int kRunner = 219;      // of the quickest line: a run of 90000 / 180 seconds
constexpr int kDefender = 209;
// Given to both added heroes. The battle that is to be won counts on it: its check calls the
// winner a hero of level 90.
constexpr int kTopExperience = 2'000'000;
// 90000 / 180 = 500. It limits the wait for the end of the run, and that wait begins after a
// minute of the run has already passed.
constexpr int kRunSeconds = 500;
constexpr int kWarSeconds = 20 * 60;
// 183 seconds, the limit for a battle to reach its end. The battle that is meant to run out of
// time gets 5 more, 188 in all.
constexpr double kBattleSeconds = 3 + 180;
constexpr int kHugeHp = 1'000'000'000;

// Paths below the torch screen. Grabbing and defending go through the same hero list and the same
// begin button, which lets SendHero serve both.
constexpr const char* kHeroList = "InfoCanvas.ListBoxCanvs.HeroListBox";
constexpr const char* kNoneRunning = "InfoCanvas.GrabCanvas.LabelEmpty";
constexpr const char* kBegin = "InfoCanvas.CanvasLeft.CanvasBegin";

// Dereferences the player at once, so call it when the game has one, as after enterCity.
Player& Me() {
    return *GetMainPlayer();
}

// Read anew at each call and not kept, so that a condition polled by waitUntil works with whatever
// m_pThis holds at that moment.
FlameFrame* Torch() {
    return FlameFrame::m_pThis;
}

FlameBattleFrame* Hud() {
    return FlameBattleFrame::m_pThis;
}

// Handed out by reference, so a wait that calls it again sees what the latest answer wrote into
// the player's state.
const MSG_RESP_FLAME_INFO& Record() {
    return Me().GetFlameState().record;
}

// Null when the control found is not a list box. Callers use the result without a check, so the
// path has to lead to one.
D_ListBox* List(const BaseFrame* screen, const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(screen, path));
}

// A control that is not found counts as not shown, so an expectation of false also holds when the
// path matches nothing.
bool Shown(const BaseFrame* screen, const char* path) {
    const D_Control* control = Driver::find(screen, path);
    return control && control->isVisible();
}

// The outcomes of torch battles that reached the server, in order.
std::vector<int8_t> g_reports;

// Rivals set out a minute apart and never stop the player's runner, so that nothing but the player's own grab
// moves the guild's torches for the first ten minutes; the war lasts twenty.
DriverOptions WithQuietRivals(DriverOptions options) {
    // The edits travel inside the options, so the server of the set-up and the server of the
    // journey both run under them.
    options.editServer = [](server::Options& server) {
        server.torchSeason.war = kWarSeconds;
        server.torchRivalMoveEvery = 60;
        server.torchRivalInterceptPercent = 0;
        // The handler already installed is copied into the closure before the assignment replaces
        // it, and each request still goes on to it; otherwise whatever the driver does with
        // requests would be lost. With no earlier handler the result is false.
        server.interceptRequest = [driver = server.interceptRequest](std::span<const uint8_t> request) {
            const MessageBuffer message(request);
            // The id is checked before the bytes are read as this message. The outcome is kept as
            // it was sent, 1 for a win and 0 for a loss, so the list also shows a battle reported
            // twice.
            if (message.id() == MSG_REQUEST_FLAMEDEFENDRESULT::kId)
                g_reports.push_back(message.as<MSG_REQUEST_FLAMEDEFENDRESULT>().won);
            return driver && driver(request);
        };
    };
    return options;
}

// Set-up, run in a process of its own before the journey starts: it leaves an account with a name,
// a guild house, two strong heroes and a guild, which the journey's driver then finds on entering
// the city.
void Prepare(Driver& game) {
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Wren");
        // The journey reaches the war through this building's button, so without it
        // OpenTheTorchWar has nothing to tap.
        PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        for (const int kind : {kRunner, kDefender}) server::addHero(account, kind).exp = kTopExperience;
    });
    game.run(1);
    // Sent directly and not through the guild screens. The guild accepts at once, so the wait
    // needs no approval from anyone.
    RequestJoinConsortia(kEmberWardens);
    game.waitUntil([] { return Me().HasConsortia(); });
}

// Goes from the guild house to the events hub and from there to the torch screen. The war has to
// be open already, which the test waits for before calling this.
void OpenTheTorchWar(Driver& game, const std::string& shots) {
    TapBuildingButton(game, kGuildHouse, "ButtomCanvas.ConsortiaBossBtn");
    game.waitUntil([] { return IsShown(ConsortiaActivityFrame::m_pThis); });
    auto* entries = List(ConsortiaActivityFrame::m_pThis, "CanvasMain.ListBoxActivity");
    // Rows count from 0, so this is the second event of the hub.
    game.tap(Controls(entries->Data(1)).Find("CanvasItem"));
    // The tip under the list shows that the tap has selected the torch war. Entering before that
    // could act on another event.
    game.waitUntil(
        [] { return Driver::text(ConsortiaActivityFrame::m_pThis, "BottomCanvas.LabelTip2") == GetTextInfo(44034); });
    game.tap(ConsortiaActivityFrame::m_pThis, "BottomCanvas.CanvasEnter");
    game.waitUntil([] { return IsShown(Torch()) && Torch()->GetTab() == E_FlameFrameTab::Info; });
    game.run(0.5);
    game.screenshot("torch_info_" + shots);
}

// The free hero of this kind in the list of the view, then the action button.
void SendHero(Driver& game, int baseId) {
    // The list fills after the view opens; reading it sooner could find no cells to choose from.
    game.waitUntil([] { return List(Torch(), kHeroList)->Count() == 2; });
    D_ListBox* heroes = List(Torch(), kHeroList);
    for (int i = 0; i < heroes->Count(); ++i) {
        D_Control* cell = Controls(heroes->Data(i)).Find("HeroCanvs");
        const Hero* hero = Me().GetHeroById(static_cast<uint32_t>(cell->getTag()));
        // The last digit is dropped from both sides: 219 / 10 is 21, so base ids 210 to 219 pass
        // for kRunner, and 200 to 209 for kDefender. The cell's tag is the hero's id, which leads
        // to the base id.
        if (hero && hero->GetBaseID() / 10 == baseId / 10) game.tap(cell);
    }
    EXPECT_TRUE(Driver::find(Torch(), kBegin)->IsTouchEnable()) << "a hero is chosen";
}

// Covers one grab from the ranking to the torch's arrival: the refusal without a hero, the run
// itself, a forged answer to the list of runs, and the change of count and rank from 15/30 to
// 16/30 and first place.
void GrabAndWatchTheRunEnd(Driver& game, const std::string& shots) {
    game.tap(Torch(), "CanvasTab_2");
    game.waitUntil([] { return List(Torch(), "MainCanvas.GrabListBox")->Count() == 6; });
    game.run(0.5);
    game.screenshot("torch_ranking_" + shots);
    EXPECT_EQ(Driver::text(Torch(), "MainCanvas.SelfInfoCanvs.ConsortiaInfoCanvs.NumCanvas.NumLabel"), "15/30");
    EXPECT_EQ(Record().torchId, 1) << "behind the guild of six";
    D_ListBox* guilds = List(Torch(), "MainCanvas.GrabListBox");
    D_Control* crimson = nullptr;
    // Stops one short of the end: of the six rows the first five are read as guilds with a grab
    // button and a hidden name.
    for (int i = 0; i < guilds->Count() - 1; ++i) {
        const Controls row(guilds->Data(i));
        if (D_Control* button = row.Find("ItemCanvs.GrabCanvs"); button->getTag() == kCrimsonTide) crimson = button;
        EXPECT_EQ(row.GetText("ItemCanvs.Name"), "?????");
    }
    // Ends this function when no row carries the guild's id, as the tap below needs a button.
    ASSERT_TRUE(crimson);
    game.tap(crimson);
    game.waitUntil([] { return Torch()->GetTab() == E_FlameFrameTab::Grab; });
    // Before any hero runs, the panel of runners says what it is for, and the grey button says what it waits for.
    game.waitUntil([] { return List(Torch(), kHeroList)->Count() == 2 && Shown(Torch(), kNoneRunning); });
    EXPECT_EQ(Driver::text(Torch(), kNoneRunning), GetTextInfo(TextId{175480}));
    game.screenshot("torch_grab_none_running_" + shots);
    // Begins with no hero chosen on purpose. The toast explains the refusal, and the count staying
    // at 10 shows that no grab was used up.
    game.tap(Torch(), kBegin);
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{44024}));
    EXPECT_EQ(Me().GetFlameState().grabsLeft, 10) << "nothing sent";
    SendHero(game, kRunner);
    game.run(0.3);
    game.screenshot("torch_grab_choose_" + shots);
    game.tap(Torch(), kBegin);
    game.waitUntil([] { return List(Torch(), "InfoCanvas.GrabCanvas.GrabHeroListBox")->Count() == 1; });
    EXPECT_FALSE(Shown(Torch(), kNoneRunning));
    // One grab of the ten is spent when the run starts, not when it arrives.
    EXPECT_EQ(Me().GetFlameState().grabsLeft, 9);
    // An answer that counts more runs than it holds, or than it brought, shows only those that arrived whole.
    MSG_RESP_FLAME_GRAB_HERO forged = Stamped<MSG_RESP_FLAME_GRAB_HERO>();
    // Far more runs than the message holds; only the length set below can tell how many came.
    forged.runningCount = 500;
    // Each slot of the array gets the same believable run of the player's own hero. Slots past the
    // length would therefore show up as rows too, if the screen read them.
    for (const auto& [id, hero] : Me().GetHeroes())
        if (hero->GetBaseID() == kRunner)
            for (FlameRunningHero& run : forged.running)
                run = {.heroId = id, .totalSeconds = 400, .elapsedSeconds = 10};
    // Room for two whole runs and five bytes of a third, so the list has to show exactly 2,
    // neither 3 nor 500.
    forged.head.length = offsetof(MSG_RESP_FLAME_GRAB_HERO, running) + 2 * sizeof(FlameRunningHero) + 5;
    // Handed straight to the screen's handler, past the network, so the server's own state stays
    // as it was.
    Torch()->RespFlameGrabHero(&forged);
    EXPECT_EQ(List(Torch(), "InfoCanvas.GrabCanvas.GrabHeroListBox")->Count(), 2);
    // Brings the list back from the two forged rows to the one real run, which the rest of the
    // function follows to its end.
    Torch()->ReflashSelGrabHero();
    game.waitUntil([] { return List(Torch(), "InfoCanvas.GrabCanvas.GrabHeroListBox")->Count() == 1; });
    game.run(60);
    game.screenshot("torch_grab_run_" + shots);
    // The server moves the run; when it arrives the torch is the guild's, which now leads.
    game.waitUntil([] { return Record().rankPosition == 16; }, kRunSeconds);
    // It was 1 while another guild led, and is 0 now that the player's guild does.
    EXPECT_EQ(Record().torchId, 0);
    game.waitUntil([] { return List(Torch(), "InfoCanvas.GrabCanvas.GrabHeroListBox")->Count() == 0; });
    game.tap(Torch(), "CanvasTab_1");
    EXPECT_EQ(Driver::text(Torch(), "BaseInfoCanvas.CanvasLeft.CanvasItem_1.LabelNum"), "16/30");
    EXPECT_EQ(Driver::text(Torch(), "BaseInfoCanvas.CanvasLeft.CanvasItem_2.LabelNum"), "1");
}

// Waits on the defend list, reloading it now and then, for a runner of another guild; then chooses the hero.
void InterceptARunner(Driver& game, const std::string& shots, const std::string& name) {
    // After the first battle the screen already stands on this tab, so the second call does not
    // tap it again.
    if (Torch()->GetTab() != E_FlameFrameTab::DefendList) game.tap(Torch(), "CanvasTab_3");
    // At most 60 rounds of 15.5 seconds, 930 seconds in all, which is less than the 1200 of the
    // war. It stops as soon as one runner is listed.
    for (int wait = 0; wait < 60 && List(Torch(), "MainCanvas.DefendListBox")->Count() == 0; ++wait) {
        game.run(15);
        game.tap(Torch(), "MainCanvas.SelfInfoCanvs.ReflashCanvs");
        game.run(0.5);
    }
    D_ListBox* runners = List(Torch(), "MainCanvas.DefendListBox");
    // Guards the first row, which is read just below and does not exist in an empty list.
    ASSERT_GT(runners->Count(), 0) << "a rival runs at the guild";
    game.run(1);
    game.screenshot("torch_defend_list_" + name + shots);
    game.tap(Controls(runners->Data(0)).Find("ItemCanvs.DefendCanvs"));
    game.waitUntil([] { return Torch()->GetTab() == E_FlameFrameTab::Defend; });
    SendHero(game, kDefender);
    game.run(0.3);
    game.screenshot("torch_defend_choose_" + name + shots);
    game.tap(Torch(), kBegin);
    // Waits for the fight itself and not just for the battle screen, so the callers may act on the
    // heroes at once.
    game.waitUntil([] { return IsShown(Hud()) && Hud()->GetStatus() == E_Flame_STATUS::Fight; });
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::TorchDefence);
    EXPECT_FALSE(IsShown(Torch()));
}

// The first battle. It has to precede the time-out, because the outcomes are compared as a whole
// list: {1} here, {1, 0} there.
void WinABattle(Driver& game, const std::string& shots) {
    InterceptARunner(game, shots, "won_");
    game.run(2);
    game.screenshot("torch_battle_" + shots);
    game.waitUntil([] { return Hud()->GetStatus() == E_Flame_STATUS::End; }, kBattleSeconds);
    EXPECT_TRUE(Shown(Hud(), "CanvasWinFlag.CanvasCenter.CanvasPlay")) << "the hero of level 90 wins";
    EXPECT_EQ(Driver::text(Hud(), "CanvasWinFlag.CanvasCenter.CanvasResult.LabelResult"), "+ 1");
    // Gives the report time to reach the server before the list of outcomes is compared.
    game.run(1);
    EXPECT_EQ(g_reports, std::vector<int8_t>{1});
    game.screenshot("torch_battle_won_" + shots);
    game.tap(Hud(), "CanvasWinFlag.CanvasReportExit");
    game.waitUntil([] { return IsShown(Torch()) && Torch()->GetTab() == E_FlameFrameTab::DefendList; });
}

// The second battle, started from the defend list where the first one ended. It checks how a loss
// looks and that the outcome is sent a single time, even when another outcome follows.
void LetABattleRunOut(Driver& game, const std::string& shots) {
    InterceptARunner(game, shots, "timeout_");
    // Neither hero can fall now, so the battle runs to its end.
    for (const Camp camp : {Camp::Attacker, Camp::Defender})
        for (CBaseSoldier* hero : SceneBattleProcessor::Instance()->GetPolicy().GetHeroList(camp)) {
            hero->SetMaxHP_A(kHugeHp);
            hero->SetCurrHP(kHugeHp);
        }
    game.waitUntil([] { return Hud()->GetStatus() == E_Flame_STATUS::End; }, kBattleSeconds + 5);
    game.run(1);
    EXPECT_EQ(g_reports, (std::vector<int8_t>{1, 0})) << "a time-out is a loss, reported once";
    // The result panel is used for a loss as well. What tells a win apart is CanvasPlay and the "+
    // 1", both hidden here.
    EXPECT_TRUE(Shown(Hud(), "CanvasWinFlag.CanvasCenter.ImageWinBkg"));
    EXPECT_FALSE(Shown(Hud(), "CanvasWinFlag.CanvasCenter.CanvasPlay"));
    EXPECT_FALSE(Shown(Hud(), "CanvasWinFlag.CanvasCenter.CanvasResult.LabelResult"));
    EXPECT_FALSE(Shown(Hud(), "CanvasExit"));
    game.run(1);
    game.screenshot("torch_battle_timeout_" + shots);
    // A late outcome of the same battle changes nothing and is not reported, nor is leaving.
    Hud()->BattleEnd(true);
    EXPECT_FALSE(Shown(Hud(), "CanvasWinFlag.CanvasCenter.CanvasPlay"));
    game.tap(Hud(), "CanvasWinFlag.CanvasReportExit");
    game.waitUntil([] { return IsShown(Torch()) && Torch()->GetTab() == E_FlameFrameTab::DefendList; });
    // A second report would need a moment to arrive, so time passes before the count is checked
    // again.
    game.run(1);
    EXPECT_EQ(g_reports.size(), 2u);
}

void ClaimTheReward(Driver& game, const std::string& shots) {
    game.tap(Torch(), "CanvasTab_1");
    // The mark turns 1 when the reward can be claimed. The limit is the full length of the war, so
    // it suffices however much of it the battles took.
    game.waitUntil([] { return Record().rewardMark == 1; }, kWarSeconds);
    game.run(1);
    EXPECT_TRUE(Driver::find(Torch(), "BaseInfoCanvas.ButtomCanvas.CanvasOK")->IsTouchEnable());
    game.screenshot("torch_reward_ready_" + shots);
    // The balance before the claim, read on the server, so that the gain can be compared with what
    // the reward screen says.
    int honour = 0;
    game.withAccount([&](server::Account& account) { honour = server::balance(account, Currency::Honor); });
    game.tap(Torch(), "BaseInfoCanvas.ButtomCanvas.CanvasOK");
    game.waitUntil([] { return IsShown(FlameRewardFrame::m_pThis); });
    game.run(0.5);
    game.screenshot("torch_reward_" + shots);
    const std::string shown = Driver::text(FlameRewardFrame::m_pThis, "CanvasMain.HonorCanvas.Label");
    // Without this, a reward of 0 would satisfy the comparison of balances below.
    EXPECT_NE(shown, "0");
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Honor), honour + std::stoi(shown));
    });
    game.tap(FlameRewardFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return !IsShown(FlameRewardFrame::m_pThis); });
    EXPECT_EQ(Record().rewardMark, 0) << "claimed once";
}

// Runs the whole war once for each window size and language. The steps share one war and one
// account, so their order matters: the grab comes while the rivals have not yet moved the count,
// and the claim comes last.
class TorchWarJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(TorchWarJourney, GrabsInterceptsAndClaims) {
    const DriverOptions options = WithQuietRivals(GetParam());
    const std::string shots = options.shotSuffix();
    // The set-up lives in another process so that the client under test starts fresh and loads the
    // account as a returning player would.
    InNewProcess([&] {
        Driver game(options);
        Prepare(game);
    });
    Driver game(options);
    game.enterCity();
    // Waits until the record is this player's own, not a blank one whose openSeconds is 0 merely
    // by default, and the war has opened.
    game.waitUntil([] { return Record().userId == Me().GetUserId() && Record().openSeconds == 0; }, 90);
    OpenTheTorchWar(game, shots);
    GrabAndWatchTheRunEnd(game, shots);
    WinABattle(game, shots);
    LetABattleRunOut(game, shots);
    ClaimTheReward(game, shots);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TorchWarJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) {
                             // Language and width together keep the four names distinct, such as
                             // Arabic1024 and English1280, as GoogleTest requires.
                             return (info.param.language == "ar" ? std::string("Arabic") : std::string("English")) +
                                    std::to_string(info.param.width);
                         });

}  // namespace
