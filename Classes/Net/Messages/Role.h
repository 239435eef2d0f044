// The player's own role: its record, name, balances, settings and tutorial progress.
#pragma once

#include "Net/Messages/Wire.h"

constexpr int32_t kRenameItemId = 48;

// What a balance update is about.
enum class Currency : uint8_t {
    // The numbers are the one-byte codes of the wire, so they can't be renumbered. 7, 10 and 12 to
    // 15 have no name here, and a switch over a received kind needs a branch for such values.
    Money = 0,
    Honor = 1,
    Crystal = 2,
    Credit = 3,  // gems
    BattlePower = 4,
    HeroClip = 5,
    GuildMoney = 6,  // the member's own guild wealth, not the guild's funds
    MeritWealth = 8,
    BlueEssence = 9,
    ConsumptionScore = 11,
    RedEssence = 16,
    GuildPoints = 17,
    SteelClip = 18,
    EquipClip = 19,
    // Kept apart from BattlePower; the role record likewise has two fields, battlePower at byte
    // 100 and currentBattlePower at byte 496.
    CurrentBattlePower = 20,
    RainbowStone = 21,
};

// Shared by the answers to creating a role and to changing a name. A byte from the wire can hold
// 2, 3 or another unnamed value, which a test against Accepted alone counts as a failure.
enum class NameResult : uint8_t { Accepted = 0, Refused = 1, Taken = 4, TooLong = 5 };

// Two bytes; six of them fill bytes 364 to 375 of the role record, so another field here would
// shift everything from consumptionScore on.
struct [[gnu::packed]] TeamDefendLevel {
    uint8_t baseId;
    uint8_t level;
};

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_CREATEROLE {
    static constexpr uint16_t kId = 1000;
    MsgHead head;
    int64_t userId;
    // TerminatedText here and FixedText in MSG_REQUEST_CHANGENAME both take 32 bytes, so the size
    // checks would not notice one put in place of the other.
    TerminatedText<32> name;
    uint8_t reserved48[8];
};
static_assert(offsetof(MSG_REQUEST_CREATEROLE, name) == 16 && sizeof(MSG_REQUEST_CREATEROLE) == 56);

struct [[gnu::packed]] MSG_REQUEST_UPDATEGUIDE {
    static constexpr uint16_t kId = 1021;
    MsgHead head;
    uint8_t reserved8[8];
    // A set of bits, not a step number: 5 means the steps of bits 0 and 2.
    // MSG_REQUEST_UPDATEGUIDESUB has the same layout for another set; the role record keeps the
    // two apart as guideStep and guideSub.
    int32_t stepBits;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_UPDATEGUIDE, stepBits) == 16 && sizeof(MSG_REQUEST_UPDATEGUIDE) == 24);

struct [[gnu::packed]] MSG_REQUEST_UPDATEGUIDESUB {
    static constexpr uint16_t kId = 1028;
    MsgHead head;
    uint8_t reserved8[8];
    int32_t guideBits;
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_REQUEST_UPDATEGUIDESUB, guideBits) == 16 && sizeof(MSG_REQUEST_UPDATEGUIDESUB) == 24);

struct [[gnu::packed]] MSG_REQUEST_REFUSEGIFTFLAG {
    static constexpr uint16_t kId = 1030;
    MsgHead head;
    uint8_t reserved8[8];
    int8_t refuse;
    uint8_t reserved17[7];
};
static_assert(offsetof(MSG_REQUEST_REFUSEGIFTFLAG, refuse) == 16 && sizeof(MSG_REQUEST_REFUSEGIFTFLAG) == 24);

