#include "UI/Guild/ConsortiaActivityFrame.h"

#include "UIKit/FrameManager.h"

ConsortiaActivityFrame* ConsortiaActivityFrame::m_pThis = nullptr;

ConsortiaActivityFrame* ConsortiaActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ConsortiaActivityFrame::ReturnFortifiedFrame() {}
