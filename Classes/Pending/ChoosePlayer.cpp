/*
 * CreateTeamDefendBattle() starts nothing and changes no state.
 */
#include "Model/ChoosePlayer.h"

void ChoosePlayer::CreateTeamDefendBattle() {}
