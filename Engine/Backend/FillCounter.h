// The counts behind `DrawStats`, which the device adds to as it sends each batch.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "Engine/Backend/Device.h"
#include "Engine/DrawStats.h"

namespace engine {

struct FillCounter {
    static FillCounter& instance();

    // `bounds` is the part of the pass that can be filled, in its coordinates; `pixelScale` turns those into pixels.
    void count(const std::string& texture, std::span<const Device::Quad> quads, const Rect& bounds, Size pixelScale,
               bool blended);

    bool counting = false;
    std::map<std::string, FillTally> tallies;  // by texture name
    DrawStats::Calls calls;
};

}  // namespace engine
