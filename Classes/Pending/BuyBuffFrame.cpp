/*
 * Show() opens the frame without reading or keeping the guild house.
 */
#include "UI/City/BuyBuffFrame.h"

#include "UIKit/FrameManager.h"

BuyBuffFrame* g_pBuyBuffFrame = nullptr;

BuyBuffFrame* BuyBuffFrame::Instance() {
    return GlobalFrame(g_pBuyBuffFrame);
}

void BuyBuffFrame::Show(Building* guildHouse) {
    Show();
}
