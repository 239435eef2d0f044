/*
 * Hands a global, initially null pointer to GlobalFrame to get the frame.
 */
#include "UI/Shop/FirstTopupFrame.h"

#include "UIKit/FrameManager.h"

FirstTopupFrame* g_pFirstTopupFrame = nullptr;

FirstTopupFrame* FirstTopupFrame::Instance() {
    return GlobalFrame(g_pFirstTopupFrame);
}
