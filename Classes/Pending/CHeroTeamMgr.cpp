#include "Model/CHeroTeamMgr.h"

#include "Net/Messages/Territory.h"

// The territory war's line-ups and nodes are not kept by the player yet.
const std::map<int, JudianLineup>& CHeroTeamMgr::_lineups() {
    static const std::map<int, JudianLineup> none;
    return none;
}

bool CHeroTeamMgr::_isBirthPlace(int) {
    return {};
}

bool CHeroTeamMgr::_isContested(int) {
    return {};
}
