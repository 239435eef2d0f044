/*
 * Lists the guild's bosses with their state and a damage ranking, and lets the leader or deputy
 * open one and a member enter the fight. The view is drawn from m_answer, the last answer
 * received: asking for a new one locks the open and enter buttons, and _drawAnswer unlocks those
 * that the state allows. UpdateBossSelfInfo then fills in the player's own place and the prizes,
 * so it needs the ranking rows that _drawAnswer built. Update runs the count-downs on two labels
 * that _drawAnswer remembers and _clearTargets forgets. BossTimingFrame, opened from here, sends
 * the request to open a boss or set its time and returns to its owner.
 */
#include "UI/Guild/ConsortiaBossFrame.h"

#include <cmath>
#include <ctime>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/NetCenter/Guild.h"
#include "UI/Guide/GuideFrameConsortiaBoss.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{36147};
constexpr TextId kPrizes{1402};
constexpr TextId kFight{60315};
constexpr TextId kStillStands{36166};
constexpr TextId kFallen{36165};
constexpr TextId kHonourPrize{31666};  // plus the boss id, in the regional edition
constexpr TextId kExploitPrize{31754};
constexpr TextId kLeadersOnly{36149};
constexpr TextId kGuildTooLow{36121};
constexpr TextId kFundsTooLow{36123};
constexpr TextId kWealthTooLow{34274};

constexpr float kReentryDelay = 15;
constexpr int kWholeMinute = 60;
constexpr int kHonourKind = 1;
constexpr int kExploitKind = 2;

constexpr const char* kBossList = "CanvasInfo.BossListBox";
constexpr const char* kRankList = "CanvasInfo.CanvasButtom_Right.RankListBox";
constexpr const char* kBossGrounds[] = {"ui/res/consortia/consortia_boss_green.png",
                                        "ui/res/consortia/consortia_boss_blue.png",
                                        "ui/res/consortia/consortia_boss_purple.png"};
constexpr const char* kLastBossGround = "ui/res/consortia/consortia_boss_org.png";
constexpr const char* kOwnRowGround = "ui/res/board_g_388-95.png";
constexpr const char* kRowGround = "ui/res/board_388-95.png";

Player& Me() {
    return *GetMainPlayer();
}

const T_ConsortiaBoss* BossOf(int id) {
    // Ids arrive as int from control tags and messages. Without the range check the cast would
    // turn 257 into boss 1.
    return id > 0 && id <= UINT8_MAX ? StaticDB::Instance()->GetConsortiaBossInfo(static_cast<uint8_t>(id)) : nullptr;
}

std::string SlotTime(int slot) {
    // A slot counts half hours from midnight: 21 is 10:30.
    return Format("%02d:%02d", slot / 2, slot % 2 ? 30 : 0);
}

int WholeSecondsUp(float seconds) {
    // Rounded up so that a started second still counts: 0.2 s left reads 1, and 0 means the wait
    // is over.
    return static_cast<int>(std::ceil(seconds));
}

}  // namespace

std::string GetIconRes(unsigned char kind) {
    switch (kind) {
        case 1: return "ui/res/main/main_honor.png";
        case 2: return "ui/res/itemshop/exploit.png";
        case 3: return "ui/res/cash_cangray.png";
        case 4: return "ui/res/hero_clip.png";
        case 5: return "ui/res/steel_clip.png";
        // Kind 0, which the callers use for no prize, gets an empty path, as does a kind not
        // listed.
        default: return {};
    }
}

ConsortiaBossFrame* ConsortiaBossFrame::m_pThis = nullptr;

ConsortiaBossFrame* ConsortiaBossFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ConsortiaBossFrame::ConsortiaBossFrame() : FormBase("ConsortiaBoss.xml", {.centered = true, .mutex = true}) {
    m_answer.head.length = sizeof(m_answer);
    m_answer.head.id = MSG_RESP_CONSORTIABOSSINFO::kId;
}

void ConsortiaBossFrame::Show() {
    // While the flag is off, the stored text is shown in a message and the frame does not open.
    if (!g_bLeagueBossFlag) return MsgInfoFrame::Instance()->ShowMsg(g_strLeagueBossTime);
    FormBase::Show();
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameConsortiaBoss::Instance());
}

