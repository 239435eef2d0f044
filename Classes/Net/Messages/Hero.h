// Heroes: roster, recruiting, growth, talents, runes (posies), line-ups, hallows and the shrine.
#pragma once

#include "Net/Messages/Wire.h"

constexpr uint8_t kFreeHeroDraw = 2;

// An opponent's hero details come in the structures of the player's own, under these ids.
constexpr uint16_t kEnemyExtendHeroInfoId = 1535;
constexpr uint16_t kEnemyExtendHeroInfo2Id = 1547;

struct [[gnu::packed]] HeroLineupEntry {
    uint8_t heroId;
    uint8_t cell;
    uint16_t reserved;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_HEROINFO {
    static constexpr uint16_t kId = 1500;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_CREATEHERO {
    static constexpr uint16_t kId = 1502;
    MsgHead head;
    uint32_t drawKind;
    uint8_t count;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_REQUEST_CREATEHERO, count) == 12 && sizeof(MSG_REQUEST_CREATEHERO) == 16);

struct [[gnu::packed]] MSG_REQUEST_SETHEROBASE {
    static constexpr uint16_t kId = 1504;
    MsgHead head;
    int32_t buildingId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_SETHEROBASE, heroId) == 12 && sizeof(MSG_REQUEST_SETHEROBASE) == 16);

struct [[gnu::packed]] MSG_REQUEST_UPGRADEHERO {
    static constexpr uint16_t kId = 1506;
    MsgHead head;
    uint32_t heroId;
    int32_t count;
    Packed<uint32_t> materialIds[5];
};
static_assert(offsetof(MSG_REQUEST_UPGRADEHERO, materialIds) == 16 && sizeof(MSG_REQUEST_UPGRADEHERO) == 36);

struct [[gnu::packed]] MSG_REQUEST_UPGRADEHEROSTAR {
    static constexpr uint16_t kId = 1508;
    MsgHead head;
    int32_t heroId;
    int32_t count;
    Packed<uint32_t> materialIds[5];
};
static_assert(offsetof(MSG_REQUEST_UPGRADEHEROSTAR, materialIds) == 16 && sizeof(MSG_REQUEST_UPGRADEHEROSTAR) == 36);

struct [[gnu::packed]] MSG_REQUEST_EXCHANGEHEROCHIP {
    static constexpr uint16_t kId = 1510;
    MsgHead head;
    int32_t kind;
};
static_assert(sizeof(MSG_REQUEST_EXCHANGEHEROCHIP) == 12);

struct [[gnu::packed]] MSG_REQUEST_ADDHEROGRID {
    static constexpr uint16_t kId = 1512;
    MsgHead head;
    uint8_t count;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_ADDHEROGRID) == 12);

struct [[gnu::packed]] MSG_REQUEST_REVIVEHERO {
    static constexpr uint16_t kId = 1518;
    MsgHead head;
    uint32_t heroId;
};
static_assert(sizeof(MSG_REQUEST_REVIVEHERO) == 12);

struct [[gnu::packed]] MSG_REQUEST_REFRESHHEROTALENT {
    static constexpr uint16_t kId = 1520;
    MsgHead head;
    int32_t replace;
    uint32_t heroId;
    uint8_t slot;
    uint8_t reserved17[3];
};
static_assert(offsetof(MSG_REQUEST_REFRESHHEROTALENT, slot) == 16 && sizeof(MSG_REQUEST_REFRESHHEROTALENT) == 20);

struct [[gnu::packed]] MSG_REQUEST_SETHEROLINEUP {
    static constexpr uint16_t kId = 1526;
    MsgHead head;
    uint8_t team;
    uint8_t count;
    HeroLineupEntry entries[20];
    uint8_t reserved90[2];
};
static_assert(offsetof(MSG_REQUEST_SETHEROLINEUP, entries) == 10 && sizeof(MSG_REQUEST_SETHEROLINEUP) == 92);

