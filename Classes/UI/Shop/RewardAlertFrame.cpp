/*
 * Shows what a bounty, the board's chest or the time-left award pays and sends the claim from its
 * button; for a guild battle it shows the reward and the button leads on to the guild activities.
 * goShow and ShowCBReward store the mode and its data before Show, and _initData chooses the
 * drawing from them. The bounty drawings also set m_timeAward and m_boardAgain, which
 * IsShowingTimeAward and the submit handler read later. Amounts written as formulas are worked out
 * by RewardTaskFrame from the latest board data, so that data must have arrived first.
 */
#include "UI/Shop/RewardAlertFrame.h"

#include <algorithm>
#include <cstring>

#include "App/Format.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Net/Messages/GuildBattle.h"
#include "Net/NetCenter/Task.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{40067}, kTimeAwardTitle{40066}, kGuildTitle{44040};
constexpr TextId kRewardCaption{40088}, kTimeAwardCaption{40089};
constexpr TextId kClaim{1};
constexpr int kTimeOutAward = 200;
constexpr size_t kGiftsShown = 2;  // of a bounty's rewards
constexpr uint16_t kGuildRewardId = 3113;
constexpr size_t kGuildHonourAt = 16, kGuildMoneyAt = 20;
constexpr const char* kMain = "CanvasMain";
constexpr std::array<const char*, 3> kCanvases{"OneCanvas", "TwoCanvas", "ThreeCanvas"};
constexpr std::array<const char*, 3> kPlaces{"One", "Two", "Three"};

// Copies the bytes because an offset into a byte array need not suit an int's alignment. The
// caller must keep at + 4 within 24; the offsets in use, 16 and 20, end at bytes 20 and 24.
int32_t ReadInt(const std::array<uint8_t, 24>& bytes, size_t at) {
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

}  // namespace

RewardAlertFrame* RewardAlertFrame::m_pThis = nullptr;

RewardAlertFrame* RewardAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

RewardAlertFrame::RewardAlertFrame() : FormBase("RewardAlert.xml", {.centered = true, .mutex = true}) {
    // Until a message arrives the buffer holds a header of its own: its length, 24, in the first
    // byte and the id at offset 2. The amounts behind it read as 0.
    m_guildReward[0] = static_cast<uint8_t>(m_guildReward.size());
    std::memcpy(m_guildReward.data() + 2, &kGuildRewardId, sizeof kGuildRewardId);
}

void RewardAlertFrame::goShow(uint16_t id) {
    m_mode = Mode::Bounty;
    m_id = id;
    Show();
}

void RewardAlertFrame::ShowCBReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD& msg) {
    m_mode = Mode::GuildBattle;
    // The smaller size bounds the copy, so neither the message nor the buffer is overrun.
    std::memcpy(m_guildReward.data(), &msg, std::min(sizeof msg, m_guildReward.size()));
    Show();
}

// The scale follows the folder in the picture's path, and the first match wins; a path with
// neither folder keeps its size.
float RewardAlertFrame::_getImgScale(const std::string& picture) {
    if (picture.find("bag/") != std::string::npos) return 1.5f;
    if (picture.find("hero/") != std::string::npos) return 1.25f;
    return 1.0f;
}

void RewardAlertFrame::_initUI() {
    FormBase::_initUI();
    ui().SetEnabled("FrameBkgCanvs", false);
    OverShade(ui().OnClick("SubMitCanvas", this, &RewardAlertFrame::_subMitHd));
}

void RewardAlertFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("SubMitCanvas.Label", kClaim);
}

void RewardAlertFrame::_initData() {
    if (m_mode == Mode::GuildBattle) return _showConsortiaBattleReward();
    StaticDB& data = *StaticDB::Instance();
    // Completion records are tested first, so an id known to both tables is drawn as a completion
    // record. An id that neither knows closes the frame, as there is nothing to draw.
    if (data.IsExtPowerCompleteTask(m_id)) return _showCompleteTask();
    if (data.GetRewardTaskInfo(m_id)) return _showNormalTask();
    Close(true);
}

