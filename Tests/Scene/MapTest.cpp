// The map layers: files, cells, depth, the camera, and placing by hand, with touches sent through the dispatcher.
#include <set>

#include "App/Format.h"
#include "Engine/Director.h"
#include "Engine/Runtime.h"
#include "Battle/Simulation/SceneMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/SceneXml.h"
#include "SceneFixture.h"
#include "Support/Paths.h"

using namespace engine;
using testing::ElementsAre;

namespace {

enum MapId { kGrid = 1, kDiamonds, kPictures, kTruncated, kHostile };
enum NodeId { kHut = 1, kWalker };

// One area of 40 by 40 cells, 64 wide and 32 high, on ground of 4000 by 2000; the corner of cell
// (20, 20) is the middle, (2000, 1000). image adds attributes to the ground's own element, and
// more adds elements after it. The expected numbers in the Map tests lean on these values.
std::string MapXml(const std::string& image, const std::string& more = "") {
    return "<m><Areas><a Id='0' MapBaseType='1' MapBaseScale='1' CellX='40' CellY='40' CellWidth='64' CellHeight='32' "
           "PositionX='2000' PositionY='1000'/></Areas><Images><i MapWidth='4000' MapHeigth='2000' SceneWidth='1280' "
           "MaxZoom='1' MaxScale='1.5' ContinueTouchLive='0.5' ContinueTouchInterval='0.25' DoubleTouchInterval='1' "
           "BlockWidth='20' BlockHeight='40' " +
           image + "/></Images>" + more + "</m>";
}

// Registers small map and node files for a window of 1280 by 720. Tests that use the member map
// call open first, since it is null until then; from there on the map's touch event fills taps.
class Map : public SceneTest {
protected:
    struct Tap {
        int area;
        Point point;
        INode* node;
    };

    Map() {
        Director::instance().setWinSize({1280, 720});
        addFile("xml/map/MapList.xml",
                "<r><l><m Id='1' Type='1' FileName='xml/grid'/><m Id='2' Type='2' FileName='xml/diamonds'/>"
                "<m Id='3' Type='0' FileName='xml/pictures'/><m Id='4' Type='1' FileName='xml/cut'/>"
                "<m Id='5' Type='1' FileName='xml/hostile'/></l></r>");
        // A picture of 20 by 40, scaled by 50 and 25, covers 1000 by 1000, so four by two of them
        // fill the ground.
        const std::string grid = MapXml("FileName='t%d_%02d.pvr.ccz' width='4' height='2' ScaleX='50' ScaleY='25'",
                                        "<Nodes><n NodeId='1' LevelId='1' x='10' y='20' LayerId='-3'/></Nodes>");
        addFile("xml/grid", grid);
        addFile("xml/cut", grid.substr(0, 200));
        // Just the numbers may be filled in here: %s and %n have to stay as text, because a printf
        // call would look for arguments that nobody passes.
        addFile("xml/hostile", MapXml("FileName='t%d_%d%s%n' width='1' height='1' ScaleX='1' ScaleY='1'"));
        addFile("xml/diamonds",
                MapXml("FileName='a0.pvr.ccz' BlockCount='1'",
                       "<Others><o x='1' y='2' ScaleX='1' ScaleY='1' FileName='a0.pvr.ccz'/></Others>"));
        // Without a size of its own this map is as large as its pictures reach: 1980 + 20 is 2000
        // and 960 + 40 is 1000.
        addFile("xml/pictures",
                "<m><Images><i FileName='a0.pvr.ccz' x='1980' y='0'/><i FileName='a0.pvr.ccz' x='0' "
                "y='960'/></Images></m>");
        addFile("xml/node/Shadow.xml",
                "<r defalut='0' ShadowFileName='a0.pvr.ccz'><f><f Id='1' x='0' y='0' w='8' h='4'/></f>"
                "<s><n Id='1'><l Id='1' flag='1' ox='3' oy='-4' scale='2'/></n></s><x><x start='2' end='9' nodeId='1' "
                "level='1'/></x></r>");
        addNode(kHut, 0, "<s Id='0' FrameCount='1' Delay='125' FileName='a%d'/>");
        addWalker();
        for (const char* name : {"a0", "map/MapBase1.png", "map/MoveBase.png"}) addPictures(name);
        addPictures("t0_%02d", 4);
        addPictures("t1_%02d", 4);
        addPictures("map/ArrowTip%d.png", 5);
    }

