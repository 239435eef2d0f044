/*
 * Prices a spend, asks the player where a question is needed, and then runs it. DoPay stores the
 * action, parameters and owner in the one shared dialog, and _request turns them into m_info, the
 * record that the texts, the button and the payment all read. A request that costs no gems goes
 * straight to _doPay; others open the dialog, where _initData writes the words and _confirm checks
 * the balance again before paying. Every close passes through _doClose, which puts away the shade
 * and the countdown.
 */
#include "UI/Shop/PayAlertFrame.h"

#include <cmath>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameState.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/ShadeFrame.h"

namespace {

using enum E_PayAlertType;
using enum E_PayInfoType;

constexpr int kZOrder = 101;
constexpr int kShadeZOrder = 100;
constexpr int kShadePriority = -14;
constexpr int kFormPriority = -15;
constexpr int kButtonPriority = -16;
constexpr int kGemsWorthReporting = 30;
constexpr int kGuildChannel = 1;

constexpr TextId kNotEnoughMoney{1508};
constexpr TextId kCrystalName{1642};
constexpr TextId kNotEnoughOf{34356};
constexpr TextId kNotEnoughClips{34779};

void OfferGems() {
    AlertFrame::Instance()->Show(E_AlertType::NeedResources, std::vector<int>{});
}

// These two are paid in their own currency or not at all.
bool IsPaidOutright(E_PayAlertType action) {
    return IsOneOf(action, BuyJudianStamina, AddMemoryLock);
}

}  // namespace

PayAlertFrame* PayAlertFrame::m_pThis = nullptr;

PayAlertFrame* PayAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

PayAlertFrame::PayAlertFrame()
    : FormBase("PayAlert.xml", {.centered = true, .mutex = true}), m_pShade(engine::makeRef<ShadeFrame>()) {
    // The base shade is off because the dialog shows and closes m_pShade itself, one z step
    // beneath its own.
    m_shade = false;
    SetZOrder(kZOrder);
    m_pShade->SetZOrder(kShadeZOrder);
    m_pShade->SetIgnoreAppendToFrameMgr(true);
    m_pShade->SetClickCallback({}, kShadePriority);
}

PayAlertFrame::~PayAlertFrame() = default;

const BaseFrame* PayAlertFrame::DrawnOver() const {
    return m_pOwner;
}

void PayAlertFrame::SpeakFor(BaseFrame* window) {
    m_pOwner = dynamic_cast<FormBase*>(window);
}

// ---- Pricing

void PayAlertFrame::DoPay(E_PayInfoType kind, int amount, E_PayAlertType action, const std::vector<int>& params,
                          FormBase* owner, bool mutex, bool shade) {
    PayAlertFrame& dialog = *Instance();
    // There is one set of fields, so a second request taken here would change the action and price
    // behind a question the player is already reading.
    if (dialog.IsShow()) return;
    dialog.m_action = action;
    dialog.m_params = params;
    dialog.m_pOwner = owner;
    dialog.m_mutex = mutex;
    dialog._request(kind, amount, shade);
}

bool PayAlertFrame::_isPricedInGems() const {
    return !IsOneOf(m_info.kind, HeroClip, GuildWealth);
}

int PayAlertFrame::_balance() const {
    const Player& player = *GetMainPlayer();
    switch (m_info.kind) {
        case Money: return player.GetMoney();
        case Crystal: return player.GetCrystal();
        case HeroClip: return player.GetHeroClip();
        // Gems and guild wealth both end here and yield the gem count, so this is no measure of
        // guild wealth; _showPrice tests _isPricedInGems before it looks at gems.
        default: return player.GetCredit();
    }
}

