/*
 * Tells the player the new VIP level in a dialog with two buttons that both close it, the first
 * also opening the VIP window. m_owner is the window that the news stands over: SpeakFor sets it,
 * DrawnOver reports it, and _doClose hands it to ReturnTo.
 */
#include "UI/Shop/VipLeveUpFrame.h"

#include <utility>

#include "App/Format.h"
#include "Model/Player.h"
#include "UI/Shop/VipFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{915};
constexpr TextId kTip{916};
constexpr TextId kSee{917};
constexpr TextId kOk{1};

}  // namespace

VipLeveUpFrame* VipLeveUpFrame::m_pThis = nullptr;

VipLeveUpFrame* VipLeveUpFrame::Instance() {
    return GlobalFrame(m_pThis);
}

VipLeveUpFrame::VipLeveUpFrame() : FormBase("VipLeveUp.xml", {.centered = true, .mutex = true}) {}

void VipLeveUpFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().SetVisible("BackImg", false);
    ui().OnClick("BackImg", this, &VipLeveUpFrame::_clickedEvt);
    const Controls buttons = ui().In("CanvasInfo.MulBtnCanvas");
    buttons.OnClick("BtnCanvas1", this, &VipLeveUpFrame::_clickedEvt);
    buttons.OnClick("BtnCanvas2", this, &VipLeveUpFrame::_clickedEvt);
}

void VipLeveUpFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasInfo.TipLabel", kTip);
    ui().SetTextId("CanvasInfo.MulBtnCanvas.BtnCanvas1.Label", kSee);
    ui().SetTextId("CanvasInfo.MulBtnCanvas.BtnCanvas2.Label", kOk);
}

void VipLeveUpFrame::_initData() {
    ui().SetVisible("CanvasPrivilege", false);
    ui().SetVisible("CanvasInfo", true);
    ui().SetText("CanvasInfo.LvLab", Format("%d", GetMainPlayer()->GetVipLevel()));
}

void VipLeveUpFrame::_loadPrivilegeList(int level) {
    VipFrame::FillPrivileges(ui().In("CanvasPrivilege.AttListBox"), level, true);
}

void VipLeveUpFrame::_clickedEvt(D_Control* sender) {
    PlayClick();
    const std::string& name = sender->GetName();
    if (name == "BackImg") {
        ui().SetVisible("CanvasPrivilege", false);
        ui().SetVisible("CanvasInfo", true);
        return;
    }
    // Dropped before Close, so that _doClose has no window to return to when the VIP window is
    // about to open. The other button leaves the owner set.
    if (name == "BtnCanvas1") m_owner = nullptr;
    Close(true);
    if (name == "BtnCanvas1") VipFrame::Instance()->Show();
}

void VipLeveUpFrame::_doClose() {
    FormBase::_doClose();
    // The exchange clears m_owner before ReturnTo runs, so an old owner does not linger into the
    // next showing.
    ReturnTo(std::exchange(m_owner, nullptr));
}
