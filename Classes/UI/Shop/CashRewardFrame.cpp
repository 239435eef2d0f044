/*
 * Fills one window that shows either a list of rewards to claim or a thirty-day login calendar;
 * its two regional tabs open a web page instead. The list is thrown away and rebuilt on a refresh,
 * in a fixed order: active tasks, the month card, cash rewards, extend tasks. One click handler
 * serves the list and tells the groups apart by the control's tag and by two maps keyed on claim
 * controls, which are refilled with the rows. The calendar's cells are built when the data is
 * loaded and afterwards only repainted around the selected day. Rewards are judged from the
 * player's state when drawn and again when tapped, since that state can change in between.
 */
#include "UI/Shop/CashRewardFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/OnlineEvent.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/VersionManager.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Encrypt/CMD5.h"
#include "Model/CItemMgr.h"
#include "Model/FunctionHelp.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Friends.h"
#include "Net/Messages/Task.h"
#include "Net/NetCenter/Shop.h"
#include "Net/NetCenter/Task.h"
#include "UI/City/SettingFrame.h"
#include "UI/Shop/AchievementFrame.h"
#include "UI/Shop/FirstTopupFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/AppPromotionFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CurrencyIcons.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{34047};
// Indexed by tab number minus one, so the order here must follow the CanvasTab_1 to CanvasTab_4
// controls.
constexpr TextId kTabLabels[] = {34047, 34212, 31684, 31685};
constexpr TextId kClaim{34049}, kGo{34048}, kDayTip{34220};
constexpr TextId kClaimed{34218}, kFutureDay{34213}, kToday{34214};
constexpr TextId kPastDayToast{34223}, kFutureDayToast{34222};
constexpr TextId kDayLabel{31228};
constexpr TextId kDaysLeft{701}, kNoCardRunning{703}, kBuyCard{704}, kRenewCard{705};
constexpr TextId kCardClaimedToday{34218};
constexpr TextId kInvite{34149}, kInviteTitle{34150}, kInviteText{34151};
constexpr TextId kShareFirst{37206}, kShareTitle{34129}, kShareText{37207};
constexpr TextId kVipBonus{31338};
constexpr TextId kRatingText{34136};  // for an edition that the settings give no text of its own
constexpr TextId kTaskNotDone{174125};
constexpr TextId kTakenAtYourWord{174571};

constexpr const char* kList = "CashRewardListBox";
constexpr const char* kNoteRow = "NoteRow";
constexpr const char* kCalendar = "CanvasDailyReward1";
constexpr const char* kClaimControl = "ItemCanvas.RewardCanvs";
constexpr const char* kNormalButton = "ui/res/button/btn_245_77.png";
constexpr const char* kRedButton = "ui/res/button/btn_red_245_77.png";
constexpr const char* kHonourPicture = "ui/res/main/main_honor.png";

constexpr int kTabs = 4;
// Tested in _receiverClick before the row maps are looked at, so no other row may carry this tag.
// Cash reward kinds are bytes and cannot reach it.
constexpr int kMonthCardTag = 1001;
constexpr int kGemTab = 4;
constexpr int kItemFlags = 7;
constexpr int kItemReward = 6;  // an achievement level's "RewardType" that gives its item
// The grid must hold exactly one cycle: 6 rows of 5 columns are the 30 cells that the day
// arithmetic below counts on.
constexpr int kCalendarRows = 6, kCalendarColumns = 5, kCycleDays = 30;
constexpr int kMonthCardDays = 30;
constexpr int64_t kMonthCardSeconds = int64_t{kMonthCardDays} * kSecondsPerDay;
constexpr uint8_t kLanguageSeven = 7;
constexpr engine::Color3 kDaysGreen{114, 236, 1};
constexpr int kChosenLabelStyle = LabelUtils::kSelectedTabStyle, kOtherLabelStyle = LabelUtils::kPlainTabStyle;

// Cash reward kinds.
constexpr uint8_t kRateGame = 0, kOfferWall = 1, kFirstPurchase = 2, kTapOffers = 3, kOnlineEvent = 4,
                  kAccountBound = 5, kInviteFriends = 6, kScore = 7, kVideoOffers = 8, kFirstTopUp = 9, kLastTopUp = 14,
                  kSecondSocial = 15, kPromotion = 16;
// The battle power below which the offer wall and promotion rows are left out of the list.
constexpr uint32_t kOfferWallPower = 500, kPromotionPower = 300;

// Active task kinds.
constexpr uint8_t kInformationTask = 10, kDoubleTask = 21, kReportedTask = 1, kOpenedTwiceTask = 13;
// A task id, compared with a row's tag. It has the same number as kReportedTask, but that one is
// compared with a comment's mark, so the two must not be swapped.
constexpr int kMessengerTask = 1;

// Extend task kinds.
constexpr int kShareTask = 28, kHeroPowerTask = 23, kTeamPowerTask = 24, kVipTask = 21;
// Kinds that leave the list once finished and claimed; the other extend tasks stay there with the
// done mark.
constexpr int kOnceOnlyTasks[] = {25, 26, 37};

// Finished and claimed are separate flags: a reward waits only while the first is set and the
// second is not.
bool Finished(const AchievementTask& task) {
    return task.finished == 1;
}

bool Claimed(const AchievementTask& task) {
    return task.claimed == 1;
}

Player& Me() {
    return *GetMainPlayer();
}

// The local server names a text of the game ("#155010"), which is shown in the player's language; any other comment
// is shown as it came.
std::string CommentText(const std::string& comment) {
    // The size test comes first because front() needs a non-empty string. At most nine digits may
    // follow the '#', so the largest number, 999999999, still fits the int that stoi returns.
    // "#155010" becomes text 155010, while "#" alone or "#12a" comes back unchanged.
    if (comment.size() < 2 || comment.front() != '#' ||
        comment.find_first_not_of("0123456789", 1) != std::string::npos || comment.size() > 10)
        return comment;
    return GetTextInfo(TextId{std::stoi(comment.substr(1))});
}

// The reward id of a calendar day: the table's days, then its last cycle of 30 again. The last day of a later cycle
// is the table's last, where the plain remainder would name no day at all.
int RewardIdOf(int day, int count) {
    // With a table of 45 days, day 40 is itself, day 50 gives 45 + 20 - 30 = 35, and day 60, whose
    // remainder is 0, gives 45. In the calendar this wrap matters when the cycle holding today
    // runs past the end of the table.
    if (day <= count) return day;
    if (day >= kCycleDays && day % kCycleDays != 0) return count + day % kCycleDays - kCycleDays;
    return count;
}

