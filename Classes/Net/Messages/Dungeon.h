// Dungeons (ectypes) and their sweeps.
#pragma once

#include "Net/Messages/Wire.h"

struct [[gnu::packed]] EctypeBuilding {
    int32_t stored;  // resources, or the id of the hero that it holds
    uint16_t buildingId;
    uint16_t x;
    uint16_t y;
    uint8_t levelIndex;  // 0 for level 1
    uint8_t baseId;
};
static_assert(sizeof(EctypeBuilding) == 12);

// What the heroes bound to a tower amount to.
struct [[gnu::packed]] EctypeBuildingPlus {
    uint16_t buildingId;
    uint8_t levels[3];  // by hero quality; 0 for none
    uint8_t reserved5;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_ECTYPEINFO {
    static constexpr uint16_t kId = 1800;
    MsgHead head;
    uint32_t dungeonId;
};
static_assert(sizeof(MSG_REQUEST_ECTYPEINFO) == 12);

struct [[gnu::packed]] MSG_REQUEST_ADDECTYPENUM {
    static constexpr uint16_t kId = 1807;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_ECTYPECLEAN {
    static constexpr uint16_t kId = 1810;
    MsgHead head;
    uint32_t dungeonId;
    Packed<uint32_t> heroIds[6];
};
static_assert(offsetof(MSG_REQUEST_ECTYPECLEAN, heroIds) == 12 && sizeof(MSG_REQUEST_ECTYPECLEAN) == 36);

struct [[gnu::packed]] MSG_REQUEST_CLEANHEROINFO {
    static constexpr uint16_t kId = 1812;
    MsgHead head;
    uint32_t kind;
};
static_assert(sizeof(MSG_REQUEST_CLEANHEROINFO) == 12);

// ---- Answers

struct [[gnu::packed]] MSG_UPDATE_BUY_ECTYPE_NUM {
    static constexpr uint16_t kId = 1069;
    AnswerHead head;
    uint32_t boughtToday;
};

// The last of a dungeon's set-up: the battle may begin.
struct [[gnu::packed]] MSG_RESP_ECTYPEINFO {
    enum Refusal : uint8_t { kNone = 0, kUnknown = 1, kLocked = 2, kNoAttempts = 3 };
    static constexpr uint16_t kId = 1801;
    AnswerHead head;
    uint16_t dungeonId;
    uint8_t refused;  // 0 when the battle may begin: else unknown, locked, or out of attempts
    uint8_t reserved7;
};
static_assert(offsetof(MSG_RESP_ECTYPEINFO, refused) == 6 && sizeof(MSG_RESP_ECTYPEINFO) == 8);

struct [[gnu::packed]] PassedDungeon {
    uint16_t id;
    uint8_t stars;
    uint8_t reserved3;
};

struct [[gnu::packed]] MSG_RESP_PASSECTYPE {
    static constexpr uint16_t kId = 1803;
    AnswerHead head;
    int32_t count;
    uint8_t reserved8[8];
    PassedDungeon dungeons[252];
};
static_assert(offsetof(MSG_RESP_PASSECTYPE, dungeons) == 16);

// A dungeon's buildings come in one or more of these.
struct [[gnu::packed]] MSG_RESP_ECTYPEBUILDING {
    static constexpr uint16_t kId = 1804;
    AnswerHead head;
    int16_t isLast;
    int16_t count;
    EctypeBuilding buildings[84];
};
static_assert(offsetof(MSG_RESP_ECTYPEBUILDING, buildings) == 8 && sizeof(MSG_RESP_ECTYPEBUILDING) == 1016);

struct [[gnu::packed]] EctypeSoldier {
    uint16_t buildingId;
    int16_t soldierId;
    uint16_t count;
    uint8_t level;
    uint8_t reserved7;
};

// The garrisons of a dungeon, which need their buildings to stand.
struct [[gnu::packed]] MSG_RESP_ECTYPESOLDIER {
    static constexpr uint16_t kId = 1805;
    AnswerHead head;
    uint8_t reserved4[2];
    int16_t count;
    EctypeSoldier soldiers[127];
};
static_assert(offsetof(MSG_RESP_ECTYPESOLDIER, soldiers) == 8 && sizeof(EctypeSoldier) == 8 &&
              sizeof(MSG_RESP_ECTYPESOLDIER) == 1024);

struct [[gnu::packed]] EctypeHero {
    int16_t siteBuildingId;
    uint16_t baseId;
    uint8_t level;
    uint8_t heroId;
    uint8_t skillLevelIndex;  // 0 for level 1
    uint8_t reserved7;
};

// A dungeon's heroes, which stand on its hero sites.
struct [[gnu::packed]] MSG_RESP_ECTYPEHERO {
    static constexpr uint16_t kId = 1806;
    AnswerHead head;
    int32_t count;
    EctypeHero heroes[20];
};
static_assert(offsetof(MSG_RESP_ECTYPEHERO, heroes) == 8 && sizeof(EctypeHero) == 8 &&
              sizeof(MSG_RESP_ECTYPEHERO) == 168);

struct [[gnu::packed]] MSG_RESP_ADDECTYPENUM {
    static constexpr uint16_t kId = 1808;
    AnswerHead head;
    uint8_t attempts;
    uint8_t reserved5[3];
    uint32_t refreshSeconds;
};

struct [[gnu::packed]] MSG_RESP_ECTYPE_BUILDING_PLUS {
    static constexpr uint16_t kId = 1809;
    AnswerHead head;
    uint16_t count;
    EctypeBuildingPlus entries[169];
};
static_assert(offsetof(MSG_RESP_ECTYPE_BUILDING_PLUS, entries) == 6 && sizeof(EctypeBuildingPlus) == 6);

struct [[gnu::packed]] CleanHeroExperience {
    uint8_t heroId;
    uint8_t reserved1[3];
    int32_t experience;
};

// A dungeon sweep. The count of heroes doubles as the flag that they earned experience.
struct [[gnu::packed]] MSG_RESP_ECTYPE_CLEAN {
    enum Result : uint8_t { kSwept = 0, kUnknown = 1 };
    static constexpr uint16_t kId = 1811;
    AnswerHead head;
    uint8_t result;  // 0 when swept
    uint8_t count;
    uint16_t dungeonId;
    int32_t heroClips;
    uint8_t reserved12[4];
    CleanHeroExperience heroes[10];
};
static_assert(offsetof(MSG_RESP_ECTYPE_CLEAN, heroes) == 16 && sizeof(MSG_RESP_ECTYPE_CLEAN) == 96);

// The heroes last sent on a sweep of a kind (1 dungeon, 2 defensive battle); 0 for an empty place.
struct [[gnu::packed]] MSG_RESP_CLEAN_HERO_INFO {
    enum Result : uint8_t { kKnown = 0, kUnknown = 1 };
    static constexpr uint16_t kId = 1813;
    AnswerHead head;
    uint8_t result;  // 0 when known
    uint8_t reserved5[3];
    uint8_t kind;
    uint8_t reserved9[3];
    Packed<int32_t> heroIds[6];
};
static_assert(offsetof(MSG_RESP_CLEAN_HERO_INFO, kind) == 8 && offsetof(MSG_RESP_CLEAN_HERO_INFO, heroIds) == 12 &&
              sizeof(MSG_RESP_CLEAN_HERO_INFO) == 36);
