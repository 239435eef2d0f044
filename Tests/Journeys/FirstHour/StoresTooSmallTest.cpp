// The keep's sixth level costs more gold than a city of first treasuries holds. Its upgrade window says so over the
// price, and that the treasuries must grow to save it up, and names the row of buildings under it as what the level
// lets the player build; the spend dialog offers the gold that is missing for gems as ever and says the same beneath,
// and without the gems the player is told that they are short. In each language.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "Support/TextFit.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_Control.h"

namespace {

constexpr int kFifthKeep = 5;
constexpr int kFewGems = 2;
constexpr TextId kMoneyShort{1631};
constexpr TextId kBeyondTheTreasuries{173601};
constexpr const char* kInfo = "CanvasMain.CanvsTop.InfoCanvs.";

class StoresTooSmall : public testing::TestWithParam<DriverOptions> {};

TEST_P(StoresTooSmall, TheKeepsPriceBeyondTheTreasuriesSaysToRaiseThem) {
    const DriverOptions& window = GetParam();
    PrepareNamedCity(window, {.more = [](server::Account& account) {
                         server::city::changeBuilding(account, KeepOf(account))->level = kFifthKeep;
                         server::setBalance(account, Currency::Credit, kFewGems);
                     }});
    Driver game(window);
    game.enterCity();
    const int room = GetMainPlayer()->GetMaxMoney();
    game.withAccount([room](server::Account& account) { server::setBalance(account, Currency::Money, room); });
    game.waitUntil([room] { return GetMainPlayer()->GetMoney() == room; });
    TapBuildingButton(game, kCityCentre, "ButtomCanvas.UpgradeBtn");
    ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame));
    const std::string note = Format(GetTextInfo(kBeyondTheTreasuries), Grouped{room});
    EXPECT_TRUE(Driver::find(g_pBuildUpgradeFrame, std::string(kInfo) + "StoresTip")->IsVisibleEx());
    EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, std::string(kInfo) + "StoresTip"), note);
    EXPECT_TRUE(Driver::find(g_pBuildUpgradeFrame, std::string(kInfo) + "CanvasUpgrade.UpgradeBtn")->IsVisibleEx())
        << "the price is still offered";
    // The row of buildings under the price says that the upgrade is what lets them be built.
    EXPECT_TRUE(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.BuildingTip")->IsVisibleEx());
    EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.BuildingTip"), GetTextInfo(TextId{173654}));
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    game.screenshot("stores_too_small_upgrade_" + window.shotSuffix());

    const int price = Driver::count(g_pBuildUpgradeFrame, std::string(kInfo) + "CanvasUpgrade.UpgradeBtn.NumLabel");
    ASSERT_GT(price, room);
    game.tap(g_pBuildUpgradeFrame, std::string(kInfo) + "CanvasUpgrade.UpgradeBtn");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    EXPECT_EQ(Driver::text(PayAlertFrame::m_pThis, "CanvasMain.TipLabel"),
              Format(GetTextInfo(kMoneyShort), Grouped{price - room}) + "\n" + note);
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    game.screenshot("stores_too_small_offer_" + window.shotSuffix());
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.run(1);
    EXPECT_TRUE(IsShown(AlertFrame::m_pThis)) << "the player is told that the gems are short";
    EXPECT_EQ(GetMainPlayer()->GetBuildingByBaseId(kCityCentre)->GetLvl(), kFifthKeep);
    EXPECT_EQ(GetMainPlayer()->GetMoney(), room) << "a refused upgrade costs nothing";
}

INSTANTIATE_TEST_SUITE_P(Windows, StoresTooSmall,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
