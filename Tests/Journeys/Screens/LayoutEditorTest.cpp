// The layout editor: clearing the map, putting everything back, saving, and a second layout that outlives a restart.
#include <gtest/gtest.h>

#include <map>

#include "App/GameLogic.h"
#include "App/UserLocalData.h"
#include "Data/Records/Building.h"
#include "Data/Text.h"
#include "Model/EditPlayer.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Support/Driver.h"
#include "UI/City/EditFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

// Plays the editor by taps and compares where buildings stand in three places: the editor's copy,
// the player's own city and the server's account. ItHoldsAfterARestart runs three games in turn:
// one raises the centre, one makes and saves two layouts, and the last opens the editor again to
// see what was kept. Editor holds the gestures they need. Places are compared by building id where
// identity matters, and as sorted Spots where buildings of one kind and level may have been
// exchanged.
constexpr const char* kList = "CanvasSoldier.ListBoxSoldier";
constexpr TextId kEmptyTray{170300};

struct Place {
    int x;
    int y;
    bool operator==(const Place&) const = default;
};

// Where a building of one kind and level stands; buildings alike may change places.
struct Spot {
    // Comes from EditFrame::MakeKey. Dividing by 1000 gives back the base id, so 12003 belongs to
    // base id 12.
    int key;
    int x;
    int y;
    // Compares key, then x, then y, in the order of the fields, which puts buildings alike next to
    // each other when sorted.
    auto operator<=>(const Spot&) const = default;
};

// Sorting makes the result independent of which building stands where among its likes: two of one
// key that swap (10,10) and (20,10) still give the same list.
std::vector<Spot> SpotsOf(const std::vector<Building*>& buildings) {
    std::vector<Spot> spots;
    for (const Building* building : buildings)
        spots.push_back({EditFrame::MakeKey(building->GetBaseID(), building->GetLvl()), building->GetPosX(), building->GetPosY()});
    std::ranges::sort(spots);
    return spots;
}


// Asks for both the game state and the frame, since taps need the frame to be on screen as well.
bool InEditor() {
    return GameLogic::Instance()->GetState() == E_Game_State::EditLayout && IsShown(g_pEditFrame);
}

// Keyed by id, so two buildings alike that swap places do count as a difference here, unlike in
// SpotsOf.
std::map<int, Place> PlacesOf(const std::vector<Building*>& buildings) {
    std::map<int, Place> places;
    for (const Building* building : buildings) places[building->GetID()] = {building->GetPosX(), building->GetPosY()};
    return places;
}

// Keeps to movable buildings, because the result is compared as a whole with the editor's list;
// one extra id would make the maps unequal.
std::map<int, Place> OwnPlaces() {
    std::vector<Building*> movable;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (building->IsMovable()) movable.push_back(building);
    }
    return PlacesOf(movable);
}

std::map<int, Place> ServerPlaces(Driver& game) {
    std::map<int, Place> places;
    game.withAccount([&](server::Account& account) {
        for (const auto& [id, building] : server::buildingsOf(account)) {
            // Obstacles are left out so that the ids match those that the editor handles.
            if (server::city::classOf(account, building) != server::city::BuildingClass::Obstacle) places[id] = {building.x, building.y};
        }
    });
    return places;
}

// Keeps a reference to the Driver, which must outlive it.
class Editor {
public:
    explicit Editor(Driver& game) : m_game(game) {}

    void open() {
        m_game.run(1);  // the display slides in
        m_game.tap(GameFrame::Instance(), "EditHomeCanvas");
        m_game.waitUntil(InEditor);
        m_game.run(0.5);
    }

    // Centres the camera on the cell, as a player's drag would, and taps it.
    void tapCell(int x, int y) {
        IMap* map = scene()->GetMapLayer();
        const engine::Point at = map->GetMapPositionByCell(0, x, y, true);
        map->CameraMoveTo(static_cast<int>(at.x), static_cast<int>(at.y), 0);
        m_game.run(0.1);
        // The point on the screen is worked out only after the camera has moved and a moment has
        // run, since it depends on where the camera stands.
        m_game.tapAt(map->GetScenePoint(x, y));
        m_game.run(0.2);
    }

    void tapFirstItem() {
        auto* box = dynamic_cast<D_ListBox*>(Driver::find(g_pEditFrame, kList));
        ASSERT_TRUE(box && box->Count() > 0);
        m_game.tap(Controls(box->Data(0)).Find("ItemCanvas"));
        m_game.run(0.2);
    }

