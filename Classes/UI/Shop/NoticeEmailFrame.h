// The operator's notice, shown once on coming home when there is one.
#pragma once

#include "UIKit/BaseFrame.h"

class NoticeEmailFrame : public BaseFrame {
public:
    static NoticeEmailFrame* Instance();
    static NoticeEmailFrame* m_pThis;
};
