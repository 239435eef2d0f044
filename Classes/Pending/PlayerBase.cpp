/*
 * Makes CheckBuildingInfo a call that returns at once and changes no building.
 */
#include "Model/PlayerBase.h"

void PlayerBase::CheckBuildingInfo() {}
