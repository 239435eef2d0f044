// Hallows: relics that a player unlocks by meeting a condition, levels up with merit, and staffs with awakened heroes.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kDungeonStarsNeeded = 3;
// The cap counts owned hallows: unlock still succeeds with 24 held and refuses from 25 on.
constexpr size_t kMostHallows = 25;

// These are the values of the table's UnlockId column that conditionMet switches on, so they must
// keep the table's numbers.
enum UnlockKind { kByDungeon = 1, kByDefence = 2, kByTrial = 3, kByPower = 4 };

// A hallow is kept only as the id of its current level, and bearers point at those same ids.
// Whatever changes an id in levels must change it in bearers too, as levelUp does.
struct Hallows {
    std::vector<int> levels;     // the owned hallows, each at its level's id, in the order unlocked
    // Keyed by hero, so a hero stands in at most one hallow, while several heroes may share one
    // level id.
    std::map<int, int> bearers;  // level id by hero id
    SAVED_AS("hallows", levels, bearers)
};

const Row& table(const Account& account) {
    return account.world().table("Hallow.xml");
}

const Row* hallowRow(const Account& account, int hallowId) {
    return table(account).find("Id", hallowId);
}

// The hallow and its level of a level id, searched over all hallows.
std::pair<const Row*, const Row*> levelRow(const Account& account, int levelId) {
    // A level id alone does not say which hallow it belongs to, so each hallow's level rows are
    // searched until one matches. Both pointers are set, or both are null.
    for (const Row& hallow : table(account).rows)
        if (const Row* level = hallow.find("Id", levelId)) return {&hallow, level};
    return {nullptr, nullptr};
}

bool owns(const Account& account, int levelId) {
    return std::ranges::count(account.state<Hallows>().levels, levelId) > 0;
}

// Tries each level id of the hallow, because an owned hallow that has risen no longer holds the id
// of its first level.
bool ownsHallow(const Account& account, const Row& hallow) {
    return std::ranges::any_of(hallow.rows, [&](const Row& level) { return owns(account, level.number("Id")); });
}

bool conditionMet(const Account& account, const Row& hallow) {
    const int needed = hallow.number("UnlockNumber");
    switch (hallow.number("UnlockId")) {
        // Only the low 16 bits of UnlockNumber name the dungeon: 65541 & 0xFFFF gives dungeon 5.
        case kByDungeon: return dungeonStars(account, needed & 0xFFFF) >= kDungeonStarsNeeded;
        // The power is compared, not spent.
        case kByPower: return balance(account, Currency::BattlePower) >= needed;
        // The monster siege and the hero trial are not run here, so their progress never reaches a hallow.
        case kByDefence:
        case kByTrial:
        default: return false;
    }
}

// False as well for a hero the account does not have and for one whose kind has no row in the
// table.
bool awakened(const Account& account, int heroId) {
    const auto found = heroesOf(account).find(heroId);
    if (found == heroesOf(account).end()) return false;
    const Row* kind = account.world().table("Hero.xml").find("Id", found->second.baseId);
    return kind && kind->number("Awake") != 0;
}

void sendOwned(Account& account) {
    MSG_RESP_HALLOW_INFO reply{};
    std::vector<uint8_t> levels;
    for (const int level : account.state<Hallows>().levels) levels.push_back(static_cast<uint8_t>(level));
    reply.count = FillEntries(reply.hallowIds, std::span<const uint8_t>(levels));
    account.send(reply);
}

// The role record lists the owned hallows too: the game takes its list from it, at login and on every return home.
void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    FillEntries(role.hallowIds, owner.state<Hallows>().levels);
}

// Where each hero stands, so that the client can undo what it assumed.
void sendBearers(Account& account) {
    std::vector<HeroHallowEntry> entries;
    for (const auto& [heroId, levelId] : account.state<Hallows>().bearers)
        entries.push_back({.heroId = static_cast<uint8_t>(heroId), .hallowId = static_cast<uint8_t>(levelId)});
    MSG_RESP_EXTEND_HERO_INFO2 reply{.userId = account.id()};
    reply.count = FillEntries(reply.heroes, std::span<const HeroHallowEntry>(entries));
    account.send(reply);
}

void sendInfo(Account& account, const MSG_REQUEST_HALLOWINFO&) {
    sendOwned(account);
}

void sendOnLogin(Account& account) {
    sendOwned(account);
    sendBearers(account);
}

void unlock(Account& account, const MSG_REQUEST_HALLOWUNLOCK& request) {
    const Row* hallow = hallowRow(account, request.hallowId);
    MSG_RESP_HALLOW_UNLOCK reply{.hallowId = request.hallowId};
    Hallows& hallows = account.state<Hallows>();
    // The first level's id is what gets stored, so a hallow without level rows cannot be unlocked.
    // This test comes first, so at the cap even an owned hallow answers kRefused rather than
    // kAlreadyOwned.
    if (!hallow || hallow->rows.empty() || hallows.levels.size() >= kMostHallows) {
        reply.result = MSG_RESP_HALLOW_UNLOCK::kRefused;
    } else if (ownsHallow(account, *hallow)) {
        reply.result = MSG_RESP_HALLOW_UNLOCK::kAlreadyOwned;
    } else if (!conditionMet(account, *hallow)) {
        reply.result = MSG_RESP_HALLOW_UNLOCK::kConditionUnmet;
    } else {
        hallows.levels.push_back(hallow->rows.front().number("Id"));
    }
    // The success branch leaves the result of a fresh reply as it was, and that value counts as
    // kUnlocked.
    if (reply.result != MSG_RESP_HALLOW_UNLOCK::kUnlocked) return account.refuse(reply, "the hallow cannot be unlocked");
    account.send(reply);
}

