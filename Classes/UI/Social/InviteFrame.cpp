/*
 * Lets a guild type a recruitment line and sends it off with the player's guild id when the submit
 * canvas is tapped. Showing it with an owner remembers that form, and both ways out, submitting
 * and the close button, end by passing the owner to ReturnTo.
 */
#include "UI/Social/InviteFrame.h"

#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Chat.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kTitle{36047};
constexpr TextId kTip{144003};
constexpr TextId kRecruit{36047};

}  // namespace

InviteFrame* InviteFrame::m_pThis = nullptr;

InviteFrame* InviteFrame::Instance() {
    return GlobalFrame(m_pThis);
}

InviteFrame::InviteFrame() : FormBase("InviteFrame.xml", {.centered = true, .mutex = true}) {}

void InviteFrame::Show(FormBase* owner) {
    m_owner = owner;
    Show();
}

void InviteFrame::_initUI() {
    FormBase::_initUI();
    ui().OnClick("SubMitCanvas", this, &InviteFrame::_clickEvt);
    if (auto* box = ui().Find<D_EditBox>("ContentEdit"))
        box->setInputLimits(TypedText::kInvitation, MSG_REQUEST_CHAT::kTypedBytes);
}

void InviteFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("TipLabel", kTip);
    ui().SetTextId("SubMitCanvas.Label", kRecruit);
    // The price on the button is read from the guild settings table, so a change there needs no
    // change here.
    ui().SetCount("SubMitCanvas.NumLabel", StaticDB::Instance()->GetConsortiaSettings().InviteMoney);
}

void InviteFrame::_initData() {
    FormBase::_initData();
    if (auto* box = ui().Find<D_EditBox>("ContentEdit")) box->SetText("");
}

void InviteFrame::_clickEvt() {
    PlayClick();
    const auto* box = ui().Find<D_EditBox>("ContentEdit");
    // A layout without the edit box still sends the request, with an empty line.
    RequestInvite(GetMainPlayer()->GetConsortiaId(), box ? box->GetText() : std::string());
    Close();
    // The owner is cleared as it is handed over, so a later show without an owner does not return
    // to an old form.
    ReturnTo(std::exchange(m_owner, nullptr));
}

void InviteFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    ReturnTo(std::exchange(m_owner, nullptr));
}
