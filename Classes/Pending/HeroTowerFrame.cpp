/*
 * Finds the tower frame through GlobalFrame.
 */
#include "UI/Hero/HeroTowerFrame.h"

#include "UIKit/FrameManager.h"

HeroTowerFrame* HeroTowerFrame::m_pThis = nullptr;

HeroTowerFrame* HeroTowerFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// The tower is not passed on or stored; Refresh receives its own pointer.
void HeroTowerFrame::Show(Building* tower) {
    Show();
}

void HeroTowerFrame::Refresh(Building* tower) {}
