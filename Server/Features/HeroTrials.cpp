// Hero trials: copies of one hero of the table invade the player's own city, more and stronger with each level. A
// level is open up to one above the highest passed and needs its battle power; a start costs an attempt. The game
// fights the battle and reports the invaders that fell; a trial passed pays the level's prize once. Attempts come back
// one at a time on a clock, and all of them each day.
#include "Server/Features/HeroTrials.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Net/Messages/Instance.h"
#include "Net/Messages/Mail.h"
#include "Server/Feature.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Role.h"
#include "Server/Features/Sieges.h"
#include "Server/Features/Standings.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kHighestOpenLevel = 18;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kClipsForAFullHall = 10;  // a level's worth, when a hero prize finds no free place
constexpr int kRankedPlayers = static_cast<int>(std::size(MSG_RESP_HERO_INVADE_RANK{}.entries));
using Start = MSG_RESP_HERO_INVADE_START;

// The trial that a start granted, until the game says that it is over.
struct TrialFight {
    int level = 0;
    int heroesLeft = 0;
    bool sent = false;  // the invaders have been sent
    Time sentAt = 0;
    SAVED_FIELDS(level, heroesLeft, sent, sentAt)
};

struct Trials {
    int highest = 0;  // the highest level passed
    std::optional<int> attempts;
    std::optional<Time> nextAttemptAt;
    std::optional<TrialFight> fight;
    int prizeOf = 0;                     // the level passed whose prize is due
    std::map<int, uint32_t> clearTimes;  // the best, in milliseconds, by level
    SAVED_AS("heroTrials", highest, attempts, nextAttemptAt, fight, prizeOf, clearTimes)
};

// ---- The table

const Row& trialTable(World& world) {
    return world.table("HeroInvade.xml");
}

const Row* levelRow(World& world, int level) {
    return level > 0 ? trialTable(world).find("Id", level) : nullptr;
}

int attemptCap(World& world) {
    return std::max(1, trialTable(world).number("DungenNum"));
}

Time attemptSeconds(World& world) {
    return std::max(1, trialTable(world).number("CD"));
}

// ---- Attempts

Trials& trialsOf(Account& account) {
    Trials& trials = account.state<Trials>();
    if (!trials.attempts) trials.attempts = attemptCap(account.world());
    return trials;
}

Attempts attemptsOf(Account& account) {
    Trials& trials = trialsOf(account);
    return Attempts(trials.attempts, trials.nextAttemptAt, attemptCap(account.world()),
                    attemptSeconds(account.world()));
}

void takeAttempt(Account& account) {
    attemptsOf(account).take(account.now());
}

// True when an attempt came back.
bool catchUp(Account& account) {
    const Trials& saved = std::as_const(account).state<Trials>();
    if (!saved.attempts || !Attempts::due(saved.nextAttemptAt, account.now())) return false;
    return attemptsOf(account).catchUp(account.now());
}

void sendInfo(Account& account) {
    catchUp(account);
    const Trials& trials = trialsOf(account);
    const Time left = attemptsOf(account).secondsToNext(account.now());
    account.send(MSG_RESP_HERO_INVADE_INFO{.attemptsLeft = static_cast<uint16_t>(*trials.attempts),
                                           .secondsToRefill = static_cast<uint32_t>(left),
                                           .highestLevel = static_cast<uint16_t>(trials.highest)});
}

// The game counts the refill clock down itself, and hears the new count when it runs out.
void restoreAttempts(Account& account) {
    if (catchUp(account)) sendInfo(account);
}

void refillAttempts(Account& account) {
    if (!account.state<Trials>().attempts) return;
    attemptsOf(account).fill();
    sendInfo(account);
}

void tellInfo(Account& account, const MSG_REQUEST_HEROBATTLEINFO&) {
    sendInfo(account);
}

// ---- The trial

// The highest level that may be started: one above the highest passed, up to the last that is open.
int highestOpen(const Trials& trials) {
    return std::min(trials.highest + 1, kHighestOpenLevel);
}

