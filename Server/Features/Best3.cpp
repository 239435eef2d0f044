// Best of three: the player's three teams, the season's ladder of rivals with their own three teams, the day's
// refreshes of the opponents offered, the day's challenges, the rounds of a fight, and the ranking by score. The server
// keeps or fights teams only when every hero is the player's own, stands on a cell of the grid, and appears once, one
// of a kind, at most five to a team; an opponent's teams are shown, and an opponent challenged, only when the ladder
// offers it. Each round is judged from the losses that the game reports while it runs: the player wins it when every
// hero of the opponent's team fell and one of the player's still stands. The first to two rounds wins the fight.
#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Net/Messages/Best3.h"
#include "Server/Feature.h"
#include "Server/Features/Best3.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kTeams = 3;
constexpr int kMostPerTeam = 5;
constexpr int kFirstCell = 1, kLastCell = 9;
constexpr int kRankPageSize = 10;
constexpr int kRounds = 3, kRoundsToWin = 2;
constexpr uint8_t kFirstRivalHeroId = 255;
constexpr int kPercent = 100;
constexpr int kShownAtMost = static_cast<int>(std::size(MSG_RESP_BEST3_INFO{}.opponents));

using Fight = MSG_RESP_BEST3_BATTLE_WITH_LINEUP;
using Round = MSG_RESP_BEST3_BATTLE_ROUND;

struct Best3Place {
    int cell = 0;
    int heroId = 0;
    SAVED_FIELDS(cell, heroId)
};

struct Best3Team {
    std::vector<Best3Place> places;
    SAVED_FIELDS(places)
};

// The fight under way, never saved: a link lost mid-fight leaves it with the session, the attempt spent.
struct Best3Fight {
    int64_t opponent = 0;
    Best3Lineup own{};    // in the order of attack
    Best3Lineup rival{};
    int round = 0;        // under way, from 0
    std::vector<uint8_t> results;  // of the rounds fought, as Round::Result
    std::set<int> ownFallen;       // hero ids of the round under way
    int rivalFallen = 0;
};

struct Best3Fighting {
    std::optional<Best3Fight> fight;
};

std::optional<Best3Fight>& fightOf(Account& account) {
    return account.transient<Best3Fighting>().fight;
}

struct Best3 {
    std::vector<Best3Team> teams;  // empty until the player first keeps three teams; only then is the player ranked
    int score = 0;
    int refreshesUsed = 0;
    int attemptsUsed = 0;
    int offerRound = 0;             // which of the neighbouring rivals the ladder offers
    std::vector<int64_t> offered;   // the rivals the ladder shows now
    std::optional<Time> seasonEndsAt;
    int rewardPending = 0;  // gems: each level's reward as the score first reaches it, and the season's prize
    int levelRewarded = 0;  // the highest level of this season whose reward has been given
    SAVED_AS("best3", teams, score, refreshesUsed, attemptsUsed, offerRound, offered, seasonEndsAt, rewardPending,
             levelRewarded)
};

// ---- The tables

const Row& ladderTable(World& world) {
    return world.table("Best3Ladder.xml");
}

const Row& modeTable(World& world) {
    return world.table("BestOfThree.xml");
}

const Row* modeSection(World& world, std::string_view name) {
    for (const Row& row : modeTable(world).rows)
        if (row.name == name) return &row;
    return nullptr;
}

int64_t idOf(const Row& rival) {
    const std::string& id = rival.text("Id");
    return id.empty() ? 0 : std::stoll(id);
}

const Row* rivalRow(World& world, int64_t userId) {
    for (const Row& rival : ladderTable(world).rows)
        if (idOf(rival) == userId) return &rival;
    return nullptr;
}

int refreshCap(World& world) {
    const Row* config = modeSection(world, "Config");
    return config ? config->number("RefreshNumberMax") : 0;
}

int attemptCap(World& world) {
    const Row* config = modeSection(world, "Config");
    return config ? config->number("BattleNumberMax") : 0;
}

int configNumber(World& world, std::string_view name) {
    const Row* config = modeSection(world, "Config");
    return config ? config->number(name) : 0;
}

int shownCount(World& world) {
    return std::clamp(ladderTable(world).number("Shown"), 1, kShownAtMost);
}

