// Time-limited activities, invitations and the returning-player gift.
#pragma once

#include "Net/Messages/Wire.h"

// One reward tier of an activity.
struct [[gnu::packed]] ActiveRewardInfo {
    uint32_t threshold;  // 0 for an unused tier
    Packed<uint32_t> itemIds[10];
    Packed<uint32_t> counts[10];
    uint32_t boxIcon;
};
static_assert(sizeof(ActiveRewardInfo) == 88);

// An activity as the server describes it; the activity screens read it.
struct [[gnu::packed]] ActiveInfo {
    uint32_t id;
    uint8_t reserved4[20];
    uint32_t endTime;
    uint8_t reserved28[4];
    ActiveRewardInfo tiers[10];
    uint32_t bestItem;
    uint32_t bestHero;
    uint8_t reserved920[4];
    uint32_t kind;
};
static_assert(offsetof(ActiveInfo, tiers) == 32 && offsetof(ActiveInfo, kind) == 924 && sizeof(ActiveInfo) == 928);

// The player's progress in one activity.
struct [[gnu::packed]] ActiveSchedule {
    uint32_t activityId;
    uint32_t progress;
    uint32_t claimed;
};
static_assert(sizeof(ActiveSchedule) == 12);

// The lucky-bingo card of the activity of kind 4.
struct [[gnu::packed]] LuckBingoConfig {
    uint8_t moneyKind;  // of each stamp's reward: 1 money, 2 crystal, 3 honour, 4 hero shards, 5 red, 6 blue essence
    uint8_t expFactor;
    uint16_t expStep;     // the progress that earns a stamp is their product
    int32_t moneyAmount;  // of each stamp's reward
    Packed<uint16_t> giftIds[20];  // the gift pack of each line reward, clockwise from the top-left corner
};
static_assert(sizeof(LuckBingoConfig) == 48);

// The player's bingo card.
struct [[gnu::packed]] LuckBingoState {
    uint8_t bigRewardTaken;
    uint8_t reserved1[3];
    int32_t expValue;     // towards the next stamp
    int32_t freeChances;  // stamps to place
    Packed<int32_t> grid[4][4];  // 0: the cell is not stamped
    Packed<int32_t> linesTaken[20];
};
static_assert(offsetof(LuckBingoState, grid) == 12 && offsetof(LuckBingoState, linesTaken) == 76 &&
              sizeof(LuckBingoState) == 156);

// One line of the lamp-wish log.
struct [[gnu::packed]] LampWishRecord {
    uint16_t itemId;  // 0 ends the page
    uint8_t reserved2[2];
    uint32_t count;
    uint32_t time;  // seconds since 1970
    uint8_t reserved12[4];
};
static_assert(sizeof(LampWishRecord) == 16);

// Ten reward sets: the leading non-zero item ids of each, with their counts.
struct [[gnu::packed]] ActiveRewardSet {
    Packed<int32_t> itemIds[10];
    Packed<int32_t> counts[10];
};
static_assert(sizeof(ActiveRewardSet) == 80);

constexpr uint32_t kLuckBingoActivity = 4;
constexpr int kLuckBingoBigReward = 20;  // the position of the full card's reward

// ---- Requests

