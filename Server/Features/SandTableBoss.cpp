// The sand table's world boss: one boss for every player at a time, on the server's clock. Each player has five free
// attacks, one coming back every twenty minutes, and may pay for more; a friend's line-up may fight beside the
// player's, after which that friend rests half an hour. The game reports the boss's health at the end of a fight; the
// damage is taken within what one fight can do, every player sees the boss's health fall, the fight brings the boss's
// own rewards, and when the boss falls or leaves the three who did the most damage get gems by mail.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Net/Messages/SandTable.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Mail.h"
#include "Server/Features/Role.h"
#include "Server/Features/SandTable.h"
#include "Server/Features/Teams.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kMostAttacks = 5;
constexpr int kAttackSeconds = 1200;
constexpr int kFriendRestSeconds = 1800;
constexpr int kPaidAttackGems = 5;
constexpr int kBossEvents = 3;
constexpr int kBlueEssenceCurrency = 9;  // as the boss table counts currencies
constexpr int kBossLevelBase = 30, kBossLevelStep = 10;
constexpr uint8_t kBossObjectId = 250;
constexpr std::array<int, 3> kRankGems = {300, 200, 100};

struct WorldBoss {
    int number = 0;  // of the boss table; 0 while none stands
    int64_t maxHp = 0;
    int64_t hp = 0;
    Time endsAt = 0;
    Time nextAt = 0;  // of the next boss
    int lastNumber = 0;
    std::map<UserId, int64_t> damage;  // of this boss, by player
    SAVED_AS("sand_table_boss", number, maxHp, hp, endsAt, nextAt, lastNumber, damage)
};

struct BossFight {
    bool running = false;
    int number = 0;  // the boss fought
    int64_t hpAtStart = 0;
    bool reported = false;
    int64_t dealt = 0;
    SAVED_FIELDS(running, number, hpAtStart, reported, dealt)
};

struct BossAttacks {
    int free = kMostAttacks;
    Time countedAt = 0;  // of the last attack that came back, while fewer than all are here
    std::map<UserId, Time> friendRestsUntil;
    BossFight fight;
    SAVED_AS("sand_table_boss_attacks", free, countedAt, friendRestsUntil, fight)
};

const Row* bossRow(World& world, int number) {
    for (const Row& group : world.table("STL_RandomEvent.xml").rows) {
        if (group.number("TypeId") != kBossEvents) continue;
        const Row* boss = group.find("ID", number);
        return boss && !boss->rows.empty() ? &boss->rows.front() : nullptr;
    }
    return nullptr;
}

int bossCount(World& world) {
    for (const Row& group : world.table("STL_RandomEvent.xml").rows)
        if (group.number("TypeId") == kBossEvents) return static_cast<int>(group.rows.size());
    return 0;
}

int bossBaseId(const Row& boss) {
    const std::vector<std::vector<int>> monster = boss.numberGroups("MonsterId");
    return monster.size() > 1 && !monster[1].empty() ? monster[1].front() : 0;
}

bool standing(const WorldBoss& boss, Time now) {
    return boss.number != 0 && boss.hp > 0 && boss.endsAt > now;
}

MSG_RESP_UPDATESANDTABLEBOSSINFO infoOf(const WorldBoss& boss, Time now) {
    if (!standing(boss, now)) return {};
    return {.seconds = static_cast<uint32_t>(boss.endsAt - now),
            .bossId = static_cast<uint32_t>(boss.number),
            .maxHp = static_cast<uint32_t>(boss.maxHp),
            .hp = static_cast<uint32_t>(boss.hp)};
}

void tellEveryone(World& world) {
    const WorldBoss& boss = world.state<WorldBoss>();
    for (Account& account : world.accounts())
        if (account.isOnline()) account.send(infoOf(boss, world.now()));
}

// The boss fell or left: the three who did the most get their gems, and the next boss is due after the rest.
void endBoss(World& world) {
    WorldBoss& boss = world.state<WorldBoss>();
    std::vector<std::pair<UserId, int64_t>> ranking(boss.damage.begin(), boss.damage.end());
    std::ranges::stable_sort(ranking, std::greater{}, &std::pair<UserId, int64_t>::second);
    for (size_t rank = 0; rank < ranking.size() && rank < kRankGems.size(); ++rank) {
        if (ranking[rank].second <= 0) break;
        if (Account* fighter = world.find(ranking[rank].first))
            mailResources(*fighter, "World boss", {0, 0, 0, 0, kRankGems[rank]});
    }
    boss.lastNumber = boss.number;
    boss.number = 0;
    boss.hp = 0;
    boss.damage.clear();
    boss.nextAt = world.now() + world.options().sandTableBossRestSeconds;
    tellEveryone(world);
}

