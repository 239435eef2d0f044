// Friend invitations: every player has a code; a new player who enters a friend's code once gets a welcome gift, and
// the friend earns the rewards of two tasks as the players they brought come and grow.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Net/Messages/Activity.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Gives each account a code computed from its id, and links two accounts when one enters the
// other's code. Both sides keep the link: the newcomer stores who invited them, and the inviter
// stores the list from which task progress is counted. This state is reached through invitesOf,
// which sets the programme's start at first use. The welcome gift and the task rewards both go
// through give before anything is recorded, so a full bag leaves the player free to try again. The
// client receives the code, programme and progress at login and can ask for each later.
constexpr uint8_t kItemKind = 2;
constexpr Time kProgrammeDays = 30;

// The reward tasks and what they count.
constexpr uint8_t kFriendsPower = 2;    // the battle power of the invited friends together
constexpr uint8_t kFriendsInvited = 6;  // the friends who entered the player's code

// The welcome gift uses this type too, with a threshold of 0 that give ignores.
struct TaskReward {
    int threshold;
    uint8_t kind;
    int itemId;  // for kind kItemKind
    int count;
};

struct Task {
    uint8_t kind;
    std::array<TaskReward, kInviteTaskRewards> rewards;
};

// Thresholds must be above 0, because a player who has claimed nothing counts as having claimed 0.
// A claim is saved as a threshold and not as a position, so a reward added below one that a player
// has already taken can no longer be claimed by that player.
constexpr std::array kTasks{
    Task{kFriendsInvited,
         {{{1, kInviteCreditKind, 0, 20},
           {2, kItemKind, 4, 1},
           {3, kInviteCreditKind, 0, 50},
           {5, kItemKind, 5, 1},
           {8, kInviteCreditKind, 0, 100},
           {10, kItemKind, 6, 1}}}},
    Task{kFriendsPower,
         {{{1000, kInviteCreditKind, 0, 20},
           {3000, kItemKind, 4, 2},
           {6000, kInviteCreditKind, 0, 60},
           {10000, kItemKind, 5, 2},
           {20000, kInviteCreditKind, 0, 120},
           {40000, kItemKind, 6, 2}}}},
};

// What a new player gets for entering a friend's code.
constexpr std::array kWelcomeGift{
    TaskReward{0, kInviteCreditKind, 0, 50},
    TaskReward{0, kItemKind, 4, 2},
    TaskReward{0, kItemKind, 1, 1},
};

struct FriendInvites {
    // 0 until the player has entered a code; enterCode sets it once.
    UserId invitedBy = 0;
    // Holds no id twice, since enterCode turns away a player whose invitedBy is set.
    std::vector<UserId> invited;  // in the order they came
    std::map<int, int> claimed;   // the threshold of the highest reward taken, by task kind
    Time since = 0;               // when the programme began for the player
    SAVED_AS("friend_invites", invitedBy, invited, claimed, since)
};

// Ten letters and digits, different for every account: a prefix and eight base-36 digits of the id scrambled by a
// multiplier prime to 36.
std::string codeOf(UserId id) {
    constexpr uint64_t kDigits = 2821109907456;  // 36 to the 8th
    constexpr uint64_t kScramble = 1000000007;
    constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Multiplying by a number that shares no factor with 36 maps different remainders to different
    // values, so neighbouring ids get codes that look unrelated. Id 1 gives 1000000007, which is
    // GJDGXZ in base 36, and the code EH00GJDGXZ.
    uint64_t value = (static_cast<uint64_t>(id) % kDigits) * kScramble % kDigits;
    std::string code(kInviteCodeWidth, '0');
    code[0] = 'E';
    code[1] = 'H';
    // Fills from the last place down to index 2, lowest digit first; short values keep leading
    // zeros, and the two letters in front stay untouched.
    for (size_t place = kInviteCodeWidth; place-- > 2; value /= 36) code[place] = kAlphabet[value % 36];
    return code;
}

