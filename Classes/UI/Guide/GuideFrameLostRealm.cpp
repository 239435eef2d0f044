// The sand table's guide, offered once the battle power opens the mode: from the gate on the city map into the table,
// where it points at the team and sends it out.
#include "App/GameLogic.h"
#include "Guide/HomeCamera.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/SandTable/STMainFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kAboutTable{38018};
constexpr TextId kTheTeam{38019};
constexpr TextId kTeamSent{38020};

enum Steps { kText = 0, kGateHand = 1, kEnter = 2, kTeamHand = 3, kDeploy = 4 };

INode* Gate() {
    IMap* map = HomeMap();
    return map ? map->GetMapNode(static_cast<int>(HomeLandmark::SandTableGate)) : nullptr;
}

}  // namespace

GuideFrameLostRealm* GuideFrameLostRealm::m_pThis = nullptr;

GuideFrameLostRealm* GuideFrameLostRealm::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameLostRealm::GuideFrameLostRealm() : FeatureGuide(GuideSub_LostRealm) {}

bool GuideFrameLostRealm::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    if (!GetMainPlayer()->CheckName() || !IsPlayShow()) return false;
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameLostRealm::CheckStep() {
    if (m_subStep != kEnter || !IsShown(STMainFrame::m_pThis)) return;
    m_subStep = kTeamHand;
    if (IsShow()) _doStep();
}

void GuideFrameLostRealm::_doStep() {
    switch (m_subStep) {
        case kText:
            if (!Gate()) return;
            _textAbout(m_centreBox, kAboutTable, Gate());
            break;
        case kGateHand:
            if (!Gate()) return;
            _setHand(Gate());
            break;
        case kEnter:
            _closeAll();
            _home()->TouchMap(static_cast<int>(HomeArea::SandTableGate), 0, 0, nullptr);
            return;  // the table's display moves the guide on
        case kTeamHand:
            if (!STMainFrame::m_pThis) return;
            _text(m_rightBox, kTheTeam, STMainFrame::m_pThis->ui().Find("TeamCanvas"), true);
            break;
        case kDeploy:
            if (STMainFrame::m_pThis) STMainFrame::m_pThis->OnDeployTeam();
            _text(m_rightBox, kTeamSent);
            break;
        default: return Close(true);
    }
    ++m_subStep;
}
