// The regional edition's messenger friends: the players who signed in with the same messenger as the player, ranked by
// battle power. A player may give each of them extra arena fights once a day, at most 30 gifts a day, take up to five
// friends' gifts a day from the mailbox, like a friend's city once a day, and have the messenger tell such a friend of
// a gift, a like or an arena fight; the messenger's stand-in keeps what it was asked to carry and serves its players'
// faces. Only a messenger friend of the sender is given to, liked, described or told, in the game's own words.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Credentials.h"
#include "Server/Feature.h"
#include "Server/Features/Arena.h"
#include "Server/Features/MessengerFriends.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/Files.h"
#include "Server/Messengers.h"

namespace server {
namespace {

constexpr uint8_t kMessengerLogins[] = {1, 2};  // one login type of each messenger
constexpr int kGiftsPerDay = 30;
constexpr int kGiftsTakenPerDay = 5;
constexpr uint16_t kFightsPerGift = 1;
constexpr const char* kFacesPath = "/messenger/faces/";
constexpr int kPortraits = 4;  // the faces that the messenger's stand-in hands out, by user id

struct MessengerGifts {
    std::vector<UserId> givenToday;   // the friends given to today, in order
    std::map<UserId, int> offeredBy;  // fights offered to the player, by friend
    int takenToday = 0;               // friends' gifts taken from the mailbox today
    std::vector<UserId> likedToday;   // the friends whose cities the player liked today
    int likes = 0;                    // the likes that the player's own city was given
    SAVED_AS("messenger_gifts", givenToday, offeredBy, takenToday, likedToday, likes)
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

// What the mailbox shows of a friend who offers fights: the name, the face's address at the messenger, and the offer.
void describeFriend(Account& account, const MSG_REQUEST_HALVEXFRIENDINFO& request) {
    World& world = account.world();
    MSG_RESP_HALVEXFRIENDINFO answer{.status = MSG_RESP_HALVEXFRIENDINFO::kNothingToShow, .userId = request.friendId};
    Account* other = world.find(request.friendId);
    // The player's own row on the friends' panel shows the player's face too.
    const bool known = other && (other == &account ? identityOf(world, account).has_value()
                                                   : areMessengerFriends(world, account, *other));
    if (!known) return account.refuse(answer, "a description of nobody's messenger friend");
    const MessengerGifts& mine = account.state<MessengerGifts>();
    const auto offered = mine.offeredBy.find(other->id());
    answer.status = MSG_RESP_HALVEXFRIENDINFO::kShown;
    answer.offerValue = static_cast<uint16_t>(offered == mine.offeredBy.end() ? 0 : std::clamp(offered->second, 0, 255));
    answer.nickname = nameOf(*other);
    answer.faceUrl = "http://127.0.0.1:" + std::to_string(world.options().webPort) + kFacesPath + std::to_string(other->id());
    account.send(answer);
}

// The face of a player whom a messenger knows, at any of the sizes that the game asks for ("/40", "/46").
WebResponse face(World& world, const WebRequest& request) {
    const std::string rest = request.path.substr(std::string_view(kFacesPath).size());
    const std::string digits = rest.substr(0, rest.find('/'));
    const bool number = !digits.empty() && digits.size() < 19 && std::ranges::all_of(digits, [](char c) {
        return c >= '0' && c <= '9';
    });
    Account* owner = number ? world.find(std::stoll(digits)) : nullptr;
    if (!owner || !identityOf(world, *owner)) return {.body = "no such face", .status = kHttpNotFound};
    const std::string picture = "ui/res/halvex/portrait_" + std::to_string(owner->id() % kPortraits + 1) + ".png";
    return {.body = readFile(world.options().resources / picture), .contentType = "image/png"};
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

// A friend's gift taken from the mailbox: the friend's fights join the player's challenges. The game takes the row
// away at once; a refused taking restates the offers.
void takeFights(Account& account, const MSG_REQUEST_ACCEPTRACINGNUM& request) {
    MessengerGifts& mine = account.state<MessengerGifts>();
    const auto offer = mine.offeredBy.find(request.friendId);
    if ((request.userId != 0 && request.userId != account.id()) || offer == mine.offeredBy.end() ||
        mine.takenToday >= kGiftsTakenPerDay) {
        account.noteRefusal(MSG_REQUEST_ACCEPTRACINGNUM::kId, "a gift that was not offered, or one too many today");
        return sendGifts(account);
    }
    const int fights = offer->second;
    mine.offeredBy.erase(offer);
    ++mine.takenToday;
    grantAttempts(account, fights);
}

// A like of a messenger friend's city, once a day for each friend.
void like(Account& account, const MSG_REQUEST_ADDFRIENDPRAISE& request) {
    World& world = account.world();
    MessengerGifts& mine = account.state<MessengerGifts>();
    Account* other = world.find(request.friendId);
    const bool liked = std::ranges::find(mine.likedToday, request.friendId) != mine.likedToday.end();
    if ((request.userId != 0 && request.userId != account.id()) || !other ||
        !areMessengerFriends(world, account, *other) || liked)
        return account.noteRefusal(MSG_REQUEST_ADDFRIENDPRAISE::kId, "a like of no messenger friend, or a second today");
    mine.likedToday.push_back(other->id());
    ++other->state<MessengerGifts>().likes;
}

void newDay(Account& account) {
    MessengerGifts& gifts = account.state<MessengerGifts>();
    gifts.givenToday.clear();
    gifts.likedToday.clear();
    gifts.takenToday = 0;
    if (account.isOnline()) sendGifts(account);
}

const auto kMessengerFriends = Feature()
                                   .hears(notifyFriend)
                                   .handles(friendRank)
                                   .hears(giveFights)
                                   .handles(describeFriend)
                                   .hears(takeFights)
                                   .hears(like)
                                   .serves(kFacesPath, face)
                                   .onNewDay(newDay)
                                   .onLogin(LoginStep::Late, [](Account& account) {
                                       if (identityOf(account.world(), account)) sendGifts(account);
                                   });

}  // namespace

uint8_t likeStateOf(Account& visitor, Account& visited) {
    World& world = visitor.world();
    if (!areMessengerFriends(world, visitor, visited)) return kNotAMessengerFriend;
    const std::vector<UserId>& liked = visitor.state<MessengerGifts>().likedToday;
    return std::ranges::find(liked, visited.id()) == liked.end() ? kMayBeLiked : kLikedToday;
}

int likesOf(Account& account) {
    return account.state<MessengerGifts>().likes;
}

}  // namespace server
