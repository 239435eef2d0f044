/*
 * Leads the player through placing one hero on the arena's ground, in a ladder fight or in the
 * defence line-up. Both guides are step machines on a shared base, which finds the arena's
 * controls, selects the first hero, points at a zone and sends the hero to its middle. Selecting
 * has to come before sending, so the zone step does the first and the step after it the second.
 * The fight's guide runs inside an arena that is already open, while the defence guide starts in
 * the city, changes the game state and waits in CheckStep for the line-up to show.
 */
#include "UI/Guide/GuideFrameRacingBattle.h"

#include "App/GameLogic.h"
#include "Engine/Actions.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

using namespace engine::actions;

namespace {

constexpr float kZoneFocus = 200;    // the round focus on a zone, before the UI scale
constexpr float kZoneMargin = 7;     // a touch counts this many times the spot's size around it
// 200 / (1 + 7) gives a spot of 25 before the UI scale.
constexpr float kZoneSpot = kZoneFocus / (1 + kZoneMargin);  // so that the spot and its margin fill the focus
constexpr float kLineUpDelay = 0.2f;  // from leaving the city to the defence's line-up
constexpr int kAttackerSide = 0;
constexpr int kDefenderSide = 1;
constexpr int kGuideZone = 1;
// Where a city display that offers the arena's defence has its button; this one leaves the arena for the line-up.
constexpr const char* kDefenceButton = "ButtomCanvas.DefenseBtn";

// The first ladder fight.
constexpr TextId kFightTop{37010};
constexpr TextId kFightHeroes{37008};
constexpr TextId kFightZone{37011};
// Setting up the defence.
constexpr TextId kDefenceArena{37025};
constexpr TextId kDefenceAbout{37024};
constexpr TextId kDefenceHero{37012};
constexpr TextId kDefenceSave{37013};

ArenaScene* Arena() {
    return SceneManager::GetInstance()->GetArenaScene();
}

// Both tests are needed: the status alone does not tell whether the arena screen is on display.
bool ArenaShownIn(E_ARANA_STATUS status) {
    return IsShown(g_pArenaFrame) && g_pArenaFrame->GetStatus() == status;
}

}  // namespace

// ---- What both share

void ArenaGuide::Close(bool animate) {
    // The spot hangs on the guide's layout, so it is taken out before the guide closes. Clearing
    // the pointer makes the next _pointAtZone build a new one instead of using the removed node.
    if (m_zoneSpot) m_zoneSpot->removeFromParent();
    m_zoneSpot = nullptr;
    FeatureGuide::Close(animate);
}

D_Control* ArenaGuide::_arenaControl(const char* path) {
    return g_pArenaFrame ? GuideTarget("ArenaGuide", g_pArenaFrame->ui(), path) : nullptr;
}

D_Control* ArenaGuide::_firstHero() {
    auto* heroes = dynamic_cast<D_ListBox*>(_arenaControl("CanvasHero.ListBoxHero"));
    // An empty hero bar gives null, which the guides take as a sign to close or to skip the hero's
    // steps.
    if (!heroes || heroes->Count() == 0) return nullptr;
    return Controls(heroes->Data(0)).FindOptional("CanvasItem");
}

void ArenaGuide::_chooseFirstHero() {
    if (D_Control* hero = _firstHero(); hero && g_pArenaFrame) g_pArenaFrame->_choose(hero);
}

// Works out the zone's middle cell and hands its map position to the arena screen. If the scene,
// the zone, the map or the screen is missing, nothing is sent.
void ArenaGuide::_sendToZone(int side, int zone) {
    ArenaScene* arena = Arena();
    const CellTypeInfo* found = arena ? arena->GetCellTypeInfoByCamp(side, zone) : nullptr;
    IMap* map = arena ? arena->GetMapLayer() : nullptr;
    if (!found || !map || !g_pArenaFrame) return;
    // Whole-number division rounds towards the first cell: columns 10 to 17 give 10 + 7 / 2 = 13.
    const int column = found->x + (found->x2 - found->x) / 2;
    const int row = found->y + (found->y2 - found->y) / 2;
    const engine::Point middle = map->GetMapPositionByCell(0, column, row, true);
    g_pArenaFrame->SendHero(static_cast<int>(middle.x), static_cast<int>(middle.y), found);
}

