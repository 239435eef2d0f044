/*
 * Funnels text ids and plain strings into one call, ShowMsg on the shared frame, which discards
 * the text.
 */
#include "UIKit/MsgInfoFrame.h"

#include "UIKit/FrameManager.h"

MsgInfoFrame* MsgInfoFrame::m_pThis = nullptr;

MsgInfoFrame* MsgInfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void MsgInfoFrame::ShowMsg(const std::string& text) {}

void Toast(TextId text) {
    // The id becomes text here, so both entry points share showTipInfo.
    showTipInfo(GetTextInfo(text));
}

void showTipInfo(const std::string& text) {
    // The pointer is used unchecked, so Instance() must yield a frame even for the first tip.
    MsgInfoFrame::Instance()->ShowMsg(text);
}
