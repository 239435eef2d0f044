// Explains honour, and how to earn it.
#pragma once

#include "UIKit/FormBase.h"

class HonorInfoFrame : public FormBase {
public:
    static HonorInfoFrame* Instance();
    static HonorInfoFrame* m_pThis;
};