// The heroes of the request, or none when one may not stand there: unknown, repeated, not awakened, or in another
// hallow.
std::optional<std::vector<int>> bearersOf(const Account& account, const MSG_REQUEST_HALLOWEQUIP& request, int most) {
    // The count is checked against both the hallow's limit and the request's array before the loop
    // indexes that array.
    if (request.count > most || request.count > static_cast<int>(std::size(request.heroIds))) return std::nullopt;
    std::vector<int> heroes;
    std::set<int> seen;
    const auto& bearers = account.state<Hallows>().bearers;
    for (int index = 0; index < request.count; ++index) {
        const int heroId = request.heroIds[index];
        const auto standing = bearers.find(heroId);
        // A hero who already stands in this same hallow passes, so a request can keep some bearers
        // and change others.
        if (!seen.insert(heroId).second || !awakened(account, heroId) ||
            (standing != bearers.end() && standing->second != request.levelId))
            return std::nullopt;
        heroes.push_back(heroId);
    }
    return heroes;
}

// The request carries the full new set of bearers, not a change to it. A count of 0 yields an
// empty list, which is still a valid answer from bearersOf and clears the hallow.
void equip(Account& account, const MSG_REQUEST_HALLOWEQUIP& request) {
    const auto [hallow, level] = levelRow(account, request.levelId);
    const auto heroes = hallow && owns(account, request.levelId)
                            ? bearersOf(account, request, hallow->number("MaxEquippedNumber"))
                            : std::nullopt;
    if (!heroes) {
        account.refuse(MSG_RESP_HALLOW_EQUIP{.result = MSG_RESP_HALLOW_EQUIP::kRefused, .hallowId = request.levelId},
                       "the heroes cannot bear the hallow");
        return sendBearers(account);
    }
    auto& bearers = account.state<Hallows>().bearers;
    // The old bearers go first, so a hero left out of the request loses the place. With heroes 3
    // and 5 standing and a request for 5 and 8, 3 leaves and 5 and 8 stand.
    std::erase_if(bearers, [&](const auto& entry) { return entry.second == request.levelId; });
    MSG_RESP_HALLOW_EQUIP reply{.hallowId = request.levelId};
    for (const int heroId : *heroes) {
        bearers[heroId] = request.levelId;
        reply.heroIds[reply.count++] = static_cast<uint8_t>(heroId);
    }
    account.send(reply);
}

void levelUp(Account& account, const MSG_REQUEST_HALLOWLEVELUP& request) {
    const auto [hallow, level] = levelRow(account, request.levelId);
    // A NextId of 0, like one that is not among the hallow's own levels, means there is nothing to
    // rise to.
    const int next = level ? level->number("NextId") : 0;
    const bool hasNext = hallow && next != 0 && hallow->find("Id", next);
    // The merit is spent last in this chain, so a request that fails an earlier test costs
    // nothing. The level row is read for its price only once hasNext has shown that it exists.
    if (!hasNext || !owns(account, request.levelId) || !spend(account, Currency::MeritWealth, level->number("Merit")))
        return account.refuse(
            MSG_RESP_HALLOW_LEVEL_UP{.result = MSG_RESP_HALLOW_LEVEL_UP::kRefused, .hallowId = request.levelId},
            "the hallow cannot rise");
    Hallows& hallows = account.state<Hallows>();
    // The id is replaced where it stands, which keeps the order of unlocking.
    std::ranges::replace(hallows.levels, static_cast<int>(request.levelId), next);
    // The bearers follow to the new id. If level 101 rises to 102, a hero left at 101 would stand
    // in a level that the account no longer owns, and equip would refuse to move that hero to 102.
    for (auto& [heroId, levelId] : hallows.bearers)
        if (levelId == request.levelId) levelId = next;
    account.send(MSG_RESP_HALLOW_LEVEL_UP{.hallowId = request.levelId});
}

// The callback drops the hero's entry, since one left behind would still be reported by
// sendBearers. For a hero who bears nothing the erase does nothing.
const bool kLeaveWithTheHero = keepHeroes({.release = [](Account& account, int heroId) {
    account.state<Hallows>().bearers.erase(heroId);
}});

const auto kHallows = Feature()
                          .handles(sendInfo)
                          .handles(unlock)
                          .handles(equip)
                          .handles(levelUp)
                          .onLogin(LoginStep::Late, sendOnLogin)
                          .onRoleInfo(describe);

}  // namespace
}  // namespace server
