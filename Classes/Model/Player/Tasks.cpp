// Achievements, the main task, the active tasks and the online award of the regional edition.
#include "Model/Player/Tasks.h"

#include <utility>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/ItemRules.h"
#include "Net/NetCenter/Task.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/AchievementFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/MainTaskFrame.h"
#include "UI/Shop/OnlineAwardFrame.h"
#include "UI/Shop/SamsungTaskFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kOnlineAwardRefused{31683};
constexpr TextId kOnlineAwardUnavailable{91003};
constexpr TextId kMainTaskNotDone{174125}, kMainTaskClaimedBefore{174126}, kMainTaskRefused{174127};

// Finished and not yet claimed. The counts, the HUD notice and the reveal of a reward all rest on
// this test.
bool Claimable(const AchievementTask& task) {
    return task.finished != 0 && task.claimed == 0;
}

// A task that the tables know and do not hide.
bool Shown(int id) {
    const ExtendTaskInfo* info = StaticDB::Instance()->GetTaskInfo(static_cast<uint16_t>(id));
    return info && info->Hide == 0;
}

void RefreshHudTip(E_GameFrame_TipType kind, int count = GameFrame::kCountHere) {
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(kind, count);
}

// A claimed task of the reward centre shows what it gave, as every claim of a reward does.
void RevealActiveTaskReward(const MSG_RESP_ACTIVETASKCOMMENT_TEMP& comment) {
    constexpr uint16_t kGemsItem = 3001;
    std::vector<ItemInfo> items;
    // The item's count is cast to 16 bits, so a larger number is left out rather than wrapped:
    // 65,536 would turn into 0.
    if (comment.gems > 0 && comment.gems <= UINT16_MAX)
        items.push_back({kGemsItem, static_cast<uint16_t>(comment.gems)});
    std::vector<ResInfo> resources;
    // Resources that the task does not give arrive as 0 and get no entry.
    const auto add = [&](GiftContent kind, int32_t amount) {
        if (amount > 0) resources.push_back({.kind = static_cast<int16_t>(kind), .reserved = 0, .amount = amount});
    };
    add(GiftContent::Honor, comment.honor);
    add(GiftContent::HeroClips, comment.heroClips);
    add(GiftContent::BlueEssence, comment.blueCrystal);
    add(GiftContent::RedEssence, comment.redCrystal);
    // GoShowGiven gets the reward centre only while it is shown, and otherwise null.
    FormBase* centre = IsShown(CashRewardFrame::m_pThis) ? CashRewardFrame::m_pThis : nullptr;
    GetRewardFrame::Instance()->GoShowGiven(items, resources, centre);
}

// A claimed achievement level shows what it gave on the screen of the claim.
void RevealAchievementReward(int id, int level) {
    constexpr uint16_t kGemsItem = 3001;
    constexpr int kGems = 1, kRedCrystal = 2, kBlueCrystal = 3, kHonour = 4, kHeroClips = 5, kItem = 6;
    const TaskLevelInfo* info = StaticDB::Instance()->GetTaskLevelInfo(static_cast<uint16_t>(id), level);
    // A level without a row, or with nothing to give, opens no reveal. The cases below can
    // therefore count on a positive RewardNum.
    if (!info || info->RewardNum <= 0) return;
    std::vector<ItemInfo> items;
    std::vector<ResInfo> resources;
    const auto add = [&](GiftContent kind) {
        resources.push_back({.kind = static_cast<int16_t>(kind), .reserved = 0, .amount = info->RewardNum});
    };
    switch (info->RewardType) {
        case kGems:
            if (info->RewardNum <= UINT16_MAX) items.push_back({kGemsItem, static_cast<uint16_t>(info->RewardNum)});
            break;
        case kRedCrystal: add(GiftContent::RedEssence); break;
        case kBlueCrystal: add(GiftContent::BlueEssence); break;
        case kHonour: add(GiftContent::Honor); break;
        case kHeroClips: add(GiftContent::HeroClips); break;
        case kItem:
            if (info->ItemID != 0 && info->RewardNum <= UINT16_MAX)
                items.push_back({info->ItemID, static_cast<uint16_t>(info->RewardNum)});
            break;
        default: break;
    }
    // The achievement screen is preferred when both are shown. The casts give the branches one
    // common type, which the conditional expression needs.
    FormBase* screen = IsShown(g_pAchievementFrame)        ? static_cast<FormBase*>(g_pAchievementFrame)
                       : IsShown(CashRewardFrame::m_pThis) ? static_cast<FormBase*>(CashRewardFrame::m_pThis)
                                                           : nullptr;
    GetRewardFrame::Instance()->GoShowGiven(items, resources, screen);
}

