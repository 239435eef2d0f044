// The arena and the scene of the battles between heroes alone, drawn from their map files.
#include "App/Stage.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TorchScene.h"

namespace {

using WarScenes = ModelTest;

// The counts asserted below, twelve entry points and six node groups, hold for this map, so
// another number here needs them changed too.
constexpr int kBest3Map = 15;

}  // namespace

TEST_F(WarScenes, TheArenaLaysOutBothKeepsAndSendsHeroesOnlyFromItsZones) {
    ArenaScene* arena = SceneManager::GetInstance()->GetArenaScene();
    ASSERT_NE(arena->GetMapLayer(), nullptr);
    ASSERT_EQ(arena->GetZones().size(), 6u) << "a zone on each of three roads for each side";
    for (int side : {0, 1}) {
        ASSERT_NE(arena->GetMainBuilding(side), nullptr);
        EXPECT_NE(arena->GetMainBuilding(side)->node, nullptr);
    }
    EXPECT_EQ(arena->GetMainBuilding(2), nullptr);

    IMap& map = *arena->GetMapLayer();
    const CellTypeInfo& zone = arena->GetZones().front();
    // Addresses are compared, not contents: the lookups by camp and by cell must hand back the
    // very element that GetZones holds.
    EXPECT_EQ(arena->GetCellTypeInfoByCamp(zone.Type, zone.Id), &zone);
    EXPECT_EQ(arena->GetCellTypeInfoByCamp(zone.Type, 99), nullptr);
    // The cell is turned into a map position here and back into its zone on the next line, so the
    // two conversions have to agree.
    const engine::Point inside = map.GetMapPositionByCell(0, zone.x, zone.y, true);
    EXPECT_EQ(arena->GetCellTypeInfo(static_cast<int>(inside.x), static_cast<int>(inside.y)), &zone);
    // x2 is exclusive: a zone with x 3 and x2 6 covers columns 3, 4 and 5. Column 6 may lie in
    // another zone or in none, so the result is compared with this zone and not with null.
    const engine::Point behind = map.GetMapPositionByCell(0, zone.x2, zone.y, true);
    const CellTypeInfo* next = arena->GetCellTypeInfo(static_cast<int>(behind.x), static_cast<int>(behind.y));
    EXPECT_NE(next, &zone) << "the first column behind the zone is not in it";
    EXPECT_EQ(arena->GetCellTypeInfo(-5000, -5000), nullptr) << "off the map";
    const float zoom = map.GetZoomScale();
    EXPECT_GT(zoom, 0.0f);

    Stage::Instance()->ShowMap(&map);
    game.run(0.5);
    game.screenshot("arena_scene");
}

TEST_F(WarScenes, HeroesEnterTheTorchSceneAtTheMapsEntryPoints) {
    TorchScene* torch = SceneManager::GetInstance()->GetTorchScene(kBest3Map);
    ASSERT_NE(torch->GetMapLayer(), nullptr);
    ASSERT_EQ(torch->GetEntryPoints().size(), 12u) << "six on each side";
    ASSERT_EQ(torch->GetNodeGroups().size(), 6u);

    // A group shows once the number passed reaches its own. After 0, the groups from 1 up are
    // invisible and flagged as removed, yet GetMapNode still finds their nodes; after 2, all of
    // them are visible.
    torch->ShowMapNode(0);
    IMap& map = *torch->GetMapLayer();
    for (const auto& [group, index] : torch->GetNodeGroups()) {
        INode* node = map.GetMapNode(index);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->isVisible(), group <= 0) << "group " << group;
        EXPECT_EQ(node->removed, group > 0);
    }
    torch->ShowMapNode(2);
    for (const auto& [group, index] : torch->GetNodeGroups()) EXPECT_TRUE(map.GetMapNode(index)->isVisible());

    const auto& heroes = StaticDB::Instance()->GetHeroes();
    ASSERT_GE(heroes.size(), 2u);
    std::vector<Hero*> made;
    int number = 0;
    for (const auto& [baseId, info] : heroes) {
        if (number == 6) break;
        Hero* hero = GameObjectManager::Instance()->CreateHero(baseId);
        ASSERT_NE(hero, nullptr);
        made.push_back(hero);
        // Heroes alternate between the sides: number 0 takes side 0, place 0; number 1 side 1,
        // place 0; number 5 side 1, place 2.
        EXPECT_NE(torch->AddHero(hero, number % 2, number / 2), nullptr);
        ++number;
    }
    Hero* stray = GameObjectManager::Instance()->CreateHero(heroes.begin()->first);
    EXPECT_EQ(torch->AddHero(stray, 0, 40), nullptr) << "the map has no such entry";
    EXPECT_EQ(stray->node, nullptr);

    Stage::Instance()->ShowMap(&map);
    game.run(0.5);
    game.screenshot("torch_scene");
    // The scene is reset while the heroes added to it still exist; they are destroyed after that.
    torch->ResetAll();
    for (Hero* hero : made) GameObjectManager::Instance()->DestoryObject(hero);
    GameObjectManager::Instance()->DestoryObject(stray);
}
