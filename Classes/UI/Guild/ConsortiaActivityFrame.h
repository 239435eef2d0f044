// The hub of the guild's activities.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIABOSSINFO;

class ConsortiaActivityFrame : public FormBase {
public:
    static ConsortiaActivityFrame* Instance();
    static ConsortiaActivityFrame* m_pThis;

    // Back from a territory battle: the hub on the territory war.
    static void ReturnFortifiedFrame();

    // Redraws the panel of an activity (1 boss, 2 torch, 3 guild battle, 4 territory) when it is the one shown.
    void Reflash(int activity, bool animate = true);
    void InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg);
    void Update(float dt);
    // The activity whose panel is shown.
    int GetActivity() const;
};