void RefreshTaskScreens() {
    if (IsShown(CashRewardFrame::m_pThis)) CashRewardFrame::m_pThis->Refresh();
    RefreshHudTip(E_GameFrame_TipType::CashReward);
}

}  // namespace

// ---- Achievements and the main task

void Player::GainAchievementAward(int id) {
    (id >= kFirstMainTaskId ? m_tasks->mainClaimAsked : m_tasks->achievementClaimAsked) = id;
    // The id is noted before the request goes out, so that Server_RespUpdateAchievementInfo can
    // tell the answer to a claim from an ordinary update. Main and other tasks have separate
    // notes, each holding one id, so a second claim of the same sort replaces the first.
    RequestGainAchieveAward(id);
}

const AchievementTask* Player::GetAchievementTask(int id) const {
    const auto found = m_tasks->achievements.find(id);
    return found == m_tasks->achievements.end() ? nullptr : &found->second;
}

const AchievementTask& Player::GetMainTask() const {
    return m_tasks->mainTask;
}

bool Player::IsMainTaskCompleted() const {
    return m_tasks->mainTask.finished == 1;
}

// The chain is over only when its last task is both finished and claimed. In a chain of 40 that is
// the task whose Place is 40; an earlier one that is finished and claimed gives false, as does an
// id that the table lacks.
bool Player::IsAllMainTaskFinished() const {
    const AchievementTask& main = m_tasks->mainTask;
    if (main.finished != 1 || main.claimed != 1) return false;
    StaticDB& data = *StaticDB::Instance();
    const MainTaskInfo* task = data.GetMainTaskInfo(main.id);
    return task && task->Place == data.GetMainTaskCount();
}

int Player::GetAchievementsGainNum() const {
    int count = 0;
    for (const auto& [id, task] : m_tasks->achievements)
        if (Claimable(task) && Shown(id)) ++count;
    return count;
}

void Player::Server_RespAchievementInfo(const MSG_RESP_ACHIEVEMENTINFO& msg) {
    int claimable = 0;
    for (const AchievementTask& task : Received(msg, msg.tasks, msg.count)) {
        // Ids from kFirstMainTaskId up belong to the main task. It has a field of its own and
        // never enters the achievements map, so GetAchievementTask does not find it.
        if (task.id >= kFirstMainTaskId) {
            m_tasks->mainTask = task;
            continue;
        }
        // Entries are overwritten one by one and the map is not cleared, so a task absent from
        // this message keeps its stored state. Server_RespActiveTaskInfo, by contrast, replaces
        // its whole map.
        m_tasks->achievements[task.id] = task;
        if (Claimable(task)) ++claimable;
    }
    if (g_pAchievementFrame) g_pAchievementFrame->Refresh();
    RefreshHudTip(E_GameFrame_TipType::Achievement, claimable);
    RefreshHudTip(E_GameFrame_TipType::CashReward);
    RefreshHudTip(E_GameFrame_TipType::MainTask);
    if (IsShown(SamsungTaskFrame::m_pThis)) SamsungTaskFrame::m_pThis->CheckIcoShow();
}