void ArenaGuide::_saveDefence() {
    if (g_pArenaFrame) g_pArenaFrame->_checkClick();
}

// Puts an invisible-sized target over the zone's centre, so that the ordinary text and hand can
// point at a place on the map as they do at a control.
void ArenaGuide::_pointAtZone(D_Canvas* box, TextId text, int side, int zone) {
    ArenaScene* arena = Arena();
    if (!arena || !arena->GetCellTypeInfoByCamp(side, zone)) {
        // A map without that zone: the text alone, and any touch moves on.
        _text(box, text);
        return;
    }
    const float scale = D_UI::Instance()->GetScale();
    const engine::Point centre = arena->GetCellPosition(side, zone);
    // The spot is made once and then moved, so pointing again before the guide closes adds no
    // second child.
    if (!m_zoneSpot) {
        m_zoneSpot = engine::make<D_Canvas>(static_cast<int>(kZoneSpot * scale), static_cast<int>(kZoneSpot * scale));
        m_zoneSpot->setAnchorPoint({0.5f, 0.5f});
        m_zoneSpot->SetName("ZoneSpot");
        ui().Root()->addChild(m_zoneSpot);
    }
    // The cell's position is converted into the layout's own space because the spot is a child of
    // the layout, while the focus below uses the unconverted centre.
    m_zoneSpot->setPosition(ui().Root()->convertToNodeSpace(centre));
    m_zoneSpot->setVisible(true);
    _text(box, text, m_zoneSpot, true);
    // The focus is placed by its corner: at scale 1, a centre of (500, 300) puts it at (400, 200)
    // with sides of 200.
    const float focus = kZoneFocus * scale;
    PlayerGuide::Instance()->onSetSpriteAndPositionEx(focus, focus, {centre.x - focus / 2, centre.y - focus / 2}, true);
    m_touchMargin = kZoneMargin;
}

// ---- The first ladder fight

GuideFrameRacingBattle* GuideFrameRacingBattle::m_pThis = nullptr;

GuideFrameRacingBattle* GuideFrameRacingBattle::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameRacingBattle::GuideFrameRacingBattle() : ArenaGuide(GuideSub_RacingBattle) {}

// Begins during the fight's preparation, and when the bar has a hero to point at. It returns
// whether the guide is shown, unlike the defence guide, which returns false.
bool GuideFrameRacingBattle::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::ArenaBattle || !ArenaShownIn(E_ARANA_STATUS::Prepare))
        return false;
    if (!_firstHero()) return false;
    Show();
    return IsShow();
}

void GuideFrameRacingBattle::_doStep() {
    enum Steps { kTop = 0, kHeroes = 1, kHeroHand = 2, kZone = 3, kSend = 4 };
    // Tested before every step, because a hero can no longer be placed as the guide describes once
    // the preparation is over.
    if (!ArenaShownIn(E_ARANA_STATUS::Prepare)) return Close(true);  // the fight has gone on without the guide
    switch (m_subStep) {
        case kTop: _text(m_leftBox, kFightTop, _arenaControl("CanvasTop")); break;
        case kHeroes: _text(m_rightBox, kFightHeroes, _arenaControl("CanvasHero")); break;
        case kHeroHand:
            if (!_firstHero()) return Close(true);
            _setHand(_firstHero());
            break;
        case kZone:
            // The hero is selected here, on the step after the hand pointed at it, so that kSend
            // has a selected hero to send.
            _chooseFirstHero();
            _pointAtZone(m_leftBox, kFightZone, kAttackerSide, kGuideZone);
            break;
        case kSend:
            // The guide's own display is cleared first, then the hero is sent, and the guide ends
            // without waiting for the outcome.
            _closeAll();
            _sendToZone(kAttackerSide, kGuideZone);
            return Close(true);
        default: return Close(true);
    }
    ++m_subStep;
}

