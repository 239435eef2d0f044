#include "UI/Shop/InternalActivityFrame.h"

#include "UIKit/FrameManager.h"

InternalActivityFrame* InternalActivityFrame::m_pThis = nullptr;

InternalActivityFrame* InternalActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void InternalActivityFrame::Update(float dt) {}

void InternalActivityFrame::Show(bool fromCity, bool afterTutorial) {
    // The tutorial offers it whenever it has nothing to guide: that offer stays silent.
    if (!afterTutorial) Show();
}

int InternalActivityFrame::getActiveStatus(const ActiveInfo* activity, const ActiveSchedule* schedule) {
    return {};
}

void InternalActivityFrame::UpdateActivityInfo() {}
