// The torch war: a season among every guild that has members. When the war begins each guild holds half of its
// torches. A member grabs from another guild by sending a free hero of level 20 or more on a run, which the server
// moves and ends: a run that arrives takes one of the other guild's torches home. The members of the guild that a
// runner heads for may intercept it in a one-against-one battle, which the game fights and reports; a win sends the
// runner home empty-handed. Each member has ten grabs and ten defences, which come back one at a time. The members of
// the content's guilds set out and intercept on the server's own clock. When the war ends the guilds are ranked by the
// torches that they hold, and each member of a guild at the war's end may claim its reward once.
#include "Server/Features/Torch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Net/Messages/Flame.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/SeasonClock.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kDailyCount = 10;
constexpr int kLowestLevel = 20;  // of a hero that may run or intercept
constexpr int kTorchesBase = 10;  // a guild's torch maximum: this and a few a member
constexpr int kTorchesAMember = 4;
constexpr int kRunDistance = 90000;  // a run lasts this over the hero's pace
constexpr int kDefaultPace = 150;
constexpr int kPageSize = 10;
constexpr int kPercent = 100;
// A torch battle counts in for 3 s and fights for at most 180 s; a report outside that window cannot be true, and an
// interception not reported within it is a loss.
constexpr Time kCountIn = 3;
constexpr Time kFightSeconds = 180;
constexpr Time kReportGrace = 30;
constexpr int kLuckLeast = 50, kLuckMost = 150;  // percent of a rival defender's level, as its battle goes
constexpr int kKindWithTorches = 0;              // the ranking lists the guilds that still hold torches; 1 all

struct Run {
    uint32_t runId = 0;
    int64_t ownerId = 0;
    int guildId = 0;  // the runner's
    int targetGuild = 0;
    int heroId = 0;
    int baseId = 0;
    int level = 0;
    int skillLevel = 1;
    int talentId = 0;
    Time start = 0;
    Time end = 0;
    int64_t interceptor = 0;  // who fights it now, 0 nobody
    SAVED_FIELDS(runId, ownerId, guildId, targetGuild, heroId, baseId, level, skillLevel, talentId, start, end,
                 interceptor)
};

struct TorchGuild {
    int guildId = 0;
    int held = 0;
    int maximum = 0;
    SAVED_FIELDS(guildId, held, maximum)
};

// A member's grabs and defences: how many are spent, and when the next comes back.
struct Counter {
    int used = 0;
    Time from = 0;  // the recharge of the next one runs from here
    SAVED_FIELDS(used, from)
};

struct Interception {
    uint32_t runId = 0;
    int heroId = 0;
    Time began = 0;
    bool heroFell = false;
    SAVED_FIELDS(runId, heroId, began, heroFell)
};

struct Member {
    int guildId = 0;  // that the member took part for
    Counter grabs;
    Counter defences;
    std::optional<Interception> interception;
    SAVED_FIELDS(guildId, grabs, defences, interception)
};

struct Reward {
    int64_t season = 0;
    int count = 0;
    int row = 0;
    SAVED_FIELDS(season, count, row)
};

struct Standing {
    int guildId = 0;
    int rank = -1;
    int held = 0;
    int maximum = 0;
    SAVED_FIELDS(guildId, rank, held, maximum)
};

struct TorchWar {
    int64_t season = 0;
    bool settled = true;
    std::vector<TorchGuild> guilds;
    std::vector<Run> runs;
    std::map<int64_t, Member> members;
    uint32_t lastRunId = 0;
    Time nextRivalMove = 0;
    int64_t lastSeason = 0;
    std::vector<Standing> lastStandings;
    std::map<int64_t, Reward> rewards;  // by player, unclaimed
    SAVED_AS("torch_war", season, settled, guilds, runs, members, lastRunId, nextRivalMove, lastSeason, lastStandings,
             rewards)
};

// ---- The counters

Time rechargeOf(World& world) {
    return std::max<Time>(1, world.options().torchRechargeSeconds);
}

