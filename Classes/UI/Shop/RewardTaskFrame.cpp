/*
 * Keeps the bounty board: the bounties and chest progress from the server, the board's state, the
 * screen that draws them and the actions on the selected bounty. SetExtBattletaskInfo replaces the
 * whole set and UpdateBattleTaskInfo a single entry; both then renew the marker in the city. The
 * drawing goes from RefreshAllMatter to the grid, the selected bounty's details and the chest.
 * Formula amounts rest on file-wide values that the server's answers fill, so they mean little
 * before the first answer. Update watches the countdown and closes the screen when the set or the
 * board ends.
 */
#include "UI/Shop/RewardTaskFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Lookup.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/NetCenter/Task.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/DraughtFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RewardAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{101900};
constexpr TextId kNoRecord{101901};  // a bounty that the tables do not know
constexpr TextId kChestClaim{40068}, kGift{40096}, kTimeLeft{40081};
constexpr TextId kClaimed{34218}, kEarned{40097};
constexpr TextId kLockedSlot{36155}, kSlotOpensAt{40600};
constexpr TextId kTierNeeds{40086};
constexpr TextId kGo{101902}, kDonate{36056}, kClaim{40068};
constexpr TextId kDone{37215}, kNoDescription{42088};
constexpr TextId kNoQuickFinish{40099}, kNoQuickFinishLeft{40085};
constexpr TextId kBoardClosed{34367};
constexpr TextId kNotInGuild{40601};
constexpr TextId kDonateMoney{101903}, kDonateCrystal{101904};

constexpr int kClaimEffect = 23;
constexpr int kColumns = 5, kRows = 2;
constexpr int kThousandsFrom = 100000;
constexpr int kRefreshCard = 53;   // finishes a bounty once the paid quick finishes are used up
constexpr int kCoolDownCard = 54;  // ends the wait between two sets of bounties
constexpr size_t kGiftsShown = 2;  // of a bounty's rewards
constexpr int kFinishedFontSize = 24, kProgressFontSize = 36;
constexpr int kThousand = 1000;
constexpr float kTimeAwardMinutes = 960;  // over which a time-out award grows to its full amount
constexpr int kDonationMoney = 20, kDonationCrystal = 21;
constexpr int kGuildBoss = 10901, kGuildHall = 10902, kGuildBuffs = 10903;
constexpr int kGuildTab = 5;
constexpr int kHelpUseItem = 4;

constexpr engine::Color3 kFinishedColour{49, 165, 30}, kUnfinishedColour{2, 96, 2}, kDimmed{166, 166, 166},
    kWhite{255, 255, 255};

constexpr const char* kGrid = "CanvasMain.ListBoxReward";
constexpr const char* kInfo = "CanvasMain.InfoCanvs";
constexpr const char* kAll = "CanvasMain.AllCanvas";
constexpr const char* kChest = "CanvasMain.AllCanvas.FinishCanvas";
constexpr std::array<const char*, 3> kTierNames{"One", "Two", "Three"};

// Bounty types: what each asks of the player.
enum BountyType : uint16_t {
    kDungeonNormal = 101,
    kDungeonTwo = 102,
    kRaidFirst = 103,
    kRaidLast = 105,
    kRecruit = 106,
    kSpells = 107,
    kDefence = 108,
    kGuild = 109,
    kGiveResources = 110,
    kGiveSoldiers = 111,
    kHeroTrial = 112,
    kTeamDungeon = 113,
    kEliteDungeon = 114,
    kSandTable = 115,
    kHellDungeon = 116,
    kArenaLadder = 117,
};

// The ways that a bounty's Go leads into, by its type: while one is shut Go is grey and says what opens it.
// The modes take the gates of their own entries in the city.
const std::map<int, Way> kWaysOfBounties{{kRecruit, Way::Heroes},        {kSpells, Way::SpellWorkshop},
                                         {kDefence, Way::MonsterAttack}, {kGuild, Way::GuildActivities},
                                         {kHeroTrial, Way::HeroTrial},   {kTeamDungeon, Way::TeamDungeon},
                                         {kSandTable, Way::LostRealm}};

// Null both for a bounty without a record and for a type without an entry; such a bounty has no
// gate here, and Go stays lit.
const Way* WayOf(const T_RewardTaskInfo* task) {
    return task ? Find(kWaysOfBounties, static_cast<int>(task->MakeId)) : nullptr;
}

// Over Go, reaching inward from its outer edge over the bounty's words.
constexpr WayLineLook kGoLine{.width = 380, .fontSize = 15, .lean = true};

// A board-wide base value and time, for the static need formula.
int g_baseValue = 0;
// How many bounties the last full list held, without the chest's record. Rewards paid by count are
// multiplied by it, and an update of a single bounty leaves it as it was.
int g_boardTasks = 0;
int g_timeValue = 0;

struct Gift {
    std::string picture;
    int amount = 0;
    float scale = 1;
};