    // A figure that walks 100 units a second.
    void addWalker() {
        // The escape ends before the f, which is no octal digit: a byte 1 and then the letter f,
        // which also names the picture folder.
        std::string bytes = "\1f" + Shorts({0}) + "\2";
        for (const int action : {10, 20}) {
            bytes += '\0';
            for (int status = action; status < action + 5; ++status) {
                bytes += Shorts({status, 125, 100, 4}) + std::string(16, '\0');
                addPictures(Format("animation/f/%d%%d.png", status), 4);
            }
        }
        addNodeFile(kWalker, 3, bytes);
    }

    void open(MapKind kind = MapKind::Plain, bool loadAll = true) {
        map = MapManager::GetInstance()->GetMap(kGrid, kind, loadAll);
        scene->addChild(map);
        map->SetTouchEvent([this](int area, int x, int y, INode* node) { taps.push_back({area, {x, y}, node}); });
        // With the camera here and zoom 1, window point (640, 360) shows map point (2000, 1000),
        // and distances are equal on both.
        map->CameraMoveTo(2000, 1000, 0);
    }

    // Two by two cells, with a path of one cell around.
    static INode* hut() {
        INode* node = NodeManager::GetInstance()->GetNode(kHut);
        node->GetNodeInfo()->base.setFootprint(2, 2, 1);
        node->Play(0);
        return node;
    }

    // The cell is the building's first; the path begins one before it. At (21, 21) the building
    // has 21 and 22 and the whole footprint 20 to 23 in both directions. Gives null when the map
    // refuses the place.
    INode* hutAt(int x, int y) {
        INode* node = hut();
        return map->AddNodeToCell(0, x, y, node, nullptr) ? node : nullptr;
    }

    INode* walkerAt(Point position, int layer = MapLayer::kSorted) {
        INode* node = NodeManager::GetInstance()->GetNode(kWalker);
        node->setPosition(position);
        node->Play(20);
        node->SetTarget(this);
        map->AddNode(node, nullptr, layer);
        return node;
    }

    Point onMap(Point screenPoint) const {
        map->ScenePointToMapPoint(screenPoint);
        return screenPoint;
    }

    // The ground pictures on show, in the order of placing.
    std::vector<Point> shownTiles() const {
        std::vector<Point> places;
        for (const Node* picture : map->GetContentNode()->getChildren()[0]->getChildren()) {
            if (picture->getZOrder() == MapLayer::kGround && picture->isVisible())
                places.push_back(picture->getPosition());
        }
        return places;
    }

    // The stop halfway makes the map measure from where the finger went down: a drag of 21 arrives
    // as two moves of 10.5, each below the 20 that still counts as a tap.
    void drag(Point from, Point to) {
        fingers.press(from);
        fingers.move((from + to) * 0.5f);
        fingers.move(to);
        fingers.lift(to);
    }

    void dragCell(Cell from, Cell to) { drag(map->GetScenePoint(from.x, from.y), map->GetScenePoint(to.x, to.y)); }

