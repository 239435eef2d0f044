// The hero handbook.
#pragma once

#include "UIKit/FormBase.h"

class HeromapFrame : public FormBase {
public:
    static HeromapFrame* Instance();
    static HeromapFrame* m_pThis;
};
