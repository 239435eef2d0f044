// The territory war: its season, the stronghold map among the player's guild and the rival guilds, the armies that
// march on it, stamina, gathering calls and breaks; and the preparation's chain of territory bosses with the buffs
// that they leave to the guild. When the war begins the guilds with players take the born places first, in the order
// of their founding, and the content's guilds fill the rest; the rivals then march from what they hold on the
// server's own clock, so that the map changes while a player watches.
#include "Server/Features/TerritoryWar.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/TypedTexts.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/SeasonClock.h"
#include "Server/Features/TerritoryFights.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/Wallet.h"
#include "Server/Text.h"

namespace server {
namespace {

// Also the most guilds that a war can have, since placeGuild gives each of them a born place of
// its own.
constexpr size_t kBornPlaces = 4;
constexpr int kTeams = 5;
constexpr int kTeamHeroes = 5;
constexpr size_t kNodesPerPage = std::size(MSG_RESP_MAP_HOLD_INFO{}.nodes);
constexpr size_t kGatherCalls = std::size(MSG_RESP_GATHER_INFO{}.entries);
// The kinds of page that answerNodes sends, by which the receiver can tell where the list of nodes
// begins and ends.
constexpr uint8_t kFirstPage = 1, kLastPage = 2, kMiddlePage = 0;
constexpr int kStaminaPerRefresh = 5;  // what each "sta_rec" seconds give back
constexpr int kStaminaKind = 3;        // of the price table
constexpr int kLastCrystalPurchase = 2;
constexpr uint8_t kBossHeroId = 1;  // the instance id that the game's battle gives the boss
constexpr int kBossLevel = 20;
constexpr uint8_t kBossFell = 100 | 0x80;  // razed, with its centre: a victory of three stars
constexpr uint8_t kBossStood = 0;
constexpr Time kArrivalSlack = 1;  // a step that the game saw end may reach the server within the second

// ---- The tables

const Row* configGroup(World& world, std::string_view name) {
    // The first group of that name, or null; callers have to allow for a table without it.
    for (const Row& row : world.table("Judian_config.xml").rows)
        if (row.name == name) return &row;
    return nullptr;
}

// The rules stand together in the first row of their group. A missing group or row reads as 0,
// which is why the callers that need a real length of time raise it to at least 1.
int rule(World& world, std::string_view name) {
    const Row* rules = configGroup(world, "Rules");
    return rules && !rules->rows.empty() ? rules->rows.front().number(name) : 0;
}

const Row* strongholdRow(World& world, int level) {
    const Row* strongholds = configGroup(world, "Strongholds");
    return strongholds ? strongholds->find("id", level) : nullptr;
}

// Seconds that a step takes on the map.
Time stepSeconds(World& world) {
    // The table's value is divided by 1000 and rounded up: 2500 gives 3499 / 1000 = 3 seconds. A
    // missing rule would give 0, and the lower bound makes it 1, so that a step takes some time.
    return std::max<Time>(1, (rule(world, "movetime") + 999) / 1000);
}

const Row* bossRow(World& world, int bossId) {
    return world.table("Judian_boss.xml").find("id", bossId);
}

// The lowest and highest boss id, whatever the order of the rows; an empty table gives 0 and 0.
// The code that walks the chain goes from the first to the second in steps of one.
std::pair<int, int> bossChain(World& world) {
    int first = 0, last = 0;
    for (const Row& boss : world.table("Judian_boss.xml").rows) {
        const int id = boss.number("id");
        if (first == 0 || id < first) first = id;
        last = std::max(last, id);
    }
    return {first, last};
}

// ---- The clock

SeasonClock territoryClock(World& world) {
    return seasonClockOf(world, world.options().territorySeason);
}

// A rival is any guild without players. This is worked out anew at each call, so a guild whose
// players have all left counts as a rival from then on.
std::vector<int> rivalGuilds(World& world) {
    std::vector<int> rivals;
    for (const int guildId : guildIds(world))
        if (guildPlayers(world, guildId).empty()) rivals.push_back(guildId);
    return rivals;
}

bool hasPlayers(World& world, int guildId) {
    return !guildPlayers(world, guildId).empty();
}

// ---- The map

TerritoryMap mapOf(World& world) {
    return TerritoryMap::of(world);
}

// 0 for a guild that is not in the war. No node is meant by it, so a comparison with a real node
// fails.
int bornNodeOf(const TerritoryWar& war, int guildId) {
    const WarGuild* guild = warGuildOf(war, guildId);
    return guild ? guild->bornNode : 0;
}

// Where an army stands, with 0 read as its born place.
int standingNode(const TerritoryWar& war, const WarArmy& army) {
    return army.node != 0 ? army.node : bornNodeOf(war, army.guildId);
}

// The returned function refers to `holds` and does not own it, so the caller must keep that map
// alive while the function is in use. The map is a copy of the nodes made at the call; later
// changes to the war do not show in it.
TerritoryMap::States statesOf(const TerritoryWar& war, std::map<int, HoldSimInfo>& holds) {
    holds.clear();
    for (const auto& [id, node] : war.nodes) holds[id] = holdOf(node);
    return [&holds](int nodeId) -> const HoldSimInfo* {
        const auto found = holds.find(nodeId);
        return found == holds.end() ? nullptr : &found->second;
    };
}

// The one gate for every march, of players and rivals alike. It gives the stamina for the step or
// kJvdianBarred, which callers must test before they treat the result as a cost.
int stepCost(World& world, const TerritoryMap& map, const TerritoryWar& war, int guildId, int from, int to) {
    std::map<int, HoldSimInfo> holds;
    if (!map.joined(from, to)) return kJvdianBarred;
    // A guild's born place is never taken, and no one else marches onto it.
    if (map.level(to) == 0 && bornNodeOf(war, guildId) != to) return kJvdianBarred;
    // `holds` lives in this function, and the map's rule reads it through statesOf before it goes
    // out of scope.
    return map.stepCost(guildId, world.now(), statesOf(war, holds), from, to);
}

void placeGuild(World& world, TerritoryWar& war, int guildId) {
    // A guild already placed or a fifth one is turned away, so layOut can offer guilds freely and
    // the order of its calls alone decides who gets a place.
    if (war.guilds.size() >= kBornPlaces || warGuildOf(war, guildId)) return;
    const TerritoryMap map = mapOf(world);
    for (const int node : map.bornPlaces()) {
        // A born place that an earlier guild holds is skipped. The guild gets the first free one
        // in the map's order, and if none is free it stays out of the war.
        if (std::ranges::any_of(war.guilds, [&](const WarGuild& guild) { return guild.bornNode == node; })) continue;
        war.guilds.push_back({.guildId = guildId, .bornNode = node});
        war.nodes[node].owner = guildId;
        return;
    }
}

void layOut(World& world, TerritoryWar& war, int64_t season) {
    // Everything of the last war goes, including scores, armies and the breaks used. The bosses
    // stay, because they were fought in the preparation before this war, and groupOf and the buffs
    // still need them.
    war = TerritoryWar{.season = season, .settled = false, .bosses = std::move(war.bosses)};
    const TerritoryMap map = mapOf(world);
    // All nodes are set up before any guild is placed. The other way round, this loop would wipe
    // out the owners that placeGuild writes.
    for (const auto& [id, level] : map.levels()) war.nodes[id] = {.id = id};
    for (const int guildId : guildIds(world))
        if (hasPlayers(world, guildId)) placeGuild(world, war, guildId);
    for (const int guildId : rivalGuilds(world)) placeGuild(world, war, guildId);
    war.nextRivalMarch = world.now() + world.options().territoryRivalMarchEvery;
}

// Ends the war but leaves guilds, scores and node owners as they are, since the ranking reads the
// final standings from them afterwards. What could still change the map, the armies, is removed
// together with the calls.
void settle(TerritoryWar& war) {
    war.settled = true;
    war.armies.clear();
    war.gathering.clear();
}

// ---- Telling the players

void tellPlayers(World& world, const TerritoryWar& war, const std::function<void(Account&)>& tell) {
    // Reaches the online players of the war's guilds; rival guilds have no players and add nobody.
    for (const WarGuild& guild : war.guilds)
        for (const UserId id : guildPlayers(world, guild.guildId))
            if (Account* member = world.find(id); member && member->isOnline()) tell(*member);
}

void sendStamina(Account& account) {
    // Reading the fighter through territoryFighter first adds the stamina that has come due, so
    // the number sent is current. With full stamina nextStamina is 0, and the bound turns the
    // negative difference into 0 seconds.
    const TerritoryFighter& fighter = territoryFighter(account);
    const Time refresh = std::max<Time>(0, fighter.nextStamina - account.now());
    account.send(MSG_RESP_JUDIAN_STA{.stamina = fighter.stamina, .refreshSeconds = static_cast<int32_t>(refresh)});
}

void sendLineup(Account& account, int team) {
    TerritoryFighter& fighter = territoryFighter(account);
    MSG_DB_RESP_UPDATE_JUDIAN_LINE update{};
    update.lineup = fighter.lineups[team];
    account.send(update);
}

// ---- Armies

WarArmy* armyOf(TerritoryWar& war, UserId player, int team) {
    // The pointer leads into the war's own list. Fetch it after settleArrivals, which can erase
    // armies, and do not keep it over another change to the list.
    for (WarArmy& army : war.armies)
        if (army.player == player && army.team == team) return &army;
    return nullptr;
}

// The armies of other guilds that stood on a node which changed hands go home.
void driveOut(World& world, TerritoryWar& war, int nodeId, int newOwner) {
    for (WarArmy& army : war.armies) {
        // Armies on the march are left alone even if they set out from this node, and so are those
        // of the new owner.
        if (army.target != 0 || army.node != nodeId || army.guildId == newOwner) continue;
        // Node 0 stands for the guild's born place, which standingNode looks up, so the army is
        // home at once without a march.
        army.node = 0;
        if (army.player == 0) continue;
        if (Account* owner = world.find(army.player)) {
            // A player's position is kept twice, in the army and in his team's line-up. Both must
            // change together, because march builds a new army from the line-up's node when none
            // is listed.
            territoryFighter(*owner).lineups[army.team].nodeId = 0;
            if (owner->isOnline()) sendLineup(*owner, army.team);
        }
    }
}

void arrive(World& world, TerritoryWar& war, WarArmy& army) {
    // The target is saved before it is cleared. A target of 0 marks a standing army, and it has to
    // read that way before the fight or the taking of the node begins.
    const int node = army.target;
    army.node = node;
    army.target = 0;
    // Another guild's stronghold is fought for; a free one is taken at once.
    const auto found = war.nodes.find(node);
    // An army that reaches its own guild's node simply stands there. Elsewhere beginTerritoryFight
    // has the first word, and the node is taken here only if it reports that no fight began.
    if (found != war.nodes.end() && found->second.owner != army.guildId && !beginTerritoryFight(world, war, army, node))
        takeNode(world, war, node, army.guildId);
    // Written after the fight or the taking, so that the line-up gets the node at which the army
    // stands by then. The born place is written as 0.
    if (army.player != 0)
        if (Account* owner = world.find(army.player))
            territoryFighter(*owner).lineups[army.team].nodeId =
                static_cast<uint8_t>(army.node == bornNodeOf(war, army.guildId) ? 0 : army.node);
}

// `by` need not be the present: the tick passes the current second, while march passes one a
// little ahead.
void settleArrivals(World& world, TerritoryWar& war, Time by) {
    for (WarArmy& army : war.armies)
        if (army.target != 0 && army.arrives <= by) arrive(world, war, army);
    // A rival's army that has reached the end of its march leaves the map; the guild holds what it took.
    std::erase_if(war.armies,
                  [](const WarArmy& army) { return army.player == 0 && army.target == 0 && army.route.empty(); });
}

void endOccupations(World& world, TerritoryWar& war) {
    for (auto& [id, node] : war.nodes) {
        // The end is inclusive: a node whose time is exactly now becomes held.
        if (node.state != NodeState::Occupying || world.now() < node.progressEnds) continue;
        node.state = NodeState::Held;
        // Remembers that the node has been through a whole occupation. takeNode then uses the
        // other duration for the next conqueror, and the node's messages carry it as timedOut.
        node.progressDone = true;
        tellNodeChanged(world, war, id);
    }
}

// A rival guild sends an army from one of its nodes onto a neighbour that it does not hold: one of the players'
// guilds' first, then a free one, then another rival's.
void rivalMarches(World& world, TerritoryWar& war, int guildId) {
    // One army at a time for each rival guild. The tick settles arrivals first, so an army that
    // has just arrived and left the map does not stop the guild from marching again.
    if (std::ranges::any_of(war.armies, [&](const WarArmy& army) { return army.guildId == guildId; })) return;
    const TerritoryMap map = mapOf(world);
    // Possible steps by preference: 0 for nodes of guilds with players, 1 for free nodes, 2 for
    // those of other rivals.
    std::vector<std::pair<int, int>> steps[3];
    for (const auto& [id, node] : war.nodes) {
        if (node.owner != guildId) continue;
        for (const int next : map.neighbours(id)) {
            const auto found = war.nodes.find(next);
            if (found == war.nodes.end()) continue;
            const WarNode& target = found->second;
            // The cost serves only to find out whether the step is allowed; rivals pay no stamina.
            if (target.owner == guildId || stepCost(world, map, war, guildId, id, next) == kJvdianBarred) continue;
            const int preference = target.owner == 0 ? 1 : hasPlayers(world, target.owner) ? 0 : 2;
            steps[preference].emplace_back(id, next);
        }
    }
    for (const auto& choices : steps) {
        if (choices.empty()) continue;
        // Every step of the best non-empty class is equally likely, as the random range includes
        // both ends: with 3 choices the index is 0, 1 or 2. A lower class is looked at only when
        // the better ones are empty.
        const auto& [from, to] = choices[static_cast<size_t>(world.random(0, static_cast<int>(choices.size()) - 1))];
        // The route stays empty, so settleArrivals takes this army off the map once its single
        // step is done.
        war.armies.push_back(
            {.guildId = guildId, .team = 0, .node = from, .target = to, .arrives = world.now() + stepSeconds(world)});
        return;
    }
}

// Whether the second has anything to do with a running war as it is saved: an army arrives or leaves the map, an
// occupation ends, or the rivals march. A second with none of them leaves the war unwritten.
bool due(World& world, const TerritoryWar& war) {
    // These tests mirror what keepTime does: arrivals and rivals that are to leave in
    // settleArrivals, ended occupations in endOccupations, and the rivals' march. Work added to
    // the tick needs its condition here too, or it will wait until something else is due.
    const Time now = world.now();
    const auto moves = [&](const WarArmy& army) {
        return army.target != 0 ? army.arrives <= now : army.player == 0 && army.route.empty();
    };
    const auto ends = [&](const auto& entry) {
        return entry.second.state == NodeState::Occupying && now >= entry.second.progressEnds;
    };
    return now >= war.nextRivalMarch || std::ranges::any_of(war.armies, moves) || std::ranges::any_of(war.nodes, ends);
}

void keepTime(World& world) {
    // A null war means that the clock calls for a settlement or a new map, so it must go on to
    // territoryWar. A war that stands as it should, and is either settled or has nothing due, ends
    // the tick here.
    if (const TerritoryWar* saved = territoryWarAsItStands(world); saved && (saved->settled || !due(world, *saved)))
        return;
    TerritoryWar& war = territoryWar(world);
    if (war.settled) return;
    // Arrivals come before the rivals' choice, so that they choose their steps from the nodes' new
    // owners and their finished armies are gone.
    settleArrivals(world, war, world.now());
    endOccupations(world, war);
    if (world.now() < war.nextRivalMarch) return;
    // Goes through a copy of the guilds, so the loop does not depend on the list staying unchanged
    // while armies are sent out.
    for (const WarGuild& guild : std::vector(war.guilds))
        if (!hasPlayers(world, guild.guildId)) rivalMarches(world, war, guild.guildId);
    // Counted from now and not from the time that was due, so after a long pause the rivals march
    // once and do not make up for the missed rounds. The lower bound keeps at least a second
    // between two marches.
    war.nextRivalMarch = world.now() + std::max<Time>(1, world.options().territoryRivalMarchEvery);
}

// ---- The player's teams

JudianHero warHeroOf(const Hero& hero, uint8_t cell) {
    // The war's copy of a hero. hasFought and life are left at their defaults, and answerArmies
    // shows a hero that has not fought with full hit points.
    return {.cell = cell,
            .heroId = static_cast<uint8_t>(hero.id),
            .baseId = static_cast<uint16_t>(hero.baseId),
            .exp = hero.exp,
            .skillExp = static_cast<uint32_t>(hero.skillExp),
            .talentId = static_cast<uint8_t>(hero.talentId)};
}

// A player new to the war finds the first team made of the strongest heroes, ready to march.
void formFirstTeam(const Account& account, JudianLineup& lineup) {
    std::vector<const Hero*> heroes;
    for (const auto& [id, hero] : heroesOf(account))
        if (heroPower(account, hero) > 0) heroes.push_back(&hero);  // fodder does not fight
    // Strongest first, and stable, so that heroes of equal power keep the order in which the
    // account lists them.
    std::ranges::stable_sort(heroes, std::greater{}, [&](const Hero* hero) { return heroPower(account, *hero); });
    uint8_t count = 0;
    for (const Hero* hero : heroes | std::views::take(kTeamHeroes)) {
        // Cells are numbered from 1 while the array starts at 0: the strongest hero is at index 0
        // in cell 1.
        lineup.heroes[count] = warHeroOf(*hero, static_cast<uint8_t>(count + 1));
        ++count;
    }
    // With no hero of any power the count stays 0, and isReady then keeps the team from marching.
    lineup.count = count;
}

bool isReady(const JudianLineup& lineup) {
    // Checked before each march: an empty team is held back, and so is one whose state is 4.
    return lineup.count > 0 && lineup.state != 4;
}

// ---- Answers of the map

void answerMap(Account& account, const MSG_REQUEST_TERRIROTYMAP& request) {
    using Answer = MSG_RESP_TERRIROTY_MAP;
    if (request.userId != account.id())
        return account.refuse(Answer{.result = Answer::kRefused}, "the map asked in another's name");
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    Answer answer{.result = Answer::kMapFollows, .userId = account.id(), .seasonValue = war.season};
    std::vector<TerritoryGuildEntry> guilds;
    for (const WarGuild& guild : war.guilds) {
        const std::optional<GuildView> view = guildView(world, guild.guildId);
        guilds.push_back({.name = view ? view->name : std::string(),
                          .score = guild.score,
                          .guildId = static_cast<uint32_t>(guild.guildId)});
    }
    // The message has a fixed number of places for guilds, and any beyond it are left out.
    std::ranges::copy(guilds | std::views::take(std::size(answer.guilds)), answer.guilds);
    account.send(answer);
    sendStamina(account);
}

void answerBornPlaces(Account& account, const MSG_REQUEST_CONSORTIABRONID& request) {
    using Answer = MSG_RESP_CONSORTIA_BRONID;
    if (request.userId != account.id()) return account.refuse(Answer{}, "born places asked in another's name");
    World& world = account.world();
    const TerritoryWar& war = territoryWar(world);
    Answer answer{};
    const TerritoryMap map = mapOf(world);
    const auto& born = map.bornPlaces();
    // The two arrays belong together by index: guildIds[place] is the guild that holds
    // bornNodeIds[place], and it keeps its initial value if no guild does. Places beyond the
    // fourth are not sent.
    for (size_t place = 0; place < std::min(born.size(), kBornPlaces); ++place) {
        answer.bornNodeIds[place] = static_cast<uint32_t>(born[place]);
        for (const WarGuild& guild : war.guilds)
            if (guild.bornNode == born[place]) answer.guildIds[place] = static_cast<uint32_t>(guild.guildId);
    }
    account.send(answer);
}

// In pages of 32 nodes; the first says so, and so does the last, which may be empty.
void answerNodes(Account& account, const MSG_REQUEST_MAPHOLDINFO& request) {
    using Answer = MSG_RESP_MAP_HOLD_INFO;
    if (request.userId != account.id())
        return account.refuse(Answer{.pageKind = kLastPage}, "the nodes asked in another's name");
    const TerritoryWar& war = territoryWar(account.world());
    std::vector<HoldSimInfo> holds;
    for (const auto& [id, node] : war.nodes) holds.push_back(holdOf(node));
    std::span<const HoldSimInfo> left = holds;
    bool first = true;
    // Seventy nodes go as 32, 32 and 6, marked first, middle and last. Twenty fit on the first
    // page, and an empty last page follows. Without any nodes the body still runs once, so the
    // receiver gets both marks.
    do {
        Answer page{.pageKind = first ? kFirstPage : kMiddlePage};
        const size_t count = std::min(left.size(), kNodesPerPage);
        std::ranges::copy(left.first(count), page.nodes);
        left = left.subspan(count);
        // A page cannot be first and last at once. When everything fits on the first, it keeps its
        // mark and the extra page below closes the list.
        if (left.empty() && !first) page.pageKind = kLastPage;
        account.send(page);
        if (left.empty() && first) account.send(Answer{.pageKind = kLastPage});
        first = false;
    } while (!left.empty());
}

void answerBuffs(Account& account, const MSG_REQUEST_JUDIANBUFF& request) {
    using Answer = MSG_RESP_JUDIANBUFF;
    if (request.userId != account.id()) return account.refuse(Answer{}, "the buffs asked in another's name");
    const TerritoryMap map = mapOf(account.world());
    Answer answer{};
    for (int level = 1; level <= 4; ++level) {
        const auto [first, second] = map.buffs(level);
        // Level 1 has no place for its first value, so that array starts at level 2: level 2 goes
        // to index 0 and level 4 to index 2. The second values start at level 1.
        if (level >= 2) answer.firstValues[level - 2] = first;
        answer.secondValues[level - 1] = second;
    }
    account.send(answer);
}

void answerLineups(Account& account, const MSG_REQUEST_JUDIANGETLINEUP& request) {
    using Answer = MSG_RESP_JUDIAN_GET_LINEUP;
    if (request.userId != account.id()) {
        // Here the refusal is noted and the empty answer sent as separate steps; a normal request
        // gets five answers, one for each team.
        account.noteRefusal(Answer::kId, "the teams asked in another's name");
        return account.send(Answer{});
    }
    TerritoryFighter& fighter = territoryFighter(account);
    for (int team = 0; team < kTeams; ++team) {
        Answer answer{};
        answer.lineup = fighter.lineups[team];
        // The team's number is written into the answer from the loop, so it is right even if the
        // stored line-up does not carry it.
        answer.lineup.team = static_cast<uint8_t>(team);
        account.send(answer);
    }
}

void answerGathering(Account& account, const MSG_REQUEST_GATHERINFO& request) {
    using Answer = MSG_RESP_GATHER_INFO;
    if (request.userId != account.id()) return account.refuse(Answer{}, "the calls asked in another's name");
    const TerritoryWar& war = territoryWar(account.world());
    const int guildId = guildIdOf(account);
    Answer answer{};
    size_t slot = 0;
    // Other guilds' calls are passed over without using a slot, so a player sees the calls of his
    // own guild alone.
    for (const GatherCall& call : war.gathering)
        if (call.guildId == guildId && slot < kGatherCalls)
            answer.entries[slot++] = {.nodeId = call.node, .name = FixedText<48>(call.text)};
    account.send(answer);
}

void answerNode(Account& account, const MSG_REQUEST_STRONGHOLDINFO& request) {
    using Answer = MSG_RESP_STRONG_HOLD_INFO;
    if (request.userId != account.id())
        return account.refuse(Answer{.nodeId = request.nodeId}, "a node asked in another's name");
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    const auto found = war.nodes.find(request.nodeId);
    if (found == war.nodes.end()) return account.refuse(Answer{.nodeId = request.nodeId}, "no such node");
    const WarNode& node = found->second;
    // A free node has owner 0. If no guild can be viewed for the owner, the name is sent empty and
    // the node is still answered.
    const std::optional<GuildView> owner = guildView(world, node.owner);
    account.send(Answer{.nodeId = node.id,
                        .secondNodeId = node.id,
                        .level = mapOf(world).level(node.id),
                        .owner = static_cast<uint32_t>(node.owner),
                        .openTime = static_cast<uint32_t>(node.progressEnds),
                        .battleSeconds = 0,
                        .state = static_cast<uint8_t>(node.state),
                        .timedOut = node.progressDone,
                        .ownerName = FixedText<34>(owner ? owner->name : std::string()),
                        .secondGuild = static_cast<uint32_t>(node.attacker)});
}

// A hero's full hit points at its level, as the hero table grows them.
uint32_t maxHpOf(World& world, int baseId, int level) {
    const Row* kind = world.table("Hero.xml").find("Id", baseId);
    if (!kind) return 0;
    // The growth counts from level 2 on: with HP 1000 and HP_Grow 50, level 10 has 1000 + 9 * 50 =
    // 1450. Levels 0 and 1 both give the base value.
    return static_cast<uint32_t>(std::max(0, kind->number("HP") + std::max(0, level - 1) * kind->number("HP_Grow")));
}

// What stands on a node: the holder's armies first, then those of the guild that fights for it, nine to a page.
void answerArmies(Account& account, const MSG_REQUEST_TEAMINFO& request) {
    using Answer = MSG_RESP_TEAM_INFO;
    if (request.userId != account.id())
        return account.refuse(Answer{.nodeId = static_cast<uint32_t>(request.nodeId)},
                              "armies asked in another's name");
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    const auto found = war.nodes.find(request.nodeId);
    if (found == war.nodes.end())
        return account.refuse(Answer{.nodeId = static_cast<uint32_t>(request.nodeId)}, "no such node");
    const WarNode& node = found->second;
    std::vector<TerritoryArmyEntry> sides[2];
    for (const WarArmy& army : war.armies) {
        // Armies on the march stand nowhere, and rivals' armies have no player whose line-up could
        // be shown. standingNode turns node 0 into the born place, so teams at home appear on
        // their guild's node.
        if (army.target != 0 || army.player == 0 || standingNode(war, army) != node.id) continue;
        // An army that belongs neither to the holder nor to the attacker gets no side and is left
        // out.
        const int side = army.guildId == node.owner ? 0 : army.guildId == node.attacker ? 1 : -1;
        if (side < 0) continue;
        Account* owner = world.find(army.player);
        if (!owner) continue;
        const JudianLineup& lineup = territoryFighter(*owner).lineups[army.team];
        JudianTeamInfo info{.ownerName = FixedText<32>(nameOf(*owner))};
        // The stored count is bounded by the team's size, so a wrong number cannot lead past the
        // heroes that a team has.
        for (const JudianHero& hero : std::span(lineup.heroes).first(std::min<size_t>(lineup.count, kTeamHeroes))) {
            // The line-up is a copy made earlier, so its hero may have left the account since.
            // Such a hero is skipped and adds no power.
            const auto held = heroesOf(*owner).find(hero.heroId);
            if (held == heroesOf(*owner).end()) continue;
            info.power += static_cast<uint32_t>(heroPower(*owner, held->second));
            const int level = heroLevel(*owner, held->second);
            const uint32_t most = maxHpOf(world, hero.baseId, level);
            // A life of 0 means death only for a hero that has fought. With a maximum of 1450, one
            // that has not fought shows 1450, one that fought and has 300 left shows 300, and one
            // that fought down to 0 shows 0.
            const bool fallen = hero.hasFought != 0 && hero.life == 0;
            info.heroes[info.heroCount++] = {.baseId = hero.baseId,
                                             .level = static_cast<uint8_t>(level),
                                             .hp = fallen ? 0u
                                                   : hero.hasFought != 0
                                                       ? std::min(most, static_cast<uint32_t>(hero.life))
                                                       : most,
                                             .maxHp = most};
        }
        // The entry in the list is the same bytes under another type. bit_cast compiles only while
        // both types have the same size, so a change to one must be matched in the other.
        sides[side].push_back(std::bit_cast<TerritoryArmyEntry>(info));
    }
    const auto name = [&](int guildId) {
        const std::optional<GuildView> view = guildView(world, guildId);
        return FixedText<32>(view ? view->name : std::string());
    };
    Answer answer{
        .nodeId = static_cast<uint32_t>(node.id),
        .value16 = static_cast<uint32_t>(sides[0].empty() && sides[1].empty() ? 0 : std::max(1, request.page)),
        .value20 = static_cast<uint16_t>(sides[0].size()),
        .value22 = static_cast<uint16_t>(sides[1].size()),
        .firstText = name(node.owner),
        .secondText = name(node.attacker)};
    std::vector<TerritoryArmyEntry> all = sides[0];
    all.insert(all.end(), sides[1].begin(), sides[1].end());
    // The pages run over both sides joined together: with nine to a page, page 2 starts at index
    // 9, which may already be among the attackers. Page 0 or less is read as page 1, and a start
    // beyond the end leaves the count as it was.
    const size_t from = static_cast<size_t>(std::max(0, request.page - 1)) * std::size(answer.armies);
    if (from < all.size()) answer.count = FillEntries(answer.armies, std::span(all).subspan(from));
    account.send(answer);
}

// ---- Marching

// One step of a team's route: from where it stands onto a neighbour, paid in stamina by the step rule.
void march(Account& account, const MSG_REQUEST_TERRIROTYMAPMOVE& request) {
    using Answer = MSG_RESP_TERRIROTY_MAP_MOVE;
    const auto refuse = [&](std::string_view reason) {
        account.refuse(Answer{.result = Answer::kRefused, .team = request.team, .nodeId = request.nodeId}, reason);
    };
    if (request.userId != account.id()) return refuse("a march in another's name");
    if (request.team < 0 || request.team >= kTeams) return refuse("no such team");
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    const int guildId = guildIdOf(account);
    if (war.settled || !warGuildOf(war, guildId)) return refuse("the guild is in no war");
    TerritoryFighter& fighter = territoryFighter(account);
    JudianLineup& lineup = fighter.lineups[request.team];
    if (!isReady(lineup)) return refuse("the team cannot march");
    // Arrivals due within the next second are settled now. Without this, a game that saw its step
    // end a moment before the server did would be told that the team is still marching.
    settleArrivals(world, war, world.now() + kArrivalSlack);
    WarArmy* army = armyOf(war, account.id(), request.team);
    // An army is listed from its team's first march. It starts from the node in the line-up, where
    // 0 is the born place.
    if (!army) {
        war.armies.push_back({.player = account.id(), .guildId = guildId, .team = request.team, .node = lineup.nodeId});
        army = &war.armies.back();
    }
    // The army must have arrived before its next step, as its node is still the place it left and
    // the cost would be worked out from there.
    if (army->target != 0) return refuse("the team is still marching");
    const int from = standingNode(war, *army);
    const int cost = stepCost(world, mapOf(world), war, guildId, from, request.nodeId);
    if (cost == kJvdianBarred) return refuse("the step is barred");
    if (fighter.stamina < cost) return refuse("not enough stamina");
    // At full stamina the clock of refreshes stands still, so the payment starts it now. Below
    // full it is already running and keeps its time; starting it anew at each step would put the
    // next refresh off again and again.
    if (fighter.stamina >= rule(world, "maxsta"))
        fighter.nextStamina = world.now() + std::max(1, rule(world, "sta_rec"));
    fighter.stamina -= cost;
    // The army's node stays the old one until arrive moves it. The target being set is what marks
    // it as marching and keeps it out of driveOut and answerArmies.
    army->target = request.nodeId;
    army->arrives = world.now() + stepSeconds(world);
    account.send(Answer{.result = Answer::kMoved, .team = request.team, .nodeId = request.nodeId});
    sendStamina(account);
}

// ---- Gathering calls and breaks

void gather(Account& account, const MSG_REQUEST_TERRITORYGATHER& request) {
    using Answer = MSG_RESP_TERRITORY_GATHER;
    const Answer refused{.result = Answer::kRefused, .nodeId = static_cast<uint32_t>(request.nodeId)};
    if (request.userId != account.id()) return account.refuse(refused, "a call in another's name");
    // Only the managers' word places a call; their guild is then taken from the account and not
    // from the request.
    if (!managesGuild(account)) return account.refuse(refused, "only the leader and the deputies call");
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    const int guildId = guildIdOf(account);
    if (war.settled || !warGuildOf(war, guildId) || !war.nodes.contains(request.nodeId))
        return account.refuse(refused, "no such node in the guild's war");
    const std::string text = request.text.str();
    if (!printableWithin(text, TypedText::kGatheringCall))
        return account.refuse(refused, "a call longer than its field, cut inside a letter");
    // A new call replaces the guild's earlier one on the same node and also the one on the node
    // that it moves from, so there is at most one call of the guild for a node.
    std::erase_if(war.gathering, [&](const GatherCall& call) {
        return call.guildId == guildId && (call.node == request.nodeId || call.node == request.previousNodeId);
    });
    // Counted after the removal above, so that moving a call does not cost the guild another one.
    // Calls are added at the end, so the first match is the guild's oldest.
    const auto calls = std::ranges::count(war.gathering, guildId, &GatherCall::guildId);
    if (calls >= static_cast<long>(kGatherCalls)) {
        const auto oldest = std::ranges::find(war.gathering, guildId, &GatherCall::guildId);
        war.gathering.erase(oldest);
    }
    war.gathering.push_back({.guildId = guildId, .node = request.nodeId, .text = text});
    const Answer answer{.result = Answer::kGathered,
                        .nodeId = static_cast<uint32_t>(request.nodeId),
                        .previousNodeId = request.previousNodeId,
                        .name = FixedText<48>(text)};
    // The caller gets his answer through this loop too, as one of the guild's players; no separate
    // answer is sent.
    for (const UserId id : guildPlayers(world, guildId))
        if (Account* member = world.find(id); member && member->isOnline()) member->send(answer);
}

// The leader ends the occupation of a node of the guild at once, a few times a war.
void breakHold(Account& account, const MSG_REQUEST_BROKENHOLD& request) {
    using Answer = MSG_RESP_BROKEN_HOLD;
    const Answer refused{.result = Answer::kRefused, .nodeId = static_cast<uint32_t>(request.nodeId)};
    if (request.userId != account.id()) return account.refuse(refused, "a break in another's name");
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    const int guildId = guildIdOf(account);
    if (!leadsGuild(account)) return account.refuse(refused, "only the leader breaks");
    const auto found = war.nodes.find(request.nodeId);
    // Nothing is counted as used until all these hold. A node that is already held has no
    // occupation left to shorten and is refused without costing a break.
    if (war.settled || found == war.nodes.end() || found->second.owner != guildId ||
        found->second.state != NodeState::Occupying)
        return account.refuse(refused, "no occupation of the guild's to break");
    // A guild without an entry starts at 0. layOut replaces the war, and this count with it, so
    // the number of breaks is for each war.
    if (war.breaks[guildId] >= rule(world, "broken_times")) return account.refuse(refused, "no breaks left");
    ++war.breaks[guildId];
    WarNode& node = found->second;
    // A break can shorten the time but not lengthen it. With "broken" at 10, an occupation with
    // 600 seconds left ends in 10, and one with 5 left still ends in 5. The state turns to held
    // when endOccupations finds the time over.
    node.progressEnds = std::min<Time>(node.progressEnds, world.now() + rule(world, "broken"));
    account.send(Answer{.result = Answer::kBroken,
                        .nodeId = static_cast<uint32_t>(node.id),
                        .openTime = static_cast<uint32_t>(node.progressEnds)});
    tellNodeChanged(world, war, node.id);
}

// ---- Stamina

void buyStamina(Account& account, const MSG_REQUEST_BUYJUDIANSTA&) {
    using Answer = MSG_RESP_BUY_JUDIANSTA;
    World& world = account.world();
    TerritoryFighter& fighter = territoryFighter(account);
    // Purchases are numbered from 1, as the game looks their price up.
    const int purchase = fighter.supplies + 1;
    const Row* price = nullptr;
    for (const Row& row : world.table("prize.xml").rows)
        if (row.number("type") == kStaminaKind && row.number("times") == purchase) price = &row;
    // The table also sets the limit: the first purchase number without a price is refused, and
    // nothing has been spent.
    if (!price) return account.refuse(Answer{.result = Answer::kRefused}, "no more stamina on sale today");
    // Purchases 1 and 2 are paid in crystal, and from the third on in credit.
    const Currency currency = purchase <= kLastCrystalPurchase ? Currency::Crystal : Currency::Credit;
    // Payment comes before any change to the fighter, so a player who cannot pay keeps his count
    // of purchases and his stamina.
    if (!spend(account, currency, price->number("Cost_num")))
        return account.refuse(Answer{.result = Answer::kRefused}, "cannot pay for stamina");
    ++fighter.supplies;
    // Fills the stamina up instead of adding a fixed amount, and leaves a higher value as it is.
    // sendStamina then goes through territoryFighter, which stops the clock of refreshes at full
    // stamina.
    fighter.stamina = std::max(fighter.stamina, rule(world, "maxsta"));
    account.send(Answer{.result = Answer::kBought});
    sendStamina(account);
}

// Stamina grows on the clock; a player on the map sees it at once.
void growStamina(Account& account) {
    World& world = account.world();
    // A read-only look at the saved fighter, to leave early when there is nothing to write: the
    // season is current, and the stamina is either full with its clock stopped or still waiting
    // for its next refresh.
    const TerritoryFighter& saved = std::as_const(account).state<TerritoryFighter>();
    const bool full = saved.stamina >= rule(world, "maxsta");
    const bool growing = !full && saved.nextStamina != 0 && world.now() < saved.nextStamina;
    if (saved.season == territoryClock(world).seasonAt(world.now()) && ((full && saved.nextStamina == 0) || growing))
        return;
    // The value is copied because territoryFighter changes the same record that `saved` refers to;
    // compared afterwards through `saved`, it would show no difference.
    const int before = saved.stamina;
    if (territoryFighter(account).stamina != before && account.isOnline()) sendStamina(account);
}

// ---- The state of the season

MSG_RESP_CONSORTIA_TERRITORY_STATE stateOf(Account& account) {
    World& world = account.world();
    return {.state = static_cast<uint8_t>(territoryPhase(world)), .endTime = account.now() + territoryPhaseLeft(world)};
}

void answerState(Account& account, const MSG_REQUEST_CONSORTIATERRITORYSTATE& request) {
    if (request.userId != account.id())
        return account.refuse(MSG_RESP_CONSORTIA_TERRITORY_STATE{}, "the war's state asked in another's name");
    account.send(stateOf(account));
}

// ---- The bosses

TerritoryBossChain& chainOf(World& world, int guildId) {
    TerritoryWar& war = territoryWar(world);
    TerritoryBossChain& chain = war.bosses[guildId];
    const int64_t season = territoryClock(world).seasonAt(world.now());
    // The chain is renewed when it is first asked for in a new season. The assignment replaces all
    // of it, so last season's buffs, best hits and the mark of a beaten chain go as the first boss
    // stands up with full hit points.
    if (chain.season != season) {
        const int first = bossChain(world).first;
        const Row* boss = bossRow(world, first);
        chain = {.season = season, .bossId = first, .hp = boss ? boss->number("HP") : 0};
    }
    return chain;
}

MSG_RESP_JUDIANBOSSINFO bossInfoOf(Account& account) {
    World& world = account.world();
    const int guildId = guildIdOf(account);
    if (guildId == kNoGuild) return {};
    const TerritoryBossChain& chain = chainOf(world, guildId);
    const TerritoryWar& war = territoryWar(world);
    // The account's own best single hit of the season, which hitBoss keeps over the whole chain
    // and does not start anew for the next boss.
    const auto best = chain.bestDamage.find(account.id());
    // In the war the guild may enter the map once it has its place on it; before, once its chain has fallen.
    const bool open =
        territoryPhase(world) == TerritoryPhase::War ? warGuildOf(war, guildId) != nullptr : chain.chainBeaten;
    // `killed` carries whether the map is open to the guild, and not the state of the boss whose
    // id goes with it.
    return {.bossHp = static_cast<uint32_t>(std::max(0, chain.hp)),
            .damage = static_cast<uint32_t>(best == chain.bestDamage.end() ? 0 : best->second),
            .bossId = static_cast<uint8_t>(chain.bossId),
            .killed = open};
}

void answerBoss(Account& account, const MSG_REQUEST_FORTIFIEDBOSSINFO& request) {
    if (request.userId != account.id())
        return account.refuse(MSG_RESP_JUDIANBOSSINFO{}, "the boss asked in another's name");
    account.send(bossInfoOf(account));
}

// The boss's hero, as a dungeon's, then the go-ahead; a refusal says that no boss stands (0 hit points).
void enterBoss(Account& account, const MSG_REQUEST_ENTERFORTIFIEDBOSS& request) {
    using Answer = MSG_RESP_ENTERJUDIANBOSS;
    if (request.userId != account.id()) return account.refuse(Answer{}, "a boss fight in another's name");
    World& world = account.world();
    const int guildId = guildIdOf(account);
    // Bosses can be entered in the preparation alone, so the chain stands still during the war and
    // groupOf reads from it what was reached before.
    if (guildId == kNoGuild || territoryPhase(world) != TerritoryPhase::Preparation)
        return account.refuse(Answer{}, "no boss to fight now");
    TerritoryBossChain& chain = chainOf(world, guildId);
    const Row* boss = bossRow(world, chain.bossId);
    if (!boss || chain.chainBeaten || chain.hp <= 0) return account.refuse(Answer{}, "the guild's bosses have fallen");
    // Records which boss this account is fighting. hitBoss accepts damage only for that boss, so a
    // hit without an entry before it is refused.
    beginBossBattle(account, BattleKind::TerritoryBoss, chain.bossId, nameOf(account));
    MSG_RESP_ECTYPEHERO hero{.count = 1};
    // The level goes into one byte and is therefore held between 1 and 255; a row without a level
    // of its own uses kBossLevel.
    hero.heroes[0] = {.siteBuildingId = 0,
                      .baseId = static_cast<uint16_t>(boss->number("HeroID")),
                      .level = static_cast<uint8_t>(
                          std::clamp(boss->has("Level") ? boss->number("Level") : kBossLevel, 1, UINT8_MAX)),
                      .heroId = kBossHeroId};
    account.send(hero);
    account.send(Answer{.bossHp = chain.hp, .bossId = static_cast<uint8_t>(chain.bossId)});
}

// The game's word on the damage, bounded by what the boss had left. A fallen boss leaves its buff to the guild and
// the next one of the chain stands up.
void hitBoss(Account& account, const MSG_REQUEST_ATTACKFORTIFIEDBOSS& request) {
    using Answer = MSG_CENTERSERVER_ATTACKJUDIANBOSSHP;
    World& world = account.world();
    const int guildId = guildIdOf(account);
    if (request.userId != account.id() || guildId == kNoGuild ||
        bossUnderAttack(account, BattleKind::TerritoryBoss) != request.bossId)
        return account.refuse(Answer{.bossId = static_cast<uint8_t>(request.bossId)}, "no such boss fight");
    TerritoryBossChain& chain = chainOf(world, guildId);
    // The boss is shared by the guild. While this player was fighting, another member may have
    // felled it and moved the chain on, and the late hit must not fall on the next boss.
    if (chain.bossId != request.bossId || chain.hp <= 0)
        return account.refuse(Answer{.bossId = static_cast<uint8_t>(request.bossId)}, "the boss has fallen already");
    // With 500 hit points left, a reported 800 counts as 500, and a negative number as 0. The hit
    // points thus end at exactly 0, and the best hit cannot be more than what was really taken
    // off.
    const int damage = std::clamp(request.damage, 0, chain.hp);
    chain.hp -= damage;
    int& best = chain.bestDamage[account.id()];
    // Compared before the best is raised, since afterwards the new value could not be greater than
    // it. A hit that only equals the old best is no record.
    const bool record = damage > best;
    best = std::max(best, damage);
    const bool fell = chain.hp <= 0;
    // Closes the battle whether the boss fell or not; the next hit needs a new entry through
    // enterBoss.
    settleBossBattle(account, BattleKind::TerritoryBoss, fell ? kBossFell : kBossStood);
    account.send(Answer{.bossId = static_cast<uint8_t>(request.bossId),
                        .result = fell ? Answer::kFell : Answer::kStanding,
                        .damage = damage,
                        .record = record ? damage : 0});
    if (!fell) return account.send(bossInfoOf(account));
    // The buff has the id of the fallen boss, so it must be noted before the chain moves on. A
    // boss without a row in the buff table leaves none.
    if (world.table("FortBuff.xml").find("Id", chain.bossId)) chain.buffs.push_back(chain.bossId);
    const int last = bossChain(world).second;
    // After the last boss the id stays and the hit points remain 0. chainBeaten alone says that
    // the last one fell too, which groupOf could not tell from the id.
    if (chain.bossId >= last) {
        chain.chainBeaten = true;
    } else {
        chain.bossId = chain.bossId + 1;
        // A boss without a row gets 0 hit points, and enterBoss and hitBoss both treat that as
        // nothing left to fight.
        const Row* next = bossRow(world, chain.bossId);
        chain.hp = next ? next->number("HP") : 0;
    }
    account.send(bossInfoOf(account));
    sendGuildRecord(account);
}

void welcome(Account& account) {
    if (guildIdOf(account) == kNoGuild) return;
    account.send(stateOf(account));
}

// The day's stamina purchases, so that a game started again prices the next one.
void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.staminaSupplies = static_cast<uint16_t>(territoryFighter(owner).supplies);
}

// Stamina is on sale anew each day.
void newDay(Account& account) {
    territoryFighter(account).supplies = 0;
}

const auto kTerritoryWar = Feature()
                               .onWorldTime(keepTime)
                               .onRoleInfo(describe)
                               .onNewDay(newDay)
                               .onLogin(LoginStep::Late, welcome)
                               .onTime(growStamina)
                               .handles(answerState)
                               .handles(answerMap)
                               .handles(answerBornPlaces)
                               .handles(answerNodes)
                               .handles(answerBuffs)
                               .handles(answerLineups)
                               .handles(answerGathering)
                               .handles(answerNode)
                               .handles(answerArmies)
                               .handles(march)
                               .handles(gather)
                               .handles(breakHold)
                               .handles(buyStamina)
                               .handles(answerBoss)
                               .handles(enterBoss)
                               .handles(hitBoss);

}  // namespace

