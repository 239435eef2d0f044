// The searches over the sand table's grid of cells: the shortest way between two points, and the area that a number
// of steps reaches from one, found at once or ring by ring over a few engine updates.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "Engine/Object.h"

// A point of the grid.
struct _Pos {
    int16_t x{};
    int16_t y{};
    bool operator==(const _Pos&) const = default;
};

// The order in which every search looks at a point's neighbours; a direction code indexes it.
inline constexpr _Pos kGridNeighbours[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};

// The shortest way on a grid of bytes in which 0 is open.
class ShortestPath {
public:
    struct _Param {
        uint8_t startX{};
        uint8_t startY{};
        uint8_t targetX{};
        uint8_t targetY{};
    };

    static ShortestPath* Instance();
    static void Release();

    void SetMapHandler(const uint8_t* grid) { m_grid = grid; }
    // Finds the way and keeps it: the points after the start, the target last; none when there is no way.
    void StartSearch(int rows, int columns, const _Param& request);
    void GetPathList(std::list<_Pos>& points) const;
    const std::vector<_Pos>& GetPathList() const { return m_path; }

    // Fills `buffer` with the direction of each step from the start, then -1. A way longer than the buffer is cut
    // to its first steps.
    void Find(int rows, int columns, const _Param& request, int16_t* buffer, int length) const;
    static void PathReverse(int16_t* values, int count);

private:
    static ShortestPath* s_pThis;
    const uint8_t* m_grid = nullptr;
    std::vector<_Pos> m_path;
};

// Receives what an area reveal finds.
class AreaDetectListener {
public:
    virtual ~AreaDetectListener() = default;
    virtual void NotifyFindPath(const std::list<_Pos>& points) = 0;
    virtual void OnEnd() {}
};

enum AREADETECT_TYPE : int32_t { FindOnceType = 0, FindLayerType = 1 };

class AreaDetect;

// One way of revealing an area: every ring at once, or one ring each few updates.
class IAreaDetectStrategy : public engine::Object {
public:
    IAreaDetectStrategy(AreaDetect* owner, const uint8_t* grid, uint8_t width, uint8_t height);

    virtual bool IsOver() const = 0;
    virtual void Find(int x, int y, int depth) = 0;
    virtual void Stop() {}

protected:
    bool _isBlocked(int index) const { return m_grid[index] != 0; }
    // The points one step beyond `ring` that are inside, open and not seen yet.
    std::vector<_Pos> _nextRing(const std::vector<_Pos>& ring);

    AreaDetect* m_owner;
    const uint8_t* m_grid;
    uint8_t m_width;
    uint8_t m_height;
    std::vector<uint8_t> m_visited;
    std::vector<uint8_t> m_queued;
};

class FindOnce : public IAreaDetectStrategy {
public:
    using IAreaDetectStrategy::IAreaDetectStrategy;
    bool IsOver() const override { return true; }
    void Find(int x, int y, int depth) override;
};

class FindLayer : public IAreaDetectStrategy {
public:
    static constexpr int kInterval = 3;  // engine updates between two rings

    using IAreaDetectStrategy::IAreaDetectStrategy;
    bool IsOver() const override { return m_ring.empty() || m_depthLeft < 0; }
    void Find(int x, int y, int depth) override;
    void Stop() override;
    void update(float dt) override;

private:
    bool _isPass();

    std::vector<_Pos> m_ring;
    int m_depthLeft = 0;
    int m_countdown = kInterval;
    bool m_scheduled = false;
};

class AreaDetect {
public:
    struct _Param {
        uint8_t x{};
        uint8_t y{};
        uint8_t depth{};
        int32_t type{};
        AreaDetectListener* listener{};
    };

    static AreaDetect* Instance();
    static void Release();

    void SetMapHandler(const uint8_t* grid, uint8_t width, uint8_t height);
    // A running reveal is stopped first, so that the listener hears only the new one.
    void StartSearch(const _Param& request);
    void Stop();
    bool IsRunning() const { return m_strategy != nullptr; }
    // A strategy's report: the listener hears it, and the end when the strategy is over.
    void UpdatePathResult(const std::list<_Pos>& points);

private:
    engine::Ref<IAreaDetectStrategy> _buildStrategy(int type);

    static AreaDetect* s_pThis;
    const uint8_t* m_grid = nullptr;
    uint8_t m_width = 0;
    uint8_t m_height = 0;
    engine::Ref<IAreaDetectStrategy> m_strategy;
    AreaDetectListener* m_listener = nullptr;
};

// The sand table's grid: 81 cells numbered in a spiral from the centre, open where a field stands.
class PuzzleMapRegion {
public:
    static constexpr int kSide = 9;

    PuzzleMapRegion() = default;
    PuzzleMapRegion(const PuzzleMapRegion&) = delete;
    ~PuzzleMapRegion();

    // Makes the grid on the first call; every call blocks all of it.
    void InitRegionInfo(int unused = 0);
    void ClearRegionInfo();
    bool PuzzleCell2Point(int cellId, int& x, int& y) const;
    bool Point2PuzzleCell(int x, int y, int& cellId) const;
    void AddPuzzle(int cellId, bool open);
    void AddBlock(int cellId, bool block);
    void StartSearch(const ShortestPath::_Param& request);
    void GetPathList(std::list<_Pos>& points) const;
    void StartDetect(const AreaDetect::_Param& request);
    void StopDetect();
    const uint8_t* Grid() const { return m_grid.data(); }

    // The grid point of a cell id of a square grid of `side`; false outside it.
    static bool _puzzle2point(int cellId, int side, int& x, int& y);

private:
    int m_side = 0;
    std::vector<uint8_t> m_grid;
    std::vector<_Pos> m_cells;  // by cell id
};
