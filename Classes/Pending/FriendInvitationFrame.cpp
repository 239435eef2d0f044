/*
 * Acquires the frame by passing its static slot to GlobalFrame; Refresh changes nothing.
 */
#include "UI/Shop/FriendInvitationFrame.h"

#include "UIKit/FrameManager.h"

FriendInvitationFrame* FriendInvitationFrame::m_pThis = nullptr;

FriendInvitationFrame* FriendInvitationFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FriendInvitationFrame::Refresh() {}