void ConsortiaBossFrame::ShowFrame(int tab) {
    FormBase::ShowFrame(tab);
    DoRequestConsortiaBossInfo();
    // Until the next answer is drawn, Update has no labels and leaves the rows alone.
    _clearTargets();
}

// ---- Set-up

void ConsortiaBossFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    OverShade(ui().Find(kBossList));
    OverShade(ui().Find(kRankList));
    const auto* ranks = ui().Find<D_ListBox>(kRankList);
    // The heights come from the template, because the rows themselves are moved later, depending
    // on whether they show a prize.
    if (D_Canvas* row = ranks ? ranks->GetTemplate("ItemCanvas") : nullptr) {
        const Controls view(row);
        for (auto [path, y] : {std::pair{"NameLabel", &m_nameY}, std::pair{"AttackCanvas", &m_attackY},
                               std::pair{"RewardCanvas", &m_rewardY}})
            if (const D_Control* control = view.Find(path)) *y = control->getPositionY();
    }
}

void ConsortiaBossFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    _buildBossList();
}

void ConsortiaBossFrame::_buildBossList() {
    const std::vector<T_ConsortiaBoss>& bosses = StaticDB::Instance()->GetConsortiaBosses();
    int number = 0;
    ui().FillList(kBossList, bosses,
                  [&](Controls row, const T_ConsortiaBoss& boss) {
                      ++number;
                      // _drawAnswer finds a row's boss by this tag; the tags on the buttons below
                      // tell the click handlers the same.
                      row.SetTag("", boss.ID);
                      // The first three rows have a ground of their own, and the fourth and later
                      // ones share the last.
                      row.SetImage("InfoBkg",
                                   number <= std::ssize(kBossGrounds) ? kBossGrounds[number - 1] : kLastBossGround);
                      const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(boss.HeroID));
                      row.SetImage("ItemImg", hero ? hero->Icon_a : std::string());
                      row.SetText("CanvasLvl.LabelLvl", Format("%d", number));
                      row.SetText("CanvasLvl.LabelLvl2", Format("/%d", static_cast<int>(bosses.size())));
                      row.SetText("BattleTime.TimeLabel", FormateTime(boss.Time));
                      row.SetTag("CanvasOpen", boss.ID);
                      row.SetCount("CanvasOpen.NumLabel", boss.CostMoney);
                      // Whatever depends on the battle's state starts hidden, and _drawAnswer
                      // shows what applies.
                      row.SetVisible("CanvasOpen", false);
                      row.SetVisible("CanvasTime", false);
                      row.SetTag("CanvasTime.CanvasEnter", boss.ID);
                      row.SetVisible("ResultLabel", false);
                      row.SetTextId("CanvasReward.RewardLabel", kPrizes);
                      row.SetTag("CanvasSetTime", boss.ID);
                      row.SetVisible("CanvasSetTime", false);
                      OverShade(row.OnClick("CanvasOpen", this, &ConsortiaBossFrame::_openClick));
                      OverShade(row.OnClick("CanvasTime.CanvasEnter", this, &ConsortiaBossFrame::_enterClick));
                      OverShade(row.OnClick("CanvasSetTime", this, &ConsortiaBossFrame::_setTimeClick));
                  },
                  {.templateName = "ItemCanvas"});
}

void ConsortiaBossFrame::_initData() {
    DoRequestConsortiaBossInfo();
    // The stored answer fills the view at once if it belongs to this user. Clearing the labels
    // afterwards keeps its old times from counting down until a new answer comes.
    if (m_answer.userId == Me().GetUserId()) _drawAnswer();
    _clearTargets();
}

void ConsortiaBossFrame::_doClose() {
    // Locked before the form closes, so that a tap meanwhile neither opens nor enters a boss.
    _lockButtonEvent();
    FormBase::_doClose();
}

void ConsortiaBossFrame::_clearTargets() {
    // Both point into list rows, and null in either one makes Update return at once.
    m_fightTime = nullptr;
    m_enterLabel = nullptr;
}

// ---- Requests and answers

void ConsortiaBossFrame::DoRequestConsortiaBossInfo() {
    _lockButtonEvent();
    RequestConsortiaBossInfo();
}

void ConsortiaBossFrame::_lockButtonEvent() {
    if (!m_pFrame) return;
    const auto* list = ui().Find<D_ListBox>(kBossList);
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        for (const char* button : {"CanvasTime.CanvasEnter", "CanvasOpen"})
            if (D_Control* control = row.Find(button)) control->SetTouchEnable(false);
    }
}