struct [[gnu::packed]] MSG_REQUEST_INLAYHEROPOSY {
    static constexpr uint16_t kId = 1529;
    MsgHead head;
    int32_t mode;
    int32_t heroId;
    int32_t posyId;
    int32_t slot;
};
static_assert(offsetof(MSG_REQUEST_INLAYHEROPOSY, slot) == 20 && sizeof(MSG_REQUEST_INLAYHEROPOSY) == 24);

struct [[gnu::packed]] MSG_REQUEST_COMPOSEHEROPOSY {
    static constexpr uint16_t kId = 1531;
    MsgHead head;
    uint16_t posyId;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_COMPOSEHEROPOSY) == 12);

struct [[gnu::packed]] MSG_REQUEST_UPGRADEPOSY {
    static constexpr uint16_t kId = 1533;
    MsgHead head;
    int32_t heroId;
    uint8_t useGems;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_REQUEST_UPGRADEPOSY, useGems) == 12 && sizeof(MSG_REQUEST_UPGRADEPOSY) == 16);

struct [[gnu::packed]] MSG_REQUEST_MELTINGHEROPOSY {
    static constexpr uint16_t kId = 1536;
    MsgHead head;
    uint16_t firstPosyId;
    uint16_t secondPosyId;
};
static_assert(offsetof(MSG_REQUEST_MELTINGHEROPOSY, secondPosyId) == 10 && sizeof(MSG_REQUEST_MELTINGHEROPOSY) == 12);

struct [[gnu::packed]] MSG_REQUEST_CREATEHEROEX {
    static constexpr uint16_t kId = 1538;
    MsgHead head;
    uint32_t drawKind;
    uint8_t count;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_REQUEST_CREATEHEROEX, count) == 12 && sizeof(MSG_REQUEST_CREATEHEROEX) == 16);

struct [[gnu::packed]] MSG_REQUEST_EXCHANGEHEROCHIPEX {
    static constexpr uint16_t kId = 1540;
    MsgHead head;
    int32_t kind;
};
static_assert(sizeof(MSG_REQUEST_EXCHANGEHEROCHIPEX) == 12);

struct [[gnu::packed]] MSG_REQUEST_UPGRADEHEROTALENT {
    static constexpr uint16_t kId = 1542;
    MsgHead head;
    uint8_t heroId;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_UPGRADEHEROTALENT) == 12);

struct [[gnu::packed]] MSG_REQUEST_HERO_AWAKE {
    static constexpr uint16_t kId = 1544;
    MsgHead head;
    uint8_t heroId;
    uint8_t clipCount;
    uint8_t materialCount;
    uint8_t materialIds[10];
    uint8_t reserved21[1];
    uint16_t cardItemId;
    uint16_t cardCount;
    uint8_t reserved26[2];
};
static_assert(offsetof(MSG_REQUEST_HERO_AWAKE, cardCount) == 24 && sizeof(MSG_REQUEST_HERO_AWAKE) == 28);

struct [[gnu::packed]] MSG_REQUEST_BATCHEXCHANGEHEROCHIP {
    static constexpr uint16_t kId = 1548;
    MsgHead head;
    uint32_t asCards;
    int32_t kind;
    int32_t count;
};
static_assert(offsetof(MSG_REQUEST_BATCHEXCHANGEHEROCHIP, count) == 16 &&
              sizeof(MSG_REQUEST_BATCHEXCHANGEHEROCHIP) == 20);

struct [[gnu::packed]] MSG_REQUEST_SETHEROTOTEMBASE {
    static constexpr uint16_t kId = 1550;
    MsgHead head;
    int32_t buildingId;
    int32_t heroId;
    uint8_t mode;
    uint8_t reserved17[3];
};
static_assert(offsetof(MSG_REQUEST_SETHEROTOTEMBASE, mode) == 16 && sizeof(MSG_REQUEST_SETHEROTOTEMBASE) == 20);

struct [[gnu::packed]] MSG_REQUEST_SELLTALENT {
    static constexpr uint16_t kId = 1552;
    MsgHead head;
    Packed<int32_t> slots[10];
};
static_assert(sizeof(MSG_REQUEST_SELLTALENT) == 48);

