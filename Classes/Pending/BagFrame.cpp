/*
 * goShow() opens the frame without selecting the given tab; the other updates change nothing.
 */
#include "UI/City/BagFrame.h"

#include "UIKit/FrameManager.h"

BagFrame* BagFrame::m_pThis = nullptr;

BagFrame* BagFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void BagFrame::updateShow() {}

void BagFrame::goShow(int tab) {
    Show();
}

void BagFrame::newShow() {}
