// The arena ladder and the league. The ladder is the table's opponents with the player among them; a challenge costs
// an attempt, and a won fight swaps the two places when the opponent stood higher. The game fights the battle; the
// server takes its word only for a fight that it has granted and that was begun, once. The ladder pays honour by the
// hour, by rank. The league's steps are fought one after another, and a season starts them again. The players'
// rankings are kept here too: by battle power (beside the rival cities), on the ladder, and in the league.
#include "Server/Features/Arena.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Racing.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Battle.h"
#include "Server/Features/City.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Standings.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kMostReports = 4;  // what the ladder answer holds after its five opponents
constexpr int kLeagueSteps = 10;
// The league's rewards grow with the battle power and with the step, up to these.
constexpr int kMostLeagueHonour = 9000;
constexpr int kMostLeaguePoints = 240;
constexpr double kRounding = 1.1920928955078125e-7;

using Challenge = MSG_RESP_RACINGBATTLE;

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
    std::vector<int64_t> ladder;        // user ids from rank 1 down, the player's own among them
    std::optional<int> attempts;        // none until first counted
    std::optional<Time> nextAttemptAt;  // none while the attempts are full
    std::optional<Time> nextHonourAt;
    std::optional<ArenaFight> fight;
    std::vector<ArenaReport> reports;  // oldest first
    std::vector<ArenaDefender> defence;
    int leagueLevel = 0;  // steps won this season
    int leaguePoints = 0;
    std::optional<Time> seasonEndsAt;
    SAVED_AS("arena", ladder, attempts, nextAttemptAt, nextHonourAt, fight, reports, defence, leagueLevel, leaguePoints,
             seasonEndsAt)
};

// The world's count of arena fights, which names their reports.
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
    return std::clamp(ladder ? ladder->number("Shown") : 0, 1,
                      static_cast<int>(std::size(MSG_RESP_RACINGINFO3{}.opponents)));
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

int boardPower(Account& account, int64_t userId, int otherwise);

RacingEnemyInfo3 enemyOf(Account& account, int64_t userId) {
    const Row* row = opponentRow(account.world(), userId);
    RacingEnemyInfo3 enemy{.userId = userId, .rank = rankOf(arenaOf(account), userId)};
    if (!row) return enemy;
    // A rival's lord fights the ladder with the power of his whole city, as the power board shows it.
    enemy.battlePower = boardPower(account, userId, row->number("Power"));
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
    const Arena& saved = std::as_const(account).state<Arena>();
    if (!saved.attempts) return;  // the player has not been to the arena yet
    const Time now = account.now();
    const bool quiet = !saved.ladder.empty() && !Attempts::due(saved.nextAttemptAt, now) && saved.nextHonourAt &&
                       *saved.nextHonourAt > now && !(saved.seasonEndsAt && *saved.seasonEndsAt <= now);
    if (quiet) return;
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

}  // namespace

void grantAttempts(Account& account, int count) {
    Arena& arena = arenaOf(account);
    arena.attempts = *arena.attempts + std::max(0, count);
    account.send(MSG_RESP_ADDRACINGNUM{.attemptsLeft = static_cast<uint32_t>(*arena.attempts)});
}