Time seasonSeconds(World& world) {
    return std::max(1, ladderTable(world).number("SeasonDays")) * kSecondsPerDay;
}

// The level that a score has reached: the first, in id order, whose top score lies above it or that has no top.
int levelOf(World& world, int score) {
    int last = 0;
    for (const Row& level : modeTable(world).rows) {
        if (level.name != "Level") continue;
        last = level.number("Id");
        const int top = level.number("MaxScore");
        if (top == 0 || score < top) return last;
    }
    return last;
}

const Row* levelRow(World& world, int level) {
    for (const Row& row : modeTable(world).rows)
        if (row.name == "Level" && row.number("Id") == level) return &row;
    return nullptr;
}

// The gems that a level gives a player of this rank: the first reward row whose ranks hold it, the last open-ended.
int creditFor(World& world, int level, uint32_t rank) {
    const Row* row = levelRow(world, level);
    if (!row || rank == 0) return 0;
    for (const Row& reward : row->rows) {
        const auto high = static_cast<uint32_t>(reward.number("HighRank"));
        const auto low = static_cast<uint32_t>(reward.number("LowRank"));
        if (high <= rank && (low == 0 || rank <= low)) return reward.number("Credit");
    }
    return 0;
}

// The player's rank with this score: after every rival of the same score or more.
uint32_t rankWithScore(World& world, int score) {
    const auto& rivals = ladderTable(world).rows;
    return 1 + static_cast<uint32_t>(std::ranges::count_if(rivals, [&](const Row& rival) {
               return rival.number("Score") >= score;
           }));
}

// ---- The season and the ladder

Best3& best3Of(Account& account) {
    Best3& best3 = account.state<Best3>();
    if (!best3.seasonEndsAt) best3.seasonEndsAt = account.now() + seasonSeconds(account.world());
    // A new season begins everyone again from nothing; the teams stay, and the season's prize waits to be claimed.
    while (*best3.seasonEndsAt <= account.now()) {
        *best3.seasonEndsAt += seasonSeconds(account.world());
        if (!best3.teams.empty() && best3.score > 0) {
            World& world = account.world();
            best3.rewardPending += creditFor(world, levelOf(world, best3.score), rankWithScore(world, best3.score));
        }
        best3.score = 0;
        best3.levelRewarded = 0;
    }
    return best3;
}

bool ranked(const Best3& best3) {
    return !best3.teams.empty();
}

struct Standing {
    int64_t userId = 0;
    std::string name;
    int score = 0;
    const Row* rival = nullptr;  // none for the player
};

// Everyone ranked, best first; the player stands after the rivals of the same score.
std::vector<Standing> standings(Account& account) {
    Best3& best3 = best3Of(account);
    std::vector<Standing> all;
    for (const Row& rival : ladderTable(account.world()).rows)
        all.push_back({.userId = idOf(rival), .name = rival.text("Name"), .score = rival.number("Score"), .rival = &rival});
    if (ranked(best3)) all.push_back({.userId = account.id(), .name = nameOf(account), .score = best3.score});
    std::ranges::stable_sort(all, std::greater{}, &Standing::score);
    return all;
}

uint32_t rankIn(const std::vector<Standing>& all, int64_t userId) {
    const auto found = std::ranges::find(all, userId, &Standing::userId);
    return found == all.end() ? 0 : static_cast<uint32_t>(found - all.begin() + 1);
}

// The rivals nearest the player's score, a window of them at a time: each refresh offers the next window.
void offerOpponents(Account& account) {
    Best3& best3 = best3Of(account);
    std::vector<Standing> rivals = standings(account);
    std::erase_if(rivals, [](const Standing& standing) { return standing.rival == nullptr; });
    std::ranges::stable_sort(rivals, {}, [&](const Standing& rival) { return std::abs(rival.score - best3.score); });
    const int shown = std::min<int>(shownCount(account.world()), std::ssize(rivals));
    best3.offered.clear();
    if (shown == 0) return;
    const int windows = std::max<int>(1, std::ssize(rivals) / shown);
    const int first = best3.offerRound % windows * shown;
    for (int at = first; at < first + shown; ++at) best3.offered.push_back(rivals[at].userId);
}