// The calendar shows the cycle of thirty days that holds today; past the table's last day its last thirty repeat.
// An empty item cell hides its icon, so a day that pays only gems or honour shows that picture in it afresh.
void ShowPayment(const Controls& cell, const T_DailyRewardInfo& reward) {
    // Gems win over honour when a day pays both. Callers run this after SetItem, because setting
    // an empty item would hide the icon again.
    cell.SetImage("ImgIcon", reward.Cash > 0 ? ICON_CASH_CANGRAY : kHonourPicture);
    cell.SetVisible("ImgIcon", true);
}

// A snapshot of where the player stands in the calendar. Building, repainting and claiming each
// make their own, so they agree on the reward of a cell as long as they use the same offsets.
struct Calendar {
    int login = 0;  // the days logged in, today's included
    int count = 0;  // of the table's days
    // The number of days before the current cycle. Adding a cell's number, 1 to 30, gives the
    // login day that the cell carries as its tag.
    int cycleBase = 0;
    // The offset into the reward table, which parts from cycleBase once the player has logged in
    // for more days than the table holds.
    int rewardBase = 0;

    Calendar() : login(Me().GetLoginDays()), count(StaticDB::Instance()->GetDailyRewardCount()) {
        // The subtraction of 1 keeps a cycle's last day inside it: login 30 gives base 0, login 31
        // gives base 30.
        cycleBase = login == 0 ? 0 : kCycleDays * ((login - 1) / kCycleDays);
        // With a table of 90 days and login 125, cycleBase is 120 but rewardBase is 60, so the
        // fifth cell stands for day 125 and pays the table's day 65. A table of 30 days or fewer
        // keeps cycleBase and leaves the repeat to RewardIdOf.
        rewardBase = login > count && count > kCycleDays ? count - kCycleDays : cycleBase;
    }

    // The reward of a day of the cycle, counted from 1.
    const T_DailyRewardInfo* RewardOf(int dayOfCycle) const {
        // The lookup takes a byte, and the cast alone would turn 256 into 0, hence the clamp.
        // Callers must be ready for null, for a day that has no record.
        return StaticDB::Instance()->GetDailyRewardInfo(
            static_cast<uint8_t>(std::clamp(RewardIdOf(rewardBase + dayOfCycle, count), 0, 255)));
    }
};

// Puts the row in its claim state and takes back the grey, so a caller that wants a grey button
// has to set that afterwards. It leaves the enabled flag alone.
void ShowClaim(Controls row, TextId caption, const char* picture) {
    row.SetVisible("ItemCanvas.OkBkg", false);
    row.SetVisible(kClaimControl, true);
    row.SetTextId(std::string(kClaimControl) + ".Label", caption);
    row.SetImage(std::string(kClaimControl) + ".ImgBkg", picture);
    row.SetGray(std::string(kClaimControl) + ".ImgBkg", false);
}

// The counterpart of ShowClaim: the done mark and the claim control take turns, so a later call to
// either one replaces the other's look.
void ShowDone(Controls row) {
    row.SetVisible("ItemCanvas.OkBkg", true);
    row.SetVisible(kClaimControl, false);
}

}  // namespace

CashRewardFrame* CashRewardFrame::m_pThis = nullptr;

CashRewardFrame* CashRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

CashRewardFrame::CashRewardFrame() : FormBase("CashReward.xml", {.centered = true, .mutex = true}) {}

// State 0 means that today's award has not been taken. The Trading Post is part of the test so
// that the tab's badge does not promise a reward that _btnClick would refuse.
bool CashRewardFrame::DailyAwardWaiting() {
    return Me().GetDailyAwardState() == 0 && IsOpen(Way::TradingPost);
}

void CashRewardFrame::_initUI() {
    FormBase::_initUI();
    // The tab number travels as the control's tag, which _tabBtnClick casts back to the tab's enum
    // value.
    for (int tab = 1; tab <= kTabs; ++tab)
        OverShade(ui().OnClick(Format("CanvasTab_%d", tab), this, &CashRewardFrame::_tabBtnClick, tab));
    const bool regional = IsHalvexVersion() && !g_IOS_Auditing_Status;
    // Tabs 1 and 2 stay in view for every edition; just the regional pair depends on the edition
    // and on the auditing flag.
    for (int tab = 3; tab <= kTabs; ++tab) ui().SetVisible(Format("CanvasTab_%d", tab), regional);
    OverShade(ui().In(kCalendar).OnClick("CanvasRewardInfo.RewardCanvs", this, &CashRewardFrame::_btnClick));
    ui().Optional().SetVisible("TitleBkgCanvs", false);
    ui().Optional().SetVisible("TitleLabel", false);
}

void CashRewardFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (int tab = 1; tab <= kTabs; ++tab) ui().In(Format("CanvasTab_%d", tab)).SetTextId("Label", kTabLabels[tab - 1]);
    ui().In(kCalendar).SetTextId("CanvasRewardInfo.RewardCanvs.Label", kClaim);
    ui().In(kCalendar).SetTextId("LabelTip", kDayTip);
}

// The calendar's cells must exist and carry their day tags before _refreshPage2 can paint them, so
// they are built before a tab is chosen. Day 0 stands for "none chosen yet", which _refreshPage2
// replaces with today. The window opens on the list.
void CashRewardFrame::_initData() {
    m_selectedDay = 0;
    m_scrollToDay = true;
    m_countDown = nullptr;
    _initDailyReward();
    _setFrameTab(E_CashRewardFrameTab::Rewards);
}

// Redraws the page in view. The two methods below redraw their own page whichever tab is chosen,
// and do not switch to it.
void CashRewardFrame::Refresh() {
    if (!IsShow()) return;
    m_tab == E_CashRewardFrameTab::DailyLogin ? _refreshPage2() : _refreshPage1();
}

void CashRewardFrame::RefreshPage1() {
    if (IsShow()) _refreshPage1();
}

void CashRewardFrame::RefreshPage2() {
    if (IsShow()) _refreshPage2();
}

// Writes the time left until the server's day ends into the month card row. At 82800 seconds into
// the day, 86400 - 82800 leaves one hour. m_countDown is null unless the list was last built with
// a running card, so there is nothing to write otherwise.
void CashRewardFrame::Update() {
    if (!IsShow() || !m_countDown || Me().GetMonthCardLeftDays() <= 0) return;
    m_countDown->SetText(
        FormateTime(kSecondsPerDay - Me().GetServerTimeShort() % kSecondsPerDay, E_FormateTimeType::Second));
}

