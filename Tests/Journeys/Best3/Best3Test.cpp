// Best of three. The team editor: a player without teams is sent to it, places a hero in each of the three teams on
// the carousel, saves, and finds the teams again after a restart; then orders the teams against an opponent, and the
// fight follows that order. The fight: three rounds won 2-1 with their cups, the score and level that rise, and the
// level's reward claimed once; a fight lost 0-2 that ends after two rounds; and a link lost mid-fight, which
// ends in the alert and a clean new login with the attempt spent and the score untouched.
#include <gmock/gmock.h>

#include <climits>
#include <span>

#include "App/GameLogic.h"
#include "App/LocalFileManager.h"
#include "App/UserLocalData.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Best3.h"
#include "Net/Messages/Best3.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Guide/StepManager.h"
#include "Server/Features/Guide.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/Best3BattleReportFrame.h"
#include "UI/Battle/Best3RacingFrame.h"
#include "UI/Battle/Best3TeamFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

namespace {

struct Recruit {
    int kind;
    int exp;
};
constexpr Recruit kEven[] = {{201, 1000}, {211, 1000}, {221, 1000}};  // of three different characters
// The first and third teams far above the ladder's weakest rivals, the second far below.
constexpr Recruit kStrongWeakStrong[] = {{209, 80000}, {211, 100}, {229, 80000}};
constexpr Recruit kWeak[] = {{201, 100}, {211, 100}, {221, 100}};
constexpr int kPower = 8600;  // with the heroes, above what the mode asks and below the next mode
constexpr const char* kList = "SettingCanvas.ListBoxHero";
constexpr int kAttemptTicket = 92;
constexpr const char* kAddAttempt = "CanvasMain.CanvsTop.CanvasLeft.AddImage";

Best3TeamFrame* Editor() {
    return Best3TeamFrame::m_pThis;
}

void Prepare(const DriverOptions& options, std::span<const Recruit> recruits) {
    Driver game(options);
    game.enterCity();
    game.withAccount([recruits](server::Account& account) {
        server::giveName(account, "Ada");
        PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1});
        for (const Recruit& recruit : recruits) server::addHero(account, recruit.kind).exp = recruit.exp;
        server::setPower(account, server::PowerSource::Buildings, kPower);
        EXPECT_TRUE(server::giveItems(account, {{kAttemptTicket, 1}}));
    });
    game.run(1);
}

void EnterTheMode(Driver& game) {
    TapBuildingButton(game, kArena, "ButtomCanvas.Best3Btn");
}

D_Control* ListItem(int index) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Editor(), kList));
    return list && index < list->Count() ? Controls(list->Data(index)).Find("ItemCanvas") : nullptr;
}

// The front team's cell, found by the tag that the editor gave it.
D_Control* FrontCell(int cell) {
    auto* round = dynamic_cast<D_Canvas*>(Driver::find(Editor(), "HeroTeamListCanvas.TeamRound"));
    for (int item = 1; round && item <= 3; ++item) {
        D_Control* team = round->GetControl("Item" + std::to_string(item));
        if (!team) continue;
        D_Control* area = Controls(team).Find("CellCanvas.Cell" + std::to_string(cell) + ".TouchArea");
        if (area && area->IsTouchEnable()) return area;
    }
    return nullptr;
}

D_Control* TeamCanvas(int team) {
    auto* round = dynamic_cast<D_Canvas*>(Driver::find(Editor(), "HeroTeamListCanvas.TeamRound"));
    return round ? round->GetControl("Item" + std::to_string(team + 1)) : nullptr;
}

// The team whose cells take taps: the one in front.
int FrontTeam() {
    for (int team = 0; team < 3; ++team) {
        D_Control* area = Controls(TeamCanvas(team)).Find("CellCanvas.Cell4.TouchArea");
        if (area && area->IsTouchEnable()) return team;
    }
    return -1;
}

bool Covers(const D_Control* team, engine::Point point) {
    const engine::Point low = team->convertToWorldSpace({0, 0});
    const engine::Point high = team->convertToWorldSpace({static_cast<float>(team->Width()), static_cast<float>(team->Height())});
    return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
}

