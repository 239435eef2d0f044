/*
 * Init() and ResetAll() do nothing, and AddHeroEx() returns null for each hero.
 */
#include "Scene/Scenes/TorchScene.h"

void TorchScene::ShowMapNode(int stage) {}
void TorchScene::Init(int) {}
void TorchScene::ResetAll() {}
INode* TorchScene::AddHeroEx(Hero*, int) {
    return nullptr;
}
