/*
 * Gives callers the shared frame by way of GlobalFrame and g_pOvkLoginFrame.
 */
#include "UI/City/OvkLoginFrame.h"

#include "UIKit/FrameManager.h"

OvkLoginFrame* g_pOvkLoginFrame = nullptr;

OvkLoginFrame* OvkLoginFrame::Instance() {
    return GlobalFrame(g_pOvkLoginFrame);
}
