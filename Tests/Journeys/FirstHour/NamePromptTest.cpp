// The form that asks a new lord for a name never costs the player what they were doing. A Guild Hall bought before
// the name is offered for placing once the name is given; a city grown strong enough to be asked for a name while a
// building is being placed keeps the placing, and the form comes when the building is placed.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"

namespace {

constexpr int kGuildHallKeepLevel = 4;
constexpr uint16_t kMine = 4;  // nothing asks for a name to build it
constexpr int kStrong = 600;   // past the power at which the city asks for a name

// Taps a building's card on its tab of the shop, once the card lies in the list's middle part.
void TapTheCard(Driver& game, uint16_t baseId, int tab) {
    D_Control* card = BuildingCard(game, baseId, tab);
    ASSERT_TRUE(card);
    game.tap(card);
    game.run(0.5);
}

// The placing form's tick or cross on the building being placed.
void TapThePlacing(Driver& game, const char* button) {
    INode* site = HomeScene()->GetTestAddNode();
    ASSERT_TRUE(site);
    DragIntoView(game, [site] { return site->convertToWorldSpace({}); });
    const auto form =
        std::ranges::find_if(site->getChildren(), [](engine::Node* child) { return dynamic_cast<D_Canvas*>(child); });
    ASSERT_NE(form, site->getChildren().end());
    game.tap(static_cast<D_Canvas*>(*form)->GetControl(button));
}

uint16_t Placing() {
    INode* site = HomeScene()->GetTestAddNode();
    return site && site->GetNodeInfo() ? static_cast<uint16_t>(site->GetNodeInfo()->id) : 0;
}

class NamePrompt : public testing::TestWithParam<DriverOptions> {
protected:
    void shot(const std::string& milestone) {
        game->run(0.5);
        game->screenshot("name_prompt_" + milestone + "_" + GetParam().shotSuffix());
    }

    // A nameless lord whose keep allows a Guild Hall and more mines, with the gold to build them.
    void EnterAKeepOfLevelFour() {
        InNewProcess([] {
            Driver first(GetParam());
            first.enterCity();
            first.withAccount([](server::Account& account) {
                int keep = 0;
                for (const auto& [id, building] : server::buildingsOf(account))
                    if (building.baseId == kCityCentre) keep = id;
                server::city::changeBuilding(account, keep)->level = kGuildHallKeepLevel;
                server::setBalance(account, Currency::Money, 10'000);
            });
            first.run(1);
        });
        game.emplace(GetParam());
        game->enterCity();
        ASSERT_TRUE(GetMainPlayer()->GetName().empty());
    }

    std::optional<Driver> game;
};

TEST_P(NamePrompt, AGuildHallBoughtBeforeTheNameIsOfferedForPlacingOnceTheNameIsGiven) {
    EnterAKeepOfLevelFour();
    TapTheCard(*game, kGuildHouse, kShopEconomy);
    ASSERT_TRUE(IsShown(CreateRoleFrame::m_pThis)) << "a guild's founder needs a name first";
    EXPECT_FALSE(IsShown(ShopFrame::Instance()));
    shot("guild_hall_asks");
    game->giveName("Wren");
    game->waitUntil([] { return Placing() == kGuildHouse; }, 5);
    shot("guild_hall_placing");
    const int before = GetMainPlayer()->GetBuildingNumByID(kGuildHouse);
    TapThePlacing(*game, "btn_ok");
    game->waitUntil([&] { return GetMainPlayer()->GetBuildingNumByID(kGuildHouse) == before + 1; });
}

TEST_P(NamePrompt, WaitsForTheBuildingBeingPlaced) {
    EnterAKeepOfLevelFour();
    TapTheCard(*game, kMine, kShopEconomy);
    ASSERT_EQ(Placing(), kMine);
    // A building finished meanwhile lifts the city past the power that asks for a name.
    game->withAccount([](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kStrong); });
    game->run(2);
    ASSERT_GE(GetMainPlayer()->GetBattlePower(), static_cast<uint32_t>(kStrong));
    EXPECT_FALSE(IsShown(CreateRoleFrame::m_pThis)) << "the name form opened over the placing";
    EXPECT_EQ(Placing(), kMine) << "the placing was dropped";
    shot("placing_kept");
    TapThePlacing(*game, "btn_cancel");
    game->waitUntil([] { return IsShown(CreateRoleFrame::m_pThis); }, 5);
    EXPECT_EQ(Placing(), 0);
    game->giveName("Wren");
    EXPECT_EQ(GetMainPlayer()->GetName(), "Wren");
}

INSTANTIATE_TEST_SUITE_P(Windows, NamePrompt,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
