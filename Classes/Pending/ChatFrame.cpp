#include "UI/Social/ChatFrame.h"

#include "UIKit/FrameManager.h"

ChatFrame* ChatFrame::m_pThis = nullptr;

ChatFrame* ChatFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ChatFrame::SetVoiceVolume(int) {}
void ChatFrame::PlayVoiceEndCallback() {}
void ChatFrame::updateWorldChat() {}

void ChatFrame::Clear() {}

void ChatFrame::deleteFriend() {}

void ChatFrame::ClearSocialLabelText() {}

bool ChatFrame::IsExpanded() const {
    return {};
}

void ChatFrame::DoExpand(bool expand, int channel) {}

void ChatFrame::SendWorldMsg() {}
