#include "UI/Battle/ITeamChat.h"

#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"

ITeamChat* ITeamChat::Shown() {
    // The team defence's when both are shown.
    if (IsShown(TeamDefendFrame::m_pThis)) return TeamDefendFrame::m_pThis;
    if (IsShown(TeamDungeonFrame::m_pThis)) return TeamDungeonFrame::m_pThis;
    return nullptr;
}