    // Puts each listed building back where one of its kind and level stood: the small ones first, and of a size the
    // farthest first, so that no picture placed before covers a cell still to be tapped.
    void putBack(std::vector<Spot> spots) {
        // Sorts by size, then by depth, a smaller x + y lying farther back. Size 2 at (10,10)
        // gives (2, 24) and at (20,15) gives (2, 39), so the first is placed first; size 3 at
        // (5,5) gives (3, 16) and still comes after both.
        const auto order = [](const Spot& spot) {
            // A throwaway building, made only to reach the size in the record of its base id.
            Building sample;
            sample.SetBaseID(static_cast<uint16_t>(spot.key / 1000));
            const int size = sample.GetBuildInfo()->Lattice1;
            return std::pair(size, spot.x + spot.y + 2 * size);
        };
        std::ranges::sort(spots, [&](const Spot& a, const Spot& b) { return order(a) < order(b); });
        for (const Spot& spot : spots) {
            // After a placement the editor may already hold the next building of the same group;
            // the list is tapped only when the hand is empty or holds another kind.
            if (!GetEditPlayer()->GetPlacingBuilding() || GetEditPlayer()->GetPlacingBuilding()->Key() != spot.key)
                choose(spot.key);
            const int before = g_pEditFrame->GetCanMoveBuildingCount();
            tapCell(spot.x, spot.y);
            // One fewer in the tray proves that the tap placed something. On failure this leaves
            // putBack only, and the caller runs on.
            ASSERT_EQ(g_pEditFrame->GetCanMoveBuildingCount(), before - 1) << "placed at " << spot.x << "," << spot.y;
        }
    }

    // Scrolls the list to the group, as a swipe would, and taps it.
    void choose(int key) {
        auto* box = Driver::find(g_pEditFrame, kList) ? dynamic_cast<D_ListBox*>(Driver::find(g_pEditFrame, kList)) : nullptr;
        ASSERT_TRUE(box);
        for (int index = 0; index < box->Count(); ++index) {
            D_Control* item = Controls(box->Data(index)).Find("ItemCanvas");
            // The item's tag carries the same key as Spot, which is how a group is found whatever
            // its position in the list.
            if (!item || item->getTag() != key) continue;
            box->AdjustViewAtPos(index);
            m_game.run(0.1);
            m_game.tap(item);
            m_game.run(0.2);
            ASSERT_EQ(GetEditPlayer()->GetPlacingBuilding()->Key(), key);
            return;
        }
        FAIL() << "no list item for " << key;
    }

    static EditScene* scene() { return SceneManager::GetInstance()->GetEditScene(); }

private:
    Driver& m_game;
};

// The level is set on the server's account in a game of its own, so the games that follow start
// with it.
void RaiseTheKeep(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        for (const auto& [id, building] : server::buildingsOf(account)) {
            if (server::kindOf(account, building) == server::BuildingKind::Centre)
                server::city::changeBuilding(account, id)->level = 6;
        }
    });
    game.run(1);
}

// Clears the map, is refused a save, puts everything back and saves; then makes a second layout with one building
// moved, saves it and leaves.
void MakeTwoLayouts(const DriverOptions& options, const std::string& suffix, Place& moved, int& movedId) {
    Driver game(options);
    game.enterCity();
    Editor editor(game);
    editor.open();
    game.screenshot("layout_editor_" + suffix);
    // Every building stands in the city: the empty tray says how one comes into it.
    const auto* tray = dynamic_cast<const D_ListBox*>(Driver::find(g_pEditFrame, kList));
    ASSERT_TRUE(tray && tray->GetEmptyLine());
    EXPECT_TRUE(tray->GetEmptyLine()->isVisible());
    EXPECT_EQ(tray->GetEmptyLine()->GetText(), GetTextInfo(kEmptyTray));
    const std::map<int, Place> original = PlacesOf(GetEditPlayer()->GetEditBuildings());
    ASSERT_FALSE(original.empty());
    EXPECT_FALSE(Driver::find(g_pEditFrame, "CanvasSave")->IsTouchEnable()) << "nothing to save yet";

    game.tap(g_pEditFrame, "CanvasClear");
    game.run(0.5);
    EXPECT_EQ(g_pEditFrame->GetCanMoveBuildingCount(), static_cast<int>(original.size()));
    EXPECT_FALSE(Driver::find(g_pEditFrame, "CanvasClear")->IsTouchEnable()) << "nothing left to clear";
    game.screenshot("layout_editor_cleared_" + suffix);

    // Collects what the game sends during the tap: an empty result shows that the refusal comes
    // from the game itself, without asking the server.
    const auto refused = game.requestsOf([&] { game.tap(g_pEditFrame, "CanvasSave"); });
    EXPECT_TRUE(refused.empty()) << "an unplaced building keeps the layout from the server";
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{34252}));

    // Taken after the clearing: the buildings in the tray still carry the places they stood on,
    // and putBack works from these.
    const std::vector<Spot> spots = SpotsOf(GetEditPlayer()->GetEditBuildings());
    editor.putBack(spots);
    EXPECT_EQ(SpotsOf(GetEditPlayer()->GetEditBuildings()), spots);
    game.screenshot("layout_editor_back_" + suffix);
    game.tap(g_pEditFrame, "CanvasSave");
    game.waitUntil([] { return !GetEditPlayer()->IsAwaitingAnswer() && !GetEditPlayer()->IsModified(); });
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{34270}));
    // Read anew instead of using the map from before the clearing, because buildings alike may
    // have come back in each other's places.
    const std::map<int, Place> saved = PlacesOf(GetEditPlayer()->GetEditBuildings());
    EXPECT_EQ(ServerPlaces(game), saved);

    // The second slot starts as a copy of the first; one building moves to free ground.
    game.tap(g_pEditFrame, "CanvasHomeLayout.CanvasNum2");
    game.run(0.5);
    // The index counts from zero, so the button CanvasNum2 is layout 1.
    EXPECT_EQ(g_pEditFrame->GetHomeLayoutIndex(), 1);
    EXPECT_EQ(PlacesOf(GetEditPlayer()->GetEditBuildings()), saved);

    // The one nearest the front, which no other picture covers.
    Building* building = nullptr;
    for (Building* candidate : GetEditPlayer()->GetEditBuildings()) {
        // The larger sum lies nearer the front: (30,12) with 42 is chosen over (20,20) with 40.
        if (!building || candidate->GetPosX() + candidate->GetPosY() > building->GetPosX() + building->GetPosY())
            building = candidate;
    }
    ASSERT_TRUE(building);
    // Set before the lambda below, which looks the building up by this id.
    movedId = building->GetID();
    game.withAccount([&](server::Account& account) {
        // A copy of the server's record, so the search tries cells 10, 12, 14 and so on in the
        // building's row without moving the real one.
        server::Building probe = *server::findBuilding(account, movedId);
        for (probe.x = 10; probe.x < 70 && !server::city::standsFree(account, probe); probe.x += 2) {
        }
        moved = {probe.x, probe.y};
    });
    // The tap selects the building, and ClearBtn then sends just that one to the tray, where
    // CanvasClear would send them all.
    editor.tapCell(building->GetPosX(), building->GetPosY());
    game.tap(g_pEditFrame, "ButtomCanvas.ClearBtn");
    game.run(0.5);
    ASSERT_EQ(g_pEditFrame->GetCanMoveBuildingCount(), 1);
    game.screenshot("layout_editor_list_" + suffix);
    editor.putBack({{EditFrame::MakeKey(building->GetBaseID(), building->GetLvl()), moved.x, moved.y}});
    game.tap(g_pEditFrame, "CanvasSave");
    // Leaving waits for the server's answer, so that the checks after the exit meet a finished
    // save.
    game.waitUntil([] { return !GetEditPlayer()->IsAwaitingAnswer() && !GetEditPlayer()->IsModified(); });

    game.tap(g_pEditFrame, "CanvasExit");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    EXPECT_EQ(OwnPlaces().at(movedId), moved);
    EXPECT_EQ(ServerPlaces(game).at(movedId), moved);
}

