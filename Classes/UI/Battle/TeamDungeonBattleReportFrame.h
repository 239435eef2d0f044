// The result of a team dungeon.
#pragma once

#include "UIKit/FormBase.h"

class TeamDungeonBattleReportFrame : public FormBase {
public:
    static TeamDungeonBattleReportFrame* Instance();
    static TeamDungeonBattleReportFrame* m_pThis;
};
