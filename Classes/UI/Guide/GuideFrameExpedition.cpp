// The league guide: offered once the battle power opens the league, from the arena to the choice of heroes.
#include "App/GameLogic.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

// Walks the player from the arena in the city to the league screen and opens the choice of heroes
// there. CheckBegin tests the conditions and shows the guide; _doStep then handles one step per
// call and leaves m_subStep on the next. Both work on m_building, which holds the arena for the
// selection and the hand.
constexpr TextId kAboutLeague{38013};
constexpr TextId kChooseHeroes{38014};
constexpr TextId kHeroesChosen{38015};

enum Steps { kText = 0, kArenaHand = 1, kLeagueHand = 2, kChooseHand = 3, kChoose = 4 };

}  // namespace

GuideFrameExpedition* GuideFrameExpedition::m_pThis = nullptr;

GuideFrameExpedition* GuideFrameExpedition::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameExpedition::GuideFrameExpedition() : FeatureGuide(GuideSub_Expedition) {}

bool GuideFrameExpedition::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    if (!_arena() || !GetMainPlayer()->CheckName() || !IsPlayShow()) return false;
    m_building = _arena();
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameExpedition::_doStep() {
    switch (m_subStep) {
        case kText:
            m_building = _arena();
            // Without an arena the step stays at kText, so a later call tries again.
            if (!m_building) return;
            _deselect();
            _text(m_rightBox, kAboutLeague);
            break;
        case kArenaHand: _pointAtBuilding(); break;
        case kLeagueHand:
            _select(m_building);
            _setHand(_hud("ButtomCanvas.LeagueBtn"));
            break;
        case kChooseHand:
            _deselect();
            // Shown before the card, because the card's target is looked up in this screen's ui.
            LeagueFrame::Instance()->Show();
            _text(m_rightBox, kChooseHeroes,
                  _target(LeagueFrame::Instance()->ui(), "CanvsMain.CanvasPage_1.SelectHero"), true);
            break;
        case kChoose:
            // The guide opens the choice itself, after the card on SelectHero. The step then
            // becomes 5, which falls to default and closes the guide.
            LeagueFrame::Instance()->OnSelectHero();
            _text(m_rightBox, kHeroesChosen);
            break;
        default: return Close(true);
    }
    ++m_subStep;
}
