/*
 * Puts one yes/no question on screen at a time and carries out the answer. Show stores the type,
 * its parameters and the owner, and the two click handlers later read them back, so a second Show
 * replaces the first question's answer as well as its text. Confirming branches on the type, to a
 * local action or a guild request. Cancelling closes the frame first and then restores what was
 * there before: the owner, the social panel or the battle report.
 */
#include "UI/Flow/ExitFrame.h"

#include "App/GameLogic.h"
#include "App/PlatformImpl.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetMessage.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kZOrder = 101;
constexpr TextId kOk{1};
constexpr TextId kCancel{2};

// By E_ExitFrameType, from 1.
constexpr TextId kQuestions[] = {7, 36052, 36171, 36167, 36053, 36142, 36168, 34183, 37073, 37076, 31691};

}  // namespace

ExitFrame* ExitFrame::m_pThis = nullptr;

ExitFrame* ExitFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ExitFrame::ExitFrame() : FormBase("Exit.xml", {.centered = true, .mutex = true}) {
    SetZOrder(kZOrder);
}

void ExitFrame::_initUI() {
    FormBase::_initUI();
    for (const char* name : {"OKCanvs", "CancelCanvs"}) {
        if (D_Control* button = ui().OnClick(name, this, &ExitFrame::_clickEvt))
            button->SetEvtPriority(TouchPriority::kButton);
    }
}

void ExitFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("OKCanvs.Txt", kOk);
    ui().SetTextId("CancelCanvs.Txt", kCancel);
}

// The battle report is checked before the base Show runs, so the flag tells what was on screen
// before the question. The text is picked by type minus one: UpgradeGuild is 6, so it takes entry
// 5, 36142.
void ExitFrame::Show(E_ExitFrameType type, const std::vector<int64_t>& params, FormBase* owner) {
    m_coversBattleReport = IsShown(g_pBattleReportFrame);
    m_pOwner = owner;
    m_params = params;
    m_type = type;
    FormBase::Show();
    // Written on each showing because the single instance is reused, and an earlier
    // DifferentAccount question would otherwise leave its value behind.
    m_mutex = type != E_ExitFrameType::DifferentAccount;
    ui().SetTextId("TxtLabel", kQuestions[static_cast<int>(type) - 1]);
    if (type != E_ExitFrameType::DifferentAccount) return;

    // Up to and including Loading, the logout happens at once, without waiting for an answer. The
    // base Show then runs again after the logout, keeping the type, parameters and owner set
    // above.
    if (GameLogic::Instance()->GetState() <= E_Game_State::Loading) {
        g_ReConnectNum = 0;
        GameLogic::Instance()->LogoutToLoginScreen();
        FormBase::Show();
    }
    // _afterCancel shows this button again, unless ThirdLogin() holds.
    LoginFrame::Instance()->ShowHalvexBtn(false);
}

// The argument is ignored, so this frame closes without animation whatever the caller asks. Each
// close also lifts the pause on the guides' steps.
void ExitFrame::Close(bool) {
    FormBase::Close(false);
    StepManager::Instance()->SetPause(false);
}

void ExitFrame::_clickEvt(D_Control* sender) {
    if (sender->GetName() == "OKCanvs") return _confirm();
    Close();
    _afterCancel();
}

// Dismissing the frame through the base's close control counts as a cancel, with the same
// follow-up as the cancel button.
void ExitFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    _afterCancel();
}

void ExitFrame::_confirm() {
    switch (m_type) {
        using enum E_ExitFrameType;
        case QuitGame: return GameLogic::Instance()->Exit();
        case DifferentAccount: GameLogic::Instance()->LogoutToLoginScreen(); return Close();
        case OpenSocialPanel:
        case RefuseGifts:
            // Closing comes before the social panel expands. These two types return here and so
            // skip the return to m_pOwner below.
            Close();
            if (m_type == RefuseGifts) SocialFrame::Instance()->SetRefuseGiftFlag();
            return SocialFrame::Instance()->DoExpand(true);
        case StartArenaFight: ArenaFrame::Instance()->StartFight(); break;
        default: _sendGuildRequest();
    }
    Close();
    ReturnTo(m_pOwner);
}

void ExitFrame::_sendGuildRequest() const {
    switch (m_type) {
        using enum E_ExitFrameType;
        case HandOverGuild: return RequestConsortiaGiven(_param(0));
        case UpgradeGuild:
            return RequestConsortiaUpgrade(static_cast<MSG_REQUEST_CONSORTIAUPGRADE::Kind>(_param(0)),
                                           static_cast<int>(_param(1)));
        case OpenGuildBoss: return RequestOpenConsortiaBoss(static_cast<int>(_param(0)));
        // The three ExpelMember types land here and differ only in their question; parameter 0
        // names the member to remove.
        default: return RequestConsortiaDelMember(_param(0));
    }
}

void ExitFrame::_afterCancel() {
    if (m_type == E_ExitFrameType::DifferentAccount && !PlatformImpl::getInstance()->ThirdLogin()) {
        LoginFrame::Instance()->ShowHalvexBtn(true);
    }
    // Cancelling still opens the social panel, but without the refuse flag that _confirm sets.
    if (m_type == E_ExitFrameType::RefuseGifts) SocialFrame::Instance()->DoExpand(true);
    ReturnTo(m_pOwner);
    const MSG_RESP_FINISHBATTLE* result = GetMainPlayer()->GetFinishBattle();
    // Reopened last, after the owner, and only if the report was up when the question appeared and
    // a battle result is still held.
    if (m_coversBattleReport && result) BattleReportFrame::Instance()->Show(*result, true);
}