void ConsortiaBossFrame::InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg) {
    // Kept even while the frame is closed, so that _initData can draw it at the next opening.
    m_answer = msg;
    if (!m_pFrame || !IsShow()) return;
    _drawAnswer();
}

void ConsortiaBossFrame::_drawAnswer() {
    const MSG_RESP_CONSORTIABOSSINFO& msg = m_answer;
    // A boss counts as open only with an id and time left; once the time is 0, the rows fall back
    // to the offer or the result.
    m_open = msg.openBossId != 0 && msg.fightSeconds > 0;
    m_fightSeconds = static_cast<float>(msg.fightSeconds);
    _clearTargets();
    // The wait before entering again belongs to the user who fought, so another user starts
    // without one.
    if (msg.userId != m_answerUser) {
        m_answerUser = msg.userId;
        m_enterDelay = 0;
    }
    auto* list = ui().Find<D_ListBox>(kBossList);
    int shownRow = -1;
    const int guildLevel = Me().GetConsortia().level;
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        const int bossId = row.Root()->getTag();
        const T_ConsortiaBoss* boss = BossOf(bossId);
        // A row without a known boss or one of these parts ends the pass, and the rows after it
        // stay as they are.
        if (!boss || !row.FindOptional("BattleTime") || !row.FindOptional("CanvasTime") ||
            !row.FindOptional("CanvasOpen") || !row.FindOptional("ResultLabel") || !row.FindOptional("RewardLabel"))
            break;
        // Everything is hidden first, so each case below only shows its own parts and nothing
        // remains from the last answer.
        for (const char* part :
             {"BattleTime", "CanvasTime", "CanvasOpen", "ResultLabel", "RewardLabel", "CanvasReward", "CanvasSetTime"})
            row.SetVisible(part, false);
        if (!m_open && msg.done == 0) {
            row.SetVisible("CanvasOpen", true);
            if (D_Control* open = row.Find("CanvasOpen")) open->SetTouchEnable(true);
            // A guild may reach one level ahead: at level 3 a boss with FrontID 4 can be opened,
            // while FrontID 5 shows the level's name in place of the price. _openClick tests the
            // same and must stay in step.
            const bool tooLow = boss->FrontID > guildLevel + 1;
            row.SetVisible("CanvasOpen.TipLabel", tooLow);
            row.SetVisible("CanvasOpen.ProduceImage", !tooLow);
            row.SetVisible("CanvasOpen.NumLabel", !tooLow);
            // Red as every price the player's side cannot pay: here the guild's funds, which the leader spends.
            ShowPrice(row, "CanvasOpen.NumLabel", boss->CostMoney, Me().GetConsortia().funds >= boss->CostMoney);
            const T_ConsortiaLevelInfo* needed = StaticDB::Instance()->GetConsortiaLvlInfo(boss->FrontID);
            if (tooLow && needed) row.SetTextId("CanvasOpen.TipLabel", needed->NameID);
            row.SetVisible("BattleTime", true);
            row.SetText("BattleTime.TimeLabel", FormateTime(boss->Time));
            row.SetVisible("CanvasReward", true);
            // A boss with only a second prize shows it in the first place, leaving no gap: kinds 0
            // and 2 give the icon of kind 2, then none.
            const bool first = boss->RewardType != 0;
            row.SetImage("CanvasReward.Img", GetIconRes(first ? boss->RewardType : boss->RewardType2));
            row.SetImage("CanvasReward.Img2", first ? GetIconRes(boss->RewardType2) : std::string());
        }
        // The start time is not tied to a boss id, so each row shows it.
        if (!m_open && msg.startTimeSet) {
            row.SetVisible("CanvasSetTime", true);
            row.SetText("CanvasSetTime.TimeLabel", SlotTime(msg.startSlot));
        }
        if (m_open && bossId == msg.openBossId && msg.bossHp > 0) {
            row.SetVisible("BattleTime", true);
            row.SetVisible("CanvasTime", true);
            if (D_Control* enter = row.Find("CanvasTime.CanvasEnter")) enter->SetTouchEnable(true);
            m_fightTime = row.Find("BattleTime");
            m_enterLabel = row.Find("CanvasTime.CanvasEnter.TimeLabel");
            // During a wait this label carries the remaining time, which Update writes, so the
            // word for fighting is set only without one.
            if (m_enterDelay <= 0) row.SetTextId("CanvasTime.CanvasEnter.TimeLabel", kFight);
            row.SetProgress("CanvasTime.HpPro", msg.bossHp, boss->HP);
            row.SetText("CanvasTime.HpLabel_Cur", Format("%d", Grouped{msg.bossHp}));
            row.SetText("CanvasTime.HpLabel_Sum", Format("/%d", boss->HP));
            _keepHpInReadingOrder(row.In("CanvasTime"));
            shownRow = index;
        }
        // The result is for the boss last opened, when its row offers neither entering nor
        // opening. With no time left, done set and 500 HP remaining it still stands; with 0 HP it
        // has fallen.
        if (bossId == msg.openBossId && !Controls(row).Find("CanvasTime")->isVisible() &&
            !Controls(row).Find("CanvasOpen")->isVisible()) {
            const bool standing = msg.bossHp > 0;
            row.SetTextId("ResultLabel", standing ? kStillStands : kFallen);
            if (standing) {
                // Emptied first, so that another prize kind or edition shows a blank line and not
                // an older text.
                row.SetText("RewardLabel", "");
                row.SetVisible("RewardLabel", true);
                if (IsHalvexVersion() && boss->RewardType == kHonourKind)
                    row.SetTextId("RewardLabel", kHonourPrize + boss->ID);
                if (IsHalvexVersion() && boss->RewardType == kExploitKind) row.SetTextId("RewardLabel", kExploitPrize);
            }
            row.SetVisible("ResultLabel", true);
        }
    }
    // Brings the boss being fought into view; -1 means that no row is.
    if (list && shownRow >= 0) list->AdjustViewAtPos(shownRow);

    const int entries = std::min<int>(msg.count, static_cast<int>(kBossRanks));
    // One row more than the ranking, since row 0 is the player's own.
    ui().FillList(kRankList, entries + 1,
                  [&](Controls row, int index) {
                      if (index == 0) return _updateOneRank(row, entries, Me().GetName(), 0, true);
                      const ConsortiaBossRankEntry& entry = msg.entries[index - 1];
                      _updateOneRank(row, index - 1, std::string(entry.name.view()), entry.damage, false);
                  },
                  {.templateName = "ItemCanvas"});
    // A step of no time writes the count-downs now instead of at the next tick.
    Update(0);
}

