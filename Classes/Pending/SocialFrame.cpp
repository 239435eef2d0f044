/*
 * Reports the panel as collapsed at all times, since DoExpand() stores nothing that IsExpanded()
 * could return.
 */
#include "UI/Social/SocialFrame.h"

#include "UIKit/FrameManager.h"

SocialFrame* SocialFrame::m_pThis = nullptr;

SocialFrame* SocialFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void SocialFrame::AppendItemHalvexFriend(const MSG_RESP_FRIENDRANK&) {}

void SocialFrame::DoExpand(bool expand) {}

void SocialFrame::SetRefuseGiftFlag() {}

bool SocialFrame::IsExpanded() const {
    return {};
}
