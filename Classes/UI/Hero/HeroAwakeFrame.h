// Awakens a hero.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeroAwakeFrame : public FormBase {
public:
    static HeroAwakeFrame* Instance();
    static HeroAwakeFrame* m_pThis;
    void RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg);
};