// A figure reads from left to right in every language: a mirrored layout would put the maximum first.
void ConsortiaBossFrame::_keepHpInReadingOrder(Controls canvas) {
    auto* current = canvas.Find<D_Label>("HpLabel_Cur");
    auto* maximum = canvas.Find<D_Label>("HpLabel_Sum");
    // Once swapped, the current figure lies to the left, so drawing the same row again changes
    // nothing.
    if (!IsArial() || !current || !maximum || current->getPositionX() < maximum->getPositionX()) return;
    const float x = current->getPositionX();
    current->setPositionX(maximum->getPositionX());
    maximum->setPositionX(x);
    const D_TextAlignmentH alignment = current->GetHorizontalAlignment();
    current->SetHorizontalAlignment(maximum->GetHorizontalAlignment());
    maximum->SetHorizontalAlignment(alignment);
}

void ConsortiaBossFrame::_updateOneRank(Controls row, int index, const std::string& name, int damage, bool own) {
    if (!row || index < 0) return;
    row.SetText("LabelNum", Format("%d", index + 1));
    row.SetText("NameLabel", name);
    row.SetText("AttackCanvas.LabelNum", Format("%d", Grouped{damage}));
    row.SetVisible("RewardCanvas", false);
    row.SetVisible("RewardCanvas2", false);
    // Without a prize, two lines share the room of three: template heights 90, 60 and 30 put the
    // name at 75 and the damage at 45. Working from the template, not the present position, keeps
    // repeated calls from drifting.
    if (D_Control* label = row.Find("NameLabel")) label->setPositionY((m_nameY + m_attackY) / 2);
    if (D_Control* attack = row.Find("AttackCanvas")) attack->setPositionY((m_attackY + m_rewardY) / 2);
    row.SetImage("BkgImg", own ? kOwnRowGround : kRowGround);
    row.SetTag("", own ? 1 : 0);
}

