// The arena ladder and the league. The ladder is the table's opponents with the player among them; a challenge costs
// an attempt, and a won fight swaps the two places when the opponent stood higher. The game fights the battle; the
// server takes its word only for a fight that it has granted and that was begun, once. The ladder pays honour by the
// hour, by rank. The league's steps are fought one after another, and a season starts them again. The players'
// rankings are kept here too: by battle power (beside the rival cities), on the ladder, and in the league.
#include "Server/Features/Arena.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kMostReports = 4;  // what the ladder answer holds after its five opponents
constexpr int kFightResultWon = 1;
constexpr int kLeagueSteps = 10;
// The league's rewards grow with the battle power and with the step, up to these.
constexpr int kMostLeagueHonour = 9000;
constexpr int kMostLeaguePoints = 240;
constexpr double kRounding = 1.1920928955078125e-7;

enum class ChallengeRefused : uint32_t { None = 0, Busy = 1, NoAttempts = 2, NotOnLadder = 3 };

struct ArenaReport {
    uint32_t id = 0;
    int attacker = 1;  // 1 when the player attacked
    Time at = 0;
    int places = 0;  // gained or lost
    std::string otherName;
    SAVED_FIELDS(id, attacker, at, places, otherName)
};

// The fight that a challenge granted, until its end is told.
struct ArenaFight {
    int64_t opponent = 0;
    uint32_t reportId = 0;
    bool begun = false;
    SAVED_FIELDS(opponent, reportId, begun)
};

struct ArenaDefender {
    int heroId = 0;
    int baseId = 0;
    int cell = 0;
    SAVED_FIELDS(heroId, baseId, cell)
};

struct Arena {
    std::vector<int64_t> ladder;  // user ids from rank 1 down, the player's own among them
    std::optional<int> attempts;  // none until first counted
    std::optional<Time> nextAttemptAt;  // none while the attempts are full
    std::optional<Time> nextHonourAt;
    std::optional<ArenaFight> fight;
    std::vector<ArenaReport> reports;  // oldest first
    std::vector<ArenaDefender> defence;
    int leagueLevel = 0;  // steps won this season
    int leaguePoints = 0;
    std::optional<Time> seasonEndsAt;
    SAVED_AS("arena", ladder, attempts, nextAttemptAt, nextHonourAt, fight, reports, defence, leagueLevel,
             leaguePoints, seasonEndsAt)
};

// The world's count of arena fights, which names their reports.
struct ArenaFights {
    uint32_t last = 0;
    SAVED_AS("arenaFights", last)
};

// ---- The tables

const Row& arenaTable(World& world) {
    return world.table("ArenaLadder.xml");
}

const Row* section(World& world, std::string_view name) {
    for (const Row& row : arenaTable(world).rows)
        if (row.name == name) return &row;
    return nullptr;
}

// Opponents' ids lie beyond every account, past what a table number holds.
int64_t idOf(const Row& row) {
    const std::string& id = row.text("Id");
    return id.empty() ? 0 : std::stoll(id);
}

const Row* opponentRow(World& world, int64_t userId) {
    const Row* ladder = section(world, "Ladder");
    if (!ladder) return nullptr;
    for (const Row& row : ladder->rows)
        if (idOf(row) == userId) return &row;
    return nullptr;
}

int attemptCap(World& world) {
    return std::max(1, arenaTable(world).number("Attempts"));
}

Time attemptSeconds(World& world) {
    return std::max(1, arenaTable(world).number("AttemptSeconds"));
}

Time honourSeconds(World& world) {
    return std::max(1, arenaTable(world).number("HonourSeconds"));
}

int shownOpponents(World& world) {
    const Row* ladder = section(world, "Ladder");
    return std::clamp(ladder ? ladder->number("Shown") : 0, 1, static_cast<int>(std::size(MSG_RESP_RACINGINFO3{}.opponents)));
}