template <size_t N>
uint8_t fillOffered(Account& account, Best3Opponent (&opponents)[N]) {
    Best3& best3 = best3Of(account);
    if (best3.offered.empty()) offerOpponents(account);
    const std::vector<Standing> all = standings(account);
    uint8_t count = 0;
    for (const int64_t id : best3.offered) {
        const Row* rival = rivalRow(account.world(), id);
        if (!rival || count == N) continue;
        opponents[count++] = {.userId = id,
                              .name = rival->text("Name"),
                              .rank = rankIn(all, id),
                              .faceHeroId = static_cast<uint16_t>(rival->number("Face"))};
    }
    return count;
}

// ---- The teams

const Row* kindOf(Account& account, int baseId) {
    return account.world().table("Hero.xml").find("Id", baseId);
}

// The teams as the player sends them, checked: none when any hero is not the player's, not on the grid, may not
// fight, stands twice or shares a kind with another, or a team is empty or holds more than five.
std::optional<std::vector<Best3Team>> checkedTeams(Account& account, const Best3Lineup& lineup) {
    std::vector<Best3Team> teams;
    std::set<int> heroesUsed, marksUsed;
    for (const Best3LineupTeam& sent : lineup.teams) {
        if (sent.count == 0 || sent.count > kMostPerTeam) return std::nullopt;
        Best3Team team;
        std::set<int> cellsUsed;
        for (const Best3LineupHero& entry : std::span(sent.heroes).first(sent.count)) {
            const auto& heroes = heroesOf(account);
            const auto hero = heroes.find(entry.heroId);
            if (entry.heroId == 0 || hero == heroes.end()) return std::nullopt;
            const Row* kind = kindOf(account, hero->second.baseId);
            if (!kind || kind->number("UnFight") != 0) return std::nullopt;
            if (entry.cell < kFirstCell || entry.cell > kLastCell) return std::nullopt;
            const int mark = kind->number("Mark");
            if (!cellsUsed.insert(entry.cell).second || !heroesUsed.insert(entry.heroId).second ||
                !marksUsed.insert(mark).second)
                return std::nullopt;
            team.places.push_back({.cell = entry.cell, .heroId = entry.heroId});
        }
        teams.push_back(std::move(team));
    }
    return teams;
}

// The player's teams, with what the battle builds the heroes from; a hero who has left the roster since is left out.
Best3Lineup filledLineup(Account& account, const std::vector<Best3Team>& teams) {
    Best3Lineup lineup{};
    const auto& heroes = heroesOf(account);
    for (size_t at = 0; at < std::min<size_t>(teams.size(), kTeams); ++at) {
        Best3LineupTeam& team = lineup.teams[at];
        for (const Best3Place& place : teams[at].places) {
            const auto hero = heroes.find(place.heroId);
            if (hero == heroes.end() || team.count == kMostPerTeam) continue;
            team.heroes[team.count++] = {.cell = static_cast<uint8_t>(place.cell),
                                         .heroId = static_cast<uint8_t>(place.heroId),
                                         .baseId = static_cast<uint16_t>(hero->second.baseId),
                                         .exp = hero->second.exp,
                                         .skillExp = static_cast<uint32_t>(hero->second.skillExp),
                                         .talentId = static_cast<uint8_t>(hero->second.talentId)};
        }
    }
    return lineup;
}

Best3Lineup ownLineup(Account& account) {
    return filledLineup(account, best3Of(account).teams);
}

// A rival's heroes are told apart on the field by their ids, counted down from the top so as to stay clear of the
// player's own.
Best3Lineup rivalLineup(const Row& rival) {
    Best3Lineup lineup{};
    int at = 0;
    uint8_t nextId = kFirstRivalHeroId;
    for (const Row& teamRow : rival.rows) {
        if (at == kTeams) break;
        Best3LineupTeam& team = lineup.teams[at++];
        for (const Row& hero : teamRow.rows) {
            if (team.count == kMostPerTeam) break;
            team.heroes[team.count++] = {.cell = static_cast<uint8_t>(std::clamp(hero.number("Cell"), kFirstCell, kLastCell)),
                                         .heroId = nextId--,
                                         .baseId = static_cast<uint16_t>(hero.number("BaseId")),
                                         .exp = hero.number("Exp")};
        }
    }
    return lineup;
}