void ConsortiaBossFrame::UpdateBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF& msg) {
    if (!m_pFrame || !IsShow()) return;
    auto* list = ui().Find<D_ListBox>(kRankList);
    if (!list || list->Count() == 0) return;
    const Controls own(list->Data(0));
    // The place counts from 0 and is shown plus one. A negative one leaves the name and damage as
    // they were.
    _updateOneRank(own, msg.rank, Me().GetName(), msg.damage, true);
    _updateOneRankReward(own, msg.reward, msg.rewardKind, msg.secondReward, msg.secondRewardKind);
    const int rewarded = std::min<int>(msg.rewardedRanks, static_cast<int>(kBossRanks));
    for (int index = 1; index < list->Count(); ++index) {
        // Row 0 is the player's own, so row 1 takes the first place's prize. Rows past the
        // rewarded places get 0, which hides the prize.
        const int amount = index <= rewarded ? msg.rankRewards[index - 1] : 0;
        // The answer tells the second prize of the own place alone, so the other places show their first.
        _updateOneRankReward(Controls(list->Data(index)), amount, msg.rewardKind, 0, 0);
    }
}

void ConsortiaBossFrame::_updateOneRankReward(Controls row, int amount, int kind, int secondAmount, int secondKind) {
    D_Control* name = row.Find("NameLabel");
    D_Control* attack = row.Find("AttackCanvas");
    if (amount <= 0) {
        row.SetVisible("RewardCanvas", false);
        row.SetVisible("RewardCanvas2", false);
        if (name) name->setPositionY((m_nameY + m_attackY) / 2);
        if (attack) attack->setPositionY((m_attackY + m_rewardY) / 2);
        return;
    }
    // With a prize, the three lines return to the template's heights, undoing the closer spacing.
    if (name) name->setPositionY(m_nameY);
    if (attack) attack->setPositionY(m_attackY);
    if (D_Control* reward = row.Find("RewardCanvas")) reward->setPositionY(m_rewardY);
    row.SetVisible("RewardCanvas", true);
    row.SetVisible("RewardCanvas2", false);
    if (kind != 0) {
        row.SetImage("RewardCanvas.Img", GetIconRes(static_cast<unsigned char>(kind)));
        row.SetText("RewardCanvas.LabelNum", FormatCount(amount));
        if (secondKind != 0) {
            row.SetVisible("RewardCanvas2", true);
            row.SetImage("RewardCanvas2.Img", GetIconRes(static_cast<unsigned char>(secondKind)));
            row.SetText("RewardCanvas2.LabelNum", FormatCount(secondAmount));
        }
    } else if (secondKind != 0) {
        row.SetImage("RewardCanvas.Img", GetIconRes(static_cast<unsigned char>(secondKind)));
        row.SetText("RewardCanvas.LabelNum", FormatCount(amount));
    } else {
        row.SetVisible("RewardCanvas", false);
    }
}

// ---- Count-downs

void ConsortiaBossFrame::StartEnterTime() {
    // Runs down only while Update has an open boss's labels to write to; _enterClick asks for
    // payment until it is over.
    m_enterDelay = kReentryDelay;
}

void ConsortiaBossFrame::Update(float dt) {
    if (!m_open || !m_fightTime || !m_enterLabel) return;
    if (m_enterDelay > 0) {
        m_enterDelay -= dt;
        // The number disappears only when nothing is left: 0.4 s still reads as one second, and at
        // 0 the label turns back to the word for fighting.
        if (WholeSecondsUp(m_enterDelay) >= 1) {
            Controls(m_enterLabel).SetText("", FormateTime(WholeSecondsUp(m_enterDelay)));
        } else {
            m_enterDelay = 0;
            Controls(m_enterLabel).SetTextId("", kFight);
        }
    }
    if (m_fightSeconds > 0) {
        m_fightSeconds -= dt;
        // Cut to whole seconds: 61.9 reads 1m1s. Exactly 60 is still given in seconds, and below 1
        // the time is hidden.
        const int whole = static_cast<int>(m_fightSeconds);
        const Controls time(m_fightTime);
        // Arabic has no letters for the units: a clock's minutes and seconds, and the word for seconds.
        if (whole > kWholeMinute) {
            time.SetText("TimeLabel",
                         Format(IsArial() ? "%d:%02d" : "%dm%ds", whole / kWholeMinute, whole % kWholeMinute));
        } else if (whole >= 1) {
            time.SetText("TimeLabel", IsArial() ? FormateSeconds(whole) : Format("%d S", whole));
        } else {
            m_fightSeconds = 0;
            time.SetVisible("", false);
        }
    }
}

