/*
 * Fetches the guide through GlobalFrame and a static slot; this class's Show() has no effect.
 */
#include "Guide/GuideFrameMainTaskCompleted.h"

#include "UIKit/FrameManager.h"

GuideFrameMainTaskCompleted* GuideFrameMainTaskCompleted::m_pThis = nullptr;

GuideFrameMainTaskCompleted* GuideFrameMainTaskCompleted::Instance() {
    return GlobalFrame(m_pThis);
}

void GuideFrameMainTaskCompleted::Show() {}