struct [[gnu::packed]] MSG_REQUEST_GAINVIPAWARD {
    static constexpr uint16_t kId = 1035;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GAINNOBILITYAWARD {
    static constexpr uint16_t kId = 1037;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_UPDATENOTIFYCONFIG {
    static constexpr uint16_t kId = 1059;
    MsgHead head;
    // Sixty-four bits at byte 8, the same place as in MSG_RESP_UPDATENOTIFYCONFIG, where four
    // spare bytes make up for the shorter head.
    uint64_t flags;
};
static_assert(sizeof(MSG_REQUEST_UPDATENOTIFYCONFIG) == 16);

struct [[gnu::packed]] MSG_REQUEST_CHANGENAME {
    static constexpr uint16_t kId = 2523;
    MsgHead head;
    int64_t userId;
    FixedText<32> name;
    int32_t itemId;
    uint8_t reserved52[4];
};
static_assert(offsetof(MSG_REQUEST_CHANGENAME, itemId) == 48 && sizeof(MSG_REQUEST_CHANGENAME) == 56);

struct [[gnu::packed]] MSG_REQUEST_HALVEXCASH {
    static constexpr uint16_t kId = 4001;
    MsgHead head;
    int64_t userId;
};
static_assert(sizeof(MSG_REQUEST_HALVEXCASH) == 16);

// ---- Answers

// The bits of the role's `optionBits`.
namespace RoleOption {
// These are masks to be tested with &, not values to compare: 0x0A has kBattlesRecorded and
// kArenaReplays set and kMailReplays clear. Bit 0x01 has no name, so optionBits can be nonzero
// with none of the three set.
constexpr int16_t kBattlesRecorded = 0x02;
constexpr int16_t kMailReplays = 0x04;
constexpr int16_t kArenaReplays = 0x08;
}  // namespace RoleOption

// The own role, as the last message of a login, or the owner of a city that is visited or attacked.
struct [[gnu::packed]] MSG_DBSERVER_ROLEINFO {
    static constexpr uint16_t kId = 507;
    AnswerHead head;
    // The number in a reserved name is the byte at which the gap starts: this one begins at 4,
    // behind the head, and userId follows at 8. After a change, the next such name tells whether
    // the fields still line up.
    uint8_t reserved4[4];
    int64_t userId;
    uint8_t reserved16[8];
    FixedText<32> name;
    uint8_t reserved56[4];
    int32_t credit;
    int32_t money;
    int32_t honor;
    int32_t crystal;
    uint32_t exp;
    uint32_t muteTime;
    uint32_t logoutTime;
    uint8_t reserved88[4];
    // 2500 stands for a quarter and 10000 for the whole; the 16 bits reach 65535, or 6.5535.
    uint16_t plunderScale;  // ten-thousandths; other players only
    int16_t optionBits;  // RoleOption
    uint8_t refuseGift;
    // Add 1 to get the level: 0 is level 1 and 29 is level 30.
    uint8_t levelIndex;  // level - 1
    // MSG_RESP_BANROLE comes before the record of a barred role, so its notice has to be kept
    // until this byte is read.
    uint8_t blocked;
    uint8_t reserved99[1];
    uint32_t battlePower;
    uint8_t shopStatus;
    uint8_t buildQueueMax;
    uint8_t unlockedHeroSlots;
    uint8_t racingUsed;  // arena-ladder attempts
    uint8_t reserved108[4];
    int32_t heroClips;
    uint32_t protectionSeconds;
    uint16_t deadSoldiers;
    uint8_t dungeonAttempts;
    uint8_t reserved123[1];
    uint32_t dungeonRefreshSeconds;
    int32_t recruitHonor;
    uint8_t reserved132[4];
    int32_t guideStep;   // a bit per finished first-time step
    uint8_t friendFlag;  // other players only
    uint8_t reserved141[2];
    uint8_t freeRacingRefreshes;
    // A calendar clock, in contrast to serverTimeShort, which starts again with the server's day;
    // MSG_RESP_INITDAILYDATA brings a new value for each of the two.
    int64_t serverTimeLong;  // seconds since 1970
    uint32_t cashReward;
    uint8_t reserved156[4];
    int32_t spareValue;
    uint8_t reserved164[4];
    int32_t guildMoney;       // the member's own guild wealth
    uint8_t guildBuffIds[4];  // 0 for none
    uint8_t guildBuffCounts[4];
    uint8_t reserved180[11];
    uint8_t messengerVip;
    uint8_t reserved192[10];
    uint8_t giftsAcceptedToday;
    uint8_t reserved203[1];
    int32_t spareValue2;
    int32_t guideSub;  // a bit per finished feature guide
    uint8_t reserved212[4];
    uint8_t nobilityAwardTaken;
    uint8_t reserved217[1];
    uint8_t presentationKind;
    uint8_t weakNetAllowed;
    uint8_t reserved220[4];
    int32_t presentationValue;
    uint8_t reserved228[5];
    uint8_t loginDays;
    uint8_t dailyAwardState;
    uint8_t goodsMailCount;
    uint8_t reserved236[26];
    uint8_t onlineAwardStage;
    uint8_t onlineAwardState;
    int32_t onlineSeconds;
    uint8_t reserved268[21];
    uint8_t itemUseLimit;
    uint8_t leagueLevel;
    uint8_t leagueAttempts;
    uint8_t reserved292[4];
    int32_t leagueHonor;
    uint8_t reserved300[8];
    int32_t meritWealth;
    uint8_t itemShopRefreshes;
    uint8_t reserved313[2];
    uint8_t itemUseTimes;
    uint8_t reserved316[2];
    uint8_t unlockedBagSlots;
    uint8_t reserved319[17];
    int64_t serverTimeShort;  // seconds into the server's day
    uint32_t blueEssence;
    uint32_t redEssence;
    uint8_t reserved352[1];
    uint8_t teamDefendUpgrading;  // building id
    uint8_t reserved354[6];
    int32_t teamDefendUpgradeSeconds;
    TeamDefendLevel teamDefendLevels[6];
    uint32_t consumptionScore;
    // A full list of 25 has no closing 0, so a loop has to stop at the end of the array too.
    uint8_t hallowIds[25];  // 0 ends the list
    uint8_t reserved405[3];
    uint32_t monthCardEnd;
    uint32_t monthCardLastClaim;
    uint8_t reserved416[8];
    uint64_t notifyConfig;
    uint8_t reserved432[4];
    int32_t guildPoints;
    int32_t freeWorldChats;
    int32_t paidWorldChats;
    uint8_t reserved448[4];
    uint32_t dungeonAttemptsBought;
    uint8_t rolledTalentIds[10];
    uint8_t reserved466[2];
    int32_t steelClips;
    int32_t equipClips;
    int32_t shrineLevel;
    int32_t shrinePower;
    int16_t jewelrySlots;
    uint8_t timeZoneHours;
    uint8_t reserved487[1];
    int64_t lastFreeRecruitTime;
    int32_t currentBattlePower;
    int32_t daysAway;
    uint32_t totalCharged;
    uint16_t vipSandTimes;
    uint16_t vipRobTimes;
    uint8_t reserved512[4];
    uint32_t territoryRewardFlags;
    uint8_t reserved520[8];
    int32_t territoryScore;
    int32_t territoryKills;
    int32_t territoryStamina;
    int32_t staminaRefreshOffset;
    uint16_t manualRevives;
    uint16_t staminaSupplies;
    uint8_t reserved548[4];
    int32_t rainbowStone;
    uint8_t reserved556[4];
};
// The last field and the total are what is checked. A field added or dropped shows up here, but
// two neighbours of equal width that change places still pass, so the order has to be kept by
// hand.
static_assert(offsetof(MSG_DBSERVER_ROLEINFO, rainbowStone) == 552 && sizeof(MSG_DBSERVER_ROLEINFO) == 560);

struct [[gnu::packed]] MSG_RESP_CREATEROLE {
    static constexpr uint16_t kId = 1001;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    NameResult result;
    // Three spare bytes put the name at 20; MSG_RESP_CHANGENAME has none there, and its name
    // follows the result directly at 17. Both answers are 56 bytes long, so their length can't
    // tell them apart.
    uint8_t reserved17[3];
    FixedText<32> name;
    uint8_t reserved52[4];
};
static_assert(offsetof(MSG_RESP_CREATEROLE, name) == 20 && sizeof(MSG_RESP_CREATEROLE) == 56);

struct [[gnu::packed]] MSG_RESP_UPDATEMONEY {
    static constexpr uint16_t kId = 1006;
    AnswerHead head;
    Currency kind;
    uint8_t reserved5[3];
    // Replaces the old balance instead of adding to it: with 500 on hand and 120 spent, 380
    // arrives. Applying the same message twice leaves the same balance.
    int32_t value;  // the new balance
};
static_assert(sizeof(MSG_RESP_UPDATEMONEY) == 12);

struct [[gnu::packed]] MSG_RESP_GAINVIPAWARD {
    static constexpr uint16_t kId = 1036;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GAINNOBILITYAWARD {
    static constexpr uint16_t kId = 1038;
    AnswerHead head;
    uint8_t taken;
    uint8_t reserved5[3];
};

struct [[gnu::packed]] MSG_RESP_PRESENTATIONNOTIFY {
    static constexpr uint16_t kId = 1039;
    AnswerHead head;
    // The same pair as presentationKind and presentationValue in the role record, with the value
    // four bytes wide in both.
    uint8_t kind;
    uint8_t reserved5[3];
    int32_t value;
    uint8_t reserved12[4];
};
static_assert(sizeof(MSG_RESP_PRESENTATIONNOTIFY) == 16);

// A new day has begun.
struct [[gnu::packed]] MSG_RESP_INITDAILYDATA {
    static constexpr uint16_t kId = 1047;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t timeLong;
    int64_t timeShort;
    uint8_t timeZoneHours;
    uint8_t reserved25[7];
};
static_assert(offsetof(MSG_RESP_INITDAILYDATA, timeZoneHours) == 24 && sizeof(MSG_RESP_INITDAILYDATA) == 32);

struct [[gnu::packed]] MSG_RESP_UPDATENOTIFYCONFIG {
    static constexpr uint16_t kId = 1060;
    AnswerHead head;
    uint8_t reserved4[4];
    uint64_t flags;
};
static_assert(sizeof(MSG_RESP_UPDATENOTIFYCONFIG) == 16);

struct [[gnu::packed]] MSG_RESP_CHANGENAME {
    static constexpr uint16_t kId = 2524;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    NameResult result;
    FixedText<32> name;
    uint8_t reserved49[7];
};
static_assert(offsetof(MSG_RESP_CHANGENAME, name) == 17 && sizeof(MSG_RESP_CHANGENAME) == 56);

struct [[gnu::packed]] MSG_RESP_HALVEXCASH {
    static constexpr uint16_t kId = 4002;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t userId;
    // Signed for the sake of the -1, which has to be caught before the number is stored as a
    // balance.
    int32_t credit;  // -1 when the session has expired
    uint8_t reserved20[4];
};
static_assert(offsetof(MSG_RESP_HALVEXCASH, credit) == 16 && sizeof(MSG_RESP_HALVEXCASH) == 24);

// Why the role is barred, sent ahead of a role record that says it is.
struct [[gnu::packed]] MSG_RESP_BANROLE {
    static constexpr uint16_t kId = 5012;
    AnswerHead head;
    uint8_t reserved4[4];
    FixedText<256> notice;  // UTF-8, shown as it stands
    uint8_t reserved264[20];
};
static_assert(offsetof(MSG_RESP_BANROLE, notice) == 8 && sizeof(MSG_RESP_BANROLE) == 284);
