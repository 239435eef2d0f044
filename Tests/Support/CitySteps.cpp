#include "Support/CitySteps.h"

#include <gtest/gtest.h>

#include <utility>

#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kRowsBelowTheKeep = 6;
constexpr int kGroundCells = 84;  // across the city's ground

}  // namespace

void PlaceBesideTheKeep(server::Account& account, server::Building building) {
    const server::Building& centre = server::buildingsOf(account).begin()->second;
    building.x = centre.x;
    building.y = centre.y + kRowsBelowTheKeep;
    // A full row goes on at the start of the next.
    while (!server::city::standsFree(account, building)) {
        if (++building.x < kGroundCells) continue;
        building.x = 0;
        ++building.y;
        ASSERT_LT(building.y, kGroundCells) << "no room for building " << building.baseId;
    }
    server::city::addBuilding(account, building);
}

int KeepOf(const server::Account& account) {
    for (const auto& [id, building] : server::buildingsOf(account))
        if (building.baseId == kCityCentre) return id;
    return 0;
}

void SelectBuilding(Driver& game, uint16_t baseId) {
    const Building* building = GetMainPlayer()->GetBuildingByBaseId(baseId);
    ASSERT_TRUE(building) << "no building of kind " << baseId;
    SelectBuilding(game, *building);
}

void SelectBuilding(Driver& game, const Building& building) {
    const int half = building.GetBuildInfo()->Lattice1 / 2;
    const auto middle = [&] {
        return HomeScene()->GetMapLayer()->GetScenePoint(building.GetPosX() + half, building.GetPosY() + half);
    };
    // A building by the map's edge may lie outside the window, or under the display's edge or its columns.
    constexpr float kEdge = 80;
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point at = middle();
    if (at.x < kEdge || at.y < kEdge || at.x > window.width - kEdge || at.y > window.height - kEdge ||
        (building.node && !WhatHides(building.node, GameFrame::Instance()).empty()))
        DragIntoView(game, middle);
    game.tapAt(middle());
    game.run(0.5);
    // A figure that stands in front of the building takes the tap: another place of its footprint is tried then.
    const int width = building.GetBuildInfo()->Lattice1;
    for (const auto& [dx, dy] : {std::pair{1, 1}, {width - 1, width - 1}, {1, width - 1}}) {
        if (GetMainPlayer()->GetPickedBuilding() == &building) return;
        game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(building.GetPosX() + dx, building.GetPosY() + dy));
        game.run(0.5);
    }
}

void TapBuildingButton(Driver& game, uint16_t baseId, const std::string& button) {
    const Building* building = GetMainPlayer()->GetBuildingByBaseId(baseId);
    ASSERT_TRUE(building) << "no building of kind " << baseId;
    TapBuildingButton(game, *building, button);
}

void TapBuildingButton(Driver& game, const Building& building, const std::string& button) {
    ASSERT_NO_FATAL_FAILURE(SelectBuilding(game, building));
    game.tap(GameFrame::Instance(), button);
    game.run(0.5);
}

void TapSiteButton(Driver& game, int side) {
    game.run(1);
    const SelfScene& home = *HomeScene();
    // The right one is placed first.
    INode* button = home.GetSiteButton(side > 0 ? 0 : 1);
    ASSERT_TRUE(button) << "the site shows no buttons";
    game.tapAt(button->GetTextureBase()->getWorldBoundingBox().center());
}

void TapTheLandmark(Driver& game, HomeLandmark landmark) {
    IMap& map = *HomeScene()->GetMapLayer();
    const INode* node = map.GetMapNode(static_cast<int>(landmark));
    ASSERT_TRUE(node) << "the home map has no landmark " << static_cast<int>(landmark);
    map.CameraMoveTo(static_cast<int>(node->getPositionX()), static_cast<int>(node->getPositionY()), 0);
    game.run(0.2);
    game.tapAt(node->convertToWorldSpace({}));
}

void LetTheBuildingGo(Driver& game) {
    HomeScene()->SetSelectedStatus(nullptr, false);
    GetMainPlayer()->PickUpGameObject(nullptr, false);
    GameFrame::Instance()->RefreshTipBtn(false);
    game.run(0.5);
}

void StartTheUpgrade(Driver& game, const Building& building) {
    game.tap(GameFrame::Instance(), "ButtomCanvas.UpgradeBtn");
    game.waitUntil([] { return IsShown(g_pBuildUpgradeFrame); });
    game.run(0.3);
    game.tap(g_pBuildUpgradeFrame, "CanvasMain.CanvsTop.InfoCanvs.CanvasUpgrade.UpgradeBtn");
    game.waitUntil([&building] { return !building.IsIdle(); });
    game.run(0.3);
}

void SetPowerAndWaitOutItsGreeting(Driver& game, uint32_t power) {
    GetMainPlayer()->SetBattlePower(power);
    game.run(1);
    if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
    WaitOutTheTitleFlyer(game);
}

void WaitOutTheTitleFlyer(Driver& game) {
    game.waitUntil(
        [] {
            const D_Control* flyer = GameFrame::Instance()->ui().FindOptional("ImageNobilityIconPlay");
            return !flyer || !flyer->IsVisibleEx();
        },
        30);
}

void OpenTheDailyLogin(Driver& game) {
    game.tap(GameFrame::Instance(), "CashRewardCanvas");
    game.waitUntil([] { return IsShown(CashRewardFrame::m_pThis); });
    game.tap(CashRewardFrame::m_pThis, "CanvasTab_2");
    game.run(0.5);
}

void CloseTheRewards(Driver& game) {
    game.tap(CashRewardFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(CashRewardFrame::m_pThis); });
}
