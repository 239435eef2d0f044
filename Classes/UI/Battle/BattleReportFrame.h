// The result of a battle.
#pragma once

#include "UIKit/FormBase.h"

class BattleReportFrame : public FormBase {
public:
    static BattleReportFrame* Instance();
};

extern BattleReportFrame* g_pBattleReportFrame;
