/*
 * Show() opens the frame but uses neither the building nor the upgrade flag; Reflash() changes
 * nothing.
 */
#include "UI/City/BuildUpgradeFrame.h"

#include "UIKit/FrameManager.h"

BuildUpgradeFrame* g_pBuildUpgradeFrame = nullptr;

BuildUpgradeFrame* BuildUpgradeFrame::Instance() {
    return GlobalFrame(g_pBuildUpgradeFrame);
}

void BuildUpgradeFrame::Reflash(int buildingId) {}

void BuildUpgradeFrame::Show(Building* building, bool upgrade) {
    Show();
}