// The honour an hour at this rank: the first band that reaches down to it.
int hourlyHonour(World& world, int rank) {
    for (const Row& group : world.table("RacingReward.xml").rows) {
        if (group.number("Type") != 0) continue;
        for (const Row& band : group.rows)
            if (rank <= band.number("Ranking")) return band.number("Reward");
    }
    return 0;
}

// What a fight pays, as the game shows it.
int fightHonour(World& world, bool won) {
    const Row& road = world.table("ArenaRoad.xml");
    return std::max(0, road.number(won ? "Winhonor" : "Losehonor"));
}

// ---- The ladder

Arena& arenaOf(Account& account) {
    Arena& arena = account.state<Arena>();
    if (arena.ladder.empty()) {
        if (const Row* ladder = section(account.world(), "Ladder"))
            for (const Row& row : ladder->rows) arena.ladder.push_back(idOf(row));
        arena.ladder.push_back(account.id());
    }
    if (!arena.attempts) arena.attempts = attemptCap(account.world());
    if (!arena.nextHonourAt) arena.nextHonourAt = account.now() + honourSeconds(account.world());
    return arena;
}

int rankOf(const Arena& arena, int64_t userId) {
    const auto found = std::ranges::find(arena.ladder, userId);
    return found == arena.ladder.end() ? 0 : static_cast<int>(found - arena.ladder.begin()) + 1;
}

// The opponents shown: those just above the player, or below when too few stand above.
std::vector<int64_t> shownIds(Account& account) {
    Arena& arena = arenaOf(account);
    const int shown = shownOpponents(account.world());
    const int own = rankOf(arena, account.id()) - 1;
    const int size = static_cast<int>(arena.ladder.size());
    const int first = std::clamp(own - shown, 0, std::max(0, size - shown - 1));
    std::vector<int64_t> ids;
    for (int at = first; at < size && std::ssize(ids) < shown; ++at)
        if (at != own) ids.push_back(arena.ladder[at]);
    return ids;
}

RacingEnemyInfo3 enemyOf(Account& account, int64_t userId) {
    const Row* row = opponentRow(account.world(), userId);
    RacingEnemyInfo3 enemy{.userId = userId, .rank = rankOf(arenaOf(account), userId)};
    if (!row) return enemy;
    enemy.battlePower = row->number("Power");
    enemy.name = row->text("Name");
    for (const Row& hero : row->rows) {
        if (enemy.heroCount == std::size(enemy.heroes)) break;
        enemy.heroes[enemy.heroCount++] = {.baseId = static_cast<uint16_t>(hero.number("BaseId")),
                                           .level = static_cast<uint8_t>(std::clamp(hero.number("Level"), 1, 255)),
                                           .cell = static_cast<uint8_t>(std::clamp(hero.number("Cell"), 0, 2)),
                                           .skillLevel = static_cast<uint8_t>(std::max(1, hero.number("SkillLevel")))};
    }
    if (enemy.heroCount > 0) enemy.portraitHeroId = static_cast<int16_t>(enemy.heroes[0].baseId);
    return enemy;
}

// ---- Attempts

int secondsTo(const Account& account, const std::optional<Time>& at) {
    return at ? static_cast<int>(std::max<Time>(0, *at - account.now())) : 0;
}

Attempts attemptsOf(Account& account) {
    Arena& arena = arenaOf(account);
    return Attempts(arena.attempts, arena.nextAttemptAt, attemptCap(account.world()), attemptSeconds(account.world()));
}

void takeAttempt(Account& account) {
    attemptsOf(account).take(account.now());
}

// One attempt comes back each period until they are full again; the honour of each hour passed is paid.
void catchUp(Account& account) {
    if (!account.state<Arena>().attempts) return;  // the player has not been to the arena yet
    Arena& arena = arenaOf(account);
    attemptsOf(account).catchUp(account.now());
    bool paid = false;
    while (*arena.nextHonourAt <= account.now()) {
        earn(account, Currency::Honor, hourlyHonour(account.world(), rankOf(arena, account.id())));
        *arena.nextHonourAt += honourSeconds(account.world());
        paid = true;
    }
    if (paid) account.send(MSG_RESP_RACINGAWARD{.secondsToReward = secondsTo(account, arena.nextHonourAt)});
    if (arena.seasonEndsAt && *arena.seasonEndsAt <= account.now()) {
        arena.leagueLevel = 0;
        arena.seasonEndsAt.reset();
    }
}

