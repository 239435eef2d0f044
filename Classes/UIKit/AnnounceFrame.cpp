/*
 * Puts an operator's notice on screen with a title and one or two of its three buttons, then
 * carries out what the tapped button stands for. The kind given to Show steers both halves:
 * _initData picks the wording for it and _act picks the action. A tap reaches _clickEvt, which
 * closes the notice, acts and then has the player's notifications checked. SetAnnounce writes the
 * body straight into the layout, which exists only once Show has built it.
 */
#include "UIKit/AnnounceFrame.h"

#include "App/AssetsManagerEx.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "App/VersionManager.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kZOrder = 10;
constexpr TextId kHidden{0};
constexpr const char* kButtons[] = {"FrameCanvs.FuncBtn", "FrameCanvs.FuncBtn_2", "FrameCanvs.FuncBtn_3"};

struct Wording {
    TextId title;
    // Slots left out of an initialiser become text 0, which equals kHidden, so {68, {9}} shows the
    // first button alone.
    TextId buttons[std::size(kButtons)];
};

// By E_AnnounceType, from 1.
constexpr Wording kWordings[] = {
    {34103, {kHidden, 34074, 19}}, {68, {kHidden, 9, 20}}, {68, {9}}, {36009, {1707}}, {kHidden, {1707}},
};
constexpr Wording kHalvexMaintenance = {34103, {kHidden, 37279, 34074}};

void LeaveFor(const std::string& page) {
    PlatformImpl::getInstance()->BrowserToJump(page);
    PlatformImpl::getInstance()->Logout();
    GameLogic::Instance()->Exit();
}

void LeaveForStore() {
    const std::string& page = VersionManager::Instance()->GetPublished().storeUrl;
    PlatformImpl* platform = PlatformImpl::getInstance();
    g_Lang == kLangPartnerMarket ? platform->BrowserToJump(page) : platform->BrowerToMarket(page);
    GameLogic::Instance()->Exit();
}

// Resources older than g_nResVersion still have to go through the hot update; only otherwise does
// the login connection start, from the Idle step.
void ContinueWithoutUpdate() {
    GameLogic* game = GameLogic::Instance();
    if (Version_StrToInt(AssetsManagerEx::getVersion()) < g_nResVersion) {
        game->SetGameState(E_Game_State::HotUpdate);
        return;
    }
    game->SetConSrvStep(E_ConSrvStep::Idle, false);
    game->ConnectLoginSrv(true);
}

}  // namespace

AnnounceFrame* AnnounceFrame::m_pThis = nullptr;

AnnounceFrame* AnnounceFrame::Instance() {
    return GlobalFrame(m_pThis);
}

AnnounceFrame::AnnounceFrame() : BaseFrame("Announce.xml", {.centered = true}) {
    SetZOrder(kZOrder);
}

void AnnounceFrame::Show(E_AnnounceType type) {
    m_type = type;
    BaseFrame::Show();
}

void AnnounceFrame::SetAnnounce(const std::string& text) {
    ui().SetText("FrameCanvs.TipLabel", text);
}

void AnnounceFrame::_initUI() {
    BaseFrame::_initUI();
    ui().OnClick("CanvasBkg", this, &AnnounceFrame::_clickEvt);
    for (const char* path : kButtons) {
        if (D_Control* button = ui().OnClick(path, this, &AnnounceFrame::_clickEvt))
            button->SetEvtPriority(TouchPriority::kButton);
    }
    auto* title = ui().Find<D_Label>("FrameCanvs.TitleLabel");
    if (title && !title->IsBmpFont()) title->SetColor(0, 0, 0);
}

void AnnounceFrame::_initData() {
    // None is 0, and 0 - 1 wraps to the largest size_t, so the one range check below turns away
    // None as well as values past the table. Bulletin is 4 and reads row 3, with title 36009.
    const size_t index = static_cast<size_t>(m_type) - 1;
    if (index >= std::size(kWordings)) return;
    const Wording& wording =
        IsHalvexVersion() && m_type == E_AnnounceType::Maintenance ? kHalvexMaintenance : kWordings[index];
    ui().SetTextId("FrameCanvs.TitleLabel", wording.title);
    for (size_t button = 0; button < std::size(kButtons); ++button) {
        ui().SetVisible(kButtons[button], wording.buttons[button] != kHidden);
        ui().In(kButtons[button]).SetTextId("TxtLabel", wording.buttons[button]);
    }
    // Written for each kind because the layout is reused; otherwise the grey of an optional update
    // would stay on the next notice. Only the look changes, and the button still works.
    ui().SetGray("FrameCanvs.FuncBtn_3.ImgBkg", m_type == E_AnnounceType::OptionalUpdate);
}

void AnnounceFrame::_clickEvt(D_Control* sender) {
    // The background shares this handler, so a tap beside the buttons ends here and the notice
    // stays open.
    if (sender->GetName() == "CanvasBkg") return;
    // Closing only hides the layout, so the sender can still be asked for its name afterwards.
    Close(true);
    _act(sender->GetName() == "FuncBtn_3");
    GetMainPlayer()->CheckNotify();
}

void AnnounceFrame::_act(bool lastButton) const {
    // Untitled has no case of its own, so its button just closes the notice.
    switch (m_type) {
        using enum E_AnnounceType;
        case Maintenance:
            if (IsHalvexVersion()) return LeaveFor(lastButton ? Settings().halvexForumUrl : Settings().halvexHomeUrl);
            return lastButton ? GameLogic::Instance()->RestartLogin() : LeaveFor(g_strForumUrl);
        case OptionalUpdate: return lastButton ? ContinueWithoutUpdate() : LeaveForStore();
        case ForcedUpdate: return LeaveForStore();
        case Bulletin: return StepManager::Instance()->checkModuleStep();
        default: return;
    }
}
