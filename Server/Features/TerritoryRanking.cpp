// The territory war's rankings and season rewards. Fights for strongholds give their fighters kills and score, and
// their guilds score; the person ranking orders the players of the war's guilds and every other fighter, the guild
// ranking the war's guilds, and the world ranking every guild, the war's first among equals. When a war ends its
// standings are kept: the map as it was left, each guild's final rank, and its reward group, which is how far it came
// through its chain of bosses. The members of the war's guilds then claim, once, the reward of their group for their
// guild's rank.
#include "Server/Features/TerritoryRanking.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/TerritoryFights.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"
#include "Server/Saved.h"

namespace server {
namespace {

// The highest reward group: groupOf clamps a guild into 1 to 4, and answerRewards refuses a
// request for a group outside that range.
constexpr int kGroups = 4;
// These four sizes come from the messages' own fixed arrays, so the loops and copies below stay
// within them when a message changes its capacity.
constexpr size_t kRewardRows = std::size(MSG_RESP_TERRIROTY_REWARD_LIST{}.rows);
constexpr size_t kRewardItems = std::size(TerritoryRewardRow{}.items);
constexpr size_t kHistoryNodes = std::size(MSG_RESP_TERRIROTY_HISTORY_MAP{}.nodes);
constexpr size_t kHistoryGuilds = std::size(MSG_RESP_TERRIROTY_HISTORY_MAP{}.guilds);

// One row of the fighters' map, repeating its key as `player`. An empty name means that it has not
// been found yet; scoreTerritoryFight and personOrder look it up again as long as it is empty.
struct FighterStanding {
    UserId player = 0;
    int guildId = 0;
    std::string name;
    int kills = 0;
    int score = 0;
    SAVED_FIELDS(player, guildId, name, kills, score)
};

// A guild of the war as the war left it.
struct SeasonGuild {
    int guildId = 0;
    int score = 0;
    int rank = 0;  // in the world ranking, from 1
    int group = 1;
    int bornNode = 0;
    std::string name;
    SAVED_FIELDS(guildId, score, rank, group, bornNode, name)
};

// Two records in one. `season` and `fighters` belong to the running war and stay readable after
// its end, until the next war opens. The `last` fields are a snapshot written as a whole by
// closeSeason, and history and claims read them, so later changes to guilds do not alter them.
struct TerritoryStandings {
    int64_t season = 0;  // whose fighters these are
    std::map<UserId, FighterStanding> fighters;
    int64_t lastSeason = 0;  // the last war that ended; 0 before the first
    std::vector<SeasonGuild> lastGuilds;  // by rank
    std::map<int, int> lastOwners;        // node: guild
    std::map<UserId, int> lastMembers;    // the players of the war's guilds at its end, with their guild
    SAVED_AS("territory_standings", season, fighters, lastSeason, lastGuilds, lastOwners, lastMembers)
};

// Kept for each account. One season number is enough, because claim pays out only the last war
// that ended; 0 stands for no claim yet.
struct TerritoryRewardClaim {
    int64_t season = 0;  // the last one whose reward was taken
    SAVED_AS("territory_reward_claim", season)
};

// ---- The tables

int strongholdWorth(World& world, int nodeId) {
    // The node's level is the id of its row in the "Strongholds" group. A level without a row is
    // worth 0, so that a fight over such a node still scores its kills but adds nothing for the
    // victory.
    const int level = TerritoryMap::of(world).level(nodeId);
    for (const Row& group : world.table("Judian_config.xml").rows)
        if (group.name == "Strongholds")
            if (const Row* row = group.find("id", level)) return row->number("score");
    return 0;
}

// The guild's reward group: the bosses of its chain that fell in the war's preparation, from 1 to 4.
int groupOf(World& world, const TerritoryWar& war, int guildId) {
    const Row& bosses = world.table("Judian_boss.xml");
    int first = 0;
    // The lowest id starts the chain, whatever the order of the rows; 0 serves here as "none seen
    // yet".
    for (const Row& boss : bosses.rows) first = first == 0 ? boss.number("id") : std::min(first, boss.number("id"));
    const auto chain = war.bosses.find(guildId);
    // The chains outlive a war, since layOut carries them over, and chainOf renews them on use
    // alone. A chain that belongs to another season must therefore not count, and its guild falls
    // into group 1.
    if (chain == war.bosses.end() || chain->second.season != war.season) return 1;
    // The distance from the first id counts the fallen bosses, because hitBoss moves on by one id
    // at a time. With ids from 11 and boss 13 standing, 13 - 11 = 2 have fallen. The last boss's
    // fall does not move the id, so a beaten chain takes the number of rows instead.
    const int fallen =
        chain->second.chainBeaten ? static_cast<int>(bosses.rows.size()) : chain->second.bossId - first;
    // No fallen boss still gives group 1, and a chain of five beaten bosses gives group 4.
    return std::clamp(fallen, 1, kGroups);
}

// The rows of one group in the table's order, which rewardFor and answerRewards both keep. The
// pointers lead into the table itself and own nothing.
std::vector<const Row*> rewardRows(World& world, int group) {
    std::vector<const Row*> rows;
    for (const Row& row : world.table("Judian_reward.xml").rows)
        if (row.number("Group") == group) rows.push_back(&row);
    return rows;
}

// Turns a table row into the message's form, which claim also pays from, so that the list a player
// sees and the reward he gets come from the same conversion.
TerritoryRewardRow rewardRowOf(const Row& row) {
    TerritoryRewardRow reward{.minRank = row.number("MinRank"), .maxRank = row.number("MaxRank"),
                              .amount3001 = row.number("Gems")};
    size_t slot = 0;
    for (const std::vector<int>& pair : row.numberGroups("Items")) {
        // An entry that is not a pair of item and count is passed over without using up a slot,
        // and pairs beyond the message's slots are dropped.
        if (pair.size() != 2 || slot == kRewardItems) continue;
        reward.items[slot++] = {static_cast<uint32_t>(pair[0]), static_cast<uint32_t>(pair[1])};
    }
    return reward;
}

// The first row whose range holds the rank wins, with both ends included: with ranges 1 to 1 and 2
// to 3, rank 3 gets the second row. A rank outside every range gives nothing, which claim turns
// into a refusal.
std::optional<TerritoryRewardRow> rewardFor(World& world, int group, int rank) {
    for (const Row* row : rewardRows(world, group)) {
        const TerritoryRewardRow reward = rewardRowOf(*row);
        if (reward.minRank <= rank && rank <= reward.maxRank) return reward;
    }
    return std::nullopt;
}

// ---- The orders

int scoreOf(const TerritoryWar& war, int guildId) {
    // A guild outside the war counts as 0, so it can be compared with the war's guilds in one
    // order.
    const WarGuild* guild = warGuildOf(war, guildId);
    return guild ? guild->score : 0;
}

// Every guild, the best score first; of equal scores the war's guilds first, then in the order of their founding.
std::vector<int> worldOrder(World& world, const TerritoryWar& war) {
    std::vector<int> order = guildIds(world);
    // The sort must be stable: guilds that tie on both tests keep the order in which guildIds
    // listed them.
    std::ranges::stable_sort(order, [&](int a, int b) {
        if (scoreOf(war, a) != scoreOf(war, b)) return scoreOf(war, a) > scoreOf(war, b);
        // This settles ties across the border of the war: a war guild that still has 0 points
        // stands before a guild that takes no part, whose score also reads as 0.
        return warGuildOf(war, a) != nullptr && warGuildOf(war, b) == nullptr;
    });
    return order;
}

// A player's name comes from his account. A fighter without an account is looked up among the
// members of his guild, and the name stays empty if neither knows him.
std::string nameOfFighter(World& world, UserId player, int guildId) {
    if (Account* account = world.find(player)) return nameOf(*account);
    if (const std::optional<GuildView> view = guildView(world, guildId))
        for (const GuildView::Member& member : view->members)
            if (member.userId == player) return member.name;
    return {};
}

// The fighters and every player of the war's guilds, the best score first, then the most kills.
std::vector<FighterStanding> personOrder(World& world, const TerritoryWar& war, const TerritoryStandings& standings) {
    // A copy, so that the rows for players who have not fought and the names found below stay out
    // of the saved standings.
    std::map<UserId, FighterStanding> everyone = standings.fighters;
    // try_emplace leaves a fighter's existing row alone; only players without one get a row of
    // zeros, which puts them on the list behind those who scored.
    for (const WarGuild& guild : war.guilds)
        for (const UserId id : guildPlayers(world, guild.guildId))
            everyone.try_emplace(id, FighterStanding{.player = id, .guildId = guild.guildId});
    std::vector<FighterStanding> order;
    for (auto& [id, fighter] : everyone) {
        if (fighter.name.empty()) fighter.name = nameOfFighter(world, id, fighter.guildId);
        order.push_back(fighter);
    }
    // The rows come out of the map by player id, and the stable sort keeps that order where score
    // and kills are both equal.
    std::ranges::stable_sort(order, [](const FighterStanding& a, const FighterStanding& b) {
        if (a.score != b.score) return a.score > b.score;
        return a.kills > b.kills;
    });
    return order;
}

// ---- The season's end

MSG_RESP_TERRIROTY_HISTORY_MAP historyOf(Account& account, const TerritoryStandings& standings);

void tellTheEnd(World& world, const TerritoryStandings& standings) {
    // The members come from the snapshot that closeSeason has just filled, so this must run after
    // it. Players who are offline get their reward flag at login through welcome.
    for (const auto& [id, guildId] : standings.lastMembers)
        if (Account* member = world.find(id); member && member->isOnline()) {
            member->send(MSG_RESP_CONSORTIA_TERRITORY_STATE{
                .state = static_cast<uint8_t>(territoryPhase(world)),
                .endTime = world.now() + territoryPhaseLeft(world)});
            // A war that has just closed has a reward that nobody has taken, so the flag is 0 for
            // every member without a look at his claim.
            member->send(MSG_RESP_TERRIROTY_REWARD_UPDATE{.rewardFlag = 0});
            member->send(historyOf(*member, standings));
        }
}

// Runs once for each war, since standingsOf calls it only while lastSeason differs from the war's
// season. It needs the settled war's guilds, scores and nodes, which settle leaves in place until
// layOut replaces them.
void closeSeason(World& world, const TerritoryWar& war, TerritoryStandings& standings) {
    // Fighters of an earlier war are dropped if the standings were not opened for this one.
    // Otherwise they stay, so that the person ranking still shows the war that has ended.
    if (standings.season != war.season) standings.fighters.clear();
    standings.season = war.season;
    standings.lastSeason = war.season;
    standings.lastGuilds.clear();
    standings.lastOwners.clear();
    standings.lastMembers.clear();
    const std::vector<int> order = worldOrder(world, war);
    for (const WarGuild& guild : war.guilds) {
        const auto at = std::ranges::find(order, guild.guildId);
        const std::optional<GuildView> view = guildView(world, guild.guildId);
        // The rank is the place in the world order counted from 1: index 0 gives rank 1. A guild
        // missing from the order is found at its end and gets one more than the number of guilds.
        standings.lastGuilds.push_back({.guildId = guild.guildId,
                                        .score = guild.score,
                                        .rank = static_cast<int>(at - order.begin()) + 1,
                                        .group = groupOf(world, war, guild.guildId),
                                        .bornNode = guild.bornNode,
                                        .name = view ? view->name : std::string()});
        // Membership is frozen here. Whoever joins a war guild later is not in the map and cannot
        // claim, and whoever leaves keeps his claim.
        for (const UserId id : guildPlayers(world, guild.guildId)) standings.lastMembers[id] = guild.guildId;
    }
    // war.guilds stands in the order in which the guilds were placed on the map; the history page
    // expects the best rank first.
    std::ranges::stable_sort(standings.lastGuilds, std::less{}, &SeasonGuild::rank);
    for (const auto& [id, node] : war.nodes)
        if (node.owner != 0) standings.lastOwners[id] = node.owner;
    tellTheEnd(world, standings);
}

// The standings brought up to the war: a war that has ended is closed, and a new one starts from nothing.
TerritoryStandings& standingsOf(World& world) {
    // territoryWar comes first because it settles or lays out the war by the clock, and the tests
    // below compare the standings with that result.
    const TerritoryWar& war = territoryWar(world);
    TerritoryStandings& standings = world.state<TerritoryStandings>();
    // When war 7 ends, lastSeason is still 6 and the war is closed; afterwards lastSeason is 7 and
    // further calls do nothing. Season 0 means that no war has been fought, so there is nothing to
    // close.
    if (war.season != 0 && war.settled && standings.lastSeason != war.season) closeSeason(world, war, standings);
    // Waits for the next war to be running, so the old fighters remain in the rankings through the
    // result and the preparation.
    if (!war.settled && standings.season != war.season) {
        standings.season = war.season;
        standings.fighters.clear();
    }
    return standings;
}

void keepTime(World& world) {
    // The world's tick looks before it writes. A null war means that the clock calls for a change,
    // so standingsOf must run. The two tests repeat the conditions of standingsOf and have to
    // change together with them, or a season would not be closed or opened by the clock.
    if (const TerritoryWar* war = territoryWarAsItStands(world)) {
        const TerritoryStandings& saved = std::as_const(world).state<TerritoryStandings>();
        const bool closes = war->season != 0 && war->settled && saved.lastSeason != war->season;
        const bool opens = !war->settled && saved.season != war->season;
        if (!closes && !opens) return;
    }
    standingsOf(world);
}

// ---- Rankings

TERRIROTY_RANK_INFO guildInfo(World& world, const TerritoryWar& war, const TerritoryStandings& standings, int guildId,
                              int rank) {
    const std::optional<GuildView> view = guildView(world, guildId);
    int kills = 0;
    // Kills are added up from the fighters' rows, each under the guild for which the fighter last
    // fought; the war's guilds hold a score but no sum of kills for this.
    for (const auto& [id, fighter] : standings.fighters)
        if (fighter.guildId == guildId) kills += fighter.kills;
    // Values are held at 0 or more before they become unsigned, as a negative one would turn into
    // a huge number. A guild that can no longer be viewed shows an empty name and no power.
    return {.rank = rank,
            .name = view ? view->name : std::string(),
            .power = static_cast<uint32_t>(std::max(0, view ? view->power : 0)),
            .score = static_cast<uint32_t>(std::max(0, scoreOf(war, guildId))),
            .kills = static_cast<uint32_t>(kills),
            .guildId = guildId,
            .bannerId = static_cast<uint8_t>(view ? view->banner : 0)};
}

// Builds the whole ranking, and answerRanking cuts the page from it. `own` gets a copy of the
// asker's row wherever it stands, even off the page, and is left as it was if he is not ranked.
std::vector<TERRIROTY_RANK_INFO> rankingOf(Account& account, TERRIROTY_RANK_TYPE kind, TERRIROTY_RANK_INFO& own) {
    World& world = account.world();
    const TerritoryStandings& standings = standingsOf(world);
    const TerritoryWar& war = territoryWar(world);
    std::vector<TERRIROTY_RANK_INFO> ranking;
    if (kind == TERRIROTY_RANK_TYPE::Person) {
        for (const FighterStanding& fighter : personOrder(world, war, standings)) {
            ranking.push_back({.rank = static_cast<int32_t>(ranking.size()) + 1,
                               .name = fighter.name,
                               .score = static_cast<uint32_t>(std::max(0, fighter.score)),
                               .kills = static_cast<uint32_t>(std::max(0, fighter.kills)),
                               .guildId = fighter.guildId});
            if (fighter.player == account.id()) own = ranking.back();
        }
        return ranking;
    }
    std::vector<int> order = worldOrder(world, war);
    // The guilds outside the war leave before ranks are given, so the guild ranking counts without
    // gaps from 1.
    if (kind == TERRIROTY_RANK_TYPE::Guild)
        std::erase_if(order, [&](int guildId) { return warGuildOf(war, guildId) == nullptr; });
    for (const int guildId : order) {
        ranking.push_back(guildInfo(world, war, standings, guildId, static_cast<int>(ranking.size()) + 1));
        if (guildId == guildIdOf(account)) own = ranking.back();
    }
    return ranking;
}

// The guilds of a world page as the lists of guilds carry them, for their members' view.
void sendGuildRecords(Account& account, std::span<const TERRIROTY_RANK_INFO> page, int pageNumber, size_t total) {
    // These messages count from 0 where the ranking counts from 1: page 1 is sent as 0, and rank 1
    // as position 0. A guild without an entry is left out, so the list can be shorter than the
    // page.
    MSG_RESP_RANKCONSORTIA records{.listKind = MSG_REQUEST_RANKCONSORTIA::kTerritory,
                                   .page = std::max(0, pageNumber - 1),
                                   .total = static_cast<int32_t>(total)};
    std::vector<MSG_RESP_RANKCONSORTIA_TEMP> entries;
    for (const TERRIROTY_RANK_INFO& guild : page)
        if (auto entry = guildEntry(account.world(), guild.guildId, guild.rank - 1)) entries.push_back(*entry);
    records.count = FillEntries(records.entries, entries);
    account.send(records);
}

// A page of ten, from 1; a page before the first or beyond the last has no entries.
void answerRanking(Account& account, const MSG_REQUEST_FORTIFIEDRANKINFO& request) {
    using Answer = MSG_RESP_TERRIROTY_RANKINFO;
    Answer answer{.page = static_cast<uint32_t>(std::max(0, request.page)), .kind = request.kind};
    // The request carries just the lower 32 bits of the user id, so the account's id is cut to the
    // same width before they are compared.
    if (request.userIdLow != static_cast<uint32_t>(account.id()))
        return account.refuse(answer, "a ranking asked in another's name");
    if (request.kind != TERRIROTY_RANK_TYPE::Person && request.kind != TERRIROTY_RANK_TYPE::Guild &&
        request.kind != TERRIROTY_RANK_TYPE::World)
        return account.refuse(answer, "no such ranking");
    const std::vector<TERRIROTY_RANK_INFO> ranking = rankingOf(account, request.kind, answer.own);
    answer.total = static_cast<int32_t>(ranking.size());
    std::span<const TERRIROTY_RANK_INFO> page;
    if (request.page >= 1) {
        // With ten to a page, page 3 starts at index 20; of 24 rows it shows the last 4, and page
        // 4 starts at 30 and stays empty. The test for page 1 or more keeps a negative number out
        // of the unsigned index.
        const size_t first = static_cast<size_t>(request.page - 1) * kTerritoryRankPage;
        if (first < ranking.size())
            page = std::span(ranking).subspan(first, std::min<size_t>(kTerritoryRankPage, ranking.size() - first));
    }
    std::ranges::copy(page, answer.entries);
    if (request.kind == TERRIROTY_RANK_TYPE::World) sendGuildRecords(account, page, request.page, ranking.size());
    account.send(answer);
}

// ---- The last season

MSG_RESP_TERRIROTY_HISTORY_MAP historyOf(Account& account, const TerritoryStandings& standings) {
    using Answer = MSG_RESP_TERRIROTY_HISTORY_MAP;
    // Before the first war has ended there is no map to show, and the answer says so instead of
    // sending an empty one.
    if (standings.lastSeason == 0) return {.result = Answer::kRefused};
    Answer answer{.result = Answer::kMapFollows,
                  .held = standings.lastSeason,
                  .seasonValue = static_cast<uint32_t>(standings.lastSeason)};
    const auto member = standings.lastMembers.find(account.id());
    // The guild for which the player stood at the war's end goes before his present one, so that a
    // change of guild does not alter the rank he sees. A player outside the war falls back on his
    // present guild.
    const int guildId = member != standings.lastMembers.end() ? member->second : guildIdOf(account);
    size_t slot = 0;
    for (const auto& [node, owner] : standings.lastOwners) {
        if (slot == kHistoryNodes) break;
        answer.nodes[slot++] = {static_cast<uint32_t>(node), static_cast<uint32_t>(owner)};
    }
    slot = 0;
    // The guilds come by rank, so if there are more than the message holds, the lowest ranks drop
    // out. guildRank is set only from a guild that is listed.
    for (const SeasonGuild& guild : standings.lastGuilds) {
        if (slot == kHistoryGuilds) break;
        if (guild.guildId == guildId) answer.guildRank = guild.rank;
        answer.guilds[slot++] = {.guildId = static_cast<uint32_t>(guild.guildId),
                                 .score = guild.score,
                                 .name = guild.name,
                                 .rewardGroup = static_cast<uint8_t>(guild.group),
                                 .bornNodeId = static_cast<uint8_t>(guild.bornNode)};
    }
    return answer;
}

void answerHistory(Account& account, const MSG_REQUEST_TERRIROTYHISTORYMAP& request) {
    using Answer = MSG_RESP_TERRIROTY_HISTORY_MAP;
    if (request.userId != account.id())
        return account.refuse(Answer{.result = Answer::kRefused}, "the last season asked in another's name");
    account.send(historyOf(account, standingsOf(account.world())));
}

// A group's rows by rank range; the player model's own look-up is answered as such.
void answerRewards(Account& account, const MSG_REQUEST_FORTIFIEDREWARDLIST& request) {
    using Answer = MSG_RESP_TERRIROTY_REWARD_LIST;
    Answer answer{.group = static_cast<uint32_t>(std::max(0, request.group)), .pageKind = request.forModel == 1 ? 1u : 0u};
    if (request.userId != account.id()) return account.refuse(answer, "rewards asked in another's name");
    if (request.group < 1 || request.group > kGroups) return account.refuse(answer, "no such reward group");
    std::vector<TerritoryRewardRow> rows;
    for (const Row* row : rewardRows(account.world(), request.group)) rows.push_back(rewardRowOf(*row));
    // The message has a fixed number of rows; rows of the table beyond it are cut off so that the
    // copy stays inside the array.
    std::ranges::copy(rows | std::views::take(kRewardRows), answer.rows);
    account.send(answer);
}

uint32_t rewardFlagOf(Account& account, const TerritoryStandings& standings) {
    // A fresh account's claim has season 0, and so have the standings before the first war.
    // Without the first test the two would match and show a reward as taken.
    return standings.lastSeason != 0 && account.state<TerritoryRewardClaim>().season == standings.lastSeason ? 1 : 0;
}

// Every check and the one step that can fail for want of room come before the claim is marked. A
// refusal therefore changes nothing in the claim, and the player can try again.
void claim(Account& account, const MSG_REQUEST_FORTIFIEDREWARD& request) {
    using Answer = MSG_RESP_TERRIROTY_REWARD;
    const auto refuse = [&](std::string_view why) { account.refuse(Answer{.result = Answer::kRefused}, why); };
    if (request.userId != account.id()) return refuse("a reward claimed in another's name");
    World& world = account.world();
    const TerritoryStandings& standings = standingsOf(world);
    if (standings.lastSeason == 0) return refuse("no war has ended");
    TerritoryRewardClaim& claimed = account.state<TerritoryRewardClaim>();
    if (claimed.season == standings.lastSeason) return refuse("the season's reward was taken");
    const auto member = standings.lastMembers.find(account.id());
    if (member == standings.lastMembers.end()) return refuse("not in a guild of the last war");
    const auto guild = std::ranges::find(standings.lastGuilds, member->second, &SeasonGuild::guildId);
    if (guild == standings.lastGuilds.end()) return refuse("the guild left no standing");
    const std::optional<TerritoryRewardRow> reward = rewardFor(world, guild->group, guild->rank);
    if (!reward) return refuse("no reward for the guild's rank");
    // Pairs with the same item are added together, so 10 and 20 of one item go to the bag as 30.
    // Empty slots, with a zero id or count, are left out.
    Items items;
    for (const TerritoryRewardPair& pair : reward->items)
        if (pair.itemId != 0 && pair.count != 0) items[static_cast<int>(pair.itemId)] += static_cast<int>(pair.count);
    // The items go first: if the bag has no room, no credit has been paid yet and the season is
    // still unclaimed.
    if (!giveItems(account, items)) return refuse("the bag has no room");
    if (reward->amount3001 > 0) earn(account, Currency::Credit, reward->amount3001);
    // From here on a second request for this season is refused by the test above.
    claimed.season = standings.lastSeason;
    Answer answer{.result = Answer::kGiven, .amount3001 = reward->amount3001};
    std::ranges::copy(reward->items, answer.items);
    account.send(answer);
    account.send(MSG_RESP_TERRIROTY_REWARD_UPDATE{.rewardFlag = 1});
}

void welcome(Account& account) {
    account.send(MSG_RESP_TERRIROTY_REWARD_UPDATE{.rewardFlag = rewardFlagOf(account, standingsOf(account.world()))});
}

// Every fight for a stronghold counts.
const bool kFightsScored = onTerritoryFightEnded([](World& world, const TerritoryFightEnded& fight) {
    // Copies the fight's rows into the tally that scoreTerritoryFight takes, one for each row,
    // including those without a player.
    std::vector<TerritoryFighterTally> fighters;
    for (const FightKills& row : fight.kills)
        fighters.push_back({.player = row.player, .guildId = row.guildId, .kills = row.kills});
    scoreTerritoryFight(world, fight.nodeId, fight.winnerGuild, fighters);
});

const auto kTerritoryRanking = Feature()
                                   .onWorldTime(keepTime)
                                   .onLogin(LoginStep::Late, welcome)
                                   .handles(answerRanking)
                                   .handles(answerHistory)
                                   .handles(answerRewards)
                                   .handles(claim);

}  // namespace

void scoreTerritoryFight(World& world, int nodeId, int winnerGuild, const std::vector<TerritoryFighterTally>& fighters) {
    // Fetching the war first applies the clock, so a fight that ends after the war's time finds it
    // settled and scores nothing. standingsOf then makes sure that the fighters' rows belong to
    // this war.
    TerritoryWar& war = territoryWar(world);
    if (war.settled) return;
    TerritoryStandings& standings = standingsOf(world);
    const int worth = strongholdWorth(world, nodeId);
    std::map<int, int> gained;  // by guild
    // The worth goes to the winning guild once, however many fighters it had. With a worth of 10
    // and two winners with 3 and 1 kills, the guild gains 10 + 6 + 2 = 18.
    if (warGuildOf(war, winnerGuild)) gained[winnerGuild] += worth;
    for (const TerritoryFighterTally& tally : fighters) {
        const int kills = std::max(0, tally.kills);
        // This stands before the test for player 0, so an army that no one leads still earns its
        // guild the score of its kills, without a row of its own.
        gained[tally.guildId] += kills * kTerritoryKillScore;
        if (tally.player == 0) continue;
        FighterStanding& fighter = standings.fighters[tally.player];
        fighter.player = tally.player;
        // The row follows the fighter to the guild of his latest fight, and takes his earlier
        // kills along in guildInfo's sum.
        fighter.guildId = tally.guildId;
        if (fighter.name.empty()) fighter.name = nameOfFighter(world, tally.player, tally.guildId);
        fighter.kills += kills;
        // Each fighter of the winning side gets the full worth, not a share: 3 kills in a won
        // fight worth 10 give 3 * 2 + 10 = 16, and 6 in a lost one.
        fighter.score += kills * kTerritoryKillScore + (tally.guildId == winnerGuild ? worth : 0);
    }
    // Only the war's guilds keep a score. What a guild outside the war gained is dropped here, and
    // a war guild that was not in the fight adds 0.
    for (WarGuild& guild : war.guilds) guild.score += gained[guild.guildId];
}

TerritoryStanding territoryStandingOf(World& world, UserId player) {
    // A player without a row has not fought in the war that the standings hold, and gets zeros; no
    // row is made for him.
    const TerritoryStandings& standings = standingsOf(world);
    const auto found = standings.fighters.find(player);
    if (found == standings.fighters.end()) return {};
    return {.kills = found->second.kills, .score = found->second.score};
}

}  // namespace server
