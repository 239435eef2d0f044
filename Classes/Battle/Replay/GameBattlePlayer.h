// Records what a battle shows, and plays it again. A replay re-enacts the recorded presentation: the simulation and
// its random stream take no part in it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>

#include "App/GameState.h"
#include "Battle/Replay/VideoEntries.h"
#include "Net/Messages/Fwd.h"

class CBaseObject;
class CBaseSoldier;
class INode;

// Frames played per fixed step.
enum class E_GameVideo_Player_X : int16_t { X1 = 1, X2 = 2, X4 = 4 };

// What one frame of a battle showed. Deques, so that an entry stays where it is while the caller fills it.
struct T_GameVideo {
    std::deque<MSG_BATTLE_INIT_SINGLE> inits;
    std::deque<MSG_BATTLE_DECORATIONS_SINGLE> texts;
    std::deque<MSG_BATTLE_SECTION_SINGLE> sections;
    std::deque<MSG_BATTLE_SPELL_SINGLE> spells;
    std::deque<MSG_MAGIC_MOVING_SINGLE> magics;
    std::deque<MSG_BATTLE_REPLAY_COMMAND_SINGLE> commands;
};

class GameBattlePlayer {
public:
    static constexpr uint16_t kStepsPerPackage = 150;
    static constexpr uint16_t kNoEndFrame = 0xFFFF;
    static constexpr size_t kTextsPerFrame = 10;
    // A battle ends as its last blows are struck; a replay plays on past its end frame until they have landed.
    static constexpr int kFramesToLand = 45;

    static GameBattlePlayer* Instance();
    static void Release();

    // One fixed step.
    void GameVideoPlay();
    void Reset();

    // ---- Recording. An added entry is filled by the caller, and stays where it is until the step has ended.

    void GameVideoBegin(E_Game_State state);
    void SetCurrFPS(uint16_t step);
    void ResetIndexGuid();
    // The guid of the next object recorded.
    uint16_t GetObjectGuid() { return ++m_guidCounter; }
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
    // Writes the frames before `upToStep` (0: the current one) to the replay file; kNoEndFrame closes it.
    void PackageBattleMsg(uint16_t upToStep);
    void ClearBattleMsg();
    // One more record written.
    void FootMsgInc() { ++m_foot.records; }

    // ---- Playback: the file reader hands over each record, then the foot.

    void PushVideoHead(uint16_t value) { m_headValue = value; }
    void PushVideoInit(const MSG_BATTLE_INIT_& record);
    void PushVideoBuildingText(const MSG_BATTLE_DECORATIONS_& record);
    void PushVideoSection(const MSG_BATTLE_SECTION_& record);
    void PushVideoSpell(const MSG_BATTLE_SPELL_& record);
    void PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC_& record);
    void PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND_& record);
    void PushVideoFoot(const _VIDEO_FOOT_& foot);

    // Replays come only from files: what the server sends of a battle is ignored.
    void PushVideoSection(const MSG_BATTLE_SECTION&) {}
    void PushVideoSpell(const MSG_BATTLE_SPELL&) {}
    void PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC&) {}
    void PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND&) {}
    void WalkVideo() {}

    // 1, 2 or 4 times as fast; the speed button cycles through them.
    void SetGameVideoPlayerX(int speed);
    E_GameVideo_Player_X GetGameVideoPlayerX() const { return m_speed; }
    bool GetVideoPlaying() const { return m_state != E_Game_State::None; }
    E_Game_State GetState() const { return m_state; }
    void GameVideoEnd();
    // Leaves a replay that the player ends.
    void Quit();
    int PushGameObjectINode(uint16_t guid, INode* node);
    INode* GetGameObjectINode(uint16_t guid) const;

    // ---- For the file and the tests

    const std::map<int, T_GameVideo>& GetFrames() const { return m_frames; }
    uint16_t GetEndFrame() const { return m_endFrame; }
    uint16_t GetPlayFrame() const { return m_frame; }
    uint32_t GetClock() const { return m_clock; }
    uint16_t GetHeadValue() const { return m_headValue; }

private:
    GameBattlePlayer() = default;

    // The frame that a record made now belongs to.
    T_GameVideo& recordFrame();
    void noteSetUp();
    void writeFrames(uint16_t limit);
    void VideoPlay();
    // Loading a container: entry i goes to frame base + offset i, in container order.
    template <class Container, class List>
    void PushVideo(const Container& record, List T_GameVideo::*list);
    void playInit(const MSG_BATTLE_INIT_SINGLE& entry, int frame);
    void SectionVideo(const MSG_BATTLE_SECTION_SINGLE& entry);
    void SpellVideo(const MSG_BATTLE_SPELL_SINGLE& entry);
    void CommandVideo(const MSG_BATTLE_REPLAY_COMMAND_SINGLE& entry);
    bool isArena() const { return m_state == E_Game_State::ArenaReplay; }

    int32_t m_ownGuid = 0, m_ownHp = 0, m_enemyGuid = 0, m_enemyHp = 0;
    uint32_t m_clock = 0;
    uint16_t m_frame = 0;  // recording: the start offset; playback: the frame being played
    uint16_t m_lastSetUpFrame = 0;
    uint16_t m_currentFrame = 0;
    uint16_t m_guidCounter = 0;
    uint16_t m_indexCounter = 0;
    E_GameVideo_Player_X m_speed = E_GameVideo_Player_X::X1;
    uint16_t m_headValue = _VIDEO_HEAD_::kHeadValue;
    uint16_t m_endFrame = kNoEndFrame;
    E_Game_State m_state = E_Game_State::None;
    _VIDEO_FOOT_ m_foot;
    std::map<int, T_GameVideo> m_frames;
    std::map<uint16_t, std::string> m_buildingTexts;
    std::map<uint16_t, INode*> m_guidNodes;
    std::map<uint16_t, uint8_t> m_guidSides;
    std::map<uint16_t, uint16_t> m_movedObjects;
    std::map<uint16_t, std::pair<int, int>> m_lastMagicPlaces;  // whole map units
};
