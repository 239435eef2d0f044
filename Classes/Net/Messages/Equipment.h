// Jewels and the forge.
#pragma once

#include "Net/Messages/Wire.h"

// One kind of jewel in 8 bytes. Its size has no assertion of its own; the one on
// MSG_RESP_JEWELRY_INFO covers it, as 16 + 126 * 8 must come to 1024. A field added here breaks
// that message.
struct [[gnu::packed]] JewelryEntry {
    int32_t jewelId;
    uint16_t count;
    uint16_t reserved;
};

// Twenty bytes: two 16-bit ids, then four 32-bit jewel ids. Two messages embed arrays of it, so a
// change moves both: 24 + 50 * 20 = 1024 in MSG_RESP_BATTLE_HERO_EQUIP and 32 + 49 * 20 = 1012 in
// MSG_RESP_HERO_EQUIP.
struct [[gnu::packed]] HeroJewelryEntry {
    uint16_t baseId;
    uint16_t heroId;
    Packed<uint32_t> jewelIds[4];  // by slot, 0 for an empty one
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_JEWELRYSELL {
    // A static constant takes no room in the struct, so the wire bytes begin at head. The answer
    // to a sale, MSG_RESP_JEWELRY_SELL, has the next id, 3227.
    static constexpr uint16_t kId = 3226;
    MsgHead head;
    int32_t jewelId;
    int32_t count;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYSELL, count) == 12 && sizeof(MSG_REQUEST_JEWELRYSELL) == 16);

// The header alone is the request: no number of slots is asked for, and MSG_RESP_ADD_JEWELRY_GIRD
// brings the slot count back.
struct [[gnu::packed]] MSG_REQUEST_ADDJEWELRYGIRD {
    static constexpr uint16_t kId = 3233;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_EXCHANGEEQUIPMENTCLIP {
    static constexpr uint16_t kId = 3235;
    MsgHead head;
    int32_t jewelId;
};
static_assert(sizeof(MSG_REQUEST_EXCHANGEEQUIPMENTCLIP) == 12);

struct [[gnu::packed]] MSG_REQUEST_EQUIPMENTINFO {
    static constexpr uint16_t kId = 3600;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_EQUIPMENTFORGED {
    static constexpr uint16_t kId = 3602;
    MsgHead head;
    int32_t workerId;
};
static_assert(sizeof(MSG_REQUEST_EQUIPMENTFORGED) == 12);

struct [[gnu::packed]] MSG_REQUEST_ONEKEYFORGED {
    static constexpr uint16_t kId = 3603;
    MsgHead head;
    // One byte wide here but an int16_t in MSG_RESP_ONEKEY_FORGED, so the two need a conversion by
    // value, not a copy of the raw bytes.
    uint8_t option;
    // The number in a reserved field's name is its byte offset in the message. Packing adds no
    // padding, so these 3 bytes at 9 are what brings the size to 12.
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_ONEKEYFORGED) == 12);

struct [[gnu::packed]] MSG_REQUEST_ONEKEYGET {
    static constexpr uint16_t kId = 3604;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_ONEKEYSALE {
    static constexpr uint16_t kId = 3605;
    MsgHead head;
    uint8_t option;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_REQUEST_ONEKEYSALE) == 12);

struct [[gnu::packed]] MSG_REQUEST_EQUIPMENTOPERATE {
    // The same numbers as MSG_REP_JEWELRY_OPERATE::Operation, where 1 collects and 2 sells. They
    // do not match MSG_UPDATE_JEWELRY_INFO::Operation, where 2 means that the whole tray was
    // collected.
    enum Mode : int32_t { kCollect = 1, kSell = 2 };
    static constexpr uint16_t kId = 3608;
    MsgHead head;
    int32_t mode;
    int32_t place;
};
static_assert(offsetof(MSG_REQUEST_EQUIPMENTOPERATE, place) == 12 && sizeof(MSG_REQUEST_EQUIPMENTOPERATE) == 16);

// The jewel comes before the hero here, while MSG_RESP_JEWELRY_EQUIP puts the hero first. Both ids
// are int32_t, so a swapped pair still compiles and keeps the size; fill and read them by name.
struct [[gnu::packed]] MSG_REQUEST_JEWELRYEQUI {
    static constexpr uint16_t kId = 3614;
    MsgHead head;
    int32_t jewelId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYEQUI, heroId) == 12 && sizeof(MSG_REQUEST_JEWELRYEQUI) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYUNEQUIP {
    static constexpr uint16_t kId = 3616;
    MsgHead head;
    int32_t jewelId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYUNEQUIP, heroId) == 12 && sizeof(MSG_REQUEST_JEWELRYUNEQUIP) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYCHANGE {
    static constexpr uint16_t kId = 3618;
    MsgHead head;
    int32_t jewelId;
    int32_t heroId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYCHANGE, heroId) == 12 && sizeof(MSG_REQUEST_JEWELRYCHANGE) == 16);

