// The guild battle: a season among groups of five guilds. When the war begins every guild with members is placed in
// a group, each guild that has players heading a group of its own that the content's guilds fill. While it runs the
// members raid the cities of the other guilds' members, a few times each; a win scores for the raider and the
// guild, and the members of the content's guilds raid on the server's own clock. At the war's end the group is
// ranked, and each member who scored may claim honour for it once, more for a guild placed higher.
#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Net/Messages/GuildBattle.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/SeasonClock.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Control enters at the bottom, where a feature ties functions to the world's clock, to the
// players' requests and to finished raids. Nearly all of them first call seasonNow, which settles
// a war that is over and begins one that is due, so the saved GuildBattleSeason they then read
// fits the present hour. A player's raid takes two steps: attack checks it and starts the battle,
// and judge later looks everything up anew and scores it through win, which the content's raiders
// use too. Standings are worked out afresh from scores and guild views while the war runs; settle
// freezes them into lastGroups and rewards, from which claims and the questions about the last
// season are answered.
constexpr size_t kGroupSize = 5;
// Indexed by a place from 0, with one entry for each guild that a group can hold, so a change of
// the group's size needs a change here.
constexpr int kBonusByPlace[kGroupSize] = {50, 30, 20, 10, 0};  // percent of honour more, by the guild's place
constexpr int kStakeBase = 100;         // what a member's city puts at stake, and its battle power's hundredth
constexpr int kStakeMost = 500;
// Indexed by the stars of the raid, 0 to 3; wonOf clamps to that range before it looks here.
constexpr int kStakeWonByStars[] = {0, 50, 70, 100};  // percent of the stake, as the battle's display counts down
constexpr uint8_t kNoRankingState = MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE::kNoRanking;

// Why a guild-battle request is refused, as the game's errors number them.
enum Error : uint8_t {
    // The numbers start at 1 because 0 in the same field of an answer means that nothing stands in
    // the way.
    kNoBattle = 1,
    kNotQualified = 2,
    kNotMember = 3,
    kNoOpponent = 4,
    kNoRank = 5,
};

using Kind = MSG_RESP_CONSORTIA_BATTLE::Kind;

// One member's record in the running war, made at his first win, so a member without an entry has
// won nothing yet. The guild is that of his latest win, and standingsOf shows his score only while
// he is a member of that guild.
struct Fighter {
    int guildId = 0;  // that the score counts for
    int score = 0;
    int wins = 0;
    std::vector<int64_t> beaten;  // user ids, in the order beaten
    SAVED_FIELDS(guildId, score, wins, beaten)
};

// The order of the guilds is kept: a guild with players stands first, and infoOf shows the
// opponents in this order for the whole war.
struct Group {
    std::vector<int> guilds;
    SAVED_FIELDS(guilds)
};

// A guild's standing as the war ended, and its members by score.
struct Standing {
    // Name and power are copied, not looked up later, so the last war's ranking stays as it was
    // when members rename, grow or leave.
    struct Member {
        int64_t userId = 0;
        std::string name;
        int power = 0;
        int score = 0;
        SAVED_FIELDS(userId, name, power, score)
    };
    int guildId = 0;
    std::string name;
    int banner = 0;
    int power = 0;
    int score = 0;
    std::vector<Member> members;
    SAVED_FIELDS(guildId, name, banner, power, score, members)
};

// Honour with the place's bonus already in it, fixed when the war is settled; the claim pays out
// this number and works nothing out again.
struct Reward {
    int64_t season = 0;
    int honour = 0;
    SAVED_FIELDS(season, honour)
};

// The whole state of the feature, saved with the world. Groups, scores and fighters stay in place
// after a war is settled, until the next one begins, so whoever uses them must look at `settled`
// first.
struct GuildBattleSeason {
    int64_t season = 0;  // whose groups these are; 0 before the first war
    // True whenever no war is open. It starts true so that the first look at the clock does not
    // rank a war that was never fought.
    bool settled = true;
    std::vector<Group> groups;
    std::map<int, int> guildScores;
    std::map<int64_t, Fighter> fighters;
    Time nextRivalFight = 0;
    // The last war that ended: its groups as they stood.
    int64_t lastSeason = 0;
    // Each group lies here in the order of its ranking, best guild first, not in the order of
    // Group::guilds.
    std::vector<std::vector<Standing>> lastGroups;
    // A player has one entry at most: settle writes over one that still waits from an earlier war.
    // Beginning a new war leaves these alone, so a reward can be claimed while the next war runs.
    std::map<int64_t, Reward> rewards;  // by player, unclaimed
    SAVED_AS("guild_battle", season, settled, groups, guildScores, fighters, nextRivalFight, lastSeason, lastGroups,
             rewards)
};

