// The guild (consortia): membership, buffs, boss, market and storage.
#pragma once

#include "Net/Messages/Wire.h"

// Guild ids are signed so that -1 can mean none. Compare with this constant and not with 0: a
// message filled with zeros reads as guild 0, not as no guild.
constexpr int32_t kNoGuild = -1;
// Pages count from 0, so 23 guilds take pages 0, 1 and 2, the last with 3 entries. It also sizes
// the entry arrays of the member, ranking, vote and applicant answers, so changing it changes the
// byte size of those four messages and trips their size checks.
constexpr int kGuildPageSize = 10;  // entries of a page of any guild list

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAPROCLAIM {
    // Being static, the id takes no bytes in the struct. Where a request here has a matching
    // answer, the answer's id is the next number up: 2202 is answered by 2203.
    static constexpr uint16_t kId = 2202;
    MsgHead head;
    // The number in a reserved name is the block's own byte offset, here 8, right after an 8-byte
    // head. These blocks hold the later fields in place, so one may be split to name a new field
    // but not dropped.
    uint8_t reserved8[8];
    int32_t guildId;
    uint8_t reserved20[4];
};
// The struct is the wire layout itself, so a field that moves by one byte would be misread by the
// other side without any error. The check turns such a slip into a failed build: 8 of head, 8
// reserved, 4 of id and 4 reserved make 24.
static_assert(offsetof(MSG_REQUEST_CONSORTIAPROCLAIM, guildId) == 16 && sizeof(MSG_REQUEST_CONSORTIAPROCLAIM) == 24);

struct [[gnu::packed]] MSG_REQUEST_CREATECONSORTIA {
    static constexpr uint16_t kId = 2204;
    MsgHead head;
    uint8_t reserved8[8];
    TerminatedText<32> name;
    TerminatedText<256> proclamation;
    // Starts at 304, after 16 bytes of head and reserve and texts of 32 and 256. The edit request
    // carries the same three settings in another order, so the two layouts can't share a filling
    // routine that copies blocks.
    uint32_t minPower;
    uint8_t bannerId;
    uint8_t usesGems;  // 1 when the player has agreed to pay the gold that is missing in gems
    uint8_t reserved310[2];
};
static_assert(offsetof(MSG_REQUEST_CREATECONSORTIA, bannerId) == 308 &&
              offsetof(MSG_REQUEST_CREATECONSORTIA, usesGems) == 309 && sizeof(MSG_REQUEST_CREATECONSORTIA) == 312);

// Page comes first here and the list kind last, while the ranking request puts the kind before the
// page. Fill both by field name, never by position.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIAMEMBER {
    // Which list of a guild's members: its own, by what each donated, or another guild's.
    enum ListKind : int32_t { kMembers = 0, kDonations = 1, kOtherGuild = 2 };
    static constexpr uint16_t kId = 2208;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t page;
    int32_t guildId;
    // Held as a plain int32_t and not as ListKind, so a number outside the enum can arrive and
    // needs a default case. The answer carries a field of the same name, which tells a receiver
    // what list the page belongs to.
    int32_t listKind;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAMEMBER, listKind) == 24 && sizeof(MSG_REQUEST_CONSORTIAMEMBER) == 32);

struct [[gnu::packed]] MSG_REQUEST_EDITCONSORTIA {
    static constexpr uint16_t kId = 2210;
    MsgHead head;
    uint8_t reserved8[8];
    uint32_t minPower;
    uint8_t bannerId;
    // Begins at the odd offset 21, straight after the one-byte banner. Its 256 bytes end at 277,
    // and 3 reserved bytes round the message up to 280.
    TerminatedText<256> proclamation;
    uint8_t reserved277[3];
};
static_assert(offsetof(MSG_REQUEST_EDITCONSORTIA, proclamation) == 21 && sizeof(MSG_REQUEST_EDITCONSORTIA) == 280);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAPRESENT {
    static constexpr uint16_t kId = 2212;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t kind;
    int32_t amount;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAPRESENT, amount) == 20 && sizeof(MSG_REQUEST_CONSORTIAPRESENT) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIADELMEMBER {
    static constexpr uint16_t kId = 2214;
    MsgHead head;
    uint8_t reserved8[8];
    // Player ids are 64 bits wide in these messages, while guild ids are 32. Passing one through
    // an int would cut it and could name another member.
    int64_t memberId;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIADELMEMBER, memberId) == 16 && sizeof(MSG_REQUEST_CONSORTIADELMEMBER) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIASETJOB {
    static constexpr uint16_t kId = 2219;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t memberId;
    // Signed here, unlike E_ConsortiaJob, but its values 0 to 2 read the same in both types.
    int8_t job;
    int8_t jobCopy;
    uint8_t reserved26[6];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIASETJOB, jobCopy) == 25 && sizeof(MSG_REQUEST_CONSORTIASETJOB) == 32);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAGIVEN {
    static constexpr uint16_t kId = 2221;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t memberId;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAGIVEN, memberId) == 16 && sizeof(MSG_REQUEST_CONSORTIAGIVEN) == 24);

