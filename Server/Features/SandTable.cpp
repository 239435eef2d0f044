// The sand table of each player: a board of 81 plots in spiral order that open as the table's level rises, resource
// fields that produce blue essence while the player is away, monsters and events that turn up on the server's clock,
// action points that come back with time and can be bought, and advanced events that bring a treasure chest.
//
// Its answers come in the order that the game loads by: the map information (2113) first, then the resource
// buildings, events and monsters (2116, 2117, 2118) and the advanced events (2135).
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Net/Messages/SandTable.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/SandTable.h"
#include "Server/Features/Teams.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kCells = 81;
// The board is 9 by 9, so kCells must stay the square of this. The side has to be odd, for the
// spiral starts from a middle cell.
constexpr int kSide = 9;
constexpr int kEssenceLimit = kSandTableEssenceLimit;
constexpr int kChestSeconds = 10 * 60;
constexpr int kBoxes = 3;
// Priced by how many boxes are open already, not by which box is chosen: all three cost 100 + 300
// + 600 = 1000 in any order.
constexpr uint32_t kBoxPrices[kBoxes] = {100, 300, 600};
constexpr int kEventExp = 40;
constexpr int kMonsterExp = 60;
constexpr int kMonsterEssence = 300;
constexpr uint8_t kDefaultSpRestore = 30;  // seconds an action point, when the table names none

enum PlotType { kStart = 0, kResource = 1, kContested = 2, kEvent = 3, kMonster = 4 };

// The merchant stays this long, and offers these goods: its keys, and the chests' lesser finds. Among them it always
// brings one good for gold and one for crystal, whose shortfall gems make up.
constexpr int kShopSeconds = 300;
enum PriceKind { kPriceRedEssence = 1, kPriceBlueEssence = 2, kPriceMoney = 4, kPriceCrystal = 5, kPriceGems = 6 };
constexpr int kCopperKey = 71, kSilverKey = 72, kGoldKey = 73;
// The price is for one unit, and buyGood multiplies it by the count: two copper keys at 150 cost
// 300.
struct Offer {
    int item, count, priceKind, price;
};
constexpr Offer kOffers[] = {{kCopperKey, 2, kPriceBlueEssence, 150},
                             {kSilverKey, 1, kPriceBlueEssence, 500},
                             {kGoldKey, 1, kPriceGems, 60},
                             {1, 3, kPriceBlueEssence, 40},
                             {17, 2, kPriceRedEssence, 15},
                             {86, 2, kPriceBlueEssence, 120},
                             {18, 1, kPriceGems, 25},
                             {72, 2, kPriceRedEssence, 60},
                             {kCopperKey, 1, kPriceMoney, 40000},
                             {86, 3, kPriceMoney, 8000},
                             {kSilverKey, 1, kPriceCrystal, 60000},
                             {1, 2, kPriceCrystal, 12000}};
// openShop draws one offer of each of these kinds before the free draws, so kOffers must keep at
// least one of both.
constexpr int kAlwaysPriced[] = {kPriceMoney, kPriceCrystal};
constexpr size_t kGoods = kEventShopSlots;

// State 1 means done and any other state active. A done entry stays in its map, so the game can
// still be told of it, until spawn puts a new one on the same cell.
struct Entry {
    int id = 0;  // the event's id, or the monster team's
    int state = 0;
    SAVED_FIELDS(id, state)
};

struct Resource {
    int level = 1;
    // Kept with its fraction, because production is counted in short stretches: rounding each time
    // would lose the small gains.
    double stored = 0;
    SAVED_FIELDS(level, stored)
};

// The size of `opened` is kBoxes once a chest has stood and zero before, so readers check it
// before they index.
struct Chest {
    int cell = -1;
    int state = 0;
    Time endsAt = 0;
    std::vector<int> opened;  // item id by box, 0 while closed
    SAVED_FIELDS(cell, state, endsAt, opened)
};

// The merchant's goods, while an advanced event keeps the shop open.
struct Good {
    int item = 0;
    int count = 0;
    int priceKind = 0;
    int price = 0;  // a unit
    bool bought = false;
    SAVED_FIELDS(item, count, priceKind, price, bought)
};

// The shop is open while endsAt lies ahead and there are goods. An empty Shop therefore means
// closed, and trigger closes it by assigning one.
struct Shop {
    Time endsAt = 0;
    std::vector<Good> goods;
    SAVED_FIELDS(endsAt, goods)
};

// One per player, reached through tableOf. Each field is also named in the SAVED_AS list below, so
// a new one needs its place there as well as here.
struct SandTableState {
    int exp = 0;
    int sp = -1;  // the level's most, once the table is first opened
    // The moment up to which action points are counted, not that of the last request: regainSp
    // moves it on by whole intervals.
    Time spCountedAt = 0;
    int purchases = 0;
    int heroCell = 0;
    std::map<int, Resource> resources;  // by cell
    // Zero marks a table that was never opened. tick leaves such a table alone, and openTable sets
    // it up.
    Time producedAt = 0;
    std::map<int, Entry> events;    // by cell
    std::map<int, Entry> monsters;  // by cell
    Time nextSpawnAt = 0;
    // Stands at -1 while no advanced event waits. tick only brings a new one in that state.
    int advancedCell = -1;
    int advancedDone = 0;
    Time nextAdvancedAt = 0;
    Chest chest;
    // Noted when the battle begins, so that the result goes to this cell even if the team's cell
    // changes meanwhile.
    int fightCell = -1;  // the monster being fought
    bool begun = false;
    std::set<int> fightHeroes;   // the player's heroes in the battle under way
    std::set<int> heroesFallen;  // of those
    int fightRivals = 0;         // the rivals that the battle set up
    std::set<int> rivalsFallen;  // their hero ids
    bool fightForField = false;  // against the holder of the field on fightCell, not its monster
    int advancedEvents = 0;      // triggered so far: they bring a chest and the merchant in turn
    Shop shop;
    SAVED_AS("sandTable", exp, sp, spCountedAt, purchases, heroCell, resources, producedAt, events, monsters,
             nextSpawnAt, advancedCell, advancedDone, nextAdvancedAt, chest, fightCell, begun, fightHeroes,
             heroesFallen, fightRivals, rivalsFallen, fightForField, advancedEvents, shop)
};

// The rows of a table whose rows may sit in one group, as the events' do.
const Row& rowsOf(Account& account, const char* file) {
    // Goes down while a level holds a single row without an Id, which can only be a group. A table
    // with one true row stops at once, because that row has an Id.
    const Row* rows = &account.world().table(file);
    while (rows->rows.size() == 1 && !rows->rows.front().has("Id")) rows = &rows->rows.front();
    return *rows;
}

