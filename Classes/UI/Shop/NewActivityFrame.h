// The activity news: the current activities and what each offers.
#pragma once

#include "UIKit/FormBase.h"

class NewActivityFrame : public FormBase {
public:
    static NewActivityFrame* Instance();
    static NewActivityFrame* m_pThis;
};