// Brings the counter up to the clock: each recharge that has passed gives one back.
Counter& upToDate(World& world, Counter& counter) {
    const Time recharge = rechargeOf(world);
    if (counter.used <= 0) {
        counter.used = 0;
        return counter;
    }
    const Time passed = (world.now() - counter.from) / recharge;
    if (passed <= 0) return counter;
    counter.used = static_cast<int>(std::max<Time>(0, counter.used - passed));
    counter.from += passed * recharge;
    return counter;
}

void spendOne(World& world, Counter& counter) {
    upToDate(world, counter);
    if (counter.used == 0) counter.from = world.now();
    ++counter.used;
}

uint32_t cooldownOf(World& world, Counter& counter) {
    upToDate(world, counter);
    return counter.used == 0 ? 0 : static_cast<uint32_t>(counter.from + rechargeOf(world) - world.now());
}

// ---- The guilds

int maximumFor(const GuildView& guild) {
    return kTorchesBase + kTorchesAMember * static_cast<int>(guild.members.size());
}

// The guild's place in the war; a guild with members that appears while the war runs joins it.
TorchGuild* torchGuild(World& world, TorchWar& war, int guildId) {
    if (war.settled || guildId == kNoGuild) return nullptr;
    for (TorchGuild& guild : war.guilds)
        if (guild.guildId == guildId) return &guild;
    const std::optional<GuildView> view = guildView(world, guildId);
    if (!view || view->members.empty()) return nullptr;
    const int maximum = maximumFor(*view);
    war.guilds.push_back({.guildId = guildId, .held = maximum / 2, .maximum = maximum});
    return &war.guilds.back();
}

// Most torches first, then the guild founded first.
std::vector<Standing> standingsOf(const TorchWar& war) {
    std::vector<Standing> standings;
    for (const TorchGuild& guild : war.guilds)
        standings.push_back({.guildId = guild.guildId, .held = guild.held, .maximum = guild.maximum});
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) {
        return std::tie(b.held, a.guildId) < std::tie(a.held, b.guildId);
    });
    for (size_t i = 0; i < standings.size(); ++i) standings[i].rank = static_cast<int>(i);
    return standings;
}

// The first row whose percent the share reaches: the table lists the best first.
int rewardRowFor(World& world, int held, int maximum) {
    const int percent = maximum <= 0 ? 0 : held * kPercent / maximum;
    if (percent <= 0) return 0;
    for (const Row& row : world.table("ConsortiaFlame.xml").rows)
        if (row.name == "reward" && row.number("percent") <= percent) return row.number("id");
    return 0;
}

const Row* rewardRow(World& world, int id) {
    for (const Row& row : world.table("ConsortiaFlame.xml").rows)
        if (row.name == "reward" && row.number("id") == id) return &row;
    return nullptr;
}

// ---- The season's turns

void settle(World& world, TorchWar& war) {
    war.lastStandings = standingsOf(war);
    for (const Standing& standing : war.lastStandings) {
        const int row = rewardRowFor(world, standing.held, standing.maximum);
        for (const UserId userId : guildPlayers(world, standing.guildId))
            war.rewards[userId] = {.season = war.season, .count = standing.held, .row = row};
    }
    war.lastSeason = war.season;
    war.runs.clear();
    war.members.clear();
    war.guilds.clear();
    war.settled = true;
}

void begin(World& world, TorchWar& war, int64_t number) {
    war.season = number;
    war.settled = false;
    war.guilds.clear();
    war.runs.clear();
    war.members.clear();
    for (const int guildId : guildIds(world)) torchGuild(world, war, guildId);
    war.nextRivalMove = world.now() + world.options().torchRivalMoveEvery;
}

TorchWar& warNow(World& world) {
    TorchWar& war = world.state<TorchWar>();
    const SeasonClock clock = seasonClockOf(world, world.options().torchSeason);
    const Time now = world.now();
    const bool atWar = clock.phaseAt(now) == SeasonPhase::War;
    const int64_t number = clock.seasonAt(now);
    if (!war.settled && (!atWar || war.season != number)) settle(world, war);
    if (atWar && war.season != number) begin(world, war, number);
    return war;
}

Member& memberOf(World& world, TorchWar& war, int64_t userId, int guildId) {
    Member& member = war.members[userId];
    member.guildId = guildId;
    upToDate(world, member.grabs);
    upToDate(world, member.defences);
    return member;
}