// The first two rewards of a bounty, in the order the details show them.
std::vector<Gift> GiftsOf(const T_RewardTaskInfo& task) {
    std::vector<Gift> gifts;
    // Keeps the first two positive amounts. A 0 or the -1 of an unreadable formula takes no place,
    // so the next reward moves up.
    const auto add = [&](int amount, const char* picture, float scale = 1) {
        if (amount > 0 && gifts.size() < kGiftsShown) gifts.push_back({picture, amount, scale});
    };
    add(task.Cash, "ui/res/cash_cangray.png");
    add(BountyAmount(task.Crystal), "ui/res/crystal.png");
    add(BountyAmount(task.Gold), "ui/res/money.png", 1.1f);
    add(BountyAmount(task.HeroChip), "ui/res/hero_clip.png");
    add(BountyAmount(task.Honor), "ui/res/main/main_honor.png");
    if (task.HeroID != 0 && gifts.size() < kGiftsShown)
        if (const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(task.HeroID))
            gifts.push_back({hero->Icon_s, std::max<int>(1, task.HeroNum)});
    return gifts;
}

}  // namespace

RewardTaskFrame* RewardTaskFrame::m_pThis = nullptr;

// A percent sign marks a formula that depends on the board's base value; other text is read as a
// plain number, and text without one gives 0.
int BountyAmount(const std::string& text) {
    if (text.find('%') != std::string::npos) return RewardTaskFrame::GetNeedNum(text);
    return std::atoi(text.c_str());
}

std::string BountyItemIcon(uint16_t itemId) {
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(itemId);
    return item ? item->GetIcon() : "ui/res/task/1.png";
}

RewardTaskFrame* RewardTaskFrame::Instance() {
    FrameManager::Instance();
    return GlobalFrame(m_pThis);
}

RewardTaskFrame::RewardTaskFrame() : FormBase("RewardTask.xml", {.centered = true, .mutex = true}) {}

float RewardTaskFrame::_secondsLeft() const {
    return GetMainPlayer()->GetCountdowns().rewardTaskRefresh;
}

// ---- The need formula

int RewardTaskFrame::GetNeedNum(const std::string& need, bool byTaskCount, bool byTime) {
    // The fields are a rate, its divisor and an optional flat addition. With a base value of 1000,
    // "1%5,100,20" gives 1000 * 5 / 100 + 20 = 70; the part before the percent sign is not used.
    const std::vector<std::string> fields = SplitStdString(need, ",");
    if (fields.size() < 2) return -1;
    const std::vector<std::string> first = SplitStdString(fields[0], "%");
    const double per = std::atof(fields[1].c_str());
    // A divisor below 1 is refused, which also rules out a division by zero. Since a readable
    // formula yields at least 1, a result of -1 marks an unreadable one.
    if (first.size() < 2 || per < 1) return -1;
    float amount = static_cast<float>(g_baseValue) * static_cast<float>(std::atof(first[1].c_str()) / per);
    // The number of bounties and the time scale the rate but not the flat addition, which comes
    // after them. For the time, an amount of 50 with 480 of the 960 minutes left becomes 25.
    if (byTaskCount) amount *= static_cast<float>(g_boardTasks);
    if (byTime) amount = amount * static_cast<float>(g_timeValue) / kSecondsPerMinute / kTimeAwardMinutes;
    if (fields.size() > 2) amount += static_cast<float>(std::atof(fields[2].c_str()));
    // Rounds up, so 12.1 becomes 13, and a tiny rate still asks or pays 1.
    return std::max(1, static_cast<int>(std::ceil(amount)));
}

int RewardTaskFrame::_needOf(const T_RewardTaskInfo& task) const {
    // A rate takes precedence over the fixed number. It can yield -1, so the places that print the
    // result raise it to 0 and the donation stops on it.
    if (!task.Condition_Rate.empty()) return GetNeedNum(task.Condition_Rate);
    return task.Condition_Num;
}

bool RewardTaskFrame::GetNormalRewardTask(int taskId, ExtBattleTask& task) const {
    // Searches the bounties alone; the chest's record lies in m_completion. If nothing is found,
    // the caller's task is left untouched.
    const auto found = m_tasks.find(static_cast<uint16_t>(taskId));
    if (found == m_tasks.end()) return false;
    task = found->second;
    return true;
}

bool RewardTaskFrame::CanUseRefreshCDCard() const {
    // There must be a wait with time left for the card to end; a wait that has reached 0 is over
    // already.
    return _secondsLeft() > 0 && m_state == BountyBoardState::CoolingDown;
}

// ---- Server answers

