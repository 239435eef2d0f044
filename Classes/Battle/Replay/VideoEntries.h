// What the recorder keeps of one visible event. The layouts are those of the replay file.
#pragma once

#include "Net/Messages/Wire.h"

// The bits of the entries' `flags`.
namespace video_flag {
constexpr uint8_t kStop = 0x01;
constexpr uint8_t kClearPath = 0x02;
constexpr uint8_t kResume = 0x04;
constexpr uint8_t kReviveActor = 0x08;
constexpr uint8_t kReviveTarget = 0x20;
constexpr uint8_t kEmptyRage = 0x40;
}  // namespace video_flag

// A unit, a building or a player's spell enters the battle.
struct [[gnu::packed]] MSG_BATTLE_INIT_SINGLE {
    static constexpr uint8_t kPlayerCast = 52;  // the `kindAndSide` of a spell's cast, before its node appears

    uint16_t guid = 0;
    uint16_t rage = 0;  // of a building with bound heroes: the low byte of their packed levels
    int8_t facing = 0;  // there: the high byte
    uint8_t level = 0;
    uint8_t kindAndSide = 0;  // kind x 10 + camp
    uint8_t reserved7[3]{};
    uint16_t staticId = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint32_t maxHp = 0;
    int32_t value = 0;  // a building's stored value; an arena hero's road
};
static_assert(offsetof(MSG_BATTLE_INIT_SINGLE, staticId) == 10 && sizeof(MSG_BATTLE_INIT_SINGLE) == 24);

struct [[gnu::packed]] MSG_BATTLE_DECORATIONS_SINGLE {
    uint16_t guid;
    FixedText<56> text;
};
static_assert(sizeof(MSG_BATTLE_DECORATIONS_SINGLE) == 58);

// A blow and all that came of it.
struct [[gnu::packed]] MSG_BATTLE_SECTION_SINGLE {
    uint16_t index = 0;  // orders sections and spells within a step
    uint16_t actor = 0;
    int16_t actorRage = 0;
    uint16_t target = 0;
    int32_t reflected = 0;
    int32_t restored = 0;
    uint8_t reserved16 = 0;
    uint8_t hitKind = 0;
    int16_t targetRage = 0;
    uint8_t flags = 0;
    int8_t cellX = -1;  // below 0: no attack, only the target marker
    int8_t cellY = -1;
    uint8_t attackFlags = 0;
    int32_t revivedHp = 0;
    int32_t damage = 0;
    int32_t detail = 0;  // the plunder
};
static_assert(offsetof(MSG_BATTLE_SECTION_SINGLE, flags) == 20 && sizeof(MSG_BATTLE_SECTION_SINGLE) == 36);

// A cast, or what a spell or a buffer did to the actor.
struct [[gnu::packed]] MSG_BATTLE_SPELL_SINGLE {
    static constexpr int16_t kLaunch = 0;
    static constexpr int16_t kNoCast = -1;
    static constexpr int16_t kEnd = INT16_MIN;
    static constexpr uint8_t kBufferRemoved = 100;  // added to the buffer's kind

    uint16_t index = 0;
    uint16_t actor = 0;
    uint16_t target = 0;
    uint16_t skillId = 0;
    int32_t hpChange = 0;    // above 0 damage
    int16_t cast = kNoCast;  // or the number of the cast that the change belongs to
    uint8_t buffer = 0;
    uint8_t flags = 0;
    int16_t rage = 0;
    int16_t moveSpeedPercent = 0;
    int8_t hitKind = -1;
    uint8_t reserved21[3]{};
    uint16_t heroBaseId = 0;  // of the hero that a totem calls
    uint8_t reserved26[2]{};
};
static_assert(offsetof(MSG_BATTLE_SPELL_SINGLE, heroBaseId) == 24 && sizeof(MSG_BATTLE_SPELL_SINGLE) == 28);

// A walk, or a small event.
struct [[gnu::packed]] MSG_BATTLE_REPLAY_COMMAND_SINGLE {
    // With what `bytes` hold.
    enum Kind : uint8_t {
        kWalk = 0,    // the cell to start from, the cell to reach
        kFly = 1,     // x mod 100, y mod 100, x / 100, y / 100
        kAim = 2,     // the target's guid, low byte first
        kHurt = 3,    // the damage in base-100 digits, lowest first
        kShell = 4,   // the target's guid, its cell; `flags` are the attack's
        kPlace = 5,   // as kWalk
        kHurtAs = 6,  // plus the hit kind; as kHurt
        kReveal = 9,  // a hidden trap that nothing set off comes into sight as the battle stops; no bytes
    };
    static constexpr int8_t kNoCell = -128;

    uint16_t guid = 0;
    uint8_t flags = 0;
    uint8_t kind = kWalk;
    int8_t bytes[4] = {0, 0, kNoCell, kNoCell};
};
static_assert(sizeof(MSG_BATTLE_REPLAY_COMMAND_SINGLE) == 8);

