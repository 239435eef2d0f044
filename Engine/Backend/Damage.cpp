#include "Engine/Backend/Damage.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr float kTile = 32;
constexpr size_t kMostAreas = 12;
constexpr int kNone = -1;

void SortedKeys(std::span<const DrawnShape> shapes, std::vector<std::pair<uint64_t, int>>& order) {
    order.clear();
    for (size_t i = 0; i < shapes.size(); ++i) order.emplace_back(shapes[i].key, static_cast<int>(i));
    std::ranges::sort(order);
}

}  // namespace

// The k-th of equal keys stays the k-th.
void Damage::match(std::span<const DrawnShape> before, std::span<const DrawnShape> after) {
    SortedKeys(before, m_old);
    SortedKeys(after, m_new);
    m_matched.assign(after.size(), kNone);
    for (size_t i = 0, j = 0; i < m_old.size() && j < m_new.size();) {
        if (m_old[i].first < m_new[j].first) {
            ++i;
        } else if (m_new[j].first < m_old[i].first) {
            ++j;
        } else {
            m_matched[static_cast<size_t>(m_new[j++].second)] = m_old[i++].second;
        }
    }
}

// Which of the matched shapes keep their order: the longest run of rising places before, found by patience.
void Damage::keepOrder() {
    m_tails.clear();  // for each length, the shape after that ends the best run of that length
    m_previous.assign(m_matched.size(), kNone);
    for (size_t i = 0; i < m_matched.size(); ++i) {
        if (m_matched[i] == kNone) continue;
        const auto place =
            std::ranges::lower_bound(m_tails, m_matched[i], {}, [this](int shape) { return m_matched[shape]; });
        if (place != m_tails.begin()) m_previous[i] = *(place - 1);
        if (place == m_tails.end()) {
            m_tails.push_back(static_cast<int>(i));
        } else {
            *place = static_cast<int>(i);
        }
    }
    m_kept.assign(m_matched.size(), false);
    for (int shape = m_tails.empty() ? kNone : m_tails.back(); shape != kNone; shape = m_previous[shape]) {
        m_kept[static_cast<size_t>(shape)] = true;
    }
}

// Too many areas cost more in drawing the frame again for each than the pixels between them: the nearest join. Each
// pair's waste is kept as areas join, so that a join reckons again only the pairs of the area that it grew.
void Damage::join() {
    const size_t count = m_areas.size();
    if (count <= kMostAreas) return;
    const auto size = [](const Area& area) { return static_cast<long>(area.right - area.left) * (area.top - area.bottom); };
    const auto wasteOf = [&](size_t a, size_t b) {
        const long width = std::max(m_areas[a].right, m_areas[b].right) - std::min(m_areas[a].left, m_areas[b].left);
        const long height = std::max(m_areas[a].top, m_areas[b].top) - std::min(m_areas[a].bottom, m_areas[b].bottom);
        return width * height - size(m_areas[a]) - size(m_areas[b]);
    };
    m_waste.resize(count * count);
    for (size_t a = 0; a < count; ++a) {
        for (size_t b = a + 1; b < count; ++b) m_waste[a * count + b] = wasteOf(a, b);
    }
    m_joinedAway.assign(count, false);
    for (size_t left = count; left > kMostAreas; --left) {
        // The pairs in the order of the areas that remain, as they stood before any was joined away.
        size_t bestA = 0, bestB = 1;
        long bestWaste = -1;
        for (size_t a = 0; a < count; ++a) {
            if (m_joinedAway[a]) continue;
            for (size_t b = a + 1; b < count; ++b) {
                if (m_joinedAway[b]) continue;
                const long waste = m_waste[a * count + b];
                if (bestWaste < 0 || waste < bestWaste) std::tie(bestWaste, bestA, bestB) = std::tuple(waste, a, b);
            }
        }
        Area& joined = m_areas[bestA];
        const Area other = m_areas[bestB];
        joined = {std::min(joined.left, other.left), std::max(joined.right, other.right),
                  std::min(joined.bottom, other.bottom), std::max(joined.top, other.top)};
        m_joinedAway[bestB] = true;
        for (size_t x = 0; x < count; ++x) {
            if (x == bestA || m_joinedAway[x]) continue;
            if (x < bestA) {
                m_waste[x * count + bestA] = wasteOf(x, bestA);
            } else {
                m_waste[bestA * count + x] = wasteOf(bestA, x);
            }
        }
    }
    size_t kept = 0;
    for (size_t area = 0; area < count; ++area) {
        if (!m_joinedAway[area]) m_areas[kept++] = m_areas[area];
    }
    m_areas.resize(kept);
}

std::span<const Rect> Damage::between(std::span<const DrawnShape> before, std::span<const DrawnShape> after,
                                      const Rect& screen) {
    match(before, after);
    keepOrder();
    m_stayed.assign(before.size(), false);
    for (size_t i = 0; i < after.size(); ++i) {
        if (m_kept[i]) m_stayed[static_cast<size_t>(m_matched[i])] = true;
    }

    const int columns = std::max(1, static_cast<int>(std::ceil(screen.size.width / kTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(screen.size.height / kTile)));
    m_tiles.assign(static_cast<size_t>(columns * rows), false);
    bool any = false;
    const auto mark = [&](const Rect& box) {
        // A pixel beyond each edge, for the rounding of edges to pixels.
        const Rect grown(box.origin - Point(1, 1), Size(box.size.width + 2, box.size.height + 2));
        const Rect inside = grown.intersection(screen);
        if (inside.isEmpty()) return;
        const auto tileOf = [](float value, int count) {
            return std::clamp(static_cast<int>(std::floor(value / kTile)), 0, count - 1);
        };
        const int left = tileOf(inside.minX() - screen.minX(), columns);
        const int right = tileOf(inside.maxX() - screen.minX(), columns);
        const int bottom = tileOf(inside.minY() - screen.minY(), rows);
        const int top = tileOf(inside.maxY() - screen.minY(), rows);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column) m_tiles[static_cast<size_t>(row * columns + column)] = true;
        }
        any = true;
    };
    for (size_t i = 0; i < after.size(); ++i) {
        if (!m_kept[i]) mark(after[i].box);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!m_stayed[i]) mark(before[i].box);
    }
    m_rects.clear();
    if (!any) return m_rects;

    // Runs of marked tiles along each row, and a run that repeats the one beneath it lengthens that one's area.
    m_areas.clear();
    m_open.clear();  // areas that reach the row beneath
    for (int row = 0; row < rows; ++row) {
        m_stillOpen.clear();
        for (int column = 0; column < columns;) {
            if (!m_tiles[static_cast<size_t>(row * columns + column)]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns && m_tiles[static_cast<size_t>(row * columns + column)]) ++column;
            const auto same = std::ranges::find_if(m_open, [&](size_t area) {
                return m_areas[area].left == left && m_areas[area].right == column;
            });
            if (same != m_open.end()) {
                m_areas[*same].top = row + 1;
                m_stillOpen.push_back(*same);
            } else {
                m_areas.push_back({left, column, row, row + 1});
                m_stillOpen.push_back(m_areas.size() - 1);
            }
        }
        std::swap(m_open, m_stillOpen);
    }
    join();

    for (const Area& area : m_areas) {
        const Rect tiled(screen.minX() + static_cast<float>(area.left) * kTile,
                         screen.minY() + static_cast<float>(area.bottom) * kTile,
                         static_cast<float>(area.right - area.left) * kTile,
                         static_cast<float>(area.top - area.bottom) * kTile);
        m_rects.push_back(tiled.intersection(screen));
    }
    return m_rects;
}

}  // namespace engine
