/*
 * The map layer comes back null, so callers must test it before use.
 */
#include "Scene/Scenes/IScene.h"

IMap* IScene::GetMapLayer() {
    return {};
}

void IScene::ResetAll() {}
