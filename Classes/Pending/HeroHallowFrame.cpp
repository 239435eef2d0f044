/*
 * Supplies the hallow frame through GlobalFrame; equip, level-up and unlock replies leave it as it
 * was.
 */
#include "UI/Hero/HeroHallowFrame.h"

#include "UIKit/FrameManager.h"

HeroHallowFrame* HeroHallowFrame::m_pThis = nullptr;

HeroHallowFrame* HeroHallowFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// The owner is not stored; the parameterless Show() does the work.
void HeroHallowFrame::Show(FormBase* owner) {
    Show();
}

void HeroHallowFrame::Refresh() {}

void HeroHallowFrame::RespHallowEquip(const MSG_RESP_HALLOW_EQUIP& msg) {}

void HeroHallowFrame::RespHallowLevelUp(uint8_t levelId) {}

void HeroHallowFrame::RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg) {}
