// The rewards of a returning player.
#pragma once

#include "UIKit/FormBase.h"

class RegressionFrame : public FormBase {
public:
    static RegressionFrame* Instance();
    static RegressionFrame* m_pThis;
    // Redraws the reward days, while shown.
    void Refresh();
};
