// Achievements and the chain of main tasks. Each counts one feat: a building's level, a state of the player such as
// their stars or battle power, or a deed that the features report as it happens. An achievement has levels, claimed
// one after the other; the main tasks lead from one to the next as each reward is claimed. A claim that is not due is
// refused by telling the client the goal as it stands.
#include <algorithm>
#include <map>

#include "Net/Messages/Task.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Battle.h"
#include "Server/Features/City.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kNoMainTask = 0;

struct Goals {
    std::map<int, int64_t> deeds;  // by feat
    std::map<int, int> stages;     // levels of an achievement claimed, by kind
    int mainTask = kNoMainTask;    // the current one's id; the first before any is claimed
    bool lastMainTaskClaimed = false;
    SAVED_AS("goals", deeds, stages, mainTask, lastMainTaskClaimed)
};

// What the client last heard of each goal, by id, so that only changes are sent.
struct SentGoals {
    std::map<int, AchievementTask> sent;
};

// ---- What a feat counts

int highestLevelOf(const Account& account, int baseId) {
    int highest = 0;
    for (const Building& building : std::views::values(buildingsOf(account)))
        if (building.baseId == baseId) highest = std::max(highest, building.level);
    return highest;
}

int64_t deedsOf(const Account& account, Feat feat) {
    const std::map<int, int64_t>& deeds = account.state<Goals>().deeds;
    const auto found = deeds.find(static_cast<int>(feat));
    return found == deeds.end() ? 0 : found->second;
}

// The progress of a goal row: a building's level when it names one, else the feat's count.
int64_t progressOf(const Account& account, const Row& goal, Feat feat) {
    if (const int baseId = goal.number("BuildID"); baseId != 0) return highestLevelOf(account, baseId);
    if (feat == Feat::DungeonStars) return dungeonStarTotal(account);
    if (feat == Feat::BattlePower) return balance(account, Currency::BattlePower);
    return deedsOf(account, feat);
}

// A building to be built counts as level 1.
int64_t targetOf(const Row& goal) {
    if (goal.number("BuildID") != 0) return std::max(1, goal.number("BuildLevel"));
    return std::max(1, goal.number("Num"));
}

uint32_t clamped(int64_t progress) {
    return static_cast<uint32_t>(std::clamp<int64_t>(progress, 0, kLargestBalance));
}

// ---- Achievements

const Row& achievements(const Account& account) {
    return account.world().table("Achievement.xml");
}

AchievementTask achievementOf(const Account& account, const Row& achievement) {
    const int kind = achievement.number("KindID");
    const auto stored = account.state<Goals>().stages.find(kind);
    const int stage = stored == account.state<Goals>().stages.end() ? 0 : stored->second;
    const int levels = static_cast<int>(achievement.rows.size());
    AchievementTask task{.id = static_cast<uint8_t>(kind), .stage = static_cast<uint8_t>(std::min(stage, levels - 1))};
    const Row* goal = achievement.level(task.stage + 1);
    if (!goal) return task;
    const int64_t progress = progressOf(account, *goal, static_cast<Feat>(kind));
    task.progress = clamped(progress);
    task.finished = progress >= targetOf(*goal) || stage >= levels ? 1 : 0;
    task.claimed = stage >= levels ? 1 : 0;
    return task;
}

// ---- The main tasks, in the table's order

const Row& mainTasks(const Account& account) {
    return account.world().table("MainTask.xml");
}

// Where the player stands in the chain: the current task, and whether its reward is claimed, which is only ever so of
// the chain's last. A city saved when the chain ended sooner stands at a task that is no longer the last, with its
// reward claimed: it stands at the next one instead, unclaimed, so that the chain goes on where it grew.
struct Place {
    const Row* task = nullptr;
    bool claimed = false;
};

Place mainTaskPlace(const Account& account) {
    const std::vector<Row>& chain = mainTasks(account).rows;
    if (chain.empty()) return {};
    const Goals& goals = account.state<Goals>();
    const auto at = goals.mainTask == kNoMainTask ? chain.begin() : std::ranges::find_if(chain, [&](const Row& row) {
        return row.number("TaskID") == goals.mainTask;
    });
    if (at == chain.end()) return {};
    if (goals.lastMainTaskClaimed && at + 1 != chain.end()) return {.task = &*(at + 1), .claimed = false};
    return {.task = &*at, .claimed = goals.lastMainTaskClaimed};
}

std::optional<AchievementTask> mainTaskOf(const Account& account) {
    const Place place = mainTaskPlace(account);
    if (!place.task) return std::nullopt;
    const Row& task = *place.task;
    const int64_t progress = progressOf(account, task, static_cast<Feat>(task.number("Feat")));
    return AchievementTask{.progress = clamped(progress),
                           .id = static_cast<uint8_t>(task.number("TaskID")),
                           .finished = static_cast<uint8_t>(place.claimed || progress >= targetOf(task) ? 1 : 0),
                           .claimed = static_cast<uint8_t>(place.claimed ? 1 : 0)};
}

std::vector<AchievementTask> goalsOf(const Account& account) {
    std::vector<AchievementTask> goals;
    for (const Row& achievement : achievements(account).rows)
        if (!achievement.rows.empty()) goals.push_back(achievementOf(account, achievement));
    if (const std::optional<AchievementTask> main = mainTaskOf(account)) goals.push_back(*main);
    return goals;
}

