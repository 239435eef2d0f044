// The hero-altar guide: the city centre to level 3, the altar built, and a first hero recruited there.
#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Guide/GuidePayment.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

// Leads the player through raising the city centre to level 3, building the altar and recruiting a
// hero. _doStep shows the step in m_subStep and moves to the next, but the steps that start an
// upgrade, a speed-up or a building return without advancing. CheckStep moves those on, by reading
// the state of the centre and the altar. CheckBegin also runs it before Show, to pick the starting
// step. m_building is the centre in the first part of the walk and the altar in the second.
constexpr uint16_t kRecruitHero = 503;  // the hero that the guide's first recruit needs
constexpr int kCentreLevelForAltar = 3;
constexpr int kRecruitTab = 6;
constexpr int kRecruitRow = 2;
constexpr TextId kWelcome{37071};
constexpr TextId kAltarNext{37067};
constexpr TextId kOpenShop{37039};
constexpr TextId kHeroScreen{37028};
constexpr TextId kRecruitHere{37029};
constexpr TextId kRecruitKind{37030};

// The values must keep the order of the walk, because CheckStep compares them with <= to tell
// which steps the state of the city has made needless.
enum Steps {
    kWelcomeText = 0,
    kCentreHand = 1,
    kUpgradeHand = 2,
    kUpgrade = 3,
    kSpeedHand = 4,
    kSpeed = 5,
    kAltarText = 6,
    kShopHand = 7,
    kShopTab = 8,
    kShopCell = 9,
    kPlace = 10,
    kConfirm = 11,
    kAltarSpeedHand = 12,
    kAltarSpeed = 13,
    kAltarBuilt = 14,
    kAltarHand = 15,
    kFunctionHand = 16,
    kHeroScreenText = 17,
    kRecruitText = 18,
    kKindText = 19,
    kRecruit = 20,
    kClose = 21,
};

Building* Centre() {
    return GetMainPlayer()->GetCityCenter();
}
Building* Altar() {
    return GetMainPlayer()->GetBuildingByBaseId(kHeroAltar);
}
bool OwnsRecruitHero() {
    const auto& heroes = GetMainPlayer()->GetHeroes();
    return std::ranges::any_of(heroes, [](const auto& entry) { return entry.second->GetBaseID() == kRecruitHero; });
}
// The centre may still be raised by the guide: at most level 2, and not yet being raised to 2.
bool CentreToRaise(const Building* centre) {
    // With the limit at 3, level 1 passes whether or not work is running, level 2 passes only
    // while idle, and level 3 fails. The pointer must not be null.
    return centre->GetLvl() < kCentreLevelForAltar - 1 ||
           (centre->GetLvl() == kCentreLevelForAltar - 1 && !centre->IsWorking());
}

}  // namespace

GuideFrameHeroAltar* GuideFrameHeroAltar::m_pThis = nullptr;

GuideFrameHeroAltar* GuideFrameHeroAltar::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameHeroAltar::GuideFrameHeroAltar() : FeatureGuide(GuideSub_HeroAltar) {}

bool GuideFrameHeroAltar::CheckBegin() {
    // A player without hero 503 is not shown the guide: it is reported finished at once, before
    // the game state is looked at.
    if (!OwnsRecruitHero()) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || FrameManager::Instance()->IsShowPop()) return false;
    m_subStep = 0;
    // Stays false on a run that starts with the altar already there, since kAltarText is then
    // passed over and kAltarBuilt has to show the card.
    m_hallExplained = false;
    // Lets the guide open on the right step: with the centre at level 3, a missing altar gives
    // kAltarText and an existing one kAltarBuilt.
    CheckStep();
    Show();
    return false;
}

bool GuideFrameHeroAltar::IsFinish() {
    const Building* centre = Centre();
    const Building* altar = Altar();
    // Not finished while the centre is at level 2 or below, or the altar is missing or still at
    // level 0. If there is no centre, the altar alone decides.
    if ((centre && centre->GetLvl() <= kCentreLevelForAltar - 1) || !altar || altar->GetLvl() == 0) return false;
    return !IsShow();
}

void GuideFrameHeroAltar::CheckStep() {
    // Kept so that _doStep runs only on a change; otherwise a check with no news would show the
    // current step again and advance it without a tap.
    const int before = m_subStep;
    const Building* centre = Centre();
    if (!centre) return;
    if (centre->GetLvl() == kCentreLevelForAltar - 1) {
        m_building = Centre();
        // Work on a level 2 centre is the raise to 3 under way, so steps 0 to 3, which ask for it,
        // are passed over.
        if (centre->IsWorking() && m_subStep <= kUpgrade) m_subStep = kSpeedHand;
    } else if (centre->GetLvl() >= kCentreLevelForAltar) {
        m_building = Altar();
        if (!m_building) {
            if (m_subStep <= kSpeed) m_subStep = kAltarText;
        } else if (m_subStep == kConfirm) {
            // Straight after kConfirm the altar has just been placed, so step 11 goes to the
            // speed-up at 12. From an earlier step, such as 0, an existing altar leads to 14
            // instead.
            m_subStep = kAltarSpeedHand;
        } else if (m_subStep <= kAltarSpeed) {
            m_subStep = kAltarBuilt;
        }
    }
    if (m_subStep != before && IsShow()) _doStep();
}