void keepTime(World& world) {
    const WorldBoss& saved = std::as_const(world).state<WorldBoss>();
    if (saved.number != 0 ? standing(saved, world.now()) : world.now() < saved.nextAt) return;
    WorldBoss& boss = world.state<WorldBoss>();
    if (boss.number != 0 && !standing(boss, world.now())) return endBoss(world);
    if (boss.number != 0 || world.now() < boss.nextAt) return;
    const int count = bossCount(world);
    if (count == 0) return;
    boss.number = boss.lastNumber % count + 1;
    boss.maxHp = boss.hp = int64_t{world.options().sandTableBossHp} * boss.number;
    boss.endsAt = world.now() + world.options().sandTableBossSeconds;
    boss.damage.clear();
    tellEveryone(world);
}

// ---- Each player's attacks

BossAttacks& attacksOf(Account& account) {
    BossAttacks& attacks = account.state<BossAttacks>();
    if (attacks.free >= kMostAttacks || attacks.countedAt == 0) {
        attacks.countedAt = account.now();
        return attacks;
    }
    const Time back = (account.now() - attacks.countedAt) / kAttackSeconds;
    attacks.free = static_cast<int>(std::min<Time>(kMostAttacks, attacks.free + back));
    attacks.countedAt += back * kAttackSeconds;
    return attacks;
}

uint32_t secondsToNextAttack(Account& account) {
    const BossAttacks& attacks = attacksOf(account);
    if (attacks.free >= kMostAttacks) return 0;
    return static_cast<uint32_t>(kAttackSeconds - (account.now() - attacks.countedAt) % kAttackSeconds);
}

void sendAttacks(Account& account) {
    account.send(MSG_RESP_ADDATTACKBOSSNUM{.freeAttacks = static_cast<uint8_t>(attacksOf(account).free),
                                           .seconds = secondsToNextAttack(account)});
}

uint32_t friendRest(Account& account, UserId friendId) {
    const auto& rests = attacksOf(account).friendRestsUntil;
    const auto rest = rests.find(friendId);
    return rest == rests.end() ? 0 : static_cast<uint32_t>(std::max<Time>(0, rest->second - account.now()));
}

// ---- Requests

void sendFriends(Account& account, const MSG_REQUEST_BOSSINVITEFRIEND&) {
    MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO answer{};
    for (BossFriend& entry : answer.friends) entry.userId = -1;
    int count = 0;
    for (const UserId id : friendsOf(account)) {
        if (count == static_cast<int>(kBossFriends)) break;
        Account* other = account.world().find(id);
        if (!other || sandTableTeamOf(*other).empty()) continue;
        answer.friends[count++] = {.name = nameOf(*other),
                                   .userId = id,
                                   .battlePower = static_cast<int32_t>(std::max<int64_t>(0, balance(*other, Currency::BattlePower))),
                                   .cooldown = friendRest(account, id)};
    }
    answer.count = count;
    account.send(answer);
}

// A boss that the game does not know ends the wait for the fight and starts nothing.
void refuseAttack(Account& account, std::string_view why) {
    account.refuse(MSG_RESP_SAND_TABLE_BOSS{}, why);
    account.send(infoOf(account.world().state<WorldBoss>(), account.now()));
    sendAttacks(account);
}

void attack(Account& account, const MSG_REQUEST_STBOSSATTACK& request) {
    World& world = account.world();
    WorldBoss& boss = world.state<WorldBoss>();
    BossAttacks& attacks = attacksOf(account);
    const Row* record = standing(boss, account.now()) ? bossRow(world, boss.number) : nullptr;
    if (!record) return refuseAttack(account, "no world boss stands");
    Account* ally = nullptr;
    if (request.friendId > 0) {
        ally = areFriends(account, request.friendId) ? world.find(request.friendId) : nullptr;
        if (!ally || friendRest(account, request.friendId) > 0) return refuseAttack(account, "that friend cannot help now");
    }
    const std::vector<SandTableHero> own = sandTableTeamOf(account);
    if (own.empty()) return refuseAttack(account, "no hero in the team");
    if (request.mode != 0) {
        if (!spend(account, Currency::Credit, kPaidAttackGems)) return refuseAttack(account, "too few gems");
    } else if (attacks.free <= 0) {
        return refuseAttack(account, "no free attack left");
    } else {
        if (attacks.free == kMostAttacks) attacks.countedAt = account.now();
        --attacks.free;
    }
    if (ally) attacks.friendRestsUntil[ally->id()] = account.now() + kFriendRestSeconds;
    std::erase_if(attacks.friendRestsUntil, [&](const auto& rest) { return rest.second <= account.now(); });
    attacks.fight = {.running = true, .number = boss.number, .hpAtStart = boss.hp};

    MSG_RESP_SAND_TABLE_BOSS answer{.allyId = ally ? ally->id() : 0,
                                    .bossMaxHp = static_cast<int32_t>(boss.maxHp),
                                    .bossHp = static_cast<int32_t>(boss.hp),
                                    .bossId = kBossObjectId,
                                    .bossBaseId = static_cast<uint16_t>(bossBaseId(*record)),
                                    .bossLevel = static_cast<uint8_t>(kBossLevelBase + kBossLevelStep * boss.number)};
    std::vector<SandTableHero> allies = ally ? sandTableTeamOf(*ally) : std::vector<SandTableHero>{};
    // The ally's heroes keep apart from the player's by their ids.
    for (SandTableHero& hero : allies) hero.heroId = static_cast<uint8_t>(hero.heroId + 100);
    answer.allyCount = static_cast<uint8_t>(FillEntries(answer.allies, allies));
    answer.ownCount = static_cast<uint8_t>(FillEntries(answer.own, own));
    account.send(answer);
    sendAttacks(account);
}

