/*
 * Provides the shared loading frame; progress values passed to it are discarded.
 */
#include "UI/City/LoadFrame.h"

#include "UIKit/FrameManager.h"

// A namespace-scope pointer with external linkage, so its name must stay unique across the
// program.
LoadFrame* g_pLoadFrame = nullptr;

LoadFrame* LoadFrame::Instance() {
    return GlobalFrame(g_pLoadFrame);
}

void LoadFrame::SetProgressCur(int percent) {}
