/*
 * Provides the shared rank frame; rows for ranks, consortia and their members are dropped on
 * arrival.
 */
#include "UI/Social/RankFrame.h"

#include "UIKit/FrameManager.h"

RankFrame* g_pRankFrame = nullptr;

RankFrame* RankFrame::Instance() {
    return GlobalFrame(g_pRankFrame);
}

void RankFrame::AppendItem(const MSG_RESP_RANKINFO&) {}

void RankFrame::AppendItemConsortia(const MSG_RESP_RANKCONSORTIA&) {}
void RankFrame::AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER&) {}
