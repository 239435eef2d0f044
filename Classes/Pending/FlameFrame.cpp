#include "UI/Guild/FlameFrame.h"

#include "UIKit/FrameManager.h"

FlameFrame* FlameFrame::m_pThis = nullptr;

FlameFrame* FlameFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FlameFrame::Show(int tab) {}
