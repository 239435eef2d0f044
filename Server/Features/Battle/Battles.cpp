// Raids on the rival cities and on other players, visits, and dungeon battles: what the game is sent to set a battle
// up, and how the server settles it. The server does not fight the battle itself: it takes the game's reports of
// what fell and what was plundered, bounded by what the opponent had.
#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <tuple>
#include <vector>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Equipment.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/Soldier.h"
#include "Server/Feature.h"
#include "Server/Features/Arena.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/Battle/RivalGrowth.h"
#include "Server/Features/Best3.h"
#include "Server/Features/City.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/MessengerFriends.h"
#include "Server/Features/Role.h"
#include "Server/Features/SandTable.h"
#include "Server/Features/Sieges.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Spells.h"
#include "Server/Features/Torch.h"
#include "Server/Features/Vip.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr UserId kFirstRivalId = 9'000'000'000;  // rival n is kFirstRivalId + n, beyond every account
constexpr uint16_t kRivalPlunderScale = 5000;    // ten-thousandths of what a storage holds
constexpr uint16_t kPlayerPlunderScale = 2000;
constexpr uint16_t kWholePlunder = 10000;
constexpr int kSearchPriceBase = 50;
constexpr int kSearchPricePerPower = 100;
constexpr int kSearchPriceMost = 500;
constexpr int kExperiencePerPercent = 2;  // for each hero that fought in a raid
constexpr uint8_t kCentreFell = 0x80;
constexpr int kRazed = 100;
constexpr double kRounding = 0.00001;

enum LossKind { kSoldier = 0, kHero = 1, kBuilding = 2 };
// What the attacker's own loss reports also tell of: a bottled spell cast, or a guild buff used.
enum UseKind { kSpellCast = 2, kBuffUsed = 3 };
enum class Class { Ordinary = 0, Defence = 1, Decoration = 2, Obstacle = 3, Trap = 4 };
enum SubType { kCentre = 1, kBarracks = 3, kMoneyMine = 4, kCrystalMine = 5, kMoneyStore = 6, kCrystalStore = 7 };
constexpr int kWallSubType = 4;

// Which rival the next search finds.
struct RaidBook {
    int nextRival = 0;  // counted from 0, weakest first
    SAVED_AS("raids", nextRival)
};

// What raiders have carried off from each rival city and it has not made again yet. Its mines make what they would
// in a player's city, and refill its storages and mines up to what the table has them hold.
struct RivalLosses {
    struct Loss {
        int money = 0;
        int crystal = 0;
        Time at = 0;  // when the loss was last brought up to date
        SAVED_FIELDS(money, crystal, at)
    };
    std::map<int, Loss> byRival;
    SAVED_AS("rivalLosses", byRival)
};

// The world's count of battles, which names their reports.
struct BattleNumbers {
    uint32_t last = 0;
    SAVED_AS("battleNumbers", last)
};

// A city as the attacker's game is sent it.
struct CityView {
    UserId id = 0;
    std::string name;
    int level = 1;
    uint32_t power = 0;
    uint16_t plunderScale = kWholePlunder;
    int winHonour = 0;  // what beating the city gives; the game shows it on the loot panel before the fight
    std::vector<BuildingEntry> buildings;
    std::map<int, std::vector<SoldierCount>> garrisons;  // by barracks
    std::vector<SoldierLevelEntry> levels;
    std::vector<MSG_RESP_HEROINFO_TEMP> heroes;
    uint8_t likeState = kNotAMessengerFriend;  // for the visitor
};

// What a building of the opponent counts for.
struct Target {
    int fullHp = 0;
    bool counts = false;  // towards the destruction
    bool centre = false;
    int money = 0;  // what may be plundered from it
    int crystal = 0;
};

// The battle under way; a session has at most one.
struct RunningBattle {
    bool active = false;
    BattleKind kind = BattleKind::Raid;
    int64_t opponent = 0;
    uint32_t opponentPower = 0;
    bool opponentIsPlayer = false;
    std::string opponentName;
    int winHonour = 0;
    uint32_t battleId = 0;
    uint16_t mode = 0;
    bool begun = false;               // the game said that the fight began: something landed, or the scouting ran out
    std::map<int, Target> buildings;  // by id
    std::set<int> destroyed;
    std::map<int, int> plunderedMoney;  // by building
    std::map<int, int> plunderedCrystal;
    // What the guild buffs used so far add to the loot, as a share, and what they have added to the loot taken since.
    float plunderBonus = 0;
    int bonusMoney = 0;
    int bonusCrystal = 0;
    std::map<int, int> soldiersLost;                       // by kind
    std::map<std::pair<int, int>, int> soldiersTakenFrom;  // by barracks and kind
    std::map<int, int> defendersHeld;                      // the opponent's garrison, by kind
    std::map<int, int> defendersLost;                      // by kind, at most what was held
    std::map<int, std::pair<int, int>> defenderHeroes;     // by hero id: kind and level
    std::vector<int> defenderHeroesFallen;
    std::map<int, int> soldiersLaid;                       // by kind, from the operation reports
    std::vector<int> heroesFallen;
    std::vector<int> heroesLaid;
    std::optional<uint8_t> settled;  // the outcome that a boss's feature gave
};

