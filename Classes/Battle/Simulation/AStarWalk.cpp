/*
 * Finds ways over the grid with an A* search and supplies the battle's random numbers. startSearch
 * walks from the start, taking the cheapest open node each time, and remembers the node where it
 * stopped; getPathList then follows the parents back and thins out the result. Nodes live in a
 * fixed pool and the open list is an array of linked chains, both reused from search to search.
 * The grid is borrowed and must be set before a search and stay alive. Costs, neighbour order and
 * tie-breaking together decide the way, so changing one changes replays.
 */
#include "Battle/Simulation/AStarWalk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

// Ten times the lengths 1 and 1.414, kept whole. Entering a wall costs 30 or 42, and 100 or 140 in
// wall mode.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kWallFactor = 3;
constexpr int kDearWallFactor = 10;

// The order decides between equally good ways.
constexpr point kNeighbours[] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

bool isInside(int x, int y) {
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

// Every cost is even.
size_t chainOf(const NodePool::Node& node) {
    // Halving therefore merges no two values: 24 goes to chain 12 and 26 to chain 13.
    return static_cast<size_t>(node.f / 2);
}

point floydVector(point from, point to) {
    return {to.x - from.x, to.y - from.y};
}

}  // namespace

walkParam walkParam::Between(point start, point end, uint8_t maxRange, bool fallback) {
    // Coordinates are cut to a byte: -1 becomes 255, which startSearch turns down as outside the
    // grid.
    return {.startX = static_cast<uint8_t>(start.x),
            .startY = static_cast<uint8_t>(start.y),
            .endX = static_cast<uint8_t>(end.x),
            .endY = static_cast<uint8_t>(end.y),
            .maxRange = maxRange,
            .fallback = fallback};
}

NodePool::Node& NodePool::allocNode(point cell) {
    // Overwrites the whole node, so the closed mark, parent and links of an earlier search are
    // gone.
    return m_nodes[CellIndex(cell.x, cell.y)] = {.cell = cell, .search = m_search};
}

NodePool::Node* NodePool::find(point cell) {
    Node& node = m_nodes[CellIndex(cell.x, cell.y)];
    // A stamp from an earlier search makes the node count as untouched, which is why freeAll only
    // has to raise the number.
    return node.search == m_search ? &node : nullptr;
}

std::unique_ptr<AStarWalk> AStarWalk::m_This;

AStarWalk* AStarWalk::Instance() {
    if (!m_This) m_This.reset(new AStarWalk);
    return m_This.get();
}

void AStarWalk::Release() {
    // The next Instance call builds a new object without grid or seed, so both must be set again.
    m_This.reset();
}

AStarWalk::AStarWalk() {
    randomize();
}

void AStarWalk::randomize() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

// A linear congruential stream whose draws are bits 16 to 30 of the state: replays depend on it.
int AStarWalk::randGet(int bound) {
    constexpr uint32_t kMultiplier = 214013u;
    constexpr uint32_t kIncrement = 2531011u;
    constexpr int kDrawnFrom = 16;
    constexpr uint32_t kDrawBits = 0x7FFF;
    // Wraps at 32 bits by design. From state 0 it becomes 2531011, whose drawn bits are 38, so a
    // bound of 10 gives 8. A bound of 0 or less gives 0 but still uses up a draw.
    m_randomState = m_randomState * kMultiplier + kIncrement;
    return static_cast<int>((m_randomState >> kDrawnFrom) & kDrawBits) % std::max(bound, 1);
}

bool AStarWalk::isBlocked(int x, int y) const {
    // The order guards the lookup: no grid or a cell outside counts as blocked before the array is
    // read.
    return !m_grid || !isInside(x, y) || m_grid[CellIndex(x, y)] > kMaxWallCell;
}

bool AStarWalk::isWall(int x, int y) const {
    return !isBlocked(x, y) && m_grid[CellIndex(x, y)] > kMaxFreeCell;
}

void AStarWalk::startSearch(const walkParam& request, bool wallMode) {
    // Done before the early returns, so a refused search leaves an empty path and not the previous
    // one.
    clearStatus();
    setStartPoint({request.startX, request.startY});
    setEndPoint({request.endX, request.endY});
    if (!m_grid || !isInside(m_start.x, m_start.y) || !isInside(m_goal.x, m_goal.y)) return;
    if (!wallMode && isBlocked(m_goal.x, m_goal.y)) return;
    m_minRange = request.minRange;
    m_maxRange = request.maxRange;
    m_wallMode = wallMode;

    Node* node = &m_nodes.allocNode(m_start);
    // The start is handed straight to the loop and never enters the open list.
    node->f = node->h = distanceToGoal(m_start);
    const Node* closest = node;
    for (; node && !isSearchFinished(*node); node = getBestOpenNode()) {
        if (node->h < closest->h) closest = node;
        expand(*node);
    }
    // A null node means that the open list ran dry. Without fallback the path then stays empty.
    m_reached = node || !request.fallback ? node : closest;
}

