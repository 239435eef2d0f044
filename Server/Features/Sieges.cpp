// Monster sieges: waves of the table march on the player's own city, five to a level. A run starts at a level's first
// wave for an attempt and goes on wave after wave while the city holds; a wave passed may let the player draw one of
// its prizes. The game fights the battle and reports the attackers that fell; the server sends each wave only to the
// run that has reached it, and takes the word of the fallen only for the wave under way. Attempts come back one at a
// time on a clock, and all of them each day. A cleared level may be swept for its prizes.
#include "Server/Features/Sieges.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Net/Messages/Instance.h"
#include "Net/Messages/Mail.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/HeroTrials.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Mail.h"
#include "Server/Features/Role.h"
#include "Server/Features/Standings.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kHighestOpenBattle = 121;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kRankedPlayers = static_cast<int>(std::size(MSG_RESP_INSTANCE_RANK{}.entries));
constexpr size_t kSweepRewards = std::size(MSG_RESP_INSTANCE_CLEAN{}.rewards);
enum Group { kLevels = 1, kWaves = 2 };
enum LossKind { kSoldier = 0, kHero = 1 };

// The wave under way, until the game says that it is over.
struct SiegeWave {
    int battle = 0;
    std::map<int, int> soldiersLeft;  // by static id
    int heroesLeft = 0;
    Time sentAt = 0;
    SAVED_FIELDS(battle, soldiersLeft, heroesLeft, sentAt)
};

struct Siege {
    int progress = 1;                   // the highest battle passed, and 1 before any
    std::optional<int> attempts;        // none until first counted
    std::optional<Time> nextAttemptAt;  // none while the attempts are full
    int nextBattle = 0;                 // of the run under way; 0 when none is
    std::optional<SiegeWave> wave;
    int prizeOf = 0;                     // the passed battle whose prize may still be drawn
    std::map<int, uint32_t> clearTimes;  // the best, in milliseconds, by battle
    SAVED_AS("siege", progress, attempts, nextAttemptAt, nextBattle, wave, prizeOf, clearTimes)
};

// ---- The tables

const Row& siegeTable(World& world) {
    return world.table("DefensiveBattle.xml");
}

const Row* group(World& world, int kind) {
    for (const Row& row : siegeTable(world).rows)
        if (row.number("KindID") == kind) return &row;
    return nullptr;
}

// The level that holds the battle.
const Row* levelOf(World& world, int battle) {
    const Row* levels = group(world, kLevels);
    if (!levels) return nullptr;
    for (const Row& level : levels->rows)
        if (level.number("BeginID") <= battle && battle <= level.number("EndID")) return &level;
    return nullptr;
}

const Row* waveRow(World& world, int battle) {
    const Row* waves = group(world, kWaves);
    return waves ? waves->find("Id", battle) : nullptr;
}

int attemptCap(World& world) {
    return std::max(1, siegeTable(world).number("DungenNum"));
}

Time attemptSeconds(World& world) {
    return std::max(1, siegeTable(world).number("CD"));
}

// ---- Attempts

Siege& siegeOf(Account& account) {
    Siege& siege = account.state<Siege>();
    if (!siege.attempts) siege.attempts = attemptCap(account.world());
    return siege;
}

Attempts attemptsOf(Account& account) {
    Siege& siege = siegeOf(account);
    return Attempts(siege.attempts, siege.nextAttemptAt, attemptCap(account.world()), attemptSeconds(account.world()));
}

void takeAttempt(Account& account) {
    attemptsOf(account).take(account.now());
}

// True when an attempt came back.
bool catchUp(Account& account) {
    const Siege& saved = std::as_const(account).state<Siege>();
    if (!saved.attempts || !Attempts::due(saved.nextAttemptAt, account.now())) return false;
    return attemptsOf(account).catchUp(account.now());
}

void sendInfo(Account& account) {
    catchUp(account);
    const Siege& siege = siegeOf(account);
    const Time left = attemptsOf(account).secondsToNext(account.now());
    account.send(MSG_RESP_INSTANCEINFO{.refreshSeconds = static_cast<int32_t>(left),
                                       .attempts = static_cast<uint16_t>(*siege.attempts),
                                       .progress = static_cast<uint16_t>(siege.progress)});
}

