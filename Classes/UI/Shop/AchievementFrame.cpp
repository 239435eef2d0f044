/*
 * Lists the achievements and lets the player claim the reward of a finished level. _initUI makes
 * the rows once and stores each achievement's kind as a tag; _initData reads the kinds back from
 * those tags and fills the rows from the player's tasks and the static level records. Refresh
 * repeats only that second step, so the set of rows stays as built. A claim looks the task up
 * again by the button's tag, checks the bag and passes the kind to the main player.
 */
#include "UI/Shop/AchievementFrame.h"

#include <algorithm>
#include <array>
#include <optional>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kList = "TaskInfoListBox";
constexpr const char* kRewardButton = "ItemCanvas.RightCanvs.RewardCanvs";
constexpr TextId kTitle{34009};
constexpr TextId kClaim{34049};
constexpr SoundId kClaimSound = 11;
constexpr int kClaimEffect = 21;
constexpr int kMostStars = 3;
constexpr const char* kButtonImage = "ui/res/button/btn_245_77.png";

// Kinds that are counted, not earned in steps, show no stars.
constexpr int kUnstarredKinds[] = {29, 30};

bool HasStars(int kind) {
    return std::ranges::count(kUnstarredKinds, kind) == 0;
}

// The levels reached, and the last one once it is claimed too.
int StarsOf(const AchievementTask& task) {
    // With stage 2, a level that is finished but not claimed still counts 2; claiming it while the
    // stage stays at 2 makes it 3.
    return task.stage + (task.finished == 1 && task.claimed == 1 ? 1 : 0);
}

int BestBuildingLevel(int baseId) {
    const Building* best = GetMainPlayer()->GetBuildingByBaseIdMaxLvl(static_cast<uint16_t>(baseId));
    // A building the player does not own counts as level 0, so the progress text can still be
    // formed.
    return best ? best->GetLvl() : 0;
}

}  // namespace

AchievementFrame* g_pAchievementFrame = nullptr;

const char* AchievementRewardPicture(int rewardType) {
    constexpr std::array<const char*, 6> kPictures{nullptr,
                                                   "ui/res/cash_cangray.png",
                                                   "ui/res/redCrystal.png",
                                                   "ui/res/blueCrystal.png",
                                                   "ui/res/main/main_honor.png",
                                                   "ui/res/hero_clip.png"};
    // The type is the index into the table. Type 0 and types past 5 give null, and the signed size
    // keeps the comparison right for an int.
    return rewardType > 0 && rewardType < std::ssize(kPictures) ? kPictures[rewardType] : nullptr;
}

AchievementFrame* AchievementFrame::Instance() {
    return GlobalFrame(g_pAchievementFrame);
}

AchievementFrame::AchievementFrame() : FormBase("Achievement.xml", {.centered = true, .mutex = true}) {}

void AchievementFrame::Refresh() {
    if (IsShow()) _initData();
}

void AchievementFrame::_initUI() {
    FormBase::_initUI();
    std::vector<const ExtendTaskInfo*> shown;
    for (const ExtendTaskInfo& achievement : StaticDB::Instance()->GetTasks())
        if (achievement.Hide == 0) shown.push_back(&achievement);
    ui().FillList(kList, shown, [this](Controls row, const ExtendTaskInfo* achievement) {
        // _initData relies on this tag to know which achievement a row stands for, so rows can be
        // refilled without the list of records.
        row.SetTag("ItemCanvas", achievement->KindID);
        OverShade(row.OnClick(kRewardButton, this, &AchievementFrame::_receiverClick, achievement->KindID));
    });
}