    Ref<IMap> map;
    std::vector<Tap> taps;
    TouchDispatcher& fingers = TouchDispatcher::instance();
};

// ---- Files

TEST_F(Map, LoadsItsGroundInStepsAndCullsIt) {
    open(MapKind::Plain, false);
    EXPECT_EQ(map->GetMapCount(), 8);
    map->LoadMap(3);
    EXPECT_THAT(shownTiles(), ElementsAre(Point(0, 1000), Point(1000, 1000), Point(2000, 1000)));
    map->LoadMap(50);
    EXPECT_EQ(shownTiles().size(), 8u);
    // New pictures stay on show until the camera moves. Here it is held at (3360, 360) and sees x
    // from 2720 to 4000 and y from 0 to 720, which touches two of the eight.
    map->CameraMoveTo(4000, 0, 0);
    EXPECT_THAT(shownTiles(), ElementsAre(Point(2000, 0), Point(3000, 0)));

    map->ShowMapNode();
    map->ShowMapNode();
    EXPECT_EQ(map->GetMapNode(0)->getPosition(), Point(10, 20));
    EXPECT_EQ(map->GetMapNode(1), nullptr);
    const Ref<INode> decoration = map->GetMapNode(0);
    map->RemoveMapNode();
    EXPECT_EQ(decoration->getParent(), nullptr);
}

TEST_F(Map, ReadsTheOtherGroundsAndSurvivesBadFiles) {
    const auto load = [](int id) { return MapManager::GetInstance()->GetMap(id, MapKind::Plain, true); };
    EXPECT_EQ(load(kDiamonds)->GetMapCount(), 20 * 20 + 1);
    EXPECT_EQ(load(kPictures)->GetMapWidth(), 2000);
    EXPECT_EQ(load(kPictures)->GetMapHeight(), 1000);
    EXPECT_FALSE(load(99));
    EXPECT_FALSE(load(kTruncated));
    // An unknown id gives null without an entry in missing; a file that cannot be read is listed.
    EXPECT_THAT(std::exchange(missing, {}), ElementsAre("map xml/cut"));
    EXPECT_TRUE(load(kHostile));
    EXPECT_THAT(std::exchange(missing, {}), testing::Contains(testing::EndsWith("t0_0%s%n")));
}

// ---- Cells and nodes

TEST_F(Map, ConvertsBetweenCellsAndPoints) {
    open();
    EXPECT_EQ(map->GetMapPositionByCell(0, 20, 20, false), Point(2000, 1000));
    // The corner of (21, 20) is 32 right of and 16 below that of (20, 20), at (2032, 984); true
    // asks for the cell's middle, 16 lower still.
    EXPECT_EQ(map->GetMapPositionByCell(0, 21, 20, true), Point(2032, 968));
    EXPECT_EQ(map->GetMapPositionByCell(0, -20, -20, false), Point(-2000, -1000));
    for (int x = 0; x < 40; ++x) {
        const Point inside = map->GetRandomPositionByCell(0, x, 39 - x);
        EXPECT_EQ(map->GetCellPosition(inside.x, inside.y), (Cell{x, 39 - x}));
    }
    int area = 0;
    // Corner (c, c) lies at y = 1000 - 32 * (c - 20), so the grid ends at 360 and y = 100 is
    // beyond it. With true the answer is the nearest cell, 39, made negative; without it a miss
    // gives -1 for the cell and for the area.
    EXPECT_EQ(map->GetCellPosition(2000, 100, &area, true), (Cell{-39, -39}));
    EXPECT_EQ(map->GetCellPosition(2000, 1640, &area), (Cell{-1, -1}));
    EXPECT_EQ(area, -1);
}

TEST_F(Map, KeepsFootprintsApartAndInsideTheMargins) {
    open();
    // Footprints count with their path: from 2 the hut would reach back to cell 1, and from 37 up
    // to cell 39, which are margin. From 3 and 36 it takes 2 to 5 and 35 to 38.
    EXPECT_FALSE(hutAt(2, 10));
    EXPECT_TRUE(hutAt(3, 10));
    EXPECT_FALSE(hutAt(10, 37));
    EXPECT_TRUE(hutAt(10, 36));
    INode* first = hutAt(21, 21);
    // At (24, 24) the path would begin at 23, the last cell of the first hut's path, so even paths
    // may not overlap.
    EXPECT_FALSE(hutAt(24, 24));
    EXPECT_EQ(map->GetNodeByCell(0, 23, 23), first);
    EXPECT_FALSE(map->IsOccupied(0, 24, 23));
    for (int i = 0; i < 50; ++i) {
        const Cell cell = map->GetRandomCellByNode(first);
        EXPECT_EQ(map->GetNodeByCell(0, cell.x, cell.y), first);
        EXPECT_TRUE(cell.x == 20 || cell.x == 23 || cell.y == 20 || cell.y == 23);
    }
    // The new footprint, 22 to 25 along x, overlaps the old one, so a node must not block its own
    // move.
    EXPECT_TRUE(map->ReplaceNode(first, 23, 21));
    EXPECT_FALSE(map->IsOccupied(0, 20, 20));
    map->RemoveNode(first);
    EXPECT_TRUE(hutAt(24, 24));
}

TEST_F(Map, OrdersByDepthAsNodesWalkAndHidesWhatIsOutOfSight) {
    open();
    INode* building = hutAt(21, 21);  // its middle is at y = 936
    INode* walker = walkerAt({2000, 986});
    INode* flyer = walkerAt({100, 1900}, MapLayer::kFlying);
    // Depth is rows from the top times the map's width, plus x, plus 100: (2000 - 936) * 4000 +
    // 2000 + 100. At y 986 the walker is further back, and at 886 in front.
    EXPECT_EQ(building->getZOrder(), 4000 * 1064 + 2000 + 100);
    EXPECT_LT(walker->getZOrder(), building->getZOrder());
    EXPECT_EQ(walker->companion->getPosition(), Point(2003, 982));

    walker->SetMoveEndEvent([this](INode*) { return ++ends > 0; });
    walker->MoveTo(1, 2000, 886);
    EXPECT_NEAR(secondsToEnd(), 1, 2 * kFrame);
    EXPECT_EQ(walker->getPosition(), Point(2000, 886));
    EXPECT_EQ(walker->companion->getPosition(), Point(2000, 886));
    EXPECT_GT(walker->getZOrder(), building->getZOrder());
    // By its y of 1900 the flyer would sort far behind, so flying nodes need a range above the
    // sorted ones. It is hidden because the window shows x from 1360 to 2640.
    EXPECT_GT(flyer->getZOrder(), walker->getZOrder());
    EXPECT_TRUE(walker->isVisible());
    EXPECT_FALSE(flyer->isVisible());
}

TEST_F(Map, ANodeFarOffTheMapSortsAtTheFarEndWithoutOverflowing) {
    open();
    INode* building = hutAt(21, 21);
    // Unbounded, the depth formula would give about 4e15 here, far past a 32-bit integer, and the
    // order could turn round; the position has to be held within bounds before it becomes a depth.
    INode* farFront = walkerAt({0, -1e12f});
    INode* farBack = walkerAt({0, 1e12f});
    INode* farFlyer = walkerAt({0, -1e12f}, MapLayer::kFlying);
    EXPECT_GT(farFront->getZOrder(), building->getZOrder());
    EXPECT_LT(farBack->getZOrder(), building->getZOrder());
    EXPECT_GT(farFlyer->getZOrder(), building->getZOrder());
}

TEST_F(Map, AJumpLeavesItsShadowOnTheGround) {
    open();
    INode* walker = walkerAt({2000, 1000});
    walker->JumpTo(1, 2100, 1000, 50, 20);
    run(0.5);
    EXPECT_NEAR(walker->getPositionY(), 1050, 1);
    EXPECT_NEAR(walker->companion->getPositionY(), 1000, 0.1);
    run(0.6);
    EXPECT_NEAR(walker->getPositionY(), 1000, 0.1);
}

TEST_F(Map, ACallbackMayAddAndRemoveNodes) {
    open();
    // The callback takes the walker off the map while its move is still being updated; without
    // this reference the node could be destroyed under the running call.
    const Ref<INode> walker = walkerAt({2000, 1000});
    Ref<INode> added;
    walker->SetMoveEndEvent([&](INode* node) {
        map->RemoveNode(node);
        added = walkerAt({2100, 1000});
        return true;
    });
    walker->MoveTo(1, 2010, 1000);
    run(0.25);
    std::vector<INode*> nodes;
    map->ForeachNode([&](INode* node) { nodes.push_back(node); });
    EXPECT_THAT(nodes, ElementsAre(added.get()));
    EXPECT_FALSE(walker->companion);
}

// ---- The camera

TEST_F(Map, TheCameraStaysOnTheMapAndWithinItsZoom) {
    open();
    EXPECT_EQ(onMap({640, 360}), Point(2000, 1000));
    // A goal off the map is held back until the window just touches the edges, here at the upper
    // left corner.
    map->CameraMoveTo(-500, 9000, 0);
    EXPECT_EQ(onMap({0, 720}), Point(0, 2000));
    map->SetZoomScale(3, 0);
    EXPECT_EQ(map->GetZoomScale(), 1);
    map->SetZoomScale(0.01f, 0);
    // The window must stay filled: 1280 / 4000 is 0.32 and 720 / 2000 is 0.36, so the height sets
    // the lower limit. MaxZoom='1' sets the upper.
    EXPECT_FLOAT_EQ(map->GetZoomScale(), 0.36f);
    EXPECT_NEAR(onMap({0, 0}).y, 0, 3);
    EXPECT_GE(onMap({0, 0}).x, 0);
}

TEST_F(Map, APinchSpringsBackAndALockedMapStaysStill) {
    open();
    const auto pinch = [&] {
        fingers.press({600, 360}, 0);
        fingers.press({700, 360}, 1);
        fingers.move({1100, 360}, 1);
        // Read before the fingers lift, since the zoom then springs back. Their distance grows
        // from 100 to 500, five times, but MaxScale='1.5' holds it.
        const float reached = map->GetZoomScale();
        fingers.lift({1100, 360}, 1);
        fingers.lift({600, 360}, 0);
        return reached;
    };
    EXPECT_EQ(pinch(), 1.5f);
    run(0.6);
    EXPECT_FLOAT_EQ(map->GetZoomScale(), 1);

    const Point corner = onMap({});
    map->SetOffsetStatus(true);
    EXPECT_FLOAT_EQ(pinch(), 1);
    EXPECT_EQ(onMap({}), corner);
}

TEST_F(Map, TellsATapFromADrag) {
    open();
    INode* building = hutAt(21, 21);
    const Point start = map->GetScenePoint(21, 21);
    drag(start, start + Point(20, 0));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].area, 0);
    EXPECT_EQ(taps[0].node, building);
    drag(start, start + Point(21, 0));
    drag(start, start + Point(300, 0));
    run(1);
    EXPECT_EQ(taps.size(), 1u);
    EXPECT_LT(onMap({640, 360}).x, 1900);
}