void RewardTaskFrame::SetExtBattletaskInfo(const MSG_RESP_EXTBATTLETASKINFO& msg) {
    // Kept for the test at the end, which tells the opening of a closed board from a later list.
    const BountyBoardState before = m_state;
    m_tasks.clear();
    m_completion = {};
    StaticDB& data = *StaticDB::Instance();
    // Bounties and the chest's progress arrive in one list, and the tables tell them apart.
    // m_completion was emptied above, so a list without such an entry does not keep the old chest.
    for (const ExtBattleTask& entry : Received(msg, msg.entries, msg.count)) {
        if (data.IsExtPowerCompleteTask(entry.taskId))
            m_completion = entry;
        else
            m_tasks[entry.taskId] = entry;
    }
    // A selection that the new list lacks becomes 0, and _addMatterList then takes the first
    // bounty.
    if (!m_tasks.contains(m_selected)) m_selected = 0;
    GetMainPlayer()->GetCountdowns().rewardTaskRefresh = static_cast<float>(msg.secondsLeft);
    m_state = msg.state;
    m_quickUsed = msg.quickFinishesUsed;
    m_refreshUsed = msg.refreshesUsed;
    g_baseValue = msg.baseValue;
    // Both formula values must be in place before the redraw below, which works out needs and
    // rewards from them.
    g_boardTasks = static_cast<int>(m_tasks.size());

    // A running set is redrawn at once. For a wait with time left there is no redraw, as Update
    // closes the screen at its next call.
    if (m_state == BountyBoardState::Running) RefreshAllMatter();
    if (m_state == BountyBoardState::CoolingDown) {
        CItemMgr::Instance()->SetItemUseLimit(kRefreshCard, false);
        AlertFrame& alert = *AlertFrame::Instance();
        bool interrupted = false;
        // With the wait already over, the countdown window and a prompt to use either card have
        // lost their purpose. Closing the countdown leads to the notice below; closing the card
        // prompt does not.
        if (msg.secondsLeft < 1) {
            interrupted = alert.IsShowing(E_AlertType::BountyRefreshCountdown);
            if (interrupted) alert.Close(false);
            if (alert.IsShowing(E_AlertType::UseItem) &&
                (alert.GetParam(1) == kRefreshCard || alert.GetParam(1) == kCoolDownCard))
                alert.Close(false);
        } else {
            // Here the wait still runs, so windows that act on a bounty of the ended set are
            // closed: the soldiers' screen, the resource donation and the reward alert. The alert
            // for a time-left award stays, as it belongs to no single bounty.
            if (IsShown(DraughtFrame::Instance())) {
                DraughtFrame::Instance()->Close(false);
                interrupted = true;
            }
            if (alert.IsShowing(E_AlertType::DonateResource)) {
                alert.Close(false);
                interrupted = true;
            }
            if (IsShown(RewardAlertFrame::m_pThis) && !RewardAlertFrame::m_pThis->IsShowingTimeAward()) {
                RewardAlertFrame::m_pThis->Close(false);
                interrupted = true;
            }
        }
        m_selected = 0;
        // One notice covers whatever was closed above. Its parameter is 1 here and 0 when Update
        // finds the time run out.
        if (interrupted) AlertFrame::Instance()->Show(E_AlertType::BountyResult, std::vector<int>{1});
    }
    NoticeBrandEffect();
    if (before == BountyBoardState::Closed && m_state != BountyBoardState::Closed)
        StepManager::Instance()->OnOpenTaskReward();
}

void RewardTaskFrame::UpdateBattleTaskInfo(const MSG_RESP_UPDATEBATTLETASK& msg) {
    const ExtBattleTask& entry = msg.entry;
    if (StaticDB::Instance()->IsExtPowerCompleteTask(entry.taskId)) {
        m_completion = entry;
    } else {
        const auto before = m_tasks.find(entry.taskId);
        // Worked out before the entry is overwritten, because the iterator refers to that same
        // entry. A bounty counts as newly claimed if it was known and unclaimed; a repeated
        // answer, or a first sight of a claimed one, sends no notice.
        const bool newlyClaimed = before != m_tasks.end() && before->second.claimed == 0 && entry.claimed == 1;
        m_tasks[entry.taskId] = entry;
        if (newlyClaimed)
            NC::Notify(NC::Cmd::BountyClaimed, Format("fb_content_id:%d", static_cast<int>(entry.taskId)));
    }
    if (IsShow()) RefreshAllMatter();
    NoticeBrandEffect();
}

void RewardTaskFrame::RemainTimeTaskAward(const MSG_RESP_REMAINTIMETASKAWARD& msg) {
    // The time is stored first because the alert scales its amount by it: 28800 seconds are 480
    // minutes, half of the full award.
    g_timeValue = msg.secondsLeft;
    RewardAlertFrame::Instance()->goShow(msg.awardId);
}

// ---- The marker on the bulletin board

void RewardTaskFrame::NoticeBrandEffect() {
    SelfScene* home = HomeScene();
    // Answers also arrive away from the city, where there is no board to mark.
    if (!home) return;
    constexpr int kNone = 0, kRunning = 1, kClaimable = 2, kNewSetDue = 3;
    int status = kNone;
    if (m_state == BountyBoardState::Running) {
        // The chest has something due while more tiers are earned than claimed. Either this or one
        // finished, unclaimed bounty is enough to show the board as claimable.
        const bool chestDue = m_completion.finished > m_completion.claimed;
        const bool taskDue = std::ranges::any_of(
            m_tasks, [](const auto& entry) { return entry.second.finished == 1 && entry.second.claimed == 0; });
        status = chestDue || taskDue ? kClaimable : kRunning;
    } else if (m_state == BountyBoardState::CoolingDown) {
        status = _secondsLeft() == 0 ? kNewSetDue : kRunning;
    }
    home->SetBulletinBoardStatus(status);
}

// ---- Opening