// Codes are not stored, so this computes the code of one account after another until one matches.
// The comparison is exact: lower-case letters do not match. Null when no account has the code.
Account* ownerOfCode(World& world, std::string_view code) {
    for (Account& account : world.accounts())
        if (codeOf(account.id()) == code) return world.find(account.id());
    return nullptr;
}

FriendInvites& invitesOf(Account& account) {
    FriendInvites& invites = account.state<FriendInvites>();
    // 0 stands for not started. An inviter's programme can also start here, when a friend enters
    // their code before they have used the feature.
    if (invites.since == 0) invites.since = account.now();
    return invites;
}

int progressOf(Account& account, uint8_t kind) {
    const std::vector<UserId> invited = invitesOf(account).invited;
    if (kind == kFriendsInvited) return static_cast<int>(invited.size());
    // Summed from the friends' present balances at each call, so progress can also fall. The sum
    // is 64 bits wide and is capped before it is narrowed to int; friends whose account is not
    // found add nothing.
    int64_t power = 0;
    for (const UserId id : invited)
        if (const Account* friendAccount = account.world().find(id))
            power += balance(*friendAccount, Currency::BattlePower);
    return static_cast<int>(std::min<int64_t>(power, kLargestBalance));
}

// The tables leave itemId 0 for credit, so the client is sent kInviteCreditItem in its place.
// Counts and ids must fit 16 bits.
InviteNewReward entryOf(const TaskReward& reward) {
    return {.kind = reward.kind,
            .count = static_cast<uint16_t>(reward.count),
            .itemId = static_cast<uint16_t>(reward.kind == kInviteCreditKind ? kInviteCreditItem : reward.itemId)};
}

// All or nothing, as the bag takes items.
template <class Rewards>
bool give(Account& account, const Rewards& rewards) {
    Items items;
    int credit = 0;
    for (const TaskReward& reward : rewards) {
        if (reward.kind == kInviteCreditKind)
            credit += reward.count;
        else
            items[reward.itemId] += reward.count;
    }
    // Items go first because only they can be refused; credit paid before them would stay with the
    // player after a failure. Rewards of the same item were added up above, so the bag is asked
    // once for everything.
    if (!items.empty() && !giveItems(account, items)) return false;
    earn(account, Currency::Credit, credit);
    return true;
}

void sendCode(Account& account) {
    account.send(MSG_RESP_INVITE_CODE{.code = codeOf(account.id())});
}

void sendInfo(Account& account) {
    MSG_RESP_INVITE_INFO info{.invitedPlayers = static_cast<int32_t>(invitesOf(account).invited.size())};
    info.rewardTaken[0] = invitesOf(account).invitedBy != 0 ? 1 : 0;
    for (size_t index = 0; index < kTasks.size(); ++index) {
        const uint8_t kind = kTasks[index].kind;
        // Entries follow the order of kTasks, as those in sendProgramme do. Looking up a kind not
        // yet claimed creates its entry with 0.
        info.schedule[index] = {
            .kind = kind, .progress = progressOf(account, kind), .claimed = invitesOf(account).claimed[kind]};
    }
    account.send(info);
}

void sendProgramme(Account& account) {
    MSG_RESP_INVITE_ACTIVE_INFO programme{.invitationTime = invitesOf(account).since + kProgrammeDays * kSecondsPerDay};
    for (size_t index = 0; index < kWelcomeGift.size(); ++index)
        programme.newRewards[index] = entryOf(kWelcomeGift[index]);
    for (size_t index = 0; index < kTasks.size(); ++index) {
        InviteActiveInfo& task = programme.tasks[index];
        task.kind = kTasks[index].kind;
        for (size_t place = 0; place < kInviteTaskRewards; ++place) {
            const TaskReward& reward = kTasks[index].rewards[place];
            const InviteNewReward entry = entryOf(reward);
            task.rewards[place] = {.threshold = static_cast<uint32_t>(reward.threshold),
                                   .kind = entry.kind,
                                   .count = entry.count,
                                   .itemId = entry.itemId};
        }
    }
    account.send(programme);
}

void sendAll(Account& account) {
    sendCode(account);
    sendProgramme(account);
    sendInfo(account);
}

