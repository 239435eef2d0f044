// The guild boss: the leader or a deputy wakes one of the guild's bosses, at once or at a chosen half hour of the day,
// paid from the guild's funds. While it is awake every member may fight it, again after a short rest or sooner for
// his own guild wealth; when it falls or its time runs out the members are ranked by the damage they dealt, the best
// rewarded, and the guild's boss rests until the next day.
#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kBossGroup = 4;  // of the guild table
constexpr Time kRestBetweenFights = 15;
constexpr int kNoSlot = -1;
constexpr uint8_t kBossFell = 100 | 0x80;  // razed, with its centre: a victory of three stars
constexpr uint8_t kBossStood = 0;
constexpr uint8_t kBossHeroId = 1;  // the instance id that the game's battle gives the boss

struct Fighter {
    UserId userId = 0;
    int damage = 0;
    SAVED_FIELDS(userId, damage)
};

struct GuildBoss {
    int openBossId = 0;  // 0 while none is awake
    int lastBossId = 0;  // the boss that the fighters fought
    int hp = 0;
    Time endsAt = 0;
    int restDay = -1;  // the day on which the guild has fought its boss
    int chosenBossId = 0;
    int startSlot = kNoSlot;  // half hours of the day
    int triedDay = -1;        // the day on which the chosen hour last came
    std::vector<Fighter> fighters;  // of the last boss woken, the most damage first
    SAVED_FIELDS(openBossId, lastBossId, hp, endsAt, restDay, chosenBossId, startSlot, triedDay, fighters)
};

struct GuildBosses {
    std::map<int, GuildBoss> byGuild;
    SAVED_AS("guild_bosses", byGuild)
};

// When the player may fight again without paying.
struct BossRest {
    Time until = 0;
    SAVED_AS("guild_boss_rest", until)
};

std::tm localTime(Time now) {
    const time_t moment = now;
    std::tm calendar{};
    localtime_r(&moment, &calendar);
    return calendar;
}

int dayOf(Time now) {
    const std::tm calendar = localTime(now);
    return (calendar.tm_year + 1900) * 1000 + calendar.tm_yday;
}

int halfHourOf(Time now) {
    const std::tm calendar = localTime(now);
    return calendar.tm_hour * 2 + (calendar.tm_min >= 30 ? 1 : 0);
}

const Row* bossRow(World& world, int bossId) {
    for (const Row& group : world.table("Corps.xml").rows)
        if (group.number("KindID") == kBossGroup) return bossId > 0 ? group.find("ID", bossId) : nullptr;
    return nullptr;
}

GuildBoss& bossOf(World& world, int guildId) {
    return world.state<GuildBosses>().byGuild[guildId];
}

bool awake(const GuildBoss& boss, Time now) {
    return boss.openBossId != 0 && boss.hp > 0 && now < boss.endsAt;
}

// ---- Prizes

// The reward kinds of the boss table.
std::optional<Currency> currencyOf(int kind) {
    switch (kind) {
        case 1: return Currency::Honor;
        case 2: return Currency::MeritWealth;
        case 3: return Currency::Credit;
        case 4: return Currency::HeroClip;
        case 5: return Currency::SteelClip;
        default: return std::nullopt;
    }
}

// What rank `rank` (from 0) wins of the first and the second reward kind; the second is half the first.
std::pair<int, int> prizeOf(const Row& boss, size_t rank) {
    const std::vector<int> honours = boss.numbers("RankHonor");
    if (rank >= honours.size()) return {0, 0};
    const int first = std::max(0, honours[rank]);
    return {first, first / 2};
}

void award(World& world, const Row& boss, const std::vector<Fighter>& fighters) {
    for (size_t rank = 0; rank < fighters.size(); ++rank) {
        Account* fighter = world.find(fighters[rank].userId);
        const auto [first, second] = prizeOf(boss, rank);
        if (!fighter || first <= 0) continue;
        if (const auto currency = currencyOf(boss.number("RewardType"))) earn(*fighter, *currency, first);
        if (const auto currency = currencyOf(boss.number("RewardType2"))) earn(*fighter, *currency, second);
        announceBalances(*fighter);
    }
}

