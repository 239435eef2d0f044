// Talents: rolling them for gems or a card, giving one to a hero, selling the weak ones, raising one a level with
// pearls, and each hero's memory of up to seven of them.
#include "Server/Features/Talents.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kSlots = 10;
constexpr int kMemoryPlaces = 7;
[[maybe_unused]] constexpr int kWeakLevel = 3;
constexpr int kMemoryPriceType = 4;
// The odds of each level in a roll, in hundredths; a lucky roll skips the lowest three.
constexpr std::array kLevelOdds{40, 25, 15, 10, 6, 3, 1};
constexpr int kLuckySkips = 3;

struct Memory {
    int unlocked = 0;
    std::vector<int> talents;  // packed from the first place
    SAVED_FIELDS(unlocked, talents)
};

struct Talents {
    std::array<int, kSlots> rolled{};  // by slot - 1, 0 for an empty one
    std::map<int, Memory> memories;    // by hero id
    SAVED_AS("talents", rolled, memories)
};

const Row& talentTable(const Account& account) {
    return account.world().table("Talent.xml");
}

// The talent's own row, not its upgrade.
const Row* talentRow(const Account& account, int talentId) {
    for (const Row& row : talentTable(account).rows)
        if (row.name == "List" && row.number("Id") == talentId) return &row;
    return nullptr;
}

const Row* upgradeRow(const Account& account, int talentId) {
    for (const Row& row : talentTable(account).rows)
        if (row.name == "LevelUp" && row.number("Id") == talentId) return &row;
    return nullptr;
}

// The talents of one mark, lowest level first.
std::vector<const Row*> lineOf(const Account& account, int mark) {
    std::vector<const Row*> line;
    for (const Row& row : talentTable(account).rows)
        if (row.name == "List" && row.number("Mark") == mark) line.push_back(&row);
    return line;
}

int levelOf(const Account& account, int talentId) {
    const Row* talent = talentRow(account, talentId);
    if (!talent) return 0;
    const std::vector<const Row*> line = lineOf(account, talent->number("Mark"));
    return static_cast<int>(std::ranges::find(line, talent) - line.begin()) + 1;
}

bool atHighestLevel(const Account& account, int talentId) {
    const Row* talent = talentRow(account, talentId);
    return talent && levelOf(account, talentId) == std::ssize(lineOf(account, talent->number("Mark")));
}

bool takesTalents(const Account& account, int heroId) {
    const auto hero = heroesOf(account).find(heroId);
    if (hero == heroesOf(account).end()) return false;
    const Row* kind = account.world().table("Hero.xml").find("Id", hero->second.baseId);
    return kind && kind->number("UnFight") == 0;
}

int drawLevel(World& world, bool lucky) {
    const int first = lucky ? kLuckySkips : 0;
    int total = 0;
    for (size_t level = first; level < kLevelOdds.size(); ++level) total += kLevelOdds[level];
    int roll = world.random(1, total);
    for (size_t level = first; level < kLevelOdds.size(); ++level) {
        roll -= kLevelOdds[level];
        if (roll <= 0) return static_cast<int>(level) + 1;
    }
    return 1;
}

int drawTalent(Account& account, bool lucky) {
    std::vector<int> marks;
    for (const Row& row : talentTable(account).rows)
        if (row.name == "List" && std::ranges::count(marks, row.number("Mark")) == 0)
            marks.push_back(row.number("Mark"));
    if (marks.empty()) return 0;
    const std::vector<const Row*> line =
        lineOf(account, marks[account.world().random(0, static_cast<int>(marks.size()) - 1)]);
    const int level = std::min<int>(drawLevel(account.world(), lucky), static_cast<int>(line.size()));
    return line[level - 1]->number("Id");
}

void answerRoll(Account& account, int heroId, int talentId, int slot, bool replaced) {
    account.send(MSG_RESP_REFRESHHEROTALENT2{.replaced = replaced ? 1 : 0,
                                             .heroId = heroId,
                                             .talentId = static_cast<uint8_t>(talentId),
                                             .slot = static_cast<uint8_t>(slot)});
}