// ---- Telling the members

MSG_RESP_FLAME_INFO recordOf(Account& account) {
    World& world = account.world();
    TorchWar& war = warNow(world);
    const SeasonClock clock = seasonClockOf(world, world.options().torchSeason);
    const Time now = world.now();
    MSG_RESP_FLAME_INFO record{.userId = account.id(), .torchId = -1};
    if (clock.phaseAt(now) == SeasonPhase::War) {
        record.closeSeconds = static_cast<int32_t>(std::max<Time>(1, clock.untilWarChanges(now)));
    } else {
        record.openSeconds = static_cast<uint32_t>(std::max<Time>(1, clock.untilWarChanges(now)));
    }
    const int guildId = guildIdOf(account);
    if (!war.settled) torchGuild(world, war, guildId);
    for (const Standing& standing : war.settled ? war.lastStandings : standingsOf(war)) {
        if (standing.guildId != guildId) continue;
        record.torchId = static_cast<int16_t>(standing.rank);
        record.rankPosition = static_cast<uint16_t>(standing.held);
        record.rankCount = static_cast<uint16_t>(standing.maximum);
    }
    if (const auto reward = war.rewards.find(account.id()); reward != war.rewards.end()) {
        record.rewardMark = 1;
        record.rewardCount = static_cast<uint16_t>(std::clamp(reward->second.count, 0, UINT16_MAX));
        record.rewardRow = static_cast<uint8_t>(std::clamp(reward->second.row, 0, UINT8_MAX));
    }
    return record;
}

// The torches of these guilds changed: every member who is here hears the new standing.
void tellGuilds(World& world, std::initializer_list<int> guildIds) {
    for (const int guildId : guildIds)
        for (const UserId userId : guildPlayers(world, guildId))
            if (Account* account = world.find(userId); account && account->isOnline())
                account->send(recordOf(*account));
}

// ---- The runs

const Run* findRun(const TorchWar& war, uint32_t runId) {
    for (const Run& run : war.runs)
        if (run.runId == runId) return &run;
    return nullptr;
}

bool onRun(const TorchWar& war, int64_t ownerId, int heroId) {
    return std::ranges::any_of(war.runs,
                               [&](const Run& run) { return run.ownerId == ownerId && run.heroId == heroId; });
}

int runSeconds(World& world, int baseId) {
    const Row* kind = world.table("Hero.xml").find("Id", baseId);
    const int pace = kind && kind->number("Move_Speed") > 0 ? kind->number("Move_Speed") : kDefaultPace;
    return std::max(1, kRunDistance / pace);
}

void setOut(World& world, TorchWar& war, Run run) {
    run.runId = ++war.lastRunId;
    run.start = world.now();
    run.end = world.now() + runSeconds(world, run.baseId);
    war.runs.push_back(run);
}

// A run that arrived takes a torch home, if the other guild still has one and there is room for it.
void arrive(World& world, TorchWar& war, const Run& run) {
    TorchGuild* home = torchGuild(world, war, run.guildId);
    TorchGuild* target = torchGuild(world, war, run.targetGuild);
    if (!home || !target || target->held <= 0 || home->held >= home->maximum) return;
    --target->held;
    ++home->held;
    tellGuilds(world, {run.guildId, run.targetGuild});
}

// An interception that was never reported within its window is lost, and the runner runs on.
void forgetStaleInterceptions(World& world, TorchWar& war) {
    for (auto& [userId, member] : war.members) {
        if (!member.interception || world.now() <= member.interception->began + kCountIn + kFightSeconds + kReportGrace)
            continue;
        for (Run& run : war.runs)
            if (run.runId == member.interception->runId) run.interceptor = 0;
        member.interception.reset();
    }
}

void moveRuns(World& world, TorchWar& war) {
    forgetStaleInterceptions(world, war);
    std::vector<Run> arrived;
    std::erase_if(war.runs, [&](const Run& run) {
        if (run.interceptor != 0 || run.end > world.now()) return false;
        arrived.push_back(run);
        return true;
    });
    for (const Run& run : arrived) arrive(world, war, run);
}

// ---- The content's guilds