TEST_F(Map, AHeldFingerRepeatsEverFasterUntilItsTouchIsCancelled) {
    open();
    fingers.press({640, 360});
    // ContinueTouchLive='0.5' is the wait before the repeats. The following second brings four
    // taps and the one after it eight, as the pauses get shorter.
    run(0.5);
    EXPECT_EQ(taps.size(), 0u);
    run(1);
    EXPECT_EQ(taps.size(), 4u);
    // While it repeats, a moving finger carries the tap along, 100 to the right, and leaves the
    // camera where it is.
    fingers.move({740, 360});
    run(1);
    ASSERT_EQ(taps.size(), 12u);
    EXPECT_EQ(taps.back().point, Point(2100, 1000));

    fingers.cancelAll();
    run(1);
    EXPECT_EQ(taps.size(), 12u);
    drag({640, 360}, {940, 360});
    EXPECT_LT(onMap({640, 360}).x, 1900);
}

// ---- Placing by hand

TEST_F(Map, ADraggedBuildingMovesByTwoCellsOntoFreeGroundOnly) {
    open(MapKind::Editable);
    INode* moved = hutAt(21, 21);
    INode* other = hutAt(13, 21);
    bool agrees = true;
    // result comes in with the map's own answer, and the handler can turn a yes into a no but not
    // the reverse. With agrees false it objects until the move has ended.
    map->SetMoveNodeEndEvent([&](INode*, bool ended, bool* result) { *result = *result && (ended || agrees); });
    map->MoveNodeBegin(moved);
    // Six cells along x are three steps of two; one cell along y is less than a step and is
    // dropped, so the building lands on (27, 21).
    dragCell({21, 21}, {27, 20});
    EXPECT_EQ(map->GetNodeCellPostion(moved), (Cell{27, 21}));
    EXPECT_EQ(map->GetNodeByCell(0, 29, 23), moved);
    EXPECT_FALSE(map->IsOccupied(0, 21, 21));
    EXPECT_EQ(onMap({640, 360}), Point(2000, 1000));

    // The other hut is in the way, so the cells stay with it while the moved one is just shown
    // there, at the depth of the map's lowest edge. Cancelling puts it back to its last good
    // place, (27, 21).
    dragCell({27, 21}, {13, 21});
    EXPECT_EQ(map->GetNodeByCell(0, 13, 21), other);
    EXPECT_EQ(moved->getZOrder(), 4000 * 2000 + 100);
    EXPECT_FALSE(map->MoveNodeCancel());
    EXPECT_EQ(moved->getPosition(), map->GetMapPositionByCell(0, 27, 21, false));

    agrees = false;
    map->MoveNodeBegin(moved);
    dragCell({27, 21}, {21, 21});
    // A tap beside the building ends the move; as the handler objected, it returns to (27, 21),
    // and the tap itself is still reported.
    dragCell({15, 15}, {15, 15});
    EXPECT_EQ(map->GetNodeCellPostion(moved), (Cell{27, 21}));
    EXPECT_FALSE(map->IsOccupied(0, 21, 21));
    EXPECT_EQ(taps.size(), 1u);
}