// ---- Waking and resting

void wake(World& world, int guildId, GuildBoss& boss, const Row& record) {
    boss.openBossId = boss.lastBossId = record.number("ID");
    boss.hp = std::max(1, record.number("HP"));
    boss.endsAt = world.now() + std::max(1, record.number("Time"));
    boss.fighters.clear();
    tellGuild(world, guildId, CHATBRO_BOSS_OPEN, 0);
}

void rest(World& world, int guildId, GuildBoss& boss) {
    if (const Row* record = bossRow(world, boss.openBossId)) award(world, *record, boss.fighters);
    boss.openBossId = 0;
    boss.hp = 0;
    boss.restDay = dayOf(world.now());
    tellGuild(world, guildId, CHATBRO_BOSS_CLOSED, 0);
}

bool mayWake(Account& account, const GuildBoss& boss, const Row* record) {
    return record && managesGuild(account) && boss.openBossId == 0 && boss.restDay != dayOf(account.now()) &&
           record->number("FrontID") <= guildLevelOf(account) + 1;
}

// Each second: a boss whose time is up or that has fallen goes back to rest, and a chosen hour wakes one.
void keepTime(World& world) {
    const Time now = world.now();
    const auto quiet = [&](const auto& entry) {
        const GuildBoss& boss = entry.second;
        const int today = dayOf(now);
        if (boss.openBossId != 0) return awake(boss, now);
        return boss.startSlot == kNoSlot || boss.restDay == today || boss.triedDay == today ||
               halfHourOf(now) != boss.startSlot;
    };
    if (std::ranges::all_of(std::as_const(world).state<GuildBosses>().byGuild, quiet)) return;
    for (auto& [guildId, boss] : world.state<GuildBosses>().byGuild) {
        if (boss.openBossId != 0 && !awake(boss, now)) rest(world, guildId, boss);
        const int today = dayOf(now);
        if (boss.openBossId != 0 || boss.startSlot == kNoSlot || boss.restDay == today || boss.triedDay == today ||
            halfHourOf(now) != boss.startSlot)
            continue;
        boss.triedDay = today;
        const Row* record = bossRow(world, boss.chosenBossId);
        if (record && spendGuildFunds(world, guildId, std::max(0, record->number("CostMoney"))))
            wake(world, guildId, boss, *record);
    }
}

// ---- What a member hears

// Every member who plays, as the ranking lists them: those who fought by their damage, then the others with none, in
// the guild's order, so that the list counts the guild's members as its other pages do.
std::vector<Fighter> rankingOf(World& world, int guildId, const GuildBoss& boss) {
    std::vector<Fighter> ranked = boss.fighters;
    for (const UserId member : guildPlayers(world, guildId))
        if (std::ranges::find(ranked, member, &Fighter::userId) == ranked.end()) ranked.push_back({.userId = member});
    return ranked;
}

MSG_RESP_CONSORTIABOSSINFO infoOf(Account& account, const GuildBoss& boss) {
    World& world = account.world();
    MSG_RESP_CONSORTIABOSSINFO info{.bossHp = boss.hp,
                                    .userId = account.id(),
                                    .done = boss.restDay == dayOf(account.now()) ? 1 : 0,
                                    .fightSeconds = static_cast<int32_t>(std::max<Time>(0, boss.endsAt - account.now())),
                                    .openBossId = static_cast<uint8_t>(boss.openBossId),
                                    .startTimeSet = static_cast<uint8_t>(boss.startSlot != kNoSlot),
                                    .startSlot = static_cast<uint8_t>(std::max(0, boss.startSlot))};
    if (boss.openBossId == 0) info.fightSeconds = 0;
    std::vector<ConsortiaBossRankEntry> entries;
    for (const Fighter& fighter : rankingOf(world, guildIdOf(account), boss)) {
        Account* who = world.find(fighter.userId);
        entries.push_back({.name = FixedText<32>(who ? nameOf(*who) : ""), .damage = fighter.damage});
    }
    info.count = FillEntries(info.entries, entries);
    return info;
}