// The rivals' dice: from the season and the moment, so that the war takes nothing from the world's own sequence,
// on which the other features' battles depend, and plays the same way again.
class Luck {
public:
    Luck(int64_t season, Time now) {
        std::seed_seq seed{static_cast<uint32_t>(season), static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32)};
        m_engine.seed(seed);
    }
    int roll(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(m_engine); }

private:
    std::mt19937 m_engine;
};

// The content's members of the guild whose cities keep a hero, who can run or step in.
std::vector<GuildView::Member> contentMembers(World& world, const GuildView& guild) {
    std::vector<GuildView::Member> members;
    for (const GuildView::Member& member : guild.members)
        if (!member.isPlayer && !rivalHeroesOf(world, member.userId).empty()) members.push_back(member);
    return members;
}

// One member of a content guild who is not on a run sets out for another guild that holds torches.
void rivalSetsOut(World& world, TorchWar& war, Luck& luck) {
    std::vector<std::pair<int, GuildView::Member>> runners;
    for (const TorchGuild& guild : war.guilds) {
        const std::optional<GuildView> view = guildView(world, guild.guildId);
        if (!view || guild.held >= guild.maximum) continue;
        for (const GuildView::Member& member : contentMembers(world, *view))
            if (!std::ranges::any_of(war.runs, [&](const Run& run) { return run.ownerId == member.userId; }))
                runners.emplace_back(guild.guildId, member);
    }
    if (runners.empty()) return;
    const auto& [guildId, member] = runners[static_cast<size_t>(luck.roll(0, static_cast<int>(runners.size()) - 1))];
    std::vector<int> targets;
    for (const TorchGuild& guild : war.guilds)
        if (guild.guildId != guildId && guild.held > 0) targets.push_back(guild.guildId);
    const std::vector<RivalHero> heroes = rivalHeroesOf(world, member.userId);
    if (targets.empty() || heroes.empty()) return;
    const RivalHero& hero = heroes.front();
    setOut(world, war,
           {.ownerId = member.userId,
            .guildId = guildId,
            .targetGuild = targets[static_cast<size_t>(luck.roll(0, static_cast<int>(targets.size()) - 1))],
            .heroId = hero.id,
            .baseId = hero.baseId,
            .level = std::max(1, hero.level),
            .skillLevel = 1 + hero.level / 10});
}

// A content member of the guild that a runner heads for may step into its way. The hero of the higher level wins, by
// a little luck; a stopped runner goes home empty-handed.
void rivalsIntercept(World& world, TorchWar& war, Luck& luck) {
    std::vector<uint32_t> stopped;
    for (const Run& run : war.runs) {
        if (run.interceptor != 0 || luck.roll(1, kPercent) > world.options().torchRivalInterceptPercent) continue;
        const std::optional<GuildView> target = guildView(world, run.targetGuild);
        if (!target) continue;
        const std::vector<GuildView::Member> defenders = contentMembers(world, *target);
        if (defenders.empty()) continue;
        const GuildView::Member& defender =
            defenders[static_cast<size_t>(luck.roll(0, static_cast<int>(defenders.size()) - 1))];
        const std::vector<RivalHero> heroes = rivalHeroesOf(world, defender.userId);
        if (heroes.empty()) continue;
        if (heroes.front().level * luck.roll(kLuckLeast, kLuckMost) > run.level * kPercent)
            stopped.push_back(run.runId);
    }
    std::erase_if(war.runs, [&](const Run& run) { return std::ranges::find(stopped, run.runId) != stopped.end(); });
}

// Whether the second has anything to do with the war as it is saved: a war begins or ends, a run arrives, an
// interception runs out of time, or the rivals move. A second with none of them leaves the war unwritten.
bool due(World& world, const TorchWar& war) {
    const SeasonClock clock = seasonClockOf(world, world.options().torchSeason);
    const Time now = world.now();
    const bool atWar = clock.phaseAt(now) == SeasonPhase::War;
    if (atWar ? war.season != clock.seasonAt(now) : !war.settled) return true;
    if (war.settled) return false;
    const auto arrives = [&](const Run& run) { return run.interceptor == 0 && run.end <= now; };
    const auto stale = [&](const auto& entry) {
        const std::optional<Interception>& fight = entry.second.interception;
        return fight && now > fight->began + kCountIn + kFightSeconds + kReportGrace;
    };
    return now >= war.nextRivalMove || std::ranges::any_of(war.runs, arrives) ||
           std::ranges::any_of(war.members, stale);
}

