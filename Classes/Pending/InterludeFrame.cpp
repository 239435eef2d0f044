#include "UI/Battle/InterludeFrame.h"

#include "UIKit/FrameManager.h"

InterludeFrame* g_pInterludeFrame = nullptr;

InterludeFrame* InterludeFrame::Instance() {
    return GlobalFrame(g_pInterludeFrame);
}

void InterludeFrame::Update(float dt) {}

void InterludeFrame::PlayEnd() {}

bool InterludeFrame::CheckIsBack() const {
    return {};
}