TerritoryPhase territoryPhase(World& world) {
    switch (territoryClock(world).phaseAt(world.now())) {
        // The season's sign-up serves as the war's preparation, and any phase other than sign-up
        // and war counts as its result.
        case SeasonPhase::SignUp: return TerritoryPhase::Preparation;
        case SeasonPhase::War: return TerritoryPhase::War;
        default: return TerritoryPhase::Result;
    }
}

Time territoryPhaseLeft(World& world) {
    return territoryClock(world).secondsLeft(world.now());
}

const TerritoryWar* territoryWarAsItStands(World& world) {
    // Looks at the war without changing it. Null means that the clock has moved on and
    // territoryWar would settle the war or lay out a new one. In wartime that is so when the
    // season differs, and otherwise when the war is not yet settled. The test must match the
    // conditions in territoryWar.
    const TerritoryWar& war = std::as_const(world).state<TerritoryWar>();
    const SeasonClock clock = territoryClock(world);
    const bool atWar = clock.phaseAt(world.now()) == SeasonPhase::War;
    const bool turns = atWar ? war.season != clock.seasonAt(world.now()) : !war.settled;
    return turns ? nullptr : &war;
}

TerritoryWar& territoryWar(World& world) {
    // Every access through here brings the war up to the clock, so callers need not wait for the
    // tick. Asked again within the same season and phase, it changes nothing.
    TerritoryWar& war = world.state<TerritoryWar>();
    const SeasonClock clock = territoryClock(world);
    const bool atWar = clock.phaseAt(world.now()) == SeasonPhase::War;
    const int64_t season = clock.seasonAt(world.now());
    // An unfinished war is settled when its time is over, or when the clock already shows another
    // season, as after a long pause.
    if (!war.settled && (!atWar || war.season != season)) settle(war);
    if (atWar && war.season != season) layOut(world, war, season);
    return war;
}