// ---- Requests

void tellSeasonTime(Account& account, const MSG_REQUEST_BEST3REMAINTIME&) {
    const Best3& best3 = best3Of(account);
    account.send(MSG_RESP_BEST3_REMAIN_TIME{
        .secondsLeft = static_cast<uint32_t>(std::max<Time>(0, *best3.seasonEndsAt - account.now()))});
}

void tellInfo(Account& account, const MSG_REQUEST_BEST3INFO&) {
    Best3& best3 = best3Of(account);
    MSG_RESP_BEST3_INFO answer{.userId = account.id(),
                               .rank = ranked(best3) ? rankIn(standings(account), account.id()) : 0,
                               .score = best3.score,
                               .rewardPending = static_cast<uint32_t>(best3.rewardPending),
                               .rewardLevel = static_cast<uint8_t>(levelOf(account.world(), best3.score)),
                               .attemptsUsed = static_cast<uint8_t>(best3.attemptsUsed),
                               .refreshesUsed = static_cast<uint8_t>(best3.refreshesUsed)};
    answer.opponentCount = fillOffered(account, answer.opponents);
    account.send(answer);
}

void tellLineup(Account& account, const MSG_REQUEST_BEST3GETLINEUP&) {
    account.send(MSG_RESP_BEST3_GET_LINEUP{.userId = account.id(), .lineup = ownLineup(account)});
}

void keepLineup(Account& account, const MSG_REQUEST_BEST3SETLINEUP& request) {
    std::optional<std::vector<Best3Team>> teams = checkedTeams(account, request.lineup);
    if (!teams) {
        account.refuse(MSG_RESP_BEST3_SET_LINEUP{.result = MSG_RESP_BEST3_SET_LINEUP::kRejected}, "the teams cannot fight");
        return;
    }
    best3Of(account).teams = std::move(*teams);
    account.send(MSG_RESP_BEST3_SET_LINEUP{.lineup = ownLineup(account)});
}

void tellOpponentLineup(Account& account, const MSG_REQUEST_BEST3OPPONENTLINEUP& request) {
    const Best3& best3 = best3Of(account);
    const Row* rival = rivalRow(account.world(), request.opponentId);
    if (!rival || std::ranges::find(best3.offered, request.opponentId) == best3.offered.end()) {
        account.send(MSG_RESP_BEST3_OPPONENT_LINEUP{.result = MSG_RESP_BEST3_OPPONENT_LINEUP::kRejected,
                                                    .opponentId = request.opponentId});
        return;
    }
    account.send(MSG_RESP_BEST3_OPPONENT_LINEUP{.opponentId = request.opponentId, .lineup = rivalLineup(*rival)});
}

void refreshOpponents(Account& account, const MSG_REQUEST_BEST3REFRESH&) {
    Best3& best3 = best3Of(account);
    if (best3.refreshesUsed >= refreshCap(account.world())) {
        account.refuse(MSG_RESP_BEST3_REFRESH{.result = MSG_RESP_BEST3_REFRESH::kRejected}, "no refreshes left today");
        return;
    }
    ++best3.refreshesUsed;
    ++best3.offerRound;
    offerOpponents(account);
    MSG_RESP_BEST3_REFRESH answer{};
    answer.opponentCount = fillOffered(account, answer.opponents);
    account.send(answer);
}

// A page of ten of everyone ranked; a page past the last is refused, and the game asks for the first.
void tellRanking(Account& account, const MSG_REQUEST_BEST3RANKING& request) {
    const Best3& best3 = best3Of(account);
    const std::vector<Standing> all = standings(account);
    const size_t first = static_cast<size_t>(request.page) * kRankPageSize;
    if (request.page > 0 && first >= all.size()) {
        account.refuse(MSG_RESP_BEST3_RANKING{.result = MSG_RESP_BEST3_RANKING::kRejected}, "no such page");
        return;
    }
    MSG_RESP_BEST3_RANKING answer{.rewardLevel = static_cast<uint8_t>(levelOf(account.world(), best3.score)),
                                  .ownScore = ranked(best3) ? static_cast<uint32_t>(best3.score) : 0,
                                  .page = request.page,
                                  .rankedCount = static_cast<uint32_t>(all.size())};
    for (size_t at = first; at < all.size() && at < first + kRankPageSize; ++at)
        answer.entries[at - first] = {.name = all[at].name, .score = static_cast<uint32_t>(all[at].score)};
    account.send(answer);
}