int* freeSlot(Account& account) {
    auto& rolled = account.state<Talents>().rolled;
    const auto free = std::ranges::find(rolled, 0);
    return free == rolled.end() ? nullptr : &*free;
}

// The client waits for an answer before it lets the player roll again: a refusal rolls nothing into no slot.
void refuseRoll(Account& account, int heroId) {
    answerRoll(account, heroId, 0, 0, false);
}

void giveRolled(Account& account, const MSG_REQUEST_REFRESHHEROTALENT& request) {
    const int heroId = static_cast<int>(request.heroId);
    auto& rolled = account.state<Talents>().rolled;
    Hero* hero = takesTalents(account, heroId) ? changeHero(account, heroId) : nullptr;
    if (!hero || request.slot < 1 || request.slot > kSlots || rolled[request.slot - 1] == 0)
        return refuseRoll(account, heroId);
    hero->talentId = std::exchange(rolled[request.slot - 1], 0);
    answerRoll(account, heroId, hero->talentId, request.slot, true);
}

void refresh(Account& account, const MSG_REQUEST_REFRESHHEROTALENT& request) {
    if (request.replace == 1) return giveRolled(account, request);
    const int heroId = static_cast<int>(request.heroId);
    if (!takesTalents(account, heroId) || !freeSlot(account)) return refuseRoll(account, heroId);
    if (!spend(account, Currency::Credit, talentTable(account).number("Cash"))) return refuseRoll(account, heroId);
    rollTalent(account, heroId, false);
}

void sell(Account& account, const MSG_REQUEST_SELLTALENT& request) {
    auto& rolled = account.state<Talents>().rolled;
    MSG_RESP_SELL_TALENT answer{};
    int worth = 0;
    int sold = 0;
    for (const int slot : Received(request, request.slots)) {
        if (slot < 1 || slot > kSlots || rolled[slot - 1] == 0) continue;
        if (const Row* talent = talentRow(account, rolled[slot - 1])) worth += talent->number("BuleCrystal");
        rolled[slot - 1] = 0;
        answer.slots[sold++] = slot;
    }
    if (sold == 0)
        return account.refuse(MSG_RESP_SELL_TALENT{.result = MSG_RESP_SELL_TALENT::kRefused},
                              "no rolled talent in the slots named");
    earn(account, Currency::BlueEssence, worth);
    account.send(answer);
}

void upgrade(Account& account, const MSG_REQUEST_UPGRADEHEROTALENT& request) {
    Hero* hero = takesTalents(account, request.heroId) ? changeHero(account, request.heroId) : nullptr;
    const Row* step = hero ? upgradeRow(account, hero->talentId) : nullptr;
    MSG_RESP_HERO_TALENT_LEVEL_UP answer{.result = MSG_RESP_HERO_TALENT_LEVEL_UP::kRefused, .heroId = request.heroId};
    if (step && itemCount(account, step->number("Item")) < step->number("Need"))
        answer.result = MSG_RESP_HERO_TALENT_LEVEL_UP::kLacksMaterials;
    if (step && answer.result == MSG_RESP_HERO_TALENT_LEVEL_UP::kRefused &&
        takeItem(account, step->number("Item"), step->number("Need"))) {
        hero->talentId = step->number("NextId");
        answer.result = MSG_RESP_HERO_TALENT_LEVEL_UP::kUpgraded;
    }
    answer.talentId = static_cast<uint8_t>(hero ? hero->talentId : 0);
    if (answer.result != MSG_RESP_HERO_TALENT_LEVEL_UP::kUpgraded)
        return account.refuse(answer, "no talent that rises, or too few materials");
    account.send(answer);
}

// ---- Memory

Memory* memoryOf(Account& account, int heroId) {
    if (!heroesOf(account).contains(heroId)) return nullptr;
    return &account.state<Talents>().memories[heroId];
}

MSG_RESP_QUERY_HERO_MEMORY_TALENT recordOf(int heroId, const Memory& memory) {
    MSG_RESP_QUERY_HERO_MEMORY_TALENT record{.heroId = heroId, .unlockedPlaces = static_cast<uint8_t>(memory.unlocked)};
    FillEntries(record.talentIds, memory.talents);
    return record;
}

