/*
 * Obtains the frame through GlobalFrame; the awake reply is not read.
 */
#include "UI/Hero/HeroAwakeFrame.h"

#include "UIKit/FrameManager.h"

HeroAwakeFrame* HeroAwakeFrame::m_pThis = nullptr;

HeroAwakeFrame* HeroAwakeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroAwakeFrame::RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg) {}

// Opens by the parameterless Show() without keeping the hero.
void HeroAwakeFrame::Show(Hero*) {
    Show();
}