// Takes one changed task. A main task is handled and left early; for an achievement the new state
// is compared with the stored one to decide on the HUD notice, the notification and the reveal of
// a reward.
void Player::Server_RespUpdateAchievementInfo(const MSG_RESP_UPDATEACHIEVEMENT& msg) {
    const AchievementTask& task = msg.task;
    if (task.id >= kFirstMainTaskId) {
        // The server answers a claim with the task as it then stands: the next one, or this one claimed at the
        // chain's end. Still this one and not newly claimed, the claim was refused, and the player hears why.
        const int asked = std::exchange(m_tasks->mainClaimAsked, 0);
        if (asked == task.id && !(task.claimed != 0 && m_tasks->mainTask.claimed == 0))
            Toast(task.finished == 0  ? kMainTaskNotDone
                  : task.claimed != 0 ? kMainTaskClaimedBefore
                                      : kMainTaskRefused);
        // Stored only after the test above, which still needs the old claimed flag to see whether
        // the claim has just succeeded.
        m_tasks->mainTask = task;
        RefreshHudTip(E_GameFrame_TipType::MainTask);
        MainTaskFrame::Instance()->Refresh();
        return;
    }
    const auto stored = m_tasks->achievements.find(task.id);
    // A copy, not a reference: the entry is overwritten below, while the old stage is still needed
    // for the reveal at the end.
    const AchievementTask before = stored == m_tasks->achievements.end() ? AchievementTask{} : stored->second;
    // The stage is left out here on purpose of the two tests below. A task that goes from stage 1
    // to 2 and is claimable both times sends the notification, but does not call
    // AchievementTaskCompleted.
    const bool stateChanged = before.finished != task.finished || before.claimed != task.claimed;
    const bool changed = stateChanged || before.stage != task.stage;
    // The claimed level is the one the task stood at: it moved on, or it stays claimed at its last.
    const bool claimed = m_tasks->achievementClaimAsked == task.id && Claimable(before) &&
                         (before.stage != task.stage || task.claimed != 0);
    // Only an update of the claimed task itself clears the note; one for another task leaves the
    // claim waiting for its answer.
    if (m_tasks->achievementClaimAsked == task.id) m_tasks->achievementClaimAsked = 0;
    m_tasks->achievements[task.id] = task;

    if (g_pAchievementFrame) g_pAchievementFrame->Refresh();
    const bool newlyDone = Claimable(task) && Shown(task.id);
    if (GameFrame::m_pThis && stateChanged && newlyDone) GameFrame::m_pThis->AchievementTaskCompleted(task.id);
    CashRewardFrame::Instance()->Refresh();
    RefreshHudTip(E_GameFrame_TipType::Achievement);
    RefreshHudTip(E_GameFrame_TipType::CashReward);
    SamsungTaskFrame::Instance()->Refresh();
    if (changed && newlyDone) {
        // Task 12 at stage 3 sends "fb_content_id:12&fb_level:3".
        NC::Notify(NC::Cmd::AchievementFinished,
                   Format("fb_content_id:%d&fb_level:%d", static_cast<int>(task.id), static_cast<int>(task.stage)));
    }
    // Levels in the reward table are one ahead of the stage: a claim made at stage 2 shows the
    // reward of level 3. The old stage is used because the new one may already have moved on.
    if (claimed) RevealAchievementReward(task.id, before.stage + 1);
}

// ---- Active tasks

const AchievementTask* Player::GetActiveTask(int id) const {
    const auto found = m_tasks->activeTasks.find(id);
    return found == m_tasks->activeTasks.end() ? nullptr : &found->second;
}

// Marks are kept in the comments, not in the tasks, so the comments are searched and the key found
// leads to the task. The result is null when no comment has the mark, and also when the comment is
// there but its task is not.
const AchievementTask* Player::GetActiveTaskByMarkId(int mark) const {
    for (const auto& [key, comment] : m_tasks->comments)
        if (comment.mark == mark) return GetActiveTask(key);
    return nullptr;
}

const MSG_RESP_ACTIVETASKCOMMENT_TEMP* Player::GetActiveTaskCommentInfo(int key) const {
    const auto found = m_tasks->comments.find(key);
    return found == m_tasks->comments.end() ? nullptr : &found->second;
}

