// The record of one attack, skill, hit or death on its way to being shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Scene/Nodes/INode.h"

// The numbers are those of the replay files.
enum class HitKind { Miss = 0, Normal = 1, Critical = 2 };

// A further target of the same event.
struct HurtData {
    // What a skill does to the target. In the hits of an attack the field holds the attack's detail instead.
    enum Kind { kHeal = 1, kRevive = 2, kHurt = 3 };

    engine::Ref<INode> target;
    int value = 0;
    int kind = 0;
    HitKind hitKind = HitKind::Normal;
};

// It holds its nodes, since they may leave the map while a shot is in the air.
struct ActionData {
    static constexpr int kNoBuilding = -1;

    engine::Ref<INode> target;
    engine::Ref<INode> source;
    int value = 0;             // an attack's damage, or a skill's mark
    int detail = 0;            // an attack's hurt kind, a skill's cast number, or the status of a hurt or collect look
    engine::Point place;       // on the map
    bool placeIsCell = false;  // `place` names a cell instead
    int direction = 0;         // the source's facing
    bool sourceDies = false;   // it blows itself up
    bool isSkill = false;
    uint8_t variant = 0;  // picks another row of the source's actions
    std::vector<HurtData> extraHits;
    int sourceBuilding = kNoBuilding;
    HitKind hitKind = HitKind::Normal;
};

using ActionRecord = std::shared_ptr<ActionData>;