// The boss's health as the fight left it: the damage is what the game claims, within the boss's health and what one
// fight may take, and once a fight.
void reportHp(Account& account, const MSG_REQUEST_SANDTABLEBOSSHP& request) {
    World& world = account.world();
    WorldBoss& boss = world.state<WorldBoss>();
    BossFight& fight = attacksOf(account).fight;
    if (!fight.running || fight.reported) return;
    fight.reported = true;
    if (!standing(boss, account.now()) || boss.number != fight.number) return;
    const int64_t most = boss.maxHp * world.options().sandTableBossFightPercent / 100;
    const int64_t claimed = fight.hpAtStart - std::max<int64_t>(0, request.hp);
    const int64_t damage = std::clamp<int64_t>(claimed, 0, std::min(most, boss.hp));
    fight.dealt = damage;
    boss.hp -= damage;
    boss.damage[account.id()] += damage;
    tellEveryone(world);
    if (boss.hp <= 0) endBoss(world);
}

void sendState(Account& account) {
    account.send(infoOf(account.world().state<WorldBoss>(), account.now()));
    sendAttacks(account);
}

const auto kWorldBoss = Feature()
                            .onWorldTime(keepTime)
                            .handles(sendFriends)
                            .handles(attack)
                            .hears(reportHp)
                            .onLogin(LoginStep::Late, sendState);

}  // namespace

void describeWorldBoss(Account& account, MSG_RESP_SANDTABLEADVANCEDEVENT& answer) {
    const MSG_RESP_UPDATESANDTABLEBOSSINFO info = infoOf(account.world().state<WorldBoss>(), account.now());
    answer.bossSeconds = info.seconds;
    answer.bossId = info.bossId;
    answer.bossMaxHp = info.maxHp;
    answer.bossHp = info.hp;
    answer.freeAttackSeconds = secondsToNextAttack(account);
    answer.freeAttacks = static_cast<uint8_t>(attacksOf(account).free);
}

// The boss's own rewards for a fight that did it harm: its first item and its blue essence.
std::optional<MSG_RESP_SAND_TABLE_BATTLE_RESULT> finishWorldBossFight(Account& account) {
    BossFight& fight = attacksOf(account).fight;
    if (!fight.running) return std::nullopt;
    const BossFight done = std::exchange(fight, {});
    MSG_RESP_SAND_TABLE_BATTLE_RESULT result{.kind = MSG_RESP_SAND_TABLE_BATTLE_RESULT::kBossKind};
    const Row* record = bossRow(account.world(), done.number);
    if (done.dealt <= 0 || !record) return result;
    result.won = 1;
    Items items;
    for (const std::vector<int>& item : record->numberGroups("SelfRewardItemId"))
        if (item.size() >= 2 && item[1] > 0) items[item[0]] += item[1];
    if (!items.empty() && giveItems(account, {*items.begin()})) {
        result.itemId = static_cast<uint16_t>(items.begin()->first);
        result.itemCount = static_cast<uint16_t>(items.begin()->second);
    }
    std::vector<SandTableReward> rewards;
    for (const std::vector<int>& currency : record->numberGroups("SelfRewardcurrency")) {
        if (currency.size() < 2 || currency[0] != kBlueEssenceCurrency) continue;
        const int gained = earn(account, Currency::BlueEssence, currency[1], kSandTableEssenceLimit);
        rewards.push_back({.kind = SandTableReward::kBlueEssence, .amount = static_cast<uint16_t>(gained)});
    }
    result.rewardCount = FillEntries(result.rewards, rewards);
    return result;
}

}  // namespace server