void PayAlertFrame::_request(E_PayInfoType kind, int amount, bool shade) {
    Player& player = *GetMainPlayer();
    _stopTimer();
    m_info = {.kind = kind, .amount = amount};
    if (kind == Money || kind == Crystal) {
        // With 500 gold and a cost of 800, left is -300 and the price is the gems for those 300.
        // With 1000 gold, left is 200 and the price stays 0.
        m_info.left = _balance() - amount;
        if (m_info.left < 0) m_info.price = Player::ProduceExchange(-m_info.left, kind);
    } else if (kind == Credit) {
        m_info.price = amount;
    } else if (!_isPricedInGems()) {
        m_info.left = amount;
    }
    // AddMemoryLock is let through with too few clips; _confirm refuses it after the dialog has
    // been shown.
    if (kind == HeroClip && _balance() < amount && m_action != AddMemoryLock) return Toast(kNotEnoughClips);

    // Must be assigned before _addBuilderPrice, which can raise the flag but does not lower one
    // left by the previous request.
    m_finishesWork = IsOneOf(m_action, SpeedBuilding, SpeedSoldier, SpeedUpgradeSoldier, SpeedUpgradeMagic);
    _addBuilderPrice();
    if (m_action == BuyAllRareGoods) {
        m_marketHour = ConvertSecondToTm(player.GetServerTimeLong()).tm_hour;
        m_caravanLevel = player.GetCaravanLevel();
    }
    if (m_action == InviteToConsortia) ChatFrame::Instance()->DoExpand(false, 0);

    // Spends in their own currency replace any exchange price with the plain amount: 200 crystal
    // for stamina puts 200 on the button, whatever is missing. ConfirmMagicProps is asked even at
    // price 0.
    if (!_isPricedInGems() || IsPaidOutright(m_action)) {
        m_info.price = amount;
    } else if (m_info.price <= 0 && m_action != ConfirmMagicProps) {
        m_info.price = 0;
        return _doPay();
    }
    _doShow(shade);
}

// With every builder busy, new work includes finishing the job that ends first.
void PayAlertFrame::_addBuilderPrice() {
    Player& player = *GetMainPlayer();
    const bool needsBuilder =
        IsOneOf(m_action, CreateBuilding, UpgradeBuilding, RemoveBuilding) && m_params.size() >= 2 && m_params[1] > 0;
    if (!needsBuilder || player.GetBuildingQueueNum() < player.GetBuildingQueueMax()) return;
    m_info.price += Player::TimeExchange(player.GetMinSpeedTime());
    m_finishesWork = true;
}

// ---- The dialog

void PayAlertFrame::_doShow(bool shade) {
    BaseFrame::Show();
    // The shade follows the dialog only if the base Show really opened it; otherwise it would
    // cover the screen with nothing on top.
    shade&& IsShow() ? m_pShade->Show() : m_pShade->Close();
    StepManager::Instance()->checkStep();
}

void PayAlertFrame::_initUI() {
    FormBase::_initUI();
    D_Control* confirm = ui().OnClick("CanvasMain.SubMitCanvas", this, &PayAlertFrame::_clickEvt);
    if (!confirm || !m_pCloseImg) return;
    D_Canvas* root = m_pFrame->GetRoot();
    root->SetTouchEnable(true);
    root->SetZoomEnable(false);
    root->SetEvtPriority(kFormPriority);
    confirm->SetEvtPriority(kButtonPriority);
    m_pCloseImg->SetEvtPriority(kButtonPriority);
}

void PayAlertFrame::_initData() {
    // The instance is reused, so the button is first restored from what an earlier request may
    // have hidden, disabled or greyed. _describeAction comes after _describeSpend because it
    // overwrites the general words, and it may start the timer stopped here.
    _stopTimer();
    const Controls confirm = ui().In("CanvasMain.SubMitCanvas");
    confirm.SetVisible("", true);
    confirm.SetEnabled("", true);
    confirm.SetGray("ImgBkg", false);
    if (_isOtherUser()) m_statistics.Clear();
    _describeSpend();
    _describeAction();
    _showPrice();
}

void PayAlertFrame::SetTip(const std::string& text) {
    ui().SetText("CanvasMain.TipLabel", text);
}

