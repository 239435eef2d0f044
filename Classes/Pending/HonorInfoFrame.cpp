/*
 * Retrieves the honor frame by giving GlobalFrame its static slot.
 */
#include "UI/City/HonorInfoFrame.h"

#include "UIKit/FrameManager.h"

HonorInfoFrame* HonorInfoFrame::m_pThis = nullptr;

HonorInfoFrame* HonorInfoFrame::Instance() {
    return GlobalFrame(m_pThis);
}