// ---- Tabs

void CashRewardFrame::_setFrameTab(E_CashRewardFrameTab tab) {
    m_tab = tab;
    for (int each = 1; each <= kTabs; ++each) {
        const bool chosen = each == static_cast<int>(tab);
        const Controls button = ui().In(Format("CanvasTab_%d", each));
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? kChosenLabelStyle : kOtherLabelStyle);
    }
    // Any tab but the calendar's shows the list. The regional tabs do not come this far, because
    // _tabBtnClick turns them aside.
    const bool list = tab != E_CashRewardFrameTab::DailyLogin;
    ui().SetVisible(kList, list);
    ui().SetVisible(kCalendar, !list);
    list ? _refreshPage1() : _refreshPage2();
}

void CashRewardFrame::_tabBtnClick(D_Control* sender) {
    PlayClick();
    const auto tab = static_cast<E_CashRewardFrameTab>(sender->getTag());
    // Returns before m_tab changes, so the page in view and its highlighted tab stay as they were
    // behind the web page.
    if (tab == E_CashRewardFrameTab::RegionalActivity || tab == E_CashRewardFrameTab::RegionalGifts)
        return _openRegionalPage(tab);
    _setFrameTab(tab);
}

// ---- Page 1: the list

void CashRewardFrame::_refreshPage1() {
    auto* list = ui().Find<D_ListBox>(kList);
    if (!list) return;
    // The maps and m_countDown point into the rows being removed, so they have to be emptied along
    // with the list; Update would otherwise write through a pointer to a label that is gone.
    // _initActiveTask empties m_activeRows itself.
    list->RemoveAll();
    m_cashRows.clear();
    m_countDown = nullptr;
    // Has to be the first row appended: the online-event reward is found late, among the cash
    // rewards, and is then written into index 0 to stand at the top. It starts hidden, and its
    // visibility later tells whether it was used.
    D_Canvas* reserved = g_IOS_Auditing_Status ? nullptr : list->Append(false);
    if (reserved) Controls(reserved).SetVisible("ItemCanvas", false);
    _initActiveTask();
    _loadMonthCardItem();
    _initCashReward();
    _initExtendTask();
    // The first row waits for the online-event reward; without one it would stand empty at the top of the list.
    if (reserved && !Controls(reserved).Find("ItemCanvas")->isVisible()) list->Remove(reserved);
    // Scrolls to the first reward that can be taken at once. The grey test is needed because
    // unfinished tasks also read Claim, and the caption test because Go and Buy buttons are just
    // as bright but lead elsewhere. It runs after the unused first row is removed, so the indexes
    // are final.
    for (int index = 0; index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        D_Control* claim = row.FindOptional<D_Control>(kClaimControl);
        const auto* picture = row.FindOptional<D_Image>(std::string(kClaimControl) + ".ImgBkg");
        if (claim && claim->IsVisibleEx() && claim->IsEnabled() && !(picture && picture->IsGray()) &&
            row.GetText(std::string(kClaimControl) + ".Label") == GetTextInfo(kClaim)) {
            list->AdjustViewAtPos(index, false);
            break;
        }
    }
    _refreshTip();
}

void CashRewardFrame::_initActiveTask() {
    m_activeRows.clear();
    auto* list = ui().Find<D_ListBox>(kList);
    std::vector<const MSG_RESP_ACTIVETASKCOMMENT_TEMP*> listed;
    // Comments are looked up by key, so each value of a byte is tried; keys without a comment are
    // skipped.
    for (int key = 0; key < 256; ++key) {
        const MSG_RESP_ACTIVETASKCOMMENT_TEMP* comment = Me().GetActiveTaskCommentInfo(key);
        if (!comment || comment->hidden == 1) continue;
        const AchievementTask* task = Me().GetActiveTask(comment->taskId);
        // A task marked kOpenedTwiceTask stays out of the list until its progress reaches 2.
        if (!task || (comment->mark == kOpenedTwiceTask && task->progress <= 1)) continue;
        if (Finished(*task) && Claimed(*task)) continue;
        listed.push_back(comment);
    }
    // The stable sort leaves comments with equal sortOrder in the order of their keys, so rows do
    // not trade places between refreshes.
    std::ranges::stable_sort(listed, {}, &MSG_RESP_ACTIVETASKCOMMENT_TEMP::sortOrder);
    for (const MSG_RESP_ACTIVETASKCOMMENT_TEMP* comment : listed) {
        // The task can be dereferenced without a test because the loop above listed only comments
        // whose task was found.
        const AchievementTask& task = *Me().GetActiveTask(comment->taskId);
        // An information row has nothing to claim or count: it reads as a note among the tasks.
        if (comment->mark == kInformationTask || comment->mark == kDoubleTask) {
            // A note gets no click handler and no entry in m_activeRows, unlike the rows below.
            const Controls note(list->Append(false, kNoteRow));
            note.SetTag("", comment->taskId);
            note.SetText("LabelComment", CommentText(comment->comment.str()));
            continue;
        }
        const Controls row(list->Append(false));
        row.SetVisible("ItemCanvas", true);
        row.SetTag("", comment->taskId);
        const Controls item = row.In("ItemCanvas");
        row.SetTag(kClaimControl, comment->taskId);
        item.SetVisible("UpdateLabel", false);
        item.SetVisible("HeroCanvs", false);
        item.SetVisible("ItemCanvs", false);
        item.SetVisible("LabelClaimTip", false);
        item.SetImage("IconCanvs.Img", "icon/CashReward/1.pvr.ccz");
        // Marks the control as an active task's. Task ids, cash kinds and extend task kinds
        // overlap as numbers, so without this entry _receiverClick would read the tag as an extend
        // task.
        m_activeRows[row.Find(kClaimControl)] = true;
        struct Look {
            int amount;
            const char* picture;
        };
        // The order is the precedence, since a row has room for one reward: with 0 gems, 50 honour
        // and 3 hero clips it shows the honour picture and 50. When all are zero the reward box is
        // hidden.
        const Look looks[] = {{comment->gems, ICON_CASH_CANGRAY},
                              {comment->honor, "ui/res/main/main_honor.png"},
                              {comment->heroClips, "ui/res/hero_clip.png"},
                              {comment->redCrystal, "ui/res/redCrystal.png"},
                              {comment->blueCrystal, "ui/res/blueCrystal.png"}};
        const auto shown = std::ranges::find_if(looks, [](const Look& look) { return look.amount != 0; });
        item.SetVisible("CashCanvs", shown != std::end(looks));
        if (shown != std::end(looks)) {
            item.SetImage("CashCanvs.RewardImg", shown->picture);
            item.SetText("CashCanvs.NumLabel", Format("%d", Grouped{shown->amount}));
        }
        item.SetText("LabelComment", CommentText(comment->comment.str()));
        if (Finished(task) && Claimed(task)) {
            ShowDone(row);
            continue;
        }
        // Three looks come out of this: a finished task has a normal Claim, an unfinished one a
        // grey Claim, and an unfinished one marked kReportedTask a red Go, because the tap itself
        // reports it done.
        const bool grey = !Finished(task) && comment->mark != kReportedTask;
        ShowClaim(row, Finished(task) || grey ? kClaim : kGo, Finished(task) || grey ? kNormalButton : kRedButton);
        // A task not yet done keeps its Claim grey, and a tap on it says why nothing is given.
        row.SetGray(std::string(kClaimControl) + ".ImgBkg", grey);
        row.SetEnabled(kClaimControl, true);
        // Progress is capped for display, so 12 of 10 reads 10/10.
        item.SetText("CompletedLabel", Format("%d/%d", static_cast<int>(std::min(task.progress, comment->target)),
                                              static_cast<int>(comment->target)));
        OverShade(row.OnClick(kClaimControl, this, &CashRewardFrame::_receiverClick, comment->taskId));
    }
}