// A rotate button lies on the side team that it turns to the front.
void Rotate(Driver& game, const std::string& button) {
    const engine::Point centre = Driver::centerOf(Driver::find(Editor(), "SettingCanvas." + button));
    int covered = -1;
    for (int team = 0; team < 3; ++team)
        if (team != FrontTeam() && Covers(TeamCanvas(team), centre)) covered = team;
    ASSERT_NE(covered, -1) << button << " lies on no side team";
    game.tap(Editor(), "SettingCanvas." + button);
    game.run(1.5);
    EXPECT_EQ(FrontTeam(), covered) << button;
}

int Placed(const Best3Lineup& lineup, int team) {
    return lineup.teams[team].count;
}

// Hero i of the list, sorted as the editor sorts it, goes to team i.
void PlaceThreeTeams(Driver& game, const DriverOptions& options) {
    EnterTheMode(game);
    game.waitUntil([] { return IsShown(Editor()); });
    game.run(0.5);
    for (int team = 0; team < 3; ++team) {
        D_Control* item = ListItem(team);
        ASSERT_TRUE(item);
        game.tap(item);
        D_Control* cell = FrontCell(4);
        ASSERT_TRUE(cell) << "team " << team;
        game.tap(cell);
        EXPECT_FALSE(item->IsTouchEnable()) << "a placed hero is grey";
        game.run(0.3);
        if (team == 0) game.screenshot("best3_team_" + options.shotSuffix());
        if (team < 2) Rotate(game, "BtnRightRotate");
    }
    // And back the other way, and round again.
    Rotate(game, "BtnLeftRotate");
    Rotate(game, "BtnRightRotate");
    EXPECT_NE(Driver::text(Editor(), "CanvasTop.LabelHeroTeamPower"), "0");
    game.tap(Editor(), "SettingCanvas.BtnCanvas.BtnSave");
    EXPECT_EQ(Driver::toast(), options.language == "ar" ? "تم حفظ فرقك." : "Your teams are saved.");
    game.run(1);
    const Best3Lineup& kept = GetMainPlayer()->GetBest3Lineup();
    for (int team = 0; team < 3; ++team) EXPECT_EQ(Placed(kept, team), 1);
}

class Best3Teams : public testing::TestWithParam<DriverOptions> {};

