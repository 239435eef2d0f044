// The damage and healing figures that drift away from a unit.
#pragma once

#include <deque>

#include "Battle/Presentation/ActionData.h"

class D_Label;

class FloatingNumbers : public engine::Object {
public:
    static FloatingNumbers* GetInstance();

    // A value above 0 is a heal.
    void PlayNumber(INode* node, int value, HitKind kind);

private:
    struct Number {
        D_Label* label = nullptr;  // lent by the pool
        float secondsLeft = 0;
    };

    FloatingNumbers();

    // On this clock rather than the label's, so that it returns to the pool even if its unit leaves the map.
    void update(float dt) override;
    void OnPlayNumberEnd(D_Label* label);

    std::deque<Number> m_shown;  // oldest first
};