void GuideFrameHeroAltar::_doStep() {
    switch (m_subStep) {
        case kWelcomeText: _text(m_centreBox, kWelcome); break;
        case kCentreHand:
            if (m_centreBox) m_centreBox->setVisible(false);
            m_building = Centre();
            _centreCameraOn(_nodeOf(m_building));
            _setHand(_nodeOf(m_building));
            break;
        case kUpgradeHand:
            _select(m_building);
            if (!CentreToRaise(m_building)) return _goTo(kAltarBuilt);
            _setHand(_hud("ButtomCanvas.UpgradeBtn"));
            break;
        case kUpgrade:
            if (!CentreToRaise(m_building)) return _goTo(kAltarBuilt);
            // The step stays at kUpgrade until CheckStep finds the centre at level 2 and working,
            // and moves on to kSpeedHand.
            GuidedUpgrade(*m_building);
            return;
        case kSpeedHand:
            if (m_building->GetLvl() >= kCentreLevelForAltar) return _goTo(kAltarBuilt);
            // With no work running there is nothing to speed up, so the step waits and sets no
            // hand.
            if (!m_building->IsWorking()) return;
            _setHand(_hud("ButtomCanvas.SpeedBtn"));
            break;
        case kSpeed:
            if (m_building->GetLvl() >= kCentreLevelForAltar) return _goTo(kAltarBuilt);
            // No advance here either: once the centre reads level 3, CheckStep takes step 5 to
            // kAltarText, or to kAltarBuilt if there is an altar.
            GetMainPlayer()->SpeedBuilding(m_building->GetID());
            return;
        case kAltarText:
            if (Centre()->GetLvl() < kCentreLevelForAltar) return;
            if (Altar()) return _goTo(kAltarBuilt);
            _deselect();
            _text(m_centreBox, kAltarNext);
            m_hallExplained = true;
            break;
        case kShopHand:
            PlayerGuide::Instance()->SetVisible(true, false);
            _text(m_centreBox, kOpenShop, _hud("CanvasShop.ShopCanvs"), true);
            break;
        case kShopTab: _pointAtShopTabs(); break;
        case kShopCell:
            // No altar on sale: nothing to point at, and nothing more to guide.
            if (!_pointAtShopCell(kHeroAltar)) return Close(true);
            break;
        case kPlace:
            if (!_startPlacing(kHeroAltar)) return;
            break;
        case kConfirm:
            _closeAll();
            // CheckStep tests for exactly this step when the new altar appears, so m_subStep must
            // still be kConfirm by then.
            _home()->DoBuildingCreate();
            return;
        case kAltarSpeedHand:
            m_building = Altar();
            if (!m_building) return;
            // An altar that is already up passes through kAltarSpeed, which makes no speed-up call
            // for it and jumps on to kAltarBuilt.
            if (m_building->GetLvl() > 0) return _goTo(kAltarSpeed);
            _pointAtSpeedUp(m_building);
            break;
        case kAltarSpeed:
            if (m_building->GetLvl() == 0) GetMainPlayer()->SpeedBuilding(m_building->GetID());
            // The level is read again after the call, so an altar completed at once moves on from
            // here; otherwise the guide waits for CheckStep.
            if (m_building->GetLvl() > 0) return _goTo(kAltarBuilt);
            return;
        case kAltarBuilt:
            _closeAll();
            _deselect();
            // The card said what the hall is for before the player bought it on this walk: it is not said again,
            // word for word, once the hall stands, and the hand goes on to it.
            if (m_hallExplained) return _goTo(kAltarHand);
            _text(m_centreBox, kAltarNext);
            break;
        case kAltarHand:
            _closeAll();
            m_building = Altar();
            if (!m_building) return;
            _centreCameraOn(_nodeOf(m_building));
            _setHand(_nodeOf(m_building));
            break;
        case kFunctionHand:
            _select(m_building);
            if (m_curBox) m_curBox->setVisible(false);
            _setHand(_hud("ButtomCanvas.FunctionBtn"));
            break;
        case kHeroScreenText:
            HeroFrame::Instance()->Show();
            PlayerGuide::Instance()->SetVisible(false, true);
            _text(m_leftBox, kHeroScreen);
            break;
        case kRecruitText:
            _text(m_leftBox, kRecruitHere, _target(HeroFrame::Instance()->ui(), "HeroMainCanvs.CashRecruitCanvs"),
                  true);
            break;
        case kKindText:
            HeroFrame::Instance()->ChangeTab(kRecruitTab, false);
            _text(m_leftBox, kRecruitKind, HeroFrame::Instance()->GetRecruitHVTypeListItem(kRecruitRow), true);
            break;
        case kRecruit:
            // The guide makes the recruit itself, then clears the cards and points at the way out
            // of the screen.
            HeroFrame::Instance()->GuideRecruitHero();
            _closeAll();
            _setHand(_target(HeroFrame::Instance()->ui(), "CloseImg"));
            break;
        default:
            // kClose ends here: the guide closes the hero screen in answer to the tap on CloseImg,
            // then closes itself.
            CloseIfPresent(HeroFrame::m_pThis, false);
            _actedForTheTap();
            return Close(true);
    }
    ++m_subStep;
}