void RewardTaskFrame::OnMapBulletinBoardClick() {
    // Below the Keep's level that opens it, the board says so in a notice of its own.
    if (!::IsOpen(Way::BountyBoard)) return AlertFrame::Instance()->Show(E_AlertType::BountyNotice);
    // The cases run from the most restrictive to the least: a closed board offers to open, a wait
    // with time left is handled below, and a running set or a finished wait falls through to Show.
    if (m_state == BountyBoardState::Closed) return AlertFrame::Instance()->Show(E_AlertType::OpenBountyBoard);
    if (m_state == BountyBoardState::CoolingDown && _secondsLeft() > 0) {
        const T_RewardTaskSettings& settings = StaticDB::Instance()->GetRewardTaskSettings();
        // With a limit of 0 the wait cannot be bought off here, so the tap just shows the seconds
        // left.
        if (settings.MaxCleanCDNum == 0)
            return AlertFrame::Instance()->Show(E_AlertType::BountyRefreshCountdown,
                                                std::vector<int>{static_cast<int>(_secondsLeft())});
        if (m_refreshUsed < settings.MaxQuickFinishNum) {
            ++m_refreshUsed;
            return PayAlertFrame::DoPay(E_PayInfoType::Credit,
                                        StaticDB::Instance()->GetRTQuickFinishCost(m_refreshUsed),
                                        E_PayAlertType::RefreshRewardTask);
        }
        return AlertFrame::Instance()->Show(E_AlertType::BountyCountNotice, std::vector<int>{m_refreshUsed});
    }
    Show();
}

void RewardTaskFrame::DoGoOpenRewardTask() {
    RequestBattletaskguide();
}

void RewardTaskFrame::DoRefreshbattletask() {
    RequestRefreshbattletask();
}

void RewardTaskFrame::DoQuickFinishTask(int task) {
    if (task <= 0) return;
    // The reward alert opens right after the request, without waiting for the answer, so it shows
    // what the tables say and not the server's reply. An id of 0 or less is no bounty and does
    // nothing.
    RequestSpeedbattletask(task);
    RewardAlertFrame::Instance()->goShow(static_cast<uint16_t>(task));
}

void RewardTaskFrame::DoDonateResource(int task) {
    if (task <= 0) return;
    RequestDonateresourcetask(task);
    RewardAlertFrame::Instance()->goShow(static_cast<uint16_t>(task));
}

void RewardTaskFrame::Show() {
    // The reward alert also leads here, so the test for a closed board stands in Show itself and
    // not just at the tap on the board.
    if (m_state == BountyBoardState::Closed) return Toast(kBoardClosed);
    FormBase::Show();
}

void RewardTaskFrame::Close(bool animate) {
    FormBase::Close(animate);
    _stopEffects();
}

void RewardTaskFrame::_stopEffects() {
    // Resetting the handle to -1 marks it as stopped, so a second close or the next redraw does
    // not stop an effect that is no longer this screen's.
    for (int* effect : {&m_claimEffect, &m_chestEffect}) {
        if (*effect != -1) UIEffectPlayer::GetInstance()->StopEffect(*effect);
        *effect = -1;
    }
}

// ---- Once a second

void RewardTaskFrame::Update() {
    // The cases return one by one: a running set shows its time, a wait replaces the screen with
    // the countdown, and a closed board closes the screen. What remains is a time that has run
    // out, and if the screen is still open it gives way to the result notice.
    const float left = _secondsLeft();
    if (left > 0 && m_state == BountyBoardState::Running) {
        if (IsShow()) ui().In(kAll).SetText("TimeCanvas.TimeLabel", FormateDateTime(static_cast<int64_t>(left)));
        return;
    }
    if (left > 0 && m_state == BountyBoardState::CoolingDown) {
        if (IsShow()) {
            Close(false);
            AlertFrame::Instance()->Show(E_AlertType::BountyRefreshCountdown, std::vector<int>{static_cast<int>(left)});
        }
        m_selected = 0;
        return;
    }
    if (m_state == BountyBoardState::Closed) {
        if (IsShow()) Close(false);
        return;
    }
    if (!IsShow()) return;
    Close(false);
    // The next set brings its own bounties, so the old selection is dropped and the first one is
    // taken at the next fill.
    m_selected = 0;
    AlertFrame::Instance()->Show(E_AlertType::BountyResult, std::vector<int>{0});
}

// ---- The screen

void RewardTaskFrame::_initUI() {
    FormBase::_initUI();
    const Controls info = ui().In(kInfo);
    OverShade(info.OnClick("GoCanvas", this, &RewardTaskFrame::DoGoUp));
    OverShade(info.OnClick("GetCanvas", this, &RewardTaskFrame::_doGetUp));
    OverShade(info.OnClick("NeedCanvas", this, &RewardTaskFrame::_doNeedUp));
    OverShade(ui().OnClick(kChest, this, &RewardTaskFrame::_chestClick));
    const Controls gifts = ui().In(kAll).In("GiftCanvas");
    for (const char* tier : kTierNames)
        OverShade(gifts.OnClick(Format("%sGiftImage", tier), this, &RewardTaskFrame::_tierClick));
    // The layout mirrors itself in the right-to-left language, time label and caption included.
}

void RewardTaskFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId(std::string(kChest) + ".NameLabel", kChestClaim);
    ui().In(kAll).SetTextId("GiftCanvas.GiftLabel", kGift);
    ui().In(kAll).SetTextId("TimeCanvas.SurplusLabel", kTimeLeft);
}

void RewardTaskFrame::_initData() {
    // A fresh list is requested, and the data already held is drawn meanwhile, so the screen does
    // not wait for the answer.
    RequestGoSendGetTask(StaticDB::Instance()->GetRewardTaskSettings().Version);
    RefreshAllMatter();
    ui().In(kAll).SetText("TimeCanvas.TimeLabel",
                          FormateDateTime(static_cast<int64_t>(std::max(0.0f, _secondsLeft()))));
}

