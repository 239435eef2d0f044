// The sand table's grid: its spiral numbering, the shortest way between two points and the reveal of an area.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "Engine/Scheduler.h"
#include "SandTable/GridSearch.h"

namespace {

using Points = std::vector<_Pos>;

// Turns a path into one string, so that a failed comparison prints the points. No points give an
// empty string.
std::string Text(const Points& points) {
    std::string text;
    for (const _Pos& point : points) text += "(" + std::to_string(point.x) + "," + std::to_string(point.y) + ")";
    return text;
}

class PuzzleGrid : public testing::Test {
protected:
    void SetUp() override { region.InitRegionInfo(); }
    // Both objects are shared by the whole program. Releasing them keeps a reveal that is still
    // running from reaching the next test, where its listener no longer exists.
    void TearDown() override {
        AreaDetect::Release();
        ShortestPath::Release();
    }

    void OpenAll() {
        // The 9 by 9 grid has 81 cells. A cell that was not opened cannot be entered, so tests
        // that want a small patch skip this call.
        for (int cell = 0; cell < 81; ++cell) region.AddPuzzle(cell, true);
    }
    void Block(int x, int y) {
        int cell = 0;
        // AddPuzzle() takes the spiral number and not coordinates: (4,5), for example, is cell 6.
        ASSERT_TRUE(region.Point2PuzzleCell(x, y, cell));
        region.AddPuzzle(cell, false);
    }
    Points PathTo(_Pos from, _Pos to) {
        // The request holds bytes. A point just off the grid, such as x = 9, still fits and
        // reaches the search unchanged, but a negative one would wrap round to a large value.
        region.StartSearch({static_cast<uint8_t>(from.x), static_cast<uint8_t>(from.y), static_cast<uint8_t>(to.x),
                            static_cast<uint8_t>(to.y)});
        std::list<_Pos> points;
        // The list leaves out the start and includes the target. It is empty both when there is no
        // way and when the two are the same point.
        region.GetPathList(points);
        return {points.begin(), points.end()};
    }

    PuzzleMapRegion region;
};

// Copies the points of each report into an entry of its own and counts the ends. It has to outlive
// the reveal that it is given to.
struct Listener : AreaDetectListener {
    void NotifyFindPath(const std::list<_Pos>& points) override { reports.emplace_back(points.begin(), points.end()); }
    void OnEnd() override { ++ends; }
    std::vector<Points> reports;
    int ends = 0;
};

TEST_F(PuzzleGrid, NumbersTheCellsInASpiralFromTheCentre) {
    // Written as the grid lies, one line for each y. Rings run clockwise from their upper left
    // corner, and ring n starts with the square of 2n - 1: 1, 9, 25 and 49.
    const int rows[9][9] = {
        {49, 50, 51, 52, 53, 54, 55, 56, 57}, {80, 25, 26, 27, 28, 29, 30, 31, 58}, {79, 48, 9, 10, 11, 12, 13, 32, 59},
        {78, 47, 24, 1, 2, 3, 14, 33, 60},    {77, 46, 23, 8, 0, 4, 15, 34, 61},    {76, 45, 22, 7, 6, 5, 16, 35, 62},
        {75, 44, 21, 20, 19, 18, 17, 36, 63}, {74, 43, 42, 41, 40, 39, 38, 37, 64}, {73, 72, 71, 70, 69, 68, 67, 66, 65},
    };
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Starts off the grid, so that a call that succeeds without writing its results is
            // noticed.
            int px = -1;
            int py = -1;
            ASSERT_TRUE(region.PuzzleCell2Point(rows[y][x], px, py));
            EXPECT_EQ(px, x) << "cell " << rows[y][x];
            EXPECT_EQ(py, y) << "cell " << rows[y][x];
            int cell = -1;
            ASSERT_TRUE(region.Point2PuzzleCell(x, y, cell));
            EXPECT_EQ(cell, rows[y][x]);
        }
    }
    int x = 0;
    int y = 0;
    // -1 and 81 are the nearest numbers outside 0 to 80.
    EXPECT_FALSE(region.PuzzleCell2Point(-1, x, y));
    EXPECT_FALSE(region.PuzzleCell2Point(81, x, y));
    int cell = 0;
    EXPECT_FALSE(region.Point2PuzzleCell(9, 0, cell));
}

TEST_F(PuzzleGrid, FindsTheShortestWayTryingTheNeighboursInOrder) {
    OpenAll();
    struct Case {
        _Pos from, to;
        const char* path;
    };
    const Case cases[] = {
        {{4, 4}, {4, 6}, "(4,5)(4,6)"},
        {{4, 4}, {2, 4}, "(3,4)(2,4)"},
        {{4, 4}, {5, 5}, "(4,5)(5,5)"},  // (0, +1) is tried first
        {{4, 4}, {4, 4}, ""},
        {{4, 4}, {4, 3}, "(4,3)"},
        {{9, 4}, {4, 4}, ""},  // off the grid
    };
    for (const Case& c : cases) EXPECT_EQ(Text(PathTo(c.from, c.to)), c.path);
}

TEST_F(PuzzleGrid, WalksAroundBlockedCellsAndFindsNoWayToAWalledTarget) {
    OpenAll();
    Block(4, 5);
    // Left and right offer detours of the same four steps. The left one wins because (-1, 0) is
    // tried before (+1, 0).
    EXPECT_EQ(Text(PathTo({4, 4}, {4, 6})), "(3,4)(3,5)(3,6)(4,6)");
    // These are the only two neighbours that the corner (8,8) has, and diagonal steps do not
    // exist.
    for (const _Pos wall : {_Pos{7, 8}, _Pos{8, 7}}) Block(wall.x, wall.y);
    EXPECT_EQ(Text(PathTo({4, 4}, {8, 8})), "");
    // A blocked target has no way to it either.
    EXPECT_EQ(Text(PathTo({4, 4}, {4, 5})), "");
}