bool isIn(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// ---- Tables

const Row* rivalRow(World& world, int number) {
    return world.table("Rivals.xml").find("Id", number);
}

int rivalCount(World& world) {
    return static_cast<int>(world.table("Rivals.xml").rows.size());
}

// The rival that a target id names, from 1, or 0 when it names none (any id a client sends is compared, not
// subtracted).
int rivalNumber(World& world, UserId targetId) {
    if (targetId <= kFirstRivalId || targetId > kFirstRivalId + rivalCount(world)) return 0;
    return static_cast<int>(targetId - kFirstRivalId);
}

Target targetOf(World& world, int baseId, int level, int stored, uint16_t plunderScale) {
    const Row* kind = world.table("Building.xml").find("Id", baseId);
    const Row* row = kind ? kind->level(level) : nullptr;
    if (!row || level <= 0) return {};
    const auto type = static_cast<Class>(kind->number("Type"));
    const int subType = kind->number("SubType");
    Target target{.fullHp = row->number("Defense_Hp"),
                  .counts = (type == Class::Ordinary || type == Class::Defence || type == Class::Trap) &&
                            !(type == Class::Defence && subType == kWallSubType),
                  .centre = type == Class::Ordinary && subType == kCentre};
    if (type != Class::Ordinary) return target;
    const int share = static_cast<int>(int64_t{std::max(stored, 0)} * plunderScale / kWholePlunder);
    if (subType == kMoneyMine || subType == kMoneyStore) target.money = share;
    if (subType == kCrystalMine || subType == kCrystalStore) target.crystal = share;
    return target;
}

// ---- The cities

// What a rival's mines make of one resource in an hour, at the levels they have grown to.
int rivalHourlyYield(World& world, int number, const Row& rival, int mineSubType) {
    const RivalGains& gains = rivalGains(world, number);
    int hourly = 0, buildingNumber = 0;
    for (const Row& building : rival.rows) {
        if (building.name != "Building") continue;
        ++buildingNumber;
        const Row* kind = world.table("Building.xml").find("Id", building.number("Id"));
        if (!kind || kind->number("Type") != static_cast<int>(Class::Ordinary) ||
            kind->number("SubType") != mineSubType)
            continue;
        if (const Row* level = kind->level(grownLevel(gains, buildingNumber, building.number("Level"))))
            hourly += level->number("Resource_Productivity");
    }
    return hourly;
}

// The rival's loss as of now: what its mines have made since is taken off it.
RivalLosses::Loss& rivalLoss(World& world, int number) {
    RivalLosses::Loss& loss = world.state<RivalLosses>().byRival[number];
    const Row* rival = rivalRow(world, number);
    const Time elapsed = world.now() - loss.at;
    if (!rival || elapsed <= 0) return loss;
    const auto remade = [&](int subType) {
        return static_cast<int>(
            std::min<int64_t>(INT32_MAX, elapsed * rivalHourlyYield(world, number, *rival, subType) / kSecondsPerHour));
    };
    const int money = remade(kMoneyMine), crystal = remade(kCrystalMine);
    // A moment too short to make a whole unit of either is left to count towards the next.
    if ((loss.money > 0 && money == 0) || (loss.crystal > 0 && crystal == 0)) return loss;
    loss.money = std::max(loss.money - money, 0);
    loss.crystal = std::max(loss.crystal - crystal, 0);
    loss.at = world.now();
    return loss;
}

// The least experience that brings a hero to this level, as the game counts levels from experience.
int experienceFor(World& world, int level) {
    std::vector<int> thresholds;
    for (const Row& row : world.table("HeroLevels.xml").rows)
        if (const int threshold = row.number("Exp"); threshold != 0) thresholds.push_back(threshold);
    std::ranges::sort(thresholds);
    if (level <= 1 || thresholds.empty()) return 0;
    return thresholds[std::min(static_cast<size_t>(level - 2), thresholds.size() - 1)];
}

// A rival city as it has grown on the server's clock from the table's layout.
CityView rivalView(World& world, int number) {
    const Row& row = *rivalRow(world, number);
    const RivalGains& gains = rivalGains(world, number);
    CityView view{.id = kFirstRivalId + number,
                  .name = row.text("Name"),
                  .level = row.number("Level"),
                  .power = static_cast<uint32_t>(row.number("Power") + gains.power),
                  .plunderScale = kRivalPlunderScale,
                  .winHonour = row.number("Honor")};
    std::map<int, int> heroAt;  // building number -> hero id
    for (const Row& hero : row.rows) {
        if (hero.name != "Hero") continue;
        heroAt[hero.number("Building")] = hero.number("Id");
        view.heroes.push_back({.exp = experienceFor(world, hero.number("Level")),
                               .baseId = static_cast<uint16_t>(hero.number("BaseId")),
                               .heroId = static_cast<uint8_t>(hero.number("Id"))});
    }
    int number_ = 0;
    for (const Row& building : row.rows) {
        if (building.name != "Building") continue;
        ++number_;
        const auto held = heroAt.find(number_);
        const int level = grownLevel(gains, number_, building.number("Level"));
        if (const Row* kind = world.table("Building.xml").find("Id", building.number("Id"));
            kind && kind->number("Type") == static_cast<int>(Class::Ordinary) && kind->number("SubType") == kCentre)
            view.level = level;
        view.buildings.push_back({.stored = held != heroAt.end() ? held->second : building.number("Stored"),
                                  .x = static_cast<uint16_t>(building.number("X")),
                                  .y = static_cast<uint16_t>(building.number("Y")),
                                  .buildingId = static_cast<uint16_t>(number_),
                                  .baseId = static_cast<uint8_t>(building.number("Id")),
                                  .levelIndex = static_cast<int8_t>(level - 1)});
    }
    // What raiders took is missing from the mines and storages alike, in proportion to what each holds.
    const RivalLosses::Loss& loss = rivalLoss(world, number);
    for (const auto& [lost, mine, store] :
         {std::tuple{loss.money, kMoneyMine, kMoneyStore}, std::tuple{loss.crystal, kCrystalMine, kCrystalStore}}) {
        const auto holds = [&](const BuildingEntry& entry) {
            const Row* kind = world.table("Building.xml").find("Id", entry.baseId);
            const int subType =
                kind && kind->number("Type") == static_cast<int>(Class::Ordinary) ? kind->number("SubType") : 0;
            return (subType == mine || subType == store) && entry.stored > 0;
        };
        int64_t full = 0;
        for (const BuildingEntry& entry : view.buildings) full += holds(entry) ? entry.stored : 0;
        if (full <= 0 || lost <= 0) continue;
        const int64_t left = std::max<int64_t>(full - lost, 0);
        for (BuildingEntry& entry : view.buildings)
            if (holds(entry)) entry.stored = static_cast<int32_t>(entry.stored * left / full);
    }
    std::map<int, int> levels;
    int trained = gains.soldiers;  // into the first kind of the first barracks
    for (const Row& soldier : row.rows) {
        if (soldier.name != "Soldier") continue;
        view.garrisons[soldier.number("Building")].push_back(
            {static_cast<uint16_t>(soldier.number("Id")),
             static_cast<uint16_t>(soldier.number("Count") + std::exchange(trained, 0))});
        levels[soldier.number("Id")] = soldier.number("Level");
    }
    for (const auto& [soldierId, level] : levels)
        view.levels.push_back({static_cast<uint16_t>(soldierId), static_cast<uint8_t>(level - 1)});
    return view;
}

CityView playerView(Account& owner) {
    CityView view{.id = owner.id(),
                  .name = nameOf(owner),
                  .level = highestLevel(owner, BuildingKind::Centre),
                  .power = static_cast<uint32_t>(balance(owner, Currency::BattlePower)),
                  .plunderScale = kPlayerPlunderScale,
                  .buildings = buildingEntriesOf(owner)};
    for (const Hero& hero : std::views::values(heroesOf(owner))) view.heroes.push_back(entryOf(owner, hero));
    std::vector<int> barracks;  // found once rather than for each kind of soldier: a city view is asked for often
    for (const auto& [id, building] : buildingsOf(owner))
        if (kindOf(owner, building) == BuildingKind::Barracks) barracks.push_back(id);
    for (const Row& kind : owner.world().table("Soldier.xml").rows) {
        const int soldierId = kind.number("Id");
        view.levels.push_back(
            {static_cast<uint16_t>(soldierId), static_cast<uint8_t>(soldierLevel(owner, soldierId) - 1)});
        for (const int id : barracks) {
            if (const int count = housedSoldiers(owner, id, soldierId); count > 0)
                view.garrisons[id].push_back({static_cast<uint16_t>(soldierId), static_cast<uint16_t>(count)});
        }
    }
    return view;
}

// In the order that the game needs: heroes before the sites that they stand on, levels before the soldiers,
// buildings before their garrisons, and the role last, which starts the battle or the visit.
void sendView(Account& receiver, const CityView& view) {
    receiver.send(MSG_RESP_HERO_EQUIP{.isLast = 1, .isFirst = 1, .userId = view.id});
    std::span<const MSG_RESP_HEROINFO_TEMP> heroes = view.heroes;
    do {
        MSG_RESP_HEROINFO page{.userId = view.id};
        page.count = FillEntries(page.heroes, heroes);
        heroes = heroes.subspan(page.count);
        receiver.send(page);
    } while (!heroes.empty());
    receiver.send(MSG_RESP_EXTENDHEROINFO{.userId = view.id}, kEnemyExtendHeroInfoId);
    receiver.send(MSG_RESP_EXTEND_HERO_INFO2{.userId = view.id}, kEnemyExtendHeroInfo2Id);
    MSG_RESP_SOLDIERLEVEL levels{.userId = view.id, .upgradingId = -1};
    levels.count = FillEntries(levels.levels, view.levels);
    receiver.send(levels);
    std::span<const BuildingEntry> buildings = view.buildings;
    do {
        MSG_RESP_BUILDINFO page{.userId = view.id};
        page.count = FillEntries(page.buildings, buildings);
        buildings = buildings.subspan(page.count);
        page.isLast = buildings.empty();
        receiver.send(page);
    } while (!buildings.empty());
    for (const auto& [barracks, soldiers] : view.garrisons) {
        MSG_RESP_SOLDIERINFO garrison{.buildingId = static_cast<uint16_t>(barracks), .userId = view.id};
        garrison.count = FillEntries(garrison.soldiers, soldiers);
        receiver.send(garrison);
    }
    receiver.send(MSG_RESP_BUILDINGBINDHERO{.userId = view.id});
    receiver.send(MSG_RESP_DECORATIONS{.userId = view.id});
    receiver.send(MSG_DBSERVER_ROLEINFO{.userId = view.id,
                                        .name = view.name,
                                        .honor = view.winHonour,
                                        .plunderScale = view.plunderScale,
                                        .levelIndex = static_cast<uint8_t>(std::max(view.level - 1, 0)),
                                        .battlePower = view.power,
                                        .friendFlag = view.likeState});
}

// ---- Setting a battle up

uint32_t nextBattleId(World& world) {
    return ++world.state<BattleNumbers>().last;
}

std::vector<int> heroesOnSites(const Account& account) {
    std::vector<int> heroes;
    for (const Building& building : std::views::values(buildingsOf(account))) {
        if (kindOf(account, building) != BuildingKind::HeroSite || building.heroId == Building::kNoHero) continue;
        const auto hero = heroesOf(account).find(building.heroId);
        if (hero != heroesOf(account).end() && hero->second.revivesAt <= account.now()) heroes.push_back(hero->first);
    }
    return heroes;
}

// The battle's seed and reporting mode, and the heroes that may join it.
void sendBattleKeys(Account& account, const RunningBattle& battle, std::optional<uint32_t> shared = {}) {
    // The scripted practice battle plays alike for everyone, and leaves the world's dice to the rest of the game.
    constexpr int kPracticeDungeon = 0;
    constexpr uint32_t kPracticeSeed = 1;
    const bool practice = battle.kind == BattleKind::Dungeon && battle.opponent == kPracticeDungeon;
    const auto seed = shared     ? *shared
                      : practice ? kPracticeSeed
                                 : static_cast<uint32_t>(account.world().random(1, INT32_MAX));
    account.send(
        MSG_RESP_BATTLE_OPERATION{.seed = seed, .reportMode = battle.mode, .receiver = BattleReceiver::Battle});
    MSG_RESP_BATTLEBASEHERO allowed{};
    allowed.count = FillEntries(allowed.heroIds, heroesOnSites(account));
    account.send(allowed);
}

RunningBattle& running(Account& account) {
    return account.transient<RunningBattle>();
}

RunningBattle begin(Account& account, BattleKind kind, int64_t opponent, std::string name) {
    return {.active = true,
            .kind = kind,
            .opponent = opponent,
            .opponentName = std::move(name),
            .mode = account.world().options().battleReportMode};
}

void aimAt(RunningBattle& battle, Account& account, const CityView& view) {
    World& world = account.world();
    for (const BuildingEntry& entry : view.buildings)
        battle.buildings[entry.buildingId] =
            targetOf(world, entry.baseId, entry.levelIndex + 1, entry.stored, view.plunderScale);
    for (const std::vector<SoldierCount>& garrison : std::views::values(view.garrisons))
        for (const SoldierCount& soldiers : garrison) battle.defendersHeld[soldiers.soldierId] += soldiers.count;
    for (const MSG_RESP_HEROINFO_TEMP& entry : view.heroes) {
        const Hero hero{.id = entry.heroId, .baseId = entry.baseId, .exp = entry.exp};
        battle.defenderHeroes[hero.id] = {hero.baseId, heroLevel(account, hero)};
    }
}

int searchPrice(const Account& account) {
    const double power = balance(account, Currency::BattlePower);
    return std::min(kSearchPriceMost, static_cast<int>(power / kSearchPricePerPower + kSearchPriceBase));
}

void refuseAttack(Account& account, MSG_RESP_BATTLEPLAYER::Result result, std::string_view reason) {
    account.refuse(MSG_RESP_BATTLEPLAYER{.result = result}, reason);
}

// A search finds the next rival; a target names a player, or a rival to strike again. Either way the attack costs
// the price the game shows for it, gems making up for missing gold once the player has agreed to them, and only
// after the target is known to be open to it: a refusal takes nothing.
void attack(Account& account, const MSG_REQUEST_BATTLEPLAYER& request) {
    World& world = account.world();
    CityView view;
    const bool search = request.targetId == -1;
    if (search) {
        if (rivalCount(world) == 0) return refuseAttack(account, MSG_RESP_BATTLEPLAYER::kNobody, "no rivals");
    } else if (!rivalNumber(world, request.targetId)) {
        Account* target = request.targetId == account.id() ? nullptr : world.find(request.targetId);
        if (!target) return refuseAttack(account, MSG_RESP_BATTLEPLAYER::kNobody, "no such player");
        if (isProtected(*target))
            return refuseAttack(account, MSG_RESP_BATTLEPLAYER::kShielded, "the target is shielded");
        if (sameGuild(account, *target))
            return refuseAttack(account, MSG_RESP_BATTLEPLAYER::kNobody, "the target is a member of the same guild");
    }
    if (!pay(account, {Currency::Money, searchPrice(account)}, true))
        return refuseAttack(account, MSG_RESP_BATTLEPLAYER::kTooPoor, "cannot pay for the attack");
    if (search) {
        int& next = account.state<RaidBook>().nextRival;
        next %= rivalCount(world);
        view = rivalView(world, next + 1);
        next = (next + 1) % rivalCount(world);
    } else if (const int number = rivalNumber(world, request.targetId)) {
        view = rivalView(world, number);
    } else {
        view = playerView(*world.find(request.targetId));
    }

    endProtection(account);
    RunningBattle battle = begin(account, search ? BattleKind::Raid : BattleKind::Revenge, view.id, view.name);
    battle.opponentIsPlayer = view.id < kFirstRivalId;
    battle.opponentPower = view.power;
    // As the loot panel shows it: a city found by a search pays its honour, a city struck back at pays none.
    battle.winHonour = search ? view.winHonour : 0;
    battle.battleId = nextBattleId(world);
    aimAt(battle, account, view);
    account.send(MSG_RESP_BATTLEPLAYER{
        .result = MSG_RESP_BATTLEPLAYER::kFound, .targetId = view.id, .reportId = battle.battleId});
    sendBattleKeys(account, battle);
    sendView(account, view);
    running(account) = std::move(battle);
}

// A league step storms its rival's city as a raid does; a step that may not be fought now finds nobody.
void attackLeague(Account& account, const MSG_REQUEST_LEAGUEPLAYER& request) {
    World& world = account.world();
    const std::optional<int> rival = leagueRival(account, request.step);
    if (!rival || !rivalRow(world, *rival)) return account.send(MSG_RESP_LEAGUEPLAYER{.opponentId = -1});
    const CityView view = rivalView(world, *rival);
    RunningBattle battle = begin(account, BattleKind::League, view.id, view.name);
    battle.battleId = nextBattleId(world);
    aimAt(battle, account, view);
    account.send(MSG_RESP_LEAGUEPLAYER{.opponentId = view.id});
    sendBattleKeys(account, battle);
    sendView(account, view);
    running(account) = std::move(battle);
}

void visit(Account& account, const MSG_REQUEST_CHOOSEPLAYER& request) {
    World& world = account.world();
    if (const int number = rivalNumber(world, request.targetId)) return sendView(account, rivalView(world, number));
    // A member of the content's guilds lives in one of the rivals' cities, always the same.
    if (const auto member = contentMember(world, request.targetId); member && rivalCount(world) > 0) {
        CityView view = rivalView(world, member->place % rivalCount(world) + 1);
        view.id = request.targetId;
        view.name = member->name;
        view.power = static_cast<uint32_t>(std::max(0, member->power));
        return sendView(account, view);
    }
    Account* owner = request.targetId == account.id() ? nullptr : world.find(request.targetId);
    // Without a city to show, the game's own role record ends the visit's interlude at home.
    if (!owner) return account.send(world.roleInfo(account));
    CityView view = playerView(*owner);
    view.likeState = likeStateOf(account, *owner);
    sendView(account, view);
}

// 1806, 1804, 1805, 1809 and 1801: heroes, buildings, garrisons, tower heroes, and the go-ahead.
void sendDungeon(Account& account, const DungeonLayout& layout) {
    MSG_RESP_ECTYPEHERO heroes{};
    std::vector<EctypeHero> entries;
    for (const DungeonHero& hero : layout.heroes)
        entries.push_back({.siteBuildingId = static_cast<int16_t>(hero.siteBuildingId),
                           .baseId = static_cast<uint16_t>(hero.baseId),
                           .level = static_cast<uint8_t>(hero.level),
                           .heroId = static_cast<uint8_t>(hero.heroId),
                           .skillLevelIndex = static_cast<uint8_t>(std::max(hero.skillLevel - 1, 0))});
    heroes.count = FillEntries(heroes.heroes, entries);
    account.send(heroes);

    std::span<const EctypeBuilding> buildings = layout.buildings;
    do {
        MSG_RESP_ECTYPEBUILDING page{};
        page.count = FillEntries(page.buildings, buildings);
        buildings = buildings.subspan(page.count);
        page.isLast = buildings.empty();
        account.send(page);
    } while (!buildings.empty());

    std::vector<EctypeSoldier> soldiers;
    for (const DungeonSoldiers& group : layout.soldiers)
        soldiers.push_back({.buildingId = static_cast<uint16_t>(group.buildingId),
                            .soldierId = static_cast<int16_t>(group.soldierId),
                            .count = static_cast<uint16_t>(group.count),
                            .level = static_cast<uint8_t>(group.level)});
    MSG_RESP_ECTYPESOLDIER garrisons{};
    garrisons.count = FillEntries(garrisons.soldiers, soldiers);
    account.send(garrisons);

    MSG_RESP_ECTYPE_BUILDING_PLUS towers{};
    towers.count = std::min<uint16_t>(static_cast<uint16_t>(layout.towerHeroes.size()), std::size(towers.entries));
    std::copy_n(layout.towerHeroes.begin(), towers.count, towers.entries);
    account.send(towers);
    account.send(MSG_RESP_ECTYPEINFO{.dungeonId = static_cast<uint16_t>(layout.dungeonId)});
}

void attackDungeon(Account& account, const MSG_REQUEST_ECTYPEINFO& request) {
    const auto dungeonId = static_cast<int>(std::min<uint32_t>(request.dungeonId, UINT16_MAX));
    const DungeonLayout* layout = dungeonLayout(account.world(), dungeonId);
    const DungeonRefusal refusal = layout ? mayAttackDungeon(account, dungeonId) : DungeonRefusal::kUnknown;
    if (refusal != DungeonRefusal::kNone) {
        return account.refuse(MSG_RESP_ECTYPEINFO{.dungeonId = static_cast<uint16_t>(dungeonId), .refused = refusal},
                              "the dungeon is unknown, locked or out of attempts");
    }
    RunningBattle battle = begin(account, BattleKind::Dungeon, dungeonId, {});
    for (const EctypeBuilding& entry : layout->buildings)
        battle.buildings[entry.buildingId] =
            targetOf(account.world(), entry.baseId, entry.levelIndex + 1, entry.stored, kWholePlunder);
    // So that the result can list the garrison's fallen.
    for (const DungeonSoldiers& group : layout->soldiers) battle.defendersHeld[group.soldierId] += group.count;
    for (const DungeonHero& hero : layout->heroes) battle.defenderHeroes[hero.heroId] = {hero.baseId, hero.level};
    sendBattleKeys(account, battle);
    sendDungeon(account, *layout);
    running(account) = std::move(battle);
}

// ---- During the battle

// A soldier whose barracks is not known is taken from the one that holds the most of that kind.
// The barracks that the soldier was taken from, 0 when none housed one.
int takeSoldier(Account& account, int soldierId, int barracksId) {
    if (takeSoldiers(account, barracksId, soldierId, 1)) return barracksId;
    int fullest = 0;
    int most = 0;
    for (const auto& [id, building] : buildingsOf(account)) {
        const int count =
            kindOf(account, building) == BuildingKind::Barracks ? housedSoldiers(account, id, soldierId) : 0;
        if (count > most) most = count, fullest = id;
    }
    return most > 0 && takeSoldiers(account, fullest, soldierId, 1) ? fullest : 0;
}

bool loseSoldier(Account& account, int soldierId, int barracksId) {
    return takeSoldier(account, soldierId, barracksId) != 0;
}

void ownLoss(Account& account, const MSG_REQUEST_BATTLELOSING& request) {
    RunningBattle& battle = running(account);
    if (request.kind == kSpellCast) {
        // A charge is used up whether or not a battle is known to run: the spell has been cast.
        if (!takeSpell(account, request.unitId)) return;
        return;
    }
    if (request.kind == kBuffUsed) {
        const int percent = useGuildBuffCharge(account, request.unitId);
        if (battle.active && battle.mode == 0) battle.plunderBonus += static_cast<float>(percent) / 100.0f;
        return;
    }
    // The own city under a siege or a trial: what falls of its garrison and its heroes is lost as the game shows it.
    if (ownCityUnderAttack(account)) {
        if (request.kind == kSoldier) loseSoldier(account, request.unitId, request.extra);
        if (request.kind == kHero && heroesOf(account).contains(request.unitId)) heroesFell(account, {request.unitId});
        return;
    }
    if (request.kind == kHero && best3HeroFell(account, true, request.unitId)) return;
    if (request.kind == kHero && sandTableHeroFell(account, true, request.unitId)) return;
    if (request.kind == kHero && torchHeroFell(account, request.unitId)) return;
    if (!battle.active || battle.mode != 0) return;
    if (request.kind == kSoldier) {
        const int barracks = takeSoldier(account, request.unitId, request.extra);
        if (barracks == 0) return;
        ++battle.soldiersLost[request.unitId];
        ++battle.soldiersTakenFrom[{barracks, request.unitId}];
    } else if (request.kind == kHero && heroesOf(account).contains(request.unitId) &&
               !isIn(battle.heroesFallen, request.unitId)) {
        battle.heroesFallen.push_back(request.unitId);
    }
}

void defenderLoss(Account& account, const MSG_REQUEST_DEFENDERBATTLELOSING& request) {
    // In a siege the player defends, and what falls are the attackers.
    if (ownCityUnderAttack(account)) return attackerFell(account, request.kind, request.unitId);
    if (request.kind == kHero && best3HeroFell(account, false, request.unitId)) return;
    if (request.kind == kHero && sandTableHeroFell(account, false, request.unitId)) return;
    RunningBattle& battle = running(account);
    if (!battle.active || battle.mode != 0) return;
    if (request.kind == kBuilding && battle.buildings.contains(request.extra)) battle.destroyed.insert(request.extra);
    if (request.kind == kSoldier) {
        int& lost = battle.defendersLost[request.unitId];
        lost = std::min(lost + 1, battle.defendersHeld[request.unitId]);
    }
    if (request.kind == kHero && battle.defenderHeroes.contains(request.unitId) &&
        !isIn(battle.defenderHeroesFallen, request.unitId))
        battle.defenderHeroesFallen.push_back(request.unitId);
}

void heroLaid(Account& account, const MSG_REQUEST_BATTLELAYHERO& request) {
    RunningBattle& battle = running(account);
    if (!battle.active || !isIn(heroesOnSites(account), request.heroId)) return;
    if (!isIn(battle.heroesLaid, request.heroId)) battle.heroesLaid.push_back(request.heroId);
}

// What a guild buff adds to loot taken, as the game adds it to the raider's gauges in the battle.
int bonusOn(int taken, float bonus) {
    return static_cast<int>(static_cast<float>(taken) + static_cast<float>(taken) * bonus) - taken;
}

// Each building gives at most its share, however often or much the game reports; what the guild buffs used so far
// add comes with each report, as the game's gauges count it.
void plunder(Account& account, const MSG_REQUEST_GETBATTLERESOURCE& request) {
    RunningBattle& battle = running(account);
    if (!battle.active || battle.mode != 0) return;
    int money = 0;
    int crystal = 0;
    for (const PlunderEntry& entry : Received(request, request.entries, request.count)) {
        const auto target = battle.buildings.find(static_cast<int>(entry.buildingId));
        if (target == battle.buildings.end()) continue;
        const int64_t amount = entry.amount;
        if (target->second.money > 0) {
            int& taken = battle.plunderedMoney[target->first];
            const int before = taken;
            taken = static_cast<int>(std::min<int64_t>(target->second.money, taken + amount));
            money += taken - before;
        } else if (target->second.crystal > 0) {
            int& taken = battle.plunderedCrystal[target->first];
            const int before = taken;
            taken = static_cast<int>(std::min<int64_t>(target->second.crystal, taken + amount));
            crystal += taken - before;
        }
    }
    battle.bonusMoney += bonusOn(money, battle.plunderBonus);
    battle.bonusCrystal += bonusOn(crystal, battle.plunderBonus);
}

void operations(Account& account, const MSG_REQUEST_CLIENT_OPERATION& report) {
    RunningBattle& battle = running(account);
    if (!battle.active || battle.mode != 1) return;
    for (const OperationEntry& entry : Received(report, report.entries, report.count)) {
        const int kind = entry.kindAndMarks & OperationEntry::kKindMask;
        if (kind == OperationEntry::kSoldierDropped) ++battle.soldiersLaid[entry.id];
        if (kind == OperationEntry::kHeroDropped && !isIn(battle.heroesLaid, entry.id))
            battle.heroesLaid.push_back(entry.id);
    }
}

// The game says that the fight has begun, and tells of the soldiers laid so far; what fell is reported apart.
void beginBattle(Account& account, const MSG_REQUEST_BEGINBATTLE&) {
    RunningBattle& battle = running(account);
    if (battle.active) battle.begun = true;
}
void soldiersLaid(Account&, const MSG_REQUEST_BATTLELAYSOLDIERS&) {}

// ---- The end

uint8_t resultOf(const RunningBattle& battle) {
    int64_t total = 0;
    int64_t destroyed = 0;
    bool centreFell = false;
    for (const auto& [id, target] : battle.buildings) {
        if (!target.counts) continue;
        total += target.fullHp;
        if (!battle.destroyed.contains(id)) continue;
        destroyed += target.fullHp;
        centreFell = centreFell || target.centre;
    }
    const int percent =
        total == 0 ? kRazed : static_cast<int>((static_cast<double>(destroyed) / total + kRounding) * kRazed);
    return static_cast<uint8_t>(std::min(percent, kRazed) | (centreFell ? kCentreFell : 0));
}

int sum(const std::map<int, int>& amounts) {
    int total = 0;
    for (const int amount : std::views::values(amounts)) total += amount;
    return total;
}

// In reporting mode the server does not know who came back, so every soldier laid counts as spent.
void spendLaidSoldiers(Account& account, RunningBattle& battle) {
    for (const auto& [soldierId, count] : battle.soldiersLaid) {
        for (int i = 0; i < count; ++i) {
            const int barracks = takeSoldier(account, soldierId, -1);
            if (barracks == 0) break;
            ++battle.soldiersLost[soldierId];
            ++battle.soldiersTakenFrom[{barracks, soldierId}];
        }
    }
}

void takeFromDefender(World& world, const RunningBattle& battle, int money, int crystal) {
    if (const int rival =
            battle.kind == BattleKind::Dungeon || battle.opponentIsPlayer ? 0 : rivalNumber(world, battle.opponent)) {
        RivalLosses::Loss& loss = rivalLoss(world, rival);
        loss.money += money;
        loss.crystal += crystal;
        return;
    }
    Account* defender = battle.opponentIsPlayer ? world.find(battle.opponent) : nullptr;
    if (!defender) return;
    setBalance(*defender, Currency::Money, std::max(balance(*defender, Currency::Money) - money, 0));
    setBalance(*defender, Currency::Crystal, std::max(balance(*defender, Currency::Crystal) - crystal, 0));
}

// A detail section: "kind,count" for each kind that fell, joined by '#'.
std::string fallenOf(const std::map<int, int>& lost) {
    std::string section;
    for (const auto& [soldierId, count] : lost) {
        if (count <= 0) continue;
        if (!section.empty()) section += '#';
        section += std::to_string(soldierId) + ',' + std::to_string(count);
    }
    return section;
}

// Detail sections: the defender's units; the attacker's units; in each the fallen heroes come after the soldiers, each
// by the kind that the game's tables know it by and with its level; spells; buffs. The result and the mail's report
// both read it.
std::string detailOf(const Account& account, const RunningBattle& battle) {
    std::string defenders = fallenOf(battle.defendersLost);
    for (const int heroId : battle.defenderHeroesFallen) {
        const auto& [kind, level] = battle.defenderHeroes.at(heroId);
        if (!defenders.empty()) defenders += '#';
        defenders += std::to_string(kind) + ',' + std::to_string(level);
    }
    std::string attackers = fallenOf(battle.soldiersLost);
    for (const int heroId : battle.heroesFallen) {
        const auto hero = heroesOf(account).find(heroId);
        if (hero == heroesOf(account).end()) continue;
        if (!attackers.empty()) attackers += '#';
        attackers += std::to_string(hero->second.baseId) + ',' + std::to_string(heroLevel(account, hero->second));
    }
    return defenders + ";" + attackers + ";;";
}

std::map<BattleKind, RaidJudge>& judges() {
    static std::map<BattleKind, RaidJudge> registered;
    return registered;
}

void judge(Account& account, RunningBattle& battle, const RaidJudge& judgeOfMode) {
    const uint8_t result = resultOf(battle);
    FinishedBattle finished{.battleId = battle.battleId,
                            .kind = battle.kind,
                            .attacker = account.id(),
                            .opponent = battle.opponent,
                            .opponentName = battle.opponentName,
                            .result = result,
                            .percent = percentOf(result),
                            .stars = starsOf(result),
                            .at = account.now()};
    for (const auto& [soldierId, count] : battle.soldiersLost) finished.soldiersLost.push_back({soldierId, count});
    for (const auto& [soldierId, count] : battle.defendersLost)
        if (count > 0) finished.defendersLost.push_back({soldierId, count});
    if (finished.stars > 0) {
        finished.heroesFallen = battle.heroesFallen;
        heroesFell(account, battle.heroesFallen);
    } else {
        // As the game books it: a lost fight gives back the soldiers that it cost.
        for (const auto& [where, count] : battle.soldiersTakenFrom)
            returnSoldiers(account, where.first, where.second, count);
        finished.soldiersLost.clear();
    }
    battle = {};
    judgeOfMode(account, finished);
}

// Answers the battle under way with its result, pays what it brought and files it.
void settle(Account& account, RunningBattle& battle) {
    if (battle.mode == 1) spendLaidSoldiers(account, battle);
    if (const auto judged = judges().find(battle.kind); judged != judges().end())
        return judge(account, battle, judged->second);

    const uint8_t result = battle.settled.value_or(resultOf(battle));
    const int stars = starsOf(result);
    const std::string detail = detailOf(account, battle);
    MSG_RESP_FINISHBATTLE answer{.result = result, .detail = detail};
    // The defender loses what was taken from it, as far as the raider's stores held it; the guild buffs' share comes on
    // top of it, and is no one's loss.
    const int plunderedMoney = sum(battle.plunderedMoney);
    const int plunderedCrystal = sum(battle.plunderedCrystal);
    int money = store(account, Currency::Money, int64_t{plunderedMoney} + battle.bonusMoney);
    int crystal = store(account, Currency::Crystal, int64_t{plunderedCrystal} + battle.bonusCrystal);
    takeFromDefender(account.world(), battle, std::min(money, plunderedMoney), std::min(crystal, plunderedCrystal));

    std::vector<std::pair<int, int>> experience;  // hero id, new total
    if (battle.kind == BattleKind::Dungeon) {
        const DungeonOutcome outcome =
            finishDungeonBattle(account, static_cast<int>(battle.opponent), stars, battle.heroesLaid);
        money += outcome.money;
        crystal += outcome.crystal;
        answer.honor = outcome.honor;
        answer.heroClips = outcome.heroClips;
        answer.experience = outcome.experience;
        for (const DungeonOutcome::HeroExperience& hero : outcome.heroes)
            experience.emplace_back(hero.heroId, hero.exp);
    } else {
        const int gained = percentOf(result) * kExperiencePerPercent;
        for (const int heroId : battle.heroesLaid) {
            if (Hero* hero = changeHero(account, heroId)) {
                hero->exp += gained;
                experience.emplace_back(heroId, hero->exp);
                answer.experience = gained;
            }
        }
    }
    if (stars > 0 && battle.winHonour > 0) answer.honor = earn(account, Currency::Honor, battle.winHonour);
    if (battle.kind == BattleKind::League && stars > 0)
        answer.leagueHonor = static_cast<uint16_t>(std::min<int>(winLeagueStep(account), UINT16_MAX));
    answer.money = money;
    answer.crystal = crystal;
    answer.experienceFlag = experience.empty() ? 0 : 1;
    for (const auto& [heroId, total] : experience) {
        if (answer.heroCount == std::size(answer.heroIds)) break;
        answer.heroIds[answer.heroCount] = static_cast<uint8_t>(heroId);
        answer.heroExperience[answer.heroCount++] = total;
    }
    account.send(answer);
    heroesFell(account, battle.heroesFallen);

    FinishedBattle finished{.battleId = battle.battleId,
                            .kind = battle.kind,
                            .attacker = account.id(),
                            .opponent = battle.opponent,
                            .opponentName = battle.opponentName,
                            .result = result,
                            .percent = percentOf(result),
                            .stars = stars,
                            .money = money,
                            .crystal = crystal,
                            .honor = answer.honor,
                            .heroesFallen = battle.heroesFallen,
                            .detail = detail,
                            .at = account.now()};
    for (const auto& [soldierId, count] : battle.soldiersLost) finished.soldiersLost.push_back({soldierId, count});
    for (const auto& [soldierId, count] : battle.defendersLost)
        if (count > 0) finished.defendersLost.push_back({soldierId, count});
    battle = {};
    battle::tellFinished(account, finished);
}

bool fightHasBegun(const RunningBattle& battle) {
    return !battle.destroyed.empty() || !battle.soldiersLost.empty() || !battle.soldiersLaid.empty() ||
           !battle.heroesLaid.empty() || !battle.plunderedMoney.empty() || !battle.plunderedCrystal.empty();
}

// A city scouted and left before its fight began was never raided: nobody hears of it, and the search's price is all
// it cost.
bool leftWhileScouting(const RunningBattle& battle) {
    const bool raid = battle.kind == BattleKind::Raid || battle.kind == BattleKind::Revenge;
    return raid && !battle.begun && !fightHasBegun(battle);
}

void leaveTheCity(Account& account, RunningBattle& battle) {
    battle = {};
    account.send(MSG_RESP_FINISHBATTLE{});
}

void finish(Account& account, const MSG_REQUEST_FINISHBATTLE& request) {
    if (ownCityUnderAttack(account)) return finishDefence(account);
    if (finishBest3Round(account)) return;
    if (finishSandTableBattle(account)) return;
    RunningBattle& battle = running(account);
    // A finish without a battle, or a second one, changes nothing; the game drops the refusal unless it still shows
    // a battle, which the refusal then ends. A siege between its waves has no battle under way, and ends lost.
    if (!battle.active && endSiegeRun(account)) return;
    if (!battle.active)
        return account.refuse(MSG_RESP_FINISHBATTLE{.refused = MSG_RESP_FINISHBATTLE::kRefused},
                              "no battle is running");
    if (leftWhileScouting(battle)) return leaveTheCity(account, battle);
    settle(account, battle);
}

// Whether the player's VIP level lets a raid on this opponent be won at once: the opponent's strength, in thousandths
// of the player's, may not pass the level's limit.
bool weakEnoughForQuickRaid(const Account& account, const RunningBattle& battle) {
    const int64_t power = balance(account, Currency::BattlePower);
    if (power <= 0) return true;
    return int64_t{battle.opponentPower} * 1000 / power <= privilegeLimit(account, VipPrivilege::QuickRaid);
}

// A VIP's quick raid: the prepared raid is won outright, with everything that it could plunder and nothing lost.
void quickRaid(Account& account, const MSG_REQUEST_CLEANROBPLAYER&) {
    RunningBattle& battle = running(account);
    const auto refuse = [&](std::string_view why) {
        account.refuse(MSG_RESP_FINISHBATTLE{.refused = MSG_RESP_FINISHBATTLE::kRefused}, why);
    };
    if (!battle.active || (battle.kind != BattleKind::Raid && battle.kind != BattleKind::Revenge))
        return refuse("no raid is being prepared");
    if (fightHasBegun(battle)) return refuse("the fight has begun");
    if (!weakEnoughForQuickRaid(account, battle)) return refuse("the opponent is too strong for a quick raid");
    if (!usePrivilege(account, VipPrivilege::QuickRaid)) return refuse("no quick raid is left today");
    for (const auto& [id, target] : battle.buildings) {
        if (target.counts) battle.destroyed.insert(id);
        if (target.money > 0) battle.plunderedMoney[id] = target.money;
        if (target.crystal > 0) battle.plunderedCrystal[id] = target.crystal;
    }
    settle(account, battle);
}

const auto kBattles = Feature()
                          .handles(attack)
                          .handles(attackLeague)
                          .handles(visit)
                          .handles(attackDungeon)
                          .hears(ownLoss)
                          .hears(defenderLoss)
                          .hears(heroLaid)
                          .hears(plunder)
                          .hears(operations)
                          .hears(beginBattle)
                          .hears(soldiersLaid)
                          .handles(finish)
                          .handles(quickRaid);

}  // namespace

