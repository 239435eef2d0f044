#include "UI/Guild/FortifiedArmyStatusFrame.h"

#include "UIKit/FrameManager.h"

FortifiedArmyStatusFrame* FortifiedArmyStatusFrame::m_pThis = nullptr;

FortifiedArmyStatusFrame* FortifiedArmyStatusFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedArmyStatusFrame::Update(float dt) {}
