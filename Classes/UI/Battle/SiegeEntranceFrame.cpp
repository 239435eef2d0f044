/*
 * Draws what the two entrance forms have in common and answers its taps. The derived form supplies
 * the attempt figures through _attemptsLeft and _dailyMaximum and the control names through
 * Traits; no attempt count is kept here, so the drawing helpers have to be called again when a
 * figure changes. For the rank list, _rememberRankRow ties a row to a user, _itemClick turns a
 * tapped row into m_menuUser, and _menuBtnClick visits that user.
 */
#include "UI/Battle/SiegeEntranceFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/TimeUtil.h"
#include "Data/Text.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/ChoosePlayer.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"

namespace {

constexpr int kChosenTabStyle = 71;
constexpr int kOtherTabStyle = 72;
constexpr int kMaskPriority = -7;
constexpr float kMenuPop = 0.1f;
constexpr float kMenuSwell = 1.06f;
constexpr uint32_t kMillisecondsASecond = 1000;
constexpr float kMenuRise = 0.2f;  // of what the menu is taller than the name
constexpr engine::Color3 kLabelColour{254, 247, 229};
// The clock under the attempts says what it counts to.
constexpr TextId kNextAttemptIn{173550};

constexpr const char* kMaskBg = "MaskBg";
constexpr const char* kCount = "CanvsMain.CanvasPage_1.CountCanvs";
constexpr const char* kAddAttempts = "CanvsMain.CanvasPage_1.AddImage";

// Bars are counted from 1, so Bar(1) is "CountProgress1".
std::string Bar(int bar) {
    return Format("CountProgress%d", bar);
}

}  // namespace

void ShowLevelCellStates(const Controls& cell, bool closed, bool open, bool selected) {
    cell.SetVisible(kLevelCellStates[0], closed);
    cell.SetVisible(kLevelCellStates[1], open);
    cell.SetVisible(kLevelCellStates[2], selected);
}

void SetTouchable(const Controls& control, bool touchable) {
    if (control) control.Root()->SetTouchEnable(touchable);
}

// 62345 ms gives 62 whole seconds and a rest of 345, hence "01:02.345". Minutes do not roll over
// into hours.
std::string ClearTimeText(uint32_t ms) {
    const auto seconds = static_cast<int>(ms / kMillisecondsASecond);
    return Format("%02d:%02d.%03d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute,
                  static_cast<int>(ms % kMillisecondsASecond));
}

// The traits are copied, but their names are bare pointers, so the strings behind them must
// outlive the form.
SiegeEntranceFrame::SiegeEntranceFrame(std::string layoutFile, const Traits& traits)
    : FormBase(std::move(layoutFile), {.centered = true, .mutex = true}), m_traits(traits) {}

void SiegeEntranceFrame::_initUI() {
    FormBase::_initUI();
    if (D_Control* mask = ui().Find(kMaskBg)) {
        mask->SetTouchEnable(true);
        mask->SetEvtPriority(kMaskPriority);
    }
    // The menu's name is the front of a longer path here, so Traits::menu must not be null by the
    // time the form is built.
    OverShade(ui().OnClick(std::string(m_traits.menu) + ".CanvasLook", this, &SiegeEntranceFrame::_menuBtnClick));
    OverShade(ui().OnClick(kAddAttempts, this, &SiegeEntranceFrame::_addCountUp));
}

void SiegeEntranceFrame::_maskInput(bool masked) {
    ui().SetVisible(kMaskBg, masked);
}

// Raising the flag does not raise the mask; that takes a separate _maskInput(true). The flag can
// also be cleared while the form has no frame, and then there is no mask to take down.
void SiegeEntranceFrame::SetWaiting(bool waiting) {
    m_waiting = waiting;
    if (!waiting && m_pFrame) _maskInput(false);
}

// Every tab is set both ways, so the one chosen before is reset as well. A number outside 1 to
// m_traits.tabs leaves none of them chosen.
void SiegeEntranceFrame::_markTab(int chosen) {
    for (int tab = 1; tab <= m_traits.tabs; ++tab) {
        const bool isChosen = tab == chosen;
        const Controls button = ui().In(Format("CanvasTab_%d", tab));
        button.SetVisible("ImgSelected", isChosen);
        button.SetVisible("Img", !isChosen);
        button.SetStyle("Label", isChosen ? kChosenTabStyle : kOtherTabStyle);
    }
}

// ---- Attempts

void SiegeEntranceFrame::_initAttemptBars(int refillSeconds, int shownBars) {
    const Controls count = ui().In(kCount);
    for (int bar = 1; bar <= kShownAttempts; ++bar) {
        count.SetVisible(Bar(bar), bar <= shownBars);
        // The bar's range is at least 1, so a refill time of 0 does not give it an empty range.
        count.SetProgress(Bar(bar), 0, std::max(refillSeconds, 1));
    }
}

// Swords light from the first on: 2 attempts light swords 1 and 2, and more than six attempts
// light all six.
void SiegeEntranceFrame::_showAttemptSwords(int attempts) {
    const Controls count = ui().In(kCount);
    for (int sword = 1; sword <= kShownAttempts; ++sword)
        count.SetVisible(Format("LightSwordImg%d", sword), sword <= attempts);
}

