// Heroes: roster, recruiting, growth, talents, runes (posies), line-ups, hallows and the shrine.
#pragma once

#include "Net/Messages/Wire.h"

// Fixes the byte layout of the hero, rune, hallow and shrine messages, so that a struct can be
// laid directly over a network buffer. A request starts with an 8-byte MsgHead and an answer with
// a 4-byte AnswerHead. The answer to a request carries the id one higher, as 1500 is answered by
// 1501, while some answers have no request and can come unasked. Lists are arrays of fixed size,
// mostly with a count beside them, built from the small entry structs at the top. Numbered
// reserved fields are named after their byte offset, and the static_asserts stop the build when an
// edit moves a checked field or changes a checked size.
constexpr uint8_t kFreeHeroDraw = 2;

// An opponent's hero details come in the structures of the player's own, under these ids.
constexpr uint16_t kEnemyExtendHeroInfoId = 1535;
// Goes with MSG_RESP_EXTEND_HERO_INFO2, whose own kId is 1546, just as 1535 goes with
// MSG_RESP_EXTENDHEROINFO, whose kId is 1525. Code that matches on kId alone will not recognise
// the opponent's variants, so both ids have to be tied to the one layout.
constexpr uint16_t kEnemyExtendHeroInfo2Id = 1547;

// Four bytes, shared by the line-up request and its answer. Changing it moves the end of both
// messages: 20 entries take 80 bytes, which gives 10 + 80 + 2 = 92 for the request and 8 + 80 = 88
// for the answer.
struct [[gnu::packed]] HeroLineupEntry {
    uint8_t heroId;
    uint8_t cell;
    uint16_t reserved;
};

// The 16-byte record of one hero, used both in the roster and in the answer to a draw. It holds
// the hero id in 8 bits though other messages use 32, so an id above 255 could never match a
// roster entry.
struct [[gnu::packed]] MSG_RESP_HEROINFO_TEMP {
    int32_t exp;
    uint32_t skillExp;
    uint32_t revivalSeconds;
    uint16_t baseId;
    uint8_t heroId;
    uint8_t talentId;
};

// Extra data for a hero, joined to its roster record by heroId. The entry takes 12 bytes, and 80
// of them put the userId of MSG_RESP_EXTENDHEROINFO at 16 + 960 = 976.
struct [[gnu::packed]] HeroExtendEntry {
    uint8_t heroId;
    uint8_t fellInLeague;
    // For a value v above 0, the team is (v - 1) / 20 and the place in it is (v - 1) % 20, both
    // from 0. So 20 is the last place of the first team, 21 the first place of the second, and 25
    // the fifth place of the second.
    uint8_t teamSlot;  // 0 for none, else counted from 1 through teams of 20
    uint8_t posyLevel;
    Packed<uint16_t> posyIds[4];
};

// All members are single bytes, so the entry has no alignment need and can start at the odd offset
// 17 in MSG_RESP_EXTEND_HERO_INFO2. The reserved tail keeps it at 12 bytes.
struct [[gnu::packed]] HeroHallowEntry {
    uint8_t heroId;
    uint8_t hallowId;
    uint8_t reserved[10];
};

struct [[gnu::packed]] HeroCardEntry {
    uint16_t baseId;
    uint16_t itemId;
    uint16_t reserved;
};

// Has the same 12 bytes as the part of MSG_RESP_EXCHANGEHEROCHIP that follows its head: heroId,
// baseId, then talentId, with the same gaps. A change to one layout does not carry over to the
// other.
struct [[gnu::packed]] ExchangedHero {
    int32_t heroId;
    uint16_t baseId;
    uint16_t reserved6;
    uint16_t talentId;
    uint16_t reserved10;
};

struct [[gnu::packed]] HeroExpEntry {
    int32_t heroId;
    int32_t exp;
};

