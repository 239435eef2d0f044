/*
 * Finds shortest paths and spreads outward from a cell over a byte grid. PuzzleMapRegion owns the
 * grid, writes 0 for open and 1 for blocked cells, and lends a raw pointer to two shared
 * searchers. ShortestPath answers at once and keeps its path until the next search, while
 * AreaDetect runs a strategy that reports cells to a listener, in one go or ring by ring.
 * InitRegionInfo() comes first, then cells are opened, then searches start.
 */
#include "SandTable/GridSearch.h"

#include <algorithm>
#include <utility>

namespace {

// Lies outside the directions 0 to 3 that share the same byte array.
constexpr uint8_t kUnseen = 255;

bool Inside(int x, int y, int width, int height) {
    return x >= 0 && y >= 0 && x < width && y < height;
}

}  // namespace

// ---- ShortestPath

ShortestPath* ShortestPath::s_pThis = nullptr;

// Created on first use, and again on the first use after Release(); pointers taken before a
// Release() must not be kept.
ShortestPath* ShortestPath::Instance() {
    if (!s_pThis) s_pThis = new ShortestPath;
    return s_pThis;
}

void ShortestPath::Release() {
    delete std::exchange(s_pThis, nullptr);
}

// The old path is cleared before the checks, so a refused request leaves an empty path. The path
// leaves out the start and ends with the target: from (2,2) to (4,2) on open ground it is (3,2),
// (4,2). It is also empty when start and target are the same or no way exists.
void ShortestPath::StartSearch(int rows, int columns, const _Param& request) {
    m_path.clear();
    if (!m_grid || rows <= 0 || columns <= 0) return;
    // One entry a cell: no way on the grid has more steps than it has cells.
    std::vector<int16_t> directions(static_cast<size_t>(rows) * columns);
    Find(rows, columns, request, directions.data(), static_cast<int>(directions.size()));
    _Pos point{request.startX, request.startY};
    for (const int16_t direction : directions) {
        if (direction < 0) break;
        point.x += kGridNeighbours[direction].x;
        point.y += kGridNeighbours[direction].y;
        m_path.push_back(point);
    }
}

// Appends to the caller's list without clearing it.
void ShortestPath::GetPathList(std::list<_Pos>& points) const {
    points.insert(points.end(), m_path.begin(), m_path.end());
}

// Breadth-first search that writes direction indexes from start to target; -1 ends the list. Cell
// numbers are kept as int16_t, which limits the grid to 32768 cells. The start cell may be
// blocked, but a blocked target is never reached.
void ShortestPath::Find(int rows, int columns, const _Param& request, int16_t* buffer, int length) const {
    std::fill_n(buffer, length, int16_t{-1});
    if (!m_grid || request.startX >= columns || request.targetX >= columns || request.startY >= rows ||
        request.targetY >= rows)
        return;
    const auto index = [columns](int x, int y) { return x + columns * y; };
    const size_t cells = static_cast<size_t>(rows) * columns;
    std::vector<uint8_t> seen(cells, kUnseen);
    std::vector<uint16_t> cost(cells, 0);
    std::vector<int16_t> parent(cells, -1);
    const int start = index(request.startX, request.startY);
    const int target = index(request.targetX, request.targetY);
    seen[start] = 0;  // the start is never found again from a neighbour
    // Only a default: a neighbour that reaches the target replaces it before the chain is read.
    parent[target] = static_cast<int16_t>(start);

    std::vector<int> frontier{start};
    while (!frontier.empty()) {
        std::vector<int> next;
        for (const int cell : frontier) {
            if (cell == target) {
                std::vector<int16_t> chain;
                // seen holds the direction by which a cell was entered, so walking the parents
                // yields the steps last to first, hence the reversal.
                for (int at = target; at != start; at = parent[at]) chain.push_back(seen[at]);
                PathReverse(chain.data(), static_cast<int>(chain.size()));
                std::copy_n(chain.begin(), std::min<size_t>(chain.size(), length), buffer);
                return;
            }
            const int x = cell % columns;
            const int y = cell / columns;
            for (uint8_t direction = 0; direction < 4; ++direction) {
                const int nx = x + kGridNeighbours[direction].x;
                const int ny = y + kGridNeighbours[direction].y;
                if (!Inside(nx, ny, columns, rows)) continue;
                const int neighbour = index(nx, ny);
                if (m_grid[neighbour] != 0) continue;
                const auto newCost = static_cast<uint16_t>(cost[cell] + 1);
                if (seen[neighbour] == kUnseen) {
                    next.push_back(neighbour);
                } else if (newCost >= cost[neighbour]) {
                    continue;
                }
                seen[neighbour] = direction;
                cost[neighbour] = newCost;
                parent[neighbour] = static_cast<int16_t>(cell);
            }
        }
        frontier = std::move(next);
    }
}

void ShortestPath::PathReverse(int16_t* values, int count) {
    std::reverse(values, values + std::max(count, 0));
}

// ---- Strategies