TEST_F(Map, ANewBuildingTakesItsCellsOnlyWhenCommitted) {
    open(MapKind::Editable);
    INode* standing = hutAt(21, 21);
    INode* fresh = hut();
    // The hut is put on trial even though the answer is false, so that it can be dragged to a free
    // place. It holds no cells until EndTestAddNode(true).
    EXPECT_FALSE(map->TestAddNodeToCell(0, 22, 22, fresh, nullptr, false));
    dragCell({21, 21}, {27, 21});
    EXPECT_FALSE(map->IsOccupied(0, 27, 21));
    EXPECT_EQ(map->EndTestAddNode(true), fresh);
    EXPECT_EQ(map->GetNodeByCell(0, 27, 21), fresh);
    EXPECT_EQ(map->GetNodeByCell(0, 21, 21), standing);

    map->CameraMoveTo(0, 0, 0);
    INode* withdrawn = hut();
    map->TestAddNodeToCell(0, IMap::kAtScreenCenter, 0, withdrawn, nullptr, false);
    // The window's middle, (640, 360), is outside the grid, so the trial falls back to the grid's
    // middle cell and the camera goes along: cell (20, 20) has its middle at (2000, 984).
    EXPECT_EQ(onMap({640, 360}), Point(2000, 984));
    EXPECT_EQ(map->EndTestAddNode(false), withdrawn);
    EXPECT_EQ(withdrawn->getParent(), nullptr);
}