uint32_t newBattleNumber(World& world) {
    return nextBattleId(world);
}

void beginBossBattle(Account& account, BattleKind kind, int64_t bossId, std::string name) {
    RunningBattle battle = begin(account, kind, bossId, std::move(name));
    battle.settled = 0;  // a boss that nobody reports hurt stands
    sendBattleKeys(account, battle);
    running(account) = std::move(battle);
}

void beginCampBattle(Account& account, BattleKind kind, int64_t campId, std::string name,
                     std::span<const EctypeBuilding> buildings, uint32_t seed) {
    RunningBattle battle = begin(account, kind, campId, std::move(name));
    for (const EctypeBuilding& entry : buildings)
        battle.buildings[entry.buildingId] =
            targetOf(account.world(), entry.baseId, entry.levelIndex + 1, entry.stored, kWholePlunder);
    sendBattleKeys(account, battle, seed);
    running(account) = std::move(battle);
}

void settleBossBattle(Account& account, BattleKind kind, uint8_t result) {
    RunningBattle& battle = running(account);
    if (battle.active && battle.kind == kind) battle.settled = result;
}

int64_t bossUnderAttack(Account& account, BattleKind kind) {
    const RunningBattle& battle = running(account);
    return battle.active && battle.kind == kind ? battle.opponent : 0;
}

