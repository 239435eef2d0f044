#include "Model/Objects/Hero.h"

#include "Model/CHeroTeamMgr.h"

bool Hero::CanBeConsumed() const {
    const bool stationed = GetSiteBuildingId() != 0 || GetBindBuildingId() != 0 || GetTotemBuildingId() != 0;
    const bool equipped = HasPosys() || GetJewelryCount() > 0;
    return !stationed && !equipped && !IsLocked() && !CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::Any, this);
}