// ---- The game's own maps

class ShippedMaps : public SceneTest {
protected:
    static constexpr int kSheetColumns = 4, kShrink = 4;

    // Four columns by three rows of quarter-size shots of 1024 by 768, which gives room for
    // twelve; shots counts the next free place.
    ShippedMaps() : sheet(kSheetColumns * 1024 / kShrink, 3 * 768 / kShrink, {102, 117, 138, 255}) {}

    // The whole map, with its decorations, as the scene that shows it places them.
    Ref<IMap> open(int id) {
        Ref<IMap> map = MapManager::GetInstance()->GetMap(id, MapKind::Plain, true);
        if (!map) return nullptr;
        scene->addChild(map);
        map->ShowMapNode();
        map->SetZoomScale(0, 0);
        map->CameraMoveTo(map->GetMapWidth() / 2, map->GetMapHeight() / 2, 0);
        return map;
    }

    void shoot(const std::string& name) {
        // A frame has to be drawn first, or the shot would show the scene before the change.
        step();
        EXPECT_TRUE(Runtime::saveScreenshot(ShotsDir() / (name + ".png")));
        const Image shot = Runtime::capture();
        const int place = shots++, left = place % kSheetColumns * shot.width() / kShrink;
        const int top = place / kSheetColumns * shot.height() / kShrink;
        for (int y = 0; y < shot.height() / kShrink; ++y)
            for (int x = 0; x < shot.width() / kShrink; ++x)
                sheet.setPixel(left + x, top + y, shot.pixel(x * kShrink + kShrink / 2, y * kShrink + kShrink / 2));
    }

    // The keeps and the line-up zones, where the arena's scene puts them.
    static void placeArena(IMap& map) {
        for (const int side : {0, 1}) {
            const CBaseArenaBuildInfo* keep = SceneMap::Instance()->GetArenaBuildInfo(side);
            ASSERT_TRUE(keep) << side;
            INode* node = NodeManager::GetInstance()->GetNode(keep->nodeId, keep->level);
            node->Play(0);
            EXPECT_TRUE(map.AddNodeToCell(0, keep->x, keep->y, node, nullptr)) << side;
            for (const int road : {0, 1, 2}) {
                const CBaseArenaCellInfo* zone = SceneMap::Instance()->GetArenaCell(side, road);
                ASSERT_TRUE(zone) << side << " " << road;
                INode* mark = NodeManager::GetInstance()->GetNode(zone->nodeId);
                mark->Play(0);
                mark->setPosition(map.GetMapPositionByCell(0, zone->x + zone->w / 2, zone->y + zone->w / 2, false));
                map.AddNode(mark, nullptr, -1);
            }
        }
    }

