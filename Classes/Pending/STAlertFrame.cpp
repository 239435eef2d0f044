/*
 * Provides the shared frame; its alerts for level-ups, fields, events and boss rewards open
 * nothing.
 */
#include "UI/SandTable/STAlertFrame.h"

#include "UIKit/FrameManager.h"

STAlertFrame* STAlertFrame::m_pThis = nullptr;

STAlertFrame* STAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void STAlertFrame::ShowSTLvlUp() {}

// None of the three methods that take a field pointer reads it, so null is accepted.
void STAlertFrame::ShowFieldInfo(SandTableField*) {}

void STAlertFrame::ShowUpgradeInfo(SandTableField*) {}

void STAlertFrame::ShowAdvancedEventTrigger(int) {}

void STAlertFrame::ShowBossReward(const MSG_RESP_SAND_TABLE_BATTLE_RESULT*) {}

void STAlertFrame::Reflash(SandTableField*) {}