// With a refill time of 600, 2 attempts, a maximum above 2 and 150 seconds left, bars 1 and 2
// stand at 600, bar 3 at 450 and the rest at 0.
void SiegeEntranceFrame::_showRefill(int attempts, int refillSeconds, float secondsLeft) {
    const Controls count = ui().In(kCount);
    const int refill = std::max(refillSeconds, 1);
    // A bar fills only if an attempt is missing and there is a bar to draw it in. With 6 attempts
    // out of 8 no bar fills, though the clock below still runs.
    const bool refilling = attempts < std::min(kShownAttempts, _dailyMaximum());
    for (int bar = 1; bar <= kShownAttempts; ++bar) {
        const bool filling = refilling && bar == attempts + 1;
        const int value = bar <= attempts ? refill : filling ? refill - static_cast<int>(secondsLeft) : 0;
        // More seconds left than the refill time would make the value negative; the clamp shows an
        // empty bar instead.
        count.SetProgress(Bar(bar), std::clamp(value, 0, refill), refill);
    }
    const bool clock = attempts < _dailyMaximum();
    count.SetVisible("LabelTimeNum", clock);
    if (clock) {
        count.SetText("LabelTimeNum", Format(GetTextInfo(kNextAttemptIn), FormateTime(static_cast<int64_t>(secondsLeft),
                                                                                      E_FormateTimeType::Second)));
    }
}

void SiegeEntranceFrame::_showAttemptOffer() {
    const bool offered = _attemptsLeft() < _dailyMaximum() && _canUseAttemptItem();
    ui().SetVisible(kAddAttempts, offered);
    if (!offered) CItemMgr::Instance()->CloseUseItemAlertFrame(m_traits.attemptItem);
}

// Touch, colour and grey are set for both cases, so a refused button recovers on the next call
// once an attempt or the item is there.
void SiegeEntranceFrame::_showStartable(const Controls& button, bool usable, std::string_view background) {
    SetTouchable(button, usable);
    button.SetColor("Label", usable ? kLabelColour : engine::kRed);
    button.SetGray(background, !usable);
}

bool SiegeEntranceFrame::_canUseAttemptItem() const {
    return CItemMgr::Instance()->CanUseItem(m_traits.attemptItem) != 0;
}

void SiegeEntranceFrame::_offerAttemptItem() {
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, m_traits.attemptItem, this);
}

void SiegeEntranceFrame::_addCountUp() {
    PlayClick();
    // Attempts may have filled up since the button was last shown or hidden, so the tap checks the
    // count again.
    if (_attemptsLeft() >= _dailyMaximum()) return;
    _offerAttemptItem();
}

void SiegeEntranceFrame::_showAgain(int value, std::optional<int> interludeParameter) {
    _maskInput(false);
    // The optional tells "no interlude" from a parameter of 0, which still plays it. On this path
    // the form stays closed and `value` goes unused.
    if (interludeParameter) {
        Close(true);
        InterludeFrame::Instance()->PlayStart(m_traits.interludeAction,
                                              {.frame = this, .parameter = *interludeParameter}, 0);
        return;
    }
    if (GameFrame::m_pThis) GameFrame::m_pThis->Show();
    FormBase::ShowFrame(value);
}

// ---- The menu of a ranked player

void SiegeEntranceFrame::_rememberRankRow(D_Control* row, int64_t userId) {
    if (row) m_rankUsers[row] = userId;
}

// The keys are bare control pointers, so the rows must be forgotten when the list is rebuilt: a
// new row at an old address would find the former player.
void SiegeEntranceFrame::_forgetRankRows() {
    m_rankUsers.clear();
}

void SiegeEntranceFrame::_hideMenu() {
    if (D_Control* menu = ui().FindOptional(m_traits.menu)) {
        menu->stopAllActions();
        menu->setVisible(false);
    }
}

// The menu goes before anything is tested, so a drag or a tap on the player's own row also
// dismisses it.
void SiegeEntranceFrame::_itemClick(D_Control* row) {
    _hideMenu();
    if (auto* list = D_ListBox::Around(row); list && !list->IsClicked()) return;
    const auto found = m_rankUsers.find(row);
    // A user id of 0 or below names nobody.
    if (found == m_rankUsers.end() || found->second <= 0 || found->second == GetMainPlayer()->GetUserId()) return;
    m_menuUser = found->second;
    D_Control* menu = ui().FindOptional(m_traits.menu);
    D_Control* name = Controls(row).FindOptional(m_traits.rankName);
    if (!menu || !name) return;
    // The name sits inside a list row and the menu elsewhere, so the name's origin goes through
    // world space into the coordinates of the menu's parent, which setPosition expects.
    const engine::Point at = menu->getParent()->convertToNodeSpace(name->convertToWorldSpace({0, 0}));
    const engine::Size nameSize = name->getContentSize();
    const engine::Size menuSize = menu->getContentSize();
    // Centres the menu on the name: a name at x 300, 100 wide, and a menu 160 wide give 300 + 50 -
    // 80 = 270. A menu 100 taller than the name is raised by 20.
    menu->setPosition(at.x + nameSize.width / 2 - menuSize.width / 2,
                      at.y + kMenuRise * (menuSize.height - nameSize.height));
    // _hideMenu may have stopped the pop halfway, so the scale starts over from 1.
    menu->setScale(1.0f);
    menu->setVisible(true);
    menu->runAction(engine::actions::sequence(
        {engine::actions::scaleTo(kMenuPop, kMenuSwell), engine::actions::scaleTo(kMenuPop, 1.0f)}));
}

void SiegeEntranceFrame::_menuBtnClick() {
    _hideMenu();
    // Hiding the menu leaves m_menuUser as the last row tapped set it. Its starting value of -1 is
    // turned away here.
    if (m_menuUser <= 0 || m_menuUser == GetMainPlayer()->GetUserId()) return;
    Close(true);
    GetMainPlayer()->VisitPlayer(m_menuUser, m_traits.visitFrom);
    GetChoosePlayer()->SetGuildIdentity({}, 0);
}
