// The sand table played from its display: treasures opened with their keys until the table rises a level and its
// play runs; stamina bought; a well's card read and the well upgraded; a held field's screen; all by taps, in both
// languages and window sizes.
#include <gmock/gmock.h>

#include "App/GameLogic.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Journeys/SandTable/SandTableHudSteps.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STL_EventInfoFrame.h"
#include "UI/SandTable/STL_SrResBuildFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/PayAlertFrame.h"

namespace {

using sandtable::Table;

constexpr int kRations = 86;

class SandTableHud : public testing::TestWithParam<DriverOptions> {
protected:
    Driver game{GetParam()};
    sandtable::Steps steps{game, GetParam().shotSuffix()};
};

TEST_P(SandTableHud, TreasuresRaiseTheTableALevelAndTheDisplayBuysStaminaReadsAndUpgradesAWellAndShowsAHeldField) {
    steps.enterWithKeys();
    game.screenshot(steps.shot("sandtable_hud"));
    ASSERT_TRUE(IsShown(STMainFrame::m_pThis));
    // The level's tip over the window's shade, which a tap closes.
    game.tap(STMainFrame::m_pThis, "SpExpCanvs.BtnImg");
    game.run(0.5);
    ASSERT_TRUE(Driver::find(STMainFrame::m_pThis, "CanvasTip")->isVisible());
    sandtable::Steps::expectShadeCoversWindow(STMainFrame::m_pThis);
    game.screenshot(steps.shot("sandtable_hud_level_tip"));
    game.tapAt({5, 5});
    game.run(0.3);
    EXPECT_FALSE(Driver::find(STMainFrame::m_pThis, "CanvasTip")->isVisible());
    EXPECT_FALSE(Driver::find(STMainFrame::m_pThis, "ShadeBg")->isVisible());

    // Three treasures, each opened with its key where the team stands, make the table's second level.
    steps.openTreasuresUntilLevel(2);
    EXPECT_EQ(Table().GetLevel(), 2);
    EXPECT_FALSE(Table().IsPlayingLevelUp());

    // Stamina: the plus on the gauge, then the gems' dialog. Rations would be offered first, so the bag has none.
    game.withAccount([](server::Account& account) {
        (void)server::takeItem(account, kRations, server::itemCount(account, kRations));
    });
    game.run(1);
    const int gems = GetMainPlayer()->GetCredit();
    ASSERT_LT(Table().GetSP(), 70);
    game.tap(STMainFrame::m_pThis, "SpPropsCanvs.ImageAdd");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.screenshot(steps.shot("sandtable_hud_buy_stamina"));
    game.tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return Table().GetSP() == 70; });
    EXPECT_LT(GetMainPlayer()->GetCredit(), gems);
    game.run(1);
    EXPECT_EQ(game.text(STMainFrame::m_pThis, "SpPropsCanvs.Label"), "70/70");

    // A well's card, from its buttons.
    const int well = steps.nearestWell();
    steps.pick(well);
    EXPECT_THAT(STMainFrame::m_pThis->ShownButtons(),
                testing::Contains(E_ST_BtnFuncType::Upgrade));
    game.screenshot(steps.shot("sandtable_hud_well_buttons"));
    game.tap(STMainFrame::m_pThis, "ButtomCanvas.InfoBtn");
    game.waitUntil([] { return IsShown(STAlertFrame::m_pThis); });
    EXPECT_EQ(STAlertFrame::m_pThis->GetTab(), E_STAlertFrameTab::FieldInfo);
    EXPECT_EQ(game.text(STAlertFrame::m_pThis, "InfoCanvs.LvlNum"), "1");
    game.screenshot(steps.shot("sandtable_alert_field"));
    game.tap(STAlertFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(STAlertFrame::m_pThis); });

    // Its upgrade, paid in red essence on the server.
    game.withAccount([](server::Account& account) { server::earn(account, Currency::RedEssence, 500); });
    game.run(1);
    const uint32_t red = GetMainPlayer()->GetRedEssence();
    steps.pick(well);
    game.tap(STMainFrame::m_pThis, "ButtomCanvas.UpgradeBtn");
    game.waitUntil([] { return IsShown(STAlertFrame::m_pThis); });
    EXPECT_EQ(STAlertFrame::m_pThis->GetTab(), E_STAlertFrameTab::Upgrade);
    game.screenshot(steps.shot("sandtable_alert_upgrade"));
    game.tap(STAlertFrame::m_pThis, "SubMitCanvas");
    game.waitUntil([&] { return Table().GetField(well)->GetLvl() == 2; });
    game.run(1);
    EXPECT_LT(GetMainPlayer()->GetRedEssence(), red);
    int serverRed = 0;
    game.withAccount([&](server::Account& account) { serverRed = server::balance(account, Currency::RedEssence); });
    EXPECT_EQ(static_cast<int>(GetMainPlayer()->GetRedEssence()), serverRed);

    // A held field's screen: its holder, its time, its protection.
    const int held = steps.nearestHeldField();
    ASSERT_GE(held, 0) << "the second level opens a field that players hold";
    steps.pick(held);
    game.tap(STMainFrame::m_pThis, "ButtomCanvas.InfoBtn");
    game.waitUntil([] { return IsShown(STL_SrResBuildFrame::m_pThis); });
    game.run(1);
    game.screenshot(steps.shot("sandtable_held_field"));
    game.tap(STL_SrResBuildFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(STL_SrResBuildFrame::m_pThis); });
    EXPECT_TRUE(IsShown(STMainFrame::m_pThis));
}

INSTANTIATE_TEST_SUITE_P(Windows, SandTableHud,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) { return info.param.shotSuffix(); });

}  // namespace