SandTableState& tableOf(Account& account) {
    return account.state<SandTableState>();
}

const Row& plots(Account& account) {
    return account.world().table("STL_Plot.xml");
}

// The highest Level whose Exp has been reached, whatever the order of the rows, and at least 1.
// With thresholds 0, 100 and 250, an exp of 120 gives level 2. It takes the exp as an argument so
// that gainExp can compare before and after.
int levelOf(Account& account, int exp) {
    int level = 1;
    for (const Row& row : account.world().table("STL_LevelExp.xml").rows)
        if (row.number("Exp") <= exp) level = std::max(level, row.number("Level"));
    return level;
}

// Null when the table has no row for the level. maxSp then gives 0, spawn allows one of each kind,
// and buySp refuses.
const Row* levelRow(Account& account) {
    return account.world().table("STL_LevelExp.xml").find("Level", levelOf(account, tableOf(account).exp));
}

int maxSp(Account& account) {
    const Row* row = levelRow(account);
    return row ? row->number("MaxSP") : 0;
}

// The plots open at the table's level, by cell.
std::vector<const Row*> openPlots(Account& account, int type = -1) {
    const int level = levelOf(account, tableOf(account).exp);
    // These point into the world's table. A negative type, the default, takes plots of every kind.
    std::vector<const Row*> open;
    for (const Row& row : plots(account).rows)
        if (row.number("NeedLv") <= level && (type < 0 || row.number("Type") == type)) open.push_back(&row);
    return open;
}

bool isOpen(Account& account, int cell) {
    return std::ranges::any_of(openPlots(account), [cell](const Row* row) { return row->number("Id") == cell; });
}

// Turns a cell's number into its place on the board. The numbers run outward in square rings round
// the centre: 0 is the middle, 1 to 8 the first ring, 9 to 24 the second. False for a number off
// the board, with x and y left untouched.
bool pointOf(int cell, int& x, int& y) {
    if (cell < 0 || cell >= kCells) return false;
    const int centre = kSide / 2;
    if (cell == 0) return x = y = centre, true;
    // Ring r ends before (2r + 1) squared, so the loop finds the first ring whose end lies beyond
    // the cell: 9 for ring 1, 25 for ring 2.
    int ring = 1;
    while ((2 * ring + 1) * (2 * ring + 1) <= cell) ++ring;
    // The place within the ring, whose four edges have 2 * ring cells each. Cell 10 is in ring 2
    // with offset 10 - 9 = 1, so edge 0 and place 1. With low = 2 that is x = 3, y = 2.
    const int offset = cell - (2 * ring - 1) * (2 * ring - 1);
    const int edge = offset / (2 * ring), place = offset % (2 * ring);
    const int low = centre - ring, high = centre + ring;
    // One entry for each edge, walked from the low corner: along the low row, up the high column,
    // back along the high row and down the low column. Each edge leaves its last corner to the
    // next one, so no cell comes twice.
    const int xs[] = {low + place, high, high - place, low};
    const int ys[] = {low, low + place, high, high - place};
    x = xs[edge];
    y = ys[edge];
    return true;
}

// Steps from one cell to another over open cells; nullopt when there is no way.
std::optional<int> stepsBetween(Account& account, int from, int to) {
    // Marks the open plots with 1. Everything else stays 0 and blocks the way.
    int grid[kSide][kSide] = {};
    for (const Row* row : openPlots(account)) {
        int x = 0, y = 0;
        if (pointOf(row->number("Id"), x, y)) grid[y][x] = 1;
    }
    int fx = 0, fy = 0, tx = 0, ty = 0;
    // The target must be open, but the start need only be on the board, so a team can leave a cell
    // whatever its plot says. From a cell to itself is 0 steps, which move refuses.
    if (!pointOf(from, fx, fy) || !pointOf(to, tx, ty) || !grid[ty][tx]) return std::nullopt;
    int distance[kSide][kSide];
    for (auto& row : distance) std::ranges::fill(row, -1);
    // A breadth-first search: cells leave the queue in order of distance, so the first time the
    // target comes out its distance is the shortest.
    std::deque<std::pair<int, int>> frontier{{fx, fy}};
    distance[fy][fx] = 0;
    while (!frontier.empty()) {
        const auto [x, y] = frontier.front();
        frontier.pop_front();
        if (x == tx && y == ty) return distance[y][x];
        for (const auto& [dx, dy] : {std::pair{0, 1}, {-1, 0}, {0, -1}, {1, 0}}) {
            const int nx = x + dx, ny = y + dy;
            // A distance of 0 or more means already reached. Without that test cells would be
            // queued again and a longer way could overwrite a shorter one.
            if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || !grid[ny][nx] || distance[ny][nx] >= 0) continue;
            distance[ny][nx] = distance[y][x] + 1;
            frontier.emplace_back(nx, ny);
        }
    }
    return std::nullopt;
}

// ---- The clock: action points come back, fields produce. Both are counted up whenever they are read or change, and
// before the table's level changes what they are counted against, so that the clock need not write them each second.

void regainSp(Account& account) {
    // Must run before sp is compared or spent, or the points earned since the last count would be
    // missing.
    SandTableState& table = tableOf(account);
    // At least 1, so that a missing or zero interval does not divide by zero below.
    const int every = std::max(1, account.world().table("STL_BuySP.xml").number("RestoreSP"));
    const int limit = maxSp(account);
    // At the limit no time is saved up: the count restarts from now. The first reading, with
    // spCountedAt still 0, starts it in the same way.
    if (table.spCountedAt == 0 || table.sp >= limit) {
        table.spCountedAt = account.now();
        return;
    }
    const Time gained = (account.now() - table.spCountedAt) / every;
    table.sp = static_cast<int>(std::min<Time>(limit, table.sp + gained));
    // Moves on by whole intervals only, so the rest carries over. With an interval of 30 and 70
    // seconds gone, two points come back and the last 10 seconds count towards the third.
    table.spCountedAt += gained * every;
}

int secondsToNextSp(Account& account) {
    const SandTableState& table = tableOf(account);
    const int every = std::max(1, account.world().table("STL_BuySP.xml").number("RestoreSP"));
    if (table.sp >= maxSp(account)) return 0;
    // The remainder since the last counted point gives the wait: 10 seconds into an interval of 30
    // leaves 20. It reads the state as it is, so sendInfo calls regainSp first.
    return static_cast<int>(every - (account.now() - table.spCountedAt) % every);
}

