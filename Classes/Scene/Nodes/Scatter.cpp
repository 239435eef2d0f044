/*
 * Draws every number from one shared generator with the default seed, so the sequence is the same
 * in each run of the program.
 */
#include "Scene/Nodes/Scatter.h"

#include <random>

namespace scatter {
namespace {

uint32_t draw() {
    static std::mt19937 generator;
    return static_cast<uint32_t>(generator());
}

}  // namespace

float unit() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly; with more, the largest draws could round up to 1.
    return static_cast<float>(draw() >> (32 - kFloatBits)) / (1 << kFloatBits);
}

float signedUnit() {
    return 2 * unit() - 1;
}

int below(int bound) {
    return bound < 1 ? 0 : static_cast<int>(draw() % static_cast<uint32_t>(bound));
}

}  // namespace scatter
