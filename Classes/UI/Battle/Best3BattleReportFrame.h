// The result of a best-of-three match.
#pragma once

#include "UIKit/FormBase.h"

class Best3BattleReportFrame : public FormBase {
public:
    static Best3BattleReportFrame* Instance();
    static Best3BattleReportFrame* m_pThis;
};
