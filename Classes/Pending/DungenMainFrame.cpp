#include "UI/Battle/DungenMainFrame.h"

#include "UIKit/FrameManager.h"

DungenMainFrame* DungenMainFrame::m_pThis = nullptr;

DungenMainFrame* DungenMainFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void DungenMainFrame::Update(float dt) {}
