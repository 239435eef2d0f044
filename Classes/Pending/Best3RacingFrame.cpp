#include "UI/Battle/Best3RacingFrame.h"

#include "UIKit/FrameManager.h"

Best3RacingFrame* Best3RacingFrame::m_pThis = nullptr;

Best3RacingFrame* Best3RacingFrame::Instance() {
    return GlobalFrame(m_pThis);
}
