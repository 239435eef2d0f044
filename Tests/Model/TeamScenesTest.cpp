// The team-defence room and the layout editor of a team-defence base, drawn from their maps.
#include "App/Stage.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/GuardScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TeamScene.h"

namespace {

// The tests drive the team-defence room and the layout editor held by the scene manager, so each
// one takes its buildings out again at its end, before the fixture destroys them.
class TeamScenes : public ModelTest {
protected:
    // It runs even when a failed ASSERT ends the test body early, so the buildings listed in made
    // are still handed back to the manager that created them.
    ~TeamScenes() override {
        for (Building* building : made) GameObjectManager::Instance()->DestoryObject(building);
    }

    // A building of the first kind that the test wants, at a layout cell.
    Building* Make(bool wall, int x, int y) {
        // Type 1 with SubType 4 counts as a wall here. Records with Lattice1 0 are passed over,
        // and so are those the manager can't create. Null means that no record fits, so callers
        // assert the result before using it.
        for (const auto& [id, info] : StaticDB::Instance()->GetBuildings()) {
            if ((info.Type == 1 && info.SubType == 4) != wall || info.Lattice1 == 0) continue;
            auto* building =
                static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObjectType::Building, id));
            if (!building) continue;
            building->SetLvl(1);
            building->SetPos(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
            made.push_back(building);
            return building;
        }
        return nullptr;
    }

    std::vector<Building*> made;
};

}  // namespace

TEST_F(TeamScenes, TheRoomHoldsEachPlayersBaseInItsPositionAndJoinsWallsAcrossBorders) {
    TeamScene* room = SceneManager::GetInstance()->GetTeamScene();
    ASSERT_NE(room->GetMapLayer(), nullptr);
    IMap& map = *room->GetMapLayer();
    const int columns = map.GetAreaInfo(0).cellsX;
    // Positions lie four to a row and are columns - 4 cells apart, so a smaller width would make
    // the sums below meaningless.
    ASSERT_GT(columns, 4);

    room->SetAreaEnabled(5, true);
    room->SetAreaEnabled(5, true);
    room->SetAreaEnabled(6, true);
    room->SetAreaEnabled(6, false);
    // Disabling a position that was never enabled has to pass without effect.
    room->SetAreaEnabled(7, false);
    EXPECT_TRUE(room->HasAreaMark(5)) << "one mark, however often it is enabled";
    EXPECT_FALSE(room->HasAreaMark(6));

    Building* keep = Make(false, 4, 5);
    ASSERT_NE(keep, nullptr);
    ASSERT_TRUE(room->AddBuilding(5, keep));
    const auto all = room->GetAllBuildin();
    ASSERT_EQ(all.size(), 1u);
    // Position 5 lies in column 1, row 1. With x 4 that gives (columns - 4) + 4 + 2 = columns + 2,
    // where the last 2 is the margin before an area's first layout cell.
    EXPECT_EQ(all.at(keep).x, (5 % 4) * (columns - 4) + 4 + 2) << "the room-wide cell of its area cell";
    EXPECT_EQ(all.at(keep).y, (5 / 4) * (map.GetAreaInfo(0).cellsY - 4) + 5 + 2);

    // A wall on the right border of position 0 is the same ground as the left border of position 1.
    Building* left = Make(true, columns - 6, 10);
    // With the margin of 2, the left wall stands at room column columns - 4 and this one at
    // (columns - 4) + 0 + 2 = columns - 2, so they are neighbours two cells apart. Layout row 10
    // becomes row 12 in the lookups.
    Building* right = Make(true, 0, 10);
    ASSERT_TRUE(left && right);
    ASSERT_TRUE(room->AddBuilding(0, left));
    ASSERT_TRUE(room->AddBuilding(1, right));
    EXPECT_EQ(room->IsWall(1, 0, 12), left->node) << "looked up across the border";
    EXPECT_EQ(room->IsWall(0, columns - 2, 12), right->node);
    EXPECT_EQ(right->node->status, 3) << "joined to the left";
    // Positions 3 and 4 follow each other in number but lie at opposite ends of two rows, so a
    // lookup must not run on from one to the other.
    EXPECT_EQ(room->IsWall(3, columns - 2, 12), nullptr) << "the last column of the room has no right neighbour";
    EXPECT_EQ(room->IsWall(4, 0, 12), nullptr) << "the first column has no left neighbour";
    room->RemoveArea(0);
    EXPECT_EQ(right->node->status, 0) << "its neighbour left with position 0";
    EXPECT_EQ(room->GetAreaNodes(0), nullptr);

    room->RotateArea(5, 1);
    const auto turned = room->GetAllBuildin();
    ASSERT_TRUE(turned.contains(keep));

    room->SetSelectedArea(5);
    EXPECT_TRUE(room->GetSelectionFrame()->isVisible());
    Stage::Instance()->ShowMap(&map);
    game.run(0.5);
    game.screenshot("team_room_scene");
    // The areas go before the fixture's destructor destroys the buildings that stand in them.
    // Position 0 was emptied above.
    room->RemoveArea(1);
    room->RemoveArea(5);
}

TEST_F(TeamScenes, TheLayoutTurnsByQuarterTurnsAndItsFrameFades) {
    GuardScene* layout = SceneManager::GetInstance()->GetGuardScene();
    ASSERT_NE(layout->GetMapLayer(), nullptr);
    Building* keep = Make(false, 6, 3);
    ASSERT_NE(keep, nullptr);
    ASSERT_TRUE(layout->AddBuilding(keep, false, 6, 3));
    EXPECT_EQ(layout->GetAllBuilding().at(keep), (Cell{6, 3}));
    for (int turn = 0; turn < 4; ++turn) layout->RotateMap();
    ASSERT_TRUE(layout->GetAllBuilding().contains(keep));
    EXPECT_EQ(layout->GetAllBuilding().at(keep), (Cell{6, 3})) << "four quarter turns bring it back";

    layout->ShowAreaBase(2.0f);
    // One second of a two-second fade is half of 255, and 127.5 is cut to 127.
    layout->UpdateAreaBase(1.0f);
    EXPECT_EQ(layout->GetAreaBaseOpacity(), 127);
    layout->UpdateAreaBase(-1.0f);
    EXPECT_EQ(layout->GetAreaBaseOpacity(), 127) << "a negative frame time changes nothing";
    layout->HideAreaBase(3.0f);
    // Hiding over three seconds takes off 255 / 3 = 85 a second, counted from the full range and
    // not from the current value: 127 - 85 = 42.
    layout->UpdateAreaBase(1.0f);
    EXPECT_EQ(layout->GetAreaBaseOpacity(), 42) << "the fade goes on from where it was";
    layout->ShowAreaBase(2.0f);
    // Five seconds overshoot the two-second fade, and the opacity stops at 255.
    layout->UpdateAreaBase(5.0f);
    EXPECT_EQ(layout->GetAreaBaseOpacity(), 255);

    Stage::Instance()->ShowMap(layout->GetMapLayer());
    game.run(0.5);
    game.screenshot("team_layout_scene");
    layout->RemoveBuilding(keep);
}