void ItHoldsAfterARestart(const DriverOptions& options, const std::string& suffix) {
    InNewProcess([&] { RaiseTheKeep(options); });
    // Filled in only inside the other process; here both keep their zeros, so the checks below
    // count differences instead of looking for this id.
    Place moved{};
    int movedId = 0;
    InNewProcess([&] {
        MakeTwoLayouts(options, suffix, moved, movedId);
        // An ASSERT that fails in MakeTwoLayouts merely returns from it, so its failures are
        // looked for once more here.
        ASSERT_FALSE(testing::Test::HasFailure());
    });

    Driver game(options);
    game.enterCity();
    // The values made in the other life are not shared; find the building that stands apart from its first layout.
    Editor editor(game);
    editor.open();
    EXPECT_EQ(g_pEditFrame->GetHomeLayoutIndex(), 1) << "the chosen layout is remembered";
    const std::map<int, Place> second = PlacesOf(GetEditPlayer()->GetEditBuildings());
    EXPECT_EQ(second, OwnPlaces());
    game.screenshot("layout_editor_second_" + suffix);

    game.tap(g_pEditFrame, "CanvasHomeLayout.CanvasNum1");
    game.run(0.5);
    EXPECT_EQ(g_pEditFrame->GetHomeLayoutIndex(), 0);
    const std::map<int, Place> first = PlacesOf(GetEditPlayer()->GetEditBuildings());
    int differing = 0;
    // Adds 1 for each id whose place is not the same in both layouts; at() throws if the second
    // layout lacks a building of the first.
    for (const auto& [id, place] : first) differing += !(second.at(id) == place);
    EXPECT_EQ(differing, 1) << "the two layouts differ by the one moved building";

    game.tap(g_pEditFrame, "CanvasExit");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    // Nothing was saved after the switch: choosing the first slot and leaving is enough for both
    // the city and the server to take up its places.
    EXPECT_EQ(OwnPlaces(), first);
    EXPECT_EQ(ServerPlaces(game), first);
}

}  // namespace

TEST(LayoutEditor, ClearRefusedPutBackSavedSwitchedAndKeptOverARestart) {
    // Runs with the default options; the suffix only keeps the screenshots of the two tests apart.
    ItHoldsAfterARestart({}, "en");
}

TEST(LayoutEditor, TheSameInArabicOnAWideScreen) {
    ItHoldsAfterARestart({.width = 1280, .height = 720, .language = "ar"}, "ar");
}
