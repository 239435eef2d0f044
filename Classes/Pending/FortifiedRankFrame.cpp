/*
 * Reaches the rank frame through GlobalFrame. The three append methods each take one kind of rank
 * message and add no row.
 */
#include "UI/Guild/FortifiedRankFrame.h"

#include "UIKit/FrameManager.h"

FortifiedRankFrame* FortifiedRankFrame::m_pThis = nullptr;

FortifiedRankFrame* FortifiedRankFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void FortifiedRankFrame::AppendItemConsortia(const MSG_RESP_RANKCONSORTIA&) {}
void FortifiedRankFrame::AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER&) {}
void FortifiedRankFrame::AppendItem(const MSG_RESP_TERRIROTY_RANKINFO&) {}
