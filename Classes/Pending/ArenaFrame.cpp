/*
 * The arena calls leave the frame unchanged, whether they report heroes, progress or the end of a
 * battle.
 */
#include "UI/Battle/ArenaFrame.h"

#include "UIKit/FrameManager.h"

ArenaFrame* g_pArenaFrame = nullptr;

ArenaFrame* ArenaFrame::Instance() {
    return GlobalFrame(g_pArenaFrame);
}

void ArenaFrame::RespRacingBegin() {}

void ArenaFrame::Show(int status) {}

void ArenaFrame::StartFight() {}

void ArenaFrame::Update(float dt) {}

void ArenaFrame::RemoveHero(int heroId) {}

// The empty braces give the enum's zero value, whatever Show() or StartFight() was called with
// before.
E_ARANA_STATUS ArenaFrame::GetStatus() const {
    return {};
}

void ArenaFrame::InitProgressMax(int side, int hp) {}

void ArenaFrame::SetProgress(int side, int hp) {}

void ArenaFrame::BattleEnd(int honour, int result, bool showHonour) {}

void ArenaFrame::SetHeroPos(Hero*, int, int) {}

void ArenaFrame::SetSendHeroInfo(int, int, int) {}

void ArenaFrame::SendHero(int, int, const CellTypeInfo*) {}
