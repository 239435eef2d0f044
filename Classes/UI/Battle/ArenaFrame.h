// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

class ArenaFrame : public FormBase {
public:
    static ArenaFrame* Instance();

    void RespRacingBegin();
    using FormBase::Show;
    void Show(int status);
    void StartFight();
    void Update(float dt);
    void RemoveHero(int heroId);
};

extern ArenaFrame* g_pArenaFrame;
