#include "UI/Battle/BattleFrame.h"

#include "UIKit/FrameManager.h"

BattleFrame* g_pBattleFrame = nullptr;

BattleFrame* BattleFrame::Instance() {
    return GlobalFrame(g_pBattleFrame);
}

void BattleFrame::EndBattleFromAlert() {}

void BattleFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {}

void BattleFrame::UpdatePlayerStorage(E_UpdatePlayerType changed, bool animate) {}

void BattleFrame::endBattle() {}

void BattleFrame::UpdateFastAttactBtn() {}
void BattleFrame::MagicPlayBegin(int magicId) {}

void BattleFrame::MagicPlayEnd() {}
E_BattleStatus BattleFrame::GetStatus() const {
    return {};
}

void BattleFrame::SetDamageStar(int percent, int stars) {}

void BattleFrame::RequestFinishBattle() {}