// Null when the building or that level is not in the table. upgradeField takes this as the end of
// the levels, and produce leaves such a field as it is.
const Row* buildingLevel(Account& account, int building, int level) {
    const Row* row = account.world().table("BuildingSTL.xml").find("Id", building);
    return row ? row->level(level) : nullptr;
}

// Counts up what the fields made since the last call, at their present levels. Whatever changes a
// field's level or opens new fields must call this first, or the past stretch would be counted at
// the new rate.
void produce(Account& account) {
    SandTableState& table = tableOf(account);
    const Time elapsed = table.producedAt == 0 ? 0 : account.now() - table.producedAt;
    // Moved on even when no field is open, so that a field opening later does not receive the time
    // before it.
    table.producedAt = account.now();
    for (const Row* plot : openPlots(account, kResource)) {
        Resource& field = table.resources[plot->number("Id")];  // a newly opened field starts empty
        const Row* level = buildingLevel(account, 1, field.level);
        if (!level) continue;
        // The productivity is per hour: 120 an hour over 90 seconds adds 3. The cap belongs to the
        // field's level, and what would go beyond it is lost.
        field.stored = std::min<double>(level->number("Resources_Stored"),
                                        field.stored + level->number("Resource_Productivity") * elapsed / 3600.0);
    }
}

// ---- What the game is told

void sendInfo(Account& account) {
    // Counts the points first, so the answer shows the current number and the wait that goes with
    // it.
    regainSp(account);
    const SandTableState& table = tableOf(account);
    account.send(MSG_RESP_SP_INFO{.spRestoreSeconds = secondsToNextSp(account),
                                  .spPurchases = table.purchases,
                                  .sp = static_cast<uint16_t>(table.sp),
                                  .exp = static_cast<uint32_t>(table.exp),
                                  .heroCellId = static_cast<uint16_t>(table.heroCell),
                                  .blueEssence = static_cast<uint32_t>(balance(account, Currency::BlueEssence)),
                                  .redEssence = static_cast<uint32_t>(balance(account, Currency::RedEssence))});
}

void sendBuildings(Account& account) {
    produce(account);
    MSG_RESP_SANDTABLEBUILDINFO answer{};
    // Unused places carry cell -1, because 0 is a real cell, the centre.
    for (auto& entry : answer.buildings) entry.cellId = -1;
    int count = 0;
    for (const auto& [cell, field] : tableOf(account).resources) {
        // Stops when the answer is full and passes over fields whose plot is not open at the
        // present level.
        if (count == std::ssize(answer.buildings) || !isOpen(account, cell)) continue;
        answer.buildings[count++] = {.cellId = static_cast<int16_t>(cell),
                                     .level = static_cast<uint8_t>(field.level),
                                     .stored = static_cast<int32_t>(field.stored)};
    }
    answer.count = static_cast<int16_t>(count);
    account.send(answer);
}

template <class Answer, size_t Size>
int16_t fillEntries(MSG_RESP_SANDTABLEVENT_TEMP (&entries)[Size], const std::map<int, Entry>& kept) {
    // As in sendBuildings, -1 marks the places left unused. Done entries are sent too, with their
    // state, and whatever goes beyond the array is left out.
    for (auto& entry : entries) entry.cellId = -1;
    int16_t count = 0;
    for (const auto& [cell, entry] : kept) {
        if (count == static_cast<int16_t>(Size)) break;
        entries[count++] = {.cellId = static_cast<int16_t>(cell),
                            .id = static_cast<uint16_t>(entry.id),
                            .state = static_cast<uint8_t>(entry.state)};
    }
    return count;
}

void sendEvents(Account& account) {
    MSG_RESP_SANDTABLEVENT answer{};
    answer.count = fillEntries<MSG_RESP_SANDTABLEVENT>(answer.events, tableOf(account).events);
    account.send(answer);
}

void sendMonsters(Account& account) {
    MSG_RESP_SANDTABLEECTYPE answer{};
    answer.count = fillEntries<MSG_RESP_SANDTABLEECTYPE>(answer.monsters, tableOf(account).monsters);
    account.send(answer);
}

ChestInfo chestInfo(Account& account) {
    const Chest& chest = tableOf(account).chest;
    ChestInfo info{.cellId = static_cast<int16_t>(chest.cell), .state = static_cast<uint8_t>(chest.state)};
    for (int box = 0; box < kBoxes; ++box) info.prices[box] = kBoxPrices[box];
    // Held at zero or above, because the field is unsigned: a chest past its time would otherwise
    // show a huge number of seconds.
    info.seconds = static_cast<uint32_t>(std::max<Time>(0, chest.endsAt - account.now()));
    // Before the first chest `opened` is empty, so its size bounds the loop along with kBoxes.
    for (int box = 0; box < kBoxes && box < std::ssize(chest.opened); ++box) {
        info.boxes[box].opened = chest.opened[box] != 0;
        info.boxes[box].itemId = static_cast<uint16_t>(chest.opened[box]);
        info.boxes[box].count = chest.opened[box] != 0;
    }
    return info;
}

bool chestStands(Account& account) {
    const Chest& chest = tableOf(account).chest;
    // The state alone is not enough: it stays present after the time has run out, until tick marks
    // the chest emptied.
    return chest.state == ChestInfo::kPresent && chest.endsAt > account.now();
}

void sendAdvancedEvents(Account& account) {
    const SandTableState& table = tableOf(account);
    MSG_RESP_SANDTABLEADVANCEDEVENT answer{.eventCellId = static_cast<int16_t>(table.advancedCell),
                                           .eventDone = static_cast<uint8_t>(table.advancedDone)};
    // No chest unless one stands; chestInfo overwrites this below.
    answer.chest.cellId = -1;
    describeWorldBoss(account, answer);
    if (chestStands(account)) {
        answer.chestPresent = 1;
        answer.chest = chestInfo(account);
    }
    account.send(answer);
}

// ---- Monsters and events turn up on the clock

std::vector<int> freeCells(Account& account, int type, const std::map<int, Entry>& taken) {
    // The cells where something new may appear: open plots of the type that have no entry or a
    // done one. The team's own cell is left out, so nothing turns up under the team or replaces
    // the entry it is dealing with.
    std::vector<int> cells;
    for (const Row* plot : openPlots(account, type)) {
        const int cell = plot->number("Id");
        const auto entry = taken.find(cell);
        if (cell != tableOf(account).heroCell && (entry == taken.end() || entry->second.state == 1))
            cells.push_back(cell);
    }
    return cells;
}

// Done entries stay in the map, so its size would count too many against the level's limit.
int activeCount(const std::map<int, Entry>& entries) {
    return static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return entry.second.state != 1; }));
}