// Adds the month card row, or nothing when the static data has no card. Its button goes through
// buy, claim, done and renew, and _receiverClick repeats the same order of tests at the tap.
void CashRewardFrame::_loadMonthCardItem() {
    const T_MonthCardInfo* card = StaticDB::Instance()->GetMonthCardInfo();
    if (!card) return;
    auto* list = ui().Find<D_ListBox>(kList);
    const Controls row(list->Append(false));
    row.SetVisible("ItemCanvas", true);
    const Controls item = row.In("ItemCanvas");
    row.SetTag("", kMonthCardTag);
    row.SetTag(kClaimControl, kMonthCardTag);
    m_cashRows[row.Find(kClaimControl)] = true;
    row.SetEnabled(kClaimControl, true);
    OverShade(row.OnClick(kClaimControl, this, &CashRewardFrame::_receiverClick, kMonthCardTag));
    item.SetImage("IconCanvs.Img", card->Icon);
    for (const char* part : {"HeroCanvs", "ItemCanvs", "LabelClaimTip", "UpdateLabel"}) item.SetVisible(part, false);
    item.SetVisible("CashCanvs", true);
    item.SetImage("CashCanvs.RewardImg", ICON_CASH_CANGRAY);
    item.SetCount("CashCanvs.NumLabel", card->Amount);
    item.SetTextId("LabelComment", card->TextId);
    const int daysLeft = Me().GetMonthCardLeftDays();
    // Returns before m_countDown is set, so Update has no label to fill while no card runs.
    if (daysLeft <= 0) {
        ShowClaim(row, kBuyCard, kRedButton);
        item.SetTextId("CompletedLabel", kNoCardRunning);
        item.SetColor("CompletedLabel", engine::kRed);
        return;
    }
    item.SetText("CompletedLabel", Format(GetTextInfo(kDaysLeft), daysLeft));
    item.SetColor("CompletedLabel", kDaysGreen);
    item.SetVisible("UpdateLabel", true);
    m_countDown = item.Find<D_Label>("UpdateLabel");
    // A waiting daily award comes before renewal, so a card close to its end can still be claimed
    // from.
    if (Me().CainClaimMonthCardAward()) return ShowClaim(row, kClaim, kNormalButton);
    item.SetVisible("LabelClaimTip", true);
    item.SetTextId("LabelClaimTip", kCardClaimedToday);
    // Once today's award is taken, a card with 30 days left shows the done mark, while one with 29
    // offers renewal.
    if (daysLeft > kMonthCardDays - 1) return ShowDone(row);
    ShowClaim(row, kRenewCard, kRedButton);
}