struct [[gnu::packed]] MSG_REQUEST_JEWELRYALLUNEQUIP {
    static constexpr uint16_t kId = 3620;
    MsgHead head;
    int32_t heroId;
};
static_assert(sizeof(MSG_REQUEST_JEWELRYALLUNEQUIP) == 12);

// Hero first, then jewel: the reverse of the equip, unequip and change requests. Code copied from
// one of those with positional initialisers would send the two ids swapped, and the size assertion
// would not notice.
struct [[gnu::packed]] MSG_REQUEST_JEWELRYSTRENGH {
    static constexpr uint16_t kId = 3622;
    MsgHead head;
    int32_t heroId;
    int32_t jewelId;
};
static_assert(offsetof(MSG_REQUEST_JEWELRYSTRENGH, jewelId) == 12 && sizeof(MSG_REQUEST_JEWELRYSTRENGH) == 16);

struct [[gnu::packed]] MSG_REQUEST_HEROEQUIP {
    static constexpr uint16_t kId = 3624;
    MsgHead head;
};

// ---- Answers

struct [[gnu::packed]] MSG_RESP_JEWELRY_SELL {
    static constexpr uint16_t kId = 3227;
    AnswerHead head;
    int32_t jewelId;
    int32_t count;
};
static_assert(offsetof(MSG_RESP_JEWELRY_SELL, count) == 8 && sizeof(MSG_RESP_JEWELRY_SELL) == 12);

struct [[gnu::packed]] MSG_RESP_ADD_JEWELRY_GIRD {
    // The values of the result byte. The field itself is a plain uint8_t, so it can hold a number
    // that the enum does not name.
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3234;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t slots;
};
static_assert(offsetof(MSG_RESP_ADD_JEWELRY_GIRD, slots) == 8 && sizeof(MSG_RESP_ADD_JEWELRY_GIRD) == 12);

