/*
 * Reads, sums and clears the tallies that the shared FillCounter holds by texture; nothing is
 * stored here, so results cover what was counted since the last reset.
 */
#include "Engine/DrawStats.h"

#include <algorithm>

#include "Engine/Backend/FillCounter.h"

namespace engine {

FillTally& FillTally::operator+=(const FillTally& other) {
    pixels += other.pixels;
    blendedPixels += other.blendedPixels;
    quads += other.quads;
    return *this;
}

void DrawStats::setCounting(bool counting) {
    FillCounter::instance().counting = counting;
}

void DrawStats::reset() {
    // The counting switch keeps its state through a reset.
    FillCounter::instance().tallies.clear();
    FillCounter::instance().calls = {};
}

std::vector<DrawStats::Entry> DrawStats::byTexture() {
    std::vector<Entry> entries;
    for (const auto& [texture, tally] : FillCounter::instance().tallies) entries.push_back({texture, tally});
    // Textures with equal pixel counts come in no fixed order, since this sort is not stable.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) { return a.tally.pixels > b.tally.pixels; });
    return entries;
}

DrawStats::Calls DrawStats::calls() {
    return FillCounter::instance().calls;
}

FillTally DrawStats::total() {
    FillTally sum;
    for (const auto& [texture, tally] : FillCounter::instance().tallies) sum += tally;
    return sum;
}

}  // namespace engine