bool raidCity(Account& account, BattleKind kind, int64_t targetId, const std::string& name) {
    World& world = account.world();
    CityView view;
    if (Account* owner = targetId == account.id() ? nullptr : world.find(targetId)) {
        view = playerView(*owner);
    } else {
        if (rivalCount(world) == 0 || targetId <= 0) return false;
        view = rivalView(world, static_cast<int>(targetId % rivalCount(world)) + 1);
        view.id = targetId;
        view.name = name;
    }
    RunningBattle battle = begin(account, kind, view.id, view.name);
    battle.opponentIsPlayer = view.id < kFirstRivalId && world.find(view.id) != nullptr;
    battle.battleId = nextBattleId(world);
    aimAt(battle, account, view);
    sendBattleKeys(account, battle);
    sendView(account, view);
    running(account) = std::move(battle);
    return true;
}

namespace {

std::vector<RivalHero> heroesOfCity(const Row* rival) {
    std::vector<RivalHero> heroes;
    if (!rival) return heroes;
    for (const Row& hero : rival->rows)
        if (hero.name == "Hero")
            heroes.push_back({.id = hero.number("Id"), .baseId = hero.number("BaseId"), .level = hero.number("Level")});
    return heroes;
}

}  // namespace

std::vector<RivalHero> rivalHeroesOf(World& world, int64_t memberId) {
    if (rivalCount(world) == 0 || memberId <= 0) return {};
    return heroesOfCity(rivalRow(world, static_cast<int>(memberId % rivalCount(world)) + 1));
}

std::vector<RivalHero> rivalCityHeroes(World& world, int64_t rivalId) {
    const int number = rivalNumber(world, rivalId);
    return number == 0 ? std::vector<RivalHero>{} : heroesOfCity(rivalRow(world, number));
}

bool judgesRaids(BattleKind kind, RaidJudge judgeOfMode) {
    judges()[kind] = std::move(judgeOfMode);
    return true;
}

std::vector<RivalStanding> rivalStandings(World& world) {
    std::vector<RivalStanding> rivals;
    for (int number = 1; number <= rivalCount(world); ++number)
        if (const Row* row = rivalRow(world, number))
            rivals.push_back({.userId = kFirstRivalId + number,
                              .name = row->text("Name"),
                              .power = row->number("Power") + rivalGains(world, number).power});
    return rivals;
}

}  // namespace server
