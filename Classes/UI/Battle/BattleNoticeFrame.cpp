/*
 * Turns the main player's stored battle notices into rows of a list, and offers one button that
 * closes the window or, in the Halvex version, leads on to a tab of the help. The notices stay in
 * the player's model: _initData reads them, Close clears them, and DoHide leaves them for a later
 * Show. The one state kept here is the handle of the button's effect, which both ways of closing
 * stop and reset.
 */
#include "UI/Battle/BattleNoticeFrame.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/City/HelpFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

BattleNoticeFrame* BattleNoticeFrame::m_pThis = nullptr;

namespace {

constexpr TextId kOk{1};
constexpr TextId kAgo{1513};
constexpr TextId kShareTips{31394};
constexpr TextId kTitle{36185};
constexpr TextId kAttacker{36186};
constexpr TextId kWhat{36187};
constexpr int kOkEffect = 6;
constexpr int kHelpTab = 3;
constexpr int kOverShade = -5;
constexpr uint8_t kTimeUnits = 1;
constexpr const char* kList = "CanvasMain.CanvsTop.InfoCanvs.NoticedListBox";
constexpr const char* kNameHead = "CanvasMain.CanvsTop.InfoCanvs.NameLabel";
constexpr const char* kContentHead = "CanvasMain.CanvsTop.InfoCanvs.ContentLabel";

}  // namespace

BattleNoticeFrame* BattleNoticeFrame::Instance() {
    return GlobalFrame(m_pThis);
}

BattleNoticeFrame::BattleNoticeFrame() : FormBase("BattleNotice.xml", {.centered = true, .mutex = true}) {}

void BattleNoticeFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    if (D_Control* ok = view.OnClick("CanvasMain.OkBtn", this, &BattleNoticeFrame::_clickEvt))
        ok->SetEvtPriority(kOverShade);
    view.Find<D_ListBox>(kList);
}

void BattleNoticeFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    view.SetTextId(kNameHead, kAttacker);
    view.SetTextId(kContentHead, kWhat);
    view.SetTextId("CanvasMain.OkBtn.Label", IsHalvexVersion() ? kShareTips : kOk);
}

void BattleNoticeFrame::Show() {
    if (GetMainPlayer()->GetBattleNotices().empty() || StepManager::Instance()->IsGuiding() || !IsAtHome()) return;
    FormBase::Show();
}

void BattleNoticeFrame::_initData() {
    const Controls view = ui();
    view.FillList(kList, GetMainPlayer()->GetBattleNotices(), [](Controls row, const BattleNotice& notice) {
        row.SetText("ItemCanvas.NameLabel", notice.attackerName);
        row.SetCount("ItemCanvas.PowerCanvas.LabelNum", notice.battlePower);
        row.SetText("ItemCanvas.TimeLabel", Format(GetTextInfo(kAgo), FormateTimeSince(notice.secondsAgo, kTimeUnits)));
    });
    if (IsHalvexVersion()) {
        // Stopping the old handle first keeps a second fill from overwriting the handle of an
        // effect that still runs, after which nothing here could stop it.
        UIEffectPlayer::GetInstance()->StopEffect(m_effect);
        m_effect = UIEffectPlayer::GetInstance()->PlayEffect(kOkEffect, view.Find("CanvasMain.OkBtn"));
    }
}

void BattleNoticeFrame::_clickEvt() {
    PlayClick();
    if (IsHalvexVersion()) {
        // The window closes, and so clears the notices, before the help opens over the city.
        Close(false);
        HelpFrame::Instance()->ShowTab(kHelpTab);
        return;
    }
    Close(true);
}

void BattleNoticeFrame::Close(bool animate) {
    FormBase::Close(animate);
    UIEffectPlayer::GetInstance()->StopEffect(m_effect);
    m_effect = UIEffectPlayer::kNotPlayed;
    // With the notices cleared, the next Show returns at its first check until the player has new
    // ones.
    GetMainPlayer()->ClearBattleNotices();
}

void BattleNoticeFrame::DoHide() {
    FormBase::Close(false);
    UIEffectPlayer::GetInstance()->StopEffect(m_effect);
    m_effect = UIEffectPlayer::kNotPlayed;
}
