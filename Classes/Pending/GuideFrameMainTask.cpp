/*
 * Passes the static slot m_pThis, null at start, to GlobalFrame.
 */
#include "Guide/GuideFrameMainTask.h"

#include "UIKit/FrameManager.h"

GuideFrameMainTask* GuideFrameMainTask::m_pThis = nullptr;

GuideFrameMainTask* GuideFrameMainTask::Instance() {
    return GlobalFrame(m_pThis);
}