struct [[gnu::packed]] MSG_REQUEST_ACTIVEINFO {
    static constexpr uint16_t kId = 3500;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_ACTIVEREWARD {
    static constexpr uint16_t kId = 3503;
    MsgHead head;
    uint32_t activityId;
};
static_assert(sizeof(MSG_REQUEST_ACTIVEREWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_CHECKLUCKBINGO {
    static constexpr uint16_t kId = 3505;
    MsgHead head;
    int32_t activityId;
    int32_t cell;
};
static_assert(offsetof(MSG_REQUEST_CHECKLUCKBINGO, cell) == 12 && sizeof(MSG_REQUEST_CHECKLUCKBINGO) == 16);

struct [[gnu::packed]] MSG_REQUEST_GETREWARDLUCKBINGO {
    static constexpr uint16_t kId = 3507;
    MsgHead head;
    int32_t activityId;
    int32_t position;
};
static_assert(offsetof(MSG_REQUEST_GETREWARDLUCKBINGO, position) == 12 && sizeof(MSG_REQUEST_GETREWARDLUCKBINGO) == 16);

struct [[gnu::packed]] MSG_REQUEST_LAMPWISHGETREWARD {
    static constexpr uint16_t kId = 3511;
    MsgHead head;
    int32_t activityId;
};
static_assert(sizeof(MSG_REQUEST_LAMPWISHGETREWARD) == 12);

struct [[gnu::packed]] MSG_REQUEST_LAMPWISH {
    static constexpr uint16_t kId = 3513;
    MsgHead head;
    int32_t activityId;
};
static_assert(sizeof(MSG_REQUEST_LAMPWISH) == 12);

struct [[gnu::packed]] MSG_REQUEST_LAMPWISHRECORD {
    static constexpr uint16_t kId = 3515;
    MsgHead head;
    int32_t activityId;
    int32_t page;
};
static_assert(offsetof(MSG_REQUEST_LAMPWISHRECORD, page) == 12 && sizeof(MSG_REQUEST_LAMPWISHRECORD) == 16);

struct [[gnu::packed]] MSG_REQUEST_INPUTINVITECODE {
    static constexpr uint16_t kId = 3519;
    MsgHead head;
    FixedText<32> code;
};
static_assert(sizeof(MSG_REQUEST_INPUTINVITECODE) == 40);

struct [[gnu::packed]] MSG_REQUEST_INVITEINFO {
    static constexpr uint16_t kId = 3521;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GETINVITEREWARD {
    static constexpr uint16_t kId = 3523;
    MsgHead head;
    uint8_t taskKind;
    uint8_t reserved9[3];
    int32_t threshold;
};
static_assert(offsetof(MSG_REQUEST_GETINVITEREWARD, threshold) == 12 && sizeof(MSG_REQUEST_GETINVITEREWARD) == 16);

struct [[gnu::packed]] MSG_REQUEST_INVITECODE {
    static constexpr uint16_t kId = 3525;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_INVITEACTIVEINFO {
    static constexpr uint16_t kId = 3527;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_REGRESSIONINFO {
    static constexpr uint16_t kId = 3529;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_GETREGRESSIONREWARD {
    static constexpr uint16_t kId = 3531;
    MsgHead head;
};

struct [[gnu::packed]] MSG_REQUEST_LAMPWISH10 {
    static constexpr uint16_t kId = 3533;
    MsgHead head;
    int32_t activityId;
    int32_t count;
};
static_assert(offsetof(MSG_REQUEST_LAMPWISH10, count) == 12 && sizeof(MSG_REQUEST_LAMPWISH10) == 16);

// ---- Answers

// One of the messages of a batch; the activity screens read the rest.
struct [[gnu::packed]] MSG_RESP_ACTIVE_INFO {
    static constexpr uint16_t kId = 3501;
    static constexpr uint8_t kFirst = 0, kMiddle = 1, kLast = 2;
    AnswerHead head;
    uint8_t batchPosition;
    uint8_t reserved5[3];
    ActiveInfo activity;      // id 0: none in this message
    ActiveSchedule schedule;  // activity id 0: none
    LuckBingoConfig bingo;    // for the activity of kind 4
    int16_t wishCharge;       // 0: unchanged
    uint8_t reserved998[2];
};
static_assert(offsetof(MSG_RESP_ACTIVE_INFO, activity) == 8 && offsetof(MSG_RESP_ACTIVE_INFO, schedule) == 936 &&
              offsetof(MSG_RESP_ACTIVE_INFO, bingo) == 948 && offsetof(MSG_RESP_ACTIVE_INFO, wishCharge) == 996 &&
              sizeof(MSG_RESP_ACTIVE_INFO) == 1000);

struct [[gnu::packed]] MSG_RESP_ACTIVEUSERINFO {
    static constexpr uint16_t kId = 3502;
    AnswerHead head;
    ActiveSchedule schedule;
};
static_assert(sizeof(MSG_RESP_ACTIVEUSERINFO) == 16);

struct [[gnu::packed]] MSG_RESP_ACTIVE_REWARD {
    enum Result : uint8_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3504;
    AnswerHead head;
    ActiveRewardSet sets[10];
    uint8_t result;
};
static_assert(offsetof(MSG_RESP_ACTIVE_REWARD, result) == 804);

struct [[gnu::packed]] MSG_RESP_CHECK_LUCKBINGO {
    static constexpr uint16_t kId = 3506;
    AnswerHead head;
};

struct [[gnu::packed]] MSG_RESP_GETREWARD_LUCKBINGO {
    enum Result : uint8_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3508;
    AnswerHead head;
    uint32_t itemId;
    uint32_t count;
    uint8_t result;
};
static_assert(offsetof(MSG_RESP_GETREWARD_LUCKBINGO, result) == 12 && sizeof(MSG_RESP_GETREWARD_LUCKBINGO) == 13);

struct [[gnu::packed]] MSG_RESP_UPDATE_LUCKBINGO {
    static constexpr uint16_t kId = 3509;
    AnswerHead head;
    LuckBingoState state;
};
static_assert(sizeof(MSG_RESP_UPDATE_LUCKBINGO) == 160);

// The player's lamp wish.
struct [[gnu::packed]] LampWishState {
    int32_t wishes;    // to be made now
    int32_t progress;  // against the tiers' thresholds
    int32_t claimed;   // the threshold of the highest tier taken
    int32_t charged;   // gems bought during the activity
};
static_assert(sizeof(LampWishState) == 16);

struct [[gnu::packed]] MSG_RESP_UPDATE_LAMPWISH {
    static constexpr uint16_t kId = 3510;
    AnswerHead head;
    LampWishState state;
};
static_assert(sizeof(MSG_RESP_UPDATE_LAMPWISH) == 20);

struct [[gnu::packed]] MSG_RESP_GETREWARD_LAMPWISH {
    enum Result : uint8_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3512;
    AnswerHead head;
    ActiveRewardSet sets[10];
    uint8_t result;
};
static_assert(offsetof(MSG_RESP_GETREWARD_LAMPWISH, result) == 804);

struct [[gnu::packed]] MSG_RESP_LAMP_WISH {
    enum Result : uint8_t { kWished = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3514;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    int16_t itemId;
    uint8_t reserved10[2];
    uint32_t count;
};
static_assert(offsetof(MSG_RESP_LAMP_WISH, itemId) == 8 && offsetof(MSG_RESP_LAMP_WISH, count) == 12 &&
              sizeof(MSG_RESP_LAMP_WISH) == 16);

struct [[gnu::packed]] MSG_RESP_LAMPWISH_RECORD {
    enum Result : uint8_t { kPageFollows = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3516;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    uint32_t page;
    uint8_t reserved12[4];
    LampWishRecord records[10];
};
static_assert(offsetof(MSG_RESP_LAMPWISH_RECORD, records) == 16 && sizeof(MSG_RESP_LAMPWISH_RECORD) == 176);

struct [[gnu::packed]] MSG_RESP_LUCKBINGO_USERINFO {
    static constexpr uint16_t kId = 3517;
    AnswerHead head;
    uint8_t reserved4[4];
    LuckBingoState state;
};
static_assert(offsetof(MSG_RESP_LUCKBINGO_USERINFO, state) == 8 && sizeof(MSG_RESP_LUCKBINGO_USERINFO) == 164);

struct [[gnu::packed]] MSG_RESP_LAMPWISH_USERINFO {
    static constexpr uint16_t kId = 3518;
    AnswerHead head;
    uint8_t reserved4[4];
    LampWishState state;
};
static_assert(offsetof(MSG_RESP_LAMPWISH_USERINFO, state) == 8 && sizeof(MSG_RESP_LAMPWISH_USERINFO) == 24);

// The invitation programme's rewards. Kind 1 is credit, which the screens show as the item 3001.
constexpr uint8_t kInviteCreditKind = 1;
constexpr uint16_t kInviteCreditItem = 3001;

constexpr size_t kInviteTaskCount = 10;
constexpr size_t kInviteTaskRewards = 6;
constexpr size_t kInviteNewRewards = 6;  // of which the screens show the first five
constexpr size_t kInviteCodeWidth = 10;

// What a new player gets for entering a friend's code.
struct [[gnu::packed]] InviteNewReward {
    uint8_t kind;
    uint8_t reserved1;
    uint16_t count;
    uint16_t itemId;
};
static_assert(sizeof(InviteNewReward) == 6);

// The progress of the friends whom the player invited, by reward task kind.
struct [[gnu::packed]] InviteScheduleInfo {
    uint8_t kind;  // 0 for an unused entry
    uint8_t reserved1[3];
    int32_t progress;
    int32_t claimed;  // the threshold of the highest reward taken
};
static_assert(offsetof(InviteScheduleInfo, claimed) == 8 && sizeof(InviteScheduleInfo) == 12);

struct [[gnu::packed]] InviteTaskReward {
    uint32_t threshold;  // the progress that earns it; 0 for none
    uint8_t kind;
    uint8_t reserved5;
    uint16_t count;
    uint16_t itemId;
    uint8_t reserved10[2];
};
static_assert(offsetof(InviteTaskReward, itemId) == 8 && sizeof(InviteTaskReward) == 12);

// One reward task: six rewards earned as the invited friends' progress in the task's kind grows.
struct [[gnu::packed]] InviteActiveInfo {
    uint8_t kind;  // 0 ends the list
    uint8_t reserved1[3];
    InviteTaskReward rewards[kInviteTaskRewards];
};
static_assert(offsetof(InviteActiveInfo, rewards) == 4 && sizeof(InviteActiveInfo) == 76);

struct [[gnu::packed]] InviteGainedItem {
    uint16_t count;
    uint16_t itemId;  // 0 ends the list
    uint8_t reserved4[2];
};
static_assert(sizeof(InviteGainedItem) == 6);

struct [[gnu::packed]] MSG_RESP_INPUT_INVITE_CODE {
    enum Result : uint8_t { kAccepted = 0, kRefused = 1, kBagFull = 2 };
    static constexpr uint16_t kId = 3520;
    AnswerHead head;
    uint8_t result;  // 0 when the code was taken
    uint8_t reserved5[3];
    InviteGainedItem items[10];
};
static_assert(offsetof(MSG_RESP_INPUT_INVITE_CODE, items) == 8 && sizeof(MSG_RESP_INPUT_INVITE_CODE) == 68);

struct [[gnu::packed]] MSG_RESP_INVITE_INFO {
    static constexpr uint16_t kId = 3522;
    AnswerHead head;
    int32_t invitedPlayers;
    Packed<uint32_t> rewardTaken[2];  // the new player's reward is taken when either is not 0
    InviteScheduleInfo schedule[kInviteTaskCount];
};
static_assert(offsetof(MSG_RESP_INVITE_INFO, schedule) == 16 && sizeof(MSG_RESP_INVITE_INFO) == 136);

struct [[gnu::packed]] MSG_RESP_GET_INVITE_REWARD {
    enum Result : uint8_t { kGiven = 0, kRefused = 1, kBagFull = 2 };
    static constexpr uint16_t kId = 3524;
    AnswerHead head;
    uint8_t result;  // 0 when the reward was given
    uint8_t reserved5;
    InviteNewReward rewards[kInviteTaskRewards];
};
static_assert(offsetof(MSG_RESP_GET_INVITE_REWARD, rewards) == 6 && sizeof(MSG_RESP_GET_INVITE_REWARD) == 42);

struct [[gnu::packed]] MSG_RESP_INVITE_CODE {
    static constexpr uint16_t kId = 3526;
    AnswerHead head;
    FixedText<kInviteCodeWidth> code;
    uint8_t reserved14[2];
};
static_assert(offsetof(MSG_RESP_INVITE_CODE, code) == 4 && sizeof(MSG_RESP_INVITE_CODE) == 16);

struct [[gnu::packed]] MSG_RESP_INVITE_ACTIVE_INFO {
    static constexpr uint16_t kId = 3528;
    AnswerHead head;
    uint8_t reserved4[4];
    int64_t invitationTime;  // seconds since 1970: when the programme ends
    InviteNewReward newRewards[kInviteNewRewards];
    InviteActiveInfo tasks[kInviteTaskCount];
};
static_assert(offsetof(MSG_RESP_INVITE_ACTIVE_INFO, newRewards) == 16 &&
              offsetof(MSG_RESP_INVITE_ACTIVE_INFO, tasks) == 52 && sizeof(MSG_RESP_INVITE_ACTIVE_INFO) == 812);

// The returning player's rewards: from which day on, and for how many days.
struct [[gnu::packed]] MSG_RESP_REGRESSIONINFO {
    static constexpr uint16_t kId = 3530;
    AnswerHead head;
    int32_t firstRewardDay;
    int32_t rewardDays;
    uint8_t rest[48];
};
static_assert(offsetof(MSG_RESP_REGRESSIONINFO, rewardDays) == 8 && sizeof(MSG_RESP_REGRESSIONINFO) == 60);

struct [[gnu::packed]] MSG_RESP_GET_REGRESSION_REWARD {
    enum Result : uint8_t { kGiven = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3532;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    Packed<int32_t> itemIds[6];
    Packed<int32_t> counts[6];
};
static_assert(offsetof(MSG_RESP_GET_REGRESSION_REWARD, counts) == 32 && sizeof(MSG_RESP_GET_REGRESSION_REWARD) == 56);

struct [[gnu::packed]] MSG_RESP_LAMP_WISH_MULTI {
    enum Result : uint8_t { kWished = 0, kRefused = 1 };
    static constexpr uint16_t kId = 3534;
    AnswerHead head;
    uint8_t result;
    uint8_t reserved5[3];
    Packed<int32_t> itemIds[10];
    Packed<int32_t> counts[10];
};
static_assert(offsetof(MSG_RESP_LAMP_WISH_MULTI, counts) == 48 && sizeof(MSG_RESP_LAMP_WISH_MULTI) == 88);