// ---- Buttons

bool ConsortiaBossFrame::_listDragged() const {
    const auto* list = ui().Find<D_ListBox>(kBossList);
    // The list decides whether a touch on one of its rows was a click. Without a list nothing is
    // held back.
    return list && !list->IsClicked();
}

void ConsortiaBossFrame::_openClick(D_Control* button) {
    if (_listDragged()) return;
    PlayClick();
    const T_ConsortiaBoss* boss = BossOf(button->getTag());
    if (!boss) return;
    const Player& me = Me();
    // Rank, guild level and funds are tested in this order, and the first that fails gives the
    // message.
    if (me.GetConsortiaJob() != CONSORTIA_LEADER && me.GetConsortiaJob() != CONSORTIA_DEPUTY)
        return Toast(kLeadersOnly);
    if (boss->FrontID > me.GetConsortia().level + 1) return Toast(kGuildTooLow);
    if (me.GetConsortia().funds < boss->CostMoney) return Toast(kFundsTooLow);
    BossTimingFrame::Instance()->Show(BOSS_TIMING_OPEN, {boss->ID}, this);
}

void ConsortiaBossFrame::_setTimeClick(D_Control* button) {
    PlayClick();
    BossTimingFrame::Instance()->Show(BOSS_TIMING_CHANGE, {button->getTag()}, this);
}

void ConsortiaBossFrame::_enterClick(D_Control* button) {
    if (_listDragged()) return;
    PlayClick();
    const T_ConsortiaBoss* boss = BossOf(button->getTag());
    if (!boss) return;
    // Rounded up as on the label, so entering is free only once the label no longer shows a wait.
    const int delay = WholeSecondsUp(m_enterDelay);
    if (delay <= 0) return Me().EnterConsortiaBoss(false);
    if (boss->Pay == 0) return;                                         // without a price the rest cannot be cut short
    if (Me().GetGuildMoney() < boss->Pay) return Toast(kWealthTooLow);  // the fighter's own, not the guild's
    // The wait left goes along as the argument, in whole seconds.
    PayAlertFrame::DoPay(E_PayInfoType::GuildWealth, boss->Pay, E_PayAlertType::EnterConsortiaBoss, {delay}, this, true,
                         true);
}

// ---- The start-time picker

namespace {

constexpr TextId kOk{1};
constexpr TextId kPickTitle{34628};
constexpr TextId kWakeNow{36168};
constexpr TextId kPickTip{34629};
constexpr TextId kCancelTime{34627};

constexpr int kSlots = kHalfHoursADay;

// The half hour after the server's time of day: 10:30 keeps 10:30, 10:31 takes 11:00.
int SlotAfter(int64_t serverTime) {
    if (serverTime < 0) return 0;
    const std::tm calendar = ConvertSecondToTm(static_cast<time_t>(serverTime));
    // The full hour also moves on to its half: 10:00 gives slot 21, which is 10:30.
    const int slot = calendar.tm_min > 30 ? (calendar.tm_hour + 1) * 2 : calendar.tm_hour * 2 + 1;
    // The last half hour of the day wraps to midnight: 23:45 gives 24 * 2 = 48, which becomes 0.
    return slot % kSlots;
}

}  // namespace

BossTimingFrame* BossTimingFrame::m_pThis = nullptr;

BossTimingFrame* BossTimingFrame::Instance() {
    return GlobalFrame(m_pThis);
}

BossTimingFrame::BossTimingFrame() : FormBase("BossTiming.xml", {.centered = true, .mutex = false}) {}

void BossTimingFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    OverShade(ui().OnClick("OKCanvs", this, &BossTimingFrame::_okClick));
    OverShade(ui().OnClick("CancelCanvs", this, &BossTimingFrame::_cancelClick));
    OverShade(ui().OnClick("PreBtn", this, &BossTimingFrame::_previousClick));
    OverShade(ui().OnClick("LstBtn", this, &BossTimingFrame::_nextClick));
    // The layout's positions are kept because _layOut moves the OK button and has to find its way
    // back.
    if (const D_Control* ok = ui().Find("OKCanvs")) m_okX = ok->getPositionX();
    if (const D_Control* cancel = ui().Find("CancelCanvs")) m_cancelX = cancel->getPositionX();
}

