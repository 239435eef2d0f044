#include "UI/Hero/HeroHallowFrame.h"

#include "UIKit/FrameManager.h"

HeroHallowFrame* HeroHallowFrame::m_pThis = nullptr;

HeroHallowFrame* HeroHallowFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void HeroHallowFrame::Show(FormBase* owner) {
    Show();
}
