// The torch war.
#pragma once

#include "UIKit/FormBase.h"

struct MSG_RESP_FLAME_DEFEND_LIST;
struct MSG_RESP_FLAME_GRAB_HERO;
struct MSG_RESP_FLAME_RANK;

class FlameFrame : public FormBase {
public:
    static FlameFrame* Instance();
    static FlameFrame* m_pThis;
    using FormBase::Show;
    void Show(int tab);
    // Redraws after a torch-war answer.
    void Reflash();
    void Update(float dt);
    void AppendRankInfo(const MSG_RESP_FLAME_RANK* msg);
    void AppendDefendInfo(const MSG_RESP_FLAME_DEFEND_LIST* msg);
    void RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO* msg);
    // Asks the chosen guild's heroes again.
    void ReflashSelGrabHero();
    void ReflashFlameFreeHero(bool force);
};
