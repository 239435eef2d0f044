/*
 * Keeps each account's progress through the dungeons: the best stars, the attempts that come back
 * with time, and the heroes last sent on a sweep. A battle passes through mayAttackDungeon, which
 * only checks, and then finishDungeonBattle, which takes the attempt, records the stars and pays.
 * A sweep does it all in one request, for a dungeon already won with three stars. Both pay through
 * payRewards, but a battle's pay is reduced by what the camp held. Dungeon layouts are read from
 * their table once and shared by the whole world.
 */
#include "Server/Features/Dungeons.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/City.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"

namespace server {
namespace {

constexpr int kThreeStars = 3;
constexpr int kMostSweepHeroes = 6;
constexpr int kSweepKinds = 2;  // dungeons, and the defensive battle's instances
constexpr int kDungeonSweep = 1;
constexpr int kScriptedDungeon = 0;

// The saved part of an account's progress. Attempts are reached through campaignOf, which fills
// them in on first use, so that code may dereference them without a check.
struct Campaign {
    std::map<int, int> stars;           // by dungeon id, once won
    std::optional<int> attempts;        // none until the account first counts them
    std::optional<Time> nextAttemptAt;  // none while the attempts are full
    int boughtToday = 0;
    std::map<int, std::vector<int>> sweepHeroes;  // by sweep kind
    SAVED_AS("campaign", stars, attempts, nextAttemptAt, boughtToday, sweepHeroes)
};

// ---- The tables

const Row& dungeonTable(World& world) {
    return world.table("Dungen.xml");
}

// Dungeons are nested in chapters, so each chapter is searched in turn; null when none has the id.
const Row* dungeonRow(World& world, int dungeonId) {
    for (const Row& chapter : dungeonTable(world).rows) {
        if (const Row* dungeon = chapter.find("ID", dungeonId)) return dungeon;
    }
    return nullptr;
}

int attemptCap(World& world) {
    return dungeonTable(world).number("DungenNum");
}

Time attemptSeconds(World& world) {
    // At least one second, so that a missing or zero entry cannot give a period of no length.
    return std::max(1, dungeonTable(world).number("CD"));
}

// The price of the next attempts bought today, in gems.
int attemptPrice(World& world, int boughtToday) {
    // The row is chosen by the number of the coming purchase: after two purchases today, the row
    // whose range holds 3 gives the price.
    const int next = boughtToday + 1;
    const Row& costs = world.table("Dungen_cost.xml");
    for (const Row& row : costs.rows) {
        const int last = row.number("maxnum");
        // A maxnum of -1 leaves the range open upwards.
        if (row.number("minnum") <= next && (last == -1 || next <= last)) return row.number("cost");
    }
    // A purchase outside every range costs what the first row says; with no rows at all, the
    // dungeon table's own price holds.
    return costs.rows.empty() ? dungeonTable(world).number("Cash") : costs.rows.front().number("cost");
}

// Half the money reward on the easiest tab, all of it on the second, twice it on the third.
int sweepPrice(const Row& dungeon) {
    const int money = dungeon.number("Gold");
    const int kind = dungeon.number("Type");
    // Half is rounded up for an odd reward: 101 money costs 51 here, 101 for types 2 and 3, and
    // 202 above them.
    if (kind <= 1) return static_cast<int>(money * 0.5 + 0.5);
    if (kind <= 3) return money;
    return 2 * money;
}

// ---- Layouts

struct Layouts {
    std::map<int, DungeonLayout> byId;
    // Set apart from the map, so that an empty table is not read again at each call.
    bool read = false;
};

// Fits a table's number into a smaller message field by clamping instead of wrapping: for uint8_t,
// 300 becomes 255 and -5 becomes 0.
template <class Number>
Number narrow(int value) {
    return static_cast<Number>(std::clamp<int64_t>(value, 0, std::numeric_limits<Number>::max()));
}

// Turns one layout row into its buildings, soldiers, heroes and tower levels by the names of its
// parts; parts of other names are ignored.
DungeonLayout readLayout(const Row& row) {
    DungeonLayout layout{.dungeonId = row.number("ID")};
    for (const Row& part : row.rows) {
        if (part.name == "Building") {
            const int level = std::max(1, part.number("Level"));
            // Building ids are not read but counted from 1 in the order of the rows, so reordering
            // the Building parts renumbers them. The level is sent as an index, level 1 as 0.
            layout.buildings.push_back({.stored = part.number("Stored"),
                                        .buildingId = narrow<uint16_t>(static_cast<int>(layout.buildings.size()) + 1),
                                        .x = narrow<uint16_t>(part.number("X")),
                                        .y = narrow<uint16_t>(part.number("Y")),
                                        .levelIndex = narrow<uint8_t>(level - 1),
                                        .baseId = narrow<uint8_t>(part.number("Id"))});
        } else if (part.name == "Soldier") {
            layout.soldiers.push_back(
                {part.number("Building"), part.number("Id"), part.number("Count"), std::max(1, part.number("Level"))});
        } else if (part.name == "Hero") {
            layout.heroes.push_back({part.number("Id"), part.number("BaseId"), std::max(1, part.number("Level")),
                                     std::max(1, part.number("SkillLevel")), part.number("Building")});
        } else if (part.name == "TowerHeroes") {
            EctypeBuildingPlus tower{.buildingId = narrow<uint16_t>(part.number("Building"))};
            const std::vector<int> levels = part.numbers("Levels");
            // Levels beyond the array are dropped, and kinds that the list does not reach keep
            // their initial value.
            for (size_t kind = 0; kind < std::size(tower.levels) && kind < levels.size(); ++kind)
                tower.levels[kind] = narrow<uint8_t>(levels[kind]);
            layout.towerHeroes.push_back(tower);
        }
    }
    return layout;
}

// ---- Attempts

Campaign& campaignOf(Account& account) {
    Campaign& campaign = account.state<Campaign>();
    // An account that has never counted its attempts starts with a full set.
    if (!campaign.attempts) campaign.attempts = attemptCap(account.world());
    return campaign;
}

Attempts attemptsOf(Account& account) {
    Campaign& campaign = campaignOf(account);
    // The object is made for the moment and thrown away; what it takes, fills or catches up has to
    // land in the campaign's two saved fields, which is where sendAttempts reads it back.
    return Attempts(campaign.attempts, campaign.nextAttemptAt, attemptCap(account.world()),
                    attemptSeconds(account.world()));
}

int secondsToNextAttempt(Account& account) {
    return static_cast<int>(attemptsOf(account).secondsToNext(account.now()));
}

void sendAttempts(Account& account) {
    account.send(MSG_RESP_ADDECTYPENUM{.attempts = narrow<uint8_t>(*campaignOf(account).attempts),
                                       .refreshSeconds = static_cast<uint32_t>(secondsToNextAttempt(account))});
}

void takeAttempt(Account& account) {
    attemptsOf(account).take(account.now());
}

// One attempt comes back each period until they are full again.
void refillAttempts(Account& account) {
    const Campaign& saved = std::as_const(account).state<Campaign>();
    // Nothing to do while no attempt is on its way back, or the next one is not due. This runs on
    // the clock, so the usual case ends here without a message.
    if (!saved.nextAttemptAt || (saved.attempts && !Attempts::due(saved.nextAttemptAt, account.now()))) return;
    if (attemptsOf(account).catchUp(account.now())) sendAttempts(account);
}

// One purchase fills the attempts up to the cap, whatever is missing. With full attempts nothing
// is charged and the client just hears the count again.
void buyAttempts(Account& account, const MSG_REQUEST_ADDECTYPENUM&) {
    Campaign& campaign = campaignOf(account);
    Attempts attempts = attemptsOf(account);
    if (attempts.left() >= attemptCap(account.world())) return sendAttempts(account);
    // The price depends on the purchases made before this one, so the count goes up only after the
    // gems are spent.
    if (!spend(account, Currency::Credit, attemptPrice(account.world(), campaign.boughtToday)))
        return restateBalance(account, Currency::Credit);
    attempts.fill();
    ++campaign.boughtToday;
    sendAttempts(account);
    account.send(MSG_UPDATE_BUY_ECTYPE_NUM{.boughtToday = static_cast<uint32_t>(campaign.boughtToday)});
}

void forgetPurchases(Account& account) {
    // Only the count that sets the price starts again; attempts left or on their way back stay as
    // they are.
    campaignOf(account).boughtToday = 0;
}

// ---- Stars

int starsIn(const Account& account, int dungeonId) {
    const auto& stars = account.state<Campaign>().stars;
    const auto found = stars.find(dungeonId);
    return found == stars.end() ? -1 : found->second;
}

// Every dungeon of the first list at its stars, or else any of the second.
bool isOpen(const Account& account, const Row& dungeon) {
    const auto met = [&](const std::vector<int>& need) {
        // In the first list an entry that is not a pair, or names dungeon 0, counts as met; with
        // an empty list the dungeon is open to everybody.
        return need.size() != 2 || need[0] == 0 || starsIn(account, need[0]) >= need[1];
    };
    const auto all = dungeon.numberGroups("LimitID");
    if (std::ranges::all_of(all, met)) return true;
    const auto any = dungeon.numberGroups("LimitID1");
    // Here such entries count for nothing, so an empty second list opens nothing. With (12, 3) in
    // the first list and two stars in dungeon 12, only a met pair of this list opens the dungeon.
    return std::ranges::any_of(any, [&](const std::vector<int>& need) {
        return need.size() == 2 && need[0] != 0 && starsIn(account, need[0]) >= need[1];
    });
}

void sendStars(Account& receiver, const std::map<int, int>& stars) {
    MSG_RESP_PASSECTYPE passes{};
    for (const auto& [dungeonId, count] : stars) {
        // A full message goes out before the next entry is written, so the array is never overrun.
        // The last, partly filled one follows after the loop, and an account without stars gets
        // none.
        if (passes.count == std::ssize(passes.dungeons)) {
            receiver.send(passes);
            passes = {};
        }
        passes.dungeons[passes.count++] = {.id = narrow<uint16_t>(dungeonId), .stars = narrow<uint8_t>(count)};
    }
    if (passes.count > 0) receiver.send(passes);
}

void sendCampaign(Account& account) {
    sendStars(account, account.state<Campaign>().stars);
    sendAttempts(account);
}

void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    // Attempts that came back while nobody looked are added first, so that the count and the
    // seconds below belong together.
    refillAttempts(owner);
    role.dungeonAttempts = narrow<uint8_t>(*campaignOf(owner).attempts);
    role.dungeonRefreshSeconds = static_cast<uint32_t>(secondsToNextAttempt(owner));
    role.dungeonAttemptsBought = static_cast<uint32_t>(campaignOf(owner).boughtToday);
}

// ---- Rewards

struct Rewards {
    // These are the amounts actually credited, as store and earn report them, not those of the
    // table. For the heroes it is their total experience after the payment.
    int money = 0;
    int crystal = 0;
    int honor = 0;
    int heroClips = 0;
    std::vector<DungeonOutcome::HeroExperience> heroes;
};

// What a camp's mines and stores hold of the two resources.
struct Hoard {
    int money = 0;
    int crystal = 0;
};

// The first value is compared with a building's Type, the others with its SubType.
enum StoringKind { kOrdinary = 0, kMoneyMine = 4, kCrystalMine = 5, kMoneyStore = 6, kCrystalStore = 7 };

// The record's reward counts what the camp holds: a battle takes that from the mines and stores as they fall, as a
// raid takes a city's, and its win pays the rest. A sweep takes nothing from a camp and is paid the whole.
Hoard hoardOf(World& world, int dungeonId) {
    Hoard hoard;
    const DungeonLayout* layout = dungeonLayout(world, dungeonId);
    // Without a layout the camp holds nothing, and the win pays the whole reward.
    if (!layout) return hoard;
    for (const EctypeBuilding& building : layout->buildings) {
        const Row* kind = world.table("Building.xml").find("Id", building.baseId);
        if (!kind || kind->number("Type") != kOrdinary) continue;
        const int subType = kind->number("SubType");
        const int stored = std::max(building.stored, 0);
        if (subType == kMoneyMine || subType == kMoneyStore) hoard.money += stored;
        if (subType == kCrystalMine || subType == kCrystalStore) hoard.crystal += stored;
    }
    return hoard;
}

// The dungeon's rewards, less what its camp holds for a battle to take, and its experience for each of the heroes that
// the player owns.
Rewards payRewards(Account& account, const Row& dungeon, std::span<const int> heroIds, Hoard taken = {}) {
    // With 5000 in the record and 3000 in the camp, 2000 is paid here; a camp that holds more than
    // the record brings this to 0, never below.
    Rewards paid{.money = store(account, Currency::Money, std::max(dungeon.number("Gold") - taken.money, 0)),
                 .crystal = store(account, Currency::Crystal, std::max(dungeon.number("Crystal") - taken.crystal, 0)),
                 .honor = earn(account, Currency::Honor, dungeon.number("Honor")),
                 .heroClips = earn(account, Currency::HeroClip, dungeon.number("HeroChip"))};
    std::set<int> seen;
    for (const int heroId : heroIds) {
        // A hero named twice is paid once.
        if (!seen.insert(heroId).second) continue;
        Hero* hero = changeHero(account, heroId);
        if (!hero) continue;
        hero->exp += dungeon.number("CleanExp");
        paid.heroes.push_back({heroId, hero->exp});
    }
    return paid;
}

// A defeat leaves no record: the client counts a dungeon as passed once it has one.
// Nor does the tutorial's dungeon, which belongs to no count of the chapters.
void recordStars(Account& account, int dungeonId, int stars) {
    if (stars <= 0 || dungeonId == kScriptedDungeon) return;
    Campaign& campaign = campaignOf(account);
    const auto [entry, added] = campaign.stars.try_emplace(dungeonId, stars);
    // Only a better result replaces the old one and is told: three stars after two are sent, one
    // star after three changes nothing.
    if (!added && entry->second >= stars) return;
    entry->second = stars;
    sendStars(account, {{dungeonId, stars}});
}

// ---- Sweeps

// The heroes of the request that the player owns, each once, at most six; the last choice when the request names none.
std::vector<int> sweepHeroesOf(Account& account, int kind, std::span<const Packed<uint32_t>> requested) {
    std::vector<int> heroes;
    for (const Packed<uint32_t>& id : requested) {
        const int heroId = static_cast<int>(static_cast<uint32_t>(id));
        // Ids of 0 are empty places in the request; heroes the player does not own and repeated
        // ones are dropped too.
        if (heroId != 0 && heroesOf(account).contains(heroId) && std::ranges::find(heroes, heroId) == heroes.end())
            heroes.push_back(heroId);
    }
    // The last choice is used only when every id is 0. A request that names nothing but heroes the
    // player lacks sweeps without heroes. Ownership is checked again, as a remembered hero may be
    // gone.
    if (std::ranges::none_of(requested, [](const Packed<uint32_t>& id) { return static_cast<uint32_t>(id) != 0; })) {
        for (const int heroId : campaignOf(account).sweepHeroes[kind]) {
            if (heroesOf(account).contains(heroId)) heroes.push_back(heroId);
        }
    }
    // Cut before sorting, so the first six in the order of the request stay, not the six lowest
    // ids.
    if (heroes.size() > kMostSweepHeroes) heroes.resize(kMostSweepHeroes);
    std::ranges::sort(heroes);
    return heroes;
}

// Everything that can refuse the sweep comes before the first change, with the payment as the last
// of it, so a refused sweep uses no attempt and pays no reward.
void sweep(Account& account, const MSG_REQUEST_ECTYPECLEAN& request) {
    const int dungeonId = static_cast<int>(request.dungeonId);
    const Row* dungeon = dungeonRow(account.world(), dungeonId);
    const auto refuse = [&](std::string_view reason) {
        account.refuse(
            MSG_RESP_ECTYPE_CLEAN{.result = MSG_RESP_ECTYPE_CLEAN::kUnknown, .dungeonId = narrow<uint16_t>(dungeonId)},
            reason);
    };
    if (!dungeon || dungeonId == 0 || starsIn(account, dungeonId) < kThreeStars || *campaignOf(account).attempts <= 0)
        return refuse("the dungeon cannot be swept");
    if (!pay(account, {Currency::Money, sweepPrice(*dungeon)}, true)) return refuse("cannot pay for the sweep");

    const std::vector<int> heroes = sweepHeroesOf(account, kDungeonSweep, request.heroIds);
    // The heroes that were really used are remembered, for the next request that names none and
    // for tellSweepHeroes.
    campaignOf(account).sweepHeroes[kDungeonSweep] = heroes;
    takeAttempt(account);
    // No hoard is passed, so the full money and crystal of the record are paid.
    const Rewards paid = payRewards(account, *dungeon, heroes);

    MSG_RESP_ECTYPE_CLEAN answer{.dungeonId = narrow<uint16_t>(dungeonId), .heroClips = paid.heroClips};
    for (const auto& [heroId, exp] : paid.heroes) {
        if (answer.count == std::size(answer.heroes)) break;
        answer.heroes[answer.count++] = {.heroId = narrow<uint8_t>(heroId), .experience = exp};
    }
    account.send(answer);
    sendAttempts(account);
}

void tellSweepHeroes(Account& account, const MSG_REQUEST_CLEANHEROINFO& request) {
    const int kind = static_cast<int>(request.kind);
    MSG_RESP_CLEAN_HERO_INFO answer{.result = MSG_RESP_CLEAN_HERO_INFO::kUnknown, .kind = narrow<uint8_t>(kind)};
    // The range is checked before the map is touched, because its index operator would add an
    // entry to the saved campaign for any number asked.
    if (kind >= 1 && kind <= kSweepKinds) {
        answer.result = MSG_RESP_CLEAN_HERO_INFO::kKnown;
        const std::vector<int>& heroes = campaignOf(account).sweepHeroes[kind];
        for (size_t i = 0; i < heroes.size() && i < std::size(answer.heroIds); ++i) answer.heroIds[i] = heroes[i];
    }
    account.send(answer);
}

const auto kDungeons = Feature()
                           .handles(buyAttempts)
                           .handles(sweep)
                           .handles(tellSweepHeroes)
                           .onLogin(LoginStep::Late, sendCampaign)
                           .onRoleInfo(describe)
                           .onTime(refillAttempts)
                           .onNewDay(forgetPurchases);

}  // namespace