// The game counts the refill clock down itself, and hears the new count when it runs out.
void restoreAttempts(Account& account) {
    if (catchUp(account)) sendInfo(account);
}

void refillAttempts(Account& account) {
    if (!account.state<Siege>().attempts) return;
    attemptsOf(account).fill();
    sendInfo(account);
}

// ---- Prizes

struct Prize {
    int kind = 0;
    int amount = 0;
};

// The prize choices of a battle; none when its wave gives no prize.
std::vector<std::pair<Prize, Prize>> prizesOf(World& world, int battle) {
    std::vector<std::pair<Prize, Prize>> prizes;
    if (const Row* wave = waveRow(world, battle)) {
        for (const Row& prize : wave->rows)
            prizes.emplace_back(Prize{prize.number("Kind"), prize.number("Amount")},
                                Prize{prize.number("Kind2"), prize.number("Amount2")});
    }
    return prizes;
}

// A prize won and not drawn when the game left the run: drawn for the player as the game would have, and sent to the
// mail, a gift for each part, whose words name the wave.
void mailUndrawnPrize(Account& account) {
    Siege& siege = account.state<Siege>();
    const int battle = std::exchange(siege.prizeOf, 0);
    const auto prizes = prizesOf(account.world(), battle);
    if (prizes.empty()) return;
    const auto& [first, second] = prizes[static_cast<size_t>(account.world().random(0, int(prizes.size()) - 1))];
    const std::string comment =
        std::string(1, char{MSG_RESP_GOODSEMAILINFO_TEMP::kCommentSiegePrize}) + std::to_string(battle);
    for (const Prize& prize : {first, second}) mailPrize(account, prize.kind, prize.amount, comment);
}

// ---- The run

void refuseStart(Account& account, MSG_RESP_INSTANCESTART::Result why, std::string_view reason) {
    account.refuse(MSG_RESP_INSTANCESTART{.result = why}, reason);
}

bool isFirstOfLevel(World& world, int battle) {
    const Row* level = levelOf(world, battle);
    return level && level->number("BeginID") == battle;
}

void start(Account& account, const MSG_REQUEST_INSTANCESTART& request) {
    catchUp(account);
    Siege& siege = siegeOf(account);
    const int battle = request.instanceId;
    if (!isFirstOfLevel(account.world(), battle) || battle > siege.progress + 1 || battle > kHighestOpenBattle)
        return refuseStart(account, MSG_RESP_INSTANCESTART::kNotOpen, "the siege is not open");
    if (*siege.attempts <= 0) return refuseStart(account, MSG_RESP_INSTANCESTART::kNoAttempts, "no sieges left today");
    takeAttempt(account);
    siege.nextBattle = battle;
    siege.wave.reset();
    mailUndrawnPrize(account);
    account.send(MSG_RESP_INSTANCESTART{});
    sendInfo(account);
}

// Sends the wave's heroes, then its soldiers, whose last message sets the wave loose.
void sendWave(Account& account, const Row& wave, SiegeWave& fight) {
    MSG_RESP_INSTANCE_HERO heroes{};
    int heroId = 0;
    for (const std::vector<int>& hero : wave.numberGroups("Heroes")) {
        if (hero.size() < 2 || heroes.count == std::size(heroes.heroes)) continue;
        heroes.heroes[heroes.count++] = {.baseId = static_cast<uint16_t>(hero[0]),
                                         .skillLevel = 1,
                                         .level = static_cast<uint8_t>(std::clamp(hero[1], 1, 255)),
                                         .heroId = static_cast<uint8_t>(++heroId)};
    }
    fight.heroesLeft = heroes.count;
    account.send(heroes);
    MSG_RESP_INSTANCE_SOLDIER soldiers{};
    for (const std::vector<int>& group : wave.numberGroups("Soldiers")) {
        if (group.size() < 3 || group[2] <= 0 || soldiers.count == std::size(soldiers.groups)) continue;
        soldiers.groups[soldiers.count++] = {.baseId = static_cast<uint8_t>(group[0]),
                                             .level = static_cast<uint8_t>(std::max(group[1], 1)),
                                             .count = static_cast<uint16_t>(group[2])};
        fight.soldiersLeft[group[0]] += group[2];
    }
    account.send(soldiers);
}

