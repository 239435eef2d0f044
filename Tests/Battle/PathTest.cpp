// The random stream, the path finder and the grid's geometry.
#include <tinyxml.h>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/BaseObjectArea.h"
#include "Data/Records/Building.h"
#include "DrillGround.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The grid starts out free, with 0 in every cell; the tests fill in 151 for walls and 201 for
// buildings. The finder is a single instance that reads the grid through a pointer, so each test
// has to hand it its own.
class Paths : public testing::Test {
protected:
    Paths() { finder.setMapHandler(grid.data()); }

    // Both corners belong to the filled area.
    void fill(point first, point last, uint8_t value) {
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) grid[CellIndex(x, y)] = value;
    }
    std::vector<point> search(const walkParam& request, bool wallMode = false) {
        finder.startSearch(request, wallMode);
        return finder.getPathList();
    }

    std::array<uint8_t, kGridCells> grid{};
    AStarWalk& finder = *AStarWalk::Instance();
};

TEST_F(Paths, TheStreamIsTheServers) {
    finder.randomize(0);
    for (const int expected : {38, 19, 38}) EXPECT_EQ(finder.randGet(100), expected);
    finder.randomize(0);
    EXPECT_EQ(finder.randGet(0), 0);
    // After seed 0 the stream runs 38, 19, 38. The call with bound 0 used up the 38, so 19 comes
    // next; if it did not draw, every later number would be off by one place.
    EXPECT_EQ(finder.randGet(100), 19) << "a bound of 0 still draws";
}

TEST_F(Paths, AStraightRunKeepsItsEnds) {
    // The path leaves out the start and keeps the first step, each turn and the end. From (5, 5)
    // to (11, 8) it goes diagonally to (8, 8) and then straight on.
    EXPECT_THAT(search(walkParam::Between({5, 5}, {9, 5})), ElementsAre(point(6, 5), point(9, 5)));
    EXPECT_THAT(search(walkParam::Between({5, 5}, {5, 5})), IsEmpty());
    EXPECT_THAT(search(walkParam::Between({5, 5}, {11, 8})), ElementsAre(point(6, 6), point(8, 8), point(11, 8)));
}

TEST_F(Paths, OfEqualWaysTheLastTriedWins) {
    fill({6, 5}, {6, 5}, 201);
    // (6, 4) and (6, 6) are equally good ways round the block, so the order of trying decides.
    // That order is part of the expected result: another one would send the soldiers along other
    // cells.
    EXPECT_THAT(search(walkParam::Between({5, 5}, {7, 5})), ElementsAre(point(6, 4), point(7, 5)));
}

TEST_F(Paths, WallsAreLeftOutAndDearerInWallMode) {
    // A wall two cells thick that ends at row 27, so row 28 is the first way round it.
    fill({10, 0}, {11, 27}, 151);
    const walkParam across = walkParam::Between({8, 20}, {13, 20});
    // A negated cell is a jump: from (9, 20) over the columns 10 and 11 to (12, 20). In wall mode
    // the detour through row 28 is taken instead, and no wall is noted from the search before.
    EXPECT_THAT(search(across), ElementsAre(point(9, 20), point(-12, -20), point(13, 20)));
    EXPECT_EQ(finder.getFirstWall(), point(10, 20));
    EXPECT_THAT(search(across, true), testing::Contains(testing::Field(&point::y, 28)));
    EXPECT_EQ(finder.getFirstWall(), kNoCell);
}

TEST_F(Paths, ABlockedGoalIsApproachedOnlyInWallMode) {
    fill({20, 20}, {23, 23}, 201);
    walkParam request = walkParam::Between({10, 20}, {20, 20}, 3);
    request.minRange = 1;
    // The walk stops at x 17, which is the range of 3 away from the goal at x 20.
    EXPECT_THAT(search(request, true), ElementsAre(point(11, 20), point(17, 20)));
    EXPECT_THAT(search(request, false), IsEmpty());
}

TEST_F(Paths, AnUnreachableGoalGivesNothingOrTheClosestCell) {
    // The block spans all 84 rows and cuts the grid in two. Only with the last argument set does
    // the search settle for (29, 9), the closest cell on this side.
    fill({30, 0}, {30, 83}, 201);
    EXPECT_THAT(search(walkParam::Between({20, 9}, {40, 9})), IsEmpty());
    EXPECT_EQ(search(walkParam::Between({20, 9}, {40, 9}, 0, true)).back(), point(29, 9));
    EXPECT_THAT(search(walkParam::Between(kNoCell, {29, 9}, 0, true)), IsEmpty())
        << "nothing is left of the last search";
}

using Cells = DrillGround;

