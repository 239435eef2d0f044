// The HUD of attacks, dungeons and replays.
#pragma once

#include "Model/UpdatePlayerType.h"
#include "UIKit/BaseFrame.h"

class BattleFrame : public BaseFrame {
public:
    static BattleFrame* Instance();
    // The "end battle" alert has closed: shows the result of a finished battle, and otherwise resets the opponent,
    // the villagers and the recorder and goes home.
    void EndBattleFromAlert();
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate);
    void UpdatePlayerStorage(E_UpdatePlayerType changed, bool animate);
    void endBattle();
    void UpdateFastAttactBtn();
    void MagicPlayBegin(int magicId);
    void MagicPlayEnd();
};

extern BattleFrame* g_pBattleFrame;