void keepTime(World& world) {
    if (!due(world, std::as_const(world).state<TorchWar>())) return;
    TorchWar& war = warNow(world);
    if (war.settled) return;
    moveRuns(world, war);
    if (world.now() < war.nextRivalMove) return;
    Luck luck(war.season, world.now());
    rivalsIntercept(world, war, luck);
    rivalSetsOut(world, war, luck);
    war.nextRivalMove = world.now() + std::max<Time>(1, world.options().torchRivalMoveEvery);
}

// ---- The player's heroes

int levelOf(Account& account, int heroId) {
    const auto hero = heroesOf(account).find(heroId);
    return hero == heroesOf(account).end() ? 0 : heroLevel(account, hero->second);
}

bool heroIsFree(Account& account, const TorchWar& war, int heroId) {
    if (!heroesOf(account).contains(heroId) || levelOf(account, heroId) < kLowestLevel) return false;
    if (onRun(war, account.id(), heroId)) return false;
    const auto member = war.members.find(account.id());
    return member == war.members.end() || !member->second.interception || member->second.interception->heroId != heroId;
}

std::vector<uint32_t> freeHeroes(Account& account, const TorchWar& war) {
    std::vector<uint32_t> free;
    for (const auto& [heroId, hero] : heroesOf(account))
        if (heroIsFree(account, war, heroId)) free.push_back(static_cast<uint32_t>(heroId));
    return free;
}

// ---- Requests

// The war is open to the player's guild: it runs, and the guild takes part.
TorchGuild* ownGuildAtWar(Account& account, TorchWar& war) {
    return torchGuild(account.world(), war, guildIdOf(account));
}

void answerInfo(Account& account, const MSG_REQUEST_FLAMEINFO&) {
    account.send(recordOf(account));
}

void answerCount(Account& account, const MSG_REQUEST_FLAMECOUNT& request) {
    if (request.userId != account.id())
        return account.refuse(MSG_RESP_FLAME_COUNT{.userId = account.id()}, "the grabs asked in another's name");
    World& world = account.world();
    TorchWar& war = warNow(world);
    MSG_RESP_FLAME_COUNT answer{.userId = account.id()};
    if (TorchGuild* guild = ownGuildAtWar(account, war)) {
        Member& member = memberOf(world, war, account.id(), guild->guildId);
        answer.grabsUsed = static_cast<uint8_t>(member.grabs.used);
        answer.grabCooldown = cooldownOf(world, member.grabs);
    }
    account.send(answer);
}

void answerRank(Account& account, const MSG_REQUEST_FLAMERANK& request) {
    World& world = account.world();
    TorchWar& war = warNow(world);
    MSG_RESP_FLAME_RANK answer{};
    if (TorchGuild* own = ownGuildAtWar(account, war)) {
        answer.rankPosition = static_cast<uint16_t>(own->held);
        answer.rankCount = static_cast<uint16_t>(own->maximum);
    }
    std::vector<Standing> listed = standingsOf(war);
    if (request.kind == kKindWithTorches) std::erase_if(listed, [](const Standing& guild) { return guild.held <= 0; });
    const size_t pages = (listed.size() + kPageSize - 1) / kPageSize;
    const size_t page = pages == 0 ? 0 : std::min<size_t>(request.page, pages - 1);
    answer.page = static_cast<uint16_t>(page);
    answer.guildCount = static_cast<uint16_t>(listed.size());
    std::vector<FlameRankEntry> entries;
    for (size_t i = page * kPageSize; i < std::min(listed.size(), (page + 1) * kPageSize); ++i) {
        const std::optional<GuildView> view = guildView(world, listed[i].guildId);
        entries.push_back({.guildId = static_cast<uint32_t>(listed[i].guildId),
                           .rank = static_cast<uint16_t>(listed[i].rank),
                           .held = static_cast<uint16_t>(listed[i].held),
                           .maximum = static_cast<uint16_t>(listed[i].maximum),
                           .shown = static_cast<uint16_t>(view ? view->members.size() : 0)});
    }
    FillEntries(answer.entries, entries);
    account.send(answer);
}

