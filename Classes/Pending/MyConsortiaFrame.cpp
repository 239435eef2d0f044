/*
 * Provides the shared consortia frame and accepts its server replies and list pages without
 * storing or drawing them. Create, edit and rename calls return at once, so they send no request.
 */
#include "UI/Guild/MyConsortiaFrame.h"

#include "UIKit/FrameManager.h"

MyConsortiaFrame* g_pMyConsortiaFrame = nullptr;

MyConsortiaFrame* MyConsortiaFrame::Instance() {
    return GlobalFrame(g_pMyConsortiaFrame);
}

void MyConsortiaFrame::Rename() {}

void MyConsortiaFrame::Update(float dt) {}

void MyConsortiaFrame::DoCreateConsortia() {}

void MyConsortiaFrame::DoEditConsortia() {}

void MyConsortiaFrame::Reflash(int what) {}

void MyConsortiaFrame::Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER&) {}
// Rank and search results share one message type, MSG_RESP_RANKCONSORTIA, so the caller's choice
// of method is what tells the two lists apart.
void MyConsortiaFrame::AppendItems_Rank(const MSG_RESP_RANKCONSORTIA&) {}
void MyConsortiaFrame::AppendItems_Search(const MSG_RESP_RANKCONSORTIA&) {}
void MyConsortiaFrame::AppendItems_Member(const MSG_RESP_CONSORTIAMEMBER&) {}
void MyConsortiaFrame::AppendItems_Vote(const MSG_RESP_CONSORTIAVOTEINFO&) {}
void MyConsortiaFrame::Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE&) {}
void MyConsortiaFrame::SetProclaim(const MSG_RESP_CONSORTIAPROCLAIM&) {}