void RewardTaskFrame::RefreshAllMatter() {
    // An answer can arrive before the screen has been built. The data is kept, and _initData draws
    // it when the screen opens.
    if (!GetFrame()) return;
    _addMatterList();
    _showChest();
    auto* grid = ui().FindOptional<D_ListBox>(kGrid);
    if (grid && grid->Count() > 0) StepManager::Instance()->OnShowTaskGuide();
}

void RewardTaskFrame::_addMatterList() {
    StaticDB& data = *StaticDB::Instance();
    // These pointers lead into m_tasks, so the map must not change until the fill is done.
    std::vector<const ExtBattleTask*> tasks;
    for (const auto& [id, task] : m_tasks) tasks.push_back(&task);
    if (m_selected == 0 && !tasks.empty()) m_selected = tasks.front()->taskId;
    const int lockedPower = data.GetRTOpenPower(static_cast<uint8_t>(tasks.size()));
    ui().FillList(kGrid, kRows, [&](Controls row, int rowIndex) {
        for (int column = 1; column <= kColumns; ++column) {
            // Columns count from 1 and bounties from 0: row 1, column 3 is index 1 * 5 + 3 - 1 =
            // 7. With seven bounties, index 7 is the locked slot, and 8 and 9 stay hidden.
            const int index = rowIndex * kColumns + column - 1;
            const Controls cell = row.In(Format("ListRow.CanvasItem_%d", column));
            // The cases below turn on just the parts they need, so these are hidden first.
            for (const char* part : {"SelectBk", "ImgOK", "ImgIcon1", "LiLabel", "OpenLabel", "ImgIcon"})
                cell.SetVisible(part, false);
            cell.SetVisible("", index <= std::ssize(tasks));
            if (index == std::ssize(tasks)) {
                // The place after the last bounty shows the power that opens it; a figure of 0 or
                // less means that no further slot can be opened, and the place is hidden.
                cell.SetVisible("", lockedPower > 0);
                if (lockedPower <= 0) continue;
                cell.SetVisible("ImgIcon1", true);
                cell.SetVisible("LiLabel", true);
                cell.SetVisible("OpenLabel", true);
                cell.SetCount("LiLabel", lockedPower);
                cell.SetTextId("OpenLabel", kLockedSlot);
                cell.SetText("LabelName", "");
                OverShade(cell.OnClick("", this, &RewardTaskFrame::_lockedClick, lockedPower));
                continue;
            }
            if (index > std::ssize(tasks)) continue;
            const ExtBattleTask& entry = *tasks[index];
            // The last argument comes back as the sender's tag, from which _cellClick reads the
            // bounty's id.
            OverShade(cell.OnClick("", this, &RewardTaskFrame::_cellClick, entry.taskId));
            const bool finished = entry.finished == 1;
            cell.SetVisible("ImgOK", finished && entry.claimed == 0);
            if (entry.taskId == m_selected) {
                cell.SetVisible("SelectBk", true);
                // Remembered so that _cellClick can move the mark without filling the grid again.
                // It points into a cell of this fill.
                m_selectMark = cell.Find("SelectBk");
            }
            auto* label = cell.Find<D_Label>("LabelName");
            const T_RewardTaskInfo* task = data.GetRewardTaskInfo(entry.taskId);
            if (task) {
                cell.SetVisible("ImgIcon", true);
                cell.SetImage("ImgIcon", Format("icon/task/%s.png", task->ImageIcon));
            } else {
                cell.SetVisible("ImgIcon1", true);
            }
            if (finished) {
                cell.SetTextId("LabelName", entry.claimed == 1 ? kClaimed : kEarned);
                label->SetColor(kFinishedColour);
                label->SetFontSize(kFinishedFontSize);
                label->SetBmpFont("font_2.fnt");
            } else {
                // The -1 of an unreadable formula is shown as 0. From 100000 up, both figures are
                // cut to thousands: 45678 of 250000 reads 45k/250k, and a progress below 1000
                // reads 0k.
                const int need = task ? std::max(0, _needOf(*task)) : 0;
                if (!task)
                    cell.SetTextId("LabelName", kNoRecord);
                else if (need >= kThousandsFrom)
                    cell.SetText("LabelName", Format("%dk/%dk", entry.progress / kThousand, need / kThousand));
                else
                    cell.SetText("LabelName", Format("%u/%d", static_cast<unsigned>(entry.progress), need));
                label->SetColor(kUnfinishedColour);
                label->SetFontSize(kProgressFontSize);
                label->SetBmpFont("font_1.fnt");
            }
        }
    });
    _confirmSelectItem();
}

