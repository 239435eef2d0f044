// The regional edition's messenger friends: the players who signed in with the same messenger as the player, ranked by
// battle power. A player may give each of them extra arena fights once a day, at most 30 gifts a day, and may have the
// messenger tell such a friend of a gift, a like or an arena fight; the messenger's stand-in keeps what it was asked
// to carry. Only a messenger friend of the sender is given to or told, in the game's own words.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Credentials.h"
#include "Server/Feature.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/Messengers.h"

namespace server {
namespace {

constexpr uint8_t kMessengerLogins[] = {1, 2};  // one login type of each messenger
constexpr int kGiftsPerDay = 30;
constexpr uint16_t kFightsPerGift = 1;

struct MessengerGifts {
    std::vector<UserId> givenToday;       // the friends given to today, in order
    std::map<UserId, int> offeredBy;      // fights offered to the player, by friend
    SAVED_AS("messenger_gifts", givenToday, offeredBy)
};

struct Identity {
    std::string provider;
    std::string openId;
};

// The player's identity at a messenger, when a messenger knows the player.
std::optional<Identity> identityOf(World& world, const Account& account) {
    const Messengers& messengers = world.transient<Messengers>();
    for (const uint8_t login : kMessengerLogins) {
        const std::string provider = Messengers::providerOf(login);
        for (const std::string& openId : messengers.membersOf(provider))
            if (findByProvider(world, provider, openId) == &account) return Identity{provider, openId};
    }
    return std::nullopt;
}

void notifyFriend(Account& account, const MSG_REQUEST_NOTIFYFRIENDRACINGTIME& request) {
    World& world = account.world();
    const std::optional<Identity> sender = identityOf(world, account);
    Account* other = request.friendId == account.id() ? nullptr : world.find(request.friendId);
    const std::optional<Identity> receiver = other ? identityOf(world, *other) : std::nullopt;
    if (!sender || !receiver || receiver->provider != sender->provider)
        return account.noteRefusal(MSG_REQUEST_NOTIFYFRIENDRACINGTIME::kId, "a notice to nobody's messenger friend");
    world.transient<Messengers>().deliver(receiver->provider, receiver->openId,
                                          {.title = request.title.str(), .text = request.text.str(), .kind = request.kind});
}

bool areMessengerFriends(World& world, Account& one, Account& other) {
    const std::optional<Identity> first = identityOf(world, one);
    const std::optional<Identity> second = identityOf(world, other);
    return first && second && first->provider == second->provider && &one != &other;
}

// Only for the player whom the messenger vouches for: the messenger's players who play, the strongest first.
void friendRank(Account& account, const MSG_REQUEST_HALVEXFRIENDRANK& request) {
    World& world = account.world();
    const Messengers& messengers = world.transient<Messengers>();
    const std::string provider = Messengers::providerOf(request.loginType);
    MSG_RESP_FRIENDRANK answer{.pageCount = 1};
    const bool vouched = messengers.vouchesFor(request.loginType, request.openId.view(), request.accessToken.view());
    if (!vouched || findByProvider(world, provider, request.openId.view()) != &account)
        return account.refuse(answer, "a friends' ranking without the messenger's word");
    struct Ranked {
        Account* account;
        std::string openId;
        int power;
    };
    std::vector<Ranked> ranked;
    for (const std::string& openId : messengers.membersOf(provider))
        if (Account* member = findByProvider(world, provider, openId))
            ranked.push_back({member, openId, balance(*member, Currency::BattlePower)});
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.power != b.power ? a.power > b.power : a.account->id() < b.account->id();
    });
    const int pages = std::max<int>(1, (static_cast<int>(ranked.size()) + kFriendRankPageSize - 1) / kFriendRankPageSize);
    const int page = std::min<int>(request.page, pages - 1);
    answer.page = static_cast<uint8_t>(page);
    answer.pageCount = static_cast<uint8_t>(std::min(pages, 255));
    const auto own = std::ranges::find(ranked, &account, &Ranked::account);
    answer.ownRank = static_cast<int32_t>(own - ranked.begin()) + 1;
    for (size_t index = static_cast<size_t>(page) * kFriendRankPageSize;
         index < ranked.size() && answer.count < kFriendRankPageSize; ++index) {
        const Ranked& member = ranked[index];
        answer.platforms[answer.count] = MSG_RESP_FRIENDRANK::kAndroid;  // the desktop host stands in for a phone
        answer.entries[answer.count++] = {.userId = member.account->id(),
                                          .accountId = member.openId,
                                          .name = nameOf(*member.account),
                                          .battlePower = member.power,
                                          .value = kFightsPerGift};
    }
    account.send(answer);
}

void sendGifts(Account& account) {
    const MessengerGifts& gifts = account.state<MessengerGifts>();
    MSG_RESP_RACINGSNSFRIEND answer{};
    for (const UserId id : gifts.givenToday) {
        if (answer.friendCount == kRacingFriendsMax) break;
        answer.friendIds[answer.friendCount++] = id;
    }
    for (const auto& [id, fights] : gifts.offeredBy) {
        if (answer.offerCount == kRacingFriendsMax) break;
        answer.offers[answer.offerCount] = static_cast<uint8_t>(std::clamp(fights, 0, UINT8_MAX));
        answer.offeringIds[answer.offerCount++] = id;
    }
    account.send(answer);
}

// The game greys the gift at once and waits for no answer; a refused gift only restates what was given today.
void giveFights(Account& account, const MSG_REQUEST_BLAGRACINGNUM& request) {
    World& world = account.world();
    MessengerGifts& mine = account.state<MessengerGifts>();
    Account* other = world.find(request.friendId);
    const bool given = std::ranges::find(mine.givenToday, request.friendId) != mine.givenToday.end();
    if ((request.userId != 0 && request.userId != account.id()) || !other || !areMessengerFriends(world, account, *other) ||
        given || std::ssize(mine.givenToday) >= kGiftsPerDay) {
        account.noteRefusal(MSG_REQUEST_BLAGRACINGNUM::kId, "a gift to no messenger friend, or one too many today");
        return sendGifts(account);
    }
    mine.givenToday.push_back(other->id());
    MessengerGifts& theirs = other->state<MessengerGifts>();
    theirs.offeredBy[account.id()] += kFightsPerGift;
    if (other->isOnline())
        other->send(MSG_RESP_BROADCASTRACINGTIME{
            .friendId = account.id(), .offered = static_cast<uint8_t>(std::min(theirs.offeredBy[account.id()], 255))});
}

void newDay(Account& account) {
    account.state<MessengerGifts>().givenToday.clear();
    if (account.isOnline()) sendGifts(account);
}

const auto kMessengerFriends = Feature()
                                   .hears(notifyFriend)
                                   .handles(friendRank)
                                   .hears(giveFights)
                                   .onNewDay(newDay)
                                   .onLogin(LoginStep::Late, [](Account& account) {
                                       if (identityOf(account.world(), account)) sendGifts(account);
                                   });

}  // namespace
}  // namespace server