void refillAttempts(Account& account) {
    if (!account.state<Arena>().attempts) return;
    attemptsOf(account).fill();
}

// ---- Answers

void sendLadder(Account& account) {
    Arena& arena = arenaOf(account);
    const int rank = rankOf(arena, account.id());
    MSG_RESP_RACINGINFO3 answer{.rank = static_cast<uint32_t>(rank),
                                .secondsToHonour = static_cast<uint32_t>(secondsTo(account, arena.nextHonourAt)),
                                .honourPerHour = hourlyHonour(account.world(), rank),
                                .attemptsLeft = static_cast<uint8_t>(*arena.attempts),
                                .secondsToAttempt = static_cast<uint32_t>(secondsTo(account, arena.nextAttemptAt))};
    for (const int64_t id : shownIds(account)) answer.opponents[answer.opponentCount++].enemy = enemyOf(account, id);
    const auto recent = std::views::drop(arena.reports, std::max<int>(0, std::ssize(arena.reports) - kMostReports));
    for (const ArenaReport& report : recent) {
        answer.reports[answer.reportCount++] = {.reportId = report.id,
                                                .attacker = report.attacker,
                                                .ageSeconds = static_cast<uint32_t>(std::max<Time>(0, account.now() - report.at)),
                                                .placesChanged = report.places,
                                                .otherName = report.otherName};
    }
    account.send(answer);
}

void sendDefence(Account& account) {
    MSG_RESP_RACINGHERO3 answer{};
    for (const ArenaDefender& defender : account.state<Arena>().defence) {
        if (answer.count == std::ssize(answer.heroes)) break;
        answer.heroes[answer.count++] = {.baseId = static_cast<uint16_t>(defender.baseId),
                                         .cell = static_cast<uint8_t>(defender.cell)};
    }
    account.send(answer);
}

// ---- Requests

void tellLadder(Account& account, const MSG_REQUEST_RACINGINFO&) {
    catchUp(account);
    sendLadder(account);
}

void challenge(Account& account, const MSG_REQUEST_RACINGBATTLE& request) {
    catchUp(account);
    Arena& arena = arenaOf(account);
    const auto refuse = [&](ChallengeRefused why) {
        account.send(MSG_RESP_RACINGBATTLE{.result = static_cast<uint32_t>(why), .opponentId = request.opponentId});
    };
    if (arena.fight && arena.fight->begun) return refuse(ChallengeRefused::Busy);
    if (*arena.attempts <= 0) return refuse(ChallengeRefused::NoAttempts);
    const std::vector<int64_t> shown = shownIds(account);
    if (std::ranges::find(shown, request.opponentId) == shown.end()) return refuse(ChallengeRefused::NotOnLadder);
    takeAttempt(account);
    const uint32_t reportId = ++account.world().state<ArenaFights>().last;
    arena.fight = ArenaFight{.opponent = request.opponentId, .reportId = reportId};
    account.send(MSG_RESP_RACINGBATTLE{.reportId = reportId, .opponentId = request.opponentId});
}

void beginFight(Account& account, const MSG_REQUEST_RACINGBATTLEBEGIN&) {
    Arena& arena = arenaOf(account);
    if (!arena.fight) return;
    arena.fight->begun = true;
    account.send(MSG_RESP_RACINGBEGIN{});
}