// The runs of other guilds heading for the player's guild, with time left and nobody fighting them; soonest first.
std::vector<const Run*> runnersFor(World& world, const TorchWar& war, int guildId) {
    std::vector<const Run*> runners;
    for (const Run& run : war.runs)
        if (run.targetGuild == guildId && run.guildId != guildId && run.end > world.now() && run.interceptor == 0)
            runners.push_back(&run);
    std::ranges::stable_sort(runners, {}, &Run::end);
    return runners;
}

std::string ownerNameOf(World& world, const Run& run) {
    if (Account* owner = world.find(run.ownerId)) return nameOf(*owner);
    if (const std::optional<GuildView> guild = guildView(world, run.guildId))
        for (const GuildView::Member& member : guild->members)
            if (member.userId == run.ownerId) return member.name;
    return {};
}

FlameRunner wireOf(World& world, const Run& run) {
    const std::optional<GuildView> guild = guildView(world, run.guildId);
    return {.ownerId = run.ownerId,
            .runId = run.runId,
            .baseId = static_cast<uint16_t>(run.baseId),
            .level = static_cast<uint16_t>(run.level),
            .guildName = FixedText<32>(guild ? guild->name : std::string()),
            .ownerName = FixedText<32>(ownerNameOf(world, run)),
            .bannerId = static_cast<uint8_t>(guild ? guild->banner : 0),
            .secondsLeft = static_cast<int32_t>(std::clamp<Time>(run.end - world.now(), 0, INT32_MAX))};
}

void answerDefendList(Account& account, const MSG_REQUEST_FLAMEDEFENDLIST& request) {
    using Answer = MSG_RESP_FLAME_DEFEND_LIST;
    World& world = account.world();
    TorchWar& war = warNow(world);
    TorchGuild* own = ownGuildAtWar(account, war);
    if (!own) return account.refuse(Answer{.result = Answer::kRefused}, "no torch war for the player's guild");
    const std::vector<const Run*> runners = runnersFor(world, war, own->guildId);
    const size_t pages = (runners.size() + kPageSize - 1) / kPageSize;
    const size_t page = pages == 0 ? 0 : std::min<size_t>(request.page, pages - 1);
    Answer answer{.rankPosition = static_cast<uint16_t>(own->held),
                  .page = static_cast<uint16_t>(page),
                  .runnerCount = static_cast<uint16_t>(runners.size())};
    std::vector<FlameRunner> entries;
    for (size_t i = page * kPageSize; i < std::min(runners.size(), (page + 1) * kPageSize); ++i)
        entries.push_back(wireOf(world, *runners[i]));
    FillEntries(answer.runners, entries);
    account.send(answer);
}

// The player's free heroes, and those on their way to the chosen guild.
void answerGrabHeroes(Account& account, const MSG_REQUEST_FLAMEGRABHERO& request) {
    World& world = account.world();
    TorchWar& war = warNow(world);
    MSG_RESP_FLAME_GRAB_HERO answer{};
    if (TorchGuild* own = ownGuildAtWar(account, war)) {
        Member& member = memberOf(world, war, account.id(), own->guildId);
        answer.grabsUsed = static_cast<uint8_t>(member.grabs.used);
        answer.grabCooldown = cooldownOf(world, member.grabs);
        answer.heroCount = FillEntries(answer.heroIds, freeHeroes(account, war));
        std::vector<FlameRunningHero> running;
        for (const Run& run : war.runs)
            if (run.ownerId == account.id() && run.targetGuild == request.guildId)
                running.push_back({.heroId = static_cast<uint32_t>(run.heroId),
                                   .totalSeconds = static_cast<uint32_t>(run.end - run.start),
                                   .elapsedSeconds = static_cast<uint32_t>(
                                       std::clamp<Time>(world.now() - run.start, 0, run.end - run.start))});
        answer.runningCount = FillEntries(answer.running, running);
    }
    account.send(answer);
}

