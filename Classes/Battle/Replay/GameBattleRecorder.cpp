// The recording half of GameBattlePlayer: what a battle shows, frame by frame, packed into the replay file.
#include <algorithm>

#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Battle/Simulation/CBaseObject.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Model/Objects/GameObject.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Scene/Nodes/INode.h"

namespace {

// Collects what a running battle shows as entries under frame numbers, and moves them to the
// replay file in batches. The Add methods append to a frame derived from the step last given to
// SetCurrFPS, and most return a pointer that the caller fills in, good until that frame is written
// or cleared. SetStartREC fixes the offset between steps and frames once the set-up is over.
// PackageBattleMsg can then be called repeatedly: it writes the frames below a limit and erases
// them, and a call with kNoEndFrame adds the foot and closes the recording.
constexpr int kKindFactor = 10;
// An offset is stored in one byte, so a record with base 100 reaches up to frame 355.
constexpr int kMaxFrameDistance = UINT8_MAX;

// A player's spell is known by the game object of its node.
const GameObject* spellObject(const CBaseObject& unit) {
    // Null for every other type and for a spell without a node; callers then fall back on the
    // unit's own data.
    if (unit.GetObjectType() != E_GameObjectType::Magic) return nullptr;
    INode* node = unit.GetINode();
    return node ? ObjectOf(node) : nullptr;
}

// The Add methods that take a unit all get its guid here, so that the entries of one unit agree
// and playback finds the same node for them.
uint16_t guidOf(const CBaseObject& unit) {
    const GameObject* spell = spellObject(unit);
    return spell ? static_cast<uint16_t>(spell->GetID()) : unit.GetPrimaryID();
}

// Fills one kind of record from frame after frame, and writes it when it is full.
template <class Container>
class Packer {
public:
    using Entry = typename Container::EntryType;

    // The head size is the offset of the entries array, from which the length of a partly filled
    // record is worked out.
    Packer(uint8_t tag, size_t headSize) : m_tag(tag), m_headSize(headSize) {}

    void add(int frame, const Entry& entry) {
        // The distance from the base must fit its byte; past that the record ends early.
        if (m_record.count > 0 && frame - m_record.base > kMaxFrameDistance) flushPartial();
        // The first entry sets the base. Frames have to arrive in ascending order, since a frame
        // below the base would wrap around in the offset byte; writeFrames goes through an ordered
        // map and so keeps to this.
        if (m_record.count == 0) m_record.base = static_cast<uint16_t>(frame);
        m_record.offsets[m_record.count] = static_cast<uint8_t>(frame - m_record.base);
        m_record.entries[m_record.count] = entry;
        // A full record is written and emptied at once, so the next call always finds a free
        // place.
        if (++m_record.count == Container::kCapacity) flushFull();
    }

    void flushFull() {
        VideoFileManager::Instance()->RequestSaveVideo(&m_record, m_tag, sizeof m_record);
        clear();
    }

    void flushPartial() {
        if (m_record.count == 0) return;
        // Only the head and the used entries are written: a head of 40 bytes and 3 entries of 12
        // make 76. The kPartial bit in the tag tells such a record from a full one.
        const auto length = static_cast<uint16_t>(m_headSize + m_record.count * sizeof(Entry));
        VideoFileManager::Instance()->RequestSaveVideo(&m_record, m_tag | video_tag::kPartial, length);
        clear();
    }

private:
    // Field by field: GCC 12 fails to compile the assignment of a fresh packed container.
    void clear() {
        m_record.base = 0;
        m_record.count = 0;
        std::ranges::fill(m_record.offsets, 0);
        std::ranges::fill(m_record.entries, Entry{});
    }

    uint8_t m_tag;
    size_t m_headSize;
    Container m_record;
};

}  // namespace

GameBattlePlayer* GameBattlePlayer::Instance() {
    static GameBattlePlayer* instance = nullptr;
    if (!instance) instance = new GameBattlePlayer;
    return instance;
}

// The single instance is emptied, not deleted, so pointers to it stay valid.
void GameBattlePlayer::Release() {
    Instance()->Reset();
}