// ---- The tables

int challengesPerSeason(World& world) {
    // Looks through all rows, so the last one named Config counts. Without such a row, or with a
    // negative number, the answer is 0, which lets nobody raid. The number is held against wins,
    // so a lost raid uses up no challenge.
    const Row* config = nullptr;
    for (const Row& row : world.table("ConsortiaBattle.xml").rows)
        if (row.name == "Config") config = &row;
    return config ? std::max(0, config->number("BattleNumberMax")) : 0;
}

// A power of 12,345 puts 100 + 123 = 223 at stake. The most, 500, is reached at a power of 40,000,
// and a negative power counts as 0, so the stake never falls below 100.
int stakeOf(int power) {
    return std::min(kStakeMost, kStakeBase + std::max(0, power) / 100);
}

// Whole numbers, rounded down: two stars against a stake of 223 win 223 * 70 / 100 = 156.
int wonOf(int stake, int stars) {
    return stake * kStakeWonByStars[std::clamp(stars, 0, 3)] / 100;
}

// ---- The groups

const Group* groupOf(const GuildBattleSeason& season, int guildId) {
    // The pointer leads into season.groups and holds only until begin forms the groups anew, so
    // call seasonNow before this and not between this and the pointer's use. A guild founded after
    // the war began is found in no group.
    if (guildId == kNoGuild) return nullptr;
    for (const Group& group : season.groups)
        if (std::ranges::find(group.guilds, guildId) != group.guilds.end()) return &group;
    return nullptr;
}

// The check for kNoGuild comes first, so a player without a guild matches no group whatever the
// list holds.
bool inGroup(const Group& group, int guildId) {
    return guildId != kNoGuild && std::ranges::find(group.guilds, guildId) != group.guilds.end();
}

// Two guilds with players never meet in one group. With 2 such guilds and 11 of the content's, the
// first two groups take four of the content's each, and the 3 left over make a third group among
// themselves. If the content's guilds run out, the later groups stay short, down to a guild
// without opponents.
void formGroups(World& world, GuildBattleSeason& season) {
    std::vector<int> withPlayers, others;
    for (const int guildId : guildIds(world)) {
        const std::optional<GuildView> guild = guildView(world, guildId);
        // A guild without members could neither raid nor be raided, and would take a place in the
        // group from one that can.
        if (!guild || guild->members.empty()) continue;
        (std::ranges::any_of(guild->members, &GuildView::Member::isPlayer) ? withPlayers : others).push_back(guildId);
    }
    season.groups.clear();
    for (const int guildId : withPlayers) season.groups.push_back({.guilds = {guildId}});
    // Shared by both loops below, so that each of the content's guilds is handed out once.
    size_t next = 0;
    for (Group& group : season.groups)
        while (group.guilds.size() < kGroupSize && next < others.size()) group.guilds.push_back(others[next++]);
    while (next < others.size()) {
        Group group;
        while (group.guilds.size() < kGroupSize && next < others.size()) group.guilds.push_back(others[next++]);
        season.groups.push_back(std::move(group));
    }
}

// Most points first, then most battle power.
std::vector<Standing> standingsOf(World& world, const GuildBattleSeason& season, const Group& group) {
    // Built from the guilds as they are at this moment: a member who left is missing, one who
    // joined is listed, and a guild that no longer exists is dropped. The list may thus be shorter
    // than the group.
    std::vector<Standing> standings;
    for (const int guildId : group.guilds) {
        const std::optional<GuildView> guild = guildView(world, guildId);
        if (!guild) continue;
        const auto score = season.guildScores.find(guildId);
        Standing standing{.guildId = guildId,
                          .name = guild->name,
                          .banner = guild->banner,
                          .power = guild->power,
                          .score = score == season.guildScores.end() ? 0 : score->second};
        for (const GuildView::Member& member : guild->members) {
            const auto fighter = season.fighters.find(member.userId);
            // Points won for another guild are not shown here. A member who changed guilds stands
            // at 0 in the new one until he wins for it, while his old points stay in the old
            // guild's total.
            const bool scoredHere = fighter != season.fighters.end() && fighter->second.guildId == guildId;
            standing.members.push_back({.userId = member.userId,
                                        .name = member.name,
                                        .power = member.power,
                                        .score = scoredHere ? fighter->second.score : 0});
        }
        // Comparing tied pairs with > puts the higher score first and lets power decide only
        // between equal scores. The sort is stable, so members equal in both keep the guild's
        // order.
        std::ranges::stable_sort(standing.members, [](const Standing::Member& a, const Standing::Member& b) {
            return std::tie(a.score, a.power) > std::tie(b.score, b.power);
        });
        standings.push_back(std::move(standing));
    }
    std::ranges::stable_sort(standings, [](const Standing& a, const Standing& b) {
        return std::tie(a.score, a.power) > std::tie(b.score, b.power);
    });
    return standings;
}

