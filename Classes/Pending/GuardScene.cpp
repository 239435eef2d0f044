/*
 * Init() sets nothing up and returns 0, from the empty braces.
 */
#include "Scene/Scenes/GuardScene.h"

int GuardScene::Init() {
    return {};
}
