// A guild founded in the first hour, when the guild's price in gold is more than the first treasury holds: the dialog
// offers the gold that is missing for gems, and agreeing founds the guild; without the gems the player is told so. In
// each language.
#include <gmock/gmock.h>

#include <string>

#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/FrameManager.h"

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

// A guild house beside the keep, and the gold of a new city.
void GiveAGuildHouse(server::Account& account, int gems) {
    server::giveName(account, "Wren");
    PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
    server::setBalance(account, Currency::Money, kFirstTreasury);
    server::setBalance(account, Currency::Credit, gems);
}

// Opens the guilds from the Guild Hall's button, on the tab that founds one.
MyConsortiaFrame* OpenTheFoundingTab(Driver& game) {
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
    EXPECT_TRUE(house);
    if (!house) return nullptr;
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + 1, house->GetPosY() + 1));
    game.run(0.5);
    game.tap(GameFrame::Instance(), "ButtomCanvas.ConsortiaBtn");
    MyConsortiaFrame* guilds = g_pMyConsortiaFrame;
    game.waitUntil([&] { return IsShown(guilds); });
    game.tap(guilds, "CanvasTab_2");
    return guilds;
}

// Asks to found a guild, which costs more gold than the city holds: the spend dialog offers the rest for gems.
void AskToFound(Driver& game) {
    MyConsortiaFrame* guilds = OpenTheFoundingTab(game);
    ASSERT_TRUE(guilds);
    game.tap(guilds, "CanvsCreate.NameEdit");
    game.type("Hollow Oaks");
    game.tap(guilds, "CanvsCreate.CanvasOk");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
}

TEST_P(Founding, GoldBeyondTheTreasuryIsPaidInGemsOrTheRefusalSaysWhy) {
    const int gems = GetParam().gems;
    const DriverOptions& window = GetParam().window;
    InNewProcess([gems, &window] {
        Driver game(window);
        game.enterCity();
        game.withAccount([gems](server::Account& account) { GiveAGuildHouse(account, gems); });
    });
    Driver game(window);
    game.enterCity();
    ASSERT_NO_FATAL_FAILURE(AskToFound(game));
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

INSTANTIATE_TEST_SUITE_P(
    Gems, Founding,
    testing::Values(Case{.gems = 100, .founded = true, .window = {.width = 1024, .height = 768, .language = "ar"}},
                    Case{.gems = 2, .founded = false, .window = {.width = 1280, .height = 720}},
                    Case{.gems = 100, .founded = true, .window = {.width = 1280, .height = 720}},
                    Case{.gems = 2, .founded = false, .window = {.width = 1024, .height = 768, .language = "ar"}}));

// A founding form without a name says so before it asks for the gold or the gems that it would cost.
class FoundingUnnamed : public testing::TestWithParam<DriverOptions> {};

TEST_P(FoundingUnnamed, IsRefusedBeforeAnyPriceIsAsked) {
    const DriverOptions window = GetParam();
    InNewProcess([&window] {
        Driver game(window);
        game.enterCity();
        game.withAccount([](server::Account& account) { GiveAGuildHouse(account, 100); });
    });
    Driver game(window);
    game.enterCity();
    MyConsortiaFrame* guilds = OpenTheFoundingTab(game);
    ASSERT_TRUE(guilds);
    for (const std::string name : {"", "   "}) {
        SCOPED_TRACE("name \"" + name + "\"");
        game.tap(guilds, "CanvsCreate.NameEdit");
        if (!name.empty()) game.type(name);
        game.tap(guilds, "CanvsCreate.CanvasOk");
        game.run(0.5);
        EXPECT_FALSE(IsShown(PayAlertFrame::m_pThis)) << "the price was asked first";
        EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{174790}));
        EXPECT_TRUE(IsShown(guilds));
    }
    game.screenshot("founding_unnamed_" + window.shotSuffix());
    EXPECT_FALSE(GetMainPlayer()->HasConsortia());
    EXPECT_EQ(GetMainPlayer()->GetMoney(), kFirstTreasury);
}

INSTANTIATE_TEST_SUITE_P(Windows, FoundingUnnamed,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// A building that finishes while the spend dialog is open waits with its card: the dialog still answers, the guild is
// founded with the gems, and the arena's card comes once the player is back in the city.
class FoundingAsABuildingFinishes : public testing::TestWithParam<DriverOptions> {};

TEST_P(FoundingAsABuildingFinishes, TheQuestionStillAnswersAndTheBuildingsCardComesAfter) {
    DriverOptions window = GetParam();
    window.tutorial = true;
    constexpr int kSecondsToFinish = 20;
    InNewProcess([&window] {
        Driver game(window);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            GiveAGuildHouse(account, 100);
            server::setGuideBits(
                account, {.steps = 7,
                          .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite | GuideSub_DungenSub |
                                    GuideSub_DungenBattleDone | GuideSub_Consortia | GuideSub_MyConsortia});
            server::Building arena{.baseId = kArena, .level = 0, .doneAt = account.now() + kSecondsToFinish * 3};
            const server::Building& centre = server::buildingsOf(account).begin()->second;
            arena.x = centre.x - 10;
            arena.y = centre.y + kRowsBelowTheKeep;
            while (!server::city::standsFree(account, arena)) ++arena.y;
            server::city::addBuilding(account, arena);
        });
        game.run(1);
    });
    Driver game(window);
    game.enterCity();
    ASSERT_NO_FATAL_FAILURE(AskToFound(game));
    game.waitUntil(
        [] {
            const Building* arena = GetMainPlayer()->GetBuildingByBaseId(kArena);
            return arena && arena->GetLvl() >= 1;
        },
        kSecondsToFinish * 6);
    game.run(3);
    game.screenshot("founding_as_the_arena_finishes_" + window.shotSuffix());
    ASSERT_TRUE(IsShown(PayAlertFrame::m_pThis)) << "the question went";
    StepManager::Instance()->checkStep();  // as every window shown or closed asks: no guide begins under the question
    ASSERT_TRUE(IsShown(PayAlertFrame::m_pThis)) << "a guide closed the question";
    // Guides, the mail's notice, celebrations, the news and the city's taps all wait while a window is up.
    EXPECT_TRUE(FrameManager::Instance()->IsShowPop()) << "the open offer does not count as a window up";
    EXPECT_FALSE(GuideFrameRacing::Instance()->IsShow()) << "the arena's card came under the question";

    const int gems = GetMainPlayer()->GetCredit();
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return GetMainPlayer()->HasConsortia(); });
    EXPECT_LT(GetMainPlayer()->GetCredit(), gems) << "the gems paid for the gold";
    game.run(1);
    if (IsShown(g_pMyConsortiaFrame)) game.tap(g_pMyConsortiaFrame, "CloseImg");
    game.waitUntil([] { return GuideFrameRacing::Instance()->IsShow(); }, 30);
    game.run(0.5);
    game.screenshot("founding_then_the_arena_card_" + window.shotSuffix());
    EXPECT_FALSE(IsShown(PayAlertFrame::m_pThis));
}

INSTANTIATE_TEST_SUITE_P(Windows, FoundingAsABuildingFinishes,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