struct [[gnu::packed]] MSG_RESP_EXCHANGEE_EQUIP {
    enum Result : uint8_t { kExchanged = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3236;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t jewelId;
};
static_assert(offsetof(MSG_RESP_EXCHANGEE_EQUIP, jewelId) == 8 && sizeof(MSG_RESP_EXCHANGEE_EQUIP) == 12);

// Nothing here marks a first or last part, as MSG_RESP_HERO_EQUIP does, so one message describes
// at most 50 heroes. The count is signed and must lie between 0 and 50 before it bounds a loop
// over heroes.
struct [[gnu::packed]] MSG_RESP_BATTLE_HERO_EQUIP {
    static constexpr uint16_t kId = 3237;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[2];
    int64_t userId;
    uint8_t reserved16[8];
    HeroJewelryEntry heroes[50];
};
static_assert(offsetof(MSG_RESP_BATTLE_HERO_EQUIP, heroes) == 24 && sizeof(MSG_RESP_BATTLE_HERO_EQUIP) == 1024);

struct [[gnu::packed]] MSG_RESP_JEWELRY_INFO {
    static constexpr uint16_t kId = 3601;
    AnswerHead head;
    // Signed; the valid range is 0 to 126, the room in jewels. The array is sent at its full
    // length in this layout, so entries from count onwards carry no jewel.
    int16_t count;
    uint8_t reserved6[2];
    int64_t userId;
    JewelryEntry jewels[126];
};
static_assert(offsetof(MSG_RESP_JEWELRY_INFO, jewels) == 16 && sizeof(MSG_RESP_JEWELRY_INFO) == 1024);

struct [[gnu::packed]] MSG_UPDATE_FORGED_STATUS {
    static constexpr uint16_t kId = 3606;
    AnswerHead head;
    // Since numbering starts at 1, take 1 off before using it as an array index.
    int32_t workerNumber;  // from 1
    int32_t promoted;
    int32_t jewelId;
};
static_assert(offsetof(MSG_UPDATE_FORGED_STATUS, jewelId) == 12 && sizeof(MSG_UPDATE_FORGED_STATUS) == 16);

struct [[gnu::packed]] MSG_UPDATE_JEWELRY_INFO {
    // These values apply to the whole tray. Do not compare them with
    // MSG_REP_JEWELRY_OPERATE::Operation, in which 2 is the sale of a single place.
    enum Operation : int32_t { kCollectedAll = 2, kSoldAll = 3 };
    static constexpr uint16_t kId = 3607;
    AnswerHead head;
    int32_t operation;
    // No count comes with it: a jewel's index is its place, so the array must be read over all 12
    // places and not closed up. Closing gaps would make a later MSG_REQUEST_EQUIPMENTOPERATE name
    // the wrong place.
    Packed<int32_t> tray[12];  // what is left, each in its old place
};
static_assert(offsetof(MSG_UPDATE_JEWELRY_INFO, tray) == 8 && sizeof(MSG_UPDATE_JEWELRY_INFO) == 56);

struct [[gnu::packed]] MSG_REP_JEWELRY_OPERATE {
    enum Operation : int32_t { kCollected = 1, kSold = 2 };
    static constexpr uint16_t kId = 3609;
    AnswerHead head;
    int32_t operation;  // any other than kCollected is a sale
    int32_t place;
};
static_assert(offsetof(MSG_REP_JEWELRY_OPERATE, place) == 8 && sizeof(MSG_REP_JEWELRY_OPERATE) == 12);

struct [[gnu::packed]] MSG_RESP_JEWELRY_STATUS {
    static constexpr uint16_t kId = 3610;
    AnswerHead head;
    Packed<int32_t> workers[5];  // 1 when unlocked
};
static_assert(sizeof(MSG_RESP_JEWELRY_STATUS) == 24);

// Byte for byte the same shape as MSG_UPDATE_JEWELRY_INFO, 56 bytes with the tray at 8, but the
// number at offset 4 is a count here and an operation there. Only the message id tells them apart.
struct [[gnu::packed]] MSG_RESP_JEWELRY_IDS {
    static constexpr uint16_t kId = 3611;
    AnswerHead head;
    int32_t count;
    Packed<int32_t> tray[12];
};
static_assert(offsetof(MSG_RESP_JEWELRY_IDS, tray) == 8 && sizeof(MSG_RESP_JEWELRY_IDS) == 56);

struct [[gnu::packed]] MSG_RESP_UPDATE_JEWELRY {
    static constexpr uint16_t kId = 3612;
    AnswerHead head;
    int32_t jewelId;
    // Two bytes wide, while the count in MSG_RESP_JEWELRY_SELL is an int32_t.
    uint16_t count;
    uint8_t reserved10[2];
};
static_assert(offsetof(MSG_RESP_UPDATE_JEWELRY, count) == 8 && sizeof(MSG_RESP_UPDATE_JEWELRY) == 12);

struct [[gnu::packed]] MSG_RESP_ONEKEY_FORGED {
    static constexpr uint16_t kId = 3613;
    AnswerHead head;
    int16_t option;  // 2 when paid in gems
    int16_t count;
    // Parallel to workerNumbers: entry i of both arrays belongs together, and count, at most 12,
    // bounds the two. With 8 bytes before them and 48 bytes each, the second array starts at 56
    // and the message ends at 104.
    Packed<int32_t> jewelIds[12];
    Packed<int32_t> workerNumbers[12];
};
static_assert(offsetof(MSG_RESP_ONEKEY_FORGED, workerNumbers) == 56 && sizeof(MSG_RESP_ONEKEY_FORGED) == 104);

struct [[gnu::packed]] MSG_RESP_JEWELRY_EQUIP {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3615;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t heroId;
    int32_t jewelId;
};
static_assert(offsetof(MSG_RESP_JEWELRY_EQUIP, jewelId) == 12 && sizeof(MSG_RESP_JEWELRY_EQUIP) == 16);

struct [[gnu::packed]] MSG_RESP_JEWELRY_UNEQUIP {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3617;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t heroId;
    int32_t jewelId;
};
static_assert(offsetof(MSG_RESP_JEWELRY_UNEQUIP, jewelId) == 12 && sizeof(MSG_RESP_JEWELRY_UNEQUIP) == 16);

struct [[gnu::packed]] MSG_RESP_JEWELRY_CHANGE {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3619;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t heroId;
    int32_t jewelId;
};
static_assert(offsetof(MSG_RESP_JEWELRY_CHANGE, jewelId) == 12 && sizeof(MSG_RESP_JEWELRY_CHANGE) == 16);

// Names only the hero, so the receiver has to clear that hero's jewel slots from its own records;
// the jewels taken off are not listed.
struct [[gnu::packed]] MSG_RESP_JEWELRY_ALL_UNEQUIP {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3621;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t heroId;
};
static_assert(offsetof(MSG_RESP_JEWELRY_ALL_UNEQUIP, heroId) == 8 && sizeof(MSG_RESP_JEWELRY_ALL_UNEQUIP) == 12);

struct [[gnu::packed]] MSG_RESP_JEWELRY_STRENGH {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3623;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int32_t heroId;
    // Strengthening is told as one jewel id giving way to another, so both are sent: the old one
    // finds the slot or stock entry, the new one replaces it.
    int32_t oldJewelId;
    int32_t newJewelId;
};
static_assert(offsetof(MSG_RESP_JEWELRY_STRENGH, newJewelId) == 16 && sizeof(MSG_RESP_JEWELRY_STRENGH) == 20);

struct [[gnu::packed]] MSG_RESP_HERO_EQUIP {
    static constexpr uint16_t kId = 3625;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[2];
    // Heroes may come in several messages. The last mark precedes the first mark on the wire, at
    // offsets 8 and 9, and a single message can carry both. A receiver that rebuilds its list
    // should clear it on the first part and not on later ones.
    uint8_t isLast;
    uint8_t isFirst;
    uint8_t reserved10[6];
    int64_t userId;
    uint8_t reserved24[8];
    HeroJewelryEntry heroes[49];
};
static_assert(offsetof(MSG_RESP_HERO_EQUIP, heroes) == 32 && sizeof(MSG_RESP_HERO_EQUIP) == 1012);
