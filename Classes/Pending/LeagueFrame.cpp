/*
 * Serves one shared frame that reports an empty selection, step 0 and no heroes, even after
 * AppendItem or RemoveLeagueHero.
 */
#include "UI/Battle/LeagueFrame.h"

#include "UIKit/FrameManager.h"

LeagueFrame* LeagueFrame::m_pThis = nullptr;

LeagueFrame* LeagueFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void LeagueFrame::AppendItem(const MSG_RESP_RANKINFO&) {}

void LeagueFrame::RemoveLeagueHero(int heroId) {}

int LeagueFrame::GetSelectedStep() const {
    return 0;
}
std::vector<Hero*> LeagueFrame::GetSelectedHeroes() const {
    return {};
}
