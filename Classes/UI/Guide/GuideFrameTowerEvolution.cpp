// The tower guide: from a finished tower that can change its kind to the list of the kinds it may become.
#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "UI/City/BuildEvolutionFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kNotInGuild = -1;
constexpr TextId kTowerBuilt{31501};
constexpr TextId kTowerKinds{31502};

enum Steps { kText = 0, kTowerHand = 1, kEvolutionHand = 2, kKinds = 3 };

}  // namespace

GuideFrameTowerEvolution* GuideFrameTowerEvolution::m_pThis = nullptr;

GuideFrameTowerEvolution* GuideFrameTowerEvolution::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameTowerEvolution::GuideFrameTowerEvolution() : FeatureGuide(GuideSub_TowerEvolution) {}

bool GuideFrameTowerEvolution::CheckBegin() {
    // Any id but -1 counts as guild membership. The bit is then finished without the guide being
    // shown.
    if (GetMainPlayer()->GetConsortiaId() != kNotInGuild) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    // FeatureGuideFor hands the building over through SetBuilding. Without one the guide stays
    // hidden but its bit is left open, so it can still begin later.
    if (!m_building) return false;
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameTowerEvolution::_doStep() {
    switch (m_subStep) {
        case kText:
            _deselect();
            _tellOfTheBuilding(kTowerBuilt);
            break;
        case kTowerHand:
            _closeAll();
            // The node is looked up when the hand is due, from the building that was kept, and the
            // camera is centred on it before the hand is set.
            m_node = _nodeOf(m_building);
            _centreCameraOn(m_node);
            _setHand(m_node);
            break;
        case kEvolutionHand:
            _closeAll();
            _select(m_building);
            _setHand(m_hudControl);
            break;
        case kKinds:
            _deselect();
            BuildEvolutionFrame::Instance()->Show(m_building);
            _text(m_leftBox, kTowerKinds, _target(BuildEvolutionFrame::Instance()->ui(), "CanvasMain.ItemsListBox"));
            break;
        // kKinds leaves m_subStep at 4, so the call after the list's text ends the guide here. The
        // return skips the increment.
        default: return Close(true);
    }
    ++m_subStep;
}
