// The reward centre's tasks of the week: small things to do in the game, each paying once a week, and a line that
// says when they renew. The game reports what it did (opening a screen, moving a building); a task of kind 1 is one
// that the player says was done outside the game. The list renews each Monday at midnight, UTC.
#include <algorithm>
#include <array>
#include <map>

#include "Net/Messages/Role.h"
#include "Net/Messages/Task.h"
#include "Server/Feature.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr uint8_t kReportedKind = 1;  // done outside the game, on the player's word
constexpr uint8_t kInGameKind = 2;    // reported by the game as it happens
constexpr uint8_t kNoticeKind = 10;   // a line to read; nothing to do
constexpr Time kMondayOffset = 3 * kSecondsPerDay;  // 1 January 1970 was a Thursday

struct WeeklyTask {
    uint8_t id;
    uint8_t kind;
    uint32_t target;
    int gems, honour, heroClips;
    int textId;  // in the game's texts; the game shows "#id" in its own language
};

constexpr std::array kTasks{
    WeeklyTask{176, kInGameKind, 1, 20, 0, 0, 155010},    // look at the titles of nobility
    WeeklyTask{177, kInGameKind, 1, 10, 0, 0, 155011},    // move a building
    WeeklyTask{178, kInGameKind, 1, 0, 0, 10, 155012},    // look at a soldier's details
    WeeklyTask{179, kInGameKind, 1, 0, 100, 0, 155013},   // read the help
    WeeklyTask{30, kReportedKind, 1, 5, 0, 0, 155014},    // tell a friend about the game
    WeeklyTask{40, kNoticeKind, 0, 0, 0, 0, 155015},      // the tasks renew on Mondays
};

struct WeeklyTasks {
    int64_t week = -1;
    std::map<int, uint32_t> progress;
    std::map<int, int> claimed;
    SAVED_AS("weekly_tasks", week, progress, claimed)
};

int64_t weekOf(const Account& account) {
    return (account.now() + kMondayOffset) / (7 * kSecondsPerDay);
}

const WeeklyTask* taskOf(int id) {
    const auto found = std::ranges::find(kTasks, id, &WeeklyTask::id);
    return found == kTasks.end() ? nullptr : &*found;
}

// Clears the last week's progress; true when it did.
bool renew(Account& account) {
    if (std::as_const(account).state<WeeklyTasks>().week == weekOf(account)) return false;
    WeeklyTasks& tasks = account.state<WeeklyTasks>();
    tasks = {.week = weekOf(account)};
    return true;
}

AchievementTask entryOf(const Account& account, const WeeklyTask& task) {
    const WeeklyTasks& tasks = account.state<WeeklyTasks>();
    const auto held = tasks.progress.find(task.id);
    const uint32_t progress = held == tasks.progress.end() ? 0 : held->second;
    return {.progress = progress,
            .id = task.id,
            .stage = 0,
            .finished = static_cast<uint8_t>(task.kind != kNoticeKind && progress >= task.target ? 1 : 0),
            .claimed = static_cast<uint8_t>(tasks.claimed.contains(task.id) ? 1 : 0)};
}

void sendProgress(Account& account) {
    MSG_RESP_ACTIVETASKINFO info{.count = static_cast<int32_t>(kTasks.size())};
    for (size_t place = 0; place < kTasks.size(); ++place) info.tasks[place] = entryOf(account, kTasks[place]);
    account.send(info);
}

// Five to a message.
void sendComments(Account& account) {
    constexpr size_t kPerMessage = std::size(MSG_RESP_ACTIVETASKCOMMENT{}.comments);
    for (size_t first = 0; first < kTasks.size(); first += kPerMessage) {
        MSG_RESP_ACTIVETASKCOMMENT message{};
        for (size_t place = first; place < std::min(kTasks.size(), first + kPerMessage); ++place) {
            const WeeklyTask& task = kTasks[place];
            MSG_RESP_ACTIVETASKCOMMENT_TEMP& comment = message.comments[message.count++];
            comment.comment = "#" + std::to_string(task.textId);
            comment.target = task.target;
            comment.gems = task.gems;
            comment.honor = task.honour;
            comment.heroClips = task.heroClips;
            comment.sortOrder = static_cast<uint8_t>(place);
            comment.taskId = task.id;
            comment.mark = task.kind;
        }
        account.send(message);
    }
}

void sendTask(Account& account, const WeeklyTask& task) {
    account.send(MSG_RESP_UPDATEACTIVETASK{.task = entryOf(account, task)});
}

void sendAll(Account& account) {
    renew(account);
    sendComments(account);
    sendProgress(account);
}

void newDay(Account& account) {
    if (renew(account)) sendProgress(account);
}

// Only a task that the game or the player can report; a second report of a finished task changes nothing.
void report(Account& account, const MSG_REQUEST_COMPLETEACTIVETASK& request) {
    renew(account);
    const WeeklyTask* task = taskOf(request.taskId);
    if (!task || task->kind == kNoticeKind) return;
    uint32_t& progress = account.state<WeeklyTasks>().progress[task->id];
    if (progress >= task->target) return;
    ++progress;
    sendTask(account, *task);
}

void claim(Account& account, const MSG_REQUEST_GAINACTIVETASKAWARD& request) {
    const bool renewed = renew(account);
    const WeeklyTask* task = taskOf(request.taskId);
    if (!task) {
        account.noteRefusal(MSG_RESP_ACTIVETASKINFO::kId, "no such task");
        return sendProgress(account);
    }
    const AchievementTask entry = entryOf(account, *task);
    if (entry.finished == 0 || entry.claimed == 1) {
        account.noteRefusal(MSG_RESP_UPDATEACTIVETASK::kId, "not finished, or claimed already");
        return renewed ? sendProgress(account) : sendTask(account, *task);
    }
    earn(account, Currency::Credit, task->gems);
    earn(account, Currency::Honor, task->honour);
    earn(account, Currency::HeroClip, task->heroClips);
    account.state<WeeklyTasks>().claimed[task->id] = 1;
    sendTask(account, *task);
}

const auto kWeeklyTasks = Feature()
                              .handles(claim)
                              .hears(report)
                              .onNewDay(newDay)
                              .onLogin(LoginStep::Late, sendAll);

}  // namespace
}  // namespace server