void GameBattlePlayer::GameVideoBegin(E_Game_State state) {
    m_state = state;
    m_clock = 0;
    m_frame = 0;
    m_lastSetUpFrame = 0;
    m_currentFrame = 0;
    // Only an end frame of 0 is replaced; kNoEndFrame stays. If the last loaded frame is 200 the
    // replay ends at 205, and without frames at 5.
    if (m_endFrame == 0) m_endFrame = static_cast<uint16_t>(m_frames.empty() ? 5 : m_frames.rbegin()->first + 5);
}

void GameBattlePlayer::SetCurrFPS(uint16_t step) {
    m_currentFrame = step;
}

// Only the order numbers of sections and spells start again. The guid counter runs on, because
// guids tell objects apart across frames.
void GameBattlePlayer::ResetIndexGuid() {
    m_indexCounter = 0;
}

void GameBattlePlayer::noteSetUp() {
    // An m_frame of 0 means that the recording has not started. Until then each call moves the
    // mark on, and SetStartREC cuts behind it.
    if (m_frame == 0) m_lastSetUpFrame = m_currentFrame;
}

T_GameVideo& GameBattlePlayer::recordFrame() {
    // Before the start the offset is 0 and the frame is the step itself; with an offset of 40,
    // step 100 belongs to frame 60.
    return m_frames[m_currentFrame - m_frame];
}

MSG_BATTLE_INIT_SINGLE* GameBattlePlayer::AddGameObjectData(const CBaseObject* unit, uint32_t value, uint8_t level,
                                                            uint32_t status) {
    noteSetUp();
    // Type 3 on side 1 is stored as 31. Playback splits it with its own kKindFactor, so the two
    // constants have to stay equal.
    MSG_BATTLE_INIT_SINGLE entry{.guid = guidOf(*unit),
                                 .level = level,
                                 .kindAndSide = static_cast<uint8_t>(static_cast<int>(unit->GetObjectType()) * kKindFactor +
                                                                     static_cast<int>(unit->camp)),
                                 .staticId = unit->staticId,
                                 .x = static_cast<uint16_t>(unit->GetPosX()),
                                 .y = static_cast<uint16_t>(unit->GetPosY()),
                                 .maxHp = static_cast<uint32_t>(unit->GetMaxHP()),
                                 .value = static_cast<int32_t>(value)};
    if (const GameObject* spell = spellObject(*unit)) {
        entry.staticId = spell->GetBaseID();
        entry.x = spell->GetPosX();
        entry.y = spell->GetPosY();
    }
    if (unit->IsBuilding()) {
        // A building's status takes the place of rage and facing: 0x0253 is stored as rage 0x53
        // and facing 2, and playInit puts it together again.
        entry.rage = static_cast<uint16_t>(status & 0xFF);
        entry.facing = static_cast<int8_t>((status >> 8) & 0xFF);
    } else {
        entry.rage = unit->GetCurrMp();
        entry.facing = static_cast<int8_t>(unit->facing);
    }
    return &recordFrame().inits.emplace_back(entry);
}

MSG_BATTLE_INIT_SINGLE* GameBattlePlayer::AddGameObjectData(const MSG_BATTLE_INIT_SINGLE& entry) {
    noteSetUp();
    MSG_BATTLE_INIT_SINGLE& stored = recordFrame().inits.emplace_back(entry);
    // The new guid goes into the stored copy; the caller's entry keeps its own.
    stored.guid = GetObjectGuid();
    return &stored;
}

void GameBattlePlayer::AddBuildingText(const MSG_BATTLE_DECORATIONS_SINGLE& text) {
    noteSetUp();
    std::deque<MSG_BATTLE_DECORATIONS_SINGLE>& texts = recordFrame().texts;
    // Texts beyond the limit of a frame are dropped without notice.
    if (texts.size() < kTextsPerFrame) texts.push_back(text);
}