// A trial passed and its prize not drawn when the game left it: paid as the draw would have, a resource in the mail,
// with words that name the level.
void mailUndrawnPrize(Account& account) {
    const Row* level = levelRow(account.world(), std::exchange(account.state<Trials>().prizeOf, 0));
    if (!level) return;
    const std::string comment =
        std::string(1, char{MSG_RESP_GOODSEMAILINFO_TEMP::kCommentTrialPrize}) + std::to_string(level->number("Id"));
    int kind = level->number("RewardKind");
    int amount = level->number("Reward");
    if (kind == static_cast<int>(PrizeKind::Hero)) {
        if (payPrize(account, kind, amount) != 0) return;
        kind = static_cast<int>(PrizeKind::HeroClips);
        amount = kClipsForAFullHall * level->number("Id");
    }
    mailPrize(account, kind, amount, comment);
}

void start(Account& account, const MSG_REQUEST_STARTHEROBATTLE& request) {
    catchUp(account);
    Trials& trials = trialsOf(account);
    const Row* level = levelRow(account.world(), request.level);
    const auto refuse = [&](Start::Status why, std::string_view reason) {
        account.refuse(MSG_RESP_HERO_INVADE_START{.status = why, .level = request.level}, reason);
    };
    if (!level || request.level > highestOpen(trials)) return refuse(Start::kNotOpen, "the trial level is not open");
    if (balance(account, Currency::BattlePower) < level->number("NeedPower"))
        return refuse(Start::kTooWeak, "battle power below the level's");
    if (*trials.attempts <= 0) return refuse(Start::kNoAttempts, "no trials left today");
    takeAttempt(account);
    trials.fight = TrialFight{.level = request.level};
    mailUndrawnPrize(account);
    account.send(MSG_RESP_HERO_INVADE_START{.level = request.level,
                                            .heroKind = static_cast<uint16_t>(level->number("Invader"))});
    sendInfo(account);
}

void sendInvaders(Account& account, const MSG_REQUEST_HEROBATTLEHERO&) {
    Trials& trials = trialsOf(account);
    const Row* level = trials.fight ? levelRow(account.world(), trials.fight->level) : nullptr;
    MSG_RESP_HERO_INVADE_HERO answer{.result = MSG_RESP_HERO_INVADE_HERO::kRefused};
    if (!level || trials.fight->sent) return account.refuse(answer, "no trial fight waits for its invaders");
    answer.result = MSG_RESP_HERO_INVADE_HERO::kHeroFollows;
    const int count = std::clamp(level->number("Count"), 1, static_cast<int>(std::size(answer.heroes)));
    for (int at = 0; at < count; ++at) {
        answer.heroes[answer.count++] = {.heroId = static_cast<uint8_t>(at + 1),
                                         .baseId = static_cast<uint16_t>(level->number("Invader")),
                                         .level = static_cast<uint8_t>(std::clamp(level->number("HeroLevel"), 1, 255)),
                                         .skillLevel = 1,
                                         .talentId = 0};
    }
    trials.fight->sent = true;
    trials.fight->heroesLeft = count;
    trials.fight->sentAt = account.now();
    account.send(answer);
}

void drawPrize(Account& account, const MSG_REQUEST_HEROBATTLEREWARD&) {
    Trials& trials = trialsOf(account);
    const Row* level = levelRow(account.world(), trials.prizeOf);
    if (!level)
        return account.refuse(MSG_RESP_HERO_INVADE_REWARD{.status = MSG_RESP_HERO_INVADE_REWARD::kRefused},
                              "no such trial level");
    trials.prizeOf = 0;
    int kind = level->number("RewardKind");
    int paid = payPrize(account, kind, level->number("Reward"));
    if (paid == 0 && kind == static_cast<int>(PrizeKind::Hero)) {
        kind = static_cast<int>(PrizeKind::HeroClips);
        paid = payPrize(account, kind, kClipsForAFullHall * level->number("Id"));
    }
    account.send(MSG_RESP_HERO_INVADE_REWARD{.kind = static_cast<uint8_t>(kind), .value = static_cast<uint32_t>(paid)});
}

