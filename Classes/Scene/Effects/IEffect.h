// The step types of the effect files.
#pragma once

#include "Scene/Effects/EffectSettings.h"

#include <map>
#include <memory>

namespace engine {
class Node;
}

// A timed step at work on one node.
class EP_WorkingData {
public:
    virtual ~EP_WorkingData() = default;

    // True when the step has finished.
    virtual bool update(float dt, engine::Node& node) = 0;
};

// A step type; one object serves every effect.
class IEffect {
public:
    virtual ~IEffect() = default;

    // Prepares the step for a node. An instant step does all its work here and returns null.
    virtual std::unique_ptr<EP_WorkingData> Init(engine::Node& node, const EP_Settings& step) const = 0;
};

using EffectStepTable = std::map<int, std::unique_ptr<IEffect>>;

// Every step type under its number in the files.
EffectStepTable MakeEffectStepTable();