MSG_BATTLE_SECTION_SINGLE* GameBattlePlayer::AddGameObjectSection(const CBaseObject* unit) {
    noteSetUp();
    // Sections and spells draw from the same counter, which is how playMerged can restore their
    // common order.
    return &recordFrame().sections.emplace_back(
        MSG_BATTLE_SECTION_SINGLE{.index = m_indexCounter++, .actor = guidOf(*unit)});
}

MSG_BATTLE_SPELL_SINGLE* GameBattlePlayer::AddGameObjectSpell(const CBaseObject* unit) {
    noteSetUp();
    return &recordFrame().spells.emplace_back(MSG_BATTLE_SPELL_SINGLE{.index = m_indexCounter++, .actor = guidOf(*unit)});
}

MSG_BATTLE_REPLAY_COMMAND_SINGLE* GameBattlePlayer::AddGameObjectCommand(const CBaseObject* unit) {
    const uint16_t guid = guidOf(*unit);
    // So that the positions of those who walked can be recorded when the recording starts.
    if (m_frame == 0) m_movedObjects[guid] = guid;
    return &recordFrame().commands.emplace_back(MSG_BATTLE_REPLAY_COMMAND_SINGLE{.guid = guid});
}

void GameBattlePlayer::AddGameObjectMagicMoving(const CBaseSoldier* spell) {
    const uint16_t guid = guidOf(*spell);
    const std::pair<int, int> place{spell->GetPosX(), spell->GetPosY()};
    const auto last = m_lastMagicPlaces.find(guid);
    // A spell that has not moved since its last entry adds nothing.
    if (last != m_lastMagicPlaces.end() && last->second == place) return;
    m_lastMagicPlaces[guid] = place;
    // A move is filed one frame before the other entries of its step: with an offset of 40, step
    // 100 goes to frame 59, not 60. The lower bound keeps the first step from giving -1.
    const int key = std::max(m_currentFrame - m_frame - 1, 0);
    m_frames[key].magics.push_back(
        {.guid = guid, .x = static_cast<int16_t>(place.first), .y = static_cast<int16_t>(place.second)});
}

bool GameBattlePlayer::SetStartREC() {
    if (m_frame != 0) return false;
    // Closes the gap between the set-up and the start: with the last set-up at step 10 and the
    // start at step 50 the offset is 40, so step 51 becomes frame 11. If both are the same step
    // the offset is 1, since 0 would mean not started.
    m_frame = m_currentFrame == m_lastSetUpFrame ? 1 : static_cast<uint16_t>(m_currentFrame - m_lastSetUpFrame);
    // Drops what was filed after the last set-up, such as commands, because the shifted steps now
    // use those frame numbers.
    m_frames.erase(m_frames.upper_bound(m_lastSetUpFrame), m_frames.end());
    return true;
}

std::map<uint16_t, uint16_t>& GameBattlePlayer::GetMovedGameObject() {
    return m_movedObjects;
}

void GameBattlePlayer::ClearBattleMsg() {
    m_frames.clear();
}

void GameBattlePlayer::PackageBattleMsg(uint16_t upToStep) {
    const Player& player = *GetMainPlayer();
    // Without a report id there is no name for the file, so the frames are dropped instead of
    // piling up. A state other than the two recorded ones, tested next, leaves them in place.
    if (player.GetCurReportId() == 0) return ClearBattleMsg();
    if (!IsOneOf(m_state, E_Game_State::AttackPlayer, E_Game_State::ArenaBattle)) return;
    if ((player.GetOptionBits() & RoleOption::kBattlesRecorded) == 0) return ClearBattleMsg();

    const uint16_t limit = upToStep == 0 ? m_currentFrame : upToStep;
    const bool last = upToStep == kNoEndFrame;
    // The closing call goes on even without frames, since the foot still has to be written.
    if (m_frames.empty() && !last) return;

    VideoFileManager& files = *VideoFileManager::Instance();
    files.SetVideoName(player.GetCurReportId());
    files.RequestSaveFileHead(m_state == E_Game_State::AttackPlayer ? _VIDEO_HEAD_::kBattleReplay
                                                                    : _VIDEO_HEAD_::kArenaReplay);
    // If the file does not open, the frames stay in the map for a later call.
    if (!files.RequestOpenVideo()) return;

    writeFrames(limit);
    if (last) {
        // Comes after the head was chosen, which needs the state. The step and the offset survive
        // it: step 340 with offset 40 gives 301 frames, 0 to 300.
        GameVideoEnd();
        m_foot.frames = static_cast<uint16_t>(m_currentFrame + 1 - m_frame);
        files.RequestSaveVideo(&m_foot, video_tag::kFoot, sizeof m_foot);
        files.RequestCloseVideo();
        files.RequestZipFile();
        return;
    }
    files.RequestCloseVideo();
}