// Guilds of equal points share the place of the first of them.
std::vector<size_t> placesOf(const std::vector<Standing>& standings) {
    // Needs the standings already sorted by score, since each guild is compared only with the one
    // before it. Scores of 300, 200, 200 and 50 give the places 0, 1, 1 and 3; power orders the
    // two in the middle but does not part their places.
    std::vector<size_t> places(standings.size());
    for (size_t i = 1; i < standings.size(); ++i)
        places[i] = standings[i].score == standings[i - 1].score ? places[i - 1] : i;
    return places;
}

// ---- The season's turns

void settle(World& world, GuildBattleSeason& season) {
    // Must run before begin, which clears the scores and fighters this reads and changes the
    // season's number that the rewards are marked with.
    season.lastGroups.clear();
    for (const Group& group : season.groups) {
        std::vector<Standing> standings = standingsOf(world, season, group);
        const std::vector<size_t> places = placesOf(standings);
        for (size_t i = 0; i < standings.size(); ++i) {
            for (const Standing::Member& member : standings[i].members) {
                const auto fighter = season.fighters.find(member.userId);
                // Leaves out those without points and those for whom the world finds no account,
                // such as the content's members. Who is in no guild of the group when the war is
                // settled does not come up here at all, whatever he scored.
                if (member.score <= 0 || fighter == season.fighters.end() || !world.find(member.userId)) continue;
                // The place is held to the last entry of the table, so the lookup stays inside it
                // even for a longer list.
                const int bonus = kBonusByPlace[std::min(places[i], kGroupSize - 1)];
                // 155 points in the second place give 155 * 130 / 100 = 201, rounded down.
                season.rewards[member.userId] = {.season = season.season,
                                                 .honour = member.score * (100 + bonus) / 100};
            }
        }
        season.lastGroups.push_back(std::move(standings));
    }
    season.lastSeason = season.season;
    // Marks the war as done, so that the next call of seasonNow does not rank it and hand out its
    // rewards again.
    season.settled = true;
}

// Clears what belongs to the war before and leaves the last ranking and unclaimed rewards as they
// are. The number is stored first of all because seasonNow and keepTime tell by it that this war
// has already begun.
void begin(World& world, GuildBattleSeason& season, int64_t number) {
    season.season = number;
    season.settled = false;
    season.guildScores.clear();
    season.fighters.clear();
    formGroups(world, season);
    // The content's guilds wait one full interval, so they do not strike at the moment the war
    // opens.
    season.nextRivalFight = world.now() + world.options().guildRivalFightEvery;
}

// The one place where points are added, for players and the content's members alike, so the
// member's and the guild's totals grow by the same amount. The caller has already checked that the
// raid counts.
void win(GuildBattleSeason& season, int64_t attacker, int guildId, int64_t defender, int gained) {
    // Makes an empty record at the first win; the guild's score below comes into being the same
    // way.
    Fighter& fighter = season.fighters[attacker];
    fighter.guildId = guildId;
    fighter.score += gained;
    ++fighter.wins;
    fighter.beaten.push_back(defender);
    season.guildScores[guildId] += gained;
}

// In each group one member of the content's guilds who has challenges left raids a member of another guild.
void rivalsFight(World& world, GuildBattleSeason& season) {
    const int most = challengesPerSeason(world);
    for (const Group& group : season.groups) {
        // Holds copies of the members, because each guild's view is gone at the end of its turn of
        // the loop.
        std::vector<std::pair<int, GuildView::Member>> raiders, targets;
        for (const int guildId : group.guilds) {
            const std::optional<GuildView> guild = guildView(world, guildId);
            if (!guild) continue;
            for (const GuildView::Member& member : guild->members) {
                // Everyone in the group may be a target, players too; only the content's members
                // with wins left become raiders.
                targets.emplace_back(guildId, member);
                const auto fighter = season.fighters.find(member.userId);
                if (!member.isPlayer && (fighter == season.fighters.end() || fighter->second.wins < most))
                    raiders.emplace_back(guildId, member);
            }
        }
        if (raiders.empty()) continue;
        // Drawn from the raiders of the whole group, so a guild with more of them strikes more
        // often. The reference stays good because only the targets are thinned out below.
        const auto& [guildId, raider] = raiders[static_cast<size_t>(world.random(0, static_cast<int>(raiders.size()) - 1))];
        std::erase_if(targets, [&](const auto& target) { return target.first == guildId; });
        // Happens when the raider's guild is alone in its group; nobody scores there this time.
        if (targets.empty()) continue;
        const auto& target = targets[static_cast<size_t>(world.random(0, static_cast<int>(targets.size()) - 1))].second;
        // No battle is fought: the raider always wins, with one to three stars, and the target
        // loses nothing. Against a power of 5,000 the stake is 150, and two stars score 105.
        win(season, raider.userId, guildId, target.userId, wonOf(stakeOf(target.power), world.random(1, 3)));
    }
}

