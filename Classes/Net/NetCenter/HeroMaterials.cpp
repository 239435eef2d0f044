/*
 * Searches the owned heroes once per needed kind, in list order, and takes the first that fits.
 */
#include "Net/NetCenter/HeroMaterials.h"

#include <algorithm>

std::vector<uint32_t> PickStarMaterials(uint32_t upgradedId, std::span<const uint16_t> neededKinds,
                                        std::span<const MaterialCandidate> owned) {
    std::vector<uint32_t> picked;
    for (const uint16_t kind : neededKinds) {
        const auto found = std::ranges::find_if(owned, [&](const MaterialCandidate& hero) {
            return hero.baseId == kind && hero.consumable && hero.heroId != upgradedId &&
                   std::ranges::count(picked, hero.heroId) == 0;
        });
        // A kind without a match is skipped: kinds {7, 7} with one fitting hero give one id, so
        // callers must compare sizes.
        if (found != owned.end()) picked.push_back(found->heroId);
    }
    return picked;
}