TEST_P(Best3Teams, WithoutTeamsTheModeOpensTheEditorAndSavedTeamsHoldAndFightInTheChosenOrder) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options, kEven); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        PlaceThreeTeams(game, options);
        // Once the teams are kept the ladder opens; its Team button leads back to the editor.
        game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis); });
        game.tap(Best3RacingFrame::m_pThis, "CanvasMain.CanvsTop.CanvasLeft.Team");
        game.waitUntil([] { return IsShown(Editor()); });
        // An empty team is not saved.
        game.tap(Editor(), "SettingCanvas.BtnCanvas.BtnReset");
        game.tap(Editor(), "SettingCanvas.BtnCanvas.BtnSave");
        EXPECT_EQ(Driver::toast(), options.language == "ar" ? "تحتاج كل فرقة إلى بطل واحد على الأقل." : "Every team needs at least one hero.");
        game.tap(Editor(), "BtnClose");
        game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis); });
        EXPECT_FALSE(IsShown(Editor()));
    });
    Driver game(options);
    game.enterCity();
    // The device holds the three teams, each on the middle cell.
    ASSERT_TRUE(UserLocalData::Instance()->LoadUserLocalData(E_UserLocalDataType::Best3Lineup));
    for (int team = 0; team < 3; ++team) {
        const LocalData_Lineup* device = UserLocalData::Instance()->GetLocalLineup(E_UserLocalDataType::Best3Lineup, team);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->positions[0], 5);
        EXPECT_NE(device->heroIds[0], 0);
    }
    // With three teams the mode opens on the ladder.
    EnterTheMode(game);
    game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis); });
    game.run(0.5);
    game.screenshot("best3_ladder_" + options.shotSuffix());
    Best3RacingFrame* ladder = Best3RacingFrame::m_pThis;
    // The ranking opens on the player's page: thirteenth of thirteen, on the second.
    game.tap(ladder, "CanvasMain.CanvsTop.CanvasLeft.Ranklist");
    game.waitUntil([ladder] { return Driver::text(ladder, "RankCanvas.PageCanvs.CanvasPage.EditPage") == "2"; });
    auto* members = dynamic_cast<D_ListBox*>(Driver::find(ladder, "RankCanvas.MemListBox"));
    ASSERT_TRUE(members);
    EXPECT_EQ(members->Count(), 3);
    EXPECT_EQ(Driver::text(ladder, "RankCanvas.SelfInfoCanvs.RankLabel"), "13");
    game.tap(ladder, "RankCanvas.PageCanvs.FristCanvs");
    game.waitUntil([ladder] { return Driver::text(ladder, "RankCanvas.PageCanvs.CanvasPage.EditPage") == "1"; });
    EXPECT_EQ(members->Count(), 10);
    game.screenshot("best3_ranking_" + options.shotSuffix());
    game.tap(ladder, "BackImg");
    game.tap(ladder, "CanvasMain.CanvsTop.CanvasRight.LvlCanvs");
    game.run(0.3);
    EXPECT_EQ(dynamic_cast<D_ListBox*>(Driver::find(ladder, "CanvasIntro.ListBoxLevel"))->Count(), 5);
    game.screenshot("best3_levels_" + options.shotSuffix());
    game.tap(ladder, "BackImg");
    // A rival's face shows the rival's teams.
    auto* faces = dynamic_cast<D_ListBox*>(Driver::find(ladder, "CanvasMain.CanvasEnemy.ListBoxEnemy"));
    ASSERT_TRUE(faces);
    game.tap(Controls(faces->Data(0)).Find("CanvasItem.HeroHead"));
    game.waitUntil([ladder] { return Driver::find(ladder, "CanvasPop")->isVisible(); });
    game.run(0.3);
    game.screenshot("best3_rival_" + options.shotSuffix());
    game.tap(ladder, "CanvasPop.CloseImg");
    EXPECT_FALSE(Driver::find(ladder, "CanvasPop")->isVisible());
    const Best3Lineup before = GetMainPlayer()->GetBest3Lineup();
    for (int team = 0; team < 3; ++team) ASSERT_EQ(Placed(before, team), 1) << "the teams hold";
    auto* enemies = dynamic_cast<D_ListBox*>(Driver::find(Best3RacingFrame::m_pThis, "CanvasMain.CanvasEnemy.ListBoxEnemy"));
    ASSERT_TRUE(enemies);
    ASSERT_EQ(enemies->Count(), 5);
    const int64_t opponent = GetMainPlayer()->GetBest3State().info.opponents[0].userId;
    game.tap(Controls(enemies->Data(0)).Find("CanvasItem.LabelName"));
    game.waitUntil([] { return IsShown(Editor()); });
    game.run(0.5);

    // The order: the third team first, then the first; the second is left and takes the last place.
    game.tap(Editor(), "OrderCanvas.Team3Canvas");
    game.tap(Editor(), "OrderCanvas.Team1Canvas");
    game.run(0.5);
    EXPECT_EQ(Driver::text(Editor(), "OrderCanvas.Team2Canvas.LabelOrder"), "3");
    game.screenshot("best3_order_" + options.shotSuffix());
    game.tap(Editor(), "OrderCanvas.BtnCanvas.BtnAttack");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Best3; });
    EXPECT_EQ(GetDungePlayer()->GetUserId(), opponent);
    // The first round is fought by the team numbered first: the third.
    const auto& fighters = GetDungePlayer()->GetBattleHeroMap();
    EXPECT_TRUE(fighters.contains(before.teams[2].heroes[0].heroId));
    EXPECT_FALSE(fighters.contains(before.teams[0].heroes[0].heroId));
    EXPECT_FALSE(fighters.contains(before.teams[1].heroes[0].heroId));
    EXPECT_EQ(GetMainPlayer()->GetBest3BattleNum(), 1);
}

// From the city to the order of attack against the weakest rival, in team order.
void ChallengeTheWeakest(Driver& game, const DriverOptions& options) {
    PlaceThreeTeams(game, options);
    game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis); });
    auto* enemies = dynamic_cast<D_ListBox*>(Driver::find(Best3RacingFrame::m_pThis, "CanvasMain.CanvasEnemy.ListBoxEnemy"));
    ASSERT_TRUE(enemies);
    game.tap(Controls(enemies->Data(0)).Find("CanvasItem.LabelName"));
    game.waitUntil([] { return IsShown(Editor()); });
    game.tap(Editor(), "OrderCanvas.BtnCanvas.BtnAttack");
    game.waitUntil([] { return IsShown(Best3BattleFrame::m_pThis); });
}

