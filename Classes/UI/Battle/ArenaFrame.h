// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

enum class E_ARANA_STATUS { None = 0, Placement = 1, Prepare = 2, Fight = 3, Result = 4, Replay = 5 };

class ArenaFrame : public FormBase {
public:
    static ArenaFrame* Instance();

    void RespRacingBegin();
    using FormBase::Show;
    void Show(int status);
    void StartFight();
    void Update(float dt);
    void RemoveHero(int heroId);
    E_ARANA_STATUS GetStatus() const;
    void InitProgressMax(int side, int hp);
    void SetProgress(int side, int hp);
    void BattleEnd(int honour, int result, bool showHonour);
};

extern ArenaFrame* g_pArenaFrame;
