// Where the monster siege's camera stands: on the city, clear of the siege's HUD, as a battle's camera stands on the
// camp it attacks; and how its HUD names the wave.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "App/GameLogic.h"
#include "Engine/Director.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "SiegeSteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"

namespace {

constexpr int kPower = 1500;  // opens the siege

E_DefensiveBattleStatus SiegeStatus() {
    return g_pDefensiveBattleWatchFrame ? g_pDefensiveBattleWatchFrame->GetSiegeStatus()
                                        : E_DefensiveBattleStatus::NotStarted;
}

// The city's buildings, the trees and rocks round it aside, that the window does not show whole or that the siege's
// HUD covers, by base id; the banner of a new wave passes over the city and goes.
std::vector<std::string> HiddenBuildings() {
    std::vector<std::string> hidden;
    for (const auto& [id, building] : GetChoosePlayer()->GetBuildingList()) {
        if (!building->node || !building->node->isVisible() || building->GetClass() == BuildingClass::Obstacle)
            continue;
        std::vector<std::string> covers = WhatHides(building->node, g_pDefensiveBattleWatchFrame);
        std::erase(covers, ".LabelBattleBegin");
        if (!covers.empty()) hidden.push_back(std::to_string(building->GetBaseID()) + " under " + covers.front());
    }
    return hidden;
}

class SiegeCamera : public testing::TestWithParam<DriverOptions> {};

TEST_P(SiegeCamera, StandsOnTheCityClearOfTheHud) {
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ada");
            server::setPower(account, server::PowerSource::Buildings, kPower);
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    OpenTheSiege(game);
    game.tap(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.ButtonStart");
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::DefensiveBattle &&
               IsShown(g_pDefensiveBattleWatchFrame);
    });
    game.run(1);
    // The wave is written as the entrance writes the level's battles, "A-1".
    EXPECT_EQ(Driver::text(g_pDefensiveBattleWatchFrame, "LabelBattleId"),
              GetParam().language == "ar" ? "الموجة A-1" : "Wave A-1");
    game.screenshot("siege_camera_prepare_" + GetParam().shotSuffix());
    EXPECT_THAT(HiddenBuildings(), testing::IsEmpty()) << "while the siege prepares";
    game.waitUntil([] { return SiegeStatus() == E_DefensiveBattleStatus::Battle; });
    game.run(2);
    game.screenshot("siege_camera_wave_" + GetParam().shotSuffix());
    EXPECT_THAT(HiddenBuildings(), testing::IsEmpty()) << "as the wave comes";
}

INSTANTIATE_TEST_SUITE_P(Windows, SiegeCamera,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