// Null unless the dungeon has both a layout and a row in the dungeon table. The first call reads
// the whole layout table; of two rows with the same id the later one holds.
const DungeonLayout* dungeonLayout(World& world, int dungeonId) {
    Layouts& layouts = world.transient<Layouts>();
    if (!layouts.read) {
        layouts.read = true;
        for (const Row& row : world.table("DungenLayout.xml").rows) layouts.byId[row.number("ID")] = readLayout(row);
    }
    const auto found = layouts.byId.find(dungeonId);
    return found == layouts.byId.end() || !dungeonRow(world, dungeonId) ? nullptr : &found->second;
}

// Changes nothing but attempts that are due, which are added before the count is checked. The
// attempt itself is taken when the battle finishes.
DungeonRefusal mayAttackDungeon(Account& account, int dungeonId) {
    const Row* dungeon = dungeonRow(account.world(), dungeonId);
    if (!dungeon || !dungeonLayout(account.world(), dungeonId)) return DungeonRefusal::kUnknown;
    refillAttempts(account);
    if (!isOpen(account, *dungeon)) return DungeonRefusal::kLocked;
    if (*campaignOf(account).attempts <= 0) return DungeonRefusal::kNoAttempts;
    return DungeonRefusal::kNone;
}

DungeonOutcome finishDungeonBattle(Account& account, int dungeonId, int stars, std::span<const int> heroIds) {
    const Row* dungeon = dungeonRow(account.world(), dungeonId);
    if (!dungeon) return {};
    stars = std::clamp(stars, 0, kThreeStars);
    // Spent on a defeat as well, which then leaves no record and returns an empty outcome.
    takeAttempt(account);
    recordStars(account, dungeonId, stars);
    sendAttempts(account);
    if (stars == 0) return {};
    Rewards paid = payRewards(account, *dungeon, heroIds, hoardOf(account.world(), dungeonId));
    // The experience per hero, told as 0 when no hero received it.
    const int experience = paid.heroes.empty() ? 0 : dungeon->number("CleanExp");
    return {paid.money, paid.crystal, paid.honor, paid.heroClips, experience, std::move(paid.heroes)};
}

int dungeonStarTotal(const Account& account) {
    int total = 0;
    for (const int stars : std::views::values(account.state<Campaign>().stars)) total += std::max(stars, 0);
    return total;
}

int dungeonStars(const Account& account, int dungeonId) {
    // Turns the -1 of a dungeon not yet won into 0 for callers that only want a count.
    return std::max(starsIn(account, dungeonId), 0);
}

}  // namespace server
