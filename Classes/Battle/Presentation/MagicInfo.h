// How one level of a spell looks and moves: a row of "xml/magic/MagicList.xml", completed from the spell table.
#pragma once

#include <array>
#include <cstdint>

enum class MagicType { TiltFlyer = 1, DrawnPath = 2, FallingRain = 3, Plain = 4, FlyerWithCompanions = 5 };

// When the spell's sound plays. Any other value plays it once, at the cast.
enum class MagicBroadcast { AtEachLanding = 2, Looping = 3 };

struct MagicInfo {
    static constexpr int kParameterCount = 20;

    int magicId = 0;
    int level = 0;
    MagicType type = MagicType::Plain;
    int effectId = 0;  // the action list of the cast
    int fullSceneEffect = 0;
    int nodeId = 0;
    int nodeLevel = 0;
    int layerId = 0;
    int scale = 0;  // 0 leaves the node as it is
    bool visible = false;
    std::array<float, kParameterCount> p{};  // each type names its own, in MagicNodeInfo.cpp

    uint32_t skillId = 0;
    float lifetime = 0;  // seconds; 0 for a spell that does not end by itself
    int soundId = 0;
    MagicBroadcast broadcast{};
};