// ---- Setting up the defence

GuideFrameRacingSet* GuideFrameRacingSet::m_pThis = nullptr;

GuideFrameRacingSet* GuideFrameRacingSet::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameRacingSet::GuideFrameRacingSet() : ArenaGuide(GuideSub_RacingSet) {}

namespace {
enum SetSteps {
    kSetText = 0,
    kSetArenaHand = 1,
    kSetDefenceHand = 2,
    kSetLeave = 3,
    kSetAbout = 4,
    kSetHeroHand = 5,
    kSetZone = 6,
    kSetSave = 7,
    kSetClose = 8
};
}  // namespace

bool GuideFrameRacingSet::CheckBegin() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || _screenUp()) return false;
    m_building = _arena();
    if (!m_building) return false;
    Show();
    return false;  // the data step makes the guide current
}

// Resumes the one step that waits on a screen; other steps are left alone, so an update cannot run
// them early.
void GuideFrameRacingSet::CheckStep() {
    // The line-up is entered a moment after the city is left; the guide goes on once it shows.
    if (m_subStep == kSetAbout && IsShow() && ArenaShownIn(E_ARANA_STATUS::Placement)) _doStep();
}

void GuideFrameRacingSet::_doStep() {
    switch (m_subStep) {
        case kSetText:
            m_building = _arena();
            if (!m_building) return;
            _deselect();
            _tellOfTheBuilding(kDefenceArena);
            break;
        case kSetArenaHand: _pointAtBuilding(); break;
        case kSetDefenceHand:
            _select(m_building);
            // The display is asked afresh after the arena has been selected, and a missing button
            // is an expected result that leads to the branch below.
            m_hudControl = GameFrame::m_pThis ? GameFrame::m_pThis->ui().FindOptional(kDefenceButton) : nullptr;
            if (m_hudControl) {
                _setHand(m_hudControl);
                break;
            }
            // The city display offers no defence button for the arena: the guide goes on to the line-up itself.
            ++m_subStep;
            [[fallthrough]];
        case kSetLeave:
            _closeAll();
            _deselect();
            // The state changes after 0.2 seconds, while the counter moves to kSetAbout at once.
            // That step then returns without effect until the line-up is shown.
            ui().Root()->runAction(sequence({delay(kLineUpDelay), call([] {
                GameLogic::Instance()->SetGameState(E_Game_State::ArenaLineup);
            })}));
            break;
        case kSetAbout:
            if (!ArenaShownIn(E_ARANA_STATUS::Placement)) return;
            _text(m_rightBox, kDefenceAbout, _arenaControl("CanvasHero"));
            break;
        case kSetHeroHand:
            // With no hero to place, the hand and the zone are skipped and the guide goes on to
            // saving.
            if (!_firstHero()) return _goTo(kSetSave);
            _setHand(_firstHero());
            break;
        case kSetZone:
            _chooseFirstHero();
            _pointAtZone(m_leftBox, kDefenceHero, kDefenderSide, kGuideZone);
            break;
        case kSetSave:
            // The hero selected in kSetZone is sent now, before the text that points at the save
            // button.
            _sendToZone(kDefenderSide, kGuideZone);
            _text(m_leftBox, kDefenceSave, _arenaControl("CanvasCheck"), true);
            break;
        case kSetClose:
            // Saving comes before the hand points at the close button, so the line-up is stored
            // before the player is led out.
            _saveDefence();
            _setHand(_arenaControl("CloseImg"));
            break;
        // Reached after kSetClose: the arena screen is closed and the ladder's data requested
        // before the game state returns to the city.
        default:
            _closeAll();
            CloseIfPresent(g_pArenaFrame, false);
            GetMainPlayer()->GetRacingInfo();
            GameLogic::Instance()->SetGameState(E_Game_State::Home);
            _actedForTheTap();
            return Close(true);
    }
    ++m_subStep;
}
