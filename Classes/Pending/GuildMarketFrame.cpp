/*
 * Provides the market frame through GlobalFrame. Buying all rare items sends no request, and
 * player, refresh and experience updates leave the frame alone.
 */
#include "UI/Guild/GuildMarketFrame.h"

#include "UIKit/FrameManager.h"

GuildMarketFrame* GuildMarketFrame::m_pThis = nullptr;

GuildMarketFrame* GuildMarketFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void GuildMarketFrame::UpdatePlayerInfoData(E_UpdatePlayerType) {}

void GuildMarketFrame::Update(float dt) {}

void GuildMarketFrame::DoBuyAllRareItems() {}

void GuildMarketFrame::Refresh() {}
void GuildMarketFrame::MarketExpChanged(int, int, int) {}
