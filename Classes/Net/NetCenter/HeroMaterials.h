// The choice of the heroes that a star upgrade consumes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct MaterialCandidate {
    uint32_t heroId;
    uint16_t baseId;
    bool consumable;
};

// For each needed kind, the first consumable hero of that kind that is neither the upgraded one nor picked already.
std::vector<uint32_t> PickStarMaterials(uint32_t upgradedId, std::span<const uint16_t> neededKinds,
                                        std::span<const MaterialCandidate> owned);