// One more monster and one more event, while the level allows more; true when something appeared.
bool spawn(Account& account, bool monsters) {
    SandTableState& table = tableOf(account);
    const Row* level = levelRow(account);
    std::map<int, Entry>& entries = monsters ? table.monsters : table.events;
    // The limit is on active entries at one time, not on how many may ever appear.
    const int allowed = level ? level->number(monsters ? "MonsterNum" : "EventNum") : 1;
    if (activeCount(entries) >= allowed) return false;
    const std::vector<int> cells = freeCells(account, monsters ? kMonster : kEvent, entries);
    if (cells.empty()) return false;
    const Row& kinds = rowsOf(account, monsters ? "STL_Monster.xml" : "STL_Event.xml");
    if (kinds.rows.empty()) return false;
    const int cell = cells[account.world().random(0, static_cast<int>(cells.size()) - 1)];
    // Monsters come from the first rows of their table, three more for each level: at level 2 the
    // first six. The rows should therefore run from weak to strong. Events are drawn from the
    // whole table at any level.
    const int highest = monsters ? std::min<int>(std::ssize(kinds.rows), 3 * levelOf(account, table.exp))
                                 : static_cast<int>(kinds.rows.size());
    const Row& kind = kinds.rows[account.world().random(0, std::max(1, highest) - 1)];
    // Overwrites a done entry on that cell, which is how its plot comes back into use.
    entries[cell] = {.id = kind.number("Id"), .state = 0};
    return true;
}

// Ends because each spawn raises the active count by one, until the level's limit is reached or no
// cell is free.
bool fillBoard(Account& account) {
    bool any = false;
    while (spawn(account, true)) any = true;
    while (spawn(account, false)) any = true;
    return any;
}

// Whether a monster or an event is due, a chest's time runs out, or an advanced event is due.
bool due(const SandTableState& table, Time now) {
    // The clock's cheap test, on saved values alone. An advanced event is not due while one waits
    // or while a chest still has time left, so the two never call for the team at once.
    const bool chest = table.chest.state == ChestInfo::kPresent;
    return now >= table.nextSpawnAt || (chest && table.chest.endsAt <= now) ||
           (table.advancedCell < 0 && !(chest && table.chest.endsAt > now) && now >= table.nextAdvancedAt);
}

void tick(Account& account) {
    // Reads through the const account first and takes the changeable state only when something is
    // due, so that most ticks leave the state alone.
    const SandTableState& saved = std::as_const(account).state<SandTableState>();
    if (saved.producedAt == 0 || !due(saved, account.now())) return;  // never opened, or nothing to do
    SandTableState& table = tableOf(account);
    regainSp(account);
    produce(account);
    const Options& options = account.world().options();
    if (account.now() >= table.nextSpawnAt) {
        // Counted from now, not from the missed moment. A player who was away long therefore gets
        // one monster and one event, not one for each interval missed.
        table.nextSpawnAt = account.now() + options.sandTableSpawnSeconds;
        const bool monster = spawn(account, true);
        const bool event = spawn(account, false);
        if (monster) sendMonsters(account);
        if (event) sendEvents(account);
    }
    if (table.chest.state == ChestInfo::kPresent && table.chest.endsAt <= account.now()) {
        // Marked here, so that the test in due no longer fires for this chest.
        table.chest.state = ChestInfo::kEmptied;
        account.send(MSG_RESP_UPDATECHESTINFO{.chest = chestInfo(account)});
    }
    if (table.advancedCell < 0 && !chestStands(account) && account.now() >= table.nextAdvancedAt) {
        // Set before the search for a cell, so that a full board waits a whole interval instead of
        // trying again on every tick.
        table.nextAdvancedAt = account.now() + options.sandTableAdvancedEventSeconds;
        std::vector<int> cells = freeCells(account, kEvent, table.events);
        if (cells.empty()) return;
        table.advancedCell = cells[account.world().random(0, static_cast<int>(cells.size()) - 1)];
        table.advancedDone = 0;
        account.send(MSG_RESP_UPDATEADVANCEDEVENT{.eventCellId = static_cast<uint16_t>(table.advancedCell)});
    }
}

// ---- Requests

// The map, sent when the game opens the table: its information first, for the loading waits on it.
void openTable(Account& account, const MSG_REQUEST_SANDTABLEINFO&) {
    SandTableState& table = tableOf(account);
    // The first opening only: it starts all the clocks, fills the action points and sets out
    // monsters and events at once instead of waiting for the first spawn.
    if (table.producedAt == 0) {
        table.producedAt = table.spCountedAt = account.now();
        table.sp = maxSp(account);
        table.nextSpawnAt = account.now() + account.world().options().sandTableSpawnSeconds;
        table.nextAdvancedAt = account.now() + account.world().options().sandTableAdvancedEventSeconds;
        fillBoard(account);
    }
    regainSp(account);
    // Run before the answers, so that the fields have their entries in `resources` when
    // sendBuildings lists them.
    produce(account);
    sendInfo(account);
    sendBuildings(account);
    sendEvents(account);
    sendMonsters(account);
    sendAdvancedEvents(account);
}

// The walk: one action point a step along the shortest way over open cells. A refusal restates the map.
void move(Account& account, const MSG_REQUEST_MOVEPLOTPOINT& request) {
    SandTableState& table = tableOf(account);
    regainSp(account);
    // The steps are counted here from the saved cell; the request names only the target.
    const std::optional<int> steps = stepsBetween(account, table.heroCell, request.cellId);
    if (!steps || *steps == 0 || *steps > table.sp) {
        account.noteRefusal(MSG_RESP_SP_INFO::kId, "no way there with the action points left");
        return sendInfo(account);
    }
    // The clock for the next point starts when the team falls below its most. If regainSp has just
    // filled the points, part of an interval is left over, and without this line the first point
    // would come back early.
    if (table.sp >= maxSp(account)) table.spCountedAt = account.now();
    table.sp -= *steps;
    table.heroCell = request.cellId;
    sendInfo(account);
}

void buySp(Account& account, const MSG_REQUEST_ADDSPNUM&) {
    SandTableState& table = tableOf(account);
    const Row* level = levelRow(account);
    // Each purchase of the day has its own price row: after two purchases the third row is read.
    // No such row means no further purchase.
    const Row* price = account.world().table("STL_BuySP.xml").level(table.purchases + 1);
    // The order matters: spend comes last, so gems are taken only when every other condition
    // holds.
    if (!level || !price || table.purchases >= level->number("BuySP") || table.sp >= level->number("MaxSP") ||
        !spend(account, Currency::Credit, price->number("NeedGems"))) {
        account.noteRefusal(MSG_RESP_SP_INFO::kId, "no purchase of action points left, or too few gems");
        return sendInfo(account);
    }
    ++table.purchases;
    table.sp = level->number("MaxSP");
    sendInfo(account);
}

