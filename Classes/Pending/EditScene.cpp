/*
 * Init() does no setup and returns 0, the value-initialised int.
 */
#include "Scene/Scenes/EditScene.h"

int EditScene::Init() {
    return {};
}
