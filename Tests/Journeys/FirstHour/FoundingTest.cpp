// A guild founded in the first hour, when the guild's price in gold is more than the first treasury holds: the dialog
// offers the gold that is missing for gems, and agreeing founds the guild; without the gems the player is told so. In
// each language.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"

namespace {

constexpr int kRowsBelowTheKeep = 6;
constexpr int kFirstTreasury = 10'000;  // all the gold that a new city holds
constexpr TextId kFounded{36029};

struct Case {
    int gems;
    bool founded;
    DriverOptions window;
};

class Founding : public testing::TestWithParam<Case> {};

TEST_P(Founding, GoldBeyondTheTreasuryIsPaidInGemsOrTheRefusalSaysWhy) {
    const int gems = GetParam().gems;
    const DriverOptions& window = GetParam().window;
    InNewProcess([gems, &window] {
        Driver game(window);
        game.enterCity();
        game.withAccount([gems](server::Account& account) {
            server::giveName(account, "Wren");
            server::Building house{.baseId = kGuildHouse, .level = 1};
            const server::Building& centre = server::buildingsOf(account).begin()->second;
            house.x = centre.x;
            house.y = centre.y + kRowsBelowTheKeep;
            while (!server::city::standsFree(account, house)) ++house.x;
            server::city::addBuilding(account, house);
            server::setBalance(account, Currency::Money, kFirstTreasury);
            server::setBalance(account, Currency::Credit, gems);
        });
    });
    Driver game(window);
    game.enterCity();
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
    ASSERT_TRUE(house);
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + 1, house->GetPosY() + 1));
    game.run(0.5);
    game.tap(GameFrame::Instance(), "ButtomCanvas.ConsortiaBtn");
    MyConsortiaFrame* guilds = g_pMyConsortiaFrame;
    game.waitUntil([&] { return IsShown(guilds); });
    game.tap(guilds, "CanvasTab_2");
    game.tap(guilds, "CanvsCreate.NameEdit");
    game.type("Hollow Oaks");
    game.tap(guilds, "CanvsCreate.CanvasOk");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.screenshot("founding_offer_" + std::to_string(GetParam().gems) + "_" + window.shotSuffix());
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.run(2);
    game.screenshot("founding_answer_" + std::to_string(GetParam().gems) + "_" + window.shotSuffix());
    EXPECT_EQ(GetMainPlayer()->HasConsortia(), GetParam().founded);
    if (GetParam().founded) {
        EXPECT_EQ(Driver::toast(), GetTextInfo(kFounded));
        EXPECT_EQ(GetMainPlayer()->GetMoney(), 0);
        EXPECT_LT(GetMainPlayer()->GetCredit(), GetParam().gems);
    } else {
        EXPECT_TRUE(IsShown(AlertFrame::m_pThis)) << "the player is told that the gems are short";
        EXPECT_EQ(GetMainPlayer()->GetMoney(), kFirstTreasury) << "a refused founding costs nothing";
    }
    game.withAccount([](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Credit), GetMainPlayer()->GetCredit());
    });
}

INSTANTIATE_TEST_SUITE_P(Gems, Founding,
                         testing::Values(Case{.gems = 100, .founded = true, .window = {.width = 1024, .height = 768, .language = "ar"}},
                                         Case{.gems = 2, .founded = false, .window = {.width = 1280, .height = 720}},
                                         Case{.gems = 100, .founded = true, .window = {.width = 1280, .height = 720}},
                                         Case{.gems = 2, .founded = false, .window = {.width = 1024, .height = 768, .language = "ar"}}));

}  // namespace
