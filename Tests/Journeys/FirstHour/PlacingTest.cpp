// A building bought in the shop is first offered on free ground, where it can be built at once, never on another one.
#include <gmock/gmock.h>

#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Power.h"
#include "Support/Driver.h"

namespace {

// A mine, a store, a tower, a wall and the hero post: the kinds a first hour buys, of several sizes.
constexpr uint16_t kKeep = 1;
constexpr int kKinds[] = {4, 5, 6, 7, 8, 9, 15, 16, 12, 17};

}  // namespace

TEST(Placing, OffersEveryNewBuildingOnFreeGround) {
    for (const int power : {319, 1500}) {
        SCOPED_TRACE(power);
        InNewProcess([&] {
            Driver game;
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
