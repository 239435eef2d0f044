// The layout editor's copy of the city, and the home layouts that it loads.
#include "App/GameLogic.h"
#include "App/UserLocalData.h"
#include "Model/EditPlayer.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Building.h"
#include "UI/City/EditFrame.h"

namespace {

// kOak serves as the obstacle here: it stands in the copy but is not edited. kBallista is the base
// id that a test writes over the watchtower's in a stored layout.
enum BaseId : uint16_t { kBarracks = 3, kWatchtower = 8, kBallista = 17, kOak = 50 };
constexpr auto kHomeLayouts = E_UserLocalDataType::HomeLayout;

class EditorCopy : public ModelTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test body starts with the editor
    // already open and half a second of game time run.
    EditorCopy() {
        player.CreateEditMap();
        game.run(0.5);
    }

    static EditPlayer& editor() { return *GetEditPlayer(); }

    // The stored layout as the copy stands, changed by `change`.
    static BuildingLayout current(const std::function<void(BuildingLayout&)>& change) {
        // Each entry is keyed by the building's id and repeats that id inside. `change` runs last,
        // on the full layout, so it may alter entries or erase them.
        BuildingLayout layout;
        for (const Building* building : editor().GetEditBuildings()) {
            layout[building->GetID()] = {.id = building->GetID(), .baseId = building->GetBaseID(),
                                         .x = building->GetPosX(), .y = building->GetPosY()};
        }
        change(layout);
        return layout;
    }

    static Building* first(uint16_t baseId) { return editor().GetBuildingByBaseId(baseId); }
};

TEST_F(EditorCopy, HoldsEveryBuildingButTheObstaclesAndStoresTheCityFirst) {
    ASSERT_EQ(GameLogic::Instance()->GetState(), E_Game_State::EditLayout);
    int movable = 0;
    // IsMovable adds 1 or 0, so this counts the buildings that the editor should offer.
    for (const auto& [id, building] : player.GetBuildingList()) movable += building->IsMovable();
    EXPECT_EQ(editor().GetEditableCount(), movable);
    EXPECT_EQ(std::ssize(editor().GetEditBuildings()), movable);
    ASSERT_TRUE(first(kOak)) << "an obstacle stands in the copy";
    // A building that is not edited has no position in the editor, which shows as an x below 0.
    EXPECT_FALSE(editor().GetBuildingPos(first(kOak)->GetID()).x >= 0) << "but is not edited";

    // The test saves nothing itself, so a layout found under the current slot was stored when the
    // editor opened. It has one entry for each movable building and none for obstacles.
    const BuildingLayout* stored = UserLocalData::Instance()->GetLayout(kHomeLayouts, editor().GetHomeLayoutIndex());
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::ssize(*stored), movable);
}

TEST_F(EditorCopy, SwitchesOnlyToTheThreeSlots) {
    // The slots run from 0 to 2, and these two values lie just outside either end.
    for (const int slot : {-1, 3}) EXPECT_FALSE(editor().SwitchToHomeLayout(slot)) << slot;
    EXPECT_TRUE(editor().SwitchToHomeLayout(2));
    EXPECT_TRUE(UserLocalData::Instance()->GetLayout(kHomeLayouts, 2)) << "an empty slot takes the present arrangement";
    // The slot was filled from the arrangement on the map, so switching to it leaves no building
    // waiting to be placed and counts as no change.
    EXPECT_EQ(g_pEditFrame->GetCanMoveBuildingCount(), 0);
    EXPECT_FALSE(editor().IsModified());
}

