// Which table of bound heroes a tower reads: arrow, cannon and magic towers each bind heroes of their own kind.
#pragma once

#include <cstdint>
#include <optional>

#include "Model/Objects/Building.h"

// The bound-hero kind of a tower; none for a building that takes no bound heroes.
inline std::optional<uint8_t> BindingKindOf(const Building& tower) {
    switch (tower.GetKind()) {
        case BuildingKind::MagicTower: return 2;
        case BuildingKind::CannonTower: return 1;
        case BuildingKind::ArrowTower: return 0;
        default: return std::nullopt;
    }
}