TerritoryFighter& territoryFighter(Account& account) {
    World& world = account.world();
    TerritoryFighter& fighter = account.state<TerritoryFighter>();
    const int64_t season = territoryClock(world).seasonAt(world.now());
    const int most = rule(world, "maxsta");
    // The first use in a new season starts the fighter afresh: full stamina, no purchases, and the
    // teams back at their born place. The teams' heroes are kept.
    if (fighter.season != season) {
        // The teams are moved out first because the assignment on the next line replaces the whole
        // record, line-ups included.
        const auto lineups = std::move(fighter.lineups);
        fighter = {.season = season, .stamina = most};
        // Leaves an entry for each of the five teams, empty if need be, so that later look-ups by
        // team find one.
        for (int team = 0; team < kTeams; ++team) {
            JudianLineup lineup = lineups.contains(team) ? lineups.at(team) : JudianLineup{};
            lineup.team = static_cast<uint8_t>(team);
            lineup.nodeId = 0;
            lineup.state = 0;
            fighter.lineups[team] = lineup;
        }
        // Fills the first team only if all five are empty, so a player's own choice of heroes is
        // not overwritten.
        if (std::ranges::none_of(fighter.lineups, [](const auto& entry) { return entry.second.count > 0; }))
            formFirstTeam(account, fighter.lineups[0]);
    }
    // At least a second. With 0 the loop below would not move on in time and would fill the
    // stamina in a single call.
    const Time every = std::max(1, rule(world, "sta_rec"));
    // At full stamina nextStamina is 0, which means that no refresh is running; march and
    // growStamina rely on that.
    if (fighter.stamina >= most) {
        fighter.nextStamina = 0;
    } else {
        if (fighter.nextStamina == 0) fighter.nextStamina = world.now() + every;
        // Makes up for all refreshes missed since the last look. With a maximum of 100, stamina
        // 88, 600 seconds between refreshes and the first due 1300 seconds ago, three have come
        // due: 93, 98, and then 100 instead of 103.
        while (fighter.stamina < most && world.now() >= fighter.nextStamina) {
            fighter.stamina = std::min(most, fighter.stamina + kStaminaPerRefresh);
            // Added to the time that was due and not to now, so the part of a refresh that has
            // already passed is not lost.
            fighter.nextStamina += every;
        }
        if (fighter.stamina >= most) fighter.nextStamina = 0;
    }
    return fighter;
}

