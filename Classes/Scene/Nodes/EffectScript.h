// Turns the steps of an effect node's status into actions and settings on that node and its sprite.
#pragma once

#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/NodeRecords.h"

class EffectNode;

class EffectScript {
public:
    explicit EffectScript(EffectNode& node);

    void run(const EffectDataList& steps);

private:
    using Action = engine::IntervalAction;

    // Each knows some of the kinds; the first two give false and null for the others.
    bool applySetting(const EffectData& step);
    Action* countedAction(const EffectData& step);
    void startOwnClock(const EffectData& step);

    // A time that follows the battle's speed, and an action that first waits such a time.
    float paced(float seconds) const { return seconds * m_speed; }
    Action* after(float wait, Action* action) const;
    engine::Point local(float x, float y) const;
    Action* scaleFromBase(float seconds, float x, float y) const;
    Action* shake(const EffectData& step) const;
    Action* path(const EffectData& step) const;
    void twoScales(const EffectData& step);
    void repeatOnSprite(Action* action);

    EffectNode& m_node;
    engine::Sprite& m_sprite;
    float m_speed;
};
