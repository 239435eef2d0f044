// An endless repeat that can be stopped at the end state of its round, so that a flash leaves no tint behind.
#pragma once

#include "Engine/Action.h"

class CustomRepeatForever : public engine::RepeatForever {
public:
    using RepeatForever::RepeatForever;

    void step(float dt) override;
    bool isDone() const override { return stopped; }
    void StopFlashing();

private:
    bool stopped = false;
};