void CashRewardFrame::_initCashReward() {
    auto* list = ui().Find<D_ListBox>(kList);
    const BuildSettings& settings = ::Settings();
    const bool languageSeven = g_Lang == kLanguageSeven;
    for (const T_CashRewardInfo& reward : StaticDB::Instance()->GetCashRewards()) {
        const uint8_t kind = reward.ID;
        int status = Me().GetRewardStatus(kind);
        // A claimed reward leaves the list, except the invitation, which stays so that friends can
        // be invited again.
        if (status == CASHREWARD_CLAIMED && kind != kInviteFriends) continue;
        if (kind == kTapOffers && !g_bTapJoy) continue;
        if (kind == kOfferWall && (!g_bTapcashOfferShowFlag || Me().GetBattlePower() < kOfferWallPower)) continue;
        if (kind == kScore) continue;
        if (kind == kVideoOffers && !g_bCashShowFlag) continue;
        // The promotion needs its picture on disk as well as its flag, so the row waits until that
        // file exists.
        if (kind == kPromotion && (!g_bLinkShowFlag || !std::filesystem::exists(g_AppPromotionInfo.imagePath) ||
                                   Me().GetBattlePower() < kPromotionPower))
            continue;
        // Two kinds are earned by something other than their stored status: the offer wall in
        // language seven, and in the other languages a bound account. The local status is changed
        // too, so that the row below is drawn as claimable in this same pass.
        if (status == CASHREWARD_NOT_EARNED) {
            if (languageSeven && kind == kOfferWall) {
                Me().CompletedCashReward(kind);
                status = CASHREWARD_CLAIMABLE;
            } else if (!languageSeven && kind == kAccountBound && AuthManager::Instance()->IsBind()) {
                Me().CompletedCashReward(kind);
                status = CASHREWARD_CLAIMABLE;
            }
        }
        // Only the online event takes the row reserved at index 0. While auditing no row is
        // reserved, and index 0 would be another reward's row, which this would overwrite; hence
        // the flag in the test.
        D_Canvas* canvas =
            kind == kOnlineEvent && list->Count() > 0 && !g_IOS_Auditing_Status ? list->Data(0) : list->Append(false);
        const Controls row(canvas);
        row.SetVisible("ItemCanvas", true);
        const Controls item = row.In("ItemCanvas");
        row.SetTag("", kind);
        row.SetTag(kClaimControl, kind);
        m_cashRows[row.Find(kClaimControl)] = true;
        row.SetEnabled(kClaimControl, true);
        OverShade(row.OnClick(kClaimControl, this, &CashRewardFrame::_receiverClick, kind));
        for (const char* part : {"HeroCanvs", "ItemCanvs", "LabelClaimTip", "UpdateLabel"})
            item.SetVisible(part, false);
        item.SetImage("IconCanvs.Img", reward.ImageIcon);
        item.Find("IconCanvs.Img")->setScale(1);
        item.SetVisible("CashCanvs", reward.Cash > 0);
        item.SetImage("CashCanvs.RewardImg", ICON_CASH_CANGRAY);
        item.SetCount("CashCanvs.NumLabel", reward.Cash);
        item.SetTextId("LabelComment", reward.NameID);
        // The default look, which the branches below replace where a tap leads somewhere rather
        // than claiming.
        ShowClaim(row, kClaim, kNormalButton);
        // These two rows read 1/1 with a Claim button before the reward is earned as well. In that
        // state _cashRewardClick first opens the edition's page and marks the kind completed, and
        // a later tap claims.
        if (languageSeven && (kind == kRateGame || kind == kAccountBound)) {
            item.SetImage("IconCanvs.Img", "ui/res/star_full.png");
            const auto text = settings.ratingTextByEdition.find(g_GameID);
            item.SetTextId("LabelComment",
                           text == settings.ratingTextByEdition.end() ? kRatingText : TextId(text->second));
            item.SetText("CompletedLabel", "1/1");
            continue;
        }
        // The order of the branches matters: the general test for "not earned" stands after the
        // kinds with a look of their own, but before video offers and invitations, so those two
        // reach their branches only once earned. A claimable reward of any remaining kind falls
        // through to 1/1 and keeps the Claim set above.
        if (kind == kFirstPurchase) {
            item.SetVisible("ItemCanvs", true);
            if (auto* cell = item.Find<D_ItemCanvas>("ItemCanvs.ImgItem")) cell->SetItem(reward.ItemId, kItemFlags);
            item.SetText("ItemCanvs.NumLabel", "1");
            item.SetText("CompletedLabel", status != CASHREWARD_NOT_EARNED ? "1/1" : "0/1");
            if (status == CASHREWARD_NOT_EARNED) ShowClaim(row, kGo, kRedButton);
        } else if (kind >= kFirstTopUp && kind <= kLastTopUp) {
            item.SetText("CompletedLabel", status == CASHREWARD_NOT_EARNED ? "0/1" : "1/1");
            if (status == CASHREWARD_CLAIMED) ShowDone(row);
            if (status == CASHREWARD_NOT_EARNED) ShowClaim(row, kGo, kRedButton);
        } else if (kind == kTapOffers || kind == kOnlineEvent || kind == kPromotion ||
                   status == CASHREWARD_NOT_EARNED) {
            // Tap offers show no count at all; the other kinds here show 0/1 until earned and
            // nothing afterwards.
            item.SetText("CompletedLabel", kind == kTapOffers || status != CASHREWARD_NOT_EARNED ? "" : "0/1");
            ShowClaim(row, kGo, kRedButton);
        } else if (kind == kVideoOffers) {
            item.SetText("CompletedLabel", "");
            item.Find("IconCanvs.Img")->setScale(0.8f);
            ShowClaim(row, kGo, kRedButton);
        } else if (kind == kInviteFriends && status == CASHREWARD_CLAIMED) {
            item.SetVisible("CashCanvs", false);
            item.SetText("CompletedLabel", "1/1");
            ShowClaim(row, kInvite, kRedButton);
        } else {
            item.SetText("CompletedLabel", "1/1");
        }
    }
}

void CashRewardFrame::_initExtendTask() {
    auto* list = ui().Find<D_ListBox>(kList);
    StaticDB& data = *StaticDB::Instance();
    // Pointers are sorted rather than the records, which stay in place in the static data. KindID
    // settles equal OrderIDs, so the order is the same at each refresh.
    std::vector<const ExtendTaskInfo*> tasks;
    for (const ExtendTaskInfo& task : data.GetTasks()) tasks.push_back(&task);
    std::ranges::stable_sort(tasks, [](const ExtendTaskInfo* a, const ExtendTaskInfo* b) {
        return a->OrderID != b->OrderID ? a->OrderID < b->OrderID : a->KindID < b->KindID;
    });
    for (const ExtendTaskInfo* info : tasks) {
        const AchievementTask* task = Me().GetAchievementTask(info->KindID);
        // A kind is listed when its Hide is 1 and the player has a record of the task; any other
        // value leaves it out.
        if (info->Hide != 1 || !task) continue;
        // The stage counts from 0 and the levels from 1, so stage 0 shows level 1. _receiverClick
        // adds the same 1 when it checks for space, and the two must stay in step. Without such a
        // level there is no row.
        const TaskLevelInfo* level = data.GetTaskLevelInfo(static_cast<uint16_t>(info->KindID), task->stage + 1);
        if (!level) continue;
        if (std::ranges::count(kOnceOnlyTasks, info->KindID) > 0 && Finished(*task) && Claimed(*task)) continue;
        const Controls row(list->Append(false));
        row.SetVisible("ItemCanvas", true);
        const Controls item = row.In("ItemCanvas");
        row.SetTag("", info->KindID);
        row.SetTag(kClaimControl, info->KindID);
        OverShade(row.OnClick(kClaimControl, this, &CashRewardFrame::_receiverClick, info->KindID));
        item.SetImage("IconCanvs.Img", info->ImageIcon);
        for (const char* part : {"HeroCanvs", "ItemCanvs", "CashCanvs", "LabelClaimTip", "UpdateLabel"})
            item.SetVisible(part, false);
        // One reward is shown, in this order: a hero, an item if the reward type says so, then a
        // picture for the type. A type without a picture leaves the reward boxes hidden.
        if (level->SkillID != 0) {
            item.SetVisible("HeroCanvs", true);
            if (const T_HeroInfo* hero = data.GetHeroInfo(static_cast<uint16_t>(level->SkillID)))
                item.SetImage("HeroCanvs.ImgHero", hero->Icon_s);
        } else if (level->ItemID != 0 && level->RewardType == kItemReward) {
            item.SetVisible("ItemCanvs", true);
            if (auto* cell = item.Find<D_ItemCanvas>("ItemCanvs.ImgItem")) cell->SetItem(level->ItemID, kItemFlags);
            item.SetCount("ItemCanvs.NumLabel", level->RewardNum);
        } else if (const char* picture = AchievementRewardPicture(level->RewardType)) {
            item.SetVisible("CashCanvs", level->RewardNum >= 1);
            item.SetImage("CashCanvs.RewardImg", picture);
            // The bonus is 40 percent in whole numbers, rounded down: a reward of 5 reads 5+2. The
            // multiplication must come first, because 40 / 100 alone is 0.
            if (IsHalvexVersion() && g_bHalvexVip && info->KindID == kVipTask)
                item.SetText("CashCanvs.NumLabel", Format("%d+%d", level->RewardNum, level->RewardNum * 40 / 100));
            else
                item.SetCount("CashCanvs.NumLabel", level->RewardNum);
        }
        std::string comment = GetTextInfo(level->TextId);
        if (IsHalvexVersion() && g_bHalvexVip && info->KindID == kVipTask) comment += GetTextInfo(kVipBonus);
        item.SetText("LabelComment", comment);
        // An unfinished share task keeps a bright button, unlike the others, since tapping it is
        // what starts the share.
        if (info->KindID == kShareTask) {
            if (!Finished(*task)) {
                ShowClaim(row, kShareFirst, kNormalButton);
            } else if (Claimed(*task)) {
                ShowDone(row);
            } else {
                ShowClaim(row, kClaim, kNormalButton);
            }
            row.SetEnabled(kClaimControl, true);
        } else if (Finished(*task) && Claimed(*task)) {
            ShowDone(row);
        } else {
            ShowClaim(row, kClaim, kNormalButton);
            // ShowClaim has just cleared the grey, so it is set here afterwards. The control stays
            // enabled so that a tap on an unfinished task can say why nothing is given.
            row.SetGray(std::string(kClaimControl) + ".ImgBkg", !Finished(*task));
            row.SetEnabled(kClaimControl, true);
        }
        const bool byPower = info->KindID == kHeroPowerTask || info->KindID == kTeamPowerTask;
        // For the two power tasks the level's number multiplies the player's battle power: 3 at a
        // power of 400 asks for 1200, and the target moves as the power does. The product is made
        // in 64 bits so that large powers do not overflow.
        const int64_t target = int64_t{level->Num} * (byPower ? Me().GetBattlePower() : 1);
        item.SetText("CompletedLabel",
                     Format("%lld/%lld", static_cast<long long>(std::min<int64_t>(task->progress, target)),
                            static_cast<long long>(target)));
    }
}