void tellCounts(Account& account) {
    const Best3& best3 = best3Of(account);
    account.send(MSG_RESP_BEST3_SYN_NUMBER{.attemptsUsed = static_cast<uint8_t>(best3.attemptsUsed),
                                           .refreshesUsed = static_cast<uint8_t>(best3.refreshesUsed)});
}

// A challenge costs one of the day's attempts, against a rival that the ladder offers, with three teams that keep the
// rules; the rival's teams come first, then the player's in the order of attack, and the fight begins.
void challenge(Account& account, const MSG_REQUEST_BEST3BATTLE& request) {
    Best3& best3 = best3Of(account);
    const auto refuse = [&](Fight::Result why, std::string_view reason) {
        account.refuse(
            MSG_RESP_BEST3_BATTLE_WITH_LINEUP{.result = why, .attackerId = account.id(), .opponentId = request.opponentId},
            reason);
    };
    if (request.userId != account.id()) return refuse(Fight::kNotYours, "the challenge names another player");
    if (!ranked(best3)) return refuse(Fight::kClosed, "not ranked in the best of three");
    if (best3.attemptsUsed >= attemptCap(account.world())) return refuse(Fight::kNoAttempt, "no fights left today");
    const Row* rival = rivalRow(account.world(), request.opponentId);
    if (!rival || std::ranges::find(best3.offered, request.opponentId) == best3.offered.end())
        return refuse(Fight::kNotOffered, "the opponent was not offered");
    const std::optional<std::vector<Best3Team>> teams = checkedTeams(account, request.lineup);
    if (!teams) return refuse(Fight::kBadTeams, "the teams cannot fight");
    ++best3.attemptsUsed;
    std::optional<Best3Fight>& fight = fightOf(account);
    fight = Best3Fight{.opponent = request.opponentId, .own = filledLineup(account, *teams), .rival = rivalLineup(*rival)};
    account.send(MSG_RESP_BEST3_BATTLE_OPPONENT{.lineup = fight->rival});
    account.send(MSG_RESP_BEST3_BATTLE_WITH_LINEUP{.attackerId = account.id(),
                                                   .opponentId = request.opponentId,
                                                   .lineup = fight->own});
    tellCounts(account);
}

// ---- The rounds

bool decided(const std::vector<uint8_t>& results) {
    const auto won = std::ranges::count(results, Round::kWon);
    return won >= kRoundsToWin || std::ssize(results) - won >= kRoundsToWin;
}

// Every level that the score has reached for the first time this season adds its reward for the player's rank.
void rewardLevelsReached(Account& account, Best3& best3) {
    World& world = account.world();
    const int level = levelOf(world, best3.score);
    const uint32_t rank = rankWithScore(world, best3.score);
    for (; best3.levelRewarded < level; ++best3.levelRewarded)
        best3.rewardPending += creditFor(world, best3.levelRewarded + 1, rank);
}

// Rounds won and the win score, less the loss score for a lost fight; a gain grows by the level's bonus, and the
// score never falls below 0.
int scoreGained(World& world, int score, int roundsWon, bool won) {
    int gained = configNumber(world, "RoundScore") * roundsWon +
                 (won ? configNumber(world, "WinScore") : -configNumber(world, "LoseScore"));
    if (gained > 0) {
        const Row* level = levelRow(world, levelOf(world, score));
        gained = gained * (kPercent + (level ? level->number("Addition") : 0)) / kPercent;
    }
    return std::max(gained, -score);
}