void askWave(Account& account, const MSG_REQUEST_INSTANCEINFO& request) {
    Siege& siege = siegeOf(account);
    const Row* wave = waveRow(account.world(), request.instanceId);
    // Only the run's next wave is sent, and only once. A refusal is the siege's figures marked refused, which the game
    // drops: it waits out its clock and loses the battle.
    const auto refuse = [&](std::string_view why) {
        account.refuse(MSG_RESP_INSTANCEINFO{.result = MSG_RESP_INSTANCEINFO::kRefused}, why);
    };
    if (siege.nextBattle == 0) return refuse("no siege run is under way");
    if (request.instanceId != siege.nextBattle || !wave) return refuse("not the run's next wave");
    if (siege.wave) return refuse("the wave was sent already");
    SiegeWave fight{.battle = siege.nextBattle, .sentAt = account.now()};
    sendWave(account, *wave, fight);
    siege.wave = fight;
}

bool waveCleared(const SiegeWave& wave) {
    return wave.heroesLeft <= 0 &&
           std::ranges::all_of(std::views::values(wave.soldiersLeft), [](int left) { return left <= 0; });
}

void settleWave(Account& account) {
    Siege& siege = siegeOf(account);
    const SiegeWave wave = *siege.wave;
    siege.wave.reset();
    MSG_RESP_INSTANCE_STATUS answer{.result = MSG_RESP_INSTANCE_STATUS::kLost};
    if (waveCleared(wave)) {
        answer.result = MSG_RESP_INSTANCE_STATUS::kPassed;
        siege.progress = std::max(siege.progress, wave.battle);
        const auto taken =
            static_cast<uint32_t>(std::max<Time>(0, account.now() - wave.sentAt) * kMillisecondsPerSecond);
        const auto best = siege.clearTimes.find(wave.battle);
        if (best == siege.clearTimes.end() || taken < best->second) siege.clearTimes[wave.battle] = taken;
        const bool prize = !prizesOf(account.world(), wave.battle).empty();
        answer.rewardFollows = prize ? 1 : 0;
        siege.prizeOf = prize ? wave.battle : 0;
        const Row* level = levelOf(account.world(), wave.battle);
        siege.nextBattle = level && wave.battle < level->number("EndID") ? wave.battle + 1 : 0;
    } else {
        siege.nextBattle = 0;
        siege.prizeOf = 0;
    }
    account.send(answer);
    sendInfo(account);
}

void drawPrize(Account& account, const MSG_REQUEST_INSTANCEREWARD& request) {
    Siege& siege = siegeOf(account);
    const auto prizes = prizesOf(account.world(), siege.prizeOf);
    // The game waits for the box to open: refused, it opens on nothing.
    if (prizes.empty()) return account.refuse(MSG_RESP_INSTANCE_REWARD{}, "no prize to draw");
    siege.prizeOf = 0;
    const auto& [first, second] = prizes[std::min<size_t>(request.choice, prizes.size() - 1)];
    MSG_RESP_INSTANCE_REWARD answer{.firstKind = static_cast<uint16_t>(first.kind),
                                    .firstAmount = payPrize(account, first.kind, first.amount)};
    if (second.amount > 0) {
        answer.secondKind = static_cast<uint16_t>(second.kind);
        answer.secondAmount = payPrize(account, second.kind, second.amount);
    }
    account.send(answer);
}

// ---- Sweeps