IAreaDetectStrategy::IAreaDetectStrategy(AreaDetect* owner, const uint8_t* grid, uint8_t width, uint8_t height)
    : m_owner(owner),
      m_grid(grid),
      m_width(width),
      m_height(height),
      m_visited(static_cast<size_t>(width) * height),
      m_queued(static_cast<size_t>(width) * height) {}

// Marks the ring as visited and returns its free neighbours. m_queued keeps a cell that touches
// two ring cells from being listed twice; m_visited covers the starting cell, which is never
// queued.
std::vector<_Pos> IAreaDetectStrategy::_nextRing(const std::vector<_Pos>& ring) {
    std::vector<_Pos> next;
    for (const _Pos& point : ring) {
        if (Inside(point.x, point.y, m_width, m_height)) m_visited[point.x + m_width * point.y] = 1;
        for (const _Pos& step : kGridNeighbours) {
            // As bytes, so that -1 lies outside as well.
            const auto x = static_cast<uint8_t>(point.x + step.x);
            // -1 becomes 255, and a uint8_t width or height is at most 255, so the test below
            // rejects it.
            const auto y = static_cast<uint8_t>(point.y + step.y);
            if (x >= m_width || y >= m_height) continue;
            const int index = x + m_width * y;
            if (m_visited[index] || m_queued[index] || _isBlocked(index)) continue;
            m_queued[index] = 1;
            next.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
    }
    return next;
}

// Collects the starting cell and up to depth rings in one list and reports once; depth 0 reports
// the starting cell alone.
void FindOnce::Find(int x, int y, int depth) {
    std::vector<_Pos> ring{{static_cast<int16_t>(x), static_cast<int16_t>(y)}};
    std::list<_Pos> area(ring.begin(), ring.end());
    for (int step = 0; step < depth && !ring.empty(); ++step) {
        ring = _nextRing(ring);
        area.insert(area.end(), ring.begin(), ring.end());
    }
    m_owner->UpdatePathResult(area);
}

// The update(0) call counts as the first tick, so the reveal does not wait a frame to start
// counting.
void FindLayer::Find(int x, int y, int depth) {
    m_ring = {{static_cast<int16_t>(x), static_cast<int16_t>(y)}};
    m_depthLeft = depth;
    m_countdown = kInterval;
    m_scheduled = true;
    scheduleUpdate();
    update(0);
}

// The flag is cleared as it is read, so repeated calls unschedule only once.
void FindLayer::Stop() {
    if (std::exchange(m_scheduled, false)) unscheduleUpdate();
}

// Lets one call in kInterval through. With an interval of 3, the count goes 3, 2, 1 and the third
// call passes and resets it.
bool FindLayer::_isPass() {
    if (m_countdown-- > 1) return false;
    m_countdown = kInterval;
    return true;
}

void FindLayer::update(float) {
    const engine::Ref<FindLayer> keep(this);  // the report may release the owner's reference
    if (IsOver()) return Stop();
    if (!_isPass()) return;
    --m_depthLeft;
    // The current ring is reported while its successor takes its place, so the first report is the
    // starting cell itself.
    std::vector<_Pos> ring = std::exchange(m_ring, _nextRing(m_ring));
    // The next ring is current before the report, so that the last ring of a small area ends the reveal.
    if (IsOver()) Stop();
    m_owner->UpdatePathResult(std::list<_Pos>(ring.begin(), ring.end()));
}

// ---- AreaDetect

AreaDetect* AreaDetect::s_pThis = nullptr;

AreaDetect* AreaDetect::Instance() {
    if (!s_pThis) s_pThis = new AreaDetect;
    return s_pThis;
}

// Stopped first, because a scheduled strategy holds a raw pointer to this object.
void AreaDetect::Release() {
    if (s_pThis) s_pThis->Stop();
    delete std::exchange(s_pThis, nullptr);
}

// A running strategy was built on the old grid and size, so it has to end before they change.
void AreaDetect::SetMapHandler(const uint8_t* grid, uint8_t width, uint8_t height) {
    Stop();
    m_grid = grid;
    m_width = width;
    m_height = height;
}

// Any type other than FindLayerType falls back to FindOnce.
engine::Ref<IAreaDetectStrategy> AreaDetect::_buildStrategy(int type) {
    if (type == FindLayerType)
        return engine::Ref<IAreaDetectStrategy>::adopt(new FindLayer(this, m_grid, m_width, m_height));
    return engine::Ref<IAreaDetectStrategy>::adopt(new FindOnce(this, m_grid, m_width, m_height));
}

// A request without listener or grid is ignored and leaves a running search alone. An accepted one
// replaces the running search, whose listener gets no OnEnd().
void AreaDetect::StartSearch(const _Param& request) {
    if (!request.listener || !m_grid) return;
    Stop();
    m_listener = request.listener;
    m_strategy = _buildStrategy(request.type);
    // m_strategy is set before Find(), since reports without it are dropped. The local reference
    // keeps the strategy alive when a report made inside Find() resets m_strategy.
    const engine::Ref<IAreaDetectStrategy> running = m_strategy;
    running->Find(request.x, request.y, request.depth);
}

void AreaDetect::Stop() {
    if (const engine::Ref<IAreaDetectStrategy> running = std::exchange(m_strategy, {})) running->Stop();
}

void AreaDetect::UpdatePathResult(const std::list<_Pos>& points) {
    AreaDetectListener* listener = m_listener;
    if (!listener || !m_strategy) return;
    listener->NotifyFindPath(points);
    // The listener may have called Stop() from its callback, in which case OnEnd() is not sent.
    if (!m_strategy || !m_strategy->IsOver()) return;
    // Released before the end is told, so that the listener may start the next reveal from OnEnd.
    m_strategy->Stop();
    m_strategy.reset();
    listener->OnEnd();
}

// ---- PuzzleMapRegion

PuzzleMapRegion::~PuzzleMapRegion() {
    if (m_grid.empty()) return;
    if (ShortestPath* path = ShortestPath::Instance(); path) path->SetMapHandler(nullptr);
    AreaDetect::Instance()->SetMapHandler(nullptr, 0, 0);
}

// Numbers cells in a square spiral from the centre; an odd side keeps all rings inside. Ring r
// starts at id (2r-1)² and has four edges of 2r cells. With side 5, id 15 is in ring 2: offset 15
// - 9 = 6, edge 1, place 2, so the point is (4,2).
bool PuzzleMapRegion::_puzzle2point(int cellId, int side, int& x, int& y) {
    if (cellId < 0 || cellId >= side * side) return false;
    const int centre = side / 2;
    if (cellId == 0) {
        x = y = centre;
        return true;
    }
    int ring = 1;
    while ((2 * ring + 1) * (2 * ring + 1) <= cellId) ++ring;
    const int offset = cellId - (2 * ring - 1) * (2 * ring - 1);
    const int edge = offset / (2 * ring);
    const int place = offset % (2 * ring);
    const int low = centre - ring;
    const int high = centre + ring;
    switch (edge) {
        case 0: x = low + place, y = low; break;
        case 1: x = high, y = low + place; break;
        case 2: x = high - place, y = high; break;
        default: x = low, y = high - place; break;
    }
    return true;
}

// Only the first call allocates and registers the grid; later calls just block all cells again.
// The buffer must not be reallocated after that, as the searchers keep its address.
void PuzzleMapRegion::InitRegionInfo(int) {
    if (m_grid.empty()) {
        m_side = kSide;
        m_grid.assign(static_cast<size_t>(m_side) * m_side, 1);
        ShortestPath::Instance()->SetMapHandler(m_grid.data());
        AreaDetect::Instance()->SetMapHandler(m_grid.data(), static_cast<uint8_t>(m_side), static_cast<uint8_t>(m_side));
        m_cells.resize(m_grid.size());
        for (int id = 0; id < std::ssize(m_cells); ++id) {
            int x = 0;
            int y = 0;
            _puzzle2point(id, m_side, x, y);
            m_cells[id] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        }
    }
    ClearRegionInfo();
}

void PuzzleMapRegion::ClearRegionInfo() {
    std::fill(m_grid.begin(), m_grid.end(), 1);
}

bool PuzzleMapRegion::PuzzleCell2Point(int cellId, int& x, int& y) const {
    if (cellId < 0 || cellId >= std::ssize(m_cells)) return false;
    x = m_cells[cellId].x;
    y = m_cells[cellId].y;
    return true;
}

// Searches the table linearly, the reverse of PuzzleCell2Point(); cellId is untouched when the
// point is not found.
bool PuzzleMapRegion::Point2PuzzleCell(int x, int y, int& cellId) const {
    const auto found = std::ranges::find(m_cells, _Pos{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    if (found == m_cells.end()) return false;
    cellId = static_cast<int>(found - m_cells.begin());
    return true;
}

void PuzzleMapRegion::AddPuzzle(int cellId, bool open) {
    AddBlock(cellId, !open);
}

// Ids outside the table are ignored, which also covers calls made before InitRegionInfo(), when
// the table is empty.
void PuzzleMapRegion::AddBlock(int cellId, bool block) {
    int x = 0;
    int y = 0;
    if (PuzzleCell2Point(cellId, x, y)) m_grid[x + m_side * y] = block ? 1 : 0;
}

void PuzzleMapRegion::StartSearch(const ShortestPath::_Param& request) {
    ShortestPath::Instance()->StartSearch(m_side, m_side, request);
}

// Reads the shared ShortestPath, so it gives the latest search of any region and belongs right
// after StartSearch().
void PuzzleMapRegion::GetPathList(std::list<_Pos>& points) const {
    ShortestPath::Instance()->GetPathList(points);
}

void PuzzleMapRegion::StartDetect(const AreaDetect::_Param& request) {
    AreaDetect::Instance()->StartSearch(request);
}

// Ends the reveal without OnEnd(), so the caller has to do its own finishing.
void PuzzleMapRegion::StopDetect() {
    AreaDetect::Instance()->Stop();
}
