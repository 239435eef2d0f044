/*
 * Fetches the frame by passing a global, initially null pointer to GlobalFrame.
 */
#include "UI/City/EditFrame.h"

#include "UIKit/FrameManager.h"

EditFrame* g_pEditFrame = nullptr;

EditFrame* EditFrame::Instance() {
    return GlobalFrame(g_pEditFrame);
}
