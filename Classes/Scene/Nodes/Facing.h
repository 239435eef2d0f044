// The eight directions of a node. Five are drawn; the three that face right are mirrored.
#pragma once

#include "Engine/Geometry.h"

#include <cmath>

namespace facing {

constexpr int kCount = 8;
constexpr int kDrawnCount = 5;

constexpr bool isMirrored(int direction) {
    return direction >= kDrawnCount;
}

constexpr int drawn(int direction) {
    return isMirrored(direction) ? kCount - direction : direction;
}

// The rotation at which a picture that is drawn pointing up points along `offset`.
inline float rotationAlong(engine::Point offset) {
    return engine::toDegrees(std::atan2(0 - offset.y, offset.x)) + 90;
}

// The angle of `offset` from the x axis, counter-clockwise, from 0 to two pi.
inline float angleOf(engine::Point offset) {
    const float angle = std::atan2(offset.y, offset.x);
    return angle < 0 ? angle + 2 * engine::kPi : angle;
}

}  // namespace facing
