/*
 * Init() returns 0, and LoadMap() reports success while leaving piece untouched.
 */
#include "Scene/Scenes/SelfScene.h"

int SelfScene::Init() {
    return {};
}

bool SelfScene::LoadMap(int& piece) {
    return true;
}

void SelfScene::UpdateDefensiveBattleTip() {}

void SelfScene::UpdateTeamDungeonTip() {}