void collect(Account& account, const MSG_REQUEST_GAINSANDTABLEBUILDRES& request) {
    SandTableState& table = tableOf(account);
    // Brings the field up to this moment, so that the player collects what was made since the last
    // count as well.
    produce(account);
    const auto field = table.resources.find(request.cellId);
    if (field == table.resources.end() || !isOpen(account, request.cellId)) {
        account.noteRefusal(MSG_RESP_GAINSANDTABLEBUILDRES::kId, "no resource field there");
        return account.send(MSG_RESP_GAINSANDTABLEBUILDRES{.cellId = request.cellId});
    }
    // The cast drops the fraction, and only what earn reports is taken off the field. With 12.7
    // stored and room for 12, the field keeps 0.7; near the essence limit it keeps the rest.
    const int gained = earn(account, Currency::BlueEssence, static_cast<int64_t>(field->second.stored), kEssenceLimit);
    field->second.stored -= gained;
    account.send(
        MSG_RESP_GAINSANDTABLEBUILDRES{.cellId = request.cellId, .stored = static_cast<int32_t>(field->second.stored)});
}

void gainExp(Account& account, int amount) {
    // What was gained so far counts at the old level: a field that opens starts empty, the points at the old most.
    regainSp(account);
    produce(account);
    SandTableState& table = tableOf(account);
    // Taken before the exp changes, since the level is not stored but worked out from the exp each
    // time.
    const int before = levelOf(account, table.exp);
    table.exp += amount;
    if (levelOf(account, table.exp) != before) {
        // try_emplace leaves existing fields as they are and only adds those that the new level
        // opened.
        for (const Row* plot : openPlots(account, kResource)) table.resources.try_emplace(plot->number("Id"));
        // A higher level may allow more monsters and events, so the board is topped up at once.
        // The events and monsters are not sent from here; the callers send their own list
        // afterwards.
        fillBoard(account);
        sendBuildings(account);
    }
}

// An event on the team's cell, opened with its key.
void openEvent(Account& account, const MSG_REQUEST_GETSANDTABLEEVENT&) {
    SandTableState& table = tableOf(account);
    // The request carries nothing that is used: the cell comes from the saved state, so only the
    // event under the team can be opened.
    const auto event = table.events.find(table.heroCell);
    const Row* kind = event == table.events.end() || event->second.state == 1
                          ? nullptr
                          : rowsOf(account, "STL_Event.xml").find("Id", event->second.id);
    // takeItem is not reached without an active event, so no key is lost on an empty cell.
    if (!kind || !takeItem(account, kind->number("Condition_Item"))) {
        account.noteRefusal(MSG_RESP_GETCURRENTEVENT::kId, "no event here, or no key for it");
        return account.send(MSG_RESP_GETCURRENTEVENT{});
    }
    Items items;
    // Adds up repeated items: the groups (5, 2) and (5, 1) give three of item 5. Groups without a
    // count are passed over.
    for (const std::vector<int>& item : kind->numberGroups("Item"))
        if (item.size() >= 2) items[item[0]] += item[1];
    MSG_RESP_GETCURRENTEVENT answer{};
    std::vector<ItemInfo> given;
    for (const auto& [id, count] : items)
        given.push_back({.itemId = static_cast<uint16_t>(id), .count = static_cast<uint16_t>(count)});
    if (!giveItems(account, items)) given.clear();
    answer.count = static_cast<int16_t>(FillEntries(answer.items, given));
    // Done before gainExp, which may fill the board and counts the active events. The iterator
    // stays good, because inserting into a map moves no other entry and the team's cell is never
    // refilled.
    event->second.state = 1;
    gainExp(account, kEventExp);
    account.send(answer);
    sendEvents(account);
    sendInfo(account);
}

// ---- Monster battles

}  // namespace

SandTableHero sandTableHeroOf(const Account& account, const Hero& hero) {
    return {.heroId = static_cast<uint8_t>(hero.id),
            .baseId = static_cast<uint16_t>(hero.baseId),
            .level = static_cast<uint8_t>(std::clamp(heroLevel(account, hero), 1, 255)),
            .skillLevel = 1,
            .talentId = static_cast<uint8_t>(hero.talentId)};
}

std::vector<SandTableHero> sandTableTeamOf(const Account& account) {
    std::vector<SandTableHero> heroes;
    for (const auto& [id, hero] : heroesOf(account))
        if (teamSlotOf(account, id) != 0) heroes.push_back(sandTableHeroOf(account, hero));
    return heroes;
}