bool CupWon(const char* side, int cup) {
    auto* image = dynamic_cast<D_Image*>(Driver::find(Best3BattleFrame::m_pThis, std::string(side) + ".CupImg" + std::to_string(cup)));
    return image && !image->IsGray();
}

class Best3Fight : public testing::TestWithParam<DriverOptions> {};

TEST_P(Best3Fight, WinsTwoOfThreeRoundsRisesALevelAndClaimsItsRewardOnce) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options, kStrongWeakStrong); });
    Driver game(options);
    game.enterCity();
    ChallengeTheWeakest(game, options);
    game.run(3);
    game.screenshot("best3_hud_" + options.shotSuffix());
    game.waitUntil([] { return IsShown(Best3BattleReportFrame::m_pThis); }, 600);
    EXPECT_TRUE(CupWon("RightCanvs", 1));
    EXPECT_TRUE(CupWon("RightCanvs", 2));
    EXPECT_TRUE(CupWon("LeftCanvs", 1));
    EXPECT_FALSE(CupWon("LeftCanvs", 2));
    game.run(1);
    game.screenshot("best3_result_" + options.shotSuffix());
    Best3BattleReportFrame* report = Best3BattleReportFrame::m_pThis;
    EXPECT_TRUE(Driver::find(report, "ResultRound.ImgRes3")->isVisible()) << "three rounds";
    EXPECT_EQ(Driver::text(report, "RewardCanvas.CanvasReward_1.LabelNum"), "0");
    EXPECT_EQ(Driver::text(report, "RewardCanvas.CanvasReward_1.LabelDelta"), "200");
    EXPECT_TRUE(Driver::find(report, "LevelUp")->isVisible()) << "one level up";
    // The arrow from the old level to the new points the way the pop-up reads.
    auto* pop = dynamic_cast<D_Canvas*>(Driver::find(report, "LevelUp.CanvasPop"));
    ASSERT_TRUE(pop);
    const bool rightToLeft = options.language == "ar";
    EXPECT_EQ(pop->GetControl("ImgLvl1")->getPositionX() > pop->GetControl("ImgLvl2")->getPositionX(), rightToLeft);
    int flipped = 0;
    for (const auto& control : pop->GetControls())
        if (auto* image = dynamic_cast<D_Image*>(control.get())) flipped += image->IsFipX();
    EXPECT_EQ(flipped, rightToLeft ? 1 : 0) << "the arrow alone is mirrored";
    game.run(4);
    game.tap(report, "ExitBtn");
    game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis) && GameLogic::Instance()->GetState() == E_Game_State::Home; });
    Best3RacingFrame* ladder = Best3RacingFrame::m_pThis;
    EXPECT_EQ(Driver::text(ladder, "CanvasMain.CanvsTop.CanvasLeft.LabelNum"), "200");
    GetMainPlayer()->GetBest3Info();
    game.run(1);
    EXPECT_EQ(GetMainPlayer()->GetBest3State().info.rewardPending, 60u);
    game.tap(ladder, "CanvasMain.CanvsTop.CanvasLeft.Ranklist");
    game.waitUntil([ladder] { return Driver::find(ladder, "RankCanvas.SelfInfoCanvs.GetCanvas")->isVisible(); });
    game.screenshot("best3_claim_" + options.shotSuffix());
    const int gems = GetMainPlayer()->GetCredit();
    game.tap(ladder, "RankCanvas.SelfInfoCanvs.GetCanvas");
    game.run(1);
    EXPECT_EQ(Driver::toast(), options.language == "ar" ? "حصلت على 60 جوهرة." : "You received 60 gems.");
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems + 60);
    EXPECT_FALSE(Driver::find(ladder, "RankCanvas.SelfInfoCanvs.GetCanvas")->isVisible()) << "claimed once";
}