    // The board of the sand table, with the piece of each cell's ring, laid as its scene lays them.
    static void placeSandTable(IMap& map) {
        const XmlDocumentPtr file = scene_xml::load("map", MapManager::GetInstance()->GetMapInfo(9)->fileName);
        ASSERT_TRUE(file);
        const TiXmlElement* cell = file->RootElement()->FirstChildElement("cell");
        const TiXmlElement* puzzles = file->RootElement()->FirstChildElement("puzzles");
        ASSERT_TRUE(cell && puzzles);
        const AreaInfo& grid = map.GetAreaInfo(0);
        const int side = scene_xml::integer(cell, "w");
        const Point step(grid.cellWidth * side, grid.cellHeight * side);
        std::map<int, const TiXmlElement*> pieces;
        for (const TiXmlElement* piece : XmlChildren(puzzles)) pieces[scene_xml::integer(piece, "id")] = piece;
        auto* board = make<Node>();
        constexpr int kCells = 81, kFirstPiece = 101;
        // For each side of a ring, the way from the centre to its first corner, in whole steps,
        // and then the way from cell to cell, in half steps. A side ends where the next begins:
        // from (0, 1), two halves of (1, -1) lead to (1, 0).
        constexpr int kSides[4][4] = {{0, 1, 1, -1}, {1, 0, -1, -1}, {0, -1, -1, 1}, {-1, 0, 1, 1}};
        for (int id = 0; id < kCells; ++id) {
            // Ring n starts at id (2n - 1) squared and has four sides of 2n cells; odd is that 2n
            // - 1. For id 30 the root is 5, the ring 3 and along 30 - 25 = 5, so side 0 and place
            // 5. An even root is lowered by one: id 80 gives 8, then 7, and so ring 4, the last of
            // the nine by nine cells.
            int odd = static_cast<int>(std::sqrt(id));
            odd -= odd % 2 == 0 ? 1 : 0;
            const int ring = id == 0 ? 0 : (odd + 2) / 2, along = id == 0 ? 0 : id - odd * odd;
            const int* way = kSides[id == 0 ? 0 : along / (odd + 1)];
            const int place = id == 0 ? 0 : along % (odd + 1);
            const Point at(way[0] * step.x * ring + way[2] * step.x / 2 * place,
                           way[1] * step.y * ring + way[3] * step.y / 2 * place);
            const TiXmlElement* piece = pieces.at(kFirstPiece + ring);
            Sprite* sprite = Sprite::fromFile(
                XmlAttribute(puzzles, "filename"),
                Rect(scene_xml::integer(piece, "x"), scene_xml::integer(piece, "y"), scene_xml::integer(piece, "w"),
                     scene_xml::integer(piece, "h")));
            ASSERT_TRUE(sprite);
            sprite->setPosition(at + Point(scene_xml::integer(piece, "ox"), scene_xml::integer(piece, "oy") + step.y / 2));
            board->addChild(sprite, static_cast<int>(-at.y));
        }
        map.AddAreaBase(board);
    }

    // The camera on the rectangle that the arena's file names, as its scene first shows it.
    void frameArena(IMap& map) {
        const XmlDocumentPtr file = scene_xml::load("map", MapManager::GetInstance()->GetMapInfo(6)->fileName);
        const TiXmlElement* view = file->RootElement()->FirstChildElement("view");
        ASSERT_TRUE(view);
        const Size window = Director::instance().getWinSize();
        // The larger ratio fills the window without showing more than the rectangle in either
        // direction. x and y name its upper left corner, while the camera wants the middle, half a
        // window further in map units.
        const float zoom = std::max(window.width / scene_xml::integer(view, "w"), window.height / scene_xml::integer(view, "h"));
        map.SetZoomScale(zoom, 0);
        map.CameraMoveTo(static_cast<int>(scene_xml::integer(view, "x") + window.width / zoom / 2),
                         static_cast<int>(scene_xml::integer(view, "y") - window.height / zoom / 2), 0);
        step();
        EXPECT_TRUE(Runtime::saveScreenshot(ShotsDir() / "map_6_view.png"));
    }

    Image sheet;
    int shots = 0;
};