// The game's word on a fight that the server granted and saw begin. A fight left before its start is lost and pays
// nothing.
void endFight(Account& account, const MSG_REQUEST_RACINGBATTLEEND& request) {
    Arena& arena = arenaOf(account);
    if (!arena.fight) return;
    const ArenaFight fight = *arena.fight;
    arena.fight.reset();
    if (!fight.begun) return;
    const bool won = request.result == kFightResultWon;
    const int before = rankOf(arena, account.id());
    const int theirs = rankOf(arena, fight.opponent);
    int places = 0;
    if (won && theirs > 0 && theirs < before) {
        std::swap(arena.ladder[before - 1], arena.ladder[theirs - 1]);
        places = before - theirs;
    }
    earn(account, Currency::Honor, fightHonour(account.world(), won));
    const Row* opponent = opponentRow(account.world(), fight.opponent);
    arena.reports.push_back({.id = fight.reportId,
                             .attacker = 1,
                             .at = account.now(),
                             .places = places,
                             .otherName = opponent ? opponent->text("Name") : std::string()});
    if (std::ssize(arena.reports) > kMostReports) arena.reports.erase(arena.reports.begin());
    account.send(MSG_RESP_RACINRANK{.rank = static_cast<uint32_t>(rankOf(arena, account.id()))});
}

// Only the player's own heroes stand in the defence, each once.
void placeDefence(Account& account, const MSG_REQUEST_UPDATERACINGHERO3& request) {
    Arena& arena = arenaOf(account);
    arena.defence.clear();
    for (const RacingHeroEntry& entry : Received(request, request.heroes, request.count)) {
        const auto found = heroesOf(account).find(entry.baseId);
        if (found == heroesOf(account).end()) continue;
        if (std::ranges::any_of(arena.defence, [&](const ArenaDefender& d) { return d.heroId == found->first; })) continue;
        arena.defence.push_back({.heroId = found->first, .baseId = found->second.baseId, .cell = std::min<int>(entry.cell, 2)});
    }
    sendDefence(account);
}

void tellHonourTime(Account& account, const MSG_REQUEST_RACINGAWARD&) {
    catchUp(account);
    account.send(MSG_RESP_RACINGAWARD{.secondsToReward = secondsTo(account, arenaOf(account).nextHonourAt)});
}

// ---- The league

const Row* leagueStep(World& world, int step) {
    const Row* league = section(world, "League");
    return league ? league->find("Id", step) : nullptr;
}

double levelFactor(int leagueLevel) {
    return (leagueLevel + 1) * 0.06 + 0.67;
}

// ---- The rankings

struct Ranked {
    int64_t id = 0;
    std::string name;
    int power = 0;
    int points = 0;  // stars on the power board, league points in the league's
};

// Every named player, the asking one included when named.
template <typename Points>
std::vector<Ranked> namedPlayers(Account& account, Points points) {
    std::vector<Ranked> ranked;
    for (Account& other : account.world().accounts())
        if (!nameOf(other).empty())
            ranked.push_back({other.id(), nameOf(other), balance(other, Currency::BattlePower), points(other)});
    return ranked;
}

// Named players and the rival cities, strongest first.
std::vector<Ranked> powerRanking(Account& account) {
    std::vector<Ranked> ranked = namedPlayers(account, [](Account& other) { return dungeonStarTotal(other); });
    for (const RivalStanding& rival : rivalStandings(account.world()))
        ranked.push_back({rival.userId, rival.name, rival.power, 0});
    std::ranges::stable_sort(ranked, std::greater{}, &Ranked::power);
    return ranked;
}

// The player's own ladder, from rank 1 down.
std::vector<Ranked> ladderRanking(Account& account) {
    std::vector<Ranked> ranked;
    for (const int64_t id : arenaOf(account).ladder) {
        if (id == account.id()) {
            ranked.push_back({id, nameOf(account), balance(account, Currency::BattlePower), 0});
        } else {
            const RacingEnemyInfo3 enemy = enemyOf(account, id);
            ranked.push_back({id, enemy.name.str(), static_cast<int>(enemy.battlePower), 0});
        }
    }
    return ranked;
}

// Named players with league points (the asking one even without), most points first.
std::vector<Ranked> leagueRanking(Account& account) {
    std::vector<Ranked> ranked = namedPlayers(account, [](Account& other) { return other.state<Arena>().leaguePoints; });
    std::erase_if(ranked, [&](const Ranked& entry) { return entry.points <= 0 && entry.id != account.id(); });
    std::ranges::stable_sort(ranked, [](const Ranked& a, const Ranked& b) {
        return a.points != b.points ? a.points > b.points : a.power > b.power;
    });
    return ranked;
}

