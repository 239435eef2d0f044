/*
 * Closing, player info, interface set-up and texts are passed on to PlayerInfoFrame. The battle
 * calls for soldiers, heroes, bosses and status leave the frame unchanged.
 */
#include "UI/Battle/BattleFrame.h"

#include "UIKit/FrameManager.h"

BattleFrame* g_pBattleFrame = nullptr;

BattleFrame* BattleFrame::Instance() {
    return GlobalFrame(g_pBattleFrame);
}

BattleFrame::BattleFrame() = default;
void BattleFrame::Close(bool animate) {
    // The qualified name selects the base version; a bare Close() would call this method again
    // without end.
    PlayerInfoFrame::Close(animate);
}
void BattleFrame::EndBattleFromAlert() {}
// Returns -1 for every call and writes nothing through the two pointers, so callers must set those
// values beforehand.
int BattleFrame::SendSoldier(int*, int*) {
    return -1;
}
void BattleFrame::SendSoldierByFps(E_GameObjectType, int, int*, int*) {}
void BattleFrame::SelectItem(D_Control*, E_BattleFrame_SelecteType) {}
void BattleFrame::InitTeamSoldiers() {}
void BattleFrame::AddBossId(int, int) {}
void BattleFrame::ClearBossId() {}
void BattleFrame::HeroDead(int) {}
void BattleFrame::InitHeroHp(uint32_t, int) {}
void BattleFrame::ModifyHeroHp(uint32_t, int, int) {}
void BattleFrame::MagicPlayBegin(int) {}
void BattleFrame::MagicPlayEnd() {}
void BattleFrame::Update(float) {}
void BattleFrame::SetStatus(E_BattleStatus) {}
void BattleFrame::RequestFinishBattle() {}
void BattleFrame::CheckBattle(bool) {}
void BattleFrame::UpdateRob() {}
void BattleFrame::UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate) {
    PlayerInfoFrame::UpdatePlayerInfoData(kind, animate);
}
// Unlike UpdatePlayerInfoData(), this does not reach the base class.
void BattleFrame::UpdatePlayerStorage(E_UpdatePlayerType, bool) {}
void BattleFrame::SetDamageStar(int, int) {}
void BattleFrame::endBattle() {}
void BattleFrame::UpdateFastAttactBtn() {}
void BattleFrame::_initUI() {
    PlayerInfoFrame::_initUI();
}
void BattleFrame::_initData() {}
void BattleFrame::_setText() {
    PlayerInfoFrame::_setText();
}