TEST_F(ShippedMaps, EveryMapHasItsPicturesDecorationsAndGrids) {
    // Map, areas, and whether battles are simulated on it.
    const struct {
        int id;
        int areas;
        bool battle;
    } maps[] = {{5, 1, true},  {6, 1, true},   {7, 6, true},   {8, 1, true},   {9, 1, false},  {11, 1, true},
                {12, 1, false}, {13, 16, false}, {14, 1, true}, {15, 1, true}, {16, 1, true}};
    constexpr int kMostCells = 127, kFarthest = 12800;
    for (const auto& [id, areas, battle] : maps) {
        SCOPED_TRACE(id);
        const Ref<IMap> map = open(id);
        ASSERT_TRUE(map);
        EXPECT_LE(std::max(map->GetMapWidth(), map->GetMapHeight()), kFarthest);
        int found = 0;
        // Twenty is more than the largest number of areas expected, 16, so a surplus area is
        // counted too; an area that is not there has no cells.
        for (int area = 0; area < 20; ++area) {
            const AreaInfo& grid = map->GetAreaInfo(area);
            if (grid.cellsX == 0) continue;
            ++found;
            EXPECT_LE(std::max(grid.cellsX, grid.cellsY), kMostCells);
            EXPECT_TRUE(grid.positionX > 0 && grid.positionX < map->GetMapWidth() && grid.positionY > 0 &&
                        grid.positionY < map->GetMapHeight());
        }
        EXPECT_EQ(found, areas);
        if (battle) {
            EXPECT_THAT(SceneMap::Instance()->GetAreaInfo(id), testing::NotNull());
        }
        if (id == 6) placeArena(*map);
        if (id == 9) placeSandTable(*map);
        if (id == 13) {
            for (int position = 0; position < areas; ++position) {
                INode* mark = NodeManager::GetInstance()->GetNode(20344);
                mark->Play(0);
                mark->setPosition(map->GetAreaInfo(position).positionX, map->GetAreaInfo(position).positionY);
                map->AddNode(mark, nullptr, MapLayer::kGround);
            }
        }
        // The shot comes before frameArena, which moves the camera in for a picture of its own.
        shoot(Format("map_%d", id));
        if (id == 6) frameArena(*map);
        map->removeFromParent();
    }
    EXPECT_TRUE(sheet.save((ShotsDir() / "maps_sheet.png").string()));
}

TEST_F(ShippedMaps, BattlesOnTheHomeMapFurlItsBannersAndTheTerritoryShowsItsGround) {
    constexpr int kHomeOnly = 12, kFurled = 4, kTerritoryMap = 16, kStandard = 1, kGrounds = 4;
    const Ref<IMap> home = open(7);
    INode* banners = home->GetMapNode(kHomeOnly);
    ASSERT_TRUE(banners);
    EXPECT_TRUE(banners->GetNodeInfo()->findStatus(kFurled));
    banners->stop();
    banners->Play(kFurled);
    banners->setVisible(false);
    home->SetZoomScale(0.32f, 0);
    home->CameraMoveTo(3400, 3500, 0);
    shoot("battle_ground_7");
    home->removeFromParent();

    const Ref<IMap> territory = open(kTerritoryMap);
    INode* standard = territory->GetMapNode(kStandard);
    ASSERT_TRUE(standard);
    for (int ground = 1; ground <= kGrounds; ++ground) EXPECT_TRUE(standard->GetNodeInfo()->findStatus(ground - 1));
}

// Heroes of both sides enter the hero-only fields at six points each, all on the field and apart.
TEST_F(ShippedMaps, TheHeroFieldsHaveSixEntriesASide) {
    constexpr int kEntries = 6, kCells = 84;
    for (const int id : {8, 11, 14, 15, 16}) {
        SCOPED_TRACE(id);
        const XmlDocumentPtr file = scene_xml::load("map", MapManager::GetInstance()->GetMapInfo(id)->fileName);
        ASSERT_TRUE(file);
        std::map<int, std::set<int>> numbers;
        // One set for both sides, so a cell may not be used twice even across them.
        std::set<std::pair<int, int>> cells;
        for (const TiXmlElement* entry : XmlChildren(file->RootElement()->FirstChildElement("base2"))) {
            const int x = scene_xml::integer(entry, "x"), y = scene_xml::integer(entry, "y");
            numbers[scene_xml::integer(entry, "Type")].insert(scene_xml::integer(entry, "Id"));
            EXPECT_TRUE(cells.emplace(x, y).second);
            EXPECT_TRUE(x > 1 && x < kCells - 1 && y > 1 && y < kCells - 1);
        }
        const std::set<int> all{0, 1, 2, 3, 4, 5};
        EXPECT_EQ(numbers, (std::map<int, std::set<int>>{{0, all}, {1, all}}));
        // The sets of numbers hide a repeated id, but this count shows it: a second entry for one
        // id on another cell would make thirteen.
        EXPECT_EQ(cells.size(), 2u * kEntries);
    }
}

}  // namespace
