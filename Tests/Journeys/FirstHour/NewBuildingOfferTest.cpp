// A building bought in the shop is offered where the player can see it and place it: in the window, clear of the
// city's display and of the buildings that stand there.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/D_Canvas.h"

namespace {

constexpr uint16_t kBarracks = kBarracksBase;

class NewBuildingOffer : public testing::TestWithParam<DriverOptions> {};

TEST_P(NewBuildingOffer, LiesInSightClearOfTheDisplay) {
    // A keep that allows a second barracks.
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::city::changeBuilding(account, KeepOf(account))->level = 4;
            // A grown city, whose middle has no room left.
            for (const uint16_t kind : {kHeroAltar, kArena, kSpellRoom, kTrainingBase, kItemHouse, kJewelHouse})
                PlaceBesideTheKeep(account, {.baseId = kind, .level = 1});
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    // Bought again and again, each offer is searched for afresh from where the last left the camera.
    for (int offer = 0; offer < 3; ++offer) {
        SCOPED_TRACE(offer);
        const Controls card(BuildingCard(game, kBarracks, kShopMilitary));
        ASSERT_TRUE(card);
        game.tap(card.Root());
        game.waitUntil([] { return !IsShown(ShopFrame::Instance()); });
        game.run(1);
        INode* site = HomeScene()->GetTestAddNode();
        ASSERT_TRUE(site);
        std::vector<std::string> covers = WhatHidesOnTheMap(site);
        D_Control* cancel = nullptr;
        for (const engine::Node* child : site->getChildren())
            if (const auto* form = dynamic_cast<const D_Canvas*>(child))
                for (const char* button : {"btn_ok", "btn_cancel"})
                    if (D_Control* control = form->GetControl(button)) {
                        for (const std::string& cover : WhatHidesOnTheMap(control))
                            covers.push_back(std::string(button) + " under " + cover);
                        cancel = control;
                    }
        ASSERT_TRUE(cancel);
        EXPECT_THAT(covers, testing::IsEmpty());
        game.screenshot("firsthour_new_building_" + std::to_string(offer) + "_" + GetParam().shotSuffix());
        // The player drags the map away before the next purchase.
        game.tap(cancel);
        game.run(0.3);
        ASSERT_FALSE(HomeScene()->GetTestAddNode());
        const engine::Size window = engine::Director::instance().getWinSize();
        const engine::Point middle(window.width / 2, window.height / 2);
        game.drag(middle, middle + engine::Point(offer % 2 ? -250.0f : 250.0f, 120));
        game.run(0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NewBuildingOffer,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
