/*
 * Puts up, resets and closes the one alert dialog, and routes its buttons. The overloads that take
 * parameters or free text end in the Show that takes only a kind, which restores the controls to
 * their defaults before _describe fills them. m_pOwner holds the window behind the alert until a
 * click hands it to _confirm or _doClose passes it to ReturnTo. The dialog has its own ShadeFrame,
 * opened and closed along with it.
 */
#include "UIKit/AlertFrame.h"

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/ShadeFrame.h"

namespace {

constexpr int kZOrder = 101;
constexpr int kShadeZOrder = 100;
// Touch priorities step from the buttons through the dialog's root to the shade, so the three must
// stay distinct and in this order.
constexpr int kButtonPriority = -16;
constexpr int kRootPriority = -15;
constexpr int kShadePriority = -14;
constexpr TextId kOk{1};

constexpr const char* kOkButton = "CanvasMain.SubMitCanvas";
constexpr std::pair<const char*, int> kOfferTags[] = {
    {"CanvasMain.FreeGemCanvas", 10086}, {"CanvasMain.TJOfferCanvas", 10010}, {"CanvasMain.TapcashCanvas", 10001}};
// The offers are listed by index, so another entry in kOfferTags also needs a line here to get its
// click handler.
constexpr const char* kButtons[] = {kOkButton,
                                    kOfferTags[0].first,
                                    kOfferTags[1].first,
                                    kOfferTags[2].first,
                                    "CanvasMain.MulBtnCanvas.SubmitCanvas_1.BtnCanvas",
                                    "CanvasMain.MulBtnCanvas.SubmitCanvas_2.BtnCanvas"};

}  // namespace

// There is no game to go back to behind these.
bool AlertFrame::DismissingLeavesTheGame() const {
    using enum E_AlertType;
    return IsOneOf(m_type, LinkLost, LoginFailed, LoginRefused, AccountBanned, IdleTooLong, LoginForbidden,
                   HalvexLoginFailed, ReconnectCountdown, ReloadForUpdate);
}

AlertFrame* AlertFrame::m_pThis = nullptr;

AlertFrame* AlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

AlertFrame::AlertFrame()
    : FormBase("alert.xml", {.centered = true, .mutex = true}), m_pShade(engine::makeRef<ShadeFrame>()) {
    m_shade = false;
    SetZOrder(kZOrder);
    m_pShade->SetZOrder(kShadeZOrder);
    m_pShade->SetIgnoreAppendToFrameMgr(true);
    m_pShade->SetClickCallback({}, kShadePriority);
}

AlertFrame::~AlertFrame() = default;

const BaseFrame* AlertFrame::DrawnOver() const {
    return m_pOwner;
}

void AlertFrame::SpeakFor(BaseFrame* window) {
    // The cast gives null for a null window or one that is not a FormBase; the alert then has no
    // owner and counts as not adopted.
    m_pOwner = dynamic_cast<FormBase*>(window);
    m_ownerAdopted = m_pOwner != nullptr;
}

void AlertFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    D_Canvas* root = m_pFrame->GetRoot();
    root->SetTouchEnable(true);
    root->SetZoomEnable(false);
    root->SetEvtPriority(kRootPriority);
    if (m_pCloseImg) m_pCloseImg->SetEvtPriority(kButtonPriority);
    for (const char* path : kButtons) {
        if (D_Control* button = ui().OnClick(path, this, &AlertFrame::_clickEvt))
            button->SetEvtPriority(kButtonPriority);
    }
    for (const auto& [path, tag] : kOfferTags) ui().SetTag(path, tag);
}

void AlertFrame::Show(E_AlertType type, bool mutex, bool shade) {
    _stopTimer();
    if (IsShowing(type)) return;
    HideSharedShade();
    _opening(type);
    if (!shade) m_pShade->Close();
    // An alert already open with another kind is reused: its content changes, but the mutex
    // argument is ignored and the shade is not opened. Passing false for shade still closes it,
    // above.
    if (!IsShow()) {
        m_mutex = mutex;
        FormBase::Show();
        if (shade) m_pShade->Show();
    }
    _resetControls();
    // Until here m_type names the previous kind, also while _opening runs, which is why that gets
    // the new one as an argument. _describe takes none, so it must come after.
    m_type = type;
    _describe();
}

void AlertFrame::Show(E_AlertType type, const std::vector<int>& params, FormBase* owner, bool mutex, bool shade) {
    m_pOwner = owner;
    m_ownerAdopted = false;
    m_params = params;
    Show(type, mutex, shade);
}

void AlertFrame::Show(const std::string& text, FormBase* owner, bool mutex, bool shade) {
    Show(E_AlertType::FreeText, {}, owner, mutex, shade);
    // Set after Show, whose _describe could overwrite it. It also replaces the text when a
    // free-text alert is already open and Show returns early.
    SetTip(text);
}

void AlertFrame::_resetControls() {
    ui().SetVisible("CloseImg", true);
    ui().SetVisible(kOkButton, true);
    SetGrayBtn(false);
    SetBtnLabel(GetTextInfo(kOk));
    for (const auto& [path, tag] : kOfferTags) ui().SetVisible(path, false);
    ui().SetText("CanvasMain.TipLabelExt", "");
    ui().SetVisible("CanvasMain.MulBtnCanvas", false);
}

void AlertFrame::SetTip(const std::string& text) {
    ui().SetText("CanvasMain.TipLabel", text);
}

void AlertFrame::SetBtnLabel(const std::string& text) {
    ui().In(kOkButton).SetText("Label", text);
}

void AlertFrame::SetGrayBtn(bool gray) {
    if (D_Control* button = ui().Find(kOkButton)) button->SetTouchEnable(!gray);
    ui().In(kOkButton).SetGray("ImgBkg", gray);
}

void AlertFrame::Close(bool) {
    FormBase::Close(false);
}

bool AlertFrame::onBackMenuClick() {
    _closeClickEvt(m_pCloseImg);
    return true;
}

void AlertFrame::_clickEvt(D_Control* sender) {
    // Taken out before Close, so that _doClose finds no owner to return to and _confirm alone
    // decides what happens to that window.
    FormBase* owner = std::exchange(m_pOwner, nullptr);
    if (!IsShow()) return;
    Close();
    _confirm(*sender, owner);
}

void AlertFrame::_closeClickEvt(D_Control* sender) {
    _stopTimer();
    // Tested before DismissingLeavesTheGame, whose list also holds LinkLost: in the regional
    // edition a lost link leads to the login screen, elsewhere it exits the game.
    if (m_type == E_AlertType::SessionExpired || (m_type == E_AlertType::LinkLost && IsHalvexVersion())) {
        return GameLogic::Instance()->LogoutToLoginScreen();
    }
    if (DismissingLeavesTheGame()) return GameLogic::Instance()->Exit();
    _dismiss();
    FormBase::_closeClickEvt(sender);
}

void AlertFrame::_doClose() {
    FormBase::_doClose();
    m_pShade->Close();
    _stopTimer();
    _runCloseEffect();
    // The member is cleared as its value is passed on, so a later Show without an owner argument
    // does not inherit this window.
    ReturnTo(std::exchange(m_pOwner, nullptr));
}
