/*
 * Neither Reshow() nor HideDefenseView() changes the scene.
 */
#include "Scene/Scenes/BaseScene.h"

void BaseScene::Reshow() {}

void BaseScene::HideDefenseView(float seconds, bool ownBase) {}
