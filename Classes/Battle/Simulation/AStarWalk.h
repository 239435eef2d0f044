// The battle's path finder, and the one random stream that every decision of a battle draws from.
#pragma once

#include <array>
#include <list>
#include <memory>

#include "Battle/Simulation/BattleTypes.h"

// The request of one search.
struct walkParam {
    uint8_t startX = 0;
    uint8_t startY = 0;
    uint8_t endX = 0;
    uint8_t endY = 0;
    uint8_t minRange = 0;
    uint8_t maxRange = 0;   // 0: the goal cell itself
    bool fallback = false;  // an unreachable goal gives the way to the closest cell seen

    static walkParam Between(point start, point end, uint8_t maxRange = 0, bool fallback = false);
};

// One search node for every cell, so that a search allocates nothing and forgets the last one at no cost.
class NodePool {
public:
    struct Node {
        point cell;
        int32_t f = 0;
        int32_t g = 0;
        int32_t h = 0;
        uint32_t search = 0;  // the one that last used the node
        bool closed = false;
        Node* parent = nullptr;
        Node* next = nullptr;
        Node* previous = nullptr;
    };

    Node& allocNode(point cell);
    // Null for a cell that this search has not touched.
    Node* find(point cell);
    void freeAll() { ++m_search; }

private:
    std::array<Node, kGridCells> m_nodes;
    uint32_t m_search = 1;
};

class AStarWalk {
public:
    static constexpr uint8_t kMaxFreeCell = 150;
    static constexpr uint8_t kMaxWallCell = 200;

    static AStarWalk* Instance();
    static void Release();

    // The battle's stream. Never draw twice in one expression, and never for the presentation.
    void randomize(uint32_t seed) { m_randomState = seed; }
    int randGet(int bound);
    // Seeds the C library's generator, which no battle draws from.
    static void randomize();

    // 84 x 84 cell values, row by row; not owned.
    void setMapHandler(const uint8_t* grid) { m_grid = grid; }
    void setStartPoint(const point& cell) { m_start = cell; }
    void setEndPoint(const point& cell) { m_goal = cell; }

    // With `wallMode` a wall costs ten free cells instead of three, and the goal may be a blocked cell.
    void startSearch(const walkParam& request, bool wallMode);
    // The turning points after the start. Wall cells are left out, and the cell behind them is negated.
    const std::vector<point>& getPathList();
    void getPathList(std::list<point>& points);
    // Of the path last listed; kNoCell when it crosses none.
    point getFirstWall() const { return m_firstWall; }

    bool isBlocked(int x, int y) const;
    bool isWall(int x, int y) const;
    bool is_Wall(int x, int y) const { return isWall(x, y); }
    bool isObstacle(int x, int y) const { return isBlocked(x, y) || isWall(x, y); }

private:
    using Node = NodePool::Node;

    AStarWalk();

    void clearStatus();
    void expand(Node& node);
    void validAddToOpenList(point cell, Node& parent);
    void addToOpenList(Node& node);
    void removeFromOpenList(Node& node);
    Node* getBestOpenNode();
    int32_t costOfStep(point from, point to) const;
    int32_t distanceToGoal(point cell) const;
    bool isSearchFinished(const Node& node) const;
    void getPath();
    void floyd();

    static std::unique_ptr<AStarWalk> m_This;

    uint32_t m_randomState = 0;
    const uint8_t* m_grid = nullptr;
    std::vector<point> m_path;
    uint8_t m_minRange = 0;
    uint8_t m_maxRange = 0;
    bool m_wallMode = false;
    point m_firstWall = kNoCell;
    point m_start;
    point m_goal = kNoCell;
    const Node* m_reached = nullptr;
    NodePool m_nodes;
    // The open list, as one chain for each value of f. Ties go to the newest node: replays depend on it.
    std::vector<Node*> m_open;
    size_t m_lowestOpen = 0;
};

// A draw from the battle's stream, 0 to `bound` - 1.
inline int BattleRandom(int bound) {
    return AStarWalk::Instance()->randGet(bound);
}