// Both page refreshes end here, so the badges of the two tabs stay current whichever page was
// redrawn. The calendar has at most one award waiting, hence its fixed 1.
void CashRewardFrame::_refreshTip() {
    const int unclaimed = Me().GetRewardUncClaimedNum();
    const Controls first = ui().In("CanvasTab_1");
    first.SetVisible("NumCanvas", unclaimed > 0);
    first.SetText("NumCanvas.NumLabel", Format("%d", unclaimed));
    const Controls second = ui().In("CanvasTab_2");
    second.SetVisible("NumCanvas", DailyAwardWaiting());
    second.SetText("NumCanvas.NumLabel", "1");
}

// ---- Row clicks

void CashRewardFrame::_receiverClick(D_Control* sender) {
    auto* list = ui().Find<D_ListBox>(kList);
    // A touch that the list does not count as a click is dropped before any sound or action.
    if (list && !list->IsClicked()) return;
    PlayClick();
    const int tag = sender->getTag();
    Player& player = Me();
    if (tag == kMonthCardTag) {
        // The daily award is tried before renewal, as in the row's look. Renewal opens the shop
        // while less than 30 days, 2592000 seconds, remain; with more left and today's award
        // taken, the tap does nothing.
        const int64_t now = player.GetServerTimeLong();
        const int64_t end = player.GetMonthCardOverTime();
        if (now >= end) return ShopFrame::Instance()->Show(kGemTab);
        if (player.CainClaimMonthCardAward()) return RequestClaimMonthCardAward();
        if (end - now < kMonthCardSeconds) return ShopFrame::Instance()->Show(kGemTab);
        return;
    }
    // The maps decide what the tag means, so they are asked before the tag is used as an extend
    // task's kind.
    if (m_activeRows.contains(sender)) {
        const AchievementTask* task = player.GetActiveTask(tag);
        if (task && Finished(*task) && !Claimed(*task)) return RequestGainActiveTaskAward(tag);
        const MSG_RESP_ACTIVETASKCOMMENT_TEMP* comment = player.GetActiveTaskCommentInfo(tag);
        // Tasks marked kReportedTask pass this refusal, because for them the tap is what completes
        // the task.
        if (task && !Finished(*task) && (!comment || comment->mark != kReportedTask)) return Toast(kTaskNotDone);
        if (comment && comment->mark == kReportedTask) {
            RequesCompleteActiveTask(tag);
            // Nothing in the game sees such a task done: the player is told that his word marked it and its reward
            // waits.
            if (tag != kMessengerTask && !(task && Finished(*task))) Toast(kTakenAtYourWord);
        }
        // Runs after the completion request, so the messenger opens as well as the task being
        // reported.
        if (tag == kMessengerTask)
            LoggedInByZub() ? PlatformImpl::getInstance()->LaunchZub() : PlatformImpl::getInstance()->LaunchKiv();
        return;
    }
    if (m_cashRows.contains(sender)) return _cashRewardClick(tag);

    // An extend task.
    const AchievementTask* task = player.GetAchievementTask(tag);
    if (tag == kShareTask) {
        if (task && Finished(*task) && !Claimed(*task)) return player.GainAchievementAward(tag);
        if (task && Finished(*task)) return;
        // The tap only opens the share of the service the player logged in by. The reward takes
        // another tap, once the task's record reads finished.
        const std::string title = GetTextInfo(kShareTitle), text = GetTextInfo(kShareText);
        if (LoggedInByZub()) PlatformImpl::getInstance()->ZubShare(title, text, "2");
        if (LoggedInByNarvi()) PlatformImpl::getInstance()->NarviShare(title, text, "0");
        return;
    }
    if (task && !Finished(*task)) return Toast(kTaskNotDone);
    const TaskLevelInfo* level =
        task ? StaticDB::Instance()->GetTaskLevelInfo(static_cast<uint16_t>(tag), task->stage + 1) : nullptr;
    // A hero needs a free slot: the check offers more, or says that there are none to buy.
    if (level && level->SkillID != 0 && CItemMgr::judgeHeroIsFull(1, this)) return;
    // Space is checked before the request goes out, so a claim that would not fit is stopped here.
    if (level && level->ItemID != 0 && CItemMgr::Instance()->CheckItemIsFull(level->ItemID, level->ItemNum, this))
        return;
    player.GainAchievementAward(tag);
}