void grab(Account& account, const MSG_REQUEST_FLAMEGRAB& request) {
    using Answer = MSG_RESP_FLAME_GRAB;
    World& world = account.world();
    TorchWar& war = warNow(world);
    const auto refuse = [&](Answer::Result result, std::string_view reason, Member* member = nullptr) {
        Answer answer{.result = result, .heroId = static_cast<uint32_t>(request.heroId)};
        if (member) {
            answer.grabsUsed = static_cast<uint8_t>(member->grabs.used);
            answer.grabCooldown = cooldownOf(world, member->grabs);
        }
        account.refuse(answer, reason);
    };
    if (war.settled) return refuse(Answer::kClosed, "no torch war runs");
    TorchGuild* own = ownGuildAtWar(account, war);
    if (!own) return refuse(Answer::kTorchGone, "the player's guild takes no part");
    Member& member = memberOf(world, war, account.id(), own->guildId);
    TorchGuild* target = request.guildId == own->guildId ? nullptr : torchGuild(world, war, request.guildId);
    if (!target || target->held <= 0) return refuse(Answer::kTorchGone, "no torch to grab from that guild", &member);
    if (own->held >= own->maximum) return refuse(Answer::kTorchesFull, "the guild holds all it can", &member);
    if (member.grabs.used >= kDailyCount) return refuse(Answer::kNoGrabsLeft, "no grabs left", &member);
    if (!heroIsFree(account, war, request.heroId)) return refuse(Answer::kHeroBusy, "the hero is not free", &member);
    const Hero& hero = heroesOf(account).at(request.heroId);
    spendOne(world, member.grabs);
    setOut(world, war,
           {.ownerId = account.id(),
            .guildId = own->guildId,
            .targetGuild = target->guildId,
            .heroId = hero.id,
            .baseId = hero.baseId,
            .level = heroLevel(account, hero),
            .skillLevel = heroSkillLevel(account, hero),
            .talentId = hero.talentId});
    account.send(Answer{.heroId = static_cast<uint32_t>(hero.id),
                        .grabsUsed = static_cast<uint8_t>(member.grabs.used),
                        .grabCooldown = cooldownOf(world, member.grabs)});
}

void answerDefendHeroes(Account& account, const MSG_REQUEST_FLAMEDEFENDHERO&) {
    World& world = account.world();
    TorchWar& war = warNow(world);
    MSG_RESP_FLAME_DEFEND_HERO answer{};
    if (TorchGuild* own = ownGuildAtWar(account, war)) {
        Member& member = memberOf(world, war, account.id(), own->guildId);
        answer.defencesUsed = static_cast<uint8_t>(member.defences.used);
        answer.defendCooldown = cooldownOf(world, member.defences);
        answer.heroCount = FillEntries(answer.heroIds, freeHeroes(account, war));
    }
    account.send(answer);
}

void defend(Account& account, const MSG_REQUEST_FLAMEDEFEND& request) {
    using Answer = MSG_RESP_FLAME_DEFEND;
    World& world = account.world();
    TorchWar& war = warNow(world);
    const auto refuse = [&](Answer::Result result, std::string_view reason) {
        account.refuse(Answer{.result = result}, reason);
    };
    if (war.settled) return refuse(Answer::kClosed, "no torch war runs");
    TorchGuild* own = ownGuildAtWar(account, war);
    if (!own) return refuse(Answer::kNotOpen, "the player's guild takes no part");
    Member& member = memberOf(world, war, account.id(), own->guildId);
    if (member.interception) return refuse(Answer::kUnderAttack, "a torch battle of the player's is under way");
    const Run* run = findRun(war, static_cast<uint32_t>(request.runId));
    if (!run || run->ownerId != request.runnerId || run->end <= world.now())
        return refuse(Answer::kOver, "the run has ended");
    if (run->targetGuild != own->guildId || run->guildId == own->guildId)
        return refuse(Answer::kCannotAttack, "the runner does not head for the player's guild");
    if (run->interceptor != 0) return refuse(Answer::kUnderAttack, "someone fights the runner already");
    if (member.defences.used >= kDailyCount) return refuse(Answer::kNoDefencesLeft, "no defences left");
    if (!heroIsFree(account, war, request.heroId)) return refuse(Answer::kCannotAttack, "the hero is not free");
    spendOne(world, member.defences);
    member.interception = Interception{.runId = run->runId, .heroId = request.heroId, .began = world.now()};
    for (Run& held : war.runs)
        if (held.runId == run->runId) held.interceptor = account.id();
    Answer answer{.heroId = static_cast<uint32_t>(request.heroId),
                  .runnerOwnerId = run->ownerId,
                  .runnerHeroId = static_cast<uint32_t>(run->heroId),
                  .runnerBaseId = static_cast<uint16_t>(run->baseId),
                  .runnerLevel = static_cast<uint16_t>(run->level),
                  .runnerSkillLevel = static_cast<uint16_t>(run->skillLevel),
                  .runnerTalentId = static_cast<uint8_t>(run->talentId),
                  .defencesUsed = static_cast<uint8_t>(member.defences.used),
                  .defendCooldown = cooldownOf(world, member.defences)};
    account.send(answer);
}