namespace {

// The battle under way is of the table's, with these heroes of the player's against this many rivals.
void beginBattle(Account& account, std::span<const SandTableHero> heroes, int rivals, bool forField) {
    // Clears everything of the battle before, so a battle that was never finished leaves no fallen
    // rivals behind to count in this one.
    SandTableState& table = tableOf(account);
    table.fightCell = table.heroCell;
    table.begun = true;
    table.fightForField = forField;
    table.fightHeroes.clear();
    // Kept so that sandTableHeroFell can tell the player's heroes in this battle from other ids.
    for (const SandTableHero& hero : heroes) table.fightHeroes.insert(hero.heroId);
    table.heroesFallen.clear();
    table.fightRivals = rivals;
    table.rivalsFallen.clear();
}

void fightMonster(Account& account, const MSG_REQUEST_SANDTABLEBATTLE&) {
    SandTableState& table = tableOf(account);
    const auto monster = table.monsters.find(table.heroCell);
    const Row* team = monster == table.monsters.end() || monster->second.state == 1
                          ? nullptr
                          : account.world().table("STL_Monster.xml").find("Id", monster->second.id);
    // Counts the points up before the check, so that the team is not refused for points it has
    // already regained.
    regainSp(account);
    if (!team || table.sp < team->number("UseSP")) {
        return account.refuse(MSG_RESP_SAND_TABLE_BATTLE{.result = MSG_RESP_SAND_TABLE_BATTLE::kRefused},
                              "no monster here, or too few action points");
    }
    // Paid at the start, so a lost battle costs the points as well.
    table.sp -= team->number("UseSP");
    MSG_RESP_SAND_TABLE_BATTLE answer{};
    std::vector<SandTableMonster> monsters;
    for (const std::vector<int>& member : team->numberGroups("Monster"))
        if (member.size() >= 3)
            monsters.push_back({.heroId = static_cast<uint8_t>(200 + monsters.size()),
                                .baseId = static_cast<uint16_t>(member[1]),
                                .level = static_cast<uint8_t>(member[2])});
    answer.monsterCount = FillEntries(answer.monsters, monsters);
    answer.heroCount = FillEntries(answer.heroes, sandTableTeamOf(account));
    // Built from the answer, not from the lists above, so that the state holds just the heroes and
    // the number of rivals that the game was told of.
    beginBattle(account, std::span(answer.heroes).first(answer.heroCount), answer.monsterCount, false);
    account.send(answer);
    sendInfo(account);
}

// The spoils of a monster, for a won battle and a win by gems alike. The caller makes sure that
// the monster is there and active, and sends the monsters and the information afterwards.
MSG_RESP_SAND_TABLE_BATTLE_RESULT beatMonster(Account& account, int cell) {
    SandTableState& table = tableOf(account);
    Entry& monster = table.monsters[cell];
    MSG_RESP_SAND_TABLE_BATTLE_RESULT result{.monsterTeamId = static_cast<uint16_t>(monster.id), .won = 1};
    // Done before gainExp: a rise in level fills the board, and this monster must no longer count
    // as active then.
    monster.state = 1;
    // The reward names what earn returned, which can be less than 300 close to the essence limit.
    const int essence = earn(account, Currency::BlueEssence, kMonsterEssence, kEssenceLimit);
    const std::vector<SandTableReward> rewards = {
        {.kind = SandTableReward::kBlueEssence, .amount = static_cast<uint16_t>(essence)},
        {.kind = SandTableReward::kExp, .amount = kMonsterExp}};
    result.rewardCount = FillEntries(result.rewards, rewards);
    gainExp(account, kMonsterExp);
    return result;
}

// The monster on the team's cell beaten for its gems, without a battle: the VIP's quick win, and the pass that the
// report of a lost battle offers.
void winForGems(Account& account) {
    SandTableState& table = tableOf(account);
    // The same test as in fightMonster: an entry that is done counts as none. Without it a beaten
    // monster could be cashed in again.
    const auto monster = table.monsters.find(table.heroCell);
    const Row* team = monster == table.monsters.end() || monster->second.state == 1
                          ? nullptr
                          : account.world().table("STL_Monster.xml").find("Id", monster->second.id);
    if (!team || !spend(account, Currency::Credit, team->number("UseGems")))
        return account.refuse(MSG_RESP_SANDTABLEBATTLESNATCH{.result = MSG_RESP_SANDTABLEBATTLESNATCH::kRefused},
                              "no monster here, or too few gems");
    // Both ways of winning share one payment; here the spoils are only copied into the other
    // message's form.
    const MSG_RESP_SAND_TABLE_BATTLE_RESULT won = beatMonster(account, table.heroCell);
    MSG_RESP_SANDTABLEBATTLESNATCH answer{.result = MSG_RESP_SANDTABLEBATTLESNATCH::kSnatched,
                                          .itemId = won.itemId,
                                          .itemCount = won.itemCount,
                                          .rewardCount = won.rewardCount};
    std::ranges::copy(won.rewards, answer.rewards);
    account.send(answer);
    sendMonsters(account);
    sendInfo(account);
}

void quickWin(Account& account, const MSG_REQUEST_CLEANSANDMONSTER&) {
    winForGems(account);
}

void passMonster(Account& account, const MSG_REQUEST_SANDTABLEBATTLESNATCH&) {
    winForGems(account);
}

// ---- The merchant

bool shopOpen(Account& account) {
    return tableOf(account).shop.endsAt > account.now() && !tableOf(account).shop.goods.empty();
}

MSG_RESP_UPDATERANDOMSHOPINFO shopGoods(Account& account) {
    MSG_RESP_UPDATERANDOMSHOPINFO answer{};
    if (!shopOpen(account)) return answer;
    std::vector<EventShopSlot> slots;
    // The slot number is the place in `goods`, and buyGood uses it as the index, so the order must
    // not change while the shop is open.
    for (const Good& good : tableOf(account).shop.goods)
        slots.push_back({.slot = static_cast<uint16_t>(slots.size()),
                         .itemId = static_cast<uint16_t>(good.item),
                         .count = static_cast<uint16_t>(good.count),
                         .priceKind = static_cast<uint16_t>(good.priceKind),
                         .price = good.price,
                         .bought = good.bought});
    answer.count = static_cast<int32_t>(FillEntries(answer.slots, slots));
    return answer;
}

// When the merchant leaves, and its goods; an empty answer when it is away.
void sendShopInfo(Account& account) {
    MSG_RESP_SANDSHOPINFO answer{};
    if (shopOpen(account)) {
        const Shop& shop = tableOf(account).shop;
        answer.endTime = static_cast<uint32_t>(shop.endsAt);
        // Bounded by the goods held and by the places in the message, whichever is fewer.
        for (size_t slot = 0; slot < shop.goods.size() && slot < kGoods; ++slot) {
            const Good& good = shop.goods[slot];
            answer.goods[slot] = {.bought = good.bought,
                                  .priceKind = static_cast<uint8_t>(good.priceKind),
                                  .price = good.price,
                                  .count = good.count,
                                  .itemId = good.item};
        }
    }
    account.send(answer);
}

void openShop(Account& account) {
    Shop& shop = tableOf(account).shop;
    // A working copy, from which each drawn offer is removed, so no offer comes twice in one
    // visit.
    std::vector<Offer> offers(std::begin(kOffers), std::end(kOffers));
    // Replaces the old shop as a whole, goods included. The reference stays good, as the Shop
    // itself stays in place.
    shop = {.endsAt = account.now() + kShopSeconds};
    // Draws one offer at random among those of a price kind, with 0 for any kind. When none fits
    // it adds nothing.
    const auto take = [&](int priceKind) {
        std::vector<size_t> fitting;
        for (size_t index = 0; index < offers.size(); ++index)
            if (priceKind == 0 || offers[index].priceKind == priceKind) fitting.push_back(index);
        if (fitting.empty()) return;
        const size_t pick = fitting[account.world().random(0, static_cast<int>(fitting.size()) - 1)];
        const Offer& offer = offers[pick];
        // Copied into the goods before the erase, because `offer` refers into the vector that
        // erase shifts.
        shop.goods.push_back(
            {.item = offer.item, .count = offer.count, .priceKind = offer.priceKind, .price = offer.price});
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(pick));
    };
    // The fixed kinds come first, while their offers are sure to be there; the free draws then
    // fill the slots that remain.
    for (const int priceKind : kAlwaysPriced) take(priceKind);
    while (shop.goods.size() < kGoods && !offers.empty()) take(0);
    // The slots in the order drawn, but not always the same kinds first.
    for (size_t slot = shop.goods.size(); slot > 1; --slot)
        std::swap(shop.goods[slot - 1], shop.goods[account.world().random(0, static_cast<int>(slot) - 1)]);
}

