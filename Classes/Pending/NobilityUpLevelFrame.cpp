/*
 * Provides the shared frame; Show with a kind and an id ignores both and opens nothing.
 */
#include "UI/Social/NobilityUpLevelFrame.h"

#include "UIKit/FrameManager.h"

NobilityUpLevelFrame* g_pNobilityUpLevelFrame = nullptr;

NobilityUpLevelFrame* NobilityUpLevelFrame::Instance() {
    return GlobalFrame(g_pNobilityUpLevelFrame);
}

void NobilityUpLevelFrame::Show(HalvexShowType kind, int id) {}
