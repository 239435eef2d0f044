/*
 * Show() stores the type first, then calls the plain Show(); SetAnnounce() keeps no text.
 */
#include "UIKit/AnnounceFrame.h"

#include "UIKit/FrameManager.h"

AnnounceFrame* AnnounceFrame::m_pThis = nullptr;

AnnounceFrame* AnnounceFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void AnnounceFrame::Show(E_AnnounceType type) {
    m_type = type;
    Show();
}

void AnnounceFrame::SetAnnounce(const std::string& text) {}
