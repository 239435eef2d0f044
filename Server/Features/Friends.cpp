// Friends: a player asks another to be friends, who accepts or refuses; either may end the friendship. Both sides
// keep the other in their list, and each sees which friends are here.
#include <algorithm>
#include <vector>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Arena.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// A friendship is held twice, once in each player's list, so code that adds or removes one must
// change both accounts together, as befriend and askOrRemove do. A request is held once, with the
// player who was asked; the one who asks keeps no trace of it.
struct Friends {
    std::vector<UserId> friends;  // in the order they became friends
    std::vector<UserId> askedBy;  // the players waiting for an answer, oldest first
    SAVED_AS("friends", friends, askedBy)
};

bool contains(const std::vector<UserId>& ids, UserId id) { return std::ranges::find(ids, id) != ids.end(); }

uint8_t stateOf(Account& player) { return player.isOnline() ? 0 : kFriendOffline; }

// The balance is raised to at least 0 before the cast, because a negative one would wrap: -1 would
// be shown as a power of 4294967295.
FriendChatUserInfo entryOf(Account& player) {
    return {.name = nameOf(player),
            .userId = player.id(),
            .power = static_cast<uint32_t>(std::max(0, balance(player, Currency::BattlePower)))};
}

// The friends in messages of ten; `kind` kFriendsJustAdded shows them as new.
void sendFriendList(Account& account, const std::vector<UserId>& ids, uint8_t kind) {
    World& world = account.world();
    MSG_RESP_FRIENDLIST page{.kind = kind};
    // Sends the page and starts an empty one of the same kind, so that the count is back at 0 for
    // the next entry.
    const auto flush = [&] {
        account.send(page);
        page = {.kind = kind};
    };
    for (UserId id : ids) {
        Account* other = world.find(id);
        // An id that the world no longer finds takes up no place on the page.
        if (!other) continue;
        page.entries[page.count] = entryOf(*other);
        page.status[page.count] = stateOf(*other);
        // The page goes out the moment it is full, so the next write cannot run past the array.
        // With 23 friends found, two pages of ten leave inside the loop and the last three follow
        // below.
        if (++page.count == std::size(page.entries)) flush();
    }
    // Nothing is left over after an exact multiple of the page size, and a player without friends
    // gets no message at all.
    if (page.count > 0) flush();
}

// Sends one message, not pages: when more players wait than it has entries, the oldest requests
// are shown and the others stay in askedBy until there is room.
void sendRequests(Account& account) {
    World& world = account.world();
    MSG_RESP_GETAPPLYFRDLIST answer{};
    for (UserId id : account.state<Friends>().askedBy) {
        Account* applicant = world.find(id);
        if (!applicant) continue;
        if (answer.count == std::size(answer.entries)) break;
        const FriendChatUserInfo entry = entryOf(*applicant);
        // The cast back to a signed number keeps the value, since entryOf made it from an int that
        // was not negative.
        answer.entries[answer.count++] = {.name = entry.name.view(),
                                          .userId = applicant->id(),
                                          .power = static_cast<int32_t>(entry.power)};
    }
    account.send(answer);
}

bool isFull(Account& account) { return account.state<Friends>().friends.size() >= kMostFriends; }