// A place wins its prize only where someone dealt damage, so that a member who has not fought is shown none.
MSG_RESP_CONSORTIABOSSINFO_SELF ownRankOf(Account& account, const GuildBoss& boss) {
    MSG_RESP_CONSORTIABOSSINFO_SELF own{};
    const std::vector<Fighter> ranked = rankingOf(account.world(), guildIdOf(account), boss);
    own.rank = static_cast<uint16_t>(std::ranges::find(ranked, account.id(), &Fighter::userId) - ranked.begin());
    const auto found = std::ranges::find(boss.fighters, account.id(), &Fighter::userId);
    const auto rank = static_cast<size_t>(found - boss.fighters.begin());
    const Row* record = bossRow(account.world(), boss.lastBossId ? boss.lastBossId : boss.chosenBossId);
    if (found != boss.fighters.end()) own.damage = found->damage;
    if (!record) return own;
    const size_t rewarded = std::min({record->numbers("RankHonor").size(), kBossRanks, boss.fighters.size()});
    own.rewardedRanks = static_cast<uint8_t>(rewarded);
    for (size_t place = 0; place < rewarded; ++place) own.rankRewards[place] = prizeOf(*record, place).first;
    if (found != boss.fighters.end()) {
        own.reward = prizeOf(*record, rank).first;
        own.secondReward = prizeOf(*record, rank).second;
    }
    own.rewardKind = static_cast<uint8_t>(record->number("RewardType"));
    own.secondRewardKind = static_cast<uint8_t>(record->number("RewardType2"));
    return own;
}

void tell(Account& account) {
    const int guildId = guildIdOf(account);
    if (guildId == kNoGuild) return account.send(MSG_RESP_CONSORTIABOSSINFO{.userId = account.id()});
    const GuildBoss& boss = bossOf(account.world(), guildId);
    account.send(infoOf(account, boss));
    account.send(ownRankOf(account, boss));
}

// ---- Requests

void answerInfo(Account& account, const MSG_REQUEST_CONSORTIABOSSINFO&) {
    tell(account);
}

void open(Account& account, const MSG_REQUEST_OPENCONSORTIABOSS& request) {
    const int guildId = guildIdOf(account);
    if (guildId == kNoGuild) return tell(account);
    GuildBoss& boss = bossOf(account.world(), guildId);
    const Row* record = bossRow(account.world(), request.bossId);
    if (mayWake(account, boss, record) && spendGuildFunds(account, std::max(0, record->number("CostMoney"))))
        wake(account.world(), guildId, boss, *record);
    tell(account);
}

// Boss 0 forgets the hour.
void setTime(Account& account, const MSG_REQUEST_CONSORTIABOSSSETTIME& request) {
    const int guildId = guildIdOf(account);
    if (guildId != kNoGuild && managesGuild(account)) {
        GuildBoss& boss = bossOf(account.world(), guildId);
        const Row* record = bossRow(account.world(), request.bossId);
        if (request.bossId == 0) {
            boss.chosenBossId = 0;
            boss.startSlot = kNoSlot;
        } else if (record && request.halfHour < kHalfHoursADay &&
                   record->number("FrontID") <= guildLevelOf(account) + 1) {
            boss.chosenBossId = request.bossId;
            boss.startSlot = request.halfHour;
            boss.triedDay = halfHourOf(account.now()) == boss.startSlot ? dayOf(account.now()) : -1;
        }
    }
    account.send(MSG_RESP_CONSORTIABOSSSETTIME{});
}