// The ways in which a hero can be got.
struct [[gnu::packed]] HandbookEntry {
    // The entry is 6 bytes long and has no assert of its own. Its size is held indirectly by the
    // assert on MSG_RESP_HEROHANDBOOK_INFO, where 6 + 169 * 6 must give 1020.
    uint16_t baseId;
    uint8_t forGems;
    uint8_t fromEvents;
    uint8_t forFragments;
    uint8_t forRainbowStones;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_HEROINFO {
    static constexpr uint16_t kId = 1500;
    MsgHead head;
};

// Has the same layout as MSG_REQUEST_CREATEHEROEX, so only the id tells the two draws apart. The
// id also decides the form of the answer: 1503 lists heroes, 1539 lists cards with a result code.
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

// The message is always 36 bytes, however many of the five material places are in use, so count
// must stay within 0 to 5. Its answer returns the ids as signed numbers, where this request sends
// them unsigned.
struct [[gnu::packed]] MSG_REQUEST_UPGRADEHERO {
    static constexpr uint16_t kId = 1506;
    MsgHead head;
    uint32_t heroId;
    int32_t count;
    // Packed<> adds no bytes: five elements take 20, which brings the struct from offset 16 to the
    // asserted 36.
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

// One message serves both steps of a talent change, rolling a talent and taking it, with replace
// choosing between them. The answer repeats the choice in its replaced field.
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
    // The entries start at offset 10, straight after the two single-byte fields, and all 20 places
    // are part of the message even for a smaller team. In the answer they start at offset 8,
    // because its head is shorter and it has two more bytes before them.
    HeroLineupEntry entries[20];
    uint8_t reserved90[2];
};
static_assert(offsetof(MSG_REQUEST_SETHEROLINEUP, entries) == 10 && sizeof(MSG_REQUEST_SETHEROLINEUP) == 92);

// One request covers inlaying, taking out and replacing a rune. The Mode values are shared with
// the answer through a using declaration, so renumbering them changes both directions at once.
struct [[gnu::packed]] MSG_REQUEST_INLAYHEROPOSY {
    enum Mode : int32_t { kInlay = 0, kTakeOut = 1, kReplace = 2 };
    static constexpr uint16_t kId = 1529;
    MsgHead head;
    int32_t mode;
    int32_t heroId;
    // Sent in 32 bits, but the answer and HeroExtendEntry hold a rune id in 16, so an id above
    // 65535 would not survive the round trip.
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

// The pair form of melting: two rune ids go out and one item id comes back.
// MSG_REQUEST_SMELTHEROPOSYMULTI carries up to 20 ids and gets a list back.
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

// Mixes field widths: the material ids are single bytes, while cardItemId and cardCount take 16
// bits each. The one reserved byte at 21 puts cardItemId on the even offset 22 and cardCount on
// 24.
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

// The answer with the next id is MSG_RESP_EXCHANGEHEROCHIPEX2 (1549). MSG_RESP_EXCHANGEHEROCHIPEX
// belongs to 1540 instead, despite the similar name.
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
    // There is no count beside the list, so all ten places go out each time. Slots count from 1 in
    // the answer, which leaves 0 free as a value that names no slot.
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
    // Like the slots of MSG_REQUEST_SELLTALENT, this list has no count; the 20 places of 2 bytes
    // make up the rest of the fixed 48 bytes.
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

// Querying, storing, changing and deleting memory talents each have their own id. The store,
// change and delete requests share one layout, so a wrong kId would ask for a different action
// with data that still fits.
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
    // Room for six heroes here, but for 25 in the answer, so the limit for count differs between
    // the two directions.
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

// Consists of the head alone and names no page, although the table comes back in numbered pages.
// Which pages follow is therefore not something the sender can choose here.
struct [[gnu::packed]] MSG_REQUEST_HEROSHRINE {
    static constexpr uint16_t kId = 3228;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_HEROACTIVE {
    static constexpr uint16_t kId = 3230;
    MsgHead head;
    int32_t heroCount;
    int32_t itemCount;
    // The two lists have separate counts but the same limit of 3. The item ids start at 16 + 12 =
    // 28 whatever heroCount is, because the hero list always takes its full 12 bytes.
    Packed<int32_t> heroIds[3];
    Packed<int32_t> itemIds[3];
};
static_assert(offsetof(MSG_REQUEST_HEROACTIVE, itemIds) == 28 && sizeof(MSG_REQUEST_HEROACTIVE) == 40);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_HEROINFO {
    static constexpr uint16_t kId = 1501;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[2];
    int64_t userId;
    uint8_t reserved16[8];
    MSG_RESP_HEROINFO_TEMP heroes[62];
};
static_assert(offsetof(MSG_RESP_HEROINFO, heroes) == 24 && sizeof(MSG_RESP_HEROINFO) == 1016);

struct [[gnu::packed]] MSG_RESP_CREATEHERO {
    static constexpr uint16_t kId = 1503;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[2];
    // In this answer offset 8 holds the kind of draw, whereas MSG_RESP_CREATEHEROEX has its result
    // code there. Reading one answer as the other would take a draw kind for a refusal or a
    // success.
    uint8_t drawKind;
    uint8_t reserved9[3];
    MSG_RESP_HEROINFO_TEMP heroes[10];
};
static_assert(offsetof(MSG_RESP_CREATEHERO, heroes) == 12 && sizeof(MSG_RESP_CREATEHERO) == 172);

struct [[gnu::packed]] MSG_RESP_SETHEROBASE {
    static constexpr uint16_t kId = 1505;
    AnswerHead head;
    int32_t buildingId;
    int32_t heroId;
};
static_assert(offsetof(MSG_RESP_SETHEROBASE, heroId) == 8 && sizeof(MSG_RESP_SETHEROBASE) == 12);

struct [[gnu::packed]] MSG_RESP_UPGRADEHERO {
    static constexpr uint16_t kId = 1507;
    AnswerHead head;
    // The count is 32 bits wide here and 8 bits in MSG_RESP_UPGRADEHEROSTAR, where it also comes
    // after the hero's ids. Both lists end at five entries.
    int32_t consumedCount;
    Packed<int32_t> consumedIds[5];
    int32_t exp;
    uint32_t skillExp;
    uint8_t reserved36[4];
    uint16_t baseId;
    uint8_t heroId;
    uint8_t reserved43[1];
};
static_assert(offsetof(MSG_RESP_UPGRADEHERO, heroId) == 42 && sizeof(MSG_RESP_UPGRADEHERO) == 44);

struct [[gnu::packed]] MSG_RESP_UPGRADEHEROSTAR {
    static constexpr uint16_t kId = 1509;
    AnswerHead head;
    int32_t heroId;
    // Takes 32 bits here, while the roster record and most other answers keep baseId in 16.
    // Copying it into a roster record narrows it.
    int32_t baseId;
    uint8_t consumedCount;
    uint8_t reserved13[3];
    Packed<uint32_t> consumedIds[5];
};
static_assert(offsetof(MSG_RESP_UPGRADEHEROSTAR, consumedIds) == 16 && sizeof(MSG_RESP_UPGRADEHEROSTAR) == 36);

struct [[gnu::packed]] MSG_RESP_EXCHANGEHEROCHIP {
    static constexpr uint16_t kId = 1511;
    AnswerHead head;
    int32_t heroId;
    uint16_t baseId;
    uint8_t reserved10[2];
    uint16_t talentId;
    uint8_t reserved14[2];
};
static_assert(offsetof(MSG_RESP_EXCHANGEHEROCHIP, talentId) == 12 && sizeof(MSG_RESP_EXCHANGEHEROCHIP) == 16);

struct [[gnu::packed]] MSG_RESP_ADDHEROGRID {
    static constexpr uint16_t kId = 1513;
    AnswerHead head;
    uint8_t unlockedSlots;
    uint8_t reserved5[3];
};
static_assert(sizeof(MSG_RESP_ADDHEROGRID) == 8);

// Holds the same three ids as MSG_RESP_EXCHANGEHEROCHIP and is also 16 bytes long, but in another
// order: heroId comes last here and first there. The equal size means a mix-up of the two would
// not show in the length.
struct [[gnu::packed]] MSG_RESP_TAKEHERO {
    static constexpr uint16_t kId = 1517;
    AnswerHead head;
    uint16_t baseId;
    uint8_t reserved6[2];
    uint16_t talentId;
    uint8_t reserved10[2];
    int32_t heroId;
};
static_assert(offsetof(MSG_RESP_TAKEHERO, heroId) == 12 && sizeof(MSG_RESP_TAKEHERO) == 16);

struct [[gnu::packed]] MSG_RESP_RELIVEHERO {
    static constexpr uint16_t kId = 1519;
    AnswerHead head;
    int32_t heroId;
};
static_assert(sizeof(MSG_RESP_RELIVEHERO) == 8);

struct [[gnu::packed]] MSG_RESP_REFRESHHEROTALENT2 {
    static constexpr uint16_t kId = 1521;
    AnswerHead head;
    int32_t replaced;  // 1 when the hero took the slot's talent, else it was just rolled
    int32_t heroId;
    // The talent comes before the slot, at 12 and 13, and is the one rolled or taken, depending on
    // replaced.
    uint8_t talentId;
    uint8_t slot;  // from 1
    uint8_t reserved14[2];
};
static_assert(offsetof(MSG_RESP_REFRESHHEROTALENT2, slot) == 13 && sizeof(MSG_RESP_REFRESHHEROTALENT2) == 16);

// 127 entries of 8 bytes after an 8-byte start fill exactly 1024 bytes. One more hero would make
// the message 1032 bytes long.
struct [[gnu::packed]] MSG_RESP_MOSTERAWARDHEROEXP {
    static constexpr uint16_t kId = 1522;
    AnswerHead head;
    int32_t count;
    HeroExpEntry heroes[127];
};
static_assert(offsetof(MSG_RESP_MOSTERAWARDHEROEXP, heroes) == 8 && sizeof(MSG_RESP_MOSTERAWARDHEROEXP) == 1024);

struct [[gnu::packed]] MSG_RESP_EXTENDHEROINFO {
    static constexpr uint16_t kId = 1525;
    AnswerHead head;
    uint8_t reserved4[11];
    uint8_t count;
    HeroExtendEntry heroes[80];
    // Stands behind the whole array, so it is found at offset 976 even when count is 1. A buffer
    // cut off after the last used entry would not contain it.
    int64_t userId;
};
static_assert(offsetof(MSG_RESP_EXTENDHEROINFO, userId) == 976 && sizeof(MSG_RESP_EXTENDHEROINFO) == 984);

struct [[gnu::packed]] MSG_RESP_SETHEROLINEUP {
    enum Result : uint8_t { kTaken = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1527;
    AnswerHead head;
    uint8_t result;  // 0 when the team was taken
    uint8_t team;
    uint8_t count;
    uint8_t reserved7[1];
    HeroLineupEntry entries[20];
};
static_assert(offsetof(MSG_RESP_SETHEROLINEUP, entries) == 8 && sizeof(MSG_RESP_SETHEROLINEUP) == 88);

struct [[gnu::packed]] MSG_RESP_INLAYHEROPOSY {
    using Mode = MSG_REQUEST_INLAYHEROPOSY::Mode;
    enum Error : int32_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1530;
    AnswerHead head;
    int32_t mode;  // 1 takes the rune out
    int32_t heroId;
    uint16_t posyId;
    uint8_t reserved14[2];
    // Subtract 1 before using it as an array index; slot 1 is the first place.
    int32_t slot;  // from 1
    int32_t error;
};
static_assert(offsetof(MSG_RESP_INLAYHEROPOSY, error) == 20 && sizeof(MSG_RESP_INLAYHEROPOSY) == 24);

struct [[gnu::packed]] MSG_RESP_COMPOSEHEROPOSY {
    enum Result : int32_t { kComposed = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1532;
    AnswerHead head;
    int32_t result;
};
static_assert(sizeof(MSG_RESP_COMPOSEHEROPOSY) == 8);

struct [[gnu::packed]] MSG_RESP_UPGRADEPOSYLEVEL {
    static constexpr uint16_t kId = 1534;
    AnswerHead head;
    int32_t heroId;
    uint8_t level;
    uint8_t reserved9[3];
};
static_assert(offsetof(MSG_RESP_UPGRADEPOSYLEVEL, level) == 8 && sizeof(MSG_RESP_UPGRADEPOSYLEVEL) == 12);

struct [[gnu::packed]] MSG_RESP_SMELTHEROPOSY {
    enum Result : int32_t { kMelted = 0, kRefused = 1, kNoRoom = 2 };
    static constexpr uint16_t kId = 1537;
    AnswerHead head;
    int32_t result;
    uint8_t reserved8[4];
    uint16_t itemId;
    uint8_t reserved14[2];
};
static_assert(offsetof(MSG_RESP_SMELTHEROPOSY, itemId) == 12 && sizeof(MSG_RESP_SMELTHEROPOSY) == 16);

// Reports cards instead of heroes: an entry has a baseId and an itemId but no hero id, so it
// cannot be added to the roster as it stands. Both kRefused and kBagFull are failures, so success
// has to be tested as kRecruited.
struct [[gnu::packed]] MSG_RESP_CREATEHEROEX {
    enum Result : uint8_t { kRecruited = 0, kRefused = 1, kBagFull = 2 };
    static constexpr uint16_t kId = 1539;
    AnswerHead head;
    int16_t count;
    uint8_t reserved6[2];
    uint8_t result;
    uint8_t reserved9[1];
    HeroCardEntry cards[10];
    uint8_t reserved70[2];
};
static_assert(offsetof(MSG_RESP_CREATEHEROEX, cards) == 10 && sizeof(MSG_RESP_CREATEHEROEX) == 72);

struct [[gnu::packed]] MSG_RESP_EXCHANGEHEROCHIPEX {
    enum Result : uint8_t { kExchanged = 0, kRefused = 1, kBagFull = 2 };
    static constexpr uint16_t kId = 1541;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    uint16_t baseId;
    uint8_t reserved10[2];
};
static_assert(offsetof(MSG_RESP_EXCHANGEHEROCHIPEX, baseId) == 8 && sizeof(MSG_RESP_EXCHANGEHEROCHIPEX) == 12);

struct [[gnu::packed]] MSG_RESP_HERO_TALENT_LEVEL_UP {
    // The codes skip 2, which stands for a full bag in some other answers. Do not renumber them or
    // share one enum between the messages, since 3 is the value on the wire.
    enum Result : uint8_t { kUpgraded = 0, kRefused = 1, kLacksMaterials = 3 };
    static constexpr uint16_t kId = 1543;
    AnswerHead head;
    uint8_t result;
    uint8_t heroId;
    uint8_t talentId;
    uint8_t reserved7[1];
};
static_assert(offsetof(MSG_RESP_HERO_TALENT_LEVEL_UP, talentId) == 6 && sizeof(MSG_RESP_HERO_TALENT_LEVEL_UP) == 8);

struct [[gnu::packed]] MSG_RESP_HERO_AWAKE {
    enum Result : uint8_t { kAwoken = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1545;
    AnswerHead head;
    uint8_t result;
    uint8_t heroId;
    uint8_t reserved6[1];
    uint8_t consumedCount;
    uint8_t consumedIds[10];
    uint8_t reserved18[2];
};
static_assert(offsetof(MSG_RESP_HERO_AWAKE, consumedIds) == 8 && sizeof(MSG_RESP_HERO_AWAKE) == 20);

// The hallow counterpart of MSG_RESP_EXTENDHEROINFO, also with 80 places. Here userId comes before
// the list, at offset 8, and the single count byte pushes the list to offset 17.
struct [[gnu::packed]] MSG_RESP_EXTEND_HERO_INFO2 {
    static constexpr uint16_t kId = 1546;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint8_t count;
    HeroHallowEntry heroes[80];
    uint8_t reserved977[3];
};
static_assert(offsetof(MSG_RESP_EXTEND_HERO_INFO2, heroes) == 17 && sizeof(MSG_RESP_EXTEND_HERO_INFO2) == 980);

struct [[gnu::packed]] MSG_RESP_EXCHANGEHEROCHIPEX2 {
    static constexpr uint16_t kId = 1549;
    AnswerHead head;
    int32_t count;
    ExchangedHero heroes[84];
};
static_assert(offsetof(MSG_RESP_EXCHANGEHEROCHIPEX2, heroes) == 8 && sizeof(MSG_RESP_EXCHANGEHEROCHIPEX2) == 1016);

struct [[gnu::packed]] MSG_RESP_SETHEROTOTEM {
    static constexpr uint16_t kId = 1551;
    AnswerHead head;
    int32_t buildingId;
    int32_t heroId;
};
static_assert(offsetof(MSG_RESP_SETHEROTOTEM, heroId) == 8 && sizeof(MSG_RESP_SETHEROTOTEM) == 12);

struct [[gnu::packed]] MSG_RESP_SELL_TALENT {
    enum Result : uint8_t { kSold = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1553;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    Packed<int32_t> slots[10];  // from 1
};
static_assert(offsetof(MSG_RESP_SELL_TALENT, slots) == 8 && sizeof(MSG_RESP_SELL_TALENT) == 48);

struct [[gnu::packed]] MSG_RESP_HEROHANDBOOK_INFO {
    static constexpr uint16_t kId = 1555;
    AnswerHead head;
    int16_t count;
    // At most 169 entries fit, which gives 1020 bytes. The list starts at offset 6, directly after
    // the 16-bit count.
    HandbookEntry entries[169];
};
static_assert(offsetof(MSG_RESP_HEROHANDBOOK_INFO, entries) == 6 && sizeof(MSG_RESP_HEROHANDBOOK_INFO) == 1020);

struct [[gnu::packed]] MSG_RESP_SMELTHEROPOSYMULTI {
    enum Result : int32_t { kMelted = 0, kRefused = 1, kNoRoom = 2 };
    static constexpr uint16_t kId = 1557;
    AnswerHead head;
    int32_t result;
    // A list with all 20 places in use has no closing 0, so a reader must also stop at 20.
    Packed<uint16_t> itemIds[20];  // 0 ends the list
};
static_assert(sizeof(MSG_RESP_SMELTHEROPOSYMULTI) == 48);

struct [[gnu::packed]] MSG_RESP_CLIP_EXCHANGE_HERO {
    enum Result : uint8_t { kJoined = 0, kRefused = 1, kBagFull = 2 };
    static constexpr uint16_t kId = 1559;
    AnswerHead head;
    uint8_t reserved4[2];
    uint8_t result;
    uint8_t reserved7[1];
};
static_assert(offsetof(MSG_RESP_CLIP_EXCHANGE_HERO, result) == 6 && sizeof(MSG_RESP_CLIP_EXCHANGE_HERO) == 8);

struct [[gnu::packed]] MSG_RESP_QUERY_HERO_MEMORY_TALENT {
    static constexpr uint16_t kId = 1561;
    AnswerHead head;
    int32_t heroId;
    // The array after it has seven places, so a number above 7 has no entry to match.
    // MSG_RESP_ADD_MEMORY_LOCK_NUM sends the same field alone, without the talents.
    uint8_t unlockedPlaces;
    uint8_t talentIds[7];
};
static_assert(offsetof(MSG_RESP_QUERY_HERO_MEMORY_TALENT, talentIds) == 9 &&
              sizeof(MSG_RESP_QUERY_HERO_MEMORY_TALENT) == 16);

struct [[gnu::packed]] MSG_RESP_ADD_MEMORY_LOCK_NUM {
    static constexpr uint16_t kId = 1563;
    AnswerHead head;
    int32_t heroId;
    uint8_t unlockedPlaces;
    uint8_t reserved9[3];
};
static_assert(offsetof(MSG_RESP_ADD_MEMORY_LOCK_NUM, unlockedPlaces) == 8 &&
              sizeof(MSG_RESP_ADD_MEMORY_LOCK_NUM) == 12);

struct [[gnu::packed]] MSG_RESP_MEMORY_TALENT {
    static constexpr uint16_t kId = 1565;
    AnswerHead head;
    int32_t heroId;
    uint8_t talentId;
    uint8_t reserved9[3];
};
static_assert(offsetof(MSG_RESP_MEMORY_TALENT, talentId) == 8 && sizeof(MSG_RESP_MEMORY_TALENT) == 12);

struct [[gnu::packed]] MSG_RESP_CHANGE_MEMORY_TALENT {
    static constexpr uint16_t kId = 1567;
    AnswerHead head;
    int32_t heroId;
    // Takes 16 bits, unlike the 8 bits in the store and delete answers and in the request. The
    // asserts would not notice a swap, because one byte with three reserved and two bytes with two
    // reserved both give offset 8 and size 12.
    uint16_t talentId;
    uint8_t reserved10[2];
};
static_assert(offsetof(MSG_RESP_CHANGE_MEMORY_TALENT, talentId) == 8 && sizeof(MSG_RESP_CHANGE_MEMORY_TALENT) == 12);

struct [[gnu::packed]] MSG_RESP_DELETE_MEMORY_TALENT {
    static constexpr uint16_t kId = 1569;
    AnswerHead head;
    int32_t heroId;
    uint8_t talentId;
    uint8_t reserved9[3];
};
static_assert(offsetof(MSG_RESP_DELETE_MEMORY_TALENT, talentId) == 8 && sizeof(MSG_RESP_DELETE_MEMORY_TALENT) == 12);

// Shares its offsets and size with MSG_RESP_UPGRADE_HEROSKILLEXP, so the id alone tells the two
// kinds of experience apart. As in the roster record, exp is signed and skillExp is not.
struct [[gnu::packed]] MSG_RESP_UPGRADE_HEROEXP {
    static constexpr uint16_t kId = 2503;
    AnswerHead head;
    int32_t heroId;
    int32_t exp;
};
static_assert(offsetof(MSG_RESP_UPGRADE_HEROEXP, exp) == 8 && sizeof(MSG_RESP_UPGRADE_HEROEXP) == 12);

struct [[gnu::packed]] MSG_RESP_UPGRADE_HEROSKILLEXP {
    static constexpr uint16_t kId = 2507;
    AnswerHead head;
    int32_t heroId;
    uint32_t skillExp;
};
static_assert(offsetof(MSG_RESP_UPGRADE_HEROSKILLEXP, skillExp) == 8 && sizeof(MSG_RESP_UPGRADE_HEROSKILLEXP) == 12);

struct [[gnu::packed]] MSG_RESP_HALLOW_INFO {
    static constexpr uint16_t kId = 2901;
    AnswerHead head;
    uint8_t count;
    uint8_t hallowIds[25];
    uint8_t reserved30[2];
};
static_assert(offsetof(MSG_RESP_HALLOW_INFO, hallowIds) == 5 && sizeof(MSG_RESP_HALLOW_INFO) == 32);

struct [[gnu::packed]] MSG_RESP_HALLOW_EQUIP {
    enum Result : uint8_t { kEquipped = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2903;
    AnswerHead head;
    uint8_t result;
    uint8_t hallowId;
    uint8_t count;
    uint8_t heroIds[25];
};
static_assert(offsetof(MSG_RESP_HALLOW_EQUIP, heroIds) == 7 && sizeof(MSG_RESP_HALLOW_EQUIP) == 32);

struct [[gnu::packed]] MSG_RESP_HALLOW_LEVEL_UP {
    enum Result : uint8_t { kRaised = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2905;
    AnswerHead head;
    uint8_t result;
    // After kRaised this is still the old id, so it serves to find the hallow that was raised and
    // must not be stored as its new state.
    uint8_t hallowId;  // the level that it leaves
    uint8_t reserved6[2];
};
static_assert(offsetof(MSG_RESP_HALLOW_LEVEL_UP, hallowId) == 5 && sizeof(MSG_RESP_HALLOW_LEVEL_UP) == 8);

// Three separate codes mean that nothing was unlocked, so a check for kRefused alone would let
// kConditionUnmet and kAlreadyOwned pass as success.
struct [[gnu::packed]] MSG_RESP_HALLOW_UNLOCK {
    // A refusal changes nothing.
    enum Result : uint8_t { kUnlocked = 0, kRefused = 1, kConditionUnmet = 2, kAlreadyOwned = 3 };
    static constexpr uint16_t kId = 2907;
    AnswerHead head;
    uint8_t result;
    uint8_t hallowId;
    uint8_t reserved6[2];
};
static_assert(offsetof(MSG_RESP_HALLOW_UNLOCK, hallowId) == 5 && sizeof(MSG_RESP_HALLOW_UNLOCK) == 8);

// How often a line of heroes has been offered at the shrine.
struct [[gnu::packed]] ShrineEntry {
    int32_t heroKey;  // the name of the line
    int16_t uses;
    uint8_t reserved6[2];
};
static_assert(sizeof(ShrineEntry) == 8);

// One page of the shrine's table; pages count from 1.
struct [[gnu::packed]] MSG_RESP_HERO_SHRINE {
    static constexpr uint16_t kId = 3229;
    AnswerHead head;
    int16_t count;
    // The first page is 1, so subtract 1 before working out a position. With 125 places to a page,
    // a table of 130 lines needs two pages.
    int16_t page;
    uint8_t reserved8[8];
    ShrineEntry entries[125];
};
static_assert(offsetof(MSG_RESP_HERO_SHRINE, page) == 6 && offsetof(MSG_RESP_HERO_SHRINE, entries) == 16 &&
              sizeof(MSG_RESP_HERO_SHRINE) == 1016);

// The heroes offered up for a line, which leave the roster.
struct [[gnu::packed]] MSG_RESP_HERO_ACTIVE {
    static constexpr uint16_t kId = 3231;
    AnswerHead head;
    int32_t count;
    int32_t heroKey;
    int16_t uses;
    uint8_t reserved14[2];
    Packed<int32_t> heroIds[3];
};
static_assert(offsetof(MSG_RESP_HERO_ACTIVE, uses) == 12 && offsetof(MSG_RESP_HERO_ACTIVE, heroIds) == 16 &&
              sizeof(MSG_RESP_HERO_ACTIVE) == 28);

// Carries the level and power of the shrine without any table entries. Its id follows that of
// MSG_RESP_HERO_ACTIVE, but it answers no request of its own and so has to be handled whenever it
// arrives.
struct [[gnu::packed]] MSG_UPDATE_HERO_SHRINE {
    static constexpr uint16_t kId = 3232;
    AnswerHead head;
    int32_t level;
    int32_t power;
};
static_assert(offsetof(MSG_UPDATE_HERO_SHRINE, power) == 8 && sizeof(MSG_UPDATE_HERO_SHRINE) == 12);
