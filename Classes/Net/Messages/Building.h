// Buildings of the own city and of visited ones.
#pragma once

#include "Net/Messages/Wire.h"

// Lays out the messages that place, move, upgrade, change and clear city buildings, with the
// records they carry. Where a request has an answer here, the answer's id is the request's plus
// one, as with 1313 and 1314; jobs that take time end with a notice of their own, such as
// MSG_RESP_BUILDCOMPLETE. `buildingId` ties these messages to one building. Some hold it in 32
// signed bits and others in 16 unsigned, so a real id must fit 16 bits, and this -1 works only in
// the wide fields: in a narrow one it would read as 65535.
constexpr int32_t kNewBuilding = -1;

// Four bytes each, so that 250 fit in one part of MSG_REQUEST_CHANGEBUILDINGPOS. Coordinates have
// one byte here and two elsewhere in these messages, so a cell above 255 cannot be sent this way.
struct [[gnu::packed]] BuildingPosEntry {
    uint16_t buildingId;
    uint8_t x;
    uint8_t y;
};

// Sixteen bytes: 63 of these after the 16 bytes in front of them fill MSG_RESP_BUILDINFO to
// exactly 1024.
struct [[gnu::packed]] BuildingEntry {
    int32_t jobSeconds;
    int32_t stored;  // a resource, or the hero of a hero site or totem (-1 for none)
    uint16_t x;
    uint16_t y;
    uint16_t buildingId;
    // One byte, against four in MSG_REQUEST_CREATEBUILDING and two in MSG_RESP_CREATEBUILD, so a
    // base id above 255 does not fit here.
    uint8_t baseId;
    // Level 5 is sent as 4. It must stay signed, since a site without a finished level has -1.
    int8_t levelIndex;  // level - 1
};
using MSG_RESP_BUILDINFO_TEMP = BuildingEntry;

// A record inside MSG_RESP_DECORATIONS, not a message: it has no head and no id.
struct [[gnu::packed]] MSG_DECORATIONS {
    uint16_t buildingId;
    FixedText<56> text;
};

// The heroes bound to one tower.
struct [[gnu::packed]] MSG_BUILDINGBINDHERO {
    uint16_t buildingId;
    uint16_t reserved;
    uint8_t count;
    uint8_t heroIds[3];

    // Cuts `count` to the three slots, so a 7 from the wire gives 3 heroes and a 0 gives an empty
    // span. The span points into this record, so it must not outlive the message buffer.
    std::span<const uint8_t> heroes() const { return {heroIds, std::min<size_t>(count, std::size(heroIds))}; }
};

// ---- Requests

// Places a new building, or upgrades the one that `buildingId` names.
struct [[gnu::packed]] MSG_REQUEST_CREATEBUILDING {
    static constexpr uint16_t kId = 1300;
    MsgHead head;
    int32_t baseId;
    // kNewBuilding asks for a new site, which is why the field is signed; an existing id asks for
    // an upgrade.
    int32_t buildingId;
    uint16_t x;
    uint16_t y;
    int32_t useGems;
};
static_assert(offsetof(MSG_REQUEST_CREATEBUILDING, useGems) == 20 && sizeof(MSG_REQUEST_CREATEBUILDING) == 24);

struct [[gnu::packed]] MSG_REQUEST_CANCELBUILD {
    static constexpr uint16_t kId = 1305;
    MsgHead head;
    int32_t buildingId;
};
static_assert(sizeof(MSG_REQUEST_CANCELBUILD) == 12);

struct [[gnu::packed]] MSG_REQUEST_SPEEDBUILD {
    static constexpr uint16_t kId = 1311;
    MsgHead head;
    int32_t buildingId;
};
static_assert(sizeof(MSG_REQUEST_SPEEDBUILD) == 12);

struct [[gnu::packed]] MSG_REQUEST_MOVEBUILD {
    static constexpr uint16_t kId = 1313;
    MsgHead head;
    int32_t buildingId;
    uint16_t x;
    uint16_t y;
};
static_assert(offsetof(MSG_REQUEST_MOVEBUILD, y) == 14 && sizeof(MSG_REQUEST_MOVEBUILD) == 16);