void RewardAlertFrame::_showGifts(const std::vector<GiftInfo>& gifts) {
    const Controls main = ui().In(kMain);
    for (const char* canvas : kCanvases) main.SetVisible(canvas, false);
    if (gifts.empty()) return;
    // The canvas is chosen by the number of gifts: two gifts use TwoCanvas and its places One and
    // Two. The list must not exceed three, the length of both name arrays; the callers pass at
    // most two for a bounty, one for a time award and three for the chest.
    const Controls shown = main.In(kCanvases[gifts.size() - 1]);
    main.SetVisible(kCanvases[gifts.size() - 1], true);
    for (size_t index = 0; index < gifts.size(); ++index) {
        const std::string image = std::string(kPlaces[index]) + "GiftImage";
        shown.SetImage(image, gifts[index].picture);
        shown.Find(image)->setScale(_getImgScale(gifts[index].picture));
        shown.SetNumber(std::string(kPlaces[index]) + "Label", gifts[index].amount);
    }
}

void RewardAlertFrame::_showNormalTask() {
    const T_RewardTaskInfo& task = *StaticDB::Instance()->GetRewardTaskInfo(m_id);
    SetTitle(kTitle);
    ui().SetTextId("NameLabel", kRewardCaption);
    m_timeAward = false;
    m_boardAgain = true;
    std::vector<GiftInfo> gifts;
    // Rewards are offered in a fixed order and the first two positive ones are kept. Cash 0,
    // crystal 500, gold 200 and honour 50 show crystal and gold. An unreadable formula gives -1
    // and is skipped like a 0.
    const auto add = [&](int amount, const std::string& picture) {
        if (amount > 0 && gifts.size() < kGiftsShown) gifts.push_back({picture, amount});
    };
    add(task.Cash, "ui/res/cash_cangray.png");
    add(BountyAmount(task.Crystal), "ui/res/crystal.png");
    add(BountyAmount(task.Gold), "ui/res/money.png");
    add(BountyAmount(task.HeroChip), "ui/res/hero_clip.png");
    add(BountyAmount(task.Honor), "ui/res/main/main_honor.png");
    if (task.HeroID != 0)
        if (const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(task.HeroID))
            add(std::max<int>(1, task.HeroNum), hero->Icon_s);
    if (task.ItemID != 0) add(std::max<int>(1, task.ItemNum), BountyItemIcon(task.ItemID));
    _showGifts(gifts);
}

void RewardAlertFrame::_showCompleteTask() {
    const T_RewardTaskCompleteInfo& record = *StaticDB::Instance()->GetRewardTaskCompleteInfo(m_id);
    SetTitle(kTitle);
    ui().SetTextId("NameLabel", kRewardCaption);
    m_boardAgain = true;
    m_timeAward = false;
    if (record.MakeId == kTimeOutAward) {
        ui().SetTextId("NameLabel", kTimeAwardCaption);
        SetTitle(kTimeAwardTitle);
        m_timeAward = true;
        m_boardAgain = false;
        const bool byCount = record.QuestNum2 == 1;
        GiftInfo gift;
        // Later assignments win: an item's picture replaces that of hero chips, which replaces
        // honour's.
        if (!record.Honor.empty()) gift = {"ui/res/main/main_honor.png", 0};
        if (!record.HeroChip.empty()) gift = {"ui/res/hero_clip.png", 0};
        if (record.ItemID2 != 0) gift = {BountyItemIcon(record.ItemID2), 0};
        const std::string& formula = !record.HeroChip.empty() ? record.HeroChip : record.Honor;
        // An unreadable formula gives -1, which is raised to 1 here. The second flag scales the
        // amount by the time left, which RemainTimeTaskAward stores before it opens this frame.
        gift.amount = std::max(1, RewardTaskFrame::GetNeedNum(formula, byCount, true));
        return _showGifts({gift});
    }
    // The chest's progress is not in the record but in the board's own state, so it is read from
    // there.
    const ExtBattleTask& completion = RewardTaskFrame::Instance()->GetCompletion();
    const int earned = completion.finished, claimed = completion.claimed;
    std::vector<GiftInfo> tiers{{"ui/res/main/main_honor.png", RewardTaskFrame::GetNeedNum(record.Honor)}};
    if (record.ItemID != 0)
        tiers.push_back({BountyItemIcon(record.ItemID), RewardTaskFrame::GetNeedNum(record.ItemNum, record.QuestNum == 1)});
    if (record.ItemID2 != 0)
        tiers.push_back({BountyItemIcon(record.ItemID2), RewardTaskFrame::GetNeedNum(record.ItemNum2, record.QuestNum2 == 1)});
    std::vector<GiftInfo> due;
    // The counts serve as a range of tiers: with 1 claimed and 3 earned, tiers 1 and 2 are due,
    // the second and third in the list. The upper end is also held to the list's size, since a
    // record may lack an item.
    for (int tier = claimed; tier < std::min<int>(earned, static_cast<int>(tiers.size())); ++tier) due.push_back(tiers[tier]);
    _showGifts(due);
    // Once the last tier has been earned, claiming does not lead back to the board.
    if (record.RewardNum == earned) m_boardAgain = false;
}

