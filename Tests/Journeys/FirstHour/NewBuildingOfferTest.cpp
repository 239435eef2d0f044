// A building bought in the shop is offered where the player can see it and place it: in the window, clear of the
// city's display and of the buildings that stand there, wherever the city was scrolled to and though the camera was
// held still.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Guide/HomeCamera.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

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
    // Bought again and again, each offer is searched for afresh from where the last left the camera, a beginner's and a
    // grown player's, whose offer under the window's middle, on a barracks, moves to free ground.
    for (int offer = 0; offer < 4; ++offer) {
        SCOPED_TRACE(offer);
        // The new power's title is celebrated over the city before the shop opens.
        SetPowerAndWaitOutItsGreeting(game, offer < 2 ? 0 : 2000);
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
        EXPECT_TRUE(HomeScene()->GetPlacingOkButton()->IsEnabled()) << "offered on taken ground";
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

// What keeps the building on offer and its two buttons from sight; empty when they stand in the open.
std::vector<std::string> WhatHidesTheOffer(INode* site) {
    std::vector<std::string> covers = WhatHidesOnTheMap(site);
    for (const engine::Node* child : site->getChildren())
        if (const auto* form = dynamic_cast<const D_Canvas*>(child))
            for (const char* button : {"btn_ok", "btn_cancel"})
                if (const D_Control* control = form->GetControl(button))
                    for (const std::string& cover : WhatHidesOnTheMap(control))
                        covers.push_back(std::string(button) + " under " + cover);
    return covers;
}

D_Control* CancelOf(const INode* site) {
    for (const engine::Node* child : site->getChildren())
        if (const auto* form = dynamic_cast<const D_Canvas*>(child))
            if (D_Control* cancel = form->GetControl("btn_cancel")) return cancel;
    return nullptr;
}

// Every building of the shop's three tabs, bought with the city scrolled to each of its edges and corners in turn, a
// beginner's and a grown player's, and every other time with the camera held still, as a guide holds it while it leads
// and a hold may leave it: the offer turns the camera to its building all the same, and the hold stays.
TEST_P(NewBuildingOffer, EveryShopBuildingFromEveryEdgeThoughTheCameraIsHeld) {
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { server::city::changeBuilding(account, KeepOf(account))->level = 8; });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    const engine::Point edges[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    int offers = 0;
    for (const uint32_t power : {0u, 2000u}) {
        for (const int tab : {kShopEconomy, kShopMilitary, kShopDecoration}) {
            OpenShopTab(game, tab);
            const int cards = ShopFrame::Instance()->ui().Find<D_ListBox>("SubCanvas.SubListBox")->Count();
            game.pressBack();
            game.run(0.5);
            for (int row = 0; row < cards; ++row) {
                const engine::Point edge = edges[offers % std::size(edges)];
                const bool held = offers % 2 == 1;
                for (int pull = 0; pull < 6; ++pull) game.drag(middle - edge * 200, middle + edge * 200, 0.2);
                game.run(1.5);
                if (power) GetMainPlayer()->SetBattlePower(power);
                if (held) LockHomeCamera(true);
                OpenShopTab(game, tab);
                DragAcrossTo(game, ShopFrame::Instance()->ui().Find<D_ListBox>("SubCanvas.SubListBox"),
                             [row] { return ShopCard(row).Find("ItemCreateCanvas"); });
                const int kind = ShopCard(row).Find("ItemCreateCanvas")->getTag();
                SCOPED_TRACE("building " + std::to_string(kind) + " from the edge " + std::to_string(int(edge.x)) +
                             "," + std::to_string(int(edge.y)) + (held ? ", the camera held" : "") +
                             (power ? ", a grown player" : ""));
                game.tap(ShopCard(row).Find("ItemCreateCanvas"));
                game.run(1);
                if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
                game.run(0.5);
                INode* site = HomeScene()->GetTestAddNode();
                if (IsShown(ShopFrame::m_pThis)) {
                    // Only the trading post waits for a guild.
                    EXPECT_EQ(site, nullptr);
                    game.pressBack();
                    game.run(0.5);
                    LockHomeCamera(false);
                    continue;
                }
                ASSERT_TRUE(site);
                ++offers;
                // A new power's title is celebrated over the city for a moment, over the offer too, which stays.
                WaitOutTheTitleFlyer(game);
                EXPECT_THAT(WhatHidesTheOffer(site), testing::IsEmpty());
                EXPECT_EQ(HomeScene()->GetMapLayer()->IsOffsetLocked(), held) << "the offer let go of the hold";
                if (kind == kBarracks && held)
                    game.screenshot("firsthour_new_barracks_held_" + GetParam().shotSuffix());
                game.tap(CancelOf(site));
                game.run(0.3);
                LockHomeCamera(false);
                ASSERT_FALSE(HomeScene()->GetTestAddNode());
            }
        }
    }
    EXPECT_GE(offers, 40) << "the shop's buildings, twice";
}

// The words over the buildings beside an offer never lie on its buttons: the offer dragged so that its cancel button
// comes onto the keep's tip, the tip slides aside or folds away.
TEST_P(NewBuildingOffer, ItsButtonsStandOverTheTipsBesideIt) {
    constexpr int kTip = 10004;
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { server::city::changeBuilding(account, KeepOf(account))->level = 2; });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const Building* keep = GetMainPlayer()->GetCityCenter();
    ASSERT_TRUE(keep && keep->node);
    const auto tip = [keep] {
        const engine::Node* shown = keep->node->getChildByTag(kTip);
        return shown && shown->isVisible() ? shown : nullptr;
    };
    ASSERT_TRUE(tip()) << "the keep asks to be upgraded";
    const Controls card(BuildingCard(game, kWatchtower, kShopMilitary));
    ASSERT_TRUE(card);
    game.tap(card.Root());
    game.waitUntil([] { return !IsShown(ShopFrame::Instance()) && HomeScene()->GetTestAddNode(); });
    game.run(1);
    INode* site = HomeScene()->GetTestAddNode();
    const D_Control* cancel = CancelOf(site);
    ASSERT_TRUE(cancel);
    const engine::Point from = PictureOfBuilding(site).center();
    game.drag(from, from + (DrawnBox(tip()).center() - Driver::centerOf(cancel)), 1);
    game.run(0.5);
    ASSERT_EQ(HomeScene()->GetTestAddNode(), site);
    const engine::Rect buttons = DrawnBox(cancel->getParent());
    ASSERT_TRUE(buttons.intersects(DrawnBox(keep->node))) << "the offer was dragged beside the keep";
    if (const engine::Node* words = tip(); words && words->getScale() > 0) {
        EXPECT_FALSE(DrawnBox(words).intersects(buttons)) << "the keep's tip lies on the offer's buttons";
    }
    game.screenshot("firsthour_new_building_by_a_tip_" + GetParam().shotSuffix());
}