void sweep(Account& account, const MSG_REQUEST_INSTANCECLEAN& request) {
    catchUp(account);
    Siege& siege = siegeOf(account);
    const int battle = request.instanceId;
    const Row* level = levelOf(account.world(), battle);
    MSG_RESP_INSTANCE_CLEAN answer{.result = MSG_RESP_INSTANCE_CLEAN::kRefused,
                                   .battleId = static_cast<uint16_t>(battle)};
    if (!level || !isFirstOfLevel(account.world(), battle) || level->number("EndID") > siege.progress ||
        *siege.attempts <= 0 || siege.nextBattle != 0)
        return account.refuse(answer, "the level cannot be swept");
    takeAttempt(account);
    std::map<int, int> paid;  // by kind
    for (int each = battle; each <= level->number("EndID"); ++each) {
        const auto prizes = prizesOf(account.world(), each);
        if (prizes.empty()) continue;
        for (const Prize& prize : {prizes.front().first, prizes.front().second})
            if (prize.amount > 0) paid[prize.kind] += payPrize(account, prize.kind, prize.amount);
    }
    answer.result = MSG_RESP_INSTANCE_CLEAN::kSwept;
    size_t at = 0;
    for (const auto& [kind, amount] : paid) {
        if (at == kSweepRewards) break;
        answer.rewards[at++] = {.kind = static_cast<uint32_t>(kind), .amount = amount};
    }
    account.send(answer);
    sendInfo(account);
}

// ---- Rankings

// The furthest first, or the fastest; ties go to the older account. A player is a defender once he has held a wave:
// the attempts that every player is counted at his first login put nobody on the board, such as a guest who never
// chose a name, or a player who never defended.
struct SiegeBoard {
    std::map<UserId, Siege> held;
    std::set<std::pair<int, UserId>> byProgress;                  // -progress, of those who have held a wave
    std::map<int, std::set<std::pair<uint32_t, UserId>>> byTime;  // by battle

    void start(World&) {}

    void take(const Account& account) {
        if (const auto former = held.find(account.id()); former != held.end()) {
            byProgress.erase({-former->second.progress, account.id()});
            for (const auto& [battle, time] : former->second.clearTimes) byTime[battle].erase({time, account.id()});
            held.erase(former);
        }
        const Siege& siege = account.state<Siege>();
        if (!siege.attempts && siege.clearTimes.empty()) return;
        Siege& taken = held[account.id()];
        taken.clearTimes = siege.clearTimes;
        for (const auto& [battle, time] : siege.clearTimes) byTime[battle].insert({time, account.id()});
        if (!siege.attempts || siege.clearTimes.empty()) return;
        taken.attempts = siege.attempts;
        taken.progress = siege.progress;
        byProgress.insert({-siege.progress, account.id()});
    }
};

void rank(Account& account, const MSG_REQUEST_INSTANCERANK& request) {
    MSG_RESP_INSTANCE_RANK answer{.userId = account.id(), .battleId = request.instanceId, .kind = request.kind};
    const bool byTime = request.kind == MSG_RESP_INSTANCE_RANK::kClearTimes;
    if (!byTime && request.kind != MSG_RESP_INSTANCE_RANK::kBattleRank) return account.send(answer);
    World& world = account.world();
    const SiegeBoard& board = standingsOf<SiegeBoard>(account);
    const auto enter = [&](UserId id, uint32_t value) {
        answer.entries[answer.count++] = {.name = nameOf(*world.lastSeen(id)), .userId = id, .value = value};
    };
    if (byTime) {
        if (const auto times = board.byTime.find(request.instanceId); times != board.byTime.end()) {
            for (const auto& [time, id] : times->second | std::views::take(kRankedPlayers)) enter(id, time);
        }
    } else {
        for (const auto& [progress, id] : board.byProgress | std::views::take(kRankedPlayers))
            enter(id, static_cast<uint32_t>(-progress));
    }
    account.send(answer);
}

// A run lives only as long as the game that plays it: a player who quits mid-siege, or whose game is started
// anew, has left it, and it ends there with the wave under way lost. Nobody is told, for no game is playing it; the
// next login finds the level to start or sweep again, and a raid's end is a raid's again. A prize already won and
// not yet drawn comes in the mail. A run that a stopped server kept is closed at the next login in the same way, for
// a game that logs in anew always starts at home.
void closeLeftRun(Account& account) {
    const Siege& kept = std::as_const(account).state<Siege>();
    if (kept.prizeOf != 0) mailUndrawnPrize(account);
    if (kept.nextBattle == 0 && !kept.wave) return;
    Siege& siege = account.state<Siege>();
    siege.nextBattle = 0;
    siege.wave.reset();
}

