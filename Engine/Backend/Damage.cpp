#include "Engine/Backend/Damage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kTile = 32;
constexpr size_t kMostAreas = 12;
constexpr int kNone = -1;

// For each shape after, the shape before that it stays, or kNone: the k-th of equal keys stays the k-th.
std::vector<int> Match(std::span<const DrawnShape> before, std::span<const DrawnShape> after) {
    const auto sorted = [](std::span<const DrawnShape> shapes) {
        std::vector<std::pair<uint64_t, int>> order;
        order.reserve(shapes.size());
        for (size_t i = 0; i < shapes.size(); ++i) order.emplace_back(shapes[i].key, static_cast<int>(i));
        std::ranges::sort(order);
        return order;
    };
    const auto old = sorted(before);
    const auto now = sorted(after);
    std::vector<int> matched(after.size(), kNone);
    for (size_t i = 0, j = 0; i < old.size() && j < now.size();) {
        if (old[i].first < now[j].first) {
            ++i;
        } else if (now[j].first < old[i].first) {
            ++j;
        } else {
            matched[static_cast<size_t>(now[j++].second)] = old[i++].second;
        }
    }
    return matched;
}

// Which of the matched shapes keep their order: the longest run of rising places before, found by patience.
std::vector<bool> KeptOrder(const std::vector<int>& matched) {
    std::vector<int> tails;  // for each length, the shape after that ends the best run of that length
    std::vector<int> previous(matched.size(), kNone);
    for (size_t i = 0; i < matched.size(); ++i) {
        if (matched[i] == kNone) continue;
        const auto place = std::ranges::lower_bound(tails, matched[i], {}, [&](int shape) { return matched[shape]; });
        if (place != tails.begin()) previous[i] = *(place - 1);
        if (place == tails.end()) {
            tails.push_back(static_cast<int>(i));
        } else {
            *place = static_cast<int>(i);
        }
    }
    std::vector<bool> kept(matched.size(), false);
    for (int shape = tails.empty() ? kNone : tails.back(); shape != kNone; shape = previous[shape]) kept[shape] = true;
    return kept;
}

}  // namespace

std::vector<Rect> Damage(std::span<const DrawnShape> before, std::span<const DrawnShape> after, const Rect& screen) {
    const std::vector<int> matched = Match(before, after);
    const std::vector<bool> kept = KeptOrder(matched);
    std::vector<bool> stayed(before.size(), false);
    for (size_t i = 0; i < after.size(); ++i) {
        if (kept[i]) stayed[static_cast<size_t>(matched[i])] = true;
    }

    const int columns = std::max(1, static_cast<int>(std::ceil(screen.size.width / kTile)));
    const int rows = std::max(1, static_cast<int>(std::ceil(screen.size.height / kTile)));
    std::vector<bool> tiles(static_cast<size_t>(columns * rows), false);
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
            for (int column = left; column <= right; ++column) tiles[static_cast<size_t>(row * columns + column)] = true;
        }
        any = true;
    };
    for (size_t i = 0; i < after.size(); ++i) {
        if (!kept[i]) mark(after[i].box);
    }
    for (size_t i = 0; i < before.size(); ++i) {
        if (!stayed[i]) mark(before[i].box);
    }
    if (!any) return {};

    // Runs of marked tiles along each row, and a run that repeats the one beneath it lengthens that one's area.
    struct Area {
        int left, right, bottom, top;  // in tiles, the right and top ones outside
    };
    std::vector<Area> areas;
    std::vector<size_t> open;  // areas that reach the row beneath
    for (int row = 0; row < rows; ++row) {
        std::vector<size_t> stillOpen;
        for (int column = 0; column < columns;) {
            if (!tiles[static_cast<size_t>(row * columns + column)]) {
                ++column;
                continue;
            }
            const int left = column;
            while (column < columns && tiles[static_cast<size_t>(row * columns + column)]) ++column;
            const auto same = std::ranges::find_if(open, [&](size_t area) {
                return areas[area].left == left && areas[area].right == column;
            });
            if (same != open.end()) {
                areas[*same].top = row + 1;
                stillOpen.push_back(*same);
            } else {
                areas.push_back({left, column, row, row + 1});
                stillOpen.push_back(areas.size() - 1);
            }
        }
        open = std::move(stillOpen);
    }
    // Too many areas cost more in drawing the frame again for each than the pixels between them: the nearest join.
    while (areas.size() > kMostAreas) {
        size_t bestA = 0, bestB = 1;
        long bestWaste = -1;
        for (size_t a = 0; a < areas.size(); ++a) {
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const long width = std::max(areas[a].right, areas[b].right) - std::min(areas[a].left, areas[b].left);
                const long height = std::max(areas[a].top, areas[b].top) - std::min(areas[a].bottom, areas[b].bottom);
                const auto size = [](const Area& area) {
                    return static_cast<long>(area.right - area.left) * (area.top - area.bottom);
                };
                const long waste = width * height - size(areas[a]) - size(areas[b]);
                if (bestWaste < 0 || waste < bestWaste) std::tie(bestWaste, bestA, bestB) = std::tuple(waste, a, b);
            }
        }
        Area& joined = areas[bestA];
        const Area other = areas[bestB];
        joined = {std::min(joined.left, other.left), std::max(joined.right, other.right),
                  std::min(joined.bottom, other.bottom), std::max(joined.top, other.top)};
        areas.erase(areas.begin() + static_cast<ptrdiff_t>(bestB));
    }

    std::vector<Rect> rects;
    for (const Area& area : areas) {
        const Rect tiled(screen.minX() + static_cast<float>(area.left) * kTile,
                         screen.minY() + static_cast<float>(area.bottom) * kTile,
                         static_cast<float>(area.right - area.left) * kTile,
                         static_cast<float>(area.top - area.bottom) * kTile);
        rects.push_back(tiled.intersection(screen));
    }
    return rects;
}

}  // namespace engine
