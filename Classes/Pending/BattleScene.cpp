#include "Scene/Scenes/BattleScene.h"

void BattleScene::Init(int) {}
