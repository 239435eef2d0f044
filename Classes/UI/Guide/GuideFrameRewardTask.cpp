// The bounty guide: from the bulletin board on the city map, through opening the board, to the first bounty set about.
#include "App/GameLogic.h"
#include "Guide/HomeCamera.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kGuide = "GuideFrameRewardTask";  // as it is named in reports of a missing target
constexpr int kBulletinBoard = 2;                       // of the city map's decorations
constexpr TextId kAboutBounties{38001};
constexpr TextId kBoardOpen{38002};

// Null when there is no city map, which makes the steps that need the board wait.
INode* BulletinBoard() {
    IMap* map = HomeMap();
    return map ? map->GetMapNode(kBulletinBoard) : nullptr;
}

RewardTaskFrame& Board() {
    return *RewardTaskFrame::Instance();
}

// Finds the first cell of the list's first row. It is null while the board is hidden or its list
// is empty, and CheckStep uses that to tell when there is a bounty to point at.
D_Control* FirstBounty() {
    if (!IsShown(RewardTaskFrame::m_pThis)) return nullptr;
    auto* grid = dynamic_cast<D_ListBox*>(GuideTarget(kGuide, Board().ui(), "CanvasMain.ListBoxReward"));
    return grid && grid->Count() > 0 ? GuideTarget(kGuide, grid->Data(0), "ListRow.CanvasItem_1") : nullptr;
}

}  // namespace

GuideFrameRewardTask* GuideFrameRewardTask::m_pThis = nullptr;

GuideFrameRewardTask* GuideFrameRewardTask::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameRewardTask::GuideFrameRewardTask() : FeatureGuide(GuideSub_RewardTask) {}

bool GuideFrameRewardTask::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    if (!GetMainPlayer()->CheckName()) return false;
    m_subStep = kText;
    CheckStep();
    Show();
    return IsShow();
}

// The tests read m_subStep and write to next, so one call passes at most one stage. A board found
// open at kConfirm leads to kBoardText, and its first bounty is looked for there, not in the same
// pass.
void GuideFrameRewardTask::CheckStep() {
    int next = m_subStep;
    // This move has no condition of its own: an update that arrives during kOpen is taken as the
    // confirmation having appeared.
    if (m_subStep == kOpen) next = kConfirmHand;
    if (m_subStep == kConfirm && Board().IsOpen()) next = kBoardText;
    if (m_subStep == kBoardText && FirstBounty()) next = kBountyHand;
    _moveTo(next);
}

void GuideFrameRewardTask::_doStep() {
    switch (m_subStep) {
        case kText:
            if (!BulletinBoard()) return;
            _textAbout(m_centreBox, kAboutBounties, BulletinBoard());
            break;
        case kBoardHand:
            _closeAll();
            if (!BulletinBoard()) return;
            _setHand(BulletinBoard());
            break;
        case kOpen:
            _closeAll();
            // A board that is already open needs no confirmation, so those steps are skipped.
            if (Board().IsOpen()) return _goTo(kBoardText);
            Board().OnMapBulletinBoardClick();
            return;  // the confirmation that opens moves the guide on
        case kConfirmHand: _setHand(_target(AlertFrame::Instance()->ui(), "CanvasMain.SubMitCanvas")); break;
        case kConfirm:
            _closeAll();
            // The counter stays at kConfirm until CheckStep finds the board open.
            Board().DoGoOpenRewardTask();
            CloseIfPresent(AlertFrame::m_pThis, false);
            return;  // the dealt board moves the guide on
        case kBoardText:
            // Showing the board can move the guide on before the call returns, hence the test that
            // follows: without it the older text would be put over the newer step.
            Board().Show();
            if (m_subStep != kBoardText) return;  // the board's list has moved the guide on already
            _text(m_centreBox, kBoardOpen);
            // Returns without counting on, because CheckStep leaves this step when the first
            // bounty is there.
            return;
        case kBountyHand:
            if (!FirstBounty()) return;
            _setHand(FirstBounty());
            break;
        case kGoHand: _setHand(_target(Board().ui(), "CanvasMain.InfoCanvs.GoCanvas")); break;
        default: {
            // The button is looked up before the guide's display is cleared, and then handed to
            // DoGoUp as the control that was tapped.
            D_Control* go = _target(Board().ui(), "CanvasMain.InfoCanvs.GoCanvas");
            _closeAll();
            Board().DoGoUp(go);
            _actedForTheTap();
            return Close(true);
        }
    }
    ++m_subStep;
}