void AStarWalk::clearStatus() {
    m_path.clear();
    m_reached = nullptr;
    m_nodes.freeAll();
    m_open.clear();
    // Lets the first node added set the mark through std::min.
    m_lowestOpen = SIZE_MAX;
}

// Whatever lies between the node and the goal, a free cell in range will do.
bool AStarWalk::isSearchFinished(const Node& node) const {
    if (m_maxRange == 0) return node.cell == m_goal;
    const int dx = m_goal.x - node.cell.x;
    const int dy = m_goal.y - node.cell.y;
    // Cut to a whole number: 3 across and 2 down is 3.6 and counts as 3, within a range of 3.
    const int distance = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    return distance >= m_minRange && distance <= m_maxRange &&
           m_grid[CellIndex(node.cell.x, node.cell.y)] <= kMaxFreeCell;
}

void AStarWalk::expand(Node& node) {
    node.closed = true;
    for (const point step : kNeighbours) {
        const point cell(node.cell.x + step.x, node.cell.y + step.y);
        if (!isBlocked(cell.x, cell.y)) validAddToOpenList(cell, node);
    }
}

// A closed node takes a cheaper way too, but is not expanded again.
void AStarWalk::validAddToOpenList(point cell, Node& parent) {
    const int32_t g = parent.g + costOfStep(parent.cell, cell);
    Node* node = m_nodes.find(cell);
    if (!node) {
        node = &m_nodes.allocNode(cell);
        node->h = distanceToGoal(cell);
    } else if (g >= node->g) {
        return;
    } else if (!node->closed) {
        // Must happen before f changes, since the chain is found from f.
        removeFromOpenList(*node);
    }
    node->g = g;
    node->f = g + node->h;
    node->parent = &parent;
    if (!node->closed) addToOpenList(*node);
}

int32_t AStarWalk::costOfStep(point from, point to) const {
    const int cost = from.x == to.x || from.y == to.y ? kStraightCost : kDiagonalCost;
    if (m_grid[CellIndex(to.x, to.y)] <= kMaxFreeCell) return cost;
    return cost * (m_wallMode ? kDearWallFactor : kWallFactor);
}

// More than the true cost wherever a diagonal would do. The server estimates alike.
int32_t AStarWalk::distanceToGoal(point cell) const {
    return kStraightCost * (std::abs(cell.x - m_goal.x) + std::abs(cell.y - m_goal.y));
}

void AStarWalk::addToOpenList(Node& node) {
    const size_t chain = chainOf(node);
    // Doubles the room and also covers chain 0: chain 12 makes 25 entries.
    if (chain >= m_open.size()) m_open.resize(2 * chain + 1);
    node.previous = nullptr;
    node.next = m_open[chain];
    if (node.next) node.next->previous = &node;
    m_open[chain] = &node;
    // The mark can move back: a diagonal step towards the goal costs 14 but takes 20 off the
    // estimate, so f drops by 6.
    m_lowestOpen = std::min(m_lowestOpen, chain);
}

void AStarWalk::removeFromOpenList(Node& node) {
    (node.previous ? node.previous->next : m_open[chainOf(node)]) = node.next;
    if (node.next) node.next->previous = node.previous;
}

AStarWalk::Node* AStarWalk::getBestOpenNode() {
    for (; m_lowestOpen < m_open.size(); ++m_lowestOpen) {
        if (Node* best = m_open[m_lowestOpen]) {
            removeFromOpenList(*best);
            return best;
        }
    }
    return nullptr;
}

const std::vector<point>& AStarWalk::getPathList() {
    if (m_path.empty()) getPath();
    return m_path;
}

void AStarWalk::getPathList(std::list<point>& points) {
    const std::vector<point>& path = getPathList();
    points.insert(points.end(), path.begin(), path.end());
}

void AStarWalk::getPath() {
    m_firstWall = kNoCell;
    // Stops before the start, which has no parent. Walking backwards, the last wall noted is the
    // one nearest the start.
    for (const Node* node = m_reached; node && node->parent; node = node->parent) {
        const point cell = node->cell;
        const Node& before = *node->parent;
        if (isWall(cell.x, cell.y)) {
            m_firstWall = cell;
        } else {
            // From the start over (5, 5), a wall at (6, 5) and on to (7, 5), the list is (5, 5),
            // (-7, -5) and the first wall (6, 5).
            const bool behindWall = before.parent && isWall(before.cell.x, before.cell.y);
            m_path.push_back(behindWall ? -cell : cell);
        }
    }
    std::ranges::reverse(m_path);
    floyd();
}

// A straight run keeps only its ends.
void AStarWalk::floyd() {
    if (m_path.size() < 3) return;
    size_t kept = 1;
    point before = m_path.front();
    for (size_t index = 1; index + 1 < m_path.size(); ++index) {
        const point here = m_path[index];
        // Compares neighbouring steps: (1, 1), (2, 1), (3, 1), (3, 2) becomes (1, 1), (3, 1), (3,
        // 2). Writing in place works because `kept` never passes `index`.
        if (floydVector(before, here) != floydVector(here, m_path[index + 1])) m_path[kept++] = here;
        before = here;
    }
    m_path[kept++] = m_path.back();
    m_path.resize(kept);
}
