#include "UIKit/CreateRoleFrame.h"

#include <utility>

#include "App/Format.h"
#include "App/Settings.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Role.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kOk{1};
constexpr TextId kTitle{70};
constexpr TextId kNameIsEmpty{71};
constexpr TextId kUpTo{36023};  // "Up to %d characters."
constexpr int kTopMargin = 20;  // high up, clear of an on-screen keyboard
constexpr const char* kNameBox = "CanvasMain.NameEditBox";
constexpr float kNudgeSeconds = 0.08f;
constexpr float kNudgeScale = 1.08f;

}  // namespace

CreateRoleFrame* CreateRoleFrame::m_pThis = nullptr;

CreateRoleFrame* CreateRoleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

CreateRoleFrame::CreateRoleFrame() : FormBase("createRole.xml") {}

void CreateRoleFrame::_initUI() {
    FormBase::_initUI();
    D_Control* ok = ui().OnClick("CanvasMain.CanvsOK", this, &CreateRoleFrame::_clickEvt);
    auto* name = ui().Find<D_EditBox>(kNameBox);
    if (!ok || !name) return;
    ok->SetEvtPriority(TouchPriority::kButton);
    name->SetEvtPriority(TouchPriority::kButton);
    name->setInputLimits(TypedText::kPlayerName, kFieldBytes<decltype(MSG_REQUEST_CREATEROLE::name)>);
    const engine::Size window = D_UI::GetScreenSize();
    m_pFrame->SetPosition((window.width - m_pFrame->Width()) / 2, window.height - m_pFrame->Height() - kTopMargin);
}

void CreateRoleFrame::_initData() {
    m_next = nullptr;
    SetTitle(kTitle);
    // Under the box, how long a name may be: a box that stops with room left says why.
    ui().SetText("CanvasMain.TxtLabel", Format(GetTextInfo(kUpTo), static_cast<int>(TypedText::kPlayerName)));
    ui().SetVisible("CanvasMain.TxtLabel", true);
    ui().SetTextId("CanvasMain.CanvsOK.Label", kOk);
    ui().SetText(kNameBox, IsHalvexVersion() ? GetMainPlayer()->GetHalvexRoleName() : "");
    // The name is all that the form asks: the caret waits in its field.
    if (auto* name = ui().FindOptional<D_EditBox>(kNameBox)) name->GetTextField()->attachKeyboard();
}

void CreateRoleFrame::Nudge() {
    if (!m_pFrame) return;
    using namespace engine::actions;
    engine::Node* root = m_pFrame->GetRoot();
    root->stopAllActions();
    root->setScale(1);
    root->runAction(sequence({scaleTo(kNudgeSeconds, kNudgeScale), scaleTo(kNudgeSeconds, 1)}));
    PlayClick();
}

void CreateRoleFrame::Named() {
    std::function<void()> next = std::exchange(m_next, nullptr);
    Close(true);
    if (next) next();
}

// The answer closes the form, or says what is wrong with the name.
void CreateRoleFrame::_clickEvt(D_Control*) {
    const std::string name = ui().GetText(kNameBox);
    name.empty() ? Toast(kNameIsEmpty) : RequestCreateRole(name);
}