std::vector<Ranked> rankingOf(Account& account, int32_t kind) {
    switch (static_cast<RankKind>(kind)) {
        case RankKind::Power: return powerRanking(account);
        case RankKind::Ladder: return ladderRanking(account);
        case RankKind::League: return leagueRanking(account);
        default: return {};  // titles of nobility are not kept here
    }
}

// A page of ten; page -1 asks for the page that holds the player, or the first when the player is not ranked.
void tellRanking(Account& account, const MSG_REQUEST_PLAYERRANK& request) {
    const std::vector<Ranked> ranked = rankingOf(account, request.kind);
    MSG_RESP_RANKINFO answer{.kind = request.kind, .total = static_cast<int32_t>(ranked.size())};
    for (size_t at = 0; at < ranked.size(); ++at)
        if (ranked[at].id == account.id()) answer.ownRank = static_cast<int32_t>(at) + 1;
    const int pages = std::max(1, (answer.total + kRankPageSize - 1) / kRankPageSize);
    const int wanted = request.page < 0 && answer.ownRank > 0 ? (answer.ownRank - 1) / kRankPageSize : request.page;
    answer.page = std::clamp(wanted, 0, pages - 1);
    for (int at = answer.page * kRankPageSize; at < answer.total && answer.count < kRankPageSize; ++at) {
        const Ranked& entry = ranked[at];
        answer.entries[answer.count++] = {.name = entry.name, .userId = entry.id, .power = entry.power, .points = entry.points};
    }
    account.send(answer);
}

// ---- The role

void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    catchUp(owner);
    const Arena& arena = owner.state<Arena>();
    const int cap = attemptCap(owner.world());
    role.racingUsed = static_cast<uint8_t>(std::clamp(cap - arena.attempts.value_or(cap), 0, cap));
    role.leagueLevel = static_cast<uint8_t>(arena.leagueLevel);
    role.leagueHonor = arena.leaguePoints;
}

const auto kArena = Feature()
                        .handles(tellLadder)
                        .handles(challenge)
                        .handles(beginFight)
                        .handles(endFight)
                        .handles(placeDefence)
                        .handles(tellHonourTime)
                        .handles(tellRanking)
                        .onLogin(LoginStep::Late, sendDefence)
                        .onRoleInfo(describe)
                        .onTime(catchUp)
                        .onNewDay(refillAttempts);

}  // namespace

std::optional<int> leagueRival(Account& account, int step) {
    catchUp(account);
    Arena& arena = arenaOf(account);
    if (step != arena.leagueLevel + 1 || arena.leagueLevel >= kLeagueSteps) return std::nullopt;
    const Row* row = leagueStep(account.world(), step);
    if (!row) return std::nullopt;
    if (!arena.seasonEndsAt) {
        const Row* league = section(account.world(), "League");
        arena.seasonEndsAt = account.now() + std::max(1, league->number("SeasonDays")) * kSecondsPerDay;
    }
    return row->number("Rival");
}

int winLeagueStep(Account& account) {
    Arena& arena = arenaOf(account);
    const double power = balance(account, Currency::BattlePower);
    const double factor = levelFactor(arena.leagueLevel);
    const double honour = (std::pow(power, 1.5) / 10000 + 80) * 3 * 0.3;
    const double points = (static_cast<int>(power) / 1000 * 3 + 90) * 0.3;
    const int honourWon = std::min(kMostLeagueHonour, static_cast<int>(honour * factor + kRounding));
    arena.leaguePoints += std::min(kMostLeaguePoints, static_cast<int>(points * factor + kRounding));
    arena.leagueLevel = std::min(kLeagueSteps, arena.leagueLevel + 1);
    earn(account, Currency::Honor, honourWon);
    return honourWon;
}

}  // namespace server