// Why the player may not fight the boss now, kNone when he may; a paid skip of the rest is spent here.
MSG_RESP_ENTERCONSORTIABOSS::Refusal mayEnter(Account& account, const GuildBoss* boss, const Row* record, bool paying) {
    using Answer = MSG_RESP_ENTERCONSORTIABOSS;
    if (!record) return boss && boss->restDay == dayOf(account.now()) ? Answer::kGoneForToday : Answer::kAsleep;
    if (account.now() >= account.state<BossRest>().until) return Answer::kNone;
    const int skipPrice = std::max(0, record->number("Pay"));
    if (!paying || skipPrice == 0) return Answer::kResting;
    // The rest is skipped for the fighter's own guild wealth, not the guild's funds; a short balance is restated.
    return spendOwnGuildWealth(account, skipPrice) ? Answer::kNone : Answer::kShortOfWealth;
}

// The boss's hero, as a dungeon's, then the go-ahead; or, refused, a boss without hit points and the reason.
void enter(Account& account, bool paying) {
    World& world = account.world();
    const int guildId = guildIdOf(account);
    GuildBoss* boss = guildId == kNoGuild ? nullptr : &bossOf(world, guildId);
    const Row* record = boss && awake(*boss, account.now()) ? bossRow(world, boss->openBossId) : nullptr;
    const MSG_RESP_ENTERCONSORTIABOSS::Refusal refusal = mayEnter(account, boss, record, paying);
    if (refusal != MSG_RESP_ENTERCONSORTIABOSS::kNone)
        return account.refuse(MSG_RESP_ENTERCONSORTIABOSS{.bossHp = 0, .refusal = refusal},
                              "the boss is not to be fought now");
    beginBossBattle(account, BattleKind::GuildBoss, boss->openBossId, nameOf(account));
    MSG_RESP_ECTYPEHERO hero{.count = 1};
    hero.heroes[0] = {.siteBuildingId = 0,
                      .baseId = static_cast<uint16_t>(record->number("HeroID")),
                      .level = static_cast<uint8_t>(std::clamp(record->number("Level"), 1, UINT8_MAX)),
                      .heroId = kBossHeroId};
    account.send(hero);
    account.send(MSG_RESP_ENTERCONSORTIABOSS{.bossHp = boss->hp, .bossId = static_cast<uint8_t>(boss->openBossId)});
}

void enterFree(Account& account, const MSG_REQUEST_ENTERCONSORTIABOSS&) {
    enter(account, false);
}

void enterPaid(Account& account, const MSG_REQUEST_REENTERCONSORTIABOSS&) {
    enter(account, true);
}

// The game's word on the damage, bounded by what the boss had; it comes just before the battle's finish, whose answer
// tells the outcome, so it is never answered itself.
void hit(Account& account, const MSG_REQUEST_ATTACKCONSORTIABOSSHP& request) {
    World& world = account.world();
    const int guildId = guildIdOf(account);
    if (guildId == kNoGuild || bossUnderAttack(account, BattleKind::GuildBoss) != request.bossId) return;
    GuildBoss& boss = bossOf(world, guildId);
    if (boss.openBossId != request.bossId || boss.hp <= 0) return;
    const int damage = std::clamp(request.damage, 0, boss.hp);
    boss.hp -= damage;
    auto fighter = std::ranges::find(boss.fighters, account.id(), &Fighter::userId);
    if (fighter == boss.fighters.end()) fighter = boss.fighters.insert(boss.fighters.end(), {.userId = account.id()});
    fighter->damage += damage;
    std::ranges::stable_sort(boss.fighters, std::greater{}, &Fighter::damage);
    account.state<BossRest>().until = account.now() + kRestBetweenFights;
    settleBossBattle(account, BattleKind::GuildBoss, boss.hp <= 0 ? kBossFell : kBossStood);
    if (boss.hp <= 0) rest(world, guildId, boss);
}

const auto kGuildBoss = Feature()
                            .onWorldTime(keepTime)
                            .handles(answerInfo)
                            .handles(open)
                            .handles(setTime)
                            .handles(enterFree)
                            .handles(enterPaid)
                            .hears(hit);

}  // namespace
}  // namespace server
