/*
 * Every cell reads as 0, and effects leave the scene unchanged.
 */
#include "Scene/Scenes/BattleScene.h"

void BattleScene::Init(int) {}

int BattleScene::GetCellValueByPosion(int, int, bool) const {
    return 0;
}
void BattleScene::AddMagic(int, int, int, int) {}
void BattleScene::PlaySendSoldierEffect(int, int) {}