// The buttons of a building on offer stand clear of its neighbours: a Treasury offered after a Spell Workshop was built
// beside the town had its cancel button on the workshop, and the workshop's on the Crystal Spring.
TEST_P(NewBuildingOffer, ItsButtonsStandClearOfItsNeighbours) {
    Driver game(GetParam());
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::city::changeBuilding(account, KeepOf(account))->level = 4;
        setBalance(account, Currency::Money, 10'000);
        setBalance(account, Currency::Crystal, 10'000);
    });
    game.run(1);
    const auto neighbourUnder = [](const INode* site) -> std::string {
        std::vector<std::pair<std::string, INode*>> others;
        for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
            if (building->node && building->node != site)
                others.emplace_back("building " + std::to_string(id), building->node);
        for (int landmark = 0; landmark <= 5; ++landmark)
            if (INode* node = HomeScene()->GetMapLayer()->GetMapNode(landmark))
                others.emplace_back("site " + std::to_string(landmark), node);
        for (const engine::Node* child : site->getChildren())
            if (const auto* form = dynamic_cast<const D_Canvas*>(child))
                for (const char* button : {"btn_ok", "btn_cancel"})
                    if (const D_Control* control = form->GetControl(button))
                        for (const auto& [name, node] : others)
                            if (PictureOfBuilding(node).intersects(control->getWorldBoundingBox()))
                                return std::string(button) + " on " + name;
        return {};
    };
    for (const uint16_t kind : {kSpellRoom, uint16_t{6}, kHeroAltar, kArena}) {
        SCOPED_TRACE(kind);
        // The first building that stands in a city of this keep lifts the power past the point of asking for a name.
        game.run(0.5);
        if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
        const size_t before = GetMainPlayer()->GetBuildingList().size();
        GetMainPlayer()->CreateBuilding(kind);
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        ASSERT_TRUE(site);
        EXPECT_EQ(neighbourUnder(site), "");
        game.screenshot("firsthour_offer_clear_" + std::to_string(kind) + "_" + GetParam().shotSuffix());
        // Each is built where it was offered, and the next is offered beside it.
        for (const engine::Node* child : site->getChildren())
            if (const auto* form = dynamic_cast<const D_Canvas*>(child))
                if (D_Control* ok = form->GetControl("btn_ok")) game.tap(ok);
        game.waitUntil([&] { return GetMainPlayer()->GetBuildingList().size() == before + 1; });
        game.waitUntil(
            [] {
                return std::ranges::all_of(GetMainPlayer()->GetBuildingList(),
                                           [](const auto& entry) { return entry.second->IsIdle(); });
            },
            600);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NewBuildingOffer,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
