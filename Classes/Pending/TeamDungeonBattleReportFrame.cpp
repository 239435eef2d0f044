#include "UI/Battle/TeamDungeonBattleReportFrame.h"

#include "UIKit/FrameManager.h"

TeamDungeonBattleReportFrame* TeamDungeonBattleReportFrame::m_pThis = nullptr;

TeamDungeonBattleReportFrame* TeamDungeonBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}
