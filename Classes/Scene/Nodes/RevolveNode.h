// A turret: its frames cover half a circle, the other half is mirrored. When idle it looks around.
#pragma once

#include "Scene/Nodes/ActionNode.h"

class RevolveNode : public SAME_NAME::ActionNode {
public:
    RevolveNode();

    // Turns to face the point, then gives a short pop.
    float MoveTo(float speed, float x, float y) override;
    void PlayEndCallback() override;
    void onEnter() override;
    void onExit() override;

private:
    void OnFrame(float dt);
    void turnAlong(engine::Point offset);
    void finishTurn();
    void finishPop();
    void scalePicture(float scale);

    float m_idleTimer = 0;
    float m_popTimer = 0;
    bool m_busy = false;
    bool m_askedToTurn = false;
    bool m_popping = false;
};
