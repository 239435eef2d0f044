/*
 * Exposes one shared frame through GlobalFrame; refreshing it or passing it a friend list changes
 * nothing.
 */
#include "UI/Social/InvitationNotifysFrame.h"

#include "UIKit/FrameManager.h"

InvitationNotifysFrame* InvitationNotifysFrame::m_pThis = nullptr;

InvitationNotifysFrame* InvitationNotifysFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void InvitationNotifysFrame::Reflash() {}

// The empty braces give 0, whatever InitApplyFriendList or the server reply was handed.
int InvitationNotifysFrame::GetFriendRequestCount() const {
    return {};
}

void InvitationNotifysFrame::Server_RespGetApplyFriendList(const MSG_RESP_GETAPPLYFRDLIST&) {}

void InvitationNotifysFrame::InitApplyFriendList(int64_t) {}
