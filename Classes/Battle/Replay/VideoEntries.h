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
    };
    static constexpr int8_t kNoCell = -128;

    uint16_t guid = 0;
    uint8_t flags = 0;
    uint8_t kind = kWalk;
    int8_t bytes[4] = {0, 0, kNoCell, kNoCell};
};
static_assert(sizeof(MSG_BATTLE_REPLAY_COMMAND_SINGLE) == 8);
