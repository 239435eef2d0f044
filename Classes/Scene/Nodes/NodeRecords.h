// What the node files of the extended node types say about one status. Lengths are in node-local units.
#pragma once

#include "Scene/Nodes/ParticleData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One step of an `EffectNode` script; `EffectScript` gives the kinds their meaning.
struct EffectData {
    static constexpr size_t kMaxParameters = 12;

    int16_t kind = 0;
    std::array<float, kMaxParameters> p{};
};
using EffectDataList = std::vector<EffectData>;

struct ChimneyInfo {
    int smokeNum = 0;
    int randomDx = 0;
    float moveLength = 0;
    float duration = 0;
    float beginAlpha = 0;
    float endAlpha = 0;
    float beginScale = 0;
    float endScale = 0;
    float leftX = 0;
    float rightX = 0;
    std::string picture;
    float popInterval = 0;
};

struct ExplodeInfo {
    int16_t fragCount = 0;
    std::optional<ParticleData> first;
    std::optional<ParticleData> second;
};

struct FountainInfo {
    int16_t minValue = 0;
    int16_t maxValue = 0;
    ParticleData particles;
};

struct LineInfo {
    int actionId = 0;
    int interval = 0;
    float duration = 0;
};

struct CometData {
    int flyNodeId = 0;
    int16_t firstCount = 0;   // record 0 only; negative: every record of the node type emits
    int16_t secondCount = 0;  // the other records
    ParticleData particles;
};

struct SimpleParticleInfo {
    float interval = 0;  // seconds between two emitters; 0 for a single one
    ParticleData particles;
    int16_t fragNum = 0;
    bool isLine = false;  // emitters are laid `distance` apart towards (dx, dy)
    uint8_t distance = 0;
    int16_t dx = 0;
    int16_t dy = 0;
    float delayTime = 0;
};

struct MaskNodeInfo {
    int stencilNodeId = 0;
    int childNodeId = 0;
    bool inverted = false;
    bool sizeOfChild = false;
};

struct EffectIdInfo {
    int effectId = 0;
};

struct ActionIdInfo {
    int actionId = 0;
};

struct MixActionInfo {
    int nodeId = 0;
    int nodeNum = 0;
    int w = 0;
    int h = 0;
    float interval = 0;
    float intervalVar = 0;
};

using NodeRecord = std::variant<EffectDataList, ChimneyInfo, ExplodeInfo, FountainInfo, LineInfo, CometData,
                                SimpleParticleInfo, MaskNodeInfo, EffectIdInfo, ActionIdInfo, MixActionInfo>;
