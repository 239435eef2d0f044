// The best-of-three guide: offered once the battle power opens the mode, from the arena to the mode's first screen.
#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kAboutBest3{38016};
constexpr TextId kBest3Opened{38017};

enum Steps { kText = 0, kArenaHand = 1, kBest3Hand = 2, kOpen = 3 };

}  // namespace

GuideFrameLostBattleField* GuideFrameLostBattleField::m_pThis = nullptr;

GuideFrameLostBattleField* GuideFrameLostBattleField::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameLostBattleField::GuideFrameLostBattleField() : FeatureGuide(GuideSub_LostBattleField) {}

bool GuideFrameLostBattleField::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    if (!_arena() || !GetMainPlayer()->CheckName() || !IsPlayShow()) return false;
    m_building = _arena();
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameLostBattleField::_doStep() {
    switch (m_subStep) {
        case kText:
            m_building = _arena();
            if (!m_building) return;
            _deselect();
            _text(m_rightBox, kAboutBest3);
            break;
        case kArenaHand: _pointAtBuilding(); break;
        case kBest3Hand:
            _select(m_building);
            _setHand(_hud("ButtomCanvas.Best3Btn"));
            break;
        case kOpen:
            _deselect();
            GetMainPlayer()->GoToBest3Racing();
            _text(m_rightBox, kBest3Opened);
            _awaitOwnWindow();  // the teams' screen opens when the server answers
            break;
        default: return Close(true);
    }
    ++m_subStep;
}
