/*
 * Opens the shared frame the same way for any room and ignores supply, refresh and magic-use
 * calls.
 */
#include "UI/City/PropRoomFrame.h"

#include "UIKit/FrameManager.h"

PropRoomFrame* g_pPropRoomFrame = nullptr;

PropRoomFrame* PropRoomFrame::Instance() {
    return GlobalFrame(g_pPropRoomFrame);
}

// The room pointer is not read, so null is accepted; the overload without arguments does the work.
void PropRoomFrame::Show(Building* room) {
    Show();
}

void PropRoomFrame::FastMagicSupply() {}

void PropRoomFrame::Refresh(bool fully) {}

void PropRoomFrame::Update(float dt) {}

void PropRoomFrame::RecordUseMagic(int magicId) {}