const WarGuild* warGuildOf(const TerritoryWar& war, int guildId) {
    // Neither "no guild" nor 0, the owner of a free node, may match an entry. The pointer returned
    // leads into the war's own list and lasts no longer than the entry.
    if (guildId == kNoGuild || guildId == 0) return nullptr;
    const auto found = std::ranges::find(war.guilds, guildId, &WarGuild::guildId);
    return found == war.guilds.end() ? nullptr : &*found;
}

HoldSimInfo holdOf(const WarNode& node) {
    return {.id = static_cast<uint32_t>(node.id),
            .owner = static_cast<uint32_t>(node.owner),
            .secondGuild = static_cast<uint32_t>(node.attacker),
            .openTime = static_cast<uint32_t>(node.progressEnds),
            .timedOut = node.progressDone,
            .state = static_cast<uint8_t>(node.state)};
}

void takeNode(World& world, TerritoryWar& war, int nodeId, int guildId) {
    const auto found = war.nodes.find(nodeId);
    if (found == war.nodes.end()) return;
    WarNode& node = found->second;
    const Row* level = strongholdRow(world, mapOf(world).level(nodeId));
    // A node that has once been through a whole occupation uses "HP_zl" and any other "HP". One
    // taken again before its first occupation ended therefore still uses "HP". A level without a
    // row gives 0 seconds, and the node is held at once.
    const int seconds = level ? level->number(node.progressDone ? "HP_zl" : "HP") : 0;
    node.owner = guildId;
    // The fight over the node is over, so its attacker is cleared; otherwise answerArmies would go
    // on showing that guild's armies as the second side.
    node.attacker = 0;
    node.state = seconds > 0 ? NodeState::Occupying : NodeState::Held;
    node.progressEnds = world.now() + seconds;
    // The new owner is set first, since driveOut spares his armies. The players are told last,
    // when owner, state and armies all fit together.
    driveOut(world, war, nodeId, guildId);
    tellNodeChanged(world, war, nodeId);
}

void tellNodeChanged(World& world, const TerritoryWar& war, int nodeId) {
    // The message names just the node and carries none of its new state, so it says that something
    // changed and not what.
    tellPlayers(world, war, [&](Account& member) {
        member.send(MSG_RESP_UPDATE_JUDIAN_STATUS{.nodeId = static_cast<uint32_t>(nodeId)});
    });
}

void fillTerritoryBuffs(World& world, int guildId, MSG_RESP_CONSORTIAMYSELF& record) {
    const TerritoryWar& war = territoryWar(world);
    const auto chain = war.bosses.find(guildId);
    // The buffs hold through the preparation and the war, and are left out of the record once the
    // season is in its result.
    if (chain == war.bosses.end() || territoryPhase(world) == TerritoryPhase::Result) return;
    size_t slot = 0;
    for (const int buffId : chain->second.buffs) {
        const Row* buff = world.table("FortBuff.xml").find("Id", buffId);
        // A buff without a row is skipped without using up a slot, and buffs beyond the record's
        // slots are left out.
        if (!buff || slot == std::size(record.territoryBuffs)) continue;
        record.territoryBuffs[slot++] = {.id = buff->number("BuffType"), .value = buff->number("BuffNum")};
    }
}

}  // namespace server
