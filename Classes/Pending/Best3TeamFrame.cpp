#include "UI/Battle/Best3TeamFrame.h"

#include "UIKit/FrameManager.h"

Best3TeamFrame* Best3TeamFrame::m_pThis = nullptr;

Best3TeamFrame* Best3TeamFrame::Instance() {
    return GlobalFrame(m_pThis);
}