void RewardTaskFrame::_showChest() {
    const Controls all = ui().In(kAll);
    const Controls gifts = all.In("GiftCanvas");
    const T_RewardTaskCompleteInfo* chest = StaticDB::Instance()->GetRewardTaskCompleteInfo(m_completion.taskId);
    const int earned = m_completion.finished, claimed = m_completion.claimed;
    // Counts bounties that are claimed, not merely finished. Tiers not yet earned show this
    // figure, so four claimed against a threshold of 6 reads 4/6.
    const int claimedTasks = static_cast<int>(std::ranges::count_if(
        m_tasks, [](const auto& entry) { return entry.second.finished == 1 && entry.second.claimed == 1; }));
    const std::array<int, 3> thresholds{chest ? chest->FistReward : 0, chest ? chest->SecondReward : 0,
                                        chest ? chest->ThirdReward : 0};
    const int tiers = chest ? chest->RewardNum : 0;
    for (int tier = 0; tier < std::ssize(kTierNames); ++tier) {
        const std::string name = kTierNames[tier];
        // The order of the tests matters: without a record tiers is 0, so the first test fails and
        // the null chest is not followed. The first tier pays honour and needs no item; the others
        // exist if their item is set.
        const bool exists = tier < tiers && (tier == 0 || (tier == 1 ? chest->ItemID : chest->ItemID2) != 0);
        for (const std::string part : {"GiftImage", "Label", "FinishLabel"}) gifts.SetVisible(name + part, exists);
        gifts.SetVisible(Format("QiImage%d", tier + 1), exists);
        gifts.SetVisible(name + "ImgOK", false);
        if (!exists) continue;
        const std::string image = name + "GiftImage";
        // The tag holds the number of bounties that the tier needs, for the toast in _tierClick.
        gifts.SetTag(image, thresholds[tier]);
        if (tier == 0) {
            gifts.SetImage(image, "ui/res/main/main_honor.png");
            gifts.SetText(name + "Label", Format("x%d", GetNeedNum(chest->Honor)));
        } else {
            const uint16_t item = tier == 1 ? chest->ItemID : chest->ItemID2;
            const bool byCount = (tier == 1 ? chest->QuestNum : chest->QuestNum2) == 1;
            gifts.SetImage(image, BountyItemIcon(item));
            gifts.SetText(name + "Label",
                          Format("x%d", GetNeedNum(tier == 1 ? chest->ItemNum : chest->ItemNum2, byCount)));
        }
        const bool tierEarned = tier < earned;
        gifts.SetGray(image, !tierEarned);
        gifts.SetEnabled(image, !tierEarned);
        gifts.SetColor(name + "Label", tierEarned ? kWhite : kDimmed);
        // A claimed tier is also an earned one, so claimed has to be tested first. With 1 claimed
        // and 2 earned, the first tier reads claimed, the second earned and the third shows its
        // progress.
        if (tier < claimed)
            gifts.SetTextId(name + "FinishLabel", kClaimed);
        else if (tierEarned)
            gifts.SetTextId(name + "FinishLabel", kEarned);
        else
            gifts.SetText(name + "FinishLabel", Format("%d/%u", claimedTasks, static_cast<unsigned>(thresholds[tier])));
    }
    const bool chestDue = earned > claimed;
    // The completion record's id travels in the tag to _chestClick, which opens the reward alert
    // with it.
    ui().SetTag(kChest, m_completion.taskId);
    ui().SetEnabled(kChest, chestDue);
    ui().SetGray(std::string(kChest) + ".bgImage", !chestDue);
    // A redraw comes with each answer, so the running effect is stopped before another starts;
    // otherwise they would pile up and the older handle would be lost.
    if (m_chestEffect != -1) UIEffectPlayer::GetInstance()->StopEffect(m_chestEffect);
    m_chestEffect = -1;
    if (chestDue)
        m_chestEffect =
            UIEffectPlayer::GetInstance()->PlayEffect(kClaimEffect, ui().Find(std::string(kChest) + ".NameLabel"));
}