void PayAlertFrame::_closeClickEvt(D_Control*) {
    PlayClick();
    ReturnTo(m_pOwner);
    Close(false);
}

void PayAlertFrame::_clickEvt() {
    PlayClick();
    _confirm();
    Close(false);
}

void PayAlertFrame::_confirm() {
    const int gems = GetMainPlayer()->GetCredit();
    // Founding needs gems for the missing gold and for m_params[0] together: with a price of 40
    // and a parameter of 100, 139 gems bring up the offer and 140 pass.
    if (m_action == CreateConsortia && m_info.kind == Money && !m_params.empty() && gems < m_info.price + m_params[0])
        return OfferGems();
    if (m_action == ConfirmMagicProps) {
        // Spells are not sold for gems.
        if (m_info.price > 0) {
            Toast(kNotEnoughMoney);
            if (gems < m_info.price) OfferGems();
            return;
        }
        // ConfirmMagicProps does nothing in _runAction, so it becomes the real purchase. The owner
        // is cleared because BuyMagicProps would otherwise bring it back.
        m_action = BuyMagicProps;
        m_pOwner = nullptr;
    }
    const bool paysCrystal = m_action == BuyJudianStamina && m_info.kind == Crystal;
    if (paysCrystal || (m_action == AddMemoryLock && m_info.kind == HeroClip)) {
        if (_balance() >= m_info.amount) return _doPay();
        paysCrystal ? Toast(kNotEnoughOf, GetTextInfo(kCrystalName)) : Toast(kNotEnoughClips);
        return ReturnTo(m_pOwner);
    }
    // Clip and guild wealth spends, and CreateHeroByClip, go on without a gem check here. Any
    // other needs the full price: at 120, a player with 119 gets the offer and nothing is spent.
    gems >= m_info.price || !_isPricedInGems() || m_action == CreateHeroByClip ? _doPay() : OfferGems();
}

void PayAlertFrame::_doClose() {
    FormBase::_doClose();
    m_pShade->Close();
    // A countdown left running after a cancel would later open the boss alert over whatever is
    // then on screen.
    _stopTimer();
    if (m_action == InviteToConsortia) ChatFrame::Instance()->DoExpand(true, kGuildChannel);
    // No pop-up of the city may come between this dialog and its owner.
    if (m_pOwner) g_bDoCheckNotify = false;
}

// ---- The wait after which the guild boss is free

void PayAlertFrame::_startTimer(float seconds) {
    _stopTimer();
    m_countDown.Start(
        seconds, [this](int left) { _updateTimer(left); }, [this] { _updateTimer(0); });
}

void PayAlertFrame::_updateTimer(int secondsLeft) {
    if (secondsLeft > 0) return ui().SetText("CanvasMain.TimeLabel", FormateDateTime(secondsLeft));
    // The wait has run out, so the dialog closes without _doPay and no gems are spent.
    _stopTimer();
    Close(false);
    AlertFrame::Instance()->Show(E_AlertType::EnterGuildBoss, std::vector<int>{});
}

void PayAlertFrame::_stopTimer() {
    m_countDown.Stop();
    ui().SetText("CanvasMain.TimeLabel", "");
}

// ---- Statistics

void PayAlertFrame::StatisticPayCredit(int action, int gems) {
    NC::Notify(NC::Cmd::GemsSpent, static_cast<float>(gems), Format("fb_content_type:%d", action));
}

void PayAlertFrame::Statistics::IncreaseCredit(E_PayAlertType action, int gems) {
    // Sums are kept per action: 12, 10 and 9 gems on one action go out as a single report of 31
    // and the sum restarts at 0, while 20 on each of two actions reports neither.
    int& sum = m_unreported[action];
    sum += gems;
    if (sum >= kGemsWorthReporting) StatisticPayCredit(static_cast<int>(action), std::exchange(sum, 0));
}
