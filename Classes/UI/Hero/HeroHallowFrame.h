// The hallows of awakened heroes.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class HeroHallowFrame : public FormBase {
public:
    static HeroHallowFrame* Instance();
    static HeroHallowFrame* m_pThis;
    using FormBase::Show;
    void Show(FormBase* owner);
    void Refresh();
    void RespHallowEquip(const MSG_RESP_HALLOW_EQUIP& msg);
    void RespHallowLevelUp(uint8_t levelId);
    void RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg);
};
