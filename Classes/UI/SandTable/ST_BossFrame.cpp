/*
 * Draws both pages from the data PuzzlePlayer holds and sends the attack through Player.
 * _changeTab switches the pages, and Update keeps the countdown, the charge bars and the friends'
 * rests current. Rows of the friend list stand for entries of m_friendIds by index, and m_chosen
 * carries the picked friend to the attack. The attack starts in _btnInviteEvt, passes through the
 * pop-up when no friend is chosen, and ends in _confirmAttack, which either sends it or opens the
 * spend dialog; AttackBossByPay sends the paid one.
 */
#include "UI/SandTable/ST_BossFrame.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB_ST.h"
#include "Engine/Actions.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/PayInfoType.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/PayAlertType.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

namespace act = engine::actions;

constexpr TextId kTitle{34429};
constexpr TextId kFriendTitle{153001};
constexpr TextId kSkillTitle{34431};
constexpr TextId kAwardIntro{34436};
constexpr TextId kEnter{34432};
constexpr TextId kChallenge{60315};
constexpr TextId kNoMember{34435};
constexpr TextId kPopTitle{68};
constexpr TextId kPopTip{34426};
constexpr TextId kCancel{2};
constexpr TextId kOk{1};
constexpr TextId kNoHeroInTeam{34343};
// The full length of one charge bar. GetBossAttackTime is subtracted from it, so the two must stay
// in the same unit.
constexpr int kBar = 1200;
constexpr int kBars = 5;
constexpr int kPaidAttackGems = 5;
constexpr float kAwardX = 115;
constexpr int kShadeZ = 99, kPopZ = 100;
constexpr float kPopSwell = 1.06f, kPopTime = 0.1f;

constexpr const char* kMain = "CanvasMain";
constexpr const char* kBoss = "CanvasMain.BossCanvs";
constexpr const char* kInfo = "CanvasMain.InfoCanvs";
constexpr const char* kCounts = "CanvasMain.CountCanvs";
constexpr const char* kMembers = "CanvsMember";
constexpr const char* kList = "CanvsMember.MemberListBox";
constexpr const char* kChallengeBtn = "CanvsMember.PageCanvs.ChallengeCanvs.ChallengeBtn";
constexpr const char* kPop = "CanvasPop";