// A winding corridor: the way of 48 steps comes back whole, not cut at 40.
TEST_F(PuzzleGrid, KeepsEveryStepOfAWayLongerThanHalfTheGrid) {
    OpenAll();
    // Rows 1 and 5 stay open only at x = 8, rows 3 and 7 only at x = 0. The way must cross the
    // five rows between them in full, 5 * 8 steps, and go down 8 more, which makes 48.
    for (int x = 0; x < 8; ++x) Block(x, 1), Block(x + 1, 3), Block(x, 5), Block(x + 1, 7);
    const Points path = PathTo({0, 0}, {8, 8});
    ASSERT_EQ(path.size(), 48u);
    EXPECT_EQ(path.back(), (_Pos{8, 8}));
    // The distances along x and y add up to 1 exactly when two points are direct neighbours, so a
    // gap or a diagonal would fail.
    for (size_t step = 1; step < path.size(); ++step)
        EXPECT_EQ(std::abs(path[step].x - path[step - 1].x) + std::abs(path[step].y - path[step - 1].y), 1);
}

TEST_F(PuzzleGrid, RevealsTheAreaAtOnceInRingOrder) {
    OpenAll();
    Block(4, 3);
    Listener listener;
    // This type reports the start and its surroundings in one list before StartDetect() returns;
    // the clock is not needed. The blocked (4,3) is left out.
    region.StartDetect({.x = 4, .y = 4, .depth = 1, .type = FindOnceType, .listener = &listener});
    ASSERT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(Text(listener.reports[0]), "(4,4)(4,5)(3,4)(5,4)");
    EXPECT_EQ(listener.ends, 1);

    Listener corner;
    // A depth of 0 reveals just the starting cell.
    region.StartDetect({.x = 0, .y = 0, .depth = 0, .type = FindOnceType, .listener = &corner});
    EXPECT_EQ(Text(corner.reports.at(0)), "(0,0)");
    EXPECT_EQ(corner.ends, 1);
}

TEST_F(PuzzleGrid, RevealsOneRingEveryThirdUpdateAndEndsAfterTheLast) {
    OpenAll();
    Listener listener;
    // A depth of 2 means three reports: the start itself, its 4 neighbours and the 8 cells at
    // distance 2.
    region.StartDetect({.x = 4, .y = 4, .depth = 2, .type = FindLayerType, .listener = &listener});
    std::vector<size_t> seen;
    for (int frame = 0; frame < 10; ++frame) {
        engine::Scheduler::instance().tick(1 / 30.f);
        seen.push_back(listener.reports.size());
    }
    // Reports come with the 2nd, 5th and 8th update.
    EXPECT_EQ(seen, (std::vector<size_t>{0, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(Text(listener.reports[1]), "(4,5)(3,4)(4,3)(5,4)");
    EXPECT_EQ(listener.reports[2].size(), 8u);
    EXPECT_EQ(listener.ends, 1);
}

// A small open patch runs out of rings before the depth: the reveal still ends, once.
TEST_F(PuzzleGrid, EndsALayeredRevealWhoseRingsRunOutBeforeItsDepth) {
    // Cells 0 and 4 are (4,4) and (5,4), which leaves one ring beyond the start.
    region.AddPuzzle(0, true);
    region.AddPuzzle(4, true);
    Listener listener;
    region.StartDetect({.x = 4, .y = 4, .depth = 255, .type = FindLayerType, .listener = &listener});
    for (int frame = 0; frame < 20; ++frame) engine::Scheduler::instance().tick(1 / 30.f);
    ASSERT_EQ(listener.reports.size(), 2u);
    EXPECT_EQ(Text(listener.reports[1]), "(5,4)");
    EXPECT_EQ(listener.ends, 1);
    EXPECT_FALSE(AreaDetect::Instance()->IsRunning());
}

// A new reveal stops the running one: the listener hears only the new rings.
TEST_F(PuzzleGrid, StopsTheRunningRevealBeforeANewOne) {
    OpenAll();
    Listener first;
    Listener second;
    region.StartDetect({.x = 4, .y = 4, .depth = 4, .type = FindLayerType, .listener = &first});
    // A single update is one too few for the first report, so the first listener has heard nothing
    // when it is replaced. It is not told of an end either.
    engine::Scheduler::instance().tick(1 / 30.f);
    region.StartDetect({.x = 0, .y = 0, .depth = 1, .type = FindLayerType, .listener = &second});
    for (int frame = 0; frame < 20; ++frame) engine::Scheduler::instance().tick(1 / 30.f);
    EXPECT_EQ(first.reports.size(), 0u);
    EXPECT_EQ(first.ends, 0);
    ASSERT_EQ(second.reports.size(), 2u);
    // Two of the corner's four neighbours lie outside the grid and are dropped.
    EXPECT_EQ(Text(second.reports[1]), "(0,1)(1,0)");
    EXPECT_EQ(second.ends, 1);
}

TEST_F(PuzzleGrid, StartsNothingWithoutAListener) {
    OpenAll();
    region.StartDetect({.x = 4, .y = 4, .depth = 3, .type = FindLayerType, .listener = nullptr});
    EXPECT_FALSE(AreaDetect::Instance()->IsRunning());
}

}  // namespace
