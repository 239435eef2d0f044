#include "UI/City/GameFrame.h"

#include "UIKit/FrameManager.h"

GameFrame* GameFrame::m_pThis = nullptr;

GameFrame* GameFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void GameFrame::UnExpandAll() {}

void GameFrame::ReflashGiftBag() {}

void GameFrame::ResetAll() {}

void GameFrame::SetPlayerName(const std::string&) {}

void GameFrame::UpdateRegressionCanvasVisible() {}

void GameFrame::ResetControl() {}

void GameFrame::RefreshTipBtn(bool show) {}

void GameFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {}

void GameFrame::Update(float dt) {}

void GameFrame::NobilityUpLevel(int level) {}

void GameFrame::UpdateNobilityIcon() {}

void GameFrame::UpdateFortifiedBuff() {}

void GameFrame::ClearTip(int tip) {}

void GameFrame::SetEditBtnEnable(bool enable) {}