bool operator==(const AchievementTask& a, const AchievementTask& b) {
    return a.progress == b.progress && a.id == b.id && a.stage == b.stage && a.finished == b.finished &&
           a.claimed == b.claimed;
}

void sendGoals(Account& account) {
    const std::vector<AchievementTask> goals = goalsOf(account);
    MSG_RESP_ACHIEVEMENTINFO info{};
    info.count = FillEntries(info.tasks, goals);
    account.send(info);
    std::map<int, AchievementTask>& sent = account.transient<SentGoals>().sent;
    sent.clear();
    for (const AchievementTask& goal : goals) sent[goal.id] = goal;
}

void sendGoal(Account& account, const AchievementTask& goal) {
    account.send(MSG_RESP_UPDATEACHIEVEMENT{.task = goal});
    account.transient<SentGoals>().sent[goal.id] = goal;
}

// Tells the client of every goal that has moved since it last heard.
void announceGoals(Account& account) {
    if (!account.isOnline()) return;
    const std::map<int, AchievementTask>& sent = account.transient<SentGoals>().sent;
    if (sent.empty()) return;  // the login sends them all
    for (const AchievementTask& goal : goalsOf(account)) {
        const auto before = sent.find(goal.id);
        if (before == sent.end() || !(before->second == goal)) sendGoal(account, goal);
    }
}

// ---- Rewards

// An achievement level's "RewardType".
enum class RewardKind { Gems = 1, RedEssence = 2, BlueEssence = 3, Honour = 4, HeroClips = 5, Item = 6 };

bool payAchievement(Account& account, const Row& level) {
    const int amount = level.number("RewardNum");
    if (const int heroId = level.number("SkillID"); heroId != 0) {
        if (freeHeroSlots(account) < 1) return false;
        addHero(account, heroId);
    }
    switch (static_cast<RewardKind>(level.number("RewardType"))) {
        case RewardKind::Gems: earn(account, Currency::Credit, amount); break;
        case RewardKind::RedEssence: earn(account, Currency::RedEssence, amount); break;
        case RewardKind::BlueEssence: earn(account, Currency::BlueEssence, amount); break;
        case RewardKind::Honour: earn(account, Currency::Honor, amount); break;
        case RewardKind::HeroClips: earn(account, Currency::HeroClip, amount); break;
        case RewardKind::Item: {
            const std::vector<int> item = level.numbers("ItemID");  // id and count
            if (item.size() >= 2 && !giveItems(account, {{item[0], item[1]}})) return false;
            break;
        }
    }
    return true;
}

void payMainTask(Account& account, const Row& task) {
    earn(account, Currency::Credit, task.number("Cash"));
    store(account, Currency::Crystal, task.number("Crystal"));
    store(account, Currency::Money, task.number("Gold"));
    earn(account, Currency::HeroClip, task.number("HeroChip"));
    earn(account, Currency::Honor, task.number("Honor"));
}

void claimMainTask(Account& account, int id) {
    const std::optional<AchievementTask> main = mainTaskOf(account);
    if (!main || main->id != id || !main->finished || main->claimed) return;
    const Row& task = *mainTaskPlace(account).task;
    payMainTask(account, task);
    const std::vector<Row>& chain = mainTasks(account).rows;
    const auto next = std::ranges::find(chain, &task, [](const Row& row) { return &row; }) + 1;
    Goals& goals = account.state<Goals>();
    goals.mainTask = (next == chain.end() ? task : *next).number("TaskID");
    goals.lastMainTaskClaimed = next == chain.end();
}

void claimAchievement(Account& account, int kind) {
    const Row* achievement = achievements(account).find("KindID", kind);
    if (!achievement || achievement->rows.empty()) return;
    const AchievementTask task = achievementOf(account, *achievement);
    if (!task.finished || task.claimed) return;
    if (!payAchievement(account, *achievement->level(task.stage + 1))) return;
    ++account.state<Goals>().stages[kind];
}

void claim(Account& account, const MSG_REQUEST_GAINACHIEVEAWARD& request) {
    const int id = request.achievementId;
    id >= kFirstMainTaskId ? claimMainTask(account, id) : claimAchievement(account, id);
    // Refused or not, the client hears the goal as it now stands.
    for (const AchievementTask& goal : goalsOf(account))
        if (goal.id == id || goal.id >= kFirstMainTaskId) sendGoal(account, goal);
}

// ---- Deeds of battle

// A won dungeon's loot is loot as a raid's is: its panel promises it as "Loot to win" and its result pays it.
void countBattle(Account& account, const FinishedBattle& battle) {
    if (battle.stars == 0 || battle.kind == BattleKind::GuildBoss) return;
    countDeed(account, battle.kind == BattleKind::Dungeon ? Feat::DungeonsWon : Feat::RaidsWon);
    countDeed(account, Feat::GoldLooted, battle.money);
    countDeed(account, Feat::CrystalLooted, battle.crystal);
}

const bool kCounting = onBattleFinished(countBattle);

const auto kGoals = Feature().handles(claim).onLogin(LoginStep::Late, sendGoals).afterChange(announceGoals);

}  // namespace

int64_t deedsDone(const Account& account, Feat feat) {
    return deedsOf(account, feat);
}

void countDeed(Account& account, Feat feat, int64_t amount) {
    if (amount <= 0) return;
    int64_t& count = account.state<Goals>().deeds[static_cast<int>(feat)];
    count = std::min<int64_t>(count + amount, kLargestBalance);
}

}  // namespace server