// Acts on a cash reward by its current status, read afresh because it may have changed since the
// row was drawn. Claimable kinds are handled first, and what remains is either not yet earned or
// an invitation already claimed.
void CashRewardFrame::_cashRewardClick(int kind) {
    Player& player = Me();
    PlatformImpl& platform = *PlatformImpl::getInstance();
    const BuildSettings& settings = ::Settings();
    const int status = player.GetRewardStatus(static_cast<uint8_t>(kind));
    const bool languageSeven = g_Lang == kLanguageSeven;
    const auto done = [&] { player.CompletedCashReward(static_cast<uint8_t>(kind)); };
    const auto claim = [&] { player.GainCashReward(static_cast<uint8_t>(kind)); };
    const std::string userId = Format("%lld", static_cast<long long>(player.GetUserId()));
    // The same two exceptions as in _initCashReward, needed here for an account bound after the
    // list was drawn. The kind is marked completed before it is claimed, so one tap does both.
    if (status == CASHREWARD_NOT_EARNED &&
        ((languageSeven && kind == kOfferWall) ||
         (!languageSeven && kind == kAccountBound && AuthManager::Instance()->IsBind()))) {
        done();
        return claim();
    }
    if (kind >= kFirstTopUp && kind <= kLastTopUp) {
        if (status == CASHREWARD_CLAIMABLE) return claim();
        return ShopFrame::Instance()->Show(kGemTab);
    }
    // Shared by both switches, since the promotion opens the same way whether or not it is already
    // earned.
    const auto promotion = [&] {
        Close(true);
        AppPromotionFrame::Instance()->Show();
        done();
    };
    if (status == CASHREWARD_CLAIMABLE) {
        // The named kinds open a window or a service even when claimable; the rest are simply
        // claimed.
        switch (kind) {
            case kFirstPurchase: return FirstTopupFrame::Instance()->Show();
            case kTapOffers: return platform.TapjoyOffer(userId);
            case kOnlineEvent: return _openOnlineEvent();
            case kVideoOffers: return platform.TapjoyOffer(userId);
            case kPromotion: return promotion();
            default: return claim();
        }
    }
    // An edition without an entry opens no page, yet the callers still mark the kind completed.
    const auto page = [&](const std::map<int, std::string>& pages) {
        const auto found = pages.find(g_GameID);
        if (found != pages.end()) platform.BrowserToJump(found->second);
    };
    switch (kind) {
        case kRateGame:
            done();
            if (languageSeven) return page(settings.ratingPageByEdition);
            return platform.BrowerToMarket(VersionManager::Instance()->GetPublished().storeUrl);
        case kOfferWall: done(); return platform.BrowerToMarket(VersionManager::Instance()->GetPublished().storeUrl);
        case kFirstPurchase: return ShopFrame::Instance()->Show(kGemTab);
        case kTapOffers: platform.TapjoyLink(userId); return done();
        case kOnlineEvent: _openOnlineEvent(); return done();
        case kAccountBound:
            if (languageSeven) {
                page(settings.socialPageByEdition);
                return done();
            }
            // Opening the bind page marks nothing. The kind becomes claimable when AuthManager
            // reports a bound account, at the next redraw or tap.
            Close(true);
            return SettingFrame::Instance()->SetFrameTab(E_SettingFrameTab::BindMail);
        // Also reached with the status already claimed, which is what lets the row's Invite button
        // work again and again.
        case kInviteFriends: done(); return platform.InviteFriend(GetTextInfo(kInviteTitle), GetTextInfo(kInviteText));
        case kScore:
            done();
            claim();
            return platform.BrowserToJump(platform.GetScoreURL());
        case kVideoOffers: return platform.TapjoyOffer(userId);
        case kSecondSocial: platform.BrowserToJump(g_strTwitterUrl); return done();
        case kPromotion: return promotion();
        default: return done();
    }
}

void CashRewardFrame::_openOnlineEvent() {
    Close(true);
    OpenOnlineEvent();
}

void CashRewardFrame::_openRegionalPage(E_CashRewardFrameTab tab) {
    if (!IsHalvexVersion()) return;
    if (!LoggedInByZub() && !LoggedInByNarvi()) return;
    const uint8_t login = g_btHalvexLoginType;
    const Player& player = Me();
    const std::string& base =
        tab == E_CashRewardFrameTab::RegionalActivity ? ::Settings().halvexActivityUrl : ::Settings().halvexGiftUrl;
    // The arguments must keep the order of the names in the format. The player's values are
    // encoded because a '&' or '=' inside one would split the query. The last value is the second
    // of the server's day, so it differs from one opening to the next.
    const std::string link = Format(
        "%s?acctype=%s&openid=%s&access_token=%s&platid=%s&appid=%s&openkey=%s&pay_token=%s&pf=%s&pfkey=%s&zoneid=%d&"
        "returntype=html&rnd_t=%lld",
        base, LoggedInByZub() ? "zub" : "narvi", UrlEncode(player.GetHalvexOpenID()),
        UrlEncode(player.GetHalvexAccessToken()), login == 1 || login == 2 ? "1" : "0",
        UrlEncode(PlatformImpl::getInstance()->GetAppID()), UrlEncode(player.GetHalvexAccessToken()),
        UrlEncode(player.GetHalvexPayToken()), UrlEncode(player.GetHalvexPF()), UrlEncode(player.GetHalvexPFKey()),
        g_GameID, static_cast<long long>(player.GetServerTimeShort() % kSecondsPerDay));
    PlatformImpl::getInstance()->OpenGrowserSkip(link);
}

// ---- Page 2: the calendar

void CashRewardFrame::_initDailyReward() {
    const Calendar calendar;
    const int cycleBase = calendar.cycleBase;
    ui().In(kCalendar).FillList("ListBoxReward", kCalendarRows, [&](Controls row, int rowIndex) {
        for (int column = 1; column <= kCalendarColumns; ++column) {
            // Row 2, counted from 0, and column 3 give day 13. The label shows that number, while
            // the tag holds the login day: with cycleBase 30 it is 43, which the click and the
            // repaint compare with the player's login days.
            const int day = kCalendarColumns * rowIndex + column;
            const Controls cell = row.In(Format("ListRow.CanvasItem_%d", column));
            cell.SetTextId("LabelDay", kDayLabel);
            cell.SetText("LabelDay", Format(GetTextInfo(kDayLabel), day));
            cell.SetTag("", cycleBase + day);
            const T_DailyRewardInfo* reward = calendar.RewardOf(day);
            cell.SetVisible("", reward != nullptr);
            cell.SetVisible("SelectBk", false);
            cell.SetVisible("SelectBk2", false);
            cell.SetVisible("ImgOK", false);
            // A cell without a reward was hidden just above and gets no click handler.
            if (!reward) continue;
            if (IsHalvexVersion() && reward->Comment != 0)
                cell.SetImage("ImgItem.ImgIcon", "ui/res/halvex/daily/box.png");
            else if (auto* item = cell.Find<D_ItemCanvas>("ImgItem"))
                item->SetItem(static_cast<uint16_t>(reward->ItemID), kItemFlags);
            // A day without an item shows what it pays instead.
            if (reward->ItemID == 0) ShowPayment(cell.In("ImgItem"), *reward);
            OverShade(cell.OnClick("", this, &CashRewardFrame::_dayClick, cycleBase + day));
        }
    });
}