// Mode 0 asks for a friendship and every other mode ends one. Asking changes nothing but the other
// player's askedBy; the friendship itself is made in answerRequest.
void askOrRemove(Account& account, const MSG_REQUEST_ADDFRIEND& request) {
    const bool adding = request.mode == 0;
    // The answer starts out as the success of either operation, which is kAsked for a removal too;
    // refuse overwrites the result.
    MSG_RESP_ADDFRIENDEX answer{.operation = adding ? MSG_RESP_ADDFRIENDEX::kAdd : MSG_RESP_ADDFRIENDEX::kRemove,
                                .result = MSG_RESP_ADDFRIENDEX::kAsked,
                                .userId = request.friendId};
    const auto refuse = [&](MSG_RESP_ADDFRIENDEX::Result result, const char* reason) {
        answer.result = result;
        account.refuse(answer, reason);
    };
    // The player's own id is treated as unknown. Otherwise mine and theirs below would be the same
    // lists, and a player could become their own friend.
    Account* other = request.friendId == account.id() ? nullptr : account.world().find(request.friendId);
    if (!other) return refuse(MSG_RESP_ADDFRIENDEX::kNoSuchPlayer, "no such player");
    Friends& mine = account.state<Friends>();
    Friends& theirs = other->state<Friends>();

    if (!adding) {
        if (!contains(mine.friends, other->id())) return refuse(MSG_RESP_ADDFRIENDEX::kNoSuchPlayer, "not a friend");
        // Both lists lose the entry before anyone is told, so neither side keeps a friend who has
        // dropped them.
        std::erase(mine.friends, other->id());
        std::erase(theirs.friends, account.id());
        account.send(answer);
        // A friend who is away needs no message: the list sent at their next login lacks the name
        // already.
        if (other->isOnline())
            other->send(MSG_RESP_ADDFRIENDEX{.operation = MSG_RESP_ADDFRIENDEX::kRemove,
                                             .result = MSG_RESP_ADDFRIENDEX::kAsked,
                                             .userId = account.id()});
        return;
    }
    // The refusals run from the most specific to the general, so an existing friend is reported as
    // such even when a list is full.
    if (contains(mine.friends, other->id())) return refuse(MSG_RESP_ADDFRIENDEX::kAlreadyFriends, "friends already");
    if (isFull(account)) return refuse(MSG_RESP_ADDFRIENDEX::kOwnListFull, "the own list is full");
    if (isFull(*other)) return refuse(MSG_RESP_ADDFRIENDEX::kTheirListFull, "the other's list is full");
    // Asking again adds no second entry, but the asker still gets the normal answer and the other
    // player is shown the requests once more.
    if (!contains(theirs.askedBy, account.id())) theirs.askedBy.push_back(account.id());
    account.send(answer);
    if (other->isOnline()) sendRequests(*other);
}

void answerRequest(Account& account, const MSG_REQUEST_DEALADDFRIENDEXAUTH& request) {
    MSG_RESP_DEALADDFRIENDEXAUTH answer{.result = MSG_RESP_DEALADDFRIENDEXAUTH::kRefused,
                                        .applicantId = request.applicantId};
    Friends& mine = account.state<Friends>();
    Account* applicant = account.world().find(request.applicantId);
    // The applicant must really be waiting in this player's list; without this check a client
    // could make itself the friend of any player by naming an id.
    if (!applicant || !contains(mine.askedBy, request.applicantId)) {
        answer.result = MSG_RESP_DEALADDFRIENDEXAUTH::kNotAsked;
        return account.refuse(answer, "no such request");
    }
    // The request is used up before the choice is looked at. It is therefore gone after a refusal,
    // and also when accepting fails below because a list is full; the applicant then has to ask
    // again.
    std::erase(mine.askedBy, applicant->id());
    // Choice 0 accepts. For any other the answer still holds kRefused from its start, and the
    // applicant is not told.
    if (request.choice != 0) return account.send(answer);

    // befriend sends the new entry to both players itself, so the accepting player gets the friend
    // first and the answer after it.
    if (!befriend(account, *applicant)) {
        answer.result = MSG_RESP_DEALADDFRIENDEXAUTH::kListFull;
        return account.refuse(answer, "a list of friends is full");
    }
    answer.result = MSG_RESP_DEALADDFRIENDEXAUTH::kAccepted;
    account.send(answer);
}

void getRequests(Account& account, const MSG_REQUEST_GETAPPLYFRIENDLIST&) { sendRequests(account); }

void friendStatus(Account& account, const MSG_REQUEST_FRIENDSTATUS&) {
    World& world = account.world();
    MSG_RESP_FRIENDSTATUS answer{};
    for (UserId id : account.state<Friends>().friends) {
        Account* other = world.find(id);
        if (!other) continue;
        // Friends beyond the size of the message are left out. The cast matches the signed type of
        // the count.
        if (answer.count == static_cast<int16_t>(std::size(answer.entries))) break;
        answer.entries[answer.count++] = {.userId = id, .state = stateOf(*other)};
    }
    account.send(answer);
}

