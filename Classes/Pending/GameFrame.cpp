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