// Brings the season up to the clock: a war that has ended is ranked and rewarded, one that has begun is grouped.
GuildBattleSeason& seasonNow(World& world) {
    // The two steps below go in this order because a single call may need both. If the state still
    // holds the open war of season 7 and the clock is already in the war of season 8, the old war
    // is settled with its own scores and only then cleared for the new one.
    GuildBattleSeason& season = world.state<GuildBattleSeason>();
    const SeasonClock clock = guildSeasonClock(world);
    const Time now = world.now();
    const bool atWar = clock.phaseAt(now) == SeasonPhase::War;
    const int64_t number = clock.seasonAt(now);
    if (!season.settled && (!atWar || season.season != number)) settle(world, season);
    if (atWar && season.season != number) begin(world, season, number);
    return season;
}

// Reads the state as const first and goes on to the changeable one only when a turn or a raid is
// due.
void keepTime(World& world) {
    const GuildBattleSeason& saved = std::as_const(world).state<GuildBattleSeason>();
    const SeasonClock clock = guildSeasonClock(world);
    const bool atWar = clock.phaseAt(world.now()) == SeasonPhase::War;
    // The same conditions as in seasonNow, put as one question: in wartime, whether this season's
    // war is yet to begin, otherwise whether one is still open. A change there must be made here
    // too.
    const bool turns = atWar ? saved.season != clock.seasonAt(world.now()) : !saved.settled;
    if (!turns && (saved.settled || world.now() < saved.nextRivalFight)) return;
    GuildBattleSeason& season = seasonNow(world);
    // Asked again because seasonNow may just have settled the war, or begun one and set the time
    // of its first raid.
    if (season.settled || world.now() < season.nextRivalFight) return;
    rivalsFight(world, season);
    // Counted from now, so intervals that were missed are not made up for. The least step of 1
    // puts the next raid after this moment even if the option is 0 or less.
    season.nextRivalFight = world.now() + std::max<Time>(1, world.options().guildRivalFightEvery);
}

// ---- What a member hears

ConsortiaBattleOpponentConsortia wireOf(const Standing& guild) {
    // Negative numbers are raised to 0 before the cast, since -1 would otherwise arrive as
    // 4,294,967,295.
    return {.guildId = static_cast<uint32_t>(guild.guildId),
            .score = static_cast<uint32_t>(std::max(0, guild.score)),
            .power = static_cast<uint32_t>(std::max(0, guild.power)),
            .name = FixedText<32>(guild.name),
            .bannerId = static_cast<uint8_t>(guild.banner)};
}

// The four other guilds of the group, in the group's order.
void fillOpponents(ConsortiaBattleOpponentConsortia (&slots)[kCBOpponentGuilds], const std::vector<Standing>& group,
                   int ownGuild) {
    // Follows the order of the list it is given: the running war passes the group's order, the
    // last war its ranking. Slots without a guild stay as they were.
    size_t slot = 0;
    for (const Standing& guild : group)
        if (guild.guildId != ownGuild && slot < kCBOpponentGuilds) slots[slot++] = wireOf(guild);
}

// Undoes the ranking, so that an opponent keeps its slot on the screen while the scores change.
// Guilds missing from the standings are passed over.
std::vector<Standing> inOrderOf(const Group& group, std::vector<Standing> standings) {
    std::vector<Standing> ordered;
    for (const int guildId : group.guilds)
        for (Standing& standing : standings)
            if (standing.guildId == guildId) ordered.push_back(std::move(standing));
    return ordered;
}

