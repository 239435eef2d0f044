// A city or dungeon under attack, or on a visit.
#pragma once

#include "Scene/Scenes/BaseScene.h"

class BattleScene : public BaseScene {
public:
    void Init(int mapId);
    // Above 0 where the player may lay nothing; `byPosition` takes map units rather than a cell.
    int GetCellValueByPosion(int x, int y, bool byPosition) const;
    // Casts a spell or a buff at a map position.
    void AddMagic(int magicId, int level, int x, int y);
    // The puff where a unit enters.
    void PlaySendSoldierEffect(int x, int y);
};