namespace {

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
        answer.reports[answer.reportCount++] = {
            .reportId = report.id,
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
    const auto refuse = [&](Challenge::Result why, std::string_view reason) {
        account.refuse(MSG_RESP_RACINGBATTLE{.result = why, .opponentId = request.opponentId}, reason);
    };
    if (arena.fight && arena.fight->begun) return refuse(Challenge::kBusy, "a ladder fight is under way");
    if (*arena.attempts <= 0) return refuse(Challenge::kNoAttempts, "no challenges left today");
    const std::vector<int64_t> shown = shownIds(account);
    if (std::ranges::find(shown, request.opponentId) == shown.end())
        return refuse(Challenge::kNotOnLadder, "the opponent is not among those shown");
    takeAttempt(account);
    // Numbered with the other battles: the replay of a raid and that of an arena fight never share a name.
    const uint32_t reportId = newBattleNumber(account.world());
    arena.fight = ArenaFight{.opponent = request.opponentId, .reportId = reportId};
    account.send(MSG_RESP_RACINGBATTLE{.reportId = reportId, .opponentId = request.opponentId});
}

void beginFight(Account& account, const MSG_REQUEST_RACINGBATTLEBEGIN&) {
    Arena& arena = arenaOf(account);
    if (!arena.fight)
        return account.refuse(MSG_RESP_RACINGBEGIN{.result = MSG_RESP_RACINGBEGIN::kNoFight},
                              "no ladder fight was granted");
    arena.fight->begun = true;
    account.send(MSG_RESP_RACINGBEGIN{});
}

// Settles a begun fight: a win over a higher opponent swaps the two places, either outcome pays its honour and is
// reported.
void settleFight(Account& account, const ArenaFight& fight, bool won) {
    Arena& arena = arenaOf(account);
    const int before = rankOf(arena, account.id());
    const int theirs = rankOf(arena, fight.opponent);
    int places = 0;
    if (won && theirs > 0 && theirs < before) {
        std::swap(arena.ladder[before - 1], arena.ladder[theirs - 1]);
        places = before - theirs;
    }
    earn(account, Currency::Honor, fightHonour(account.world(), won));
    if (won) countDeed(account, Feat::ArenaWins);
    const Row* opponent = opponentRow(account.world(), fight.opponent);
    arena.reports.push_back({.id = fight.reportId,
                             .attacker = 1,
                             .at = account.now(),
                             .places = places,
                             .otherName = opponent ? opponent->text("Name") : std::string()});
    if (std::ssize(arena.reports) > kMostReports) arena.reports.erase(arena.reports.begin());
}

// The game's word on a fight that the server granted and saw begin. A fight left before its start is lost and pays
// nothing.
void endFight(Account& account, const MSG_REQUEST_RACINGBATTLEEND& request) {
    Arena& arena = arenaOf(account);
    // Refused, or lost before its start, the rank is restated as it stands.
    const auto restateRank = [&](std::string_view reason) {
        account.refuse(MSG_RESP_RACINRANK{.rank = static_cast<uint32_t>(rankOf(arena, account.id()))}, reason);
    };
    if (!arena.fight) return restateRank("no ladder fight was granted");
    const ArenaFight fight = *arena.fight;
    arena.fight.reset();
    if (!fight.begun) return restateRank("the fight was left before its start");
    settleFight(account, fight, request.result == MSG_REQUEST_RACINGBATTLEEND::kWon);
    account.send(MSG_RESP_RACINRANK{.rank = static_cast<uint32_t>(rankOf(arena, account.id()))});
}

// A game that logs in again has no fight running: one that began and was never told, because the game went away in
// the middle of it, is settled as lost, as a fight that is given up is. A fight granted and never begun is dropped.
void closeAbandonedFight(Account& account) {
    Arena& arena = account.state<Arena>();
    if (!arena.fight) return;
    const ArenaFight fight = *arena.fight;
    arena.fight.reset();
    if (fight.begun) settleFight(account, fight, false);
}

// Only the player's own heroes stand in the defence, each once.
void placeDefence(Account& account, const MSG_REQUEST_UPDATERACINGHERO3& request) {
    Arena& arena = arenaOf(account);
    arena.defence.clear();
    for (const RacingHeroEntry& entry : Received(request, request.heroes, request.count)) {
        const auto found = heroesOf(account).find(entry.baseId);
        if (found == heroesOf(account).end()) continue;
        if (std::ranges::any_of(arena.defence, [&](const ArenaDefender& d) { return d.heroId == found->first; }))
            continue;
        arena.defence.push_back(
            {.heroId = found->first, .baseId = found->second.baseId, .cell = std::min<int>(entry.cell, 2)});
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
    int points = 0;       // stars on the power board, league points in the league's
    bool barred = false;  // no city that may be attacked
};

template <class Key>
using RankedKeys = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                    __gnu_pbds::tree_order_statistics_node_update>;
using PowerKey = std::pair<int, int64_t>;         // -power, id: the rival cities' ids follow every player's
using LeagueKey = std::tuple<int, int, int64_t>;  // -points, -power, id

// Named players by power (beside the rival cities and the ladder's challengers, so that a new city finds lords
// below it as well as above) and by league points, kept in order as players change: a page costs its entries and the
// search for the asking player's place, whatever the number of players.
struct Boards {
    struct Standing {
        std::string name;
        int power = 0;
        int stars = 0;
        int leaguePoints = 0;
    };

    std::map<int64_t, Standing> players;
    std::map<int64_t, Ranked> rivals;
    RankedKeys<PowerKey> byPower;
    RankedKeys<LeagueKey> byLeague;

    static PowerKey powerKey(int64_t id, int power) { return {-power, id}; }
    static LeagueKey leagueKey(int64_t id, const Standing& standing) {
        return {-standing.leaguePoints, -standing.power, id};
    }

    void start(World& world) {
        for (const RivalStanding& rival : rivalStandings(world)) {
            rivals[rival.userId] = {rival.userId, rival.name, rival.power, 0};
            byPower.insert(powerKey(rival.userId, rival.power));
        }
        // A challenger keeps no city: it may be looked at, never raided.
        if (const Row* ladder = section(world, "Ladder"))
            for (const Row& row : ladder->rows)
                if (const int64_t id = idOf(row); id != 0 && !rivals.contains(id)) {
                    rivals[id] = {id, row.text("Name"), row.number("Power"), 0, true};
                    byPower.insert(powerKey(id, row.number("Power")));
                }
    }

    void take(const Account& account) {
        if (const auto held = players.find(account.id()); held != players.end()) {
            byPower.erase(powerKey(account.id(), held->second.power));
            byLeague.erase(leagueKey(account.id(), held->second));
            players.erase(held);
        }
        const std::string& name = nameOf(account);
        if (name.empty()) return;
        const Standing& standing =
            players[account.id()] = {name, balance(account, Currency::BattlePower), dungeonStarTotal(account),
                                     account.state<Arena>().leaguePoints};
        byPower.insert(powerKey(account.id(), standing.power));
        if (standing.leaguePoints > 0) byLeague.insert(leagueKey(account.id(), standing));
    }

    Ranked byPowerAt(size_t place) const {
        const int64_t id = byPower.find_by_order(place)->second;
        if (const auto rival = rivals.find(id); rival != rivals.end()) return rival->second;
        const Standing& standing = players.at(id);
        return {id, standing.name, standing.power, standing.stars};
    }

    Ranked byLeagueAt(size_t place) const {
        const int64_t id = std::get<2>(*byLeague.find_by_order(place));
        const Standing& standing = players.at(id);
        return {id, standing.name, standing.power, standing.leaguePoints};
    }
};

// A ranking read by place, from 0.
struct Ranking {
    int total = 0;
    int ownRank = 0;  // from 1; 0 for a player who is not ranked
    std::function<Ranked(int place)> at;
};

// The battle power that the power board shows for a rival city or a challenger.
int boardPower(Account& account, int64_t userId, int otherwise) {
    const Boards& boards = standingsOf<Boards>(account);
    const auto rival = boards.rivals.find(userId);
    return rival == boards.rivals.end() ? otherwise : rival->second.power;
}

// Named players and the rival cities, strongest first.
Ranking powerRanking(Account& account) {
    const Boards& boards = standingsOf<Boards>(account);
    Ranking ranking{.total = static_cast<int>(boards.byPower.size()),
                    .at = [&boards](int place) { return boards.byPowerAt(place); }};
    if (const auto own = boards.players.find(account.id()); own != boards.players.end())
        ranking.ownRank =
            static_cast<int>(boards.byPower.order_of_key(Boards::powerKey(own->first, own->second.power))) + 1;
    return ranking;
}

// The power board again, each player with the title that their battle power holds.
Ranking nobilityRanking(Account& account) {
    Ranking ranking = powerRanking(account);
    const Row& titles = account.world().table("Rank.xml");
    ranking.at = [byPower = ranking.at, &titles](int place) {
        Ranked entry = byPower(place);
        entry.points = 0;
        for (size_t title = 0; title < titles.rows.size(); ++title)
            if (entry.power >= titles.rows[title].number("Might")) entry.points = static_cast<int>(title);
        return entry;
    };
    return ranking;
}

// The player's own ladder, from rank 1 down.
Ranking ladderRanking(Account& account) {
    auto ranked = std::make_shared<std::vector<Ranked>>();
    for (const int64_t id : arenaOf(account).ladder) {
        if (id == account.id()) {
            ranked->push_back({id, nameOf(account), balance(account, Currency::BattlePower), 0});
        } else {
            const RacingEnemyInfo3 enemy = enemyOf(account, id);
            ranked->push_back({id, enemy.name.str(), static_cast<int>(enemy.battlePower), 0});
        }
    }
    Ranking ranking{.total = static_cast<int>(ranked->size()), .at = [ranked](int place) { return ranked->at(place); }};
    for (size_t at = 0; at < ranked->size(); ++at)
        if ((*ranked)[at].id == account.id()) ranking.ownRank = static_cast<int>(at) + 1;
    return ranking;
}

// Named players with league points (the asking one even without, last), most points first.
Ranking leagueRanking(Account& account) {
    const Boards& boards = standingsOf<Boards>(account);
    const int ranked = static_cast<int>(boards.byLeague.size());
    Ranking ranking{.total = ranked};
    const auto own = boards.players.find(account.id());
    if (own != boards.players.end() && own->second.leaguePoints > 0) {
        ranking.ownRank =
            static_cast<int>(boards.byLeague.order_of_key(Boards::leagueKey(own->first, own->second))) + 1;
    } else if (own != boards.players.end()) {
        ranking.ownRank = ++ranking.total;
    }
    ranking.at = [&boards, ranked, id = account.id()](int place) {
        if (place < ranked) return boards.byLeagueAt(place);
        const Boards::Standing& standing = boards.players.at(id);
        return Ranked{id, standing.name, standing.power, standing.leaguePoints};
    };
    return ranking;
}

Ranking rankingOf(Account& account, int32_t kind) {
    switch (static_cast<RankKind>(kind)) {
        case RankKind::Power: return powerRanking(account);
        case RankKind::Ladder: return ladderRanking(account);
        case RankKind::League: return leagueRanking(account);
        case RankKind::Nobility: return nobilityRanking(account);
        default: return {};
    }
}

// Why an attack on a player would be refused: a shield that keeps attackers away, or the asker's own guild; nothing
// for the rival cities and the ladder's challengers, which are no accounts.
std::optional<RankEntry::BarredFor> barredToAttack(Account& asking, int64_t id) {
    Account* other = id == asking.id() ? nullptr : asking.world().find(id);
    if (!other) return std::nullopt;
    if (sameGuild(asking, *other)) return RankEntry::kGuildMate;
    if (isProtected(*other)) return RankEntry::kShielded;
    return std::nullopt;
}

// A page of ten; page -1 asks for the page that holds the player, or the first when the player is not ranked.
void tellRanking(Account& account, const MSG_REQUEST_PLAYERRANK& request) {
    const Ranking ranking = rankingOf(account, request.kind);
    MSG_RESP_RANKINFO answer{.kind = request.kind, .total = ranking.total, .ownRank = ranking.ownRank};
    const int pages = std::max(1, (answer.total + kRankPageSize - 1) / kRankPageSize);
    const int wanted = request.page < 0 && answer.ownRank > 0 ? (answer.ownRank - 1) / kRankPageSize : request.page;
    answer.page = std::clamp(wanted, 0, pages - 1);
    for (int at = answer.page * kRankPageSize; at < answer.total && answer.count < kRankPageSize; ++at) {
        const Ranked entry = ranking.at(at);
        const std::optional<RankEntry::BarredFor> barredFor = barredToAttack(account, entry.id);
        RankEntry& row = answer.entries[answer.count++];
        row = {.name = entry.name,
               .userId = entry.id,
               .power = entry.power,
               .points = entry.points,
               .attackBarred = static_cast<uint8_t>(entry.barred || barredFor ? 1 : 0),
               .barredFor = barredFor.value_or(RankEntry::kNoCity)};
        // The player's guild, which tells a guild-mate on the board.
        Account* ranked = entry.id == account.id() ? &account : account.world().find(entry.id);
        if (const std::optional<GuildView> guild =
                ranked ? guildView(account.world(), guildIdOf(*ranked)) : std::nullopt) {
            row.guildName = guild->name;
            row.bannerId = static_cast<uint8_t>(guild->banner);
        }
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
                        .onLogin(LoginStep::Early, closeAbandonedFight)
                        .onLogin(LoginStep::Late, sendDefence)
                        .afterChange(noteStandingChange<Boards>)
                        .onRoleInfo(describe)
                        .onTime(catchUp)
                        .onNewDay(refillAttempts);

}  // namespace

bool arenaFightOpen(Account& account) {
    return account.state<Arena>().fight.has_value();
}

RacingEnemyInfo3 arenaDefenceOf(Account& defender) {
    RacingEnemyInfo3 enemy{.userId = defender.id(),
                           .battlePower = balance(defender, Currency::BattlePower),
                           .rank = rankOf(arenaOf(defender), defender.id()),
                           .name = nameOf(defender)};
    for (const ArenaDefender& defender_ : arenaOf(defender).defence) {
        const auto hero = heroesOf(defender).find(defender_.heroId);
        if (hero == heroesOf(defender).end() || enemy.heroCount == std::size(enemy.heroes)) continue;
        enemy.heroes[enemy.heroCount++] = {
            .baseId = static_cast<uint16_t>(hero->second.baseId),
            .level = static_cast<uint8_t>(std::clamp(heroLevel(defender, hero->second), 1, 255)),
            .cell = static_cast<uint8_t>(defender_.cell),
            .skillLevel = static_cast<uint8_t>(std::max(1, heroSkillLevel(defender, hero->second))),
            .talentId = static_cast<uint8_t>(hero->second.talentId)};
    }
    if (enemy.heroCount > 0) enemy.portraitHeroId = static_cast<int16_t>(enemy.heroes[0].baseId);
    return enemy;
}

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
