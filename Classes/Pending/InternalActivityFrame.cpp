#include "UI/Shop/InternalActivityFrame.h"

#include "UIKit/FrameManager.h"

InternalActivityFrame* InternalActivityFrame::m_pThis = nullptr;

InternalActivityFrame* InternalActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void InternalActivityFrame::Update(float dt) {}

void InternalActivityFrame::Show(bool fromCity, bool afterTutorial) {
    // Only the player's own tap says that it is not there yet; the offers that come by themselves stay silent.
    if (fromCity) Show();
}

int InternalActivityFrame::getActiveStatus(const ActiveInfo* activity, const ActiveSchedule* schedule) {
    return {};
}

void InternalActivityFrame::UpdateActivityInfo() {}
