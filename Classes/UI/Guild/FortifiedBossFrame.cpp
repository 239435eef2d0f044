/*
 * Draws the boss found through the player's boss id and runs the rest countdown that locks the
 * enter button. Text and picture are filled once by _initData, while UpdateBossHP can redraw the
 * hit points alone from the player model. The countdown lives in m_wait: SetWaitTime loads it,
 * Update runs it down, and both _updateTimeLabel and _enterClick read it to decide whether the
 * fight may be entered.
 */
#include "UI/Guild/FortifiedBossFrame.h"

#include <cmath>

#include "App/Format.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kAdvice{34431};
constexpr TextId kReward{34436};
constexpr TextId kTip{34727};
constexpr TextId kBestDamage{34726};
constexpr TextId kResting{34732};
constexpr TextId kEnter{34432};
constexpr TextId kNoHeroes{1509};
constexpr const char* kWaitKey = "Boss_atkcd";
constexpr int kBeaten = 100;  // percent
constexpr const char* kInfo = "CanvasMain.InfoCanvs";
constexpr const char* kBoss = "CanvasMain.BossCanvs";

const T_FortifiedBoss* CurrentBoss() {
    // The record key is a uint8_t, so the range is checked before the cast; otherwise 257 would
    // wrap to 1 and find the wrong boss. An id outside 1 to 255 gives null, which callers must
    // handle.
    const int id = GetMainPlayer()->GetFortifiedBossID();
    return id > 0 && id <= UINT8_MAX ? StaticDB::Instance()->GetFortifiedBossInfo(static_cast<uint8_t>(id)) : nullptr;
}

}  // namespace

FortifiedBossFrame* FortifiedBossFrame::m_pThis = nullptr;

FortifiedBossFrame* FortifiedBossFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FortifiedBossFrame::FortifiedBossFrame() : FormBase("FortifiedBoss.xml", {.centered = true, .mutex = true}) {}

void FortifiedBossFrame::Show() {
    RequestFortifiedBossInfo();
    FormBase::Show();
}

bool FortifiedBossFrame::onBackMenuClick() {
    _backClick();
    return true;
}

void FortifiedBossFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    view.OnClick("BackImg", this, &FortifiedBossFrame::_backClick);
    view.In(kInfo).OnClick("CanvasEnter", this, &FortifiedBossFrame::_enterClick);
}

void FortifiedBossFrame::_setText() {
    FormBase::_setText();
    const Controls info = ui().In(kInfo);
    info.SetTextId("SkillCanvs.Title", kAdvice);
    info.SetTextId("RewardCanvs.Title", kReward);
    ui().SetTextId("CanvasMain.LabelTip", kTip);
}

void FortifiedBossFrame::_initData() {
    const T_FortifiedBoss* boss = CurrentBoss();
    if (!boss) return _setEnter(kEnter, false);
    SetTitle(boss->NameID);
    const Controls info = ui().In(kInfo);
    info.SetTextId("SkillCanvs.Intro1", boss->dis1);
    info.SetTextId("SkillCanvs.Intro2", boss->dis2);
    info.SetTextId("RewardCanvs.LabelUnLock", boss->dis_prize);
    ui().In(kBoss).SetImage("BossImg", boss->ImageIcon);
    UpdateBossHP();
    _updateTimeLabel();
}

void FortifiedBossFrame::UpdateBossHP() {
    if (!IsShow()) return;
    const T_FortifiedBoss* boss = CurrentBoss();
    if (!boss) return;
    const Player& me = *GetMainPlayer();
    const Controls bar = ui().In(kBoss).In("CanvasTime");
    const auto left = static_cast<int>(me.GetFortifiedBossHP());
    bar.SetText("HpLabel_Cur", Format("%d", Grouped{left}));
    bar.SetText("HpLabel_Sum", Format("/%d", boss->HP));
    bar.SetProgress("HpPro", left, boss->HP);
    ui().In(kInfo).SetText("RewardCanvs.LabelMaxScore",
                           Format(GetTextInfo(kBestDamage), Grouped{me.GetFortifiedBossDamage()}));
}

void FortifiedBossFrame::SetWaitTime() {
    // Only the number changes here; the button shows the rest from the next Update or _initData.
    m_wait = static_cast<float>(StaticDB::Instance()->GetGlobalValue(kWaitKey));
}

void FortifiedBossFrame::_setEnter(TextId text, bool enabled) {
    const Controls enter = ui().In(kInfo).In("CanvasEnter");
    enter.SetTextId("Label", text);
    if (D_Control* button = enter.Root()) button->SetTouchEnable(enabled);
    enter.SetGray("Image", !enabled);
}

void FortifiedBossFrame::_updateTimeLabel() {
    if (m_wait > 0) {
        const Controls enter = ui().In(kInfo).In("CanvasEnter");
        // Rounded up, so 2.3 seconds left reads 3 and the label doesn't show 0 while the button is
        // still locked.
        enter.SetText("Label", Format(GetTextInfo(kResting), static_cast<int>(std::ceil(m_wait))));
        if (D_Control* button = enter.Root()) button->SetTouchEnable(false);
        enter.SetGray("Image", true);
        return;
    }
    _setEnter(kEnter, true);
}

void FortifiedBossFrame::Update(float dt) {
    // Taken before the subtraction so that the tick that ends the rest still redraws. With 1
    // second left and a dt of 1, m_wait drops to 0, resting is still true, and _updateTimeLabel
    // unlocks the button. Testing m_wait afterwards would leave it locked.
    const bool resting = m_wait > 0;
    if (resting) m_wait -= dt;
    // The countdown comes before this check, so the rest also runs out while the frame is hidden.
    if (!IsShow()) return;
    const T_FortifiedBoss* boss = CurrentBoss();
    const Player& me = *GetMainPlayer();
    // With no boss, or the last one at 100 percent, the button stays locked. Returning here also
    // keeps the end of a rest from unlocking it.
    if (!boss || (me.GetFortifiedBossID() == StaticDB::Instance()->GetFortifiedSettings().LastBossId &&
                  me.GetFortifiedBossProgress() == kBeaten))
        return _setEnter(kEnter, false);
    if (resting) _updateTimeLabel();
}

void FortifiedBossFrame::_enterClick() {
    // Checked again because SetWaitTime doesn't lock the button itself, so a tap may arrive before
    // the next redraw.
    if (m_wait > 0) return;
    PlayClick();
    if (!GetMainPlayer()->CheckHeroBattle()) return Toast(kNoHeroes);
    RequestEnterFortifiedBoss();
}

void FortifiedBossFrame::_backClick() {
    PlayClick();
    Close();
    ConsortiaActivityFrame::Instance()->Show();
}