void RewardTaskFrame::_confirmSelectItem() {
    const Controls info = ui().In(kInfo);
    // Buttons, stars and gifts are hidden before the bounty is looked up, so the early returns
    // leave none from the previous selection.
    for (const char* button : {"GoCanvas", "GetCanvas", "NeedCanvas"}) info.SetVisible(button, false);
    if (m_claimEffect != -1) UIEffectPlayer::GetInstance()->StopEffect(m_claimEffect);
    m_claimEffect = -1;
    for (const char* star : {"OneStarCanvas", "TwoStarCanvas", "ThreeStarCanvas"}) info.SetVisible(star, false);
    for (const char* gift : {"OneGiftImage", "OneLabel", "TwoGiftImage", "TwoLabel"}) info.SetVisible(gift, false);
    const auto found = m_tasks.find(m_selected);
    if (found == m_tasks.end()) {
        info.SetTextId("NameLabel", kNoRecord);
        info.SetText("NumLabel", "");
        info.SetTextId("MinuteLabel", kNoDescription);
        return;
    }
    const ExtBattleTask& entry = found->second;
    const T_RewardTaskInfo* task = StaticDB::Instance()->GetRewardTaskInfo(entry.taskId);
    if (entry.finished == 1) {
        info.SetVisible("GetCanvas", true);
        const bool claimed = entry.claimed == 1;
        // A claimed bounty keeps its button, grey and without taps, so that its state can still be
        // read there.
        info.SetEnabled("GetCanvas", !claimed);
        info.SetGray("GetCanvas.BgImage", claimed);
        info.SetTextId("GetCanvas.NameLabel", claimed ? kClaimed : kClaim);
        if (!claimed)
            m_claimEffect = UIEffectPlayer::GetInstance()->PlayEffect(kClaimEffect, info.Find("GetCanvas.NameLabel"));
    } else {
        info.SetVisible("GoCanvas", true);
        info.SetTextId("GoCanvas.NameLabel", task && task->MakeId == kGiveResources ? kDonate : kGo);
        if (const Way* way = WayOf(task)) {
            ShowWay(info.Find("GoCanvas"), *way, WayLine::Above, kGoLine);
        } else {
            // The same button serves whichever bounty is selected, so a bounty without a gate must
            // undo the grey and the line that a gated one may have left.
            info.SetGray("GoCanvas", false);
            HideWhatOpens(info.Find("GoCanvas"));
        }
        info.SetVisible("NeedCanvas", true);
        const int most = StaticDB::Instance()->GetRewardTaskSettings().MaxQuickFinishNum;
        const bool allowed = task && task->UseCash != 0;
        // Paid finishes come before the card. With 3 of 3 used and a usable card, the button stays
        // lit and shows its second picture in place of 3/3; without a card it turns grey. A bounty
        // that forbids quick finishing cannot use the card either.
        const bool available = allowed && m_quickUsed < most;
        const bool byCard = !available && allowed && CItemMgr::Instance()->CanUseItem(kRefreshCard) > 0;
        info.SetGray("NeedCanvas.BgImage", !available && !byCard);
        info.SetVisible("NeedCanvas.BgImage2", byCard);
        info.SetVisible("NeedCanvas.NameLabel", !byCard);
        info.SetColor("NeedCanvas.NameLabel", available ? kWhite : kDimmed);
        info.SetText("NeedCanvas.NameLabel", Format("%d/%d", m_quickUsed, most));
    }
    // A bounty that the tables lack still has the buttons set above, so a finished one can be
    // claimed without its texts.
    if (!task) {
        info.SetTextId("NameLabel", kNoRecord);
        info.SetText("NumLabel", "");
        info.SetTextId("MinuteLabel", kNoDescription);
        return;
    }
    const int need = std::max(0, _needOf(*task));
    info.SetTextId("NameLabel", task->NameID);
    if (entry.finished == 1)
        info.SetTextId("NumLabel", kDone);
    else
        info.SetText("NumLabel", Format("(%u/%d)", static_cast<unsigned>(entry.progress), need));
    const std::string& description = GetTextInfo(task->TextId);
    // The description passes through Format only if it holds a percent sign, and the need is the
    // one value it can show.
    info.SetText("MinuteLabel", description.find('%') != std::string::npos ? Format(description, need) : description);
    constexpr std::array<const char*, 3> kStars{"OneStarCanvas", "TwoStarCanvas", "ThreeStarCanvas"};
    // Levels outside the range take the nearest star canvas: 0 shows one star and 5 shows three.
    const int stars = std::clamp<int>(task->QuestLevel, 1, 3);
    info.SetVisible(kStars[stars - 1], true);
    const std::vector<Gift> gifts = GiftsOf(*task);
    // GiftsOf returns two gifts at most, so the names One and Two cover its indices.
    for (size_t index = 0; index < gifts.size(); ++index) {
        const std::string name = index == 0 ? "One" : "Two";
        info.SetVisible(name + "GiftImage", true);
        info.SetVisible(name + "Label", true);
        info.SetImage(name + "GiftImage", gifts[index].picture);
        info.Find(name + "GiftImage")->setScale(gifts[index].scale);
        info.SetNumber(name + "Label", gifts[index].amount);
    }
}

// ---- Taps

void RewardTaskFrame::_cellClick(D_Control* sender) {
    PlayClick();
    const auto taskId = static_cast<uint16_t>(sender->getTag());
    if (taskId == m_selected) return;
    // The mark moves straight from the old cell to the new one, and just the details are drawn
    // again, which spares a refill of the grid.
    if (m_selectMark) m_selectMark->setVisible(false);
    m_selected = taskId;
    m_selectMark = Controls(sender).Find("SelectBk");
    if (m_selectMark) m_selectMark->setVisible(true);
    _confirmSelectItem();
}

void RewardTaskFrame::_lockedClick(D_Control* sender) {
    PlayClick();
    Toast(kSlotOpensAt, Grouped{sender->getTag()});
}

void RewardTaskFrame::_tierClick(D_Control* sender) {
    PlayClick();
    Toast(kTierNeeds, sender->getTag());
}

void RewardTaskFrame::_chestClick(D_Control* sender) {
    PlayClick();
    RewardAlertFrame::Instance()->goShow(static_cast<uint16_t>(sender->getTag()));
}

void RewardTaskFrame::_doGetUp(D_Control*) {
    PlayClick();
    const auto found = m_tasks.find(m_selected);
    if (found == m_tasks.end() || found->second.finished != 1) return;
    // The alert shows the reward, and its own button sends the claim. A bounty without a record
    // would make the alert close itself, so it is claimed here directly.
    if (StaticDB::Instance()->GetRewardTaskInfo(m_selected)) return RewardAlertFrame::Instance()->goShow(m_selected);
    RequestGainbattletaskaward(m_selected);
}