void sendOnLogin(Account& account) {
    closeLeftRun(account);
    sendInfo(account);
}

const auto kSieges = Feature()
                         .handles(start)
                         .handles(askWave)
                         .handles(drawPrize)
                         .handles(sweep)
                         .handles(rank)
                         .onLogin(LoginStep::Late, sendOnLogin)
                         .onLogout(closeLeftRun)
                         .onTime(restoreAttempts)
                         .onNewDay(refillAttempts)
                         .afterChange(noteStandingChange<SiegeBoard>);

}  // namespace

namespace {

// Where each prize kind that a gift holds goes among the gift's values: crystal, gold, honour, hero clips, gems.
std::optional<size_t> giftValueOf(int kind) {
    switch (static_cast<PrizeKind>(kind)) {
        case PrizeKind::Crystal: return 0;
        case PrizeKind::Money: return 1;
        case PrizeKind::Honour: return 2;
        case PrizeKind::HeroClips: return 3;
        case PrizeKind::Gems: return 4;
        default: return std::nullopt;
    }
}

}  // namespace

void mailPrize(Account& account, int kind, int amount, const std::string& comment) {
    if (amount <= 0) return;
    const std::optional<size_t> value = giftValueOf(kind);
    if (!value) {
        payPrize(account, kind, amount);
        return;
    }
    std::array<int, 5> amounts{};
    amounts[*value] = amount;
    mailResources(account, comment, amounts);
}

int payPrize(Account& account, int kind, int amount) {
    if (amount <= 0) return 0;
    switch (static_cast<PrizeKind>(kind)) {
        case PrizeKind::Money: return store(account, Currency::Money, amount);
        case PrizeKind::Crystal: return store(account, Currency::Crystal, amount);
        case PrizeKind::HeroClips: return earn(account, Currency::HeroClip, amount);
        case PrizeKind::Honour: return earn(account, Currency::Honor, amount);
        case PrizeKind::Gems: return earn(account, Currency::Credit, amount);
        case PrizeKind::Hero: {
            if (freeHeroSlots(account) <= 0) return 0;
            const int heroId = addHero(account, amount).id;
            sendHeroes(account, std::vector{heroId});
            return amount;
        }
        case PrizeKind::Item: return giveItems(account, {{amount, 1}}) ? amount : 0;
        // Experience is for the heroes who fought, and a city's defenders are not counted.
        case PrizeKind::Experience: return 0;
    }
    return 0;
}

bool ownCityUnderAttack(Account& account) {
    return account.state<Siege>().wave.has_value() || trials::underWay(account);
}

void attackerFell(Account& account, int kind, int unitId) {
    if (trials::underWay(account)) {
        if (kind == kHero) trials::heroFell(account);
        return;
    }
    std::optional<SiegeWave>& wave = account.state<Siege>().wave;
    if (!wave) return;
    if (kind == kHero) wave->heroesLeft = std::max(0, wave->heroesLeft - 1);
    if (kind != kSoldier) return;
    const auto left = wave->soldiersLeft.find(unitId);
    if (left != wave->soldiersLeft.end()) left->second = std::max(0, left->second - 1);
}

void finishDefence(Account& account) {
    if (trials::underWay(account)) return trials::finish(account);
    if (account.state<Siege>().wave) settleWave(account);
}

bool endSiegeRun(Account& account) {
    if (std::as_const(account).state<Siege>().nextBattle == 0) return false;
    Siege& siege = siegeOf(account);
    siege.nextBattle = 0;
    mailUndrawnPrize(account);
    account.send(MSG_RESP_INSTANCE_STATUS{.result = MSG_RESP_INSTANCE_STATUS::kLost});
    sendInfo(account);
    return true;
}

}  // namespace server
