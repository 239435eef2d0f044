#include "UI/City/BarracksFrame.h"

#include "UIKit/FrameManager.h"

BarracksFrame* g_pBarracksFrame = nullptr;

BarracksFrame* BarracksFrame::Instance() {
    return GlobalFrame(g_pBarracksFrame);
}

void BarracksFrame::Show(int buildingId) {
    Show();
}