// A tap on the day already chosen is ignored without a sound; any other day, past or future, can
// be selected to look at its reward.
void CashRewardFrame::_dayClick(D_Control* sender) {
    if (sender->getTag() == m_selectedDay) return;
    PlayClick();
    m_selectedDay = sender->getTag();
    _refreshPage2();
}

void CashRewardFrame::_refreshPage2() {
    const Calendar calendar;
    const int login = calendar.login;
    const bool takenToday = Me().GetDailyAwardState() != 0;
    // Replaces the "none chosen" of _initData with today; a day the player has picked survives
    // later refreshes.
    if (m_selectedDay == 0) m_selectedDay = login;
    auto* list = ui().In(kCalendar).Find<D_ListBox>("ListBoxReward");
    if (!list) return;
    for (int rowIndex = 0; rowIndex < list->Count(); ++rowIndex) {
        for (int column = 1; column <= kCalendarColumns; ++column) {
            const Controls cell = Controls(list->Data(rowIndex)).In(Format("ListRow.CanvasItem_%d", column));
            const int day = cell.Root()->getTag();
            // With 12 days logged in, days 1 to 11 are past, and day 12 joins them once today's
            // award is taken.
            const bool past = day < login || (day == login && takenToday);
            cell.SetGray("ImgItem", past);
            cell.SetGray("ImgItem.ImgIcon", past);
            cell.SetGray("Bk", past);
            cell.SetVisible("ImgOK", past);
            // Two frames mark the selection, one for greyed days and one for the rest. The tests
            // exclude each other, so a cell shows at most one.
            cell.SetVisible("SelectBk2", day == m_selectedDay && past);
            cell.SetVisible("SelectBk", day == m_selectedDay && !past);
        }
    }
    // Turns the login day back into the cell's number, for example 43 - 30 = 13, which is what
    // RewardOf expects.
    const T_DailyRewardInfo* reward = calendar.RewardOf(m_selectedDay - calendar.cycleBase);
    const Controls info = ui().In(kCalendar).In("CanvasRewardInfo");
    if (reward) {
        if (auto* item = info.Find<D_ItemCanvas>("HeroCanvs.ImgItem"))
            item->SetItem(static_cast<uint16_t>(reward->ItemID), kItemFlags);
        if (reward->ItemID == 0) ShowPayment(info.In("HeroCanvs.ImgItem"), *reward);
        // A day without an item, or with one that is not in the data, has an empty name.
        const T_ItemInfo* record = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(reward->ItemID));
        info.SetText("HeroCanvs.LabelHero", record ? GetTextInfo(record->NameId) : "");
        info.SetVisible("HeroCanvs.LabelNum", reward->ItemNum > 1);
        info.SetText("HeroCanvs.LabelNum", Format("X%d", reward->ItemNum));
        info.SetCount("HonorCanvs.NumLabel", reward->Honor);
        info.SetCount("CashCanvs.NumLabel", reward->Cash);
        // A day lists what it pays: a kind it pays none of is left out.
        info.SetVisible("HonorCanvs", reward->Honor > 0);
        info.SetVisible("CashCanvs", reward->Cash > 0);
    }
    const bool today = m_selectedDay == login;
    const bool taken = m_selectedDay < login || (today && takenToday);
    info.SetTextId("LabelReward", taken ? kClaimed : today ? kToday : kFutureDay);
    // Every day's reward is kept at the Trading Post: until it stands the claim stays grey, with the building named
    // below it.
    info.SetGray("RewardCanvs.ImgBkg", !(today && !takenToday && IsOpen(Way::TradingPost)));
    constexpr float kPanelMargin = 16;
    // The margin is taken off both sides: a panel 300 wide leaves 268 for the text.
    WriteWhatOpens(info.Find("RewardCanvs"), Way::TradingPost, WayLine::Below,
                   {.width = static_cast<float>(info.Root()->Width()) - 2 * kPanelMargin, .lines = 2, .fontSize = 15});
    // Scrolls once after the data is loaded, so choosing another day does not move the list under
    // the player's finger. Day 48 gives 47 % 30 = 17 and row 3, so the view starts at row 1; days
    // in the first three rows need no scroll. The max keeps day 0 from giving a negative row.
    if (m_scrollToDay) {
        m_scrollToDay = false;
        const int row = ((std::max(m_selectedDay, 1) - 1) % kCycleDays) / kCalendarColumns;
        if (row > 2) list->AdjustViewAtPos(row - 2, false);
    }
    _refreshTip();
}

void CashRewardFrame::_btnClick(D_Control*) {
    PlayClick();
    const Calendar calendar;
    const int login = calendar.login;
    const bool takenToday = Me().GetDailyAwardState() != 0;
    // The refusals go from the day itself to the building and then the bag, so the player hears
    // the first reason that applies. Only today's untaken award gets past these two lines.
    if (m_selectedDay < login || (m_selectedDay == login && takenToday)) return Toast(kPastDayToast);
    if (m_selectedDay > login) return Toast(kFutureDayToast);
    if (!PassOrRefuse(Way::TradingPost)) return;
    const T_DailyRewardInfo* reward = calendar.RewardOf(m_selectedDay - calendar.cycleBase);
    if (!reward) return;
    // A day that pays only gems or honour needs no room in the bag and skips the check. An item
    // missing from the data ends the claim without a message.
    if (reward->ItemID != 0) {
        if (!StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(reward->ItemID))) return;
        if (CItemMgr::Instance()->CheckItemIsFull(static_cast<uint16_t>(reward->ItemID), reward->ItemNum, this)) return;
    }
    // The request names no day, which is why a past or future selection has to be turned away
    // before this point.
    RequestGainDailyAward();
}