// ---- Rankings

// The fastest first; ties go to the older account.
struct TrialBoard {
    std::map<UserId, std::map<int, uint32_t>> clearTimes;
    std::map<int, std::set<std::pair<uint32_t, UserId>>> byTime;  // by level

    void start(World&) {}

    void take(const Account& account) {
        if (const auto former = clearTimes.find(account.id()); former != clearTimes.end()) {
            for (const auto& [level, time] : former->second) byTime[level].erase({time, account.id()});
            clearTimes.erase(former);
        }
        const Trials& trials = account.state<Trials>();
        if (trials.clearTimes.empty()) return;
        clearTimes[account.id()] = trials.clearTimes;
        for (const auto& [level, time] : trials.clearTimes) byTime[level].insert({time, account.id()});
    }
};

void rank(Account& account, const MSG_REQUEST_HEROBATTLERANK& request) {
    MSG_RESP_HERO_INVADE_RANK answer{.userId = account.id(), .level = request.level, .heroKind = request.heroKind};
    const Row* level = levelRow(account.world(), request.level);
    // Each level has its own invader; another hero has no clear times there.
    if (!level || level->number("Invader") != request.heroKind) return account.send(answer);
    const TrialBoard& board = standingsOf<TrialBoard>(account);
    if (const auto times = board.byTime.find(request.level); times != board.byTime.end()) {
        for (const auto& [time, id] : times->second | std::views::take(kRankedPlayers)) {
            answer.entries[answer.count++] = {
                .userId = id, .name = nameOf(*account.world().lastSeen(id)), .clearMilliseconds = time};
        }
    }
    account.send(answer);
}

// A trial lives only as long as the game that fights it: one that the player leaves by quitting, or by starting the
// game anew, is over, failed, as a siege's run is. Left open, it took the next raid's fallen and its end for its own.
void closeLeftTrial(Account& account) {
    if (std::as_const(account).state<Trials>().prizeOf != 0) mailUndrawnPrize(account);
    if (!std::as_const(account).state<Trials>().fight) return;
    account.state<Trials>().fight.reset();
}

void sendOnLogin(Account& account) {
    closeLeftTrial(account);
    sendInfo(account);
}

const auto kHeroTrials = Feature()
                             .handles(tellInfo)
                             .handles(start)
                             .handles(sendInvaders)
                             .handles(drawPrize)
                             .handles(rank)
                             .onLogin(LoginStep::Late, sendOnLogin)
                             .onLogout(closeLeftTrial)
                             .onTime(restoreAttempts)
                             .onNewDay(refillAttempts)
                             .afterChange(noteStandingChange<TrialBoard>);

}  // namespace

namespace trials {

bool underWay(Account& account) {
    return account.state<Trials>().fight.has_value();
}

void heroFell(Account& account) {
    std::optional<TrialFight>& fight = account.state<Trials>().fight;
    if (fight && fight->sent) fight->heroesLeft = std::max(0, fight->heroesLeft - 1);
}

void finish(Account& account) {
    Trials& trials = trialsOf(account);
    const TrialFight fight = *trials.fight;
    trials.fight.reset();
    const bool passed = fight.sent && fight.heroesLeft <= 0;
    if (passed) {
        trials.highest = std::max(trials.highest, fight.level);
        trials.prizeOf = fight.level;
        const auto taken =
            static_cast<uint32_t>(std::max<Time>(0, account.now() - fight.sentAt) * kMillisecondsPerSecond);
        const auto best = trials.clearTimes.find(fight.level);
        if (best == trials.clearTimes.end() || taken < best->second) trials.clearTimes[fight.level] = taken;
    }
    account.send(MSG_RESP_HERO_INVADE_RESULT{.result = passed ? MSG_RESP_HERO_INVADE_RESULT::kPassed
                                                              : MSG_RESP_HERO_INVADE_RESULT::kFailed});
    sendInfo(account);
}

}  // namespace trials
}  // namespace server
