/*
 * Leaves the scene as it is on both Init and ResetAll.
 */
#include "Scene/Scenes/PuzzleScene.h"

void PuzzleScene::Init(int) {}
void PuzzleScene::ResetAll() {}