TEST_F(EditorCopy, ALayoutListsWhatItLacksOrPutsOnTheEdgeAndKeepsAnEvolvedTower) {
    const Building* barracks = first(kBarracks);
    const Building* tower = first(kWatchtower);
    ASSERT_TRUE(barracks && tower);
    // Taken before the load, because `tower` points at the editor's own building and would show
    // the new cell afterwards.
    const Cell towerAt{tower->GetPosX(), tower->GetPosY()};
    int missing = 0;
    int onEdge = 0;
    // Three differences go into slot 1: the tower under another base id, the barracks at x 0, and
    // one building left out. Everything else keeps its present cell.
    ASSERT_TRUE(UserLocalData::Instance()->UpdateLayout(kHomeLayouts, 1, current([&](BuildingLayout& layout) {
        layout[tower->GetID()].baseId = kBallista;  // as it was stored before the tower evolved
        layout[barracks->GetID()].x = 0;
        onEdge = barracks->GetID();
        // The building left out must be neither the tower nor the barracks, since each of those
        // stands for another case.
        auto other = std::ranges::find_if(layout, [&](const auto& entry) {
            return entry.first != tower->GetID() && entry.first != barracks->GetID();
        });
        // The id is read before the erase, which makes the iterator invalid.
        missing = other->first;
        layout.erase(other);
    })));

    ASSERT_TRUE(editor().LoadHomeLayout(1));
    EXPECT_TRUE(editor().IsModified());
    // The two are the building left out and the one on the edge. The tower is not counted: its
    // entry is found by its id, although the base id differs.
    EXPECT_EQ(g_pEditFrame->GetCanMoveBuildingCount(), 2);
    EXPECT_FALSE(editor().GetBuilding(missing)->node) << "built after the layout was stored";
    EXPECT_FALSE(editor().GetBuilding(onEdge)->node) << "a cell on the edge is no place";
    // A building that is placed has a node and one that waits in the list has none, so the tower
    // was put on the map, at its old cell.
    ASSERT_TRUE(tower->node);
    EXPECT_EQ(editor().GetBuildingPos(tower->GetID()), towerAt);

    // With two buildings still waiting to be placed, the layout cannot be saved.
    EXPECT_FALSE(g_pEditFrame->IsCanSave());
}

TEST_F(EditorCopy, MakesSixtyBuildingsAMessageAndFlagsOnlyTheLast) {
    // Buildings are added until there are 61, one more than a message holds, whatever number the
    // fixture began with. Ids count up from 600 so that each message brings a new building.
    for (int id = 600; player.GetBuildingCount() < 61; ++id) {
        Receive(MSG_RESP_CREATEBUILD{.baseId = kOak, .levelIndex = 0, .buildingId = id, .x = 4, .y = 4});
    }
    const std::vector<MSG_RESP_BUILDINFO> messages = MakeLocalBuildingMessages(player);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(std::tuple(messages[0].count, messages[0].isLast), std::tuple(60, 0));
    EXPECT_EQ(std::tuple(messages[1].count, messages[1].isLast), std::tuple(1, 1));
    EXPECT_EQ(messages[1].userId, player.GetUserId());
    // The messages follow the order of the building list, so the 61st building, the one with the
    // highest id, opens the second message.
    EXPECT_EQ(messages[1].buildings[0].buildingId, player.GetBuildingList().rbegin()->first);
}

TEST_F(EditorCopy, CopiesSignTextsSeventeenAMessageWithTheCountAtSix) {
    // Eighteen signs are one more than a message takes. They are numbered in the order of the
    // building list, so "sign 18" has to be the one that spills over.
    int written = 0;
    for (const auto& [id, building] : player.GetBuildingList()) {
        if (written == 18) break;
        player.SetBuildingText(id, "sign " + std::to_string(++written));
    }
    // The city must have at least 18 buildings, or the second message would not be needed.
    ASSERT_EQ(written, 18);
    const std::vector<MSG_RESP_DECORATIONS> messages = MakeLocalSignMessages(player);
    ASSERT_EQ(messages.size(), 2u);
    // The first message is read as raw bytes to pin the places of its fields, which the named
    // members would not show if one moved.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&messages[0]);
    EXPECT_EQ(bytes[4], 1) << "a local copy";
    // The count is two bytes, low byte first: 17 arrives as 17 and 0.
    EXPECT_EQ(bytes[6] | bytes[7] << 8, 17);
    EXPECT_EQ(messages[1].count, 1);
    EXPECT_EQ(messages[1].signs[0].text.str(), "sign 18");
}

}  // namespace