struct [[gnu::packed]] MSG_REQUEST_GAINRESBUILDING {
    static constexpr uint16_t kId = 1319;
    MsgHead head;
    int32_t buildingId;
};
static_assert(sizeof(MSG_REQUEST_GAINRESBUILDING) == 12);

struct [[gnu::packed]] MSG_REQUEST_CHANGEBUILDING {
    static constexpr uint16_t kId = 1321;
    MsgHead head;
    int32_t buildingId;
    int32_t newBaseId;
};
static_assert(offsetof(MSG_REQUEST_CHANGEBUILDING, newBaseId) == 12 && sizeof(MSG_REQUEST_CHANGEBUILDING) == 16);

struct [[gnu::packed]] MSG_REQUEST_FILLSTORAGECREDIT {
    static constexpr uint16_t kId = 1323;
    MsgHead head;
    int32_t kind;
    int32_t amount;
};
static_assert(offsetof(MSG_REQUEST_FILLSTORAGECREDIT, amount) == 12 && sizeof(MSG_REQUEST_FILLSTORAGECREDIT) == 16);

struct [[gnu::packed]] MSG_REQUEST_DELBUILDING {
    static constexpr uint16_t kId = 1325;
    MsgHead head;
    int32_t buildingId;
    int32_t useGems;
};
static_assert(offsetof(MSG_REQUEST_DELBUILDING, useGems) == 12 && sizeof(MSG_REQUEST_DELBUILDING) == 16);

