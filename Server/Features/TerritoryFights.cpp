// The fights for the strongholds of the territory war. A team that marches onto a stronghold of another guild begins a
// fight there: the war teams of the attacking guild that stand on the stronghold meet the holder's, the front team of
// each side against the other's, one bout at a time on the server's clock. Each bout is decided here by the stronghold
// bout that the game shows, from the heroes' life as the earlier bouts left it and a seed of its own; a hero who falls
// stays down, and a team whose heroes are all down is out of the war until it is revived: at the next server day, or
// at once for gems. The side left without a team that can fight loses; the holder keeps or the attacker takes the
// stronghold. A rival guild's stronghold is held by the teams of its members.
#include "Server/Features/TerritoryFights.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "Battle/Bout/StrongholdBout.h"
#include "Net/Messages/Territory.h"
#include "Server/Feature.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Shrine.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"

namespace server {

namespace {

constexpr int kTeams = 5;
constexpr int kTeamHeroes = 5;
constexpr int kCells = 9;
constexpr uint8_t kDown = 4;             // a line-up's state while all its heroes are down
constexpr int kGarrisonTeams = 10;       // of a rival guild: its first members' teams
constexpr int kMostBouts = 60;           // a fight that goes on so long is the holder's
constexpr Time kBoutLeadSeconds = 8;     // the heroes' walk in, the preparation and the pause after a bout
constexpr int kDefaultBoutSeconds = 90;  // without the best of three's battle time
constexpr int kReviveKind = 2;           // of the price table
constexpr float kPriceFactorUnit = 0.0001f;
constexpr uint64_t kFirstBoutId = 1;

// ---- What is kept

// One war team in a fight. A player's heroes are worn down in the player's own line-up; a rival garrison's here.
struct FightTeam {
    UserId player = 0;   // 0: a rival member's team
    int64_t member = 0;  // the rival member
    int team = 0;
    int fatigue = 0;  // bouts fought in this fight
    int kills = 0;
    JudianLineup garrison{};
    SAVED_FIELDS(player, member, team, fatigue, kills, garrison)
};

struct NodeFight {
    int nodeId = 0;
    int attackerGuild = 0, defenderGuild = 0;
    std::vector<FightTeam> attackers, defenders;  // in the order they fight
    int bouts = 0;
    Time nextBoutAt = 0;
    MSG_RESP_TERRITORY_BATTLE_INFO shown{};  // the bout under way, as it began
    SAVED_FIELDS(nodeId, attackerGuild, defenderGuild, attackers, defenders, bouts, nextBoutAt, shown)

    // By side: 0 the attackers, 1 the defenders.
    int guild(int side) const { return side == 0 ? attackerGuild : defenderGuild; }
    std::vector<FightTeam>& side(int side) { return side == 0 ? attackers : defenders; }
};

// The last fight that ended on a node, for the watchers' report.
struct EndedFight {
    int winner = 0;
    int attackerGuild = 0, defenderGuild = 0;
    SAVED_FIELDS(winner, attackerGuild, defenderGuild)

