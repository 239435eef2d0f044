// A raid's troops may be tapped in while the city is still being scouted: they land, and the fight begins with
// them. A tap where nothing may land says so. A raid that ends with nothing landed says why on its result. The raid's
// mail reports the medals that its result paid, and a report filed while the mailbox's list is loaded joins it.
#include <gmock/gmock.h>

#include <optional>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Support/ArmySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Control.h"

namespace {

constexpr const char* kYourSide = "CanvasLeft.LabelEmpty";
constexpr const char* kMedals = "CanvasCenter.CanvasRes.CanvasHonor.LabelNum";

int Digits(const std::string& text) {
    int value = 0;
    for (const char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

// The cell of the city nearest the window's middle on which nothing may land.
engine::Point RefusedPoint() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    IMap* map = scene->GetMapLayer();
    const AreaInfo& area = map->GetAreaInfo(0);
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle{window.width / 2, window.height / 2};
    engine::Point best = middle;
    float bestDistance = -1;
    for (int y = 0; y < area.cellsY; ++y) {
        for (int x = 0; x < area.cellsX; ++x) {
            if (scene->GetCellValue(x, y) == 0) continue;
            const engine::Point point = map->GetScenePoint(x, y);
            if (bestDistance < 0 || point.distanceTo(middle) < bestDistance) {
                best = point;
                bestDistance = point.distanceTo(middle);
            }
        }
    }
    return best;
}


struct Window {
    DriverOptions options;
    const char* name;
    const char* timeRanOut;
    const char* ended;
};

void Scout(Driver& game) {
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    ASSERT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Prepare);
}

std::string Shot(const char* what, const Window& window) {
    return std::string("raid_scouting_") + what + "_" + window.name;
}

class RaidScouting : public testing::TestWithParam<Window> {};

// As the stranger had it: the first hero posted, and the barracks full of footmen.
TEST_P(RaidScouting, TroopsTappedInWhileScoutingLandAndFight) {
    InNewProcess([] {
        Driver game(GetParam().options);
        game.enterCity();
        game.withAccount(PostTheFirstHero);
    });
    Driver game(GetParam().options);
    game.enterCity();
    Scout(game);
    const int army = ToLay();
    ASSERT_GT(army, 0);
    ASSERT_GT(GetMainPlayer()->GetBattleHeroes().size(), 0u) << "the posted hero marches";
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 130, .top = 140});
    ASSERT_TRUE(drop);
    // The hero first, as the bar selects it, then every footman.
    for (int taps = 0; taps < army + 2; ++taps) game.tapAt(*drop);
    EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "the first landing ends the scouting";
    EXPECT_TRUE(g_pBattleFrame->AnythingLanded());
    game.screenshot(Shot("landed", GetParam()));
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    game.run(2);
    game.screenshot(Shot("result", GetParam()));
    const auto flag = Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result);
    EXPECT_GT(flag.percent, 0) << "the troops fought";

    // Its report in the mail pays the same medals, in the mailbox's row and on the report.
    const int medals = Digits(Driver::text(g_pBattleReportFrame, kMedals));
    if (flag.stars > 0) {
        EXPECT_GT(medals, 0) << "a won raid pays medals";
    }
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return IsShown(GameFrame::m_pThis) && !IsShown(g_pBattleReportFrame); }, 60);
    game.run(1);
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    const auto reports = [] { return EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox"); };
    game.waitUntil([&] { return IsShown(g_pEmailFrame) && reports()->Count() > 0; });
    game.run(0.5);
    const Controls row = Controls(reports()->Data(0)).In("ItemCanvas");
    EXPECT_EQ(row.Find("HonorCanvas")->isVisible(), medals > 0);
    if (medals > 0) {
        EXPECT_EQ(Digits(row.GetText("HonorCanvas.LabelNum")), medals);
    }
    game.screenshot(Shot("mail", GetParam()));
    game.tap(row.Find("ReportCanvas"));
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
    game.run(1);
    game.screenshot(Shot("mail_report", GetParam()));
    EXPECT_EQ(Digits(Driver::text(g_pBattleReportFrame, kMedals)), medals);

    // Another raid, as one started from the leaderboard, is filed after the list was paged in: the badge leads to it.
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return IsShown(g_pEmailFrame); });
    game.tap(EmailFrame::Instance(), "CloseImg");
    game.run(0.5);
    game.withAccount([](server::Account& account) {
        server::battle::tellFinished(account, {.battleId = 77, .opponent = 977, .opponentName = "Sir Tumble",
                                               .result = 0x80 | 64, .money = 300, .at = account.now()});
    });
    game.waitUntil([] { return GetMainPlayer()->GetUnreadEmailCount() == 1; });
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    game.waitUntil([&] { return IsShown(g_pEmailFrame) && reports()->Count() == 2; });
    EXPECT_EQ(Controls(reports()->Data(0)).In("ItemCanvas").GetText("CenterCanvas.TopCanvas.NameLabel"), "Sir Tumble");
    EXPECT_EQ(GetMainPlayer()->GetUnreadEmailCount(), 0) << "the badge led to the new report";
}

TEST_P(RaidScouting, ARaidWithNothingLandedSaysWhy) {
    Driver game(GetParam().options);
    game.enterCity();
    Scout(game);
    // Taps on the city itself are refused with a word; nothing lands.
    const int army = ToLay();
    game.tapAt(RefusedPoint());
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{34058}));
    EXPECT_EQ(ToLay(), army);
    EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Prepare);
    // The scouting runs out and so does the fight, with nobody sent.
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    game.run(2);
    game.screenshot(Shot("nothing_landed", GetParam()));
    EXPECT_EQ(Driver::text(g_pBattleReportFrame, kYourSide), GetParam().timeRanOut);
    EXPECT_TRUE(Driver::find(g_pBattleReportFrame, kYourSide)->isVisible());
}

// The scouting ran out, so the fight began with nobody sent, and the player ended it.
TEST_P(RaidScouting, AFightEndedWithNothingLandedSaysSo) {
    Driver game(GetParam().options);
    game.enterCity();
    Scout(game);
    game.waitUntil([] { return g_pBattleFrame->GetStatus() == E_BattleStatus::Fighting; }, 40);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 20);
    game.run(1);
    EXPECT_EQ(Driver::text(g_pBattleReportFrame, kYourSide), GetParam().ended);
}

// A city scouted and left before anything landed was never raided: home with no result, and no report in the mail.
TEST_P(RaidScouting, ACityScoutedAndLeftIsNoRaid) {
    Driver game(GetParam().options);
    game.enterCity();
    Scout(game);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
    game.run(2);
    EXPECT_FALSE(IsShown(g_pBattleReportFrame));
    EXPECT_EQ(GetMainPlayer()->GetUnreadEmailCount(), 0);
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    game.waitUntil([] { return IsShown(g_pEmailFrame); });
    game.run(1);
    game.screenshot(Shot("left_mail", GetParam()));
    EXPECT_EQ(EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox")->Count(), 0)
        << "the mail files no raid";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RaidScouting,
    testing::Values(Window{{.width = 1280, .height = 720}, "en_1280", "Time ran out before any of your troops landed.",
                           "The battle ended before any of your troops landed."},
                    Window{{.width = 1024, .height = 768, .language = "ar"}, "ar_1024", "انتهى الوقت قبل أن تنزل أيٌّ من قواتك.",
                           "انتهت المعركة قبل أن تنزل أيٌّ من قواتك."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