void Player::Server_RespActiveTaskInfo(const MSG_RESP_ACTIVETASKINFO& msg) {
    m_tasks->activeTasks.clear();
    for (const AchievementTask& task : Received(msg, msg.tasks, msg.count)) m_tasks->activeTasks[task.id] = task;
    RefreshTaskScreens();
}

void Player::Server_RespUpdateActiveTask(const MSG_RESP_UPDATEACTIVETASK& msg) {
    const AchievementTask* before = GetActiveTask(msg.task.id);
    // Worked out before the assignment below, because before points into the map and would then
    // show the new state. A task seen for the first time, even if already claimed, reveals
    // nothing.
    const bool nowClaimed = before && before->claimed == 0 && msg.task.claimed != 0;
    m_tasks->activeTasks[msg.task.id] = msg.task;
    RefreshTaskScreens();
    // The list drops the claimed row first, so that it comes back without it once the reveal closes.
    if (const MSG_RESP_ACTIVETASKCOMMENT_TEMP* comment = GetActiveTaskCommentInfo(msg.task.id); nowClaimed && comment)
        RevealActiveTaskReward(*comment);
}

void Player::Server_RespActiveTaskComment(const MSG_RESP_ACTIVETASKCOMMENT& msg) {
    for (const MSG_RESP_ACTIVETASKCOMMENT_TEMP& comment : Received(msg, msg.comments, msg.count)) {
        // Comments are stored by task id and kept when the task list is replaced, so a claim can
        // still look up what the task gives.
        m_tasks->comments[comment.taskId] = comment;
        if (comment.mark == kDoubleProductionTask) SetProductionMultiplier(2);
    }
    RefreshTaskScreens();
}

// ---- The online award, of the regional edition

void Player::SetOnlineAward(uint8_t stage, uint8_t state, int seconds) {
    m_tasks->onlineStage = stage;
    m_tasks->onlineState = state;
    m_tasks->onlineSeconds = seconds;
}

// ReflashOnlineAward leaves the pointer null when the table has no award for the stage, which is
// how the end of the awards shows.
bool Player::IsOnlineAwardFinished() const {
    return m_tasks->onlineAward == nullptr;
}

void Player::ReflashOnlineAward() {
    if (!IsHalvexVersion()) return;
    // Cleared first, so that it stays 0 when no award is left or the time is already served. For
    // an award at 600 seconds with 450 counted, 150 remain.
    m_countdowns.onlineAward = 0;
    m_tasks->onlineAward = StaticDB::Instance()->GetOnlineAwardInfo(m_tasks->onlineStage);
    if (const T_OnlineAwardInfo* award = m_tasks->onlineAward; award && m_tasks->onlineSeconds < award->Time)
        m_countdowns.onlineAward = static_cast<float>(award->Time - m_tasks->onlineSeconds);
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashOnlineAward();
}

void Player::Server_RespGainOnlineAward(const MSG_RESP_GAINONLINEAWARD& msg) {
    // This answer leaves the stored stage and the countdown as they were. The early answer on the
    // next line goes on to the end, so the countdown restarts from the server's seconds.
    if (msg.result == MSG_RESP_GAINONLINEAWARD::kGone) return Toast(kOnlineAwardUnavailable);
    if (msg.result == MSG_RESP_GAINONLINEAWARD::kTooEarly) Toast(kOnlineAwardRefused);
    if (msg.result == MSG_RESP_GAINONLINEAWARD::kGranted) {
        // Unless the state is kStageTaken, the message already names the next stage. A stage of 4
        // then stands for the award of stage 3, while with kStageTaken it is the award of stage 4
        // itself.
        const int stage = msg.state == MSG_RESP_GAINONLINEAWARD::kStageTaken ? msg.stage : msg.stage - 1;
        if (const T_OnlineAwardInfo* award = StaticDB::Instance()->GetOnlineAwardInfo(stage))
            OnlineAwardFrame::Instance()->Show(GetTextInfo(award->TextID));
    }
    SetOnlineAward(msg.stage, msg.state, static_cast<int>(msg.secondsCounted));
    ReflashOnlineAward();
}