// The packers live for one call only, so each batch ends with partly filled records. Records of
// different kinds do not lie in the file in order of time, which does no harm, as loading sorts
// every entry by its frame number.
void GameBattlePlayer::writeFrames(uint16_t limit) {
    Packer<MSG_BATTLE_INIT_> inits(video_tag::kInit, offsetof(MSG_BATTLE_INIT_, entries));
    Packer<MSG_BATTLE_SECTION_> sections(video_tag::kSection, offsetof(MSG_BATTLE_SECTION_, entries));
    Packer<MSG_BATTLE_SPELL_> spells(video_tag::kSpell, offsetof(MSG_BATTLE_SPELL_, entries));
    Packer<MSG_BATTLE_REPLAY_COMMAND_> commands(video_tag::kCommand, offsetof(MSG_BATTLE_REPLAY_COMMAND_, entries));
    MSG_BATTLE_REPLAY_MAGIC_ magics;
    VideoFileManager& files = *VideoFileManager::Instance();
    // Moves need no base or offsets, as each entry holds its own frame, so they are packed here
    // and not by a Packer.
    const auto writeMagics = [&](bool full) {
        if (magics.count == 0) return;
        const auto length =
            static_cast<uint16_t>(offsetof(MSG_BATTLE_REPLAY_MAGIC_, entries) + magics.count * sizeof(MSG_MAGIC_MOVING_SINGLE));
        files.RequestSaveVideo(&magics, full ? video_tag::kMagic : video_tag::kMagic | video_tag::kPartial,
                               full ? sizeof magics : length);
        magics.count = 0;
        std::ranges::fill(magics.entries, MSG_MAGIC_MOVING_SINGLE{});
    };

    auto frame = m_frames.begin();
    // Stops at the first frame that is not below the limit; the same iterator later bounds what is
    // erased.
    for (; frame != m_frames.end() && frame->first < limit; ++frame) {
        const int key = frame->first;
        const T_GameVideo& video = frame->second;
        if (!video.texts.empty()) {
            // Texts are not gathered across frames: each frame that has some gets a record of its
            // own, written at full size, with the frame as its base.
            MSG_BATTLE_DECORATIONS_ texts{.base = static_cast<uint16_t>(key)};
            for (const MSG_BATTLE_DECORATIONS_SINGLE& text : video.texts) {
                if (texts.count == MSG_BATTLE_DECORATIONS_::kCapacity) break;
                texts.entries[texts.count++] = text;
            }
            files.RequestSaveVideo(&texts, video_tag::kDecorations, sizeof texts);
        }
        for (const auto& entry : video.inits) inits.add(key, entry);
        // Taken by value, because the frame number is filled in only now, while the stored entry
        // is const.
        for (MSG_MAGIC_MOVING_SINGLE entry : video.magics) {
            entry.frame = static_cast<uint16_t>(key);
            magics.entries[magics.count] = entry;
            if (++magics.count == MSG_BATTLE_REPLAY_MAGIC_::kCapacity) writeMagics(true);
        }
        for (const auto& entry : video.commands) commands.add(key, entry);
        for (const auto& entry : video.sections) sections.add(key, entry);
        for (const auto& entry : video.spells) spells.add(key, entry);
    }
    // Whatever is still in the packers has to go out before the frames are erased below, or it
    // would be lost.
    inits.flushPartial();
    writeMagics(false);
    commands.flushPartial();
    sections.flushPartial();
    spells.flushPartial();
    m_frames.erase(m_frames.begin(), frame);
}