void query(Account& account, const MSG_REQUEST_QUERYHEROMEMORYTALENT& request) {
    const Memory* memory = memoryOf(account, request.heroId);
    account.send(recordOf(request.heroId, memory ? *memory : Memory{}));
}

void addPlace(Account& account, const MSG_REQUEST_ADDMEMORYLOCKNUM& request) {
    Memory* memory = memoryOf(account, request.heroId);
    // A refusal restates the hero's record of remembered talents and its places.
    const auto refuse = [&](std::string_view reason) {
        account.noteRefusal(MSG_RESP_QUERY_HERO_MEMORY_TALENT::kId, reason);
        query(account, {.heroId = request.heroId});
    };
    if (!memory || memory->unlocked >= kMemoryPlaces) return refuse("no such hero, or every place is open");
    const Row* price = nullptr;
    for (const Row& row : account.world().table("prize.xml").rows)
        if (row.number("type") == kMemoryPriceType && row.number("times") == memory->unlocked + 1) price = &row;
    if (!price) return refuse("no price for the next place");
    const Currency currency{static_cast<uint8_t>(price->number("Cost_type"))};
    if (!spend(account, currency, price->number("Cost_num"))) {
        restateBalance(account, currency);
        return refuse("cannot pay for the place");
    }
    ++memory->unlocked;
    account.send(MSG_RESP_ADD_MEMORY_LOCK_NUM{.heroId = request.heroId,
                                              .unlockedPlaces = static_cast<uint8_t>(memory->unlocked)});
}

void store(Account& account, const MSG_REQUEST_MEMORYTALENT& request) {
    Memory* memory = memoryOf(account, request.heroId);
    const Hero* hero = changeHero(account, request.heroId);
    if (!memory || hero->talentId != request.talentId || !atHighestLevel(account, request.talentId) ||
        std::ranges::count(memory->talents, request.talentId) > 0 || std::ssize(memory->talents) >= memory->unlocked)
        return query(account, {.heroId = request.heroId});
    memory->talents.push_back(request.talentId);
    account.send(MSG_RESP_MEMORY_TALENT{.heroId = request.heroId, .talentId = request.talentId});
}

void recall(Account& account, const MSG_REQUEST_CHANGEMEMORYTALENT& request) {
    Memory* memory = memoryOf(account, request.heroId);
    if (!memory || std::ranges::count(memory->talents, request.talentId) == 0)
        return query(account, {.heroId = request.heroId});
    changeHero(account, request.heroId)->talentId = request.talentId;
    account.send(MSG_RESP_CHANGE_MEMORY_TALENT{.heroId = request.heroId, .talentId = request.talentId});
}

void forget(Account& account, const MSG_REQUEST_DELETEMEMORYTALENT& request) {
    Memory* memory = memoryOf(account, request.heroId);
    if (!memory || std::erase(memory->talents, request.talentId) == 0)
        return query(account, {.heroId = request.heroId});
    account.send(MSG_RESP_DELETE_MEMORY_TALENT{.heroId = request.heroId, .talentId = request.talentId});
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    std::ranges::transform(owner.state<Talents>().rolled, role.rolledTalentIds,
                           [](int id) { return static_cast<uint8_t>(id); });
}

// A hero that leaves the roster forgets.
const bool kMemoriesGo =
    keepHeroes({.release = [](Account& account, int heroId) { account.state<Talents>().memories.erase(heroId); }});

const auto kTalents = Feature()
                          .handles(refresh)
                          .handles(sell)
                          .handles(upgrade)
                          .handles(query)
                          .handles(addPlace)
                          .handles(store)
                          .handles(recall)
                          .handles(forget)
                          .onRoleInfo(describe);

}  // namespace

bool rollTalent(Account& account, int heroId, bool lucky) {
    int* slot = takesTalents(account, heroId) ? freeSlot(account) : nullptr;
    if (!slot) {
        refuseRoll(account, heroId);
        return false;
    }
    *slot = drawTalent(account, lucky);
    const auto& rolled = account.state<Talents>().rolled;
    answerRoll(account, heroId, *slot, static_cast<int>(slot - rolled.data()) + 1, false);
    return true;
}

}  // namespace server
