#include "Model/PlayerBase.h"

void PlayerBase::CheckBuildingInfo() {}
bool PlayerBase::CheckCanEnterDefenviseBattle() const {
    return {};
}
bool PlayerBase::CheckCanEnterHeroBattle() const {
    return {};
}

void PlayerBase::BattleLosingSoldier(int soldierId, int barracksId) {}

void PlayerBase::BattleLosingHero(int heroId) {}

void PlayerBase::BattleLosingBuilding(int buildingId, int fullHp) {}
