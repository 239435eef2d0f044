// The nobility titles and their daily award.
#pragma once

#include "UIKit/FormBase.h"

class NobilityFrame : public FormBase {
public:
    static NobilityFrame* Instance();
    static NobilityFrame* m_pThis;
    void SetRecieveEnable(bool enable);
};