// The game's report of the torch battle. A win counts only when it could be true: the battle had counted in, had
// not outlasted its time, and the player's hero did not fall. A won battle sends the runner home empty-handed; a
// lost one lets it run on.
void judge(Account& account, const MSG_REQUEST_FLAMEDEFENDRESULT& report) {
    World& world = account.world();
    TorchWar& war = warNow(world);
    const auto member = war.members.find(account.id());
    if (member == war.members.end() || !member->second.interception) return;
    const Interception fought = *member->second.interception;
    member->second.interception.reset();
    const Time lasted = world.now() - fought.began;
    const bool possible = lasted >= kCountIn && lasted <= kCountIn + kFightSeconds + kReportGrace && !fought.heroFell;
    if (report.won != 0 && !possible) account.noteRefusal(MSG_REQUEST_FLAMEDEFENDRESULT::kId, "a win that cannot be");
    const bool won = report.won != 0 && possible;
    const auto run = std::ranges::find(war.runs, fought.runId, &Run::runId);
    if (run == war.runs.end()) return;
    if (won) {
        war.runs.erase(run);
    } else {
        run->interceptor = 0;
    }
    account.send(recordOf(account));
}

void claim(Account& account, const MSG_REQUEST_FLAMEREWARD&) {
    using Answer = MSG_RESP_FLAME_REWARD;
    World& world = account.world();
    TorchWar& war = warNow(world);
    const auto reward = war.rewards.find(account.id());
    if (reward == war.rewards.end()) return account.refuse(Answer{.result = Answer::kRefused}, "no torch reward waits");
    const Row* row = rewardRow(world, reward->second.row);
    const auto times = [&](const char* factor) {
        return row ? static_cast<int>(std::clamp(reward->second.count * row->real(factor), 0.0, 1.0 * UINT16_MAX)) : 0;
    };
    const int honour = times("honorTimes"), clips = times("chipTimes"), credits = times("creditTimes");
    war.rewards.erase(reward);
    earn(account, Currency::Honor, honour);
    earn(account, Currency::HeroClip, clips);
    earn(account, Currency::Credit, credits);
    account.send(Answer{.honour = static_cast<uint16_t>(honour),
                        .heroClips = static_cast<uint16_t>(clips),
                        .credits = static_cast<uint16_t>(credits)});
    account.send(recordOf(account));
}

const auto kTorchWar = Feature()
                           .onWorldTime(keepTime)
                           .handles(answerInfo)
                           .handles(answerCount)
                           .handles(answerRank)
                           .handles(answerDefendList)
                           .handles(answerGrabHeroes)
                           .handles(grab)
                           .handles(answerDefendHeroes)
                           .handles(defend)
                           .hears(judge)
                           .handles(claim);

}  // namespace

Time torchWarOpensIn(World& world) {
    const SeasonClock clock = seasonClockOf(world, world.options().torchSeason);
    return clock.phaseAt(world.now()) == SeasonPhase::War ? 0 : std::max<Time>(1, clock.untilWarChanges(world.now()));
}

bool torchHeroFell(Account& account, int heroId) {
    TorchWar& war = account.world().state<TorchWar>();
    const auto member = war.members.find(account.id());
    if (member == war.members.end() || !member->second.interception || member->second.interception->heroId != heroId)
        return false;
    member->second.interception->heroFell = true;
    return true;
}

}  // namespace server
