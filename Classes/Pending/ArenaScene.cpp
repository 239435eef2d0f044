/*
 * Init() and ResetAll() leave the scene unchanged.
 */
#include "Scene/Scenes/ArenaScene.h"

void ArenaScene::Init(int) {}
void ArenaScene::ResetAll() {}

// Null for either side, so check before use.
Building* ArenaScene::GetMainBuilding(int side) {
    return {};
}