TEST_P(Best3Fight, LosesTheFirstTwoRoundsAndTheFightEnds) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options, kWeak); });
    Driver game(options);
    game.enterCity();
    ChallengeTheWeakest(game, options);
    game.waitUntil([] { return IsShown(Best3BattleReportFrame::m_pThis); }, 600);
    EXPECT_TRUE(CupWon("LeftCanvs", 1));
    EXPECT_TRUE(CupWon("LeftCanvs", 2));
    EXPECT_FALSE(CupWon("RightCanvs", 1));
    Best3BattleReportFrame* report = Best3BattleReportFrame::m_pThis;
    EXPECT_FALSE(Driver::find(report, "ResultRound.ImgRes3")->isVisible()) << "two rounds";
    EXPECT_EQ(Driver::text(report, "RewardCanvas.CanvasReward_1.LabelDelta"), "0");
    game.run(1);
    game.screenshot("best3_lost_" + options.shotSuffix());
    game.tap(report, "ExitBtn");
    game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis); });
    EXPECT_EQ(GetMainPlayer()->GetBest3BattleNum(), 1);
}

// The link drops mid-fight: the alert shows over the fight, a new login is clean, the attempt stays spent and the
// unfinished fight moves no score.
TEST_P(Best3Fight, ALinkLostMidFightEndsInTheAlertAndACleanNewLogin) {
    const DriverOptions options = GetParam();
    InNewProcess([&] { Prepare(options, kEven); });
    Driver game(options);
    game.enterCity();
    ChallengeTheWeakest(game, options);
    game.run(3);
    ASSERT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Best3);
    ASSERT_EQ(GetMainPlayer()->GetBest3BattleNum(), 1);
    game.pauseServer(true);
    game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::LinkLost); }, 120);
    game.screenshot("best3_link_lost_" + options.shotSuffix());
    game.pauseServer(false);
    game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.enterCity();
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);
    EXPECT_FALSE(IsShown(Best3BattleFrame::m_pThis));
    EXPECT_FALSE(IsShown(Best3BattleReportFrame::m_pThis));
    EXPECT_FALSE(AlertFrame::Instance()->IsShowing(E_AlertType::LinkLost));
    GetMainPlayer()->GetBest3Info();
    game.run(1);
    EXPECT_EQ(GetMainPlayer()->GetBest3BattleNum(), 1) << "the attempt stays spent";
    EXPECT_EQ(GetMainPlayer()->GetBest3State().info.score, 0) << "an unfinished fight moves no score";
    EnterTheMode(game);
    game.waitUntil([] { return IsShown(Best3RacingFrame::m_pThis); });
    EXPECT_EQ(Driver::text(Best3RacingFrame::m_pThis, "CanvasMain.CanvsTop.CanvasLeft.LabelNum"), "0");

    // With an attempt spent and a ticket in the bag, the ticket is offered; when the counts leave nothing to buy back,
    // the offer and its open question go.
    ASSERT_TRUE(Driver::find(Best3RacingFrame::m_pThis, kAddAttempt)->isVisible());
    game.tap(Best3RacingFrame::m_pThis, kAddAttempt);
    game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::UseItem); });
    game.withAccount([](server::Account& account) { account.send(MSG_RESP_BEST3_SYN_NUMBER{.attemptsUsed = 0}); });
    game.run(1);
    EXPECT_FALSE(Driver::find(Best3RacingFrame::m_pThis, kAddAttempt)->isVisible());
    EXPECT_FALSE(AlertFrame::Instance()->IsShowing(E_AlertType::UseItem)) << "no question about a ticket left open";
}

// The battle power that opens the mode offers its guide, from the arena to the team editor, once.
TEST_P(Best3Fight, TheGuideLeadsFromTheArenaToTheTeams) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    InNewProcess([&] { Prepare(options, kEven); });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::setGuideBits(account, {.steps = 7, .guides = INT32_MAX & ~static_cast<int32_t>(GuideSub_LostBattleField)});
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    GuideFrameLostBattleField* guide = GuideFrameLostBattleField::Instance();
    game.waitUntil([guide] { return StepManager::Instance()->GetCurGuideFrame() == guide && guide->IsShow(); }, 60);
    FollowGuide(game, [&](const std::string& step) {
        game.run(0.3);
        game.screenshot("best3_guide_" + options.shotSuffix() + "_" + step);
    });
    game.waitUntil([] { return IsShown(Best3TeamFrame::m_pThis); });
    game.waitUntil([guide] { return (StepManager::Instance()->GetGuideBits() & guide->GetGuideBit()) != 0; }, 10);
}

INSTANTIATE_TEST_SUITE_P(Windows, Best3Fight,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

INSTANTIATE_TEST_SUITE_P(Windows, Best3Teams,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
