#include "Scene/Scenes/TorchScene.h"

void TorchScene::ShowMapNode(int stage) {}
