// The description of one node id at one level, shared by all nodes made from it.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Object.h"
#include "Engine/SpriteFrame.h"
#include "Engine/Texture.h"
#include "Scene/Nodes/NodeRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The `Type` of a level in the node registry, which decides the node's class and file format.
enum class NodeType : int8_t {
    Action = 0,
    Static = 1,
    Mix = 2,
    Role = 3,
    Flyer = 4,
    Data = 5,
    FirstExtended = 6,  // no class of its own
    Chimney = 7,
    Explode = 8,
    Fountain = 9,
    Line = 10,
    Stretching = 11,
    Comet = 12,
    Direction = 13,
    Effect = 14,
    Particle = 15,
    Revolve = 16,
    ConfiguredParticle = 17,
    AttachedMix = 18,
    AnimatedEffect = 19,
    AttachedAction = 20,
    Movable = 21,
    SimpleParticle = 22,
    Trajectory = 23,
    Effect2 = 24,
    Mask = 25,
    Effect3 = 26,
    EffectAction = 27,
    MixAction = 28,
    Comet2 = 29,
    Effect4 = 30,
};
constexpr int kNodeTypeCount = 31;

// How the battle sends a node to its target. Node files may give further values.
enum class MoveType : int8_t {
    None = 0,
    Travels = 1,
    Revolves = 2,
    Attached = 3,
    TravelsWithParts = 4,
};

// The inner node that a status of a ".data" file asks for.
enum class StatusKind : int8_t {
    XmlFlyer = -1,
    Animated = 0,
    Static = 1,
    StaticAndAnimated = 2,
    Role = 3,
    Flyer = 4,
    Stretching = 11,
};

// A node's footprint in map cells, and where its picture stands from the footprint's top corner.
struct NodeBaseInfo {
    uint8_t width = 0;
    uint8_t height = 0;
    uint8_t roadX = 0;
    uint8_t roadY = 0;
    uint8_t outerWidth = 0;
    uint8_t outerHeight = 0;
    int16_t offsetX = 0;
    int16_t offsetY = 0;

    void setFootprint(int innerWidth, int innerHeight, int road);
};

struct AttackInfo {
    int16_t x = 0;
    int16_t y = 0;
};

struct FrameOffset {
    int16_t x = 0;
    int16_t y = 0;
};

struct StatusDelay {
    float delay = 0;    // seconds per frame
    int32_t speed = 0;  // design units per second, for the nodes that move
};

// A status's timing with the shape of its flight, which only flyer statuses fill in.
struct FlayAction : StatusDelay {
    int16_t startAngle = 0;
    int16_t deltaAngle = 0;
    int16_t jumpHeight = 0;
};

// One numbered look of a node: a run of frames, or a single picture.
struct NodeStatus {
    uint8_t id = 0;
    StatusKind kind = StatusKind::Animated;
    int16_t frameCount = 0;  // a flyer's negative count names the node whose pictures it borrows
    FlayAction timing;
    std::string picture;  // may hold one "%d" for the frame number
    std::vector<FrameOffset> offsets;

    // Filled as the pictures are first shown.
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    engine::Ref<engine::Texture> texture;
    engine::Size size;
};

struct NodeInfo {
    NodeInfo() = default;
    NodeInfo(const NodeInfo&) = delete;
    NodeInfo& operator=(const NodeInfo&) = delete;
    virtual ~NodeInfo() = default;

    NodeStatus* findStatus(int statusId);
    const AttackInfo* findAttackPoint(int key) const;
    bool hasBlend() const { return blendSrc > 0; }

    int32_t id = 0;
    uint8_t ruins = 0;
    uint8_t level = 0;
    uint8_t buildingLevel = 0;  // this and the next are written by the scene that places a building
    uint8_t buildingTopLevel = 0;
    NodeType type = NodeType::Action;
    bool loaded = false;
    std::vector<int16_t> frameHolds;  // pairs of frame and milliseconds
    int16_t turnAroundPause = 0;      // milliseconds; above 0 the frames run back and forth
    bool vanishAtEnd = false;
    std::string fileName;
    NodeBaseInfo base;
    int16_t roleValue = 0;  // the width of a figure's shadow
    std::map<int, NodeStatus> statuses;
    int32_t blendSrc = -1;
    int32_t blendDest = -1;
    std::map<int, AttackInfo> attackPoints;
    float scale = 1;
};

// The description of a node whose registry type is `NodeType::FirstExtended` or higher.
struct ExNodeInfo : NodeInfo {
    MoveType moveType = MoveType::None;
    std::map<int, NodeRecord> records;
};

// The record of that kind under `id`, or null.
template <class Record>
Record* FindRecord(NodeInfo* info, int id) {
    auto* extended = dynamic_cast<ExNodeInfo*>(info);
    if (!extended) return nullptr;
    const auto found = extended->records.find(id);
    return found == extended->records.end() ? nullptr : std::get_if<Record>(&found->second);
}
