/*
 * Reaches the frame through g_pTrainingFrame, a global pointer instead of a static member.
 */
#include "UI/City/TrainingFrame.h"

#include "UIKit/FrameManager.h"

TrainingFrame* g_pTrainingFrame = nullptr;

TrainingFrame* TrainingFrame::Instance() {
    return GlobalFrame(g_pTrainingFrame);
}

void TrainingFrame::Refresh() {}

void TrainingFrame::Update(float dt) {}
