/*
 * Offers the recording and playback interface for battles through one instance created on first
 * use. Push and package calls drop their input, and the Add methods that return an entry give out
 * a shared object from unrecorded(), so callers can write fields through a non-null pointer.
 */
#include "Battle/Replay/GameBattlePlayer.h"

GameBattlePlayer* GameBattlePlayer::Instance() {
    static auto* instance = new GameBattlePlayer;
    return instance;
}

void GameBattlePlayer::GameVideoPlay() {}

void GameBattlePlayer::Reset() {}

void GameBattlePlayer::PushVideoSection(const MSG_BATTLE_SECTION&) {}

void GameBattlePlayer::PushVideoSpell(const MSG_BATTLE_SPELL&) {}

void GameBattlePlayer::PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC&) {}

void GameBattlePlayer::PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND&) {}

namespace {

// Each Entry type gets its own static object, reused by every call with that type. What one caller
// writes is still there for the next, so the pointer must not be deleted or kept as a distinct
// record.
template <class Entry>
Entry* unrecorded() {
    static Entry entry;
    return &entry;
}

}  // namespace

void GameBattlePlayer::GameVideoBegin(E_Game_State) {}
void GameBattlePlayer::SetCurrFPS(uint16_t) {}
void GameBattlePlayer::ResetIndexGuid() {}
// Both overloads return the same object: two calls in a row give equal pointers, and the second
// caller's writes replace the first's.
MSG_BATTLE_INIT_SINGLE* GameBattlePlayer::AddGameObjectData(const CBaseObject*, uint32_t, uint8_t, uint32_t) {
    return unrecorded<MSG_BATTLE_INIT_SINGLE>();
}
MSG_BATTLE_INIT_SINGLE* GameBattlePlayer::AddGameObjectData(const MSG_BATTLE_INIT_SINGLE&) {
    return unrecorded<MSG_BATTLE_INIT_SINGLE>();
}
void GameBattlePlayer::AddBuildingText(const MSG_BATTLE_DECORATIONS_SINGLE&) {}
MSG_BATTLE_SECTION_SINGLE* GameBattlePlayer::AddGameObjectSection(const CBaseObject*) {
    return unrecorded<MSG_BATTLE_SECTION_SINGLE>();
}
MSG_BATTLE_SPELL_SINGLE* GameBattlePlayer::AddGameObjectSpell(const CBaseObject*) {
    return unrecorded<MSG_BATTLE_SPELL_SINGLE>();
}
MSG_BATTLE_REPLAY_COMMAND_SINGLE* GameBattlePlayer::AddGameObjectCommand(const CBaseObject*) {
    return unrecorded<MSG_BATTLE_REPLAY_COMMAND_SINGLE>();
}
void GameBattlePlayer::AddGameObjectMagicMoving(const CBaseSoldier*) {}
// No recording starts, hence false.
bool GameBattlePlayer::SetStartREC() {
    return false;
}
// Entries a caller inserts stay in this map, as neither Reset nor ClearBattleMsg touches it.
std::map<uint16_t, uint16_t>& GameBattlePlayer::GetMovedGameObject() {
    return *unrecorded<std::map<uint16_t, uint16_t>>();
}
void GameBattlePlayer::PackageBattleMsg(uint16_t) {}
void GameBattlePlayer::ClearBattleMsg() {}

void GameBattlePlayer::SetGameVideoPlayerX(int) {}
void GameBattlePlayer::Quit() {}
