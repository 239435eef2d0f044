// Records what a battle shows, and plays it again.
#pragma once

#include <cstdint>
#include <map>

#include "App/GameState.h"
#include "Battle/Replay/VideoEntries.h"
#include "Net/Messages/Fwd.h"

class CBaseObject;
class CBaseSoldier;

class GameBattlePlayer {
public:
    static GameBattlePlayer* Instance();

    // One fixed step.
    void GameVideoPlay();
    void Reset();

    // ---- Recording. An added entry is filled by the caller, and stays where it is until the step has ended.

    void GameVideoBegin(E_Game_State state);
    void SetCurrFPS(uint16_t step);
    void ResetIndexGuid();
    // A player's spell is recorded under the guid and the static id of its node's game object, if it has a node.
    MSG_BATTLE_INIT_SINGLE* AddGameObjectData(const CBaseObject* unit, uint32_t value, uint8_t level, uint32_t status);
    // Gives the entry a new guid.
    MSG_BATTLE_INIT_SINGLE* AddGameObjectData(const MSG_BATTLE_INIT_SINGLE& entry);
    void AddBuildingText(const MSG_BATTLE_DECORATIONS_SINGLE& text);
    MSG_BATTLE_SECTION_SINGLE* AddGameObjectSection(const CBaseObject* unit);
    MSG_BATTLE_SPELL_SINGLE* AddGameObjectSpell(const CBaseObject* unit);
    MSG_BATTLE_REPLAY_COMMAND_SINGLE* AddGameObjectCommand(const CBaseObject* unit);
    void AddGameObjectMagicMoving(const CBaseSoldier* spell);
    // False when the recording has started already.
    bool SetStartREC();
    // The guids that walked before that.
    std::map<uint16_t, uint16_t>& GetMovedGameObject();
    void PackageBattleMsg(uint16_t upToStep);
    void ClearBattleMsg();

    // ---- Playback

    void PushVideoSection(const MSG_BATTLE_SECTION& msg);
    void PushVideoSpell(const MSG_BATTLE_SPELL& msg);
    void PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC& msg);
    void PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND& msg);
    // 1, 2 or 4 times as fast.
    void SetGameVideoPlayerX(int speed);
    // Leaves the playback.
    void Quit();
};
