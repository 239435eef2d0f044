// The result of a battle.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class BattleReportFrame : public FormBase {
public:
    static BattleReportFrame* Instance();
    using FormBase::Show;
    void Show(const MSG_RESP_FINISHBATTLE& result, bool again);
};

extern BattleReportFrame* g_pBattleReportFrame;
