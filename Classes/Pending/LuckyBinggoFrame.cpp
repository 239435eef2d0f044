/*
 * Sends Show to ShowPlaceholder and ignores the refresh and reward updates, so reward arguments
 * leave no trace on the frame.
 */
#include "UI/Shop/LuckyBinggoFrame.h"

#include "Pending/Placeholder.h"
#include "UIKit/FrameManager.h"

LuckyBinggoFrame* LuckyBinggoFrame::s_pInst = nullptr;

LuckyBinggoFrame* LuckyBinggoFrame::Instance() {
    return GlobalFrame(s_pInst);
}

void LuckyBinggoFrame::Refresh() {}

void LuckyBinggoFrame::UpdateGetMoneyTypReward(int, int) {}

void LuckyBinggoFrame::UpdateGetItemReward(int, int) {}

// The argument does not affect the outcome; ShowPlaceholder looks only at the frame's type.
void LuckyBinggoFrame::Show(int) {
    ShowPlaceholder(*this);
}