TEST_F(Cells, EveryPlaceInACellConvertsBackToIt) {
    const SceneStage& stage = battle.GetStage();
    for (int index = 0; index < kGridCells; ++index) {
        const point cell(index % kGridSize, index / kGridSize);
        ASSERT_EQ(stage.GetCellPosition(centreOf(cell)), cell);
        ASSERT_EQ(stage.GetCellPosition(WholePoint(stage.GetRandomPositionByCell(cell))), cell);
    }
    EXPECT_EQ(centreOf({0, 0}), point(3400, 3878));
    // The mark of a jump survives the conversion: a negated cell becomes the negated position of
    // its counterpart.
    EXPECT_EQ(centreOf({-3, -4}), -centreOf({3, 4}));
    EXPECT_EQ(stage.GetCellPosition(WholePoint(stage.GetMapPositionByCell({0, 7}, false))), kNoCell)
        << "the edge is outside";
    int area = 0;
    // With the last argument set, a place outside is drawn to the nearest cell, 90 to 83, and
    // negated to tell it from one inside.
    EXPECT_EQ(stage.GetCellPosition(centreOf({90, 7}), &area, true), point(-83, -7));
}

TEST_F(Cells, RandomCellsCoverABuildingsBorderAndTheGridsEdge) {
    const T_BuildInfo row{.Lattice1 = 3, .Lattice2 = 1};
    std::set<std::pair<int, int>> border;
    std::set<int> edges;
    for (int draw = 0; draw < 500; ++draw) {
        const point cell = SceneStage::GetRandomCellByNode({10, 10}, &row);
        // The 3 by 3 footprint covers 10 to 12 around the centre 11. Cells at distance 2 form the
        // ring just outside it, the outline of a 5 by 5 square, which has 16 cells.
        EXPECT_EQ(std::max(std::abs(cell.x - 11), std::abs(cell.y - 11)), 2);
        border.emplace(cell.x, cell.y);
        const point edge = Region::GetRandPos2(Region::GetRandPos());
        edges.insert(std::min({int(edge.x), int(edge.y), 83 - edge.x, 83 - edge.y}));
    }
    EXPECT_EQ(border.size(), 16u);
    EXPECT_EQ(*edges.begin(), 0);
    EXPECT_LE(*edges.rbegin(), 3);
}

TEST_F(Cells, AttackersSpreadAlongTheNearEdge) {
    const CBaseBuilding& hall = build(kHall, {20, 20});
    // The nearest cell of the hall lies in the attacker's own row. GetNodePos() keeps that column
    // but draws any of the hall's four rows.
    EXPECT_EQ(BaseObjectArea::GetNodeCell({5, 22}, hall), point(20, 22));
    std::set<int> rows;
    for (int draw = 0; draw < 100; ++draw) {
        const point cell = BaseObjectArea::GetNodePos({5, 22}, hall);
        EXPECT_EQ(cell.x, 20);
        rows.insert(cell.y);
    }
    EXPECT_THAT(rows, ElementsAre(20, 21, 22, 23));
}

TEST_F(Cells, OverlappingFootprintsAddUp) {
    CBaseBuilding& hall = build(kHall, {20, 20});
    CBaseBuilding& wall = build(kWall, {23, 23});
    build(kBomb, {30, 30});
    build(kHall, {82, 83});
    EXPECT_EQ(hall.GetPrimaryID(), 51);
    const auto value = [&](point cell) {
        return battle.GetRegion().GetObstacleInfo(centreOf(cell).x, centreOf(cell).y);
    };
    // Hall and wall share (23, 23), where 201 and 151 add up to 352 and wrap round in a byte to
    // 96. Taking both away again wraps back to 0, so the order of removal does not matter. The
    // bomb leaves its cell free, and -1 means outside the grid.
    EXPECT_THAT((std::array{value({22, 22}), value({23, 23}), value({24, 24}), value({30, 30}), value({90, 0})}),
                ElementsAre(201, 96, 151, 0, -1));
    battle.GetRegion().RemoveBuilding(hall);
    battle.GetRegion().RemoveBuilding(wall);
    EXPECT_EQ(value({23, 23}), 0);
    EXPECT_FALSE(battle.GetStage().GetNodeByCell({24, 24}));
}

TEST_F(Cells, MapsGiveTheirFirstAreaAndTheLatestArenaRecords) {
    SceneMap& maps = *SceneMap::Instance();
    const auto read = [&](int id, const char* text) {
        TiXmlDocument file;
        file.Parse(text);
        maps.ReadMap(id, file);
    };
    read(1, "<R><M><Areas><A Id='1' CellX='9'/></Areas><base><c Type='1' Id='3' x='5'/></base></M></R>");
    read(2,
         "<R><Areas><A Id='0' CellX='10' CellY='20' CellWidth='64' CellHeight='32' PositionX='900' "
         "PositionY='100'/></Areas>"
         "<base><c Type='1' Id='3' x='6'/></base></R>");
    EXPECT_FALSE(maps.GetAreaInfo(1));
    EXPECT_EQ(maps.GetAreaInfo(2)->originX, 260);
    EXPECT_EQ(maps.GetAreaInfo(2)->originY, 260);
    // Arena records are asked for without a map: both maps give type 1 with id 3, and the one read
    // last answers.
    EXPECT_EQ(maps.GetArenaCell(1, 3)->x, 6);
    EXPECT_FALSE(maps.GetArenaCell(1, 4));
}

}  // namespace
