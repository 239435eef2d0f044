/*
 * Show() with a building id opens the frame but does not keep the id; Refresh() and Update()
 * change nothing.
 */
#include "UI/City/BarracksFrame.h"

#include "UIKit/FrameManager.h"

BarracksFrame* g_pBarracksFrame = nullptr;

BarracksFrame* BarracksFrame::Instance() {
    return GlobalFrame(g_pBarracksFrame);
}

void BarracksFrame::Show(int buildingId) {
    Show();
}

void BarracksFrame::Refresh(bool rebuild) {}

void BarracksFrame::Update(float dt) {}
