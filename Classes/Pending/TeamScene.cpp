/*
 * Init() sets up nothing, whatever number it is given.
 */
#include "Scene/Scenes/TeamScene.h"

void TeamScene::Init(int) {}