void BossTimingFrame::Show(E_BossTimingFrameType type, const std::vector<long long>& args, FormBase* owner) {
    // Each opening starts from the coming half hour, not from a time set earlier.
    m_slot = SlotAfter(Me().GetServerTimeLong());
    m_type = type;
    m_owner = owner;
    m_args = args;
    FormBase::Show();
    if (!m_pFrame) return;
    SetTitle(kPickTitle);
    ui().SetTextId("OKCanvs.Txt", kOk);
    _layOut(type);
}

void BossTimingFrame::_layOut(E_BossTimingFrameType type) {
    m_type = type;
    // Put back first, since the picker can change its type while shown and an earlier type may
    // have moved the button.
    if (D_Control* ok = ui().Find("OKCanvs")) ok->setPositionX(m_okX);
    if (D_Control* cancel = ui().Find("CancelCanvs")) cancel->setPositionX(m_cancelX);
    for (const char* part : {"CancelCanvs", "PreBtn", "LstBtn"}) ui().SetVisible(part, true);
    // In this type OK opens the boss now and the other button leads to choosing a time, so there
    // are no arrows and no time.
    if (type == BOSS_TIMING_OPEN) {
        ui().SetTextId("TxtLabel", kWakeNow);
        ui().SetTextId("CancelCanvs.Txt", kPickTitle);
        ui().SetVisible("PreBtn", false);
        ui().SetVisible("LstBtn", false);
        ui().SetText("TimeTxtLabel", "");
        return;
    }
    ui().SetTextId("TxtLabel", kPickTip);
    ui().SetTextId("CancelCanvs.Txt", kCancelTime);
    if (type == BOSS_TIMING_PICK) {
        ui().SetVisible("CancelCanvs", false);
        // Alone, the OK button stands midway between the two places: 100 and 300 give 200.
        if (D_Control* ok = ui().Find("OKCanvs")) ok->setPositionX((m_okX + m_cancelX) / 2);
    }
    _drawTime();
}

void BossTimingFrame::_drawTime() {
    ui().SetText("TimeTxtLabel", SlotTime(m_slot));
}

void BossTimingFrame::_okClick() {
    PlayClick();
    // The first argument is the boss id, or 0 if none was given.
    const int bossId = m_args.empty() ? 0 : static_cast<int>(m_args.front());
    // The slot matters only in the other two types; opening at once sends the boss alone.
    m_type == BOSS_TIMING_OPEN ? RequestOpenConsortiaBoss(bossId) : RequestConsortiaBossSetTime(bossId, m_slot);
    Close();
    _returnToOwner();
}

void BossTimingFrame::_cancelClick() {
    PlayClick();
    // Here the button does not cancel: the same frame turns into the time picker and keeps its
    // boss, slot and owner.
    if (m_type == BOSS_TIMING_OPEN) return _layOut(BOSS_TIMING_PICK);
    if (m_type != BOSS_TIMING_CHANGE) return;
    // Sends boss id 0, where OK sends the boss from the arguments; this is the button labelled
    // with kCancelTime.
    RequestConsortiaBossSetTime(0, m_slot);
    Close();
    _returnToOwner();
}

void BossTimingFrame::_previousClick() {
    PlayClick();
    // Wraps around midnight: before 00:00 comes 23:30, the last slot.
    m_slot = m_slot <= 0 ? kSlots - 1 : m_slot - 1;
    _drawTime();
}

void BossTimingFrame::_nextClick() {
    PlayClick();
    // The last slot is followed by 00:00.
    m_slot = m_slot >= kSlots - 1 ? 0 : m_slot + 1;
    _drawTime();
}

void BossTimingFrame::Close(bool animate) {
    FormBase::Close(animate);
    // Lifts the guide's pause on each close that comes through here, whichever button caused it.
    StepManager::Instance()->SetPause(false);
}

void BossTimingFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // The close button goes back to the owner just as OK does, but sends no request.
    _returnToOwner();
}

void BossTimingFrame::_returnToOwner() {
    // The owner is cleared as it is handed over, so a second call does not return to it again.
    ReturnTo(std::exchange(m_owner, nullptr));
}