// A player's spell node moved; the entry carries its own frame.
struct [[gnu::packed]] MSG_MAGIC_MOVING_SINGLE {
    uint16_t frame = 0;
    uint16_t guid = 0;
    int16_t x = 0;
    int16_t y = 0;
};
static_assert(sizeof(MSG_MAGIC_MOVING_SINGLE) == 8);

// ---- The records of a replay file. Entry i of a container belongs to frame `base` + `offsets[i]`.

template <class Entry, size_t Capacity>
struct [[gnu::packed]] VideoContainer {
    static constexpr size_t kCapacity = Capacity;
    using EntryType = Entry;

    uint16_t base = 0;
    uint8_t count = 0;
    uint8_t offsets[Capacity]{};
    Entry entries[Capacity]{};
};

using MSG_BATTLE_INIT_ = VideoContainer<MSG_BATTLE_INIT_SINGLE, 37>;
using MSG_BATTLE_SECTION_ = VideoContainer<MSG_BATTLE_SECTION_SINGLE, 29>;
using MSG_BATTLE_SPELL_ = VideoContainer<MSG_BATTLE_SPELL_SINGLE, 25>;
using MSG_BATTLE_REPLAY_COMMAND_ = VideoContainer<MSG_BATTLE_REPLAY_COMMAND_SINGLE, 101>;
static_assert(offsetof(MSG_BATTLE_INIT_, entries) == 40 && sizeof(MSG_BATTLE_INIT_) == 928);
static_assert(offsetof(MSG_BATTLE_SECTION_, entries) == 32 && sizeof(MSG_BATTLE_SECTION_) == 1076);
static_assert(offsetof(MSG_BATTLE_SPELL_, entries) == 28 && sizeof(MSG_BATTLE_SPELL_) == 728);
static_assert(offsetof(MSG_BATTLE_REPLAY_COMMAND_, entries) == 104 && sizeof(MSG_BATTLE_REPLAY_COMMAND_) == 912);

struct [[gnu::packed]] MSG_BATTLE_REPLAY_MAGIC_ {
    static constexpr size_t kCapacity = 30;
    using EntryType = MSG_MAGIC_MOVING_SINGLE;
    static constexpr uint8_t kMark = 0x40;

    uint16_t zero = 0;
    uint8_t mark = kMark;
    uint8_t count = 0;
    MSG_MAGIC_MOVING_SINGLE entries[kCapacity]{};
};
static_assert(offsetof(MSG_BATTLE_REPLAY_MAGIC_, entries) == 4 && sizeof(MSG_BATTLE_REPLAY_MAGIC_) == 244);

struct [[gnu::packed]] MSG_BATTLE_DECORATIONS_ {
    static constexpr size_t kCapacity = 10;
    using EntryType = MSG_BATTLE_DECORATIONS_SINGLE;

    uint16_t base = 0;
    uint8_t count = 0;
    uint8_t offsets[kCapacity]{};
    uint8_t zero = 0;
    MSG_BATTLE_DECORATIONS_SINGLE entries[kCapacity]{};
};
static_assert(offsetof(MSG_BATTLE_DECORATIONS_, entries) == 14 && sizeof(MSG_BATTLE_DECORATIONS_) == 594);

// The last record: what a reader checks the file against.
struct [[gnu::packed]] _VIDEO_FOOT_ {
    static constexpr uint16_t kMark = 55555;

    uint16_t mark = kMark;
    uint16_t records = 0;  // before the foot
    uint16_t frames = 0;
};
static_assert(sizeof(_VIDEO_FOOT_) == 6);

// The first bytes of a replay file, plain or compressed.
struct [[gnu::packed]] _VIDEO_HEAD_ {
    static constexpr uint16_t kMagic = 0xFACE;
    static constexpr uint16_t kVersion = 10211;
    static constexpr uint16_t kHeadValue = 200;
    static constexpr uint8_t kArenaReplay = 0, kBattleReplay = 1;

    uint16_t magic = kMagic;
    uint8_t kind = kArenaReplay;
    uint8_t one = 1;
    uint16_t value = kHeadValue;
    uint16_t version = kVersion;
    uint32_t created = 0;  // seconds since 1970
};
static_assert(sizeof(_VIDEO_HEAD_) == 12);

// A record opens with its tag: the kind in the high four bits, and bit 0 set when a length follows.
namespace video_tag {
constexpr uint8_t kPartial = 0x01;
constexpr uint8_t kInit = 0x10;
constexpr uint8_t kSection = 0x20;
constexpr uint8_t kSpell = 0x30;
constexpr uint8_t kMagic = 0x40;
constexpr uint8_t kCommand = 0x50;
constexpr uint8_t kDecorations = 0x60;
constexpr uint8_t kFoot = 0xF0;
}  // namespace video_tag
