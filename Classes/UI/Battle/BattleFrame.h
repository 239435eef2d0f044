// The HUD of attacks, dungeons and replays.
#pragma once

#include "Model/UpdatePlayerType.h"
#include "UIKit/BaseFrame.h"

enum class E_BattleStatus { Prepare = 0, Fighting = 1, FinishRequested = 2, Ended = 3 };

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
    E_BattleStatus GetStatus() const;
    void SetDamageStar(int percent, int stars);
    void RequestFinishBattle();
};

extern BattleFrame* g_pBattleFrame;