// ---- The friend arena: a fight against a friend's arena defence, which wins or loses nothing

// The friend whose defence this session was given to fight, until the fight's end is told.
struct FriendDuel {
    // 0 means that no fight is open.
    UserId friendId = 0;
};

// Hands out the friend's arena defence and notes whose it was, which endFriendFight then checks. A
// new challenge replaces the one noted before.
void challengeFriend(Account& account, const MSG_REQUEST_FRIENDRACINGINFO& request) {
    MSG_RESP_FRIENDRACINGINFO3 answer{.result = MSG_RESP_FRIENDRACINGINFO3::kFriendBusy};
    // A user id of 0 is taken as the player's own.
    if (request.userId != 0 && request.userId != account.id())
        return account.refuse(answer, "a friend fight in another player's name");
    // The friend list is asked before the world, so the defence of a player who is not a friend is
    // not given away.
    Account* other = contains(account.state<Friends>().friends, request.friendId)
                         ? account.world().find(request.friendId)
                         : nullptr;
    if (!other) return account.refuse(answer, "not a friend");
    answer.enemy = arenaDefenceOf(*other);
    if (answer.enemy.heroCount == 0) {
        answer.result = MSG_RESP_FRIENDRACINGINFO3::kNoDefence;
        return account.refuse(answer, "the friend has placed no defence");
    }
    answer.result = MSG_RESP_FRIENDRACINGINFO3::kFight;
    account.transient<FriendDuel>().friendId = other->id();
    account.send(answer);
}

void endFriendFight(Account& account, const MSG_REQUEST_FRIENDRACINGEND& request) {
    // The end counts for the friend noted by challengeFriend alone. The test for 0 is needed
    // because a request with friend id 0 would otherwise match when no fight is open. Clearing the
    // note lets each challenge be ended once.
    FriendDuel& duel = account.transient<FriendDuel>();
    if ((request.userId != 0 && request.userId != account.id()) || duel.friendId == 0 ||
        request.friendId != duel.friendId)
        return account.noteRefusal(MSG_REQUEST_FRIENDRACINGEND::kId, "the end of a friend fight that was not given");
    duel = {};
}

const auto kFriends = Feature()
                          .handles(askOrRemove)
                          .handles(answerRequest)
                          .handles(getRequests)
                          .handles(friendStatus)
                          .handles(challengeFriend)
                          .hears(endFriendFight)
                          .onLogin(LoginStep::Late, [](Account& account) {
                              // Kind 0 shows the friends as known ones. Waiting requests are not
                              // part of this; the game asks for them, or gets them when a new one
                              // comes in.
                              sendFriendList(account, account.state<Friends>().friends, 0);
                          });

}  // namespace

// This is the stored list, not a copy: do not loop over it while calling something that adds or
// removes friends.
const std::vector<UserId>& friendsOf(Account& account) { return account.state<Friends>().friends; }

bool areFriends(Account& account, UserId other) { return contains(account.state<Friends>().friends, other); }

bool befriend(Account& account, Account& other) {
    Friends& mine = account.state<Friends>();
    Friends& theirs = other.state<Friends>();
    // Tested before the fullness, so that two players who are friends already count as a success
    // even with full lists.
    if (contains(mine.friends, other.id())) return true;
    // Both lists are tested before either is changed, so a friendship cannot end up on one side
    // alone.
    if (isFull(account) || isFull(other)) return false;
    mine.friends.push_back(other.id());
    theirs.friends.push_back(account.id());
    // Each may have asked the other, so the request is cleared in both directions.
    std::erase(mine.askedBy, other.id());
    std::erase(theirs.askedBy, account.id());
    if (account.isOnline()) sendFriendList(account, {other.id()}, kFriendsJustAdded);
    if (other.isOnline()) sendFriendList(other, {account.id()}, kFriendsJustAdded);
    return true;
}

}  // namespace server