void askCode(Account& account, const MSG_REQUEST_INVITECODE&) {
    sendCode(account);
}

void askInfo(Account& account, const MSG_REQUEST_INVITEINFO&) {
    sendInfo(account);
}

void askProgramme(Account& account, const MSG_REQUEST_INVITEACTIVEINFO&) {
    sendProgramme(account);
}

// A player is welcomed once, by another player's code.
void enterCode(Account& account, const MSG_REQUEST_INPUTINVITECODE& request) {
    Account* inviter = ownerOfCode(account.world(), request.code.view());
    if (!inviter || inviter->id() == account.id() || invitesOf(account).invitedBy != 0)
        return account.refuse(MSG_RESP_INPUT_INVITE_CODE{.result = MSG_RESP_INPUT_INVITE_CODE::kRefused},
                              "no other player's code, or already welcomed");
    if (!give(account, kWelcomeGift))
        return account.refuse(MSG_RESP_INPUT_INVITE_CODE{.result = MSG_RESP_INPUT_INVITE_CODE::kBagFull}, "the bag is full");
    // Recorded only after the gift was given. From here on a second code is refused, which also
    // keeps the inviter's list free of repeats.
    invitesOf(account).invitedBy = inviter->id();
    invitesOf(*inviter).invited.push_back(account.id());
    MSG_RESP_INPUT_INVITE_CODE answer{};
    for (size_t index = 0; index < kWelcomeGift.size(); ++index) {
        const InviteNewReward entry = entryOf(kWelcomeGift[index]);
        answer.items[index] = {.count = entry.count, .itemId = entry.itemId};
    }
    account.send(answer);
    sendInfo(account);
    // The inviter's progress has just changed as well, so they are told without asking.
    sendInfo(*inviter);
}

// Taking the reward at a threshold also takes those below it that were not taken yet.
void claimReward(Account& account, const MSG_REQUEST_GETINVITEREWARD& request) {
    const auto task = std::ranges::find(kTasks, request.taskKind, &Task::kind);
    if (task == kTasks.end())
        return account.refuse(MSG_RESP_GET_INVITE_REWARD{.result = MSG_RESP_GET_INVITE_REWARD::kRefused}, "no such task");
    const auto& rewards = task->rewards;
    const int claimed = invitesOf(account).claimed[task->kind];
    // The threshold must be one from the table: with 4 friends invited, 3 can be claimed but 4
    // cannot.
    const bool offered =
        std::ranges::any_of(rewards, [&](const TaskReward& reward) { return reward.threshold == request.threshold; });
    if (!offered || request.threshold <= claimed || progressOf(account, task->kind) < request.threshold)
        return account.refuse(MSG_RESP_GET_INVITE_REWARD{.result = MSG_RESP_GET_INVITE_REWARD::kRefused},
                              "the threshold is not reached or already taken");
    std::vector<TaskReward> due;
    // With 1 already claimed and 5 requested for invited friends, the rewards at 2, 3 and 5 are
    // due: one each of items 4 and 5, and 50 credit.
    std::ranges::copy_if(rewards, std::back_inserter(due), [&](const TaskReward& reward) {
        return reward.threshold > claimed && reward.threshold <= request.threshold;
    });
    if (!give(account, due))
        return account.refuse(MSG_RESP_GET_INVITE_REWARD{.result = MSG_RESP_GET_INVITE_REWARD::kBagFull}, "the bag is full");
    // Covers the lower thresholds too, since later claims must be above it.
    invitesOf(account).claimed[task->kind] = request.threshold;
    MSG_RESP_GET_INVITE_REWARD answer{};
    for (size_t index = 0; index < due.size(); ++index) answer.rewards[index] = entryOf(due[index]);
    account.send(answer);
    sendInfo(account);
}

const auto kFriendInvites = Feature()
                                .handles(askCode)
                                .handles(askInfo)
                                .handles(askProgramme)
                                .handles(enterCode)
                                .handles(claimReward)
                                .onLogin(LoginStep::Late, sendAll);

}  // namespace
}  // namespace server
