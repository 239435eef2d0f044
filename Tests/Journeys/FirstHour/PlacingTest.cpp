// A building bought in the shop is first offered on free ground, where it can be built at once, never on another one.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "App/Settings.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"

namespace {

// A mine, a store, a tower, a wall and the hero post: the kinds a first hour buys, of several sizes.
constexpr uint16_t kKeep = 1;
constexpr int kAway = -14;  // cells from the keep on both axes, to free ground that the starting city leaves
constexpr int kKinds[] = {4, 5, 6, 7, 8, 9, 15, 16, 12, 17};

class Placing : public testing::TestWithParam<DriverOptions> {};

}  // namespace

TEST_P(Placing, OffersEveryNewBuildingOnFreeGround) {
    for (const int power : {319, 1500}) {
        SCOPED_TRACE(power);
        InNewProcess([&] {
            Driver game(GetParam());
            game.enterCity();
            game.withAccount([&](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, power); });
            game.run(1);
            // With the keep in the middle of the window, the place under the window's middle is taken.
            const Building* keep = GetMainPlayer()->GetBuildingByBaseId(kKeep);
            ASSERT_TRUE(keep);
            IMap* map = HomeScene()->GetMapLayer();
            for (const int kind : kKinds) {
                const engine::Point middle = map->GetMapPositionByCell(0, keep->GetPosX() + 2, keep->GetPosY() + 2, true);
                map->CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
                EXPECT_TRUE(HomeScene()->TestAddBuilding(kind, 0, -1, -1)) << "building " << kind;
            }
        });
    }
}

// A strong player's building is offered where the window looks when that ground is free; the regional edition seeks
// free ground round the middle of the city first, as it does for a beginner.
INSTANTIATE_TEST_SUITE_P(Windows, Placing,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// A city whose ground is taken but for a strip along one of its two upper edges, near the keep, and a patch far
// from it: the strip is too narrow for a gold mine once the two cells that the map and the server keep free there are
// left, so the mine is offered on the patch, where its check button takes it and the server builds it.
TEST(PlacingByTheEdges, AnOfferNeverStandsOnTheCellsTheUpperEdgesKeepFree) {
    static constexpr int kGoldMine = 4, kBoulder = 52;
    static constexpr int kMineAcross = 6, kBoulderAcross = 4;  // with their roads
    static constexpr int kCells = 84;
    static constexpr Cell kPatch{70, 70};
    InNewProcess([] {
        Driver game;
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::city::changeBuilding(account, KeepOf(account))->level = 5;
            server::setBalance(account, Currency::Money, 100'000);
            server::setBalance(account, Currency::Crystal, 100'000);
            const auto left = [&](int x, int y) {
                const bool strip = y < kMineAcross + 1 && x >= kCells / 2 - 12 && x < kCells / 2 + 12;
                const bool open = x >= kPatch.x - 1 && x < kPatch.x + kMineAcross + 1 && y >= kPatch.y - 1 &&
                                  y < kPatch.y + kMineAcross + 1;
                return strip || open;
            };
            for (int y = 2; y + kBoulderAcross <= 83; ++y) {
                for (int x = 2; x + kBoulderAcross <= 83; ++x) {
                    const server::Building boulder{.baseId = kBoulder, .level = 1, .x = x + 1, .y = y + 1};
                    bool keptOpen = false;
                    for (int dy = 0; dy < kBoulderAcross; ++dy)
                        for (int dx = 0; dx < kBoulderAcross; ++dx) keptOpen |= left(x + dx, y + dy);
                    if (!keptOpen && server::city::standsFree(account, boulder))
                        server::city::addBuilding(account, boulder);
                }
            }
        });
        game.run(1);
    });
    InNewProcess([] {
        Driver game;
        game.enterCity();
        game.run(1);
        const size_t before = GetMainPlayer()->GetBuildingList().size();
        GetMainPlayer()->CreateBuilding(kGoldMine);
        game.run(0.5);
        const INode* node = HomeScene()->GetTestAddNode();
        ASSERT_TRUE(node);
        const Cell offered{node->cellX, node->cellY};
        SCOPED_TRACE("offered on " + std::to_string(offered.x) + "," + std::to_string(offered.y));
        EXPECT_GE(std::min(offered.x, offered.y) - 1, 2) << "on the cells kept free";
        HomeScene()->DoBuildingCreate();
        game.waitUntil([&] { return GetMainPlayer()->GetBuildingList().size() == before + 1; });
        const auto& buildings = GetMainPlayer()->GetBuildingList();
        EXPECT_TRUE(std::ranges::any_of(buildings, [&](const auto& entry) {
            return entry.second->GetBaseID() == kGoldMine && entry.second->GetPosX() == offered.x &&
                   entry.second->GetPosY() == offered.y;
        }));
    });
}

TEST(PlacingInTheEdition, RegionalTheEditionOffersEveryBuildingRoundTheMiddle) {
    Driver game;
    game.enterCity();
    game.withAccount([](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, 1500); });
    game.run(1);
    ASSERT_GT(GetMainPlayer()->GetBattlePower(), 999u) << "no beginner";
    const Building* keep = GetMainPlayer()->GetBuildingByBaseId(kKeep);
    ASSERT_TRUE(keep);
    IMap* map = HomeScene()->GetMapLayer();
    const auto offered = [&](Cell look, bool edition) {
        Settings().halvexEdition = edition;
        const engine::Point point = map->GetMapPositionByCell(0, look.x, look.y, true);
        map->CameraMoveTo(static_cast<int>(point.x), static_cast<int>(point.y), 0);
        game.run(0.3);
        const bool free = HomeScene()->TestAddBuilding(kKinds[0], 0, -1, -1);
        const INode* node = HomeScene()->GetTestAddNode();
        Settings().halvexEdition = false;
        return std::pair{free, Cell{node->cellX, node->cellY}};
    };
    const auto near = [](Cell one, Cell other) { return std::abs(one.x - other.x) + std::abs(one.y - other.y) <= 2; };
    // Free ground that the window looks at, away from the middle.
    const Cell look{keep->GetPosX() + kAway, keep->GetPosY() + kAway};
    const auto [free, cell] = offered(look, false);
    ASSERT_TRUE(free && near(cell, look)) << "the window's middle, which is free";
    const auto [freeInEdition, edition] = offered(look, true);
    EXPECT_TRUE(freeInEdition);
    EXPECT_FALSE(near(edition, look)) << "round the middle of the city";
}
