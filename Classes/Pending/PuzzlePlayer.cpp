/*
 * Keeps one PuzzlePlayer for the whole program and accepts sand table replies and app lifecycle
 * calls on it. Handlers return without reading their messages, so replies build up no state, and
 * the getters answer with zero or false. ResetAll is the one method here that changes members. Two
 * lookups stand side by side: GetPuzzlePlayer yields the object, while Existing yields null.
 */
#include "SandTable/PuzzlePlayer.h"

PuzzlePlayer* GetPuzzlePlayer() {
    // Built on the first call, which C++11 guarantees to happen once even with several threads,
    // and destroyed at program exit. Callers must not delete the pointer they get.
    static PuzzlePlayer instance;
    return &instance;
}

// Null even after GetPuzzlePlayer has built the object, so callers must test the result before
// use.
PuzzlePlayer* PuzzlePlayer::Existing() {
    return {};
}

// Destroys nothing; the static in GetPuzzlePlayer lives until the program exits, so its pointer
// stays valid after this call.
void PuzzlePlayer::Release() {}

void PuzzlePlayer::Update(float dt) {}

// Empties the owner and friend-line containers and leaves other members alone. Iterators kept into
// either do not survive the call; a second call in a row finds nothing more to clear.
void PuzzlePlayer::ResetAll() {
    m_mapOwnerInfo.clear();
    m_friendLines.clear();
}

void PuzzlePlayer::SetHeroLineup() {}

// Neither this nor OnEnterBackground records a time, so time spent in the background is not made
// up on return.
void PuzzlePlayer::OnEnterForeground() {}

void PuzzlePlayer::OnEnterBackground() {}

void PuzzlePlayer::OnExit() {}

void PuzzlePlayer::UpdatePlayerData(E_UpdatePlayerType) {}

void PuzzlePlayer::Server_RespSandTablePvpField(const MSG_RESP_SANDTABLEPVPFIELD&) {}

void PuzzlePlayer::Server_RespCollectPvpField(const MSG_RESP_COLLECTPVPFIELD&) {}

void PuzzlePlayer::_refreshOwnerScreen(int64_t) {}

void PuzzlePlayer::Server_RespFinishPvpField(const MSG_RESP_FINISHPVPFIELD&) {}

void PuzzlePlayer::Server_RespUpdateSandTableeSsence(const MSG_RESP_UPDATESANDTABLEESSENCE&) {}

void PuzzlePlayer::Server_RespSandTableInfo(const MSG_RESP_SP_INFO&) {}

void PuzzlePlayer::Server_RespSandTableBuildInfo(const MSG_RESP_SANDTABLEBUILDINFO&) {}

void PuzzlePlayer::Server_RespSandTableEvent(const MSG_RESP_SANDTABLEVENT&) {}

void PuzzlePlayer::Server_RespSandTableEctype(const MSG_RESP_SANDTABLEECTYPE&) {}

void PuzzlePlayer::Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT&) {}

void PuzzlePlayer::Server_RespGainRes(const MSG_RESP_GAINSANDTABLEBUILDRES&) {}

void PuzzlePlayer::Server_RespUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD&) {}

void PuzzlePlayer::Server_RespGetSandTableEvent(const MSG_RESP_GETCURRENTEVENT&) {}

// Leaves m_mapOwnerInfo alone, so owner data does not enter the map through this reply.
void PuzzlePlayer::Server_RespUpdateSandTableOwnerInfo(const MSG_RESP_UPDATESANDTABLEOWNERINFO&) {}

void PuzzlePlayer::Server_RespInitAdvancedEvent(const MSG_RESP_SANDTABLEADVANCEDEVENT&) {}

void PuzzlePlayer::Server_RespEventTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER&) {}

void PuzzlePlayer::Server_RespUpdateChestInfo(const MSG_RESP_UPDATECHESTINFO&) {}

void PuzzlePlayer::Server_RespUpdateAdvancedEvent(const MSG_RESP_UPDATEADVANCEDEVENT&) {}

void PuzzlePlayer::Server_RespUpdateShopInfo(const MSG_RESP_UPDATERANDOMSHOPINFO&) {}

void PuzzlePlayer::Server_RespChestOpen(const MSG_RESP_CHESTOPEN&) {}

void PuzzlePlayer::Server_RespAttackBossNum(const MSG_RESP_ADDATTACKBOSSNUM&) {}

void PuzzlePlayer::Server_RespUpdateBossInfo(const MSG_RESP_UPDATESANDTABLEBOSSINFO&) {}

void PuzzlePlayer::Server_RespBossInviteFirend(const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO&) {}

void PuzzlePlayer::Server_RespSandShopInfo(const MSG_RESP_SANDSHOPINFO&) {}

void PuzzlePlayer::ReplaceOldChest(bool replace) {}

void PuzzlePlayer::ResetDailyPurchases() {}

// False on each call, even when the object exists and has received replies.
bool PuzzlePlayer::WasEverOpened() const {
    return {};
}

// Level 0 in a uint8_t; written to a stream without a cast, it would come out as a character and
// not a number.
uint8_t PuzzlePlayer::GetLevel() const {
    return {};
}

uint32_t PuzzlePlayer::GetExp() const {
    return {};
}

int PuzzlePlayer::GetSP() const {
    return {};
}

int PuzzlePlayer::GetSPBuyTimes() const {
    return {};
}

// The argument is ignored and no attack is sent.
void PuzzlePlayer::ConfirmAttackBoss(int64_t) {}
