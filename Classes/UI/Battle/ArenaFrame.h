// The arena ladder.
#pragma once

#include "UIKit/FormBase.h"

class Hero;
struct CellTypeInfo;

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
    // A replay's hero: its figure placed, and its entry announced; side 0 is the player's.
    void SetHeroPos(Hero* hero, int x, int y);
    void SetSendHeroInfo(int side, int heroId, int level);
    void BattleEnd(int honour, int result, bool showHonour);
    // A tap at a map point inside a zone of the arena.
    void SendHero(int x, int y, const CellTypeInfo* zone);
};

extern ArenaFrame* g_pArenaFrame;