void askShop(Account& account, const MSG_REQUEST_SANDSHOPINFO&) {
    sendShopInfo(account);
}

Currency priceCurrency(int kind) {
    switch (kind) {
        case kPriceRedEssence: return Currency::RedEssence;
        case kPriceBlueEssence: return Currency::BlueEssence;
        case kPriceMoney: return Currency::Money;
        case kPriceCrystal: return Currency::Crystal;
        // Stands for gems and for any unknown kind too. buyGood lets only the five known kinds
        // through, so an unknown one is never charged as gems.
        default: return Currency::Credit;
    }
}

// A slot of the merchant's, at its count times its unit price; gems make up for missing gold or crystal, at the price
// that the game's spend dialog showed. The goods are restated either way, so that a slot that the game marked sold on
// its own comes back when the purchase is refused.
void buyGood(Account& account, const MSG_REQUEST_RANDOMSHOPBUYITEM& request) {
    Shop& shop = tableOf(account).shop;
    // Points into the shop's goods, so that `bought` is set on the saved entry. Nothing below adds
    // or removes goods, which would make the pointer stale.
    Good* good = shopOpen(account) && request.slot >= 0 && request.slot < std::ssize(shop.goods)
                     ? &shop.goods[request.slot]
                     : nullptr;
    const bool priced =
        good && (good->priceKind == kPriceRedEssence || good->priceKind == kPriceBlueEssence ||
                 good->priceKind == kPriceMoney || good->priceKind == kPriceCrystal || good->priceKind == kPriceGems);
    if (!good || good->bought || !priced) {
        account.noteRefusal(MSG_RESP_UPDATERANDOMSHOPINFO::kId, "no such good on sale");
        return account.send(shopGoods(account));
    }
    // Multiplied in 64 bits. Three units at 8000 gold make 24000.
    const Price price{priceCurrency(good->priceKind), static_cast<int64_t>(good->price) * good->count};
    // Both balances are noted before paying, since a price in gold or crystal may be met partly in
    // gems and only the difference shows how much of each was taken.
    const int held = balance(account, price.currency);
    const int gems = balance(account, Currency::Credit);
    // The limit on the item's count is tested before pay, so that nothing is charged for goods
    // that would go beyond it.
    if (itemCount(account, good->item) + good->count > kLargestBalance || !pay(account, price, true)) {
        account.noteRefusal(MSG_RESP_UPDATERANDOMSHOPINFO::kId, "too little to pay for it");
        return account.send(shopGoods(account));
    }
    if (!giveItems(account, {{good->item, good->count}})) {
        // Gives back the difference in each currency. When the price itself was in gems, the first
        // line returns them all and the second finds nothing left to return.
        earn(account, price.currency, held - balance(account, price.currency));
        earn(account, Currency::Credit, gems - balance(account, Currency::Credit));
        account.noteRefusal(MSG_RESP_UPDATERANDOMSHOPINFO::kId, "the bag has no room");
        return account.send(shopGoods(account));
    }
    good->bought = true;
    account.send(shopGoods(account));
}

// ---- Advanced events and the chest

constexpr uint8_t kShopCloses = 3;   // the game's word that its merchant has gone
constexpr uint8_t kShopArrived = 2;  // bit 1 of the result

// Kinds 2 and 3 are only words about the chest and the shop and are answered at once. Kind 1
// replaces a chest; every other kind triggers the event, which must be waiting on the team's cell.
void trigger(Account& account, const MSG_REQUEST_ADVANCEDEVENTTRIGGER& request) {
    SandTableState& table = tableOf(account);
    const auto answer = [&account](uint8_t result, uint8_t kind) {
        account.send(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER{.result = result, .kind = kind});
    };
    if (request.kind == 2) return answer(0, 2);  // the old chest stays
    if (request.kind == kShopCloses) {
        table.shop = {};
        return answer(0, kShopCloses);
    }
    const bool replacing = request.kind == 1;
    if (!replacing && (table.advancedCell < 0 || table.advancedDone || request.cellId != table.heroCell ||
                       static_cast<int>(request.cellId) != table.advancedCell)) {
        account.noteRefusal(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kId, "no advanced event on the team's cell");
        return answer(0, 0);
    }
    // A replacement may come when no event waits; the chest then stands on the team's cell.
    const int cell = table.advancedCell >= 0 ? table.advancedCell : table.heroCell;
    // The count before this event decides: 0 brings a chest, 1 the merchant, 2 a chest again. A
    // replacement always brings a chest.
    if (!replacing && table.advancedEvents % 2 == 1) {
        // The merchant: its goods first, then the news.
        ++table.advancedEvents;
        openShop(account);
        sendShopInfo(account);
        account.send(shopGoods(account));
        answer(kShopArrived, 0);
        account.send(MSG_RESP_UPDATEADVANCEDEVENT{.eventCellId = static_cast<uint16_t>(cell), .eventDone = 1});
        // Makes room for the next event: tick brings none while a cell is noted here.
        table.advancedCell = -1;
        table.advancedDone = 0;
        return;
    }
    // Asks the player before an old chest is lost. Neither the event nor the count is touched, so
    // the trigger can come again with kind 1 and set the new chest.
    if (!replacing && chestStands(account))
        return answer(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kChestWaiting,
                      MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kNewChest);
    ++table.advancedEvents;
    table.advancedDone = 1;
    table.chest = {.cell = cell,
                   .state = ChestInfo::kPresent,
                   .endsAt = account.now() + kChestSeconds,
                   .opened = std::vector<int>(kBoxes, 0)};
    answer(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kChestWaiting, 0);
    account.send(MSG_RESP_UPDATECHESTINFO{.chest = chestInfo(account)});
    account.send(MSG_RESP_UPDATEADVANCEDEVENT{.eventCellId = static_cast<uint16_t>(cell), .eventDone = 1});
    table.advancedCell = -1;
    table.advancedDone = 0;
}

