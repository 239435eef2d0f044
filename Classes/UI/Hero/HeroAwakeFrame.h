// Awakens a hero.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class Hero;

class HeroAwakeFrame : public FormBase {
public:
    static HeroAwakeFrame* Instance();
    static HeroAwakeFrame* m_pThis;
    using FormBase::Show;
    void Show(Hero* hero);
    void RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg);
};
