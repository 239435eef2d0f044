/*
 * Show() opens the frame without reading or keeping the building it is given.
 */
#include "UI/City/BuildEvolutionFrame.h"

#include "UIKit/FrameManager.h"

BuildEvolutionFrame* g_pBuildEvolutionFrame = nullptr;

BuildEvolutionFrame* BuildEvolutionFrame::Instance() {
    return GlobalFrame(g_pBuildEvolutionFrame);
}

void BuildEvolutionFrame::Show(Building* building) {
    Show();
}
