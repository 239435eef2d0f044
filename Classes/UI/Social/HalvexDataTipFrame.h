// The regional edition's daily notice.
#pragma once

#include "UIKit/BaseFrame.h"

class HalvexDataTipFrame : public BaseFrame {
public:
    static HalvexDataTipFrame* Instance();
    static HalvexDataTipFrame* m_pThis;
};