void RewardTaskFrame::_doNeedUp(D_Control*) {
    PlayClick();
    const T_RewardTaskInfo* task = StaticDB::Instance()->GetRewardTaskInfo(m_selected);
    if (!task) return;
    if (task->UseCash == 0) return Toast(kNoQuickFinish);
    // The price is that of the next finish, so with 2 used the cost of the third is asked for.
    const int next = std::max(1, m_quickUsed + 1);
    if (next <= StaticDB::Instance()->GetRewardTaskSettings().MaxQuickFinishNum)
        return PayAlertFrame::DoPay(E_PayInfoType::Credit, StaticDB::Instance()->GetRTQuickFinishCost(next),
                                    E_PayAlertType::QuickFinishRewardTask, {m_selected, m_quickUsed}, this);
    // Tried after the paid finishes, in the same order in which _confirmSelectItem chose the
    // button's look.
    if (CItemMgr::Instance()->CanUseItem(kRefreshCard) > 0)
        return FunctionHelp::WantToDo(static_cast<FHELP_TYPE>(kHelpUseItem), kRefreshCard, this);
    Toast(kNoQuickFinishLeft, m_quickUsed);
}

void RewardTaskFrame::DoGoUp(D_Control*) {
    PlayClick();
    const auto found = m_tasks.find(m_selected);
    if (found == m_tasks.end()) return;
    // A finished bounty leads to its reward and not to the place where it is done.
    if (found->second.finished == 1) return RewardAlertFrame::Instance()->goShow(m_selected);
    const T_RewardTaskInfo* task = StaticDB::Instance()->GetRewardTaskInfo(m_selected);
    if (task && GameLogic::Instance()->GetState() == E_Game_State::Home) _goTo(*task);
}

void RewardTaskFrame::_goTo(const T_RewardTaskInfo& task) {
    Player& player = *GetMainPlayer();
    // PassOrRefuse stands before the switch, so a shut way ends here with the board still open.
    if (const Way* way = WayOf(&task); way && !PassOrRefuse(*way)) return;
    // Closes the board before the next step runs. That step runs before closeAnd returns, which is
    // why the lambdas below may capture player by reference.
    const auto closeAnd = [this](bool animate, auto next) {
        Close(animate);
        next();
    };
    switch (task.MakeId) {
        case kDungeonNormal:
        case kDungeonTwo: return DungenMainFrame::Instance()->ShowDungeon(E_DungenGroupTab::Normal);
        case kRaidFirst:
        // The type between the two named raids, 104, has no name in the enum but leads to the same
        // place.
        case kRaidFirst + 1:
        case kRaidLast: return closeAnd(true, [] { GameFrame::Instance()->ShowAttack(GameFrame::AttackChoice::Raid); });
        case kRecruit: return HeroFrame::Instance()->Show();
        case kSpells: return PropRoomFrame::Instance()->Show(player.GetBuildingByBaseId(kSpellRoom));
        case kDefence:
            // Past its gate, a siege that is not on says when it comes, as its camp in the city does.
            if (!g_bMonsterAtk) return showTipInfo(g_strMonsterTime);
            if (player.CheckName()) DefensiveBattleFrame::Instance()->Show();
            return;
        case kGuild: {
            // Guild bounties share one type, so the record's id picks the screen; another id does
            // nothing.
            if (!player.HasConsortia()) return Toast(kNotInGuild);
            if (task.TaskId == kGuildBoss) return ConsortiaBossFrame::Instance()->Show();
            if (task.TaskId == kGuildHall) return MyConsortiaFrame::Instance()->ShowFrame(kGuildTab);
            if (task.TaskId == kGuildBuffs)
                return BuyBuffFrame::Instance()->Show(player.GetBuildingByBaseId(kGuildHouse));
            return;
        }
        case kGiveResources: {
            const int need = _needOf(task);
            // An unreadable formula leaves no amount to donate, so nothing opens.
            if (need == -1) return;
            const bool money = task.TaskType == kDonationMoney;
            if (!money && task.TaskType != kDonationCrystal) return;
            const int held = money ? player.GetMoney() : player.GetCrystal();
            const int text = static_cast<int>(money ? kDonateMoney : kDonateCrystal);
            // With enough held, a confirmation is shown. Otherwise DoPay is given the whole need
            // and not the shortfall: 300 held against 1000 passes 1000. Both ways carry the same
            // bounty, amount and text id, so the donation can go on from either.
            if (held >= need)
                return AlertFrame::Instance()->Show(E_AlertType::DonateResource,
                                                    std::vector<int>{task.TaskId, need, text}, this);
            return PayAlertFrame::DoPay(money ? E_PayInfoType::Money : E_PayInfoType::Crystal, need,
                                        E_PayAlertType::DonateRewardTask, {task.TaskId, need, text}, this);
        }
        case kGiveSoldiers: return DraughtFrame::Instance()->GoShow(task.TaskId);
        case kHeroTrial:
            if (player.CheckName()) HeroBattleFrame::Instance()->Show();
            return;
        case kTeamDungeon:
            // The name is checked before the board closes, so a refusal leaves the player on the
            // board.
            if (player.CheckName()) closeAnd(false, [] { TeamDungeonFrame::Instance()->Show(); });
            return;
        case kEliteDungeon:
            if (player.CheckName()) DungenMainFrame::Instance()->ShowDungeon(E_DungenGroupTab::Elite);
            return;
        case kSandTable:
            if (player.CheckName()) closeAnd(false, [&] { player.GoToPuzzle(); });
            return;
        case kHellDungeon:
            if (player.CheckName()) DungenMainFrame::Instance()->ShowDungeon(E_DungenGroupTab::Hell);
            return;
        case kArenaLadder:
            if (player.CheckName()) closeAnd(true, [&] { player.GetRacingInfo(); });
            return;
        // Types without a case do nothing, and the board stays open.
        default: return;
    }
}