    int guild(int side) const { return side == 0 ? attackerGuild : defenderGuild; }
};

struct TerritoryFights {
    int64_t season = 0;
    uint64_t nextBoutId = kFirstBoutId;
    std::map<int, NodeFight> fights;  // by node
    std::map<int, EndedFight> ended;  // by node
    SAVED_AS("territory_fights", season, nextBoutId, fights, ended)
};

// A player's paid revives of the day.
struct TerritoryRevives {
    int bought = 0;
    SAVED_AS("territory_revives", bought)
};

std::vector<TerritoryFightListener>& fightListeners() {
    static std::vector<TerritoryFightListener> listeners;
    return listeners;
}

TerritoryFights& fightsOf(World& world) {
    TerritoryFights& fights = world.state<TerritoryFights>();
    const TerritoryWar& war = territoryWar(world);
    if (fights.season != war.season) {
        fights.fights.clear();
        fights.ended.clear();
        fights.season = war.season;
    }
    return fights;
}

// ---- Heroes and teams

const Row* heroKind(World& world, int baseId) {
    return world.table("Hero.xml").find("Id", baseId);
}

// The level that the experience gives the hero kind, as the game counts it from a line-up's entry.
int levelFor(World& world, int baseId, int exp) {
    const Row* kind = heroKind(world, baseId);
    if (!kind) return 0;
    const int highest = std::max(kind->number("MaxLvl"), 1);
    int level = 1;
    for (const Row& row : world.table("HeroLevels.xml").rows) {
        const int threshold = row.number("Exp");
        if (threshold != 0 && exp >= threshold) level = std::min(level + 1, highest);
    }
    return level;
}

bool fallen(const JudianHero& hero) {
    return hero.hasFought != 0 && hero.life <= 0;
}

std::span<JudianHero> heroesOf(JudianLineup& lineup) {
    return std::span(lineup.heroes).first(std::min<size_t>(lineup.count, kTeamHeroes));
}

std::span<const JudianHero> heroesOf(const JudianLineup& lineup) {
    return std::span(lineup.heroes).first(std::min<size_t>(lineup.count, kTeamHeroes));
}

bool allDown(const JudianLineup& lineup) {
    return lineup.count > 0 && std::ranges::all_of(heroesOf(lineup), fallen);
}

JudianLineup* lineupOf(World& world, FightTeam& team) {
    if (team.player == 0) return &team.garrison;
    Account* owner = world.find(team.player);
    return owner ? &territoryFighter(*owner).lineups[team.team] : nullptr;
}

bool canFight(World& world, FightTeam& team) {
    const JudianLineup* lineup = lineupOf(world, team);
    return lineup && lineup->count > 0 && !allDown(*lineup);
}

// A rival member's war team: heroes of the table's fighting kinds, chosen by the member's number and grown by the
// member's battle power.
JudianLineup garrisonOf(World& world, const GuildView::Member& member, int team) {
    std::vector<int> kinds;
    for (const Row& row : world.table("Hero.xml").rows)
        if (row.number("UnFight") == 0 && row.number("Skill1") != 0 && row.number("Awake") == 0)
            kinds.push_back(row.number("Id"));
    JudianLineup lineup{};
    lineup.team = static_cast<uint8_t>(team);
    if (kinds.empty()) return lineup;
    bout::Dice dice(static_cast<uint32_t>(member.userId * 2654435761u));
    for (int i = 0; i < kTeamHeroes; ++i) {
        lineup.heroes[i] = {.cell = static_cast<uint8_t>(i + 1),
                            .heroId = static_cast<uint8_t>(i + 1),
                            .baseId = static_cast<uint16_t>(kinds[static_cast<size_t>(dice.Below(std::ssize(kinds)))]),
                            .exp = std::max(0, member.power)};
    }
    lineup.count = kTeamHeroes;
    return lineup;
}

// The holder's teams that stand on the node, or a rival guild's garrison.
std::vector<FightTeam> defendersOf(World& world, const TerritoryWar& war, int nodeId, int guildId) {
    std::vector<FightTeam> teams;
    for (const WarArmy& army : war.armies)
        if (army.player != 0 && army.guildId == guildId && army.target == 0 && army.node == nodeId)
            teams.push_back({.player = army.player, .team = army.team});
    if (!teams.empty() || !guildPlayers(world, guildId).empty()) return teams;
    const std::optional<GuildView> guild = guildView(world, guildId);
    if (!guild) return teams;
    for (const GuildView::Member& member : guild->members | std::views::take(kGarrisonTeams))
        teams.push_back({.member = member.userId, .garrison = garrisonOf(world, member, 0)});
    return teams;
}

// The attacking guild's teams that stand on the node or have just reached it; for a rival's army, its garrison.
std::vector<FightTeam> attackersOf(World& world, const TerritoryWar& war, const WarArmy& arriving, int nodeId) {
    if (arriving.player == 0) return defendersOf(world, war, -1, arriving.guildId);
    std::vector<FightTeam> teams{{.player = arriving.player, .team = arriving.team}};
    for (const WarArmy& army : war.armies)
        if (&army != &arriving && army.player != 0 && army.guildId == arriving.guildId && army.target == 0 &&
            army.node == nodeId)
            teams.push_back({.player = army.player, .team = army.team});
    return teams;
}

// ---- A bout

int boutSeconds(World& world) {
    for (const Row& row : world.table("BestOfThree.xml").rows)
        if (row.name == "Config" && row.number("BattleTime") > 0) return row.number("BattleTime");
    return kDefaultBoutSeconds;
}

int weakenPercent(World& world, int fatigue) {
    int debuff = 0, most = 0;
    for (const Row& group : world.table("Judian_config.xml").rows)
        for (const Row& rule : group.rows)
            if (group.name == "Rules" && rule.has("debuff")) debuff = rule.number("debuff"), most = rule.number("debuff_max");
    return static_cast<int>(std::min<int64_t>(most / 100, int64_t{fatigue} * debuff / 100));
}

// Fights as the game's hero records fight: life, attack and defence grow with the level.
bout::Fighter fighterOf(World& world, const JudianHero& hero, int level) {
    const Row* kind = heroKind(world, hero.baseId);
    if (!kind) return {.heroId = hero.heroId, .cell = hero.cell};
    const int grown = std::max(0, level - 1);
    const int most = kind->number("HP") + kind->number("HP_Grow") * grown;
    return {.heroId = hero.heroId,
            .cell = hero.cell,
            .maxLife = most,
            .life = hero.hasFought != 0 ? std::min(most, static_cast<int>(hero.life)) : most,
            .attack = kind->number("Attack") + kind->number("Attack_Grow") * grown,
            .defence = kind->number("Damage_Reduce") + kind->number("Defanse_Grow") * grown};
}

int flagOf(World& world, const TerritoryWar& war, int guildId) {
    const WarGuild* guild = warGuildOf(war, guildId);
    if (!guild) return 0;
    const TerritoryMap map = TerritoryMap::of(world);
    const auto& born = map.bornPlaces();
    const auto place = std::ranges::find(born, guild->bornNode);
    return place == born.end() ? 0 : static_cast<int>(place - born.begin());
}

std::string guildName(World& world, int guildId) {
    const std::optional<GuildView> view = guildView(world, guildId);
    return view ? view->name : std::string();
}

std::string teamOwnerName(World& world, const FightTeam& team, int guildId) {
    if (team.player != 0) {
        const Account* owner = world.find(team.player);
        return owner ? nameOf(*owner) : std::string();
    }
    if (const std::optional<GuildView> view = guildView(world, guildId))
        for (const GuildView::Member& member : view->members)
            if (member.userId == team.member) return member.name;
    return {};
}

// The heroes that stand in the bout, as the game is told them, and as they fight.
struct SideUp {
    JudianLineupView view;
    int shrine = 0;  // the owner's shrine level; a rival's garrison has none
    bout::Side side;
    std::vector<JudianHero*> heroes;  // in the order of the side's fighters
};

SideUp sideOf(World& world, FightTeam& team, JudianLineup& lineup) {
    SideUp up;
    up.side.weakenPercent = weakenPercent(world, team.fatigue);
    up.view.debuffLevel = static_cast<uint8_t>(std::min(team.fatigue, int{UINT8_MAX}));
    Account* owner = team.player != 0 ? world.find(team.player) : nullptr;
    if (owner) {
        up.shrine = owner->state<Shrine>().level;
        up.side.boostPercent = shrineBoostPercent(*owner);
    }
    for (JudianHero& hero : heroesOf(lineup)) {
        if (fallen(hero)) continue;
        // The game builds the bout's heroes from the entries, so their level comes from the entry too.
        if (owner && !server::heroesOf(*owner).contains(hero.heroId)) continue;
        const int level = levelFor(world, hero.baseId, hero.exp);
        up.view.heroes[up.view.heroCount++] = hero;
        up.side.fighters.push_back(fighterOf(world, hero, level));
        up.heroes.push_back(&hero);
    }
    return up;
}

uint32_t seedOf(const TerritoryFights& fights, int nodeId, int64_t season) {
    // A mix of what makes the bout its own, kept apart from every die of the world.
    uint64_t mixed = fights.nextBoutId * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(nodeId) * 0xBF58476D1CE4E5B9ull ^
                     static_cast<uint64_t>(season);
    mixed ^= mixed >> 31;
    return static_cast<uint32_t>(mixed) | 1u;
}

void tellLineup(World& world, const FightTeam& team) {
    if (team.player == 0) return;
    Account* owner = world.find(team.player);
    if (!owner || !owner->isOnline()) return;
    MSG_DB_RESP_UPDATE_JUDIAN_LINE update{};
    update.lineup = territoryFighter(*owner).lineups[team.team];
    owner->send(update);
}

FightTeam* frontTeam(World& world, std::vector<FightTeam>& side) {
    for (FightTeam& team : side)
        if (canFight(world, team)) return &team;
    return nullptr;
}

void sendHome(World& world, TerritoryWar& war, const FightTeam& team) {
    if (team.player == 0) return;
    for (WarArmy& army : war.armies)
        if (army.player == team.player && army.team == team.team && army.target == 0) army.node = 0;
    if (Account* owner = world.find(team.player)) territoryFighter(*owner).lineups[team.team].nodeId = 0;
}

void endFight(World& world, TerritoryWar& war, TerritoryFights& fights, NodeFight& fight, int winnerSide) {
    const int winner = fight.guild(winnerSide);
    TerritoryFightEnded ended{.nodeId = fight.nodeId,
                              .attackerGuild = fight.attackerGuild,
                              .defenderGuild = fight.defenderGuild,
                              .winnerGuild = winner,
                              .bouts = fight.bouts};
    for (int side = 0; side < 2; ++side)
        for (const FightTeam& team : fight.side(side)) {
            const auto row = std::ranges::find_if(ended.kills, [&](const FightKills& kills) {
                return kills.player == team.player && kills.guildId == fight.guild(side);
            });
            if (row != ended.kills.end() && team.player != 0) {
                row->kills += team.kills;
            } else {
                ended.kills.push_back(
                    {.player = team.player, .guildId = fight.guild(side), .kills = team.kills});
            }
        }
    // The losers' teams go home, and so do the downed teams of both sides.
    for (int side = 0; side < 2; ++side)
        for (FightTeam& team : fight.side(side)) {
            if (side != winnerSide || !canFight(world, team)) sendHome(world, war, team);
            tellLineup(world, team);
        }
    fights.ended[fight.nodeId] = {.winner = winner, .attackerGuild = fight.attackerGuild, .defenderGuild = fight.defenderGuild};
    const int nodeId = fight.nodeId;
    fights.fights.erase(nodeId);
    const auto node = war.nodes.find(nodeId);
    if (node != war.nodes.end()) {
        if (winnerSide == 0) {
            takeNode(world, war, nodeId, winner);
        } else {
            node->second.attacker = 0;
            node->second.state = node->second.progressEnds > world.now() ? NodeState::Occupying : NodeState::Held;
            tellNodeChanged(world, war, nodeId);
        }
    }
    for (const TerritoryFightListener& listener : fightListeners()) listener(world, ended);
}

// The next bout, decided at once: both front teams are worn down by it, and the fight ends when a side has no team
// left that can fight.
void playBout(World& world, TerritoryWar& war, TerritoryFights& fights, NodeFight& fight) {
    FightTeam* front[2] = {frontTeam(world, fight.attackers), frontTeam(world, fight.defenders)};
    if (!front[0] || !front[1] || fight.bouts >= kMostBouts) {
        // Without a team on either side the holder keeps the stronghold.
        return endFight(world, war, fights, fight, front[0] && !front[1] ? 0 : 1);
    }
    JudianLineup* lineups[2] = {lineupOf(world, *front[0]), lineupOf(world, *front[1])};
    SideUp up[2] = {sideOf(world, *front[0], *lineups[0]), sideOf(world, *front[1], *lineups[1])};
    const uint32_t seed = seedOf(fights, fight.nodeId, war.season);
    const bout::Outcome outcome = bout::Decide({up[0].side, up[1].side}, seed, boutSeconds(world));

    MSG_RESP_TERRITORY_BATTLE_INFO& shown = fight.shown;
    shown = Stamped<MSG_RESP_TERRITORY_BATTLE_INFO>();
    shown.randomSeed = seed;
    shown.battleId = fights.nextBoutId++;
    shown.attackers = up[0].view;
    shown.defenders = up[1].view;
    shown.attackerShrine = static_cast<uint8_t>(up[0].shrine);
    shown.defenderShrine = static_cast<uint8_t>(up[1].shrine);
    for (int side = 0; side < 2; ++side) {
        shown.names[side] = FixedText<32>(teamOwnerName(world, *front[side], fight.guild(side)));
        shown.guildNames[side] = FixedText<32>(guildName(world, fight.guild(side)));
        shown.hudValues[side] = static_cast<uint32_t>(front[side]->team + 1);
        shown.hudValues[2 + side] = static_cast<uint32_t>(flagOf(world, war, fight.guild(side)));
    }

    for (int side = 0; side < 2; ++side) {
        for (size_t i = 0; i < up[side].heroes.size(); ++i) {
            JudianHero& hero = *up[side].heroes[i];
            hero.hasFought = 1;
            hero.life = outcome.lifeLeft[side][i];
        }
        front[side]->kills += outcome.kills[side];
        ++front[side]->fatigue;
        if (allDown(*lineups[side])) lineups[side]->state = kDown;
        tellLineup(world, *front[side]);
    }
    ++fight.bouts;
    fight.nextBoutAt = world.now() + kBoutLeadSeconds + (outcome.endsAtMilliseconds + 999) / 1000;
}

void keepFights(World& world) {
    if (const TerritoryWar* saved = territoryWarAsItStands(world)) {
        const TerritoryFights& held = std::as_const(world).state<TerritoryFights>();
        const auto due = [&](const auto& entry) { return entry.second.nextBoutAt <= world.now(); };
        const bool quiet = saved->settled ? held.fights.empty() : std::ranges::none_of(held.fights, due);
        if (held.season == saved->season && quiet) return;
    }
    TerritoryWar& war = territoryWar(world);
    TerritoryFights& fights = fightsOf(world);
    // A war that has ended ends its fights: the holders keep their strongholds.
    if (war.settled) {
        for (const auto& [nodeId, fight] : std::exchange(fights.fights, {}))
            fights.ended[nodeId] = {.winner = fight.defenderGuild,
                                    .attackerGuild = fight.attackerGuild,
                                    .defenderGuild = fight.defenderGuild};
        return;
    }
    std::vector<int> due;
    for (const auto& [nodeId, fight] : fights.fights)
        if (fight.nextBoutAt <= world.now()) due.push_back(nodeId);
    for (const int nodeId : due)
        if (const auto found = fights.fights.find(nodeId); found != fights.fights.end())
            playBout(world, war, fights, found->second);
}

// ---- Requests

void answerBout(Account& account, const MSG_REQUEST_JUDIANBATTLE& request) {
    World& world = account.world();
    TerritoryWar& war = territoryWar(world);
    TerritoryFights& fights = fightsOf(world);
    if (war.settled) keepFights(world);
    if (const auto fight = fights.fights.find(request.nodeId); fight != fights.fights.end()) {
        MSG_RESP_TERRITORY_BATTLE_INFO answer = fight->second.shown;
        return account.send(answer);
    }
    // A fight that has ended, or none: the report names the guild that holds the stronghold.
    MSG_RESP_TERRITORY_BATTLE_INFO report = Stamped<MSG_RESP_TERRITORY_BATTLE_INFO>();
    report.isReport = 1;
    if (const auto ended = fights.ended.find(request.nodeId); ended != fights.ended.end()) {
        report.hudValue = static_cast<uint32_t>(ended->second.winner);
        for (int side = 0; side < 2; ++side) {
            report.guildNames[side] = FixedText<32>(guildName(world, ended->second.guild(side)));
            report.hudValues[2 + side] = static_cast<uint32_t>(flagOf(world, war, ended->second.guild(side)));
        }
    } else if (const auto node = war.nodes.find(request.nodeId); node != war.nodes.end()) {
        report.hudValue = static_cast<uint32_t>(node->second.owner);
    }
    account.send(report);
}

bool heroInOtherTeam(const TerritoryFighter& fighter, int team, int heroId) {
    for (const auto& [number, lineup] : fighter.lineups)
        if (number != team && std::ranges::any_of(heroesOf(lineup), [&](const JudianHero& hero) {
                return hero.heroId == heroId;
            }))
            return true;
    return false;
}

// A team may be changed while it stands at home unworn; the server takes the heroes from the roster, whatever the
// game sent of them.
void saveLineup(Account& account, const MSG_REQUEST_JUDIANSETLINEUP& request) {
    using Answer = MSG_RESP_JUDIAN_SET_LINEUP;
    const int team = request.lineup.team;
    const auto refuse = [&](std::string_view reason) {
        Answer answer{.result = Answer::kRefused};
        answer.lineup.team = request.lineup.team;
        account.refuse(answer, reason);
    };
    if (request.userId != account.id()) return refuse("a line-up in another's name");
    if (team < 0 || team >= kTeams) return refuse("no such team");
    TerritoryFighter& fighter = territoryFighter(account);
    JudianLineup& lineup = fighter.lineups[team];
    if (lineup.nodeId != 0 || std::ranges::any_of(heroesOf(lineup), [](const JudianHero& hero) {
            return hero.hasFought != 0;
        }))
        return refuse("the team has fought or is away");
    JudianLineup saved{};
    saved.team = static_cast<uint8_t>(team);
    std::vector<int> seen;
    const size_t count = std::min<size_t>(request.lineup.count, std::size(request.lineup.heroes));
    for (const JudianHero& sent : std::span(request.lineup.heroes).first(count)) {
        const auto held = server::heroesOf(account).find(sent.heroId);
        if (held == server::heroesOf(account).end()) return refuse("a hero the player does not have");
        if (sent.cell < 1 || sent.cell > kCells) return refuse("a cell off the grid");
        if (std::ranges::find(seen, sent.heroId) != seen.end() || heroInOtherTeam(fighter, team, sent.heroId))
            return refuse("a hero in two places");
        if (saved.count == kTeamHeroes) return refuse("more than five heroes");
        seen.push_back(sent.heroId);
        const Hero& hero = held->second;
        saved.heroes[saved.count++] = {.cell = sent.cell,
                                       .heroId = static_cast<uint8_t>(hero.id),
                                       .baseId = static_cast<uint16_t>(hero.baseId),
                                       .exp = hero.exp,
                                       .skillExp = static_cast<uint32_t>(hero.skillExp),
                                       .talentId = static_cast<uint8_t>(hero.talentId)};
    }
    if (saved.count == 0) return refuse("an empty team");
    lineup = saved;
    account.send(Answer{.result = Answer::kSaved, .lineup = lineup});
}

const Row* revivePrice(World& world, int purchase) {
    const Row* last = nullptr;
    for (const Row& row : world.table("prize.xml").rows) {
        if (row.number("type") != kReviveKind) continue;
        if (row.number("times") == purchase) return &row;
        if (!last || row.number("times") > last->number("times")) last = &row;
    }
    return last;
}

int mostRevives(World& world) {
    int most = 0;
    for (const Row& row : world.table("prize.xml").rows)
        if (row.number("type") == kReviveKind) most = std::max(most, row.number("times"));
    return most;
}

}  // namespace

int territoryRevivePrice(Account& account, int team) {
    if (team < 0 || team >= kTeams) return 0;
    World& world = account.world();
    const JudianLineup& lineup = territoryFighter(account).lineups[team];
    const Row* price = revivePrice(world, account.state<TerritoryRevives>().bought + 1);
    if (!price) return 0;
    const float factor = static_cast<float>(price->number("Cost_num")) * kPriceFactorUnit;
    int cost = 0;
    for (const JudianHero& hero : heroesOf(lineup)) {
        if (!fallen(hero)) continue;
        const Row* kind = heroKind(world, hero.baseId);
        if (!kind) continue;
        const Hero held{.id = hero.heroId,
                        .baseId = hero.baseId,
                        .exp = hero.exp,
                        .skillExp = static_cast<int>(hero.skillExp),
                        .talentId = hero.talentId};
        cost += static_cast<int>(static_cast<float>(heroPower(account, held)) *
                                 static_cast<float>(kind->number("Awake") + 1) * factor);
    }
    return cost;
}

namespace {

void revive(JudianLineup& lineup) {
    for (JudianHero& hero : heroesOf(lineup)) {
        hero.hasFought = 0;
        hero.life = 0;
    }
    lineup.state = 0;
    lineup.nodeId = 0;
}

// A downed team stands again at once for the price of its fallen heroes, a few times a day.
void reviveForGems(Account& account, const MSG_REQUEST_REVIVEJUDIANLINEUP& request) {
    using Answer = MSG_RESP_REVIVE_JUDIAN_LINE_UP;
    const auto refuse = [&](std::string_view reason) {
        account.refuse(Answer{.result = Answer::kRefused, .team = request.team}, reason);
    };
    if (request.userIdLow != static_cast<uint32_t>(account.id())) return refuse("a revival in another's name");
    if (request.team < 0 || request.team >= kTeams) return refuse("no such team");
    JudianLineup& lineup = territoryFighter(account).lineups[request.team];
    if (!allDown(lineup)) return refuse("the team is not down");
    TerritoryRevives& revives = account.state<TerritoryRevives>();
    if (revives.bought >= mostRevives(account.world())) return refuse("no revivals left today");
    const int price = territoryRevivePrice(account, request.team);
    if (price > 0 && !spend(account, Currency::Credit, price)) return refuse("not enough gems");
    ++revives.bought;
    revive(lineup);
    account.send(Answer{.result = Answer::kRevived, .team = request.team});
    MSG_DB_RESP_UPDATE_JUDIAN_LINE update{};
    update.lineup = lineup;
    account.send(update);
}

// A new server day stands every downed team up again, and the paid revivals start from none.
void newDay(Account& account) {
    account.state<TerritoryRevives>().bought = 0;
    for (auto& [team, lineup] : territoryFighter(account).lineups)
        if (allDown(lineup)) revive(lineup);
}

// The day's paid revivals, so that a game started again prices the next one.
void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.manualRevives = static_cast<uint16_t>(owner.state<TerritoryRevives>().bought);
}

const auto kTerritoryFights = Feature()
                                  .onWorldTime(keepFights)
                                  .onRoleInfo(describe)
                                  .onNewDay(newDay)
                                  .handles(answerBout)
                                  .handles(saveLineup)
                                  .handles(reviveForGems);

}  // namespace

