/*
 * Keeps its pointer in m_pThis, which the friend line-up code also reads directly; paying and
 * refreshing do nothing.
 */
#include "UI/SandTable/ST_BossFrame.h"

#include "UIKit/FrameManager.h"

ST_BossFrame* ST_BossFrame::m_pThis = nullptr;

ST_BossFrame* ST_BossFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ST_BossFrame::AttackBossByPay() {}

void ST_BossFrame::Update(float) {}

void ST_BossFrame::RefreshTime() {}

void ST_BossFrame::RefreshFriend() {}