// A box of the chest, for blue essence at the price of the boxes already opened.
void openBox(Account& account, const MSG_REQUEST_CHESTOPEN& request) {
    Chest& chest = tableOf(account).chest;
    // Taken before the new box is entered, as it sets the price: none open costs 100, one open
    // 300, two open 600.
    const int opened = static_cast<int>(std::ranges::count_if(chest.opened, [](int item) { return item != 0; }));
    if (!chestStands(account) || request.box >= kBoxes || chest.opened.size() != kBoxes || chest.opened[request.box] ||
        !spend(account, Currency::BlueEssence, kBoxPrices[std::min(opened, kBoxes - 1)]))
        return account.refuse(MSG_RESP_CHESTOPEN{.result = MSG_RESP_CHESTOPEN::kRefused, .box = request.box},
                              "no such closed box, or too little blue essence");
    const Row& kinds = rowsOf(account, "STL_Event.xml");
    // Each item of each event once per listing, so one that several events give is drawn more
    // often.
    std::vector<int> contents;
    for (const Row& kind : kinds.rows)
        for (const std::vector<int>& item : kind.numberGroups("Item")) contents.push_back(item.front());
    const int item = contents.empty() ? 0 : contents[account.world().random(0, static_cast<int>(contents.size()) - 1)];
    if (item == 0 || !giveItems(account, {{item, 1}}))
        return account.refuse(MSG_RESP_CHESTOPEN{.result = MSG_RESP_CHESTOPEN::kRefused, .box = request.box},
                              "the bag has no room");
    // The item's id also marks the box as open, which is why an item of 0 is refused above.
    chest.opened[request.box] = item;
    account.send(MSG_RESP_CHESTOPEN{
        .result = MSG_RESP_CHESTOPEN::kOpened, .box = request.box, .itemId = static_cast<uint16_t>(item), .count = 1});
    // `opened` was counted before this box, hence the 1. An emptied chest no longer stands, so the
    // next advanced event need not wait for its time to run out.
    if (opened + 1 == kBoxes) {
        chest.state = ChestInfo::kEmptied;
        account.send(MSG_RESP_UPDATECHESTINFO{.chest = chestInfo(account)});
    }
}

// ---- Fields: their upgrade, their holders, the way back

void upgradeField(Account& account, const MSG_REQUEST_UPGRADESANDTABLEBUILDING& request) {
    SandTableState& table = tableOf(account);
    // Counts the time so far at the old level, or the higher rate would reach back to before the
    // upgrade.
    produce(account);
    const auto field = table.resources.find(request.cellId);
    const bool open = field != table.resources.end() && isOpen(account, request.cellId);
    const Row* next = open ? buildingLevel(account, 1, field->second.level + 1) : nullptr;
    // Reads the field anew on each call, so the same lambda gives the old level in a refusal and
    // the new one after the upgrade.
    const auto answer = [&] {
        return MSG_RESP_UPGRADESANDTABLERESBUILD{.cellId = request.cellId,
                                                 .stored = open ? static_cast<int32_t>(field->second.stored) : 0,
                                                 .level = static_cast<uint8_t>(open ? field->second.level : 0)};
    };
    // A field grows no higher than the table itself.
    if (!next || field->second.level + 1 > levelOf(account, table.exp))
        return account.refuse(answer(), "no field there, or at its highest level");
    // The price stands in the row of the level to be reached.
    if (!spend(account, Currency::RedEssence, next->number("UpGold")))
        return account.refuse(answer(), "too little red essence");
    ++field->second.level;
    account.send(answer());
}

void backToStart(Account& account, const MSG_REQUEST_BACKTOSTARTPOINT&) {
    // Costs no action points and needs no open way; cell 0 is the centre of the board.
    tableOf(account).heroCell = 0;
    sendInfo(account);
}

void newDay(Account& account) {
    // Gives back the whole daily allowance, and the price starts again from the first row.
    tableOf(account).purchases = 0;
}

// Connects the handlers above with the server. A new request needs its handler named here, and
// tick and newDay are hooked to the clock and the change of day.
const auto kSandTable = Feature()
                            .handles(openTable)
                            .handles(move)
                            .handles(buySp)
                            .handles(collect)
                            .handles(openEvent)
                            .handles(fightMonster)
                            .handles(quickWin)
                            .handles(passMonster)
                            .handles(trigger)
                            .handles(openBox)
                            .handles(askShop)
                            .handles(buyGood)
                            .handles(upgradeField)
                            .handles(backToStart)
                            .onTime(tick)
                            .onNewDay(newDay);

}  // namespace

int sandTableTeamCell(Account& account) {
    return tableOf(account).heroCell;
}

std::vector<int> openHeldFieldCells(Account& account) {
    std::vector<int> cells;
    for (const Row* plot : openPlots(account, kContested)) cells.push_back(plot->number("Id"));
    return cells;
}

void sendSandTableInfo(Account& account) {
    sendInfo(account);
}

void beginFieldBattle(Account& account, int cell, std::span<const SandTableHero> heroes, int rivals) {
    beginBattle(account, heroes, rivals, true);
    // beginBattle notes the team's cell, so the field's cell has to be set after it.
    tableOf(account).fightCell = cell;
}

bool sandTableHeroFell(Account& account, bool own, int heroId) {
    SandTableState& table = tableOf(account);
    // False tells the caller that no battle of the table's is under way.
    if (!table.begun) return false;
    // Sets, so a hero reported twice counts once. The rivals are counted only up to the number set
    // up; their ids are not compared with a list.
    if (own && table.fightHeroes.contains(heroId)) table.heroesFallen.insert(heroId);
    if (!own && std::ssize(table.rivalsFallen) < table.fightRivals) table.rivalsFallen.insert(heroId);
    return true;
}

bool finishSandTableBattle(Account& account) {
    // The world boss comes first: when its fight ends here, the state of the table's own battle
    // stays untouched.
    if (const auto boss = finishWorldBossFight(account)) {
        account.send(*boss);
        return true;
    }
    SandTableState& table = tableOf(account);
    if (!table.begun) return false;
    // Cleared before the result is worked out, so a second report of the same battle finds none
    // under way and pays nothing.
    table.begun = false;
    // Without the first test a battle set up with no rivals would count as won, since 0 >= 0.
    const bool won = table.fightRivals > 0 && std::ssize(table.rivalsFallen) >= table.fightRivals;
    const int cell = std::exchange(table.fightCell, -1);
    // The flag is read and cleared in one step, so the next battle does not inherit it.
    if (std::exchange(table.fightForField, false)) {
        settleFieldBattle(account, cell, won);
        return true;
    }
    MSG_RESP_SAND_TABLE_BATTLE_RESULT result{.monsterTeamId = static_cast<uint16_t>(table.monsters[cell].id)};
    // Only a win changes the monster's entry. After a loss it stays active and can be fought again
    // for new action points.
    if (won) result = beatMonster(account, cell);
    account.send(result);
    if (won) sendMonsters(account);
    sendInfo(account);
    return true;
}

}  // namespace server
