// The arena guide: from the finished arena to its ladder, which shows sparring partners while the guide runs, and on to
// the line-ups.
#include "App/GameLogic.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kArenaBuilt{37003};
constexpr TextId kChallenges{37005};
constexpr TextId kHonour{37006};
constexpr TextId kLineUp{37007};
constexpr const char* kChallengesRow = "CanvasMain.CanvsTop.CanvasTime";
constexpr const char* kRankBlock = "CanvasMain.CanvsTop.CanvasRight";
constexpr const char* kOpponents = "CanvasMain.CanvasEnemy";
constexpr const char* kReports = "CanvasMain.CanvsTop.CanvasReport.ListBoxReport";

enum Steps {
    kText = 0,
    kArenaHand = 1,
    kEnterHand = 2,
    kEnter = 3,
    kChallengesText = 4,
    kHonourText = 5,
    kLineUpHand = 6
};

D_Control* InLadder(std::string_view path) {
    return g_pRacingFrame ? GuideTarget("GuideFrameRacing", g_pRacingFrame->ui(), path) : nullptr;
}

// The log's line that no fight has been fought yet, which a card over the empty log leaves readable.
const engine::Node* EmptyLog() {
    const auto* log = dynamic_cast<const D_ListBox*>(InLadder(kReports));
    const D_Label* line = log ? log->GetEmptyLine() : nullptr;
    return line && line->IsVisibleEx() ? line : nullptr;
}

}  // namespace

GuideFrameRacing* GuideFrameRacing::m_pThis = nullptr;

GuideFrameRacing* GuideFrameRacing::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameRacing::GuideFrameRacing() : FeatureGuide(GuideSub_Racing) {}

bool GuideFrameRacing::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    m_building = _arena();
    if (!m_building) return false;
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameRacing::CheckStep() {
    if (m_subStep == kChallengesText && IsShow()) _doStep();
}

void GuideFrameRacing::_doStep() {
    switch (m_subStep) {
        case kText:
            _deselect();
            _tellOfTheBuilding(kArenaBuilt);
            break;
        case kArenaHand: _pointAtBuilding(); break;
        case kEnterHand:
            _select(m_building);
            _setHand(m_hudControl);
            break;
        case kEnter:
            if (m_handLayer) m_handLayer->removeAllChildren();
            _deselect();
            GetMainPlayer()->GetRacingInfo();  // the ladder opens on the answer
            PlayerGuide::Instance()->SetVisible(false, true);
            break;
        // Each card leaves in sight the challenges left with their clock and the sparring partners under them, over the
        // empty log, whose line stays readable: a card over the partners would cut their names at its edge. The second
        // points at the rank with the honour it earns and the time to the next prize, the third at the line-up's button
        // beside them.
        case kChallengesText:
            if (!IsShown(g_pRacingFrame)) return;
            _text(m_rightBox, kChallenges, InLadder(kChallengesRow), false,
                  {InLadder(kChallengesRow), InLadder(kOpponents), EmptyLog()});
            break;
        case kHonourText:
            _text(m_rightBox, kHonour, InLadder(kRankBlock), false,
                  {InLadder(kChallengesRow), InLadder(kOpponents), EmptyLog()});
            break;
        case kLineUpHand:
            _text(m_rightBox, kLineUp, InLadder("CanvasMain.CanvsTop.CanvasRight.CanvasSet"), true,
                  {InLadder(kChallengesRow), InLadder(kOpponents), EmptyLog()});
            break;
        default:
            CloseIfPresent(g_pRacingFrame, false);
            RacingSetting::Instance()->Show();
            _actedForTheTap();
            return Close(true);
    }
    ++m_subStep;
}
