// What differs between two frames, each drawn as a list of shapes in order: the parts of the screen that must be drawn
// again for the second to show, when the first is still on it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Geometry.h"

namespace engine {

struct DrawnShape {
    uint64_t key;  // everything that decides the shape's pixels: its corners, picture, colours, blending and clip
    Rect box;      // every pixel that it may touch
};

// A pixel changes only where a shape that covers it came, went or changed, or where two shapes that both cover it
// swapped places in the order: the second shows up as a shape whose place in the order is not among the longest run
// of shapes that kept theirs. It keeps its working space from frame to frame, so that a frame allocates nothing.
class Damage {
public:
    // Upright areas inside `screen`, on a grid of a few pixels, that together hold every changed pixel: few enough to
    // draw one after another, so that close ones are joined. They last until the next call.
    std::span<const Rect> between(std::span<const DrawnShape> before, std::span<const DrawnShape> after,
                                  const Rect& screen);

private:
    struct Area {
        int left, right, bottom, top;  // in tiles, the right and top ones outside
    };

    void match(std::span<const DrawnShape> before, std::span<const DrawnShape> after);
    void keepOrder();
    void join();

    std::vector<std::pair<uint64_t, int>> m_old;
    std::vector<std::pair<uint64_t, int>> m_new;
    std::vector<int> m_matched;  // for each shape after, the shape before that it stays, or -1
    std::vector<int> m_tails;
    std::vector<int> m_previous;
    std::vector<char> m_kept;
    std::vector<char> m_stayed;
    std::vector<char> m_tiles;
    std::vector<Area> m_areas;
    std::vector<long> m_waste;       // of each pair of areas, the first before the second, while they are joined
    std::vector<char> m_joinedAway;  // into an area before it
    std::vector<size_t> m_open;
    std::vector<size_t> m_stillOpen;
    std::vector<Rect> m_rects;
};

}  // namespace engine