// A request with nothing to ask beyond its id. The 8 reserved bytes still belong to it, so 16
// bytes are sent and not just the head.
struct [[gnu::packed]] MSG_REQUEST_BUYBUFFERINFO {
    static constexpr uint16_t kId = 2223;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_BUYBUFFERINFO) == 16);

struct [[gnu::packed]] MSG_REQUEST_BUYBUFFER {
    static constexpr uint16_t kId = 2225;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t kind;
    int32_t buffId;
    int32_t count;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_BUYBUFFER, count) == 24 && sizeof(MSG_REQUEST_BUYBUFFER) == 32);

struct [[gnu::packed]] MSG_REQUEST_JOINCONSORTIA {
    static constexpr uint16_t kId = 2228;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t guildId;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_JOINCONSORTIA, guildId) == 16 && sizeof(MSG_REQUEST_JOINCONSORTIA) == 24);

// The layout doesn't vary with the kind: buffId takes its 4 bytes at 20 for a kLevel request as
// well.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIAUPGRADE {
    enum Kind : int32_t { kLevel = 0, kResearch = 1 };
    static constexpr uint16_t kId = 2230;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t kind;
    int32_t buffId;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAUPGRADE, buffId) == 20 && sizeof(MSG_REQUEST_CONSORTIAUPGRADE) == 24);

struct [[gnu::packed]] MSG_REQUEST_RANKCONSORTIA {
    // Which list of guilds: by power, by wealth, the guild screen's ranking, those whose names hold the search, or the
    // territory war's ranking.
    enum ListKind : int32_t { kPower = 0, kWealth = 1, kRanking = 2, kSearch = 3, kTerritory = 4 };
    static constexpr uint16_t kId = 2241;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t listKind;
    int32_t page;
    // Present for each list kind, not just kSearch, so the message is 56 bytes whichever list is
    // asked for. Clear it when it isn't used, or text left from an earlier search goes out with
    // it.
    TerminatedText<32> search;
};
static_assert(offsetof(MSG_REQUEST_RANKCONSORTIA, search) == 24 && sizeof(MSG_REQUEST_RANKCONSORTIA) == 56);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAVOTEINFO {
    static constexpr uint16_t kId = 2275;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t page;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAVOTEINFO, page) == 16 && sizeof(MSG_REQUEST_CONSORTIAVOTEINFO) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAVOTE {
    static constexpr uint16_t kId = 2277;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t memberId;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAVOTE, memberId) == 16 && sizeof(MSG_REQUEST_CONSORTIAVOTE) == 24);

struct [[gnu::packed]] MSG_REQUEST_OPENCONSORTIABOSS {
    static constexpr uint16_t kId = 2282;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t bossId;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_OPENCONSORTIABOSS, bossId) == 16 && sizeof(MSG_REQUEST_OPENCONSORTIABOSS) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABOSSINFO {
    static constexpr uint16_t kId = 2284;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABOSSINFO) == 16);

// Has the same 16 bytes as the re-enter request below. Only the id, 2286 against 2296, tells the
// two apart, so sending the right struct is what picks the action.
struct [[gnu::packed]] MSG_REQUEST_ENTERCONSORTIABOSS {
    static constexpr uint16_t kId = 2286;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_ENTERCONSORTIABOSS) == 16);

struct [[gnu::packed]] MSG_REQUEST_REENTERCONSORTIABOSS {
    static constexpr uint16_t kId = 2296;
    MsgHead head;
    uint8_t reserved8[8];
};
static_assert(sizeof(MSG_REQUEST_REENTERCONSORTIABOSS) == 16);

struct [[gnu::packed]] MSG_REQUEST_ATTACKCONSORTIABOSSHP {
    static constexpr uint16_t kId = 2288;
    MsgHead head;
    uint8_t reserved8[8];
    // Damage stands before the boss id. Both are int32_t, so swapped arguments in an aggregate
    // initialiser would compile without a word.
    int32_t damage;
    int32_t bossId;
};
static_assert(offsetof(MSG_REQUEST_ATTACKCONSORTIABOSSHP, bossId) == 20 &&
              sizeof(MSG_REQUEST_ATTACKCONSORTIABOSSHP) == 24);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIAAUTHUSER {
    static constexpr uint16_t kId = 2290;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t page;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIAAUTHUSER, page) == 16 && sizeof(MSG_REQUEST_CONSORTIAAUTHUSER) == 24);