MSG_RESP_CONSORTIA_BATTLE_TIME timeOf(Account& account) {
    World& world = account.world();
    // Comes before the rewards are looked up, so a war that ended just now already shows its
    // honour in this answer.
    GuildBattleSeason& season = seasonNow(world);
    const SeasonClock clock = guildSeasonClock(world);
    MSG_RESP_CONSORTIA_BATTLE_TIME time{
        .userId = account.id(),
        .secondsLeft = static_cast<uint32_t>(std::max<Time>(1, clock.untilWarChanges(account.now()))),
        .started = static_cast<uint8_t>(clock.phaseAt(account.now()) == SeasonPhase::War)};
    // The mark's words are the honour and the exploits that wait, as the events hub shows them; this war pays honour.
    if (const auto reward = season.rewards.find(account.id()); reward != season.rewards.end())
        time.rewardMark[0] = static_cast<uint32_t>(reward->second.honour);
    return time;
}

// The reason that the player may not fight now, 0 when none.
uint8_t unqualified(Account& account, const GuildBattleSeason& season) {
    // An answer of 0 also promises that groupOf finds a group for the player's guild. The callers
    // rely on this and use its result without a check, so this must be asked first, with the
    // season fresh from seasonNow.
    if (season.settled) return kNoBattle;
    if (guildIdOf(account) == kNoGuild || !groupOf(season, guildIdOf(account))) return kNotMember;
    return 0;
}

MSG_RESP_CONSORTIA_BATTLE_INFO infoOf(Account& account) {
    World& world = account.world();
    GuildBattleSeason& season = seasonNow(world);
    MSG_RESP_CONSORTIA_BATTLE_INFO info{.userId = account.id(), .disqualified = unqualified(account, season)};
    if (info.disqualified != 0) return info;
    const int guildId = guildIdOf(account);
    const Group& group = *groupOf(season, guildId);
    const auto score = season.guildScores.find(guildId);
    info.guildScore = static_cast<uint32_t>(score == season.guildScores.end() ? 0 : score->second);
    if (const auto fighter = season.fighters.find(account.id()); fighter != season.fighters.end()) {
        info.score = static_cast<uint32_t>(fighter->second.score);
        // The bare points, without the bonus for the guild's place, which is added only when the
        // war is settled.
        info.reward = info.score;
        // The field is one byte, so the count stops at 255 instead of starting over at 0.
        info.wins = static_cast<uint8_t>(std::min(fighter->second.wins, UINT8_MAX));
        std::vector<int64_t> beaten = fighter->second.beaten;
        info.beatenCount = FillEntries(info.beaten, beaten);
    }
    fillOpponents(info.opponents, inOrderOf(group, standingsOf(world, season, group)), guildId);
    return info;
}

// Serves the running war and the last one alike. The members must already be in ranked order,
// since a page is simply a stretch of the list.
MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE pageOf(const Standing& guild, uint8_t page, int64_t self) {
    MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE answer{.guildId = static_cast<uint32_t>(guild.guildId)};
    // The count travels in one byte, so only the first 255 members are paged.
    const size_t total = std::min<size_t>(guild.members.size(), UINT8_MAX);
    if (page == kCBPageOfSelf) {
        // The page follows from the player's index: with ten to a page, index 23 would be on page
        // 2. A player who is not in this guild gets the first page.
        const auto found = std::ranges::find(guild.members, self, &Standing::Member::userId);
        page = static_cast<uint8_t>(found == guild.members.end() ? 0 : (found - guild.members.begin()) / kCBRankPageSize);
    }
    answer.page = page;
    answer.memberCount = static_cast<uint8_t>(total);
    if (total == 0 || page * kCBRankPageSize >= total) {
        // The first page of a guild without members is a valid, empty answer; a page past the end
        // is marked as having no ranking.
        if (total != 0 || page != 0) answer.code = MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE::kNoRanking;
        return answer;
    }
    std::vector<CBRankMember> entries;
    for (size_t i = page * kCBRankPageSize; i < std::min(total, (page + 1u) * kCBRankPageSize); ++i) {
        const Standing::Member& member = guild.members[i];
        entries.push_back({.userId = member.userId,
                           .name = FixedText<32>(member.name),
                           .power = static_cast<uint32_t>(std::max(0, member.power)),
                           .score = static_cast<uint32_t>(std::max(0, member.score))});
    }
    FillEntries(answer.members, entries);
    return answer;
}

// ---- Requests

// A request in another's name is answered as to nobody.
bool inOwnName(Account& account, int64_t userId) {
    return userId == account.id();
}