void RewardAlertFrame::_showConsortiaBattleReward() {
    const Controls main = ui().In(kMain);
    for (const char* canvas : kCanvases) main.SetVisible(canvas, false);
    SetTitle(kGuildTitle);
    ui().SetTextId("NameLabel", kRewardCaption);
    const Controls two = main.In("TwoCanvas");
    main.SetVisible("TwoCanvas", true);
    two.SetImage("OneGiftImage", "ui/res/main/main_honor.png");
    // The cast to unsigned keeps an amount above 2147483647 from being printed as negative.
    two.SetText("OneLabel", Format("%u", static_cast<unsigned>(ReadInt(m_guildReward, kGuildHonourAt))));
    two.SetImage("TwoGiftImage", "ui/res/best3/best3money.png");
    two.SetText("TwoLabel", Format("%u", static_cast<unsigned>(ReadInt(m_guildReward, kGuildMoneyAt))));
}

void RewardAlertFrame::_subMitHd(D_Control*) {
    PlayClick();
    if (m_mode == Mode::GuildBattle) return ConsortiaActivityFrame::Instance()->ShowFrame(0);
    _subMitRewardTask();
}

void RewardAlertFrame::_subMitRewardTask() {
    StaticDB& data = *StaticDB::Instance();
    const T_RewardTaskInfo* task = data.GetRewardTaskInfo(m_id);
    if (!task && !data.IsExtPowerCompleteTask(m_id)) return Close(true);
    RewardTaskFrame* board = RewardTaskFrame::Instance();
    // Room is checked for the hero if the bounty has one, otherwise for its item. A full store
    // returns with the frame still open and no claim sent. A completion record has no task here
    // and goes straight to the request.
    if (task && task->HeroID != 0) {
        if (CItemMgr::judgeHeroIsFull(std::max<int>(1, task->HeroNum), board)) return;
    } else if (task && task->ItemID != 0) {
        if (CItemMgr::Instance()->CheckItemIsFull(task->ItemID, std::max<int>(1, task->ItemNum), board)) return;
    }
    RequestGainbattletaskaward(m_id);
    Close(true);
    if (m_boardAgain) board->Show();
}

void RewardAlertFrame::_closeClickEvt(D_Control* sender) {
    // Leaving without a claim goes back to the screen that belongs to the mode, whatever
    // m_boardAgain says.
    FormBase::_closeClickEvt(sender);
    if (m_mode == Mode::Bounty) return RewardTaskFrame::Instance()->Show();
    ConsortiaActivityFrame::Instance()->ShowFrame(0);
}