struct [[gnu::packed]] MSG_REQUEST_DEALCONSORTIAAUTHUSER {
    static constexpr uint16_t kId = 2292;
    MsgHead head;
    uint8_t reserved8[8];
    int64_t applicantId;
    // A 4-byte flag, not a bool. Narrowing it to one byte would shift nothing after it but would
    // leave three bytes for the sender to clear.
    int32_t accept;
    uint8_t reserved28[4];
};
static_assert(offsetof(MSG_REQUEST_DEALCONSORTIAAUTHUSER, accept) == 24 &&
              sizeof(MSG_REQUEST_DEALCONSORTIAAUTHUSER) == 32);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIABOSSSETTIME {
    static constexpr uint16_t kId = 2298;
    MsgHead head;
    // Takes the 8 bytes that are reserved in many of the other requests, so bossId still starts at
    // 16.
    int64_t userId;
    uint8_t bossId;
    // Half hours since midnight, from 0 to kHalfHoursADay - 1. Slot 25 is 25 * 30 = 750 minutes,
    // that is 12:30, and 47 is 23:30.
    uint8_t halfHour;
    uint8_t reserved18[6];
};
static_assert(offsetof(MSG_REQUEST_CONSORTIABOSSSETTIME, halfHour) == 17 &&
              sizeof(MSG_REQUEST_CONSORTIABOSSSETTIME) == 24);

// The head alone, with no reserved block after it, unlike the boss and buff requests that carry no
// fields of their own.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIASHOPINFO {
    static constexpr uint16_t kId = 2300;
    MsgHead head;
};

// The fields begin at offset 8, right behind the head. The 3 reserved bytes after the one-byte
// wholeTab bring tab to 12 and slot to 16, both on 4-byte bounds.
struct [[gnu::packed]] MSG_REQUEST_CONSORTIASHOPBUYITEM {
    static constexpr uint16_t kId = 2302;
    MsgHead head;
    uint8_t wholeTab;
    uint8_t reserved9[3];
    uint32_t tab;
    uint32_t slot;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIASHOPBUYITEM, slot) == 16 && sizeof(MSG_REQUEST_CONSORTIASHOPBUYITEM) == 20);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIASHOPREFRESHITEM {
    static constexpr uint16_t kId = 2304;
    MsgHead head;
};

// Has no field for a sum. The figures that result come back in the answer, as the storage left and
// the player's money.
struct [[gnu::packed]] MSG_REQUEST_GETSTORGEMONEY {
    static constexpr uint16_t kId = 2307;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_GETSTORGEMONEY) == 16);

struct [[gnu::packed]] MSG_REQUEST_STORGEMONEY {
    static constexpr uint16_t kId = 2309;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_STORGEMONEY) == 16);

struct [[gnu::packed]] MSG_REQUEST_CONSORTIARENAME {
    static constexpr uint16_t kId = 2311;
    MsgHead head;
    int64_t userId;
    TerminatedText<32> name;
};
static_assert(offsetof(MSG_REQUEST_CONSORTIARENAME, name) == 16 && sizeof(MSG_REQUEST_CONSORTIARENAME) == 48);

// ---- Answers

