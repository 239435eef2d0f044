// Shows the picture of a promoted application.
#pragma once

#include "UIKit/FormBase.h"

class AppPromotionFrame : public FormBase {
public:
    static AppPromotionFrame* Instance();
    static AppPromotionFrame* m_pThis;

    void DownImg();
};