struct [[gnu::packed]] MSG_REQUEST_HEROHANDBOOKINFO {
    static constexpr uint16_t kId = 1554;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_SMELTHEROPOSYMULTI {
    static constexpr uint16_t kId = 1556;
    MsgHead head;
    Packed<uint16_t> posyIds[20];
};
static_assert(sizeof(MSG_REQUEST_SMELTHEROPOSYMULTI) == 48);

struct [[gnu::packed]] MSG_REQUEST_CLIPEXCHANGEHERO {
    static constexpr uint16_t kId = 1558;
    MsgHead head;
    uint16_t baseId;
    uint8_t reserved10[2];
};
static_assert(sizeof(MSG_REQUEST_CLIPEXCHANGEHERO) == 12);

struct [[gnu::packed]] MSG_REQUEST_QUERYHEROMEMORYTALENT {
    static constexpr uint16_t kId = 1560;
    MsgHead head;
    int32_t heroId;
};
static_assert(sizeof(MSG_REQUEST_QUERYHEROMEMORYTALENT) == 12);

struct [[gnu::packed]] MSG_REQUEST_ADDMEMORYLOCKNUM {
    static constexpr uint16_t kId = 1562;
    MsgHead head;
    int32_t heroId;
};
static_assert(sizeof(MSG_REQUEST_ADDMEMORYLOCKNUM) == 12);

struct [[gnu::packed]] MSG_REQUEST_MEMORYTALENT {
    static constexpr uint16_t kId = 1564;
    MsgHead head;
    int32_t heroId;
    uint8_t talentId;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_REQUEST_MEMORYTALENT, talentId) == 12 && sizeof(MSG_REQUEST_MEMORYTALENT) == 16);

struct [[gnu::packed]] MSG_REQUEST_CHANGEMEMORYTALENT {
    static constexpr uint16_t kId = 1566;
    MsgHead head;
    int32_t heroId;
    uint8_t talentId;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_REQUEST_CHANGEMEMORYTALENT, talentId) == 12 && sizeof(MSG_REQUEST_CHANGEMEMORYTALENT) == 16);

struct [[gnu::packed]] MSG_REQUEST_DELETEMEMORYTALENT {
    static constexpr uint16_t kId = 1568;
    MsgHead head;
    int32_t heroId;
    uint8_t talentId;
    uint8_t reserved13[3];
};
static_assert(offsetof(MSG_REQUEST_DELETEMEMORYTALENT, talentId) == 12 && sizeof(MSG_REQUEST_DELETEMEMORYTALENT) == 16);

struct [[gnu::packed]] MSG_REQUEST_HALLOWINFO {
    static constexpr uint16_t kId = 2900;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_HALLOWEQUIP {
    static constexpr uint16_t kId = 2902;
    MsgHead head;
    uint8_t levelId;
    uint8_t count;
    uint8_t heroIds[6];
};
static_assert(offsetof(MSG_REQUEST_HALLOWEQUIP, heroIds) == 10 && sizeof(MSG_REQUEST_HALLOWEQUIP) == 16);

struct [[gnu::packed]] MSG_REQUEST_HALLOWLEVELUP {
    static constexpr uint16_t kId = 2904;
    MsgHead head;
    uint8_t levelId;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_HALLOWLEVELUP) == 12);

struct [[gnu::packed]] MSG_REQUEST_HALLOWUNLOCK {
    static constexpr uint16_t kId = 2906;
    MsgHead head;
    uint8_t hallowId;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_HALLOWUNLOCK) == 12);