struct [[gnu::packed]] MSG_RESP_CONSORTIAPROCLAIM {
    static constexpr uint16_t kId = 2203;
    // Answers start with a shorter head than requests: 4 bytes against 8. An offset worked out for
    // a request therefore doesn't carry over to its answer.
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CREATECONSORTIA {
    // Result codes belong to their own message. Bad words are 6 here but 2 in the edit answer,
    // though being unable to pay is 7 in the create, edit and rename answers alike. Read each code
    // through the enum of its own struct.
    enum Result : uint32_t {
        kCreated = 0,
        kNameTaken = 1,
        kBadName = 2,
        kInAGuild = 3,
        kLongProclamation = 4,
        kTooWeak = 5,
        kBadWords = 6,
        kCannotPay = 7
    };
    static constexpr uint16_t kId = 2205;
    AnswerHead head;
    uint32_t result;  // 0 created
    uint8_t reserved8[8];
    int32_t guildId;
    FixedText<32> name;
    FixedText<256> proclamation;
    int32_t joinCondition;
    uint8_t bannerId;
    uint8_t reserved313[3];
    // The number in the name is an offset in MSG_RESP_CONSORTIAMYSELF, where value352 sits at 352
    // and value420 at 420. In this message they lie at 316 and 320.
    uint32_t guildValue352;  // the guild record's value at 352
    uint32_t guildValue420;  // the guild record's value at 420
    // Experience comes before level here, while MSG_RESP_CARAVAN_SYNC sends level first. Copying
    // the 8 bytes across as a block would swap the two.
    uint32_t caravanExp;
    uint32_t caravanLevel;
    uint8_t reserved332[4];
};
static_assert(offsetof(MSG_RESP_CREATECONSORTIA, name) == 20 && offsetof(MSG_RESP_CREATECONSORTIA, bannerId) == 312 &&
              offsetof(MSG_RESP_CREATECONSORTIA, caravanLevel) == 328);
static_assert(sizeof(MSG_RESP_CREATECONSORTIA) == 336);

// Two 4-byte values. Four of these fill bytes 460 to 491 of MSG_RESP_CONSORTIAMYSELF, so a field
// added here pushes out its tail and fails the size check.
struct [[gnu::packed]] TerritoryBuff {
    int32_t id;
    int32_t value;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIAMYSELF {
    static constexpr uint16_t kId = 2207;
    static constexpr int32_t kTerritoryBuildingEarned = 1;  // in `territoryFlag`
    AnswerHead head;
    // Test this before using the rest of the record, since a player without a guild gets the same
    // 504 bytes.
    int32_t guildId;  // kNoGuild without one
    uint8_t reserved8[8];
    int64_t leaderId;
    uint32_t power;
    uint8_t reserved28[4];
    FixedText<32> name;
    FixedText<256> proclamation;
    FixedText<32> leaderName;
    uint32_t value352;
    int32_t funds;
    int32_t joinCondition;
    // Member counts are 16 bits wide here but 8 bits in a guild list entry, so a count above 255
    // fits this record and not that one.
    uint16_t members;
    uint16_t maxMembers;
    uint8_t bannerId;
    uint8_t level;
    uint8_t vote;
    // How many of the 40 buffIds are filled. Bound a loop by the array size too, because this byte
    // can hold up to 255.
    uint8_t buffCount;
    uint8_t buffIds[40];
    uint8_t flag412;
    uint8_t flag413;
    uint8_t bossOpen;
    uint8_t reserved415[5];
    uint32_t value420;
    uint8_t reserved424[8];
    int32_t torchCooldown;
    uint8_t reserved436[12];
    int32_t currentPoints;
    int32_t territoryFlag;
    uint32_t holdsBroken;
    TerritoryBuff territoryBuffs[4];
    uint8_t reserved492[12];
};
static_assert(offsetof(MSG_RESP_CONSORTIAMYSELF, bannerId) == 368 &&
              offsetof(MSG_RESP_CONSORTIAMYSELF, currentPoints) == 448);
static_assert(sizeof(MSG_RESP_CONSORTIAMYSELF) == 504);

// The mark for being away is 255 and not 1, so code that compares the field with 1 or true would
// take an absent member for a present one.
constexpr uint8_t kMemberOffline = 255;

struct [[gnu::packed]] ConsortiaMemberEntry {
    FixedText<32> name;
    int32_t power;
    int32_t clipsDonated;
    int64_t userId;
    int32_t donations;  // the second donation figure, worth `kWealthADonation` each
    uint8_t reserved52;
    uint8_t daysOffline;
    uint8_t offline;  // kMemberOffline while away
    uint8_t job;      // 1 leader, 2 deputy
    int32_t contribution;
    uint8_t reserved60[4];
};
static_assert(offsetof(ConsortiaMemberEntry, job) == 55 && sizeof(ConsortiaMemberEntry) == 64);

// A member's wealth, which also picks his title below the leader's: this for each donation, and one a clip donated.
inline constexpr int kWealthADonation = 10;

// Reads only the two donation figures and leaves contribution out. A member with 7 donations and
// 25 clips has 10 * 7 + 25 = 95. The sum is done in int, so donations must stay at or below
// 214748364 for the product to fit.
inline int WealthOf(const ConsortiaMemberEntry& member) {
    return kWealthADonation * member.donations + member.clipsDonated;
}

// The numbers aren't in order of rank: the leader is 1 and the deputy 2. Compare for equality, as
// a test such as job >= CONSORTIA_DEPUTY would shut the leader out.
enum E_ConsortiaJob : uint8_t { CONSORTIA_MEMBER = 0, CONSORTIA_LEADER = 1, CONSORTIA_DEPUTY = 2 };

struct [[gnu::packed]] MSG_RESP_CONSORTIAMEMBER {
    static constexpr uint16_t kId = 2209;
    AnswerHead head;
    uint32_t total;
    uint8_t reserved8[8];
    int32_t page;
    int32_t guildId;
    // Entries filled on this page, at most kGuildPageSize, whereas total runs over the whole list.
    // With 23 members page 2 has a total of 23 and a count of 3.
    int32_t count;
    int32_t listKind;  // MSG_REQUEST_CONSORTIAMEMBER::ListKind
    ConsortiaMemberEntry entries[kGuildPageSize];
};
static_assert(offsetof(MSG_RESP_CONSORTIAMEMBER, listKind) == 28 && sizeof(MSG_RESP_CONSORTIAMEMBER) == 672);

struct [[gnu::packed]] MSG_RESP_EDITCONSORTIA {
    enum Result : uint32_t { kSaved = 0, kNotLeader = 1, kBadWords = 2, kCannotPay = 7 };
    static constexpr uint16_t kId = 2211;
    AnswerHead head;
    uint32_t result;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIADELMEMBER {
    // Outcomes and refusals share one list: kLeft, kRemoved and kDisbanded report something done,
    // kOthersRemain and kNotAllowed something denied. A plain test for zero doesn't tell success
    // from failure.
    enum Reason : uint32_t { kLeft = 0, kRemoved = 1, kOthersRemain = 2, kNotAllowed = 3, kDisbanded = 4 };
    static constexpr uint16_t kId = 2215;
    AnswerHead head;
    uint32_t reason;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIASETJOB {
    enum Result : uint32_t { kSet = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2220;
    AnswerHead head;
    uint32_t result;
};

// The guild buff on sale to members, and the charges of the guild's buffs that the member holds.
struct [[gnu::packed]] MSG_RESP_BUYBUFFERINFO {
    static constexpr uint16_t kId = 2224;
    AnswerHead head;
    uint8_t heldIds[4];  // 0 for none
    // Runs side by side with heldIds: place i counts the charges of the buff in heldIds[i]. Skip
    // places whose id is 0.
    uint8_t heldCounts[4];
    uint8_t reserved12[4];
    uint32_t buffId;  // 0 for none
    uint32_t amount;  // left on sale
};
static_assert(offsetof(MSG_RESP_BUYBUFFERINFO, heldCounts) == 8 && offsetof(MSG_RESP_BUYBUFFERINFO, amount) == 20 &&
              sizeof(MSG_RESP_BUYBUFFERINFO) == 24);

// The fixed underlying type makes the enum exactly 4 bytes, which lets MSG_RESP_BUYBUFFER hold it
// directly as a field.
enum class BuyBufferKind : uint32_t { GuildResearch = 0, MemberCharge = 1 };

struct [[gnu::packed]] MSG_RESP_BUYBUFFER {
    // TooPoor: short of own guild wealth; NoRoom: the member holds as many charges as his guild house keeps.
    enum class Result : uint32_t { Bought = 0, SoldOut = 1, TooPoor = 2, NoRoom = 3 };
    static constexpr uint16_t kId = 2226;
    AnswerHead head;
    // Typed as the enum itself, but bytes off the wire aren't checked against the list. A number
    // other than 0 to 3 is still a valid value of this type, so a switch on it needs a fallback.
    Result result;
    uint8_t reserved8[8];
    BuyBufferKind kind;
    uint32_t buffId;  // the one now on sale
    uint8_t reserved24[4];
    uint32_t amount;  // left on sale
};
static_assert(offsetof(MSG_RESP_BUYBUFFER, buffId) == 20 && offsetof(MSG_RESP_BUYBUFFER, amount) == 28 &&
              sizeof(MSG_RESP_BUYBUFFER) == 32);

struct [[gnu::packed]] MSG_RESP_JOINCONSORTIA {
    enum Result : uint32_t { kAsked = 0, kFull = 1, kTooWeak = 2, kTooSoon = 3, kNoSuchGuild = 4 };
    static constexpr uint16_t kId = 2229;
    AnswerHead head;
    uint32_t result;  // 0 asked, 3 too soon after leaving one
    uint8_t reserved8[8];
    int32_t cooldownSeconds;
};
static_assert(offsetof(MSG_RESP_JOINCONSORTIA, cooldownSeconds) == 16 && sizeof(MSG_RESP_JOINCONSORTIA) == 20);

// One guild of a list.
struct [[gnu::packed]] MSG_RESP_RANKCONSORTIA_TEMP {
    // Twice as wide as the 32-byte guild name elsewhere in these messages. Size a buffer from this
    // field and not from the other name fields.
    FixedText<64> name;
    int32_t guildId;
    // The first guild has rank 0, so add 1 before showing it as a place.
    int32_t rank;  // from 0
    int32_t wealth;
    int32_t power;
    uint32_t minPower;  // battle power asked of who joins
    uint8_t asked;      // 1 while the asking player's request to join waits for this guild's leader
    uint8_t members;
    uint8_t maxMembers;
    uint8_t bannerId;
    int32_t caravanLevel;
};
static_assert(offsetof(MSG_RESP_RANKCONSORTIA_TEMP, members) == 85 && sizeof(MSG_RESP_RANKCONSORTIA_TEMP) == 92);

struct [[gnu::packed]] MSG_RESP_RANKCONSORTIA {
    static constexpr uint16_t kId = 2242;
    AnswerHead head;
    // Twelve bytes after the 4-byte head bring listKind to 16. The entries then start at 32, and
    // ten of 92 bytes end the message at 952.
    uint8_t reserved4[12];
    uint32_t listKind;  // MSG_REQUEST_RANKCONSORTIA::ListKind
    int32_t page;       // from 0
    int32_t total;
    int32_t count;
    MSG_RESP_RANKCONSORTIA_TEMP entries[kGuildPageSize];
};
static_assert(offsetof(MSG_RESP_RANKCONSORTIA, entries) == 32 && sizeof(MSG_RESP_RANKCONSORTIA) == 952);

// Something changed in the guild; every member hears of it.
struct [[gnu::packed]] MSG_RESP_CONSORTIACHATBRO {
    static constexpr uint16_t kId = 2257;
    AnswerHead head;
    int32_t guildId;
    int64_t subjectId;
    int64_t newLeaderId;
    FixedText<32> name;  // the member's, or the guild's new one
    FixedText<32> leaderName;
    FixedText<256> proclamation;
    int32_t given;  // a donation's news: the hero shards given
    int32_t funds;
    int32_t joinCondition;
    uint8_t kind;  // E_ConsortiaChatBro
    uint8_t bannerId;
    uint8_t level;
    uint8_t reserved359;
    uint8_t buffId;
    uint8_t reserved361;
    uint8_t vote;
    uint8_t reserved363;
};
static_assert(offsetof(MSG_RESP_CONSORTIACHATBRO, proclamation) == 88 &&
              offsetof(MSG_RESP_CONSORTIACHATBRO, kind) == 356 && offsetof(MSG_RESP_CONSORTIACHATBRO, vote) == 362 &&
              sizeof(MSG_RESP_CONSORTIACHATBRO) == 364);

// The values go over the wire, so new events need numbers of their own and the old ones must not
// be renumbered. The explicit 13 matters: without it CHATBRO_RENAMED would become 10. Treat a
// number not listed here as unknown news.
enum E_ConsortiaChatBro : uint8_t {
    CHATBRO_JOINED = 0,
    CHATBRO_LEFT = 1,
    CHATBRO_JOB = 2,
    CHATBRO_EDITED = 3,
    CHATBRO_LEADER = 4,
    CHATBRO_LEVEL_UP = 5,
    CHATBRO_BUFF = 6,
    CHATBRO_BOSS_OPEN = 7,
    CHATBRO_BOSS_CLOSED = 8,
    CHATBRO_VOTE = 9,
    CHATBRO_RENAMED = 13,
};

struct [[gnu::packed]] ConsortiaVoteEntry {
    FixedText<32> name;
    int64_t userId;
    uint8_t reserved40[4];
    int32_t wealth;
    // Votes are a signed 16-bit number, so one entry can carry at most 32767.
    int16_t votes;
    uint8_t reserved50[6];
};
static_assert(offsetof(ConsortiaVoteEntry, votes) == 48 && sizeof(ConsortiaVoteEntry) == 56);

struct [[gnu::packed]] MSG_RESP_CONSORTIAVOTEINFO {
    static constexpr uint16_t kId = 2276;
    AnswerHead head;
    uint32_t total;
    uint8_t reserved8[8];
    int32_t page;
    int32_t secondsLeft;
    int32_t voted;  // 1 when the player has voted
    // Bounds the loop over entries, while total counts the whole list of candidates.
    int32_t count;
    ConsortiaVoteEntry entries[kGuildPageSize];
};
static_assert(offsetof(MSG_RESP_CONSORTIAVOTEINFO, entries) == 32 && sizeof(MSG_RESP_CONSORTIAVOTEINFO) == 592);

struct [[gnu::packed]] MSG_RESP_CONSORTIAVOTE {
    static constexpr uint16_t kId = 2278;
    AnswerHead head;
    uint8_t reserved4[12];
    int64_t userId;  // who got the vote
};
static_assert(offsetof(MSG_RESP_CONSORTIAVOTE, userId) == 16 && sizeof(MSG_RESP_CONSORTIAVOTE) == 24);

struct [[gnu::packed]] ConsortiaBossRankEntry {
    FixedText<32> name;
    uint8_t reserved32[4];
    int32_t damage;
    uint8_t reserved40[8];
};
static_assert(offsetof(ConsortiaBossRankEntry, damage) == 36 && sizeof(ConsortiaBossRankEntry) == 48);

// Equal to kGuildPageSize by value only. This one sizes the boss ranking and the prize table, so a
// change to the page size must not touch it.
constexpr size_t kBossRanks = 10;
constexpr uint8_t kHalfHoursADay = 48;

// The guild boss as the guild sees it, with the members who have hurt it most.
struct [[gnu::packed]] MSG_RESP_CONSORTIABOSSINFO {
    static constexpr uint16_t kId = 2285;
    AnswerHead head;
    int32_t bossHp;  // of the open boss
    int64_t userId;  // whom the answer is for
    int32_t done;    // the guild has fought its boss for now
    int32_t fightSeconds;
    uint8_t openBossId;  // 0 none
    uint8_t count;
    uint8_t startTimeSet;
    // Counts half hours from midnight, below kHalfHoursADay: 39 is 19:30. Slot 0 is midnight
    // itself and can't stand for no time, which is why startTimeSet must be read first.
    uint8_t startSlot;  // half hours of the day
    uint8_t reserved28[4];
    ConsortiaBossRankEntry entries[kBossRanks];
};
static_assert(offsetof(MSG_RESP_CONSORTIABOSSINFO, openBossId) == 24 &&
              offsetof(MSG_RESP_CONSORTIABOSSINFO, entries) == 32 && sizeof(MSG_RESP_CONSORTIABOSSINFO) == 512);

// The guild's boss may be fought; its hero record has come as a dungeon hero before this. Refused, its hit points are
// 0 and the refusal says why.
struct [[gnu::packed]] MSG_RESP_ENTERCONSORTIABOSS {
    // kGoneForToday: it fell or its time ran out today; kAsleep: none is awake.
    enum Refusal : uint8_t { kNone = 0, kAsleep = 1, kGoneForToday = 2, kResting = 3, kShortOfWealth = 4 };
    static constexpr uint16_t kId = 2287;
    AnswerHead head;
    int32_t bossHp;  // what is left of it
    uint8_t refusal;
    uint8_t reserved9[7];
    uint8_t bossId;
    uint8_t reserved17[3];
};
static_assert(offsetof(MSG_RESP_ENTERCONSORTIABOSS, refusal) == 8 &&
              offsetof(MSG_RESP_ENTERCONSORTIABOSS, bossId) == 16 && sizeof(MSG_RESP_ENTERCONSORTIABOSS) == 20);

struct [[gnu::packed]] ConsortiaAuthEntry {
    FixedText<32> name;
    int64_t userId;
    int32_t power;
    uint8_t reserved44[4];
};
static_assert(sizeof(ConsortiaAuthEntry) == 48);

struct [[gnu::packed]] MSG_RESP_CONSORTIAAUTHUSER {
    static constexpr uint16_t kId = 2291;
    AnswerHead head;
    // The names differ from the other paged answers: onPage is the number of entries filled here,
    // and count, further down, is the whole list's total. Looping up to count would run past the
    // ten entries once more than ten requests wait.
    uint32_t onPage;
    uint8_t reserved8[8];
    int32_t page;
    uint32_t count;  // requests waiting
    ConsortiaAuthEntry entries[kGuildPageSize];
};
static_assert(offsetof(MSG_RESP_CONSORTIAAUTHUSER, count) == 20 &&
              offsetof(MSG_RESP_CONSORTIAAUTHUSER, entries) == 24 && sizeof(MSG_RESP_CONSORTIAAUTHUSER) == 504);

struct [[gnu::packed]] MSG_RESP_DEALCONSORTIAAUTHUSER {
    enum Result : uint32_t { kDealt = 0, kFull = 1, kApplicantTaken = 2 };
    static constexpr uint16_t kId = 2293;
    AnswerHead head;
    uint32_t result;
};

struct [[gnu::packed]] MSG_RESP_CONSORTIAERROR {
    enum Code : uint32_t { kNotInAGuild = 1 };
    static constexpr uint16_t kId = 2294;
    AnswerHead head;
    uint32_t code;
};

// The player's own place on the boss's damage ranking, and the prize of each rewarded place.
struct [[gnu::packed]] MSG_RESP_CONSORTIABOSSINFO_SELF {
    static constexpr uint16_t kId = 2295;
    AnswerHead head;
    uint8_t reserved4[12];
    // Counted from 0 like the index of rankRewards, so rank 2 is third place and its prize is
    // rankRewards[2]. The field can hold far more than 9, so check it against rewardedRanks and
    // kBossRanks before using it as an index.
    uint16_t rank;  // from 0
    uint8_t reserved18[6];
    int32_t damage;
    int32_t reward;
    uint8_t rewardedRanks;
    uint8_t reserved33[3];
    int32_t rankRewards[kBossRanks];  // of ranks 1 to 10
    uint8_t rewardKind;
    uint8_t reserved77[3];
    int32_t secondReward;
    uint8_t secondRewardKind;
    uint8_t reserved85[3];
};
static_assert(offsetof(MSG_RESP_CONSORTIABOSSINFO_SELF, rank) == 16 &&
              offsetof(MSG_RESP_CONSORTIABOSSINFO_SELF, rankRewards) == 36 &&
              offsetof(MSG_RESP_CONSORTIABOSSINFO_SELF, rewardKind) == 76 &&
              offsetof(MSG_RESP_CONSORTIABOSSINFO_SELF, secondRewardKind) == 84 &&
              sizeof(MSG_RESP_CONSORTIABOSSINFO_SELF) == 88);

struct [[gnu::packed]] MSG_RESP_CONSORTIABOSSSETTIME {
    static constexpr uint16_t kId = 2299;
    AnswerHead head;
};

// One of the goods of the guild market.
struct [[gnu::packed]] WoodInfo {
    uint8_t count;
    uint8_t sold;      // 1 sold
    uint8_t currency;  // 0 guild wealth, 1 gems, 2 money
    uint8_t reserved3[5];
    int32_t pointsNeeded;  // guild points; 0 none
    int32_t price;         // 0 free
    // Only the low 16 bits count, so 65536 would read as 0 and look like an empty slot. Ids must
    // stay within 16 bits, though the field has 32.
    int32_t itemId;        // read as 16 bits; 0 an empty slot
};
static_assert(offsetof(WoodInfo, pointsNeeded) == 8 && offsetof(WoodInfo, itemId) == 16 && sizeof(WoodInfo) == 20);

constexpr size_t kMarketGoods = 15;

struct [[gnu::packed]] MSG_RESP_CONSORTIA_SHOP_INFO {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1 };
    static constexpr uint16_t kId = 2301;
    AnswerHead head;
    uint8_t result;  // 0 accepted
    uint8_t reserved5[3];
    int32_t refreshesUsed;  // today
    uint8_t reserved12[4];
    // Lies inside the answer, so copying a new answer over a kept one replaces this value too.
    // Carry it across if it must outlive the copy.
    int64_t refreshAsked;             // the refresh already asked for; kept by the game
    int64_t nextRefresh;              // server time
    // Three tabs of 15 slots, laid out tab after tab. An entry lies at 32 + 20 * (15 * tab +
    // slot): the first rare good is at 332 and the last reward at 912.
    WoodInfo goods[3][kMarketGoods];  // common, rare, reward
    uint8_t reserved932[4];
};
static_assert(offsetof(MSG_RESP_CONSORTIA_SHOP_INFO, goods) == 32 && sizeof(MSG_RESP_CONSORTIA_SHOP_INFO) == 936);

struct [[gnu::packed]] MSG_RESP_CONSORTIA_SHOP_BUY_ITEM {
    // A price that the player cannot pay is refused by the goods' currency.
    enum Result : uint32_t { kBought = 0, kRefused = 1, kShortOfWealth = 2, kShortOfGems = 3, kShortOfMoney = 4 };
    static constexpr uint16_t kId = 2303;
    AnswerHead head;
    uint32_t result;  // 0 bought
    uint32_t listKind;
    // Take 1 off a number to get the slot's index: 3, 7, 0 means goods[..][2] and goods[..][6].
    // When all 15 are listed there is no closing 0, so the loop must stop at kMarketGoods as well.
    Packed<uint32_t> numbers[kMarketGoods];  // from 1, ending at the first 0
};
static_assert(offsetof(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM, numbers) == 12 &&
              sizeof(MSG_RESP_CONSORTIA_SHOP_BUY_ITEM) == 72);

struct [[gnu::packed]] MSG_RESP_CONSORTIASHOPREFRESHITEM {
    static constexpr uint16_t kId = 2305;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_CARAVAN_SYNC {
    static constexpr uint16_t kId = 2306;
    AnswerHead head;
    uint32_t level;
    uint32_t exp;
};
static_assert(sizeof(MSG_RESP_CARAVAN_SYNC) == 12);

// A withdrawal from the guild's storage.
struct [[gnu::packed]] MSG_RESP_GET_STORGE_MONEY {
    static constexpr uint16_t kId = 2308;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint8_t reserved16[4];
    // At offset 20 here but at 16 in the payment answer, which has no reserved block before it and
    // doesn't report the player's money. The two answers can't be read through one struct.
    uint32_t storage;
    uint32_t money;  // the player's, after it
};
static_assert(offsetof(MSG_RESP_GET_STORGE_MONEY, money) == 24 && sizeof(MSG_RESP_GET_STORGE_MONEY) == 28);

// A payment into the guild's storage.
struct [[gnu::packed]] MSG_RESP_STORGE_MONEY {
    static constexpr uint16_t kId = 2310;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    uint32_t storage;
};
static_assert(offsetof(MSG_RESP_STORGE_MONEY, storage) == 16 && sizeof(MSG_RESP_STORGE_MONEY) == 20);

struct [[gnu::packed]] MSG_RESP_CONSORTIARENAME {
    // Jumps from 2 to 7, so the values can't index a table of messages without a gap. A switch
    // with a default suits them better.
    enum Result : uint32_t { kRenamed = 0, kTaken = 1, kUnusable = 2, kCannotPay = 7 };
    static constexpr uint16_t kId = 2312;
    AnswerHead head;
    uint32_t result;  // 0 renamed
    // Names the player behind the change, which lets a receiver tell its own rename from someone
    // else's. Being 64 bits wide, it fills bytes 8 to 15 and puts guildId at 16.
    int64_t renamerId;
    int32_t guildId;
    FixedText<32> name;
};
static_assert(offsetof(MSG_RESP_CONSORTIARENAME, name) == 20 && sizeof(MSG_RESP_CONSORTIARENAME) == 52);
