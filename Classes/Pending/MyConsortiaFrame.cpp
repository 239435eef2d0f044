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