struct [[gnu::packed]] MSG_REQUEST_HEROSHRINE {
    static constexpr uint16_t kId = 3228;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_HEROACTIVE {
    static constexpr uint16_t kId = 3230;
    MsgHead head;
    int32_t heroCount;
    int32_t itemCount;
    Packed<int32_t> heroIds[3];
    Packed<int32_t> itemIds[3];
};
static_assert(offsetof(MSG_REQUEST_HEROACTIVE, itemIds) == 28 && sizeof(MSG_REQUEST_HEROACTIVE) == 40);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_HEROINFO {
    static constexpr uint16_t kId = 1501;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
};

struct [[gnu::packed]] MSG_RESP_CREATEHERO {
    static constexpr uint16_t kId = 1503;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SETHEROBASE {
    static constexpr uint16_t kId = 1505;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADEHERO {
    static constexpr uint16_t kId = 1507;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADEHEROSTAR {
    static constexpr uint16_t kId = 1509;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EXCHANGEHEROCHIP {
    static constexpr uint16_t kId = 1511;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ADDHEROGRID {
    static constexpr uint16_t kId = 1513;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_TAKEHERO {
    static constexpr uint16_t kId = 1517;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_RELIVEHERO {
    static constexpr uint16_t kId = 1519;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_REFRESHHEROTALENT2 {
    static constexpr uint16_t kId = 1521;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_MOSTERAWARDHEROEXP {
    static constexpr uint16_t kId = 1522;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EXTENDHEROINFO {
    static constexpr uint16_t kId = 1525;
    AnswerHead head;
    uint8_t reserved4[972];
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_EXTENDHEROINFO, userId) == 976);

struct [[gnu::packed]] MSG_RESP_SETHEROLINEUP {
    static constexpr uint16_t kId = 1527;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_INLAYHEROPOSY {
    static constexpr uint16_t kId = 1530;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_COMPOSEHEROPOSY {
    static constexpr uint16_t kId = 1532;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADEPOSYLEVEL {
    static constexpr uint16_t kId = 1534;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SMELTHEROPOSY {
    static constexpr uint16_t kId = 1537;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CREATEHEROEX {
    static constexpr uint16_t kId = 1539;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EXCHANGEHEROCHIPEX {
    static constexpr uint16_t kId = 1541;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HERO_TALENT_LEVEL_UP {
    static constexpr uint16_t kId = 1543;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HERO_AWAKE {
    static constexpr uint16_t kId = 1545;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_EXTEND_HERO_INFO2 {
    static constexpr uint16_t kId = 1546;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
};

struct [[gnu::packed]] MSG_RESP_EXCHANGEHEROCHIPEX2 {
    static constexpr uint16_t kId = 1549;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SETHEROTOTEM {
    static constexpr uint16_t kId = 1551;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SELL_TALENT {
    static constexpr uint16_t kId = 1553;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HEROHANDBOOK_INFO {
    static constexpr uint16_t kId = 1555;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_SMELTHEROPOSYMULTI {
    static constexpr uint16_t kId = 1557;
    AnswerHead head;
    int32_t result;
    Packed<uint16_t> itemIds[20];  // 0 ends the list
};
static_assert(sizeof(MSG_RESP_SMELTHEROPOSYMULTI) == 48);

struct [[gnu::packed]] MSG_RESP_CLIP_EXCHANGE_HERO {
    static constexpr uint16_t kId = 1559;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_QUERY_HERO_MEMORY_TALENT {
    static constexpr uint16_t kId = 1561;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_ADD_MEMORY_LOCK_NUM {
    static constexpr uint16_t kId = 1563;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_MEMORY_TALENT {
    static constexpr uint16_t kId = 1565;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CHANGE_MEMORY_TALENT {
    static constexpr uint16_t kId = 1567;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_DELETE_MEMORY_TALENT {
    static constexpr uint16_t kId = 1569;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADE_HEROEXP {
    static constexpr uint16_t kId = 2503;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_UPGRADE_HEROSKILLEXP {
    static constexpr uint16_t kId = 2507;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HALLOW_INFO {
    static constexpr uint16_t kId = 2901;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HALLOW_EQUIP {
    static constexpr uint16_t kId = 2903;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HALLOW_LEVEL_UP {
    static constexpr uint16_t kId = 2905;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HALLOW_UNLOCK {
    static constexpr uint16_t kId = 2907;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HERO_SHRINE {
    static constexpr uint16_t kId = 3229;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_HERO_ACTIVE {
    static constexpr uint16_t kId = 3231;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_UPDATE_HERO_SHRINE {
    static constexpr uint16_t kId = 3232;
    AnswerHead head;
};
