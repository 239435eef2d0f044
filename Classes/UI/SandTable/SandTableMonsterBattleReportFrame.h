// The result of a sand-table battle.
#pragma once

#include "UIKit/FormBase.h"

class SandTableMonsterBattleReportFrame : public FormBase {
public:
    static SandTableMonsterBattleReportFrame* Instance();
    static SandTableMonsterBattleReportFrame* m_pThis;
};
