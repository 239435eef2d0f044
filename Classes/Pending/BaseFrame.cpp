/*
 * One flag records whether the frame is shown; the arguments do not affect it.
 */
#include "UIKit/BaseFrame.h"

void BaseFrame::Show() {
    m_shown = true;
}

void BaseFrame::Close(bool) {
    m_shown = false;
}

bool BaseFrame::IsShow() const {
    return m_shown;
}

void BaseFrame::ShowFrame(int) {
    m_shown = true;
}

bool BaseFrame::onBackMenuClick() {
    return false;
}
