#include "UI/City/PropRoomFrame.h"

#include "UIKit/FrameManager.h"

PropRoomFrame* g_pPropRoomFrame = nullptr;

PropRoomFrame* PropRoomFrame::Instance() {
    return GlobalFrame(g_pPropRoomFrame);
}

void PropRoomFrame::Show(Building* room) {
    Show();
}

void PropRoomFrame::FastMagicSupply() {}