void AchievementFrame::_initData() {
    // The plain title stands if the list is missing; otherwise the one with the totals replaces it
    // at the end.
    SetTitle(GetTextInfo(kTitle));
    auto* list = ui().Find<D_ListBox>(kList);
    if (!list) return;
    StaticDB& data = *StaticDB::Instance();
    int levels = 0;
    uint16_t stars = 0;
    std::optional<int> firstClaimable;
    for (int index = 0; index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        D_Control* canvas = row.FindOptional<D_Control>("ItemCanvas");
        // Stops the filling at this row, so the totals in the title cover only the rows before it.
        if (!canvas) break;
        const int kind = canvas->getTag();
        const AchievementTask* task = GetMainPlayer()->GetAchievementTask(kind);
        const ExtendTaskInfo* achievement = data.GetTaskInfo(static_cast<uint16_t>(kind));
        // The stage counts the levels already passed, so the level being worked on is one higher:
        // stage 0 looks up level 1.
        const TaskLevelInfo* level =
            task ? data.GetTaskLevelInfo(static_cast<uint16_t>(kind), static_cast<uint8_t>(task->stage + 1)) : nullptr;
        const Controls item = row.In("ItemCanvas");
        if (!task || !achievement || !level || !item.FindOptional<D_Control>("LeftCanvs") ||
            !item.FindOptional<D_Control>("MidCanvs") || !item.FindOptional<D_Control>("RightCanvs"))
            break;
        const Controls left = item.In("LeftCanvs");
        const Controls middle = item.In("MidCanvs");
        const Controls reward = item.In("RightCanvs.RewardCanvs");
        left.SetImage("IconCanvs.IconImg", achievement->ImageIcon);
        middle.SetTextId("LabelComment", level->TextId);

        const int earned = StarsOf(*task);
        for (int star = 1; star <= kMostStars; ++star) {
            const std::string path = Format("ImgStar_%d", star);
            left.SetVisible(path, HasStars(kind));
            // With 2 levels earned, stars 1 and 2 are coloured and star 3 is grey.
            left.SetGray(path, earned < star);
        }

        const char* picture = AchievementRewardPicture(level->RewardType);
        // A level with no reward type or a zero amount shows the claim text in place of the
        // picture and number.
        const bool amount = level->RewardType != 0 && level->RewardNum > 0;
        if (amount && picture) reward.SetImage("RewardRow.RewardImg", picture);
        reward.SetCount("RewardRow.NumLabel", level->RewardNum);
        reward.SetVisible("RewardRow.NumLabel", amount);
        reward.SetVisible("RewardRow.RewardImg", amount);
        reward.SetVisible("LabelText", !amount);
        reward.SetTextId("LabelText", kClaim);

        // A level that names a building level is measured by the player's best building of that
        // kind, others by the task's own progress. A target of 10 with a best building at 7 reads
        // "7/10".
        const bool byBuilding = level->BuildLevel > 0;
        const int target = byBuilding ? level->BuildLevel : level->Num;
        int value = target;
        const bool claimable = task->finished == 1 && task->claimed == 0;
        // A claimable level keeps value equal to target and so shows a full bar. Otherwise the
        // unsigned progress is capped before the cast, since 3,000,000,000 would not fit an int.
        if (!claimable)
            value = byBuilding ? BestBuildingLevel(level->BuildID)
                               : static_cast<int>(std::min<uint32_t>(task->progress, INT32_MAX));
        if (claimable && !firstClaimable) firstClaimable = index;
        reward.SetImage("ImgBkg", kButtonImage);
        reward.SetGray("ImgBkg", !claimable);
        reward.SetEnabled("", claimable);
        reward.SetTag("", kind);
        middle.SetProgress("CompletedProgressEx", value, target);
        middle.SetText("CompletedLabel", Format("%d/%d", Grouped{value}, Grouped{target}));
        const int levelCount = static_cast<int>(achievement->Levels.size());
        // Once every level is earned there is nothing left to claim, so the reward side
        // disappears: 3 earned of 3 levels hides it.
        item.SetVisible("RightCanvs", earned != levelCount);

        levels += levelCount;
        stars = static_cast<uint16_t>(stars + earned);
    }
    SetTitle(Format("%s (%d/%d)", GetTextInfo(kTitle).c_str(), static_cast<int>(stars), levels));
    // Brings the topmost claimable row into view; without one the list is not moved.
    if (firstClaimable) list->AdjustViewAtPos(*firstClaimable, false);
}

void AchievementFrame::_receiverClick(D_Control* sender) {
    auto* list = ui().Find<D_ListBox>(kList);
    if (!list || !list->IsClicked()) return;
    AudioManager::Instance()->PlayEffect(kClaimSound);
    const int kind = sender->getTag();
    const AchievementTask* task = GetMainPlayer()->GetAchievementTask(kind);
    const TaskLevelInfo* level = task ? StaticDB::Instance()->GetTaskLevelInfo(static_cast<uint16_t>(kind),
                                                                               static_cast<uint8_t>(task->stage + 1))
                                      : nullptr;
    if (!level) return;
    // Checked before the effect and the request, so a reward that does not fit the bag is not
    // claimed. Levels without an item skip the check.
    if (level->ItemID != 0 && CItemMgr::Instance()->CheckItemIsFull(level->ItemID, level->ItemNum, this)) return;
    // m_effect holds one handle, so the earlier effect must end before its handle is overwritten,
    // or nothing could stop it later.
    _stopEffect();
    m_effect = UIEffectPlayer::GetInstance()->PlayEffect(kClaimEffect, sender->getParent());
    GetMainPlayer()->GainAchievementAward(kind);
}

void AchievementFrame::_stopEffect() {
    if (m_effect != -1) UIEffectPlayer::GetInstance()->StopEffect(m_effect);
    // The value -1 marks that no effect is held, which makes a repeated call harmless.
    m_effect = -1;
}

void AchievementFrame::_closeClickEvt(D_Control* sender) {
    // The effect is stopped while the frame's controls are still there, before the base class
    // closes it.
    _stopEffect();
    FormBase::_closeClickEvt(sender);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}