void answerTime(Account& account, const MSG_REQUEST_CONSORTIABATTLETIME& request) {
    if (!inOwnName(account, request.userId))
        return account.refuse(MSG_RESP_CONSORTIA_BATTLE_TIME{}, "the season's clock asked in another's name");
    account.send(timeOf(account));
}

void answerInfo(Account& account, const MSG_REQUEST_CONSORTIABATTLEINFO& request) {
    if (!inOwnName(account, request.userId))
        return account.refuse(MSG_RESP_CONSORTIA_BATTLE_INFO{.userId = account.id(), .disqualified = kNotMember},
                              "the guild battle's record asked in another's name");
    account.send(infoOf(account));
}

void answerRank(Account& account, const MSG_REQUEST_CONSORTIABATTLERANK& request) {
    World& world = account.world();
    GuildBattleSeason& season = seasonNow(world);
    const auto refuse = [&](uint8_t error, std::string_view reason) {
        account.refuse(MSG_RESP_CONSORTIA_BATTLE_RANK{.guildId = request.guildId, .error = error}, reason);
    };
    if (!inOwnName(account, request.userId)) return refuse(kNotMember, "a ranking asked in another's name");
    // Has to stand before the group is fetched, because the line after it uses the pointer
    // unchecked.
    if (const uint8_t why = unqualified(account, season)) return refuse(why, "no guild battle to rank");
    const Group& group = *groupOf(season, guildIdOf(account));
    // A guild id of 0 asks for the player's own guild.
    const int guildId = request.guildId == 0 ? guildIdOf(account) : static_cast<int>(request.guildId);
    if (!inGroup(group, guildId)) return refuse(kNoOpponent, "the guild is not in the player's group");
    for (const Standing& guild : standingsOf(world, season, group)) {
        if (guild.guildId != guildId) continue;
        const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE page = pageOf(guild, request.page, account.id());
        if (page.code != 0) return refuse(kNoRank, "no such page of the ranking");
        // pageOf fills the message of the last season; its fields are carried over into the
        // running war's, after its code was turned into a refusal above.
        MSG_RESP_CONSORTIA_BATTLE_RANK answer{.guildId = page.guildId,
                                              .page = page.page,
                                              .memberCount = page.memberCount};
        std::ranges::copy(page.members, answer.members);
        return account.send(answer);
    }
    // Reached when the group still lists the guild but the world no longer has a view of it, so it
    // is missing from the standings.
    refuse(kNoOpponent, "the guild has gone");
}

// In parts of twenty, strongest first; the last part says so.
void answerMembers(Account& account, const MSG_REQUEST_CONSORTIABATTLEMEMBER& request) {
    World& world = account.world();
    GuildBattleSeason& season = seasonNow(world);
    const auto refuse = [&](uint8_t error, std::string_view reason) {
        account.refuse(MSG_RESP_CONSORTIA_BATTLE_MEMBER{.error = error, .last = 1}, reason);
    };
    if (!inOwnName(account, request.userId)) return refuse(kNotMember, "members asked in another's name");
    if (const uint8_t why = unqualified(account, season)) return refuse(why, "no guild battle to fight");
    const int guildId = static_cast<int>(request.guildId);
    const std::optional<GuildView> guild = guildView(world, guildId);
    // The player's own guild is refused although it is in the group, since its members may not
    // raid each other.
    if (!guild || guildId == guildIdOf(account) || !inGroup(*groupOf(season, guildIdOf(account)), guildId))
        return refuse(kNoOpponent, "the guild is no opponent of the player's");
    std::vector<ConsortiaBattleMember> members;
    for (const GuildView::Member& member : guild->members) {
        const auto fighter = season.fighters.find(member.userId);
        members.push_back({.userId = member.userId,
                           .name = FixedText<32>(member.name),
                           .power = static_cast<uint32_t>(std::max(0, member.power)),
                           .score = static_cast<uint32_t>(fighter == season.fighters.end() ? 0 : fighter->second.score)});
    }
    std::ranges::stable_sort(members, std::greater{}, &ConsortiaBattleMember::power);
    std::span<const ConsortiaBattleMember> left = members;
    // The body runs once even for an empty list, so the game still gets a part marked as the last.
    do {
        MSG_RESP_CONSORTIA_BATTLE_MEMBER part{};
        part.count = FillEntries(part.members, left);
        left = left.subspan(part.count);
        part.last = left.empty();
        account.send(part);
    } while (!left.empty());
}