struct [[gnu::packed]] MSG_REQUEST_ADDBUILDINGQUEUE {
    static constexpr uint16_t kId = 1328;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_BUILDINGSHOPING {
    static constexpr uint16_t kId = 1331;
    MsgHead head;
    int32_t kind;
    int32_t goodsId;
};
static_assert(offsetof(MSG_REQUEST_BUILDINGSHOPING, goodsId) == 12 && sizeof(MSG_REQUEST_BUILDINGSHOPING) == 16);

struct [[gnu::packed]] MSG_REQUEST_UPGRADEWALL {
    static constexpr uint16_t kId = 1333;
    MsgHead head;
    // At most 100, the room in `wallIds`: 230 walls take three requests, of 100, 100 and 30.
    uint32_t count;
    Packed<uint16_t> wallIds[100];
};
static_assert(offsetof(MSG_REQUEST_UPGRADEWALL, wallIds) == 12 && sizeof(MSG_REQUEST_UPGRADEWALL) == 212);

// From byte 8 on, the body matches MSG_BUILDINGBINDHERO field for field, with `count` at 12 and
// `heroIds` at 13. Keep the two in step.
struct [[gnu::packed]] MSG_REQUEST_BUILDINGBINDHERO {
    static constexpr uint16_t kId = 1335;
    MsgHead head;
    uint16_t buildingId;
    uint8_t reserved10[2];
    uint8_t count;
    uint8_t heroIds[3];
};
static_assert(offsetof(MSG_REQUEST_BUILDINGBINDHERO, heroIds) == 13 && sizeof(MSG_REQUEST_BUILDINGBINDHERO) == 16);

// A layout too big for one message goes in parts: 300 buildings make one of 250 and one of 50,
// with `partCount` 2. The entries end at 20 + 250 * 4 = 1020, and the reserved bytes fill up to
// 1024.
struct [[gnu::packed]] MSG_REQUEST_CHANGEBUILDINGPOS {
    static constexpr uint16_t kId = 1338;
    MsgHead head;
    int64_t userId;
    uint8_t part;
    uint8_t partCount;
    uint16_t count;
    BuildingPosEntry entries[250];
    uint8_t reserved1020[4];
};
static_assert(offsetof(MSG_REQUEST_CHANGEBUILDINGPOS, entries) == 20 && sizeof(MSG_REQUEST_CHANGEBUILDINGPOS) == 1024);

struct [[gnu::packed]] MSG_REQUEST_CHANGEBUILDINGSTR {
    static constexpr uint16_t kId = 1340;
    MsgHead head;
    uint16_t buildingId;
    // The same 56 bytes as in MSG_DECORATIONS and MSG_RESP_BUILDING_SET_STR; change all three
    // together, or a text that fits one will not fit the others.
    FixedText<56> text;
    uint8_t reserved66[2];
};
static_assert(offsetof(MSG_REQUEST_CHANGEBUILDINGSTR, text) == 10 && sizeof(MSG_REQUEST_CHANGEBUILDINGSTR) == 68);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_CREATEBUILD {
    static constexpr uint16_t kId = 1301;
    AnswerHead head;
    uint16_t baseId;
    uint8_t reserved6[2];
    // An upgrade from level 3 to 4 carries 2 here, not 3, as the old level stands until the job
    // ends.
    int32_t levelIndex;  // of the level that stands now: -1 on a new site
    int32_t buildingId;
    int32_t jobSeconds;
    uint16_t x;
    uint16_t y;
};
static_assert(offsetof(MSG_RESP_CREATEBUILD, levelIndex) == 8 && sizeof(MSG_RESP_CREATEBUILD) == 24);

// A city comes in one or more of these.
struct [[gnu::packed]] MSG_RESP_BUILDINFO {
    static constexpr uint16_t kId = 1303;
    AnswerHead head;
    // Tells the receiver when the city is complete: 100 buildings come as 63 and then 37, with
    // this set on the second message only.
    int16_t isLast;
    int16_t count;
    int64_t userId;
    BuildingEntry buildings[63];
};
static_assert(offsetof(MSG_RESP_BUILDINFO, buildings) == 16 && sizeof(MSG_RESP_BUILDINFO) == 1024);

// Carries no level, so the receiver has to derive the new one from the building it already holds.
struct [[gnu::packed]] MSG_RESP_BUILDCOMPLETE {
    static constexpr uint16_t kId = 1304;
    AnswerHead head;
    int32_t buildingId;
};
static_assert(sizeof(MSG_RESP_BUILDCOMPLETE) == 8);

struct [[gnu::packed]] MSG_RESP_CANCELBUILD {
    enum Result : uint8_t { kCancelled = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1306;
    AnswerHead head;
    int32_t buildingId;
    uint8_t result;
    uint8_t reserved9[3];
};
static_assert(sizeof(MSG_RESP_CANCELBUILD) == 12);

// Where a building stands after a move, whether or not it moved. A move of a building that the city has not is
// answered with no building, which the game leaves alone.
struct [[gnu::packed]] MSG_RESP_BUILDMOVE {
    static constexpr uint16_t kId = 1314;
    // Rules out 0 as the id of a real building. It differs from kNewBuilding, so the two marks
    // cannot be confused.
    static constexpr int32_t kNoBuilding = 0;
    AnswerHead head;
    int32_t buildingId;
    // There is no result field, so take the position from here: a refused move from 10, 4 to 12, 4
    // comes back as 10, 4.
    uint16_t x;
    uint16_t y;
};
static_assert(offsetof(MSG_RESP_BUILDMOVE, y) == 10 && sizeof(MSG_RESP_BUILDMOVE) == 12);

struct [[gnu::packed]] MSG_RESP_GAINRESBUILDING {
    static constexpr uint16_t kId = 1320;
    AnswerHead head;
    int32_t buildingId;
    // The amount that remains, to be set and not subtracted: 500 collected with room for 300 gives
    // 200, and 0 means that all of it fitted.
    int32_t stored;  // what the storages had no room for
};
static_assert(sizeof(MSG_RESP_GAINRESBUILDING) == 12);

struct [[gnu::packed]] MSG_RESP_CHANGEBUILDING {
    static constexpr uint16_t kId = 1322;
    AnswerHead head;
    int32_t buildingId;
    uint16_t baseId;
    uint8_t reserved10[2];
    int32_t levelIndex;
};
static_assert(offsetof(MSG_RESP_CHANGEBUILDING, levelIndex) == 12 && sizeof(MSG_RESP_CHANGEBUILDING) == 16);

struct [[gnu::packed]] MSG_RESP_FILLSTORAGECREDIT {
    static constexpr uint16_t kId = 1324;
    AnswerHead head;
    uint8_t shopStatus;
    uint8_t reserved5[3];
};

struct [[gnu::packed]] MSG_RESP_DELETEBUILDING {
    static constexpr uint16_t kId = 1326;
    AnswerHead head;
    int32_t buildingId;
    // Above 0 the building stays on the map until MSG_RESP_DELBUILDCOMPLETE arrives for it.
    int32_t jobSeconds;  // 0 when it is gone already
};
static_assert(sizeof(MSG_RESP_DELETEBUILDING) == 12);

struct [[gnu::packed]] MSG_RESP_DELBUILDCOMPLETE {
    static constexpr uint16_t kId = 1327;
    AnswerHead head;
    int32_t buildingId;
    int32_t gems;  // found while clearing
};
static_assert(sizeof(MSG_RESP_DELBUILDCOMPLETE) == 12);

struct [[gnu::packed]] MSG_RESP_ADDBUILDINGQUEUE {
    static constexpr uint16_t kId = 1329;
    AnswerHead head;
    // The limit itself, not an increase, so a repeated answer changes nothing.
    uint8_t queueMax;
    uint8_t reserved5[3];
};
static_assert(sizeof(MSG_RESP_ADDBUILDINGQUEUE) == 8);

struct [[gnu::packed]] MSG_RESP_REPAIRBUILDCOMPLETE {
    static constexpr uint16_t kId = 1330;
    AnswerHead head;
    int32_t buildingId;
    int32_t jobSeconds;
};
static_assert(sizeof(MSG_RESP_REPAIRBUILDCOMPLETE) == 12);

struct [[gnu::packed]] MSG_RESP_BUILDINGSHOPING {
    enum Result : int32_t { kBought = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1332;
    AnswerHead head;
    int32_t result;  // 0 when bought
    uint8_t reserved8[4];
    // A duration, not a clock time, so the receiver counts down from the moment of arrival and the
    // two clocks need not agree.
    int32_t protectionSeconds;
};
static_assert(offsetof(MSG_RESP_BUILDINGSHOPING, protectionSeconds) == 12 && sizeof(MSG_RESP_BUILDINGSHOPING) == 16);

struct [[gnu::packed]] MSG_RESP_UPGRADEWALL {
    static constexpr uint16_t kId = 1334;
    AnswerHead head;
    // Signed here but unsigned in the request, so check for a negative value as well as for more
    // than 100 before walking `wallIds`.
    int32_t count;
    Packed<uint16_t> wallIds[100];
};
static_assert(offsetof(MSG_RESP_UPGRADEWALL, wallIds) == 8 && sizeof(MSG_RESP_UPGRADEWALL) == 208);

struct [[gnu::packed]] MSG_RESP_BUILDINGBINDHERO {
    static constexpr uint16_t kId = 1336;
    AnswerHead head;
    // At most 125, as 24 + 125 * 8 = 1024. Unlike MSG_RESP_BUILDINFO, this message has no flag to
    // mark a last part.
    int16_t count;
    uint8_t reserved6[2];
    int64_t userId;
    uint8_t reserved16[8];
    MSG_BUILDINGBINDHERO towers[125];
};
static_assert(offsetof(MSG_RESP_BUILDINGBINDHERO, towers) == 24 && sizeof(MSG_RESP_BUILDINGBINDHERO) == 1024);

struct [[gnu::packed]] MSG_RESP_CHANGEBUILDINGPOS {
    enum Result : int32_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1339;
    AnswerHead head;
    int32_t result;  // 0 when accepted
};
static_assert(sizeof(MSG_RESP_CHANGEBUILDINGPOS) == 8);

struct [[gnu::packed]] MSG_RESP_BUILDING_SET_STR {
    // Two bytes wide, against one in MSG_RESP_CANCELBUILD and four in MSG_RESP_CHANGEBUILDINGPOS,
    // so the width has to follow the message.
    enum Result : int16_t { kSaved = 0, kRefused = 1 };
    static constexpr uint16_t kId = 1341;
    AnswerHead head;
    uint16_t buildingId;
    int16_t result;
    FixedText<56> text;
};
static_assert(sizeof(MSG_RESP_BUILDING_SET_STR) == 64);

struct [[gnu::packed]] MSG_RESP_DECORATIONS {
    static constexpr uint16_t kId = 1342;
    AnswerHead head;
    uint8_t reserved4[2];
    int16_t count;
    int64_t userId;
    uint8_t reserved16[8];
    // Seventeen signs end at 24 + 17 * 58 = 1010; one more would make 1068, past the 1024 bytes
    // that the largest messages here keep to.
    MSG_DECORATIONS signs[17];
};
static_assert(offsetof(MSG_RESP_DECORATIONS, signs) == 24 && sizeof(MSG_DECORATIONS) == 58);