bool onTerritoryFightEnded(TerritoryFightListener listener) {
    fightListeners().push_back(std::move(listener));
    return true;
}

bool beginTerritoryFight(World& world, TerritoryWar& war, const WarArmy& arriving, int nodeId) {
    const auto node = war.nodes.find(nodeId);
    if (node == war.nodes.end() || node->second.owner == 0 || node->second.owner == arriving.guildId) return false;
    TerritoryFights& fights = fightsOf(world);
    if (const auto under = fights.fights.find(nodeId); under != fights.fights.end()) {
        // A fight is on: the attacking guild's team joins its side; anyone else's waits there for its end.
        NodeFight& fight = under->second;
        if (arriving.guildId == fight.attackerGuild && arriving.player != 0)
            fight.attackers.push_back({.player = arriving.player, .team = arriving.team});
        return true;
    }
    NodeFight fight{.nodeId = nodeId, .attackerGuild = arriving.guildId, .defenderGuild = node->second.owner};
    fight.attackers = attackersOf(world, war, arriving, nodeId);
    fight.defenders = defendersOf(world, war, nodeId, node->second.owner);
    node->second.attacker = arriving.guildId;
    node->second.state = NodeState::Battle;
    tellNodeChanged(world, war, nodeId);
    NodeFight& begun = fights.fights[nodeId] = std::move(fight);
    playBout(world, war, fights, begun);
    return true;
}

bool territoryFightOn(World& world, int nodeId) {
    return fightsOf(world).fights.contains(nodeId);
}

}  // namespace server
