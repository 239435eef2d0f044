// The forge, from the forge building's button: a smith forges a jewel, it waits in the tray, and is collected into the
// jewel bag; the one-key forge fills the tray in series.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Net/Messages/Role.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UIKit/Controls.h"

namespace {

constexpr uint16_t kForge = 26;
// A round amount, so that the screen's figures are easy to follow: 100,000 at first and 99,500
// after one jewel.
constexpr int kEssence = 100000;

// Set-up, run in a process of its own: the tests then find a forge building to tap and enough
// essence for a whole series.
void RaiseTheForge(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kForge, .level = 1});
        server::setBalance(account, Currency::BlueEssence, kEssence);
    });
    game.run(1);
}

EquipmentForgeFrame* Screen() {
    return EquipmentForgeFrame::Instance();
}

// Starts each test in the city of a freshly prepared account; the tests call open() themselves.
class Forge : public testing::Test {
protected:
    // After the move only the member holds the options, so the body names it through this.
    explicit Forge(DriverOptions options = {}) : options(std::move(options)) {
        InNewProcess([&] { RaiseTheForge(this->options); });
        game.emplace(this->options);
        game->enterCity();
    }

    // Throws where an assertion would return from this function only. The exception ends the whole
    // test, so nothing is tapped on a screen that did not open.
    void open() {
        TapBuildingButton(*game, kForge, "ButtomCanvas.EquiForgeBtn");
        if (!IsShown(Screen())) throw std::runtime_error("no forge screen");
    }

    DriverOptions options;
    std::optional<Driver> game;
};

struct WideArabicForge : Forge {
    WideArabicForge() : Forge({.width = 1280, .height = 720, .language = "ar"}) {}
};

}  // namespace

// Follows one jewel through its three places: it is paid for and forged, lies in the first place
// of the tray, and moves to the bag, where it is looked up by the id it had in the tray.
TEST_F(Forge, ASmithForgesAJewelThatIsCollectedIntoTheBag) {
    open();
    // The forge's stores are counts, grouped in thousands as the city's bar writes them.
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.CanvasResource.CurrencyLabel1"), "100,000");
    game->screenshot("heroes_forge_" + options.shotSuffix());
    // A lambda, as the line is read twice: it shows while the tray is empty and has to go when a
    // jewel lies there.
    const auto trayLine = [&] { return Driver::find(Screen(), "CanvasMain.CanvasItems.LabelEmpty")->isVisible(); };
    EXPECT_TRUE(trayLine()) << "the empty tray says what it is for";
    Player& player = *GetMainPlayer();
    // Taken before the tap, since the price is checked only as a fall in the balance.
    const uint32_t essence = player.GetBlueEssence();
    game->tap(Screen(), "CanvasMain.CanvasWorks.CanvasWork1");
    game->waitUntil([&] { return player.GetForgeEquipmentCount() == 1; });
    EXPECT_LT(player.GetBlueEssence(), essence);
    // Has to be read now: once the jewel is collected, the tray has no entry left to ask for its
    // id.
    const int jewelId = player.GetForgeEquipmentID(0);
    game->run(0.1);
    game->screenshot("heroes_forge_forged_" + options.shotSuffix());
    EXPECT_TRUE(Driver::find(Screen(), "CanvasMain.CanvasItems.ItemPos1")->isVisible());
    EXPECT_FALSE(trayLine());

    game->tap(Screen(), "CanvasMain.CanvasItems.ItemPos1");
    game->run(0.2);
    game->screenshot("heroes_forge_menu_" + options.shotSuffix());
    game->tap(Screen(), "CanvasMain.CanvasMenu1.CanvasCollect");
    game->waitUntil([&] { return player.GetForgeEquipmentCount() == 0; });
    // A wait of its own, because the tray emptying does not prove that the bag has been updated.
    // It also keeps the next line from reading through null.
    game->waitUntil([&] { return player.GetJewelryInfo(jewelId) != nullptr; });
    EXPECT_EQ(player.GetJewelryInfo(jewelId)->count, 1);
}

// Starts the series from its dialog, gives it time to go on, and then sells what it made through
// the sale dialog.
TEST_F(Forge, TheOneKeyForgeFillsTheTrayOneResultPerTick) {
    open();
    game->tap(Screen(), "CanvasMain.CanvasBtns.CanvasForge");
    game->run(0.2);
    game->screenshot("heroes_forge_onekey_" + options.shotSuffix());
    game->tap(Screen(), "ItemInfoAlert1.CanvasMain2.CanvasForge");
    Player& player = *GetMainPlayer();
    // The first result is enough to show that the series runs; the five seconds further on leave
    // time for more.
    game->waitUntil([&] { return player.GetForgeEquipmentCount() > 0; });
    EXPECT_FALSE(Driver::find(Screen(), "ItemInfoAlert1")->isVisible());
    game->run(5);
    game->screenshot("heroes_forge_full_" + options.shotSuffix());
    // The tray counts its places from 0 and the controls are numbered from 1, so place 0 is
    // ItemPos1.
    for (int place = 0; place < player.GetForgeEquipmentCount(); ++place)
        EXPECT_TRUE(Driver::find(Screen(), "CanvasMain.CanvasItems.ItemPos" + std::to_string(place + 1))->isVisible());

    game->tap(Screen(), "CanvasMain.CanvasBtns.CanvasSale");
    game->run(0.2);
    game->tap(Screen(), "ItemInfoAlert2.CanvasOption3.CanvasBtn");
    game->tap(Screen(), "ItemInfoAlert2.CanvasSell");
    // The options chosen in the sale dialog cover whatever the series made, so the tray has to end
    // empty.
    game->waitUntil([&] { return player.GetForgeEquipmentCount() == 0; });
}

TEST_F(WideArabicForge, LooksRightOnAWideWindowInArabic) {
    open();
    game->tap(Screen(), "CanvasMain.CanvasWorks.CanvasWork1");
    game->waitUntil([] { return GetMainPlayer()->GetForgeEquipmentCount() == 1; });
    game->run(0.1);
    game->screenshot("heroes_forge_" + options.shotSuffix());
    // 100,000 less the 500 this jewel cost. The figure keeps the same digits and comma in Arabic.
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.CanvasResource.CurrencyLabel1"), "99,500");
    game->tap(Screen(), "CanvasMain.CanvasBtns.CanvasExchange");
    game->run(0.3);
    game->screenshot("heroes_forge_exchange_" + options.shotSuffix());
}