// The go-ahead, then the battle's keys and the member's city; the finish is judged below.
void attack(Account& account, const MSG_REQUEST_CONSORTIABATTLE& request) {
    // Nothing is recorded here. A challenge is used up, and the target marked as beaten, only when
    // judge counts a win, so a raid that is lost can be tried again.
    World& world = account.world();
    GuildBattleSeason& season = seasonNow(world);
    const auto refuse = [&](Kind kind, std::string_view reason) {
        account.refuse(MSG_RESP_CONSORTIA_BATTLE{.opponentId = request.targetId, .kind = kind}, reason);
    };
    if (!inOwnName(account, request.userId)) return refuse(Kind::kNotMember, "an attack in another's name");
    if (season.settled) return refuse(Kind::kNoBattle, "no guild battle runs");
    const int ownGuild = guildIdOf(account);
    const Group* group = groupOf(season, ownGuild);
    if (!group) return refuse(Kind::kNotMember, "the player's guild is in no group");
    const GuildView::Member* target = nullptr;
    // Lives outside the loop because `target` points into its members; the break keeps the guild
    // that was found from being replaced by the next one.
    std::optional<GuildView> targetGuild;
    for (const int guildId : group->guilds) {
        if (guildId == ownGuild) continue;
        targetGuild = guildView(world, guildId);
        if (!targetGuild) continue;
        const auto found = std::ranges::find(targetGuild->members, request.targetId, &GuildView::Member::userId);
        if (found != targetGuild->members.end()) {
            target = &*found;
            break;
        }
    }
    if (!target) return refuse(Kind::kNotMember, "the target is no member of an opposing guild");
    const auto fighter = season.fighters.find(account.id());
    if (fighter != season.fighters.end()) {
        if (fighter->second.wins >= challengesPerSeason(world))
            return refuse(Kind::kNoChallengesLeft, "no challenges left");
        // A target can be chosen again only in the next war, when the fighters' records are
        // cleared.
        if (std::ranges::find(fighter->second.beaten, target->userId) != fighter->second.beaten.end())
            return refuse(Kind::kAlreadyBeaten, "the target was beaten already");
    } else if (challengesPerSeason(world) == 0) {
        // Without a record there are no wins to compare, so a limit of 0 needs its own refusal.
        return refuse(Kind::kNoChallengesLeft, "no challenges in this season");
    }
    // Shown to the player before the fight. judge takes the target's power anew at the finish, so
    // the points won follow the power of that moment.
    const int stake = stakeOf(target->power);
    account.send(MSG_RESP_CONSORTIA_BATTLE{.opponentId = target->userId,
                                           .watchValue = static_cast<uint32_t>(stake),
                                           .kind = Kind::kGranted});
    // The go-ahead has already gone out by now, so if the raid cannot start, a blank result is
    // sent after it.
    if (!raidCity(account, BattleKind::GuildBattle, target->userId, target->name))
        account.send(MSG_RESP_CONSORTIA_BATTLE_RESULT{});
}

// The battle power of a member of another guild of the group; none for anyone else.
std::optional<int> powerOfOpponent(World& world, const Group& group, int ownGuild, int64_t userId) {
    // Having no value means no opponent, which differs from an opponent whose power is 0 and who
    // still puts 100 at stake.
    for (const int guildId : group.guilds) {
        if (guildId == ownGuild) continue;
        if (const std::optional<GuildView> guild = guildView(world, guildId))
            for (const GuildView::Member& member : guild->members)
                if (member.userId == userId) return member.power;
    }
    return std::nullopt;
}

// A won raid scores a share of the stake, by its stars, if the war that it was fought in still runs.
void judge(Account& account, const FinishedBattle& battle) {
    World& world = account.world();
    GuildBattleSeason& season = seasonNow(world);
    const int guildId = guildIdOf(account);
    // The war may have ended, or the player or the target changed guilds, since the go-ahead.
    // Group and opponent are therefore looked up again, and where either is missing the raid
    // scores nothing.
    const Group* group = season.settled ? nullptr : groupOf(season, guildId);
    const std::optional<int> power = group ? powerOfOpponent(world, *group, guildId, battle.opponent) : std::nullopt;
    // `won` carries the number of stars, not just yes or no. `scored` tells that the opponent
    // still counted, and so is true for a lost raid as well.
    MSG_RESP_CONSORTIA_BATTLE_RESULT result{.won = static_cast<uint8_t>(battle.stars), .scored = power.has_value()};
    if (power && battle.stars > 0) {
        // Against a power of 20,000 the stake is 300: one star scores 150, two score 210 and three
        // the full 300.
        const int gained = wonOf(stakeOf(*power), battle.stars);
        win(season, account.id(), guildId, battle.opponent, gained);
        result.scoreGained = static_cast<uint32_t>(gained);
    }
    // Sent whatever came of the raid, also when it no longer counts.
    account.send(result);
}

