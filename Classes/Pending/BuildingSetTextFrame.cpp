/*
 * Show() opens the frame without keeping the sign, and DoRequestChangeBuildingStr() sends no
 * request.
 */
#include "UI/City/BuildingSetTextFrame.h"

#include "UIKit/FrameManager.h"

BuildingSetTextFrame* BuildingSetTextFrame::m_pThis = nullptr;

BuildingSetTextFrame* BuildingSetTextFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void BuildingSetTextFrame::Show(Building* sign) {
    Show();
}

void BuildingSetTextFrame::DoRequestChangeBuildingStr() {}
