#include "Model/PlayerBase.h"

void PlayerBase::CheckBuildingInfo() {}
bool PlayerBase::CheckCanEnterDefenviseBattle() const {
    return {};
}
bool PlayerBase::CheckCanEnterHeroBattle() const {
    return {};
}