void claim(Account& account, const MSG_REQUEST_CONSORTIABATTLEREWARD& request) {
    using Answer = MSG_RESP_CONSORTIA_BATTLE_REWARD;
    if (!inOwnName(account, request.userId))
        return account.refuse(Answer{.result = Answer::kRefused}, "a reward claimed in another's name");
    // Settles a war that has just ended, so its reward can be claimed by the very request that
    // first notices the end.
    GuildBattleSeason& season = seasonNow(account.world());
    const auto reward = season.rewards.find(account.id());
    if (reward == season.rewards.end())
        return account.refuse(Answer{.result = Answer::kRefused}, "no guild battle reward waits");
    // Copied out because erasing the entry below ends the life of what `reward` points to, and the
    // answer still needs the number.
    const int honour = reward->second.honour;
    earn(account, Currency::Honor, honour);
    // This is what makes the claim good for one time: a second request finds no entry and is
    // refused.
    season.rewards.erase(reward);
    announceBalances(account);
    account.send(Answer{.result = Answer::kGranted, .honour = static_cast<uint32_t>(std::max(0, honour))});
}

// Goes by who was a member when the war was settled. Someone who has left since still sees that
// ranking, and someone who joined since does not. The pointer holds until the next war is settled.
const std::vector<Standing>* lastGroupOf(const GuildBattleSeason& season, int64_t userId) {
    for (const std::vector<Standing>& group : season.lastGroups)
        for (const Standing& guild : group)
            if (std::ranges::find(guild.members, userId, &Standing::Member::userId) != guild.members.end())
                return &group;
    return nullptr;
}

// The guild he fought in then, which may differ from the one he is in now.
int lastGuildOf(const std::vector<Standing>& group, int64_t userId) {
    for (const Standing& guild : group)
        if (std::ranges::find(guild.members, userId, &Standing::Member::userId) != guild.members.end())
            return guild.guildId;
    return kNoGuild;
}

void answerLastInfo(Account& account, const MSG_REQUEST_CONSORTIABATTLEINFOINACTIVE& request) {
    using Answer = MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE;
    if (!inOwnName(account, request.userId))
        return account.refuse(Answer{.userId = account.id(), .state = kNoRankingState},
                              "the last season asked in another's name");
    GuildBattleSeason& season = seasonNow(account.world());
    const std::vector<Standing>* group = lastGroupOf(season, account.id());
    // Having had no part in the last war is an ordinary case, so it is answered and not refused.
    if (!group) return account.send(Answer{.userId = account.id(), .state = kNoRankingState});
    const int guildId = lastGuildOf(*group, account.id());
    Answer answer{.userId = account.id(), .state = Answer::kQualified};
    for (const Standing& guild : *group)
        if (guild.guildId == guildId) answer.guildScore = static_cast<uint32_t>(std::max(0, guild.score));
    fillOpponents(answer.opponents, *group, guildId);
    account.send(answer);
}

void answerLastRank(Account& account, const MSG_REQUEST_CONSORTIABATTLERANKINACTIVE& request) {
    using Answer = MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE;
    // Made ready once, for the refusals and for the player without a last group.
    const Answer none{.guildId = request.guildId, .code = Answer::kNoRanking};
    if (!inOwnName(account, request.userId)) return account.refuse(none, "a ranking asked in another's name");
    GuildBattleSeason& season = seasonNow(account.world());
    const std::vector<Standing>* group = lastGroupOf(season, account.id());
    if (!group) return account.send(none);
    // The guild must be named here: an id of 0 does not stand for the player's own, as it does in
    // answerRank. A page past the end is sent with its code and not refused.
    for (const Standing& guild : *group)
        if (guild.guildId == static_cast<int>(request.guildId))
            return account.send(pageOf(guild, request.page, account.id()));
    account.refuse(none, "the guild was not in the player's group");
}

// A function that answers a new kind of request has to be added to this chain as well.
const auto kGuildBattle = Feature()
                              .onWorldTime(keepTime)
                              .handles(answerTime)
                              .handles(answerInfo)
                              .handles(answerRank)
                              .handles(answerMembers)
                              .handles(attack)
                              .handles(claim)
                              .handles(answerLastInfo)
                              .handles(answerLastRank);
// Goes with the BattleKind that attack hands to raidCity; the two must name the same kind for a
// raid begun there to be judged here.
const auto kJudging = judgesRaids(BattleKind::GuildBattle, judge);

}  // namespace
}  // namespace server