// The friend entry with this id among the first `count` of the copy; null when none.
const BossFriend* EntryOf(const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& friends, int64_t userId) {
    const auto entries = Received(friends, friends.friends, friends.count);
    const auto found =
        std::ranges::find(entries, userId, [](const BossFriend& entry) { return int64_t{entry.userId}; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

ST_BossFrame* ST_BossFrame::m_pThis = nullptr;

ST_BossFrame* ST_BossFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ST_BossFrame::ST_BossFrame() : FormBase("ST_Boss.xml", {.centered = true, .mutex = true}) {
    // Listening starts with the object and not with Show, because TriggerToShow has to be reached
    // while the screen is still closed.
    m_listening.Add(NC::Cmd::SandTableBossOpened, this, &ST_BossFrame::TriggerToShow);
    m_listening.Add(NC::Cmd::SandTableBossChanged, this, &ST_BossFrame::Refresh);
    m_listening.Add(NC::Cmd::SandTableBossBattleFinished, this, &ST_BossFrame::RefreshHp);
}

void ST_BossFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    const Controls award = view.In(Format("%s.SelfAward", kInfo));
    for (const char* hidden : {"item1", "item2", "item3", "res3"}) award.SetVisible(hidden, false);
    for (const char* shown : {"res1", "res2"}) award.SetVisible(shown, true);
    // The position is given in layout units, so it is multiplied by the interface scale before it
    // is set on the control.
    if (award.Root()) award.Root()->setPositionX(kAwardX * D_UI::Instance()->GetScale());
    for (int number = 1; number <= kBars; ++number) {
        view.In(kCounts).SetProgress(Format("CountProgress%d", number), 0, kBar);
        view.In(kCounts).SetVisible(Format("LightSwordImg%d", number), false);
    }
    view.OnClick(Format("%s.CanvasEnter", kInfo), this, &ST_BossFrame::_btnEnterEvt);
    view.OnClick("BackImg", this, &ST_BossFrame::_btnBackEvt);
    view.OnClick(kChallengeBtn, this, &ST_BossFrame::_btnInviteEvt);
    SpreadShade(view.Find("ShadeBg"), *GetFrame());
    view.SetImage("ShadeBg", "ui/res/shade.png");
    view.OnClick("ShadeBg", this, &ST_BossFrame::_shadeEvt);
    view.OnClick(Format("%s.CanvasMain.InviteCanvas", kPop), this, &ST_BossFrame::_cancelEvt);
    view.OnClick(Format("%s.CanvasMain.SubMitCanvas", kPop), this, &ST_BossFrame::_submitEvt);
    view.SetVisible("ShadeBg", false);
    view.SetVisible(kPop, false);
    // "380000/400000" reads left to right in every language: a mirrored layout has its two halves swapped back.
    const Controls time = view.In(Format("%s.CanvasTime", kBoss));
    auto* current = time.Find<D_Label>("HpLabel_Cur");
    auto* whole = time.Find<D_Label>("HpLabel_Sum");
    if (IsArial() && current && whole) {
        const float x = current->getPositionX();
        current->setPositionX(whole->getPositionX());
        whole->setPositionX(x);
        const D_TextAlignmentH alignment = current->GetHorizontalAlignment();
        current->SetHorizontalAlignment(whole->GetHorizontalAlignment());
        whole->SetHorizontalAlignment(alignment);
    }
}

void ST_BossFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    // The title depends on the page, so it is chosen here as well as in _changeTab; a text refresh
    // on the friend page keeps the friend title.
    SetTitle(m_tab == E_STBossTab_Boss ? kTitle : kFriendTitle);
    view.SetTextId(Format("%s.SkillCanvs.Title", kInfo), kSkillTitle);
    view.SetTextId(Format("%s.AwardIntro", kInfo), kAwardIntro);
    view.SetTextId(Format("%s.CanvasEnter.TimeLabel", kInfo), kEnter);
    view.SetTextId(Format("%s.TxtLabel", kChallengeBtn), kChallenge);
    view.SetTextId(Format("%s.NoMember", kMembers), kNoMember);
    view.SetTextId(Format("%s.TitleLabel", kPop), kPopTitle);
    view.SetTextId(Format("%s.CanvasMain.TipLabel", kPop), kPopTip);
    view.SetTextId(Format("%s.CanvasMain.InviteCanvas.Label", kPop), kCancel);
    view.SetTextId(Format("%s.CanvasMain.SubMitCanvas.Label", kPop), kOk);
}

void ST_BossFrame::_initData() {
    // Zero stands for no friend. Each opening starts on the boss page without a choice left over
    // from the last one.
    m_chosen = 0;
    m_tab = E_STBossTab_Boss;
    m_friendIds.clear();
    _changeTab(E_STBossTab_Boss);
}

void ST_BossFrame::_doClose() {
    FormBase::_doClose();
    if (D_Control* image = ui().Find(Format("%s.BossImg", kBoss))) image->stopAllActions();
}

void ST_BossFrame::TriggerToShow(bool confirmed) {
    if (confirmed) Show();
}

void ST_BossFrame::Refresh() {
    // New boss data arriving while the screen is closed needs no drawing: _initData goes through
    // _changeTab, which reads the data afresh.
    if (!IsShow()) return;
    _hideAlertInfo();
    _updateBossInfo();
}

void ST_BossFrame::RefreshHp(int hp, int maxHp) {
    const Controls time = ui().In(Format("%s.CanvasTime", kBoss));
    if (!time) return;
    // A maximum of 0 or less means that only the health is new. After (380000, 400000), a call
    // with (350000, 0) still draws the bar as 350000 of 400000, since m_bossMax keeps the last
    // good maximum. It starts at 1, so the bar has a non-zero range even before the first one
    // arrives.
    if (maxHp > 0) {
        time.SetText("HpLabel_Sum", Format("/%d", maxHp));
        m_bossMax = maxHp;
    }
    time.SetText("HpLabel_Cur", Format("%d", Grouped{hp}));
    time.SetProgress("HpPro", hp, m_bossMax);
}

// ---- Pages

void ST_BossFrame::_changeTab(E_STBossFrameTab tab) {
    // Set before anything else, because _hideAlertInfo at the end reads it: on entering the friend
    // page it enables the list again, even if the pop-up had disabled it earlier.
    m_tab = tab;
    const Controls view = ui();
    const bool boss = tab == E_STBossTab_Boss;
    view.SetVisible(kMain, boss);
    view.SetVisible(kMembers, !boss);
    view.SetVisible("BackImg", !boss);
    SetTitle(boss ? kTitle : kFriendTitle);
    if (boss) {
        _updateBossInfo();
    } else {
        view.SetVisible(Format("%s.LabelLoading", kMembers), true);
        view.SetVisible(Format("%s.NoMember", kMembers), false);
        // With no ids, a list that still holds rows from an earlier visit fails the count test in
        // _refreshFriendLst, so the next Update rebuilds it.
        m_friendIds.clear();
        RequestBossInviteFriend();
    }
    _hideAlertInfo();
}

void ST_BossFrame::_updateBossInfo() {
    const Controls view = ui();
    if (D_Control* image = view.Find(Format("%s.BossImg", kBoss))) image->stopAllActions();
    const MSG_RESP_SANDTABLEADVANCEDEVENT& boss = GetPuzzlePlayer()->GetAdvancedEvent();
    RefreshHp(static_cast<int>(boss.bossHp), static_cast<int>(boss.bossMaxHp));
    const Controls skills = view.In(Format("%s.SkillCanvs", kInfo));
    // Both lines are hidden before the record is looked up, so a boss without a record doesn't
    // keep the skill texts of the one before it.
    skills.SetVisible("Intro1", false);
    skills.SetVisible("Intro2", false);
    const T_ST_Boss* record = StaticDB_ST::Instance()->GetSTBossInfo(boss.bossId);
    if (!record) return;
    // Two bounds apply: the layout has two intro labels, and a record may bring fewer texts. One
    // text leaves Intro2 hidden.
    for (size_t index = 0; index < 2 && index < record->Texts.size(); ++index) {
        const std::string intro = Format("Intro%d", static_cast<int>(index) + 1);
        skills.SetTextId(intro, record->Texts[index]);
        skills.SetVisible(intro, true);
    }
}

void ST_BossFrame::RefreshTime() {
    if (IsShow()) _updateBossTime();
}

void ST_BossFrame::_updateBossTime() {
    if (!ui() || !IsShow()) return;
    PuzzlePlayer& table = *GetPuzzlePlayer();
    // Tested before the page, so the window closes on the friend page too when the boss's time
    // runs out.
    if (table.GetBossTime() <= 0) return Close(true);
    if (m_tab != E_STBossTab_Boss) return;
    // The clamp keeps the count within the five bars. At 5 no bar index equals the count, so all
    // are full and none is part filled.
    const int charges = std::clamp<int>(table.GetAdvancedEvent().freeAttacks, 0, kBars);
    const float toNext = table.GetBossAttackTime();
    const Controls counts = ui().In(kCounts);
    for (int bar = 0; bar < kBars; ++bar) {
        // Bars below the charge count are full, the next one fills as its wait runs down, and the
        // rest are empty. With 2 charges and 300 left to wait, the five values are 1200, 1200,
        // 900, 0 and 0. The lower limit of 0 covers a wait longer than a whole bar.
        const int value = bar < charges ? kBar : bar == charges ? std::max(0, static_cast<int>(kBar - toNext)) : 0;
        counts.SetProgress(Format("CountProgress%d", bar + 1), value, kBar);
        // The sword lights up on every full bar, including the one being filled once its wait
        // reaches 0, even if the charge count hasn't risen yet.
        counts.SetVisible(Format("LightSwordImg%d", bar + 1), bar < charges || (bar == charges && value == kBar));
    }
    // Rounding up shows a last 0.4 seconds as 1, so the label doesn't reach zero while the window
    // is still open.
    ui().In(Format("%s.CanvasTime", kBoss))
        .SetText("LabelTime",
                 FormateTime(static_cast<int64_t>(std::ceil(table.GetBossTime())), E_FormateTimeType::Second));
}

void ST_BossFrame::Update(float) {
    // Each call checks the page for itself, so both can run on every update; only the one that
    // belongs to the open page redraws its controls.
    _updateBossTime();
    _refreshFriendLst();
}

// ---- Friends

void ST_BossFrame::RefreshFriend() {
    // Fills both the friends' message and the map of rests. They are fetched even when there is no
    // view, so the stored copies and the cleared ids are renewed either way.
    GetPuzzlePlayer()->GetInvitedFriend(m_friends, m_cooldowns);
    m_friendIds.clear();
    const Controls view = ui();
    if (!view) return;
    view.SetVisible(Format("%s.LabelLoading", kMembers), false);
    for (const BossFriend& entry : Received(m_friends, m_friends.friends, m_friends.count))
        m_friendIds.push_back(entry.userId);
    // Friends without a recorded rest go last, in message order.
    std::ranges::stable_sort(m_friendIds, [this](int64_t one, int64_t other) {
        const auto a = m_cooldowns.find(one), b = m_cooldowns.find(other);
        // True only when the first friend has a rest and the second has none. Two friends without
        // one compare as equal, which the sort needs for a consistent order. Rests of 30, none and
        // 0 come out as 0, 30, none, so friends who are ready lead the list.
        if (a == m_cooldowns.end() || b == m_cooldowns.end()) return a != m_cooldowns.end() && b == m_cooldowns.end();
        return a->second < b->second;
    });
    view.FillList(kList, static_cast<int>(m_friendIds.size()), [this](Controls row, int index) {
        // The handlers get the row's index, not the friend's id, so m_friendIds must keep the
        // order the rows were built in until the next FillList.
        row.OnClick("ItemCanvs.CanvasName", this, &ST_BossFrame::_frdNameClickEvt, index);
        row.OnClick("ItemCanvs.CheckCanvs", this, &ST_BossFrame::_frdCheckEvt, index);
        _refreshFriendLstItem(row.Root(), index);
    });
    view.SetVisible(Format("%s.NoMember", kMembers), m_friendIds.empty());
}

void ST_BossFrame::_refreshFriendLstItem(D_Control* row, int index) {
    if (!row || index < 0 || index >= std::ssize(m_friendIds)) return;
    const int64_t userId = m_friendIds[index];
    const Controls item = Controls(row).In("ItemCanvs");
    const BossFriend* entry = EntryOf(m_friends, userId);
    const auto cooldown = m_cooldowns.find(userId);
    // A row whose friend is missing from the message or from the rests is hidden rather than
    // removed, so the indexes of the other rows still match m_friendIds.
    const bool known = entry && cooldown != m_cooldowns.end();
    if (item.Root()) item.Root()->setVisible(known);
    if (!known) return;
    // A row shows either the check box or the remaining rest, never both: a friend can be ticked
    // only once the rest has run out.
    item.SetVisible("CheckCanvs", cooldown->second <= 0);
    item.SetVisible("ColdTime", cooldown->second > 0);
    if (cooldown->second > 0)
        item.SetText("ColdTime", FormateTime(static_cast<int64_t>(cooldown->second), E_FormateTimeType::Second));
    item.SetVisible("CheckCanvs.ImgChk", m_chosen == userId);
    item.SetText("CanvasName.NameLabel", entry->name.str());
    item.SetText("BattlePowerCanvas.LabelNum", Format("%d", Grouped{entry->battlePower}));
}

void ST_BossFrame::_refreshFriendLst() {
    if (m_tab != E_STBossTab_Friend || !ui()) return;
    auto* list = ui().FindOptional<D_ListBox>(kList);
    if (!list) return;
    GetPuzzlePlayer()->GetInvitedFriend(m_friends, m_cooldowns);
    // A changed number of friends needs new rows and a new sort. With equal counts the rows are
    // only rewritten in place, which keeps the order of the last sort while the rests count down.
    if (list->Count() != std::ssize(m_cooldowns) || list->Count() != std::ssize(m_friendIds)) return RefreshFriend();
    for (int index = 0; index < list->Count(); ++index) _refreshFriendLstItem(list->Data(index), index);
}

void ST_BossFrame::_frdCheckEvt(D_Control* control) {
    const int index = Controls::RowIndex(control);
    if (index < 0 || index >= std::ssize(m_friendIds)) return;
    // Tapping the chosen friend again clears the choice, and tapping another moves it, so at most
    // one is chosen. The refresh that follows redraws every tick.
    m_chosen = m_chosen == m_friendIds[index] ? 0 : m_friendIds[index];
    _refreshFriendLst();
}

void ST_BossFrame::_frdNameClickEvt(D_Control* control) {
    const int index = Controls::RowIndex(control);
    if (index < 0 || index >= std::ssize(m_friendIds)) return;
    const int64_t friendId = m_friendIds[index];
    // A line-up that is already held opens at once; otherwise this tap only requests it.
    if (GetPuzzlePlayer()->GetFrdLine(friendId)) return HeroTeamFrame::Instance()->ShowFriendTeam(friendId, this);
    RequestBossFriendLineUp(friendId);
}

// ---- The attack

void ST_BossFrame::_btnEnterEvt() {
    PlayClick();
    // Without an enabled hero team the player is told so and stays on the boss page.
    if (CHeroTeamMgr::Instance()->GetEnableHeroTeamId() == 0) return Toast(kNoHeroInTeam);
    _changeTab(E_STBossTab_Friend);
}

void ST_BossFrame::_btnInviteEvt() {
    PlayClick();
    // A chosen friend leads straight to the attack. Without one the pop-up asks first, and
    // confirming it there sends the attack with friend 0.
    if (m_chosen != 0) return _confirmAttack();
    _showAlertInfo();
}

void ST_BossFrame::_showAlertInfo() {
    const Controls view = ui();
    D_Control* shade = view.Find("ShadeBg");
    D_Control* pop = view.Find(kPop);
    if (!shade || !pop) return;
    // The shade goes just below the pop-up and both above the page. The list is also disabled as
    // long as they are up.
    shade->setZOrder(kShadeZ);
    shade->setVisible(true);
    pop->setZOrder(kPopZ);
    pop->setVisible(true);
    if (m_tab == E_STBossTab_Friend) view.SetEnabled(kList, false);
    // Stopping the old animation and resetting the scale lets a second opening start from normal
    // size instead of from the middle of a swell. The pop-up grows to 1.06 and returns to 1 in 0.2
    // seconds altogether.
    pop->stopAllActions();
    pop->setScale(1);
    pop->runAction(act::sequence({act::scaleTo(kPopTime, kPopSwell), act::scaleTo(kPopTime, 1)}));
}

void ST_BossFrame::_hideAlertInfo() {
    const Controls view = ui();
    view.SetVisible("ShadeBg", false);
    if (D_Control* pop = view.Find(kPop)) {
        pop->setVisible(false);
        pop->stopAllActions();
    }
    if (m_tab == E_STBossTab_Friend) view.SetEnabled(kList, true);
}

void ST_BossFrame::_shadeEvt() {
    _hideAlertInfo();
}

void ST_BossFrame::_cancelEvt() {
    PlayClick();
    _hideAlertInfo();
}

void ST_BossFrame::_submitEvt() {
    PlayClick();
    _confirmAttack();
}

void ST_BossFrame::_confirmAttack() {
    // The first argument of AttackSandTableBoss tells the two ways apart: 0 for a free attack, 1
    // for the paid one in AttackBossByPay. With no free attack left nothing is sent here; the
    // spend dialog opens for 5 gems.
    if (GetPuzzlePlayer()->GetAdvancedEvent().freeAttacks > 0) {
        GetMainPlayer()->AttackSandTableBoss(0, m_chosen);
        return;
    }
    _hideAlertInfo();
    PayAlertFrame::DoPay(E_PayInfoType::Credit, kPaidAttackGems, E_PayAlertType::SandTableBossAttack, {}, this, true,
                         true);
}

void ST_BossFrame::AttackBossByPay() {
    // The friend is read when the payment goes through, not when the dialog opened, so m_chosen
    // has to survive in between.
    GetMainPlayer()->AttackSandTableBoss(1, m_chosen);
}

void ST_BossFrame::_btnBackEvt() {
    PlayClick();
    _changeTab(E_STBossTab_Boss);
}

bool ST_BossFrame::onBackMenuClick() {
    // _changeTab shows BackImg on the friend page only, so its visibility tells which step back is
    // due: first to the boss page, then out of the window, and after that to the base class.
    if (ui() && ui().Find("BackImg") && ui().Find("BackImg")->isVisible()) {
        _btnBackEvt();
        return true;
    }
    if (IsShow()) {
        Close(true);
        return true;
    }
    return FormBase::onBackMenuClick();
}
