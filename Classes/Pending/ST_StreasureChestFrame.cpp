/*
 * Accepts any chest in BuyItem() without effect; UpdateChest() and Update() leave the frame from
 * Instance() unchanged as well.
 */
#include "UI/SandTable/ST_StreasureChestFrame.h"

#include "UIKit/FrameManager.h"

ST_StreasureChestFrame* ST_StreasureChestFrame::m_pThis = nullptr;

ST_StreasureChestFrame* ST_StreasureChestFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void ST_StreasureChestFrame::BuyItem(int chest) {}

void ST_StreasureChestFrame::Update(float) {}

void ST_StreasureChestFrame::UpdateChest() {}