void settleFight(Account& account, const std::vector<uint8_t>& results) {
    World& world = account.world();
    Best3& best3 = best3Of(account);
    const int roundsWon = static_cast<int>(std::ranges::count(results, Round::kWon));
    const bool won = roundsWon >= kRoundsToWin;
    const int gained = scoreGained(world, best3.score, roundsWon, won);
    best3.score += gained;
    rewardLevelsReached(account, best3);
    const int consumption =
        earn(account, Currency::ConsumptionScore, configNumber(world, won ? "WinConsume" : "LoseConsume"));
    MSG_RESP_BEST3_BATTLE_RESULT answer{.scoreGained = gained,
                                        .consumptionScoreGained = static_cast<uint32_t>(consumption)};
    std::ranges::copy(results, answer.rounds);
    account.send(answer);
    if (!won) return;
    // A win moves the ladder on to the next rivals.
    ++best3.offerRound;
    offerOpponents(account);
    MSG_RESP_BEST3_WIN_REFRESH refreshed{.score = best3.score};
    refreshed.opponentCount = fillOffered(account, refreshed.opponents);
    account.send(refreshed);
}

}  // namespace

bool best3HeroFell(Account& account, bool own, int heroId) {
    std::optional<Best3Fight>& under = fightOf(account);
    if (!under) return false;
    Best3Fight& fight = *under;
    const Best3LineupTeam& team = (own ? fight.own : fight.rival).teams[fight.round];
    if (own) {
        const auto heroes = std::span(team.heroes).first(std::min<size_t>(team.count, std::size(team.heroes)));
        if (std::ranges::find(heroes, heroId, &Best3LineupHero::heroId) != heroes.end()) fight.ownFallen.insert(heroId);
    } else {
        fight.rivalFallen = std::min<int>(fight.rivalFallen + 1, team.count);
    }
    return true;
}

// The round under way is judged; a round without heroes on one side goes to the other. After the deciding round, the
// fight is over and takes no further round.
bool finishBest3Round(Account& account) {
    std::optional<Best3Fight>& under = fightOf(account);
    if (!under) return false;
    Best3Fight& fight = *under;
    const int own = fight.own.teams[fight.round].count, rival = fight.rival.teams[fight.round].count;
    const bool won = std::ssize(fight.ownFallen) < own && fight.rivalFallen >= rival;
    fight.results.push_back(won ? Round::kWon : Round::kLost);
    if (decided(fight.results) || std::ssize(fight.results) == kRounds) {
        const std::vector<uint8_t> results = std::exchange(fight.results, {});
        under.reset();
        settleFight(account, results);
        return true;
    }
    ++fight.round;
    fight.ownFallen.clear();
    fight.rivalFallen = 0;
    account.send(Round{.result = won ? Round::kWon : Round::kLost, .nextRound = static_cast<uint8_t>(fight.round + 1)});
    return true;
}

namespace {

void claimReward(Account& account, const MSG_REQUEST_BEST3REWARD&) {
    Best3& best3 = best3Of(account);
    if (best3.rewardPending <= 0) {
        account.refuse(MSG_RESP_BEST3_REWARD{.result = MSG_RESP_BEST3_REWARD::kRefused}, "no reward waiting");
        return;
    }
    const int given = earn(account, Currency::Credit, best3.rewardPending);
    best3.rewardPending = 0;
    account.send(MSG_RESP_BEST3_REWARD{.amount = given});
}

// The season rolls over on the server's clock; a player who is here hears the new season at once.
void seasonClock(Account& account) {
    const Best3& best3 = std::as_const(account).state<Best3>();
    if (!best3.seasonEndsAt || *best3.seasonEndsAt > account.now() || !account.isOnline()) return;
    tellSeasonTime(account, {});
    tellInfo(account, {});
}

void newDay(Account& account) {
    if (!account.state<Best3>().seasonEndsAt) return;  // the player has not been to the mode yet
    Best3& best3 = best3Of(account);
    best3.refreshesUsed = 0;
    best3.attemptsUsed = 0;
}

const auto kBest3 = Feature()
                        .handles(tellSeasonTime)
                        .handles(tellInfo)
                        .handles(tellLineup)
                        .handles(keepLineup)
                        .handles(tellOpponentLineup)
                        .handles(refreshOpponents)
                        .handles(tellRanking)
                        .handles(challenge)
                        .handles(claimReward)
                        .onTime(seasonClock)
                        .onNewDay(newDay);

}  // namespace
}  // namespace server
