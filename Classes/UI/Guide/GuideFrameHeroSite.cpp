// The hero-site guide: the site built from the shop, and the first hero placed on it.
#include "App/GameLogic.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

// Guides the player through buying and placing the hero site, speeding up its construction and
// putting the first hero on it. _doStep shows one step at a time, while CheckStep compares the
// site's level and stored count with m_subStep and skips whatever is already done. The steps that
// place the building and speed it up do not advance, so CheckStep has to carry the guide past
// them. CheckBegin calls CheckStep before Show, so a half-finished site resumes at the fitting
// step.
constexpr const char* kGuide = "GuideFrameHeroSite";  // as it is named in reports of a missing target
constexpr uint16_t kHeroSite = 15;
constexpr TextId kBuildSite{37103};
constexpr TextId kSiteBuilt{37040};
constexpr TextId kPlaceHero{37041};

// CheckStep relies on this order: it compares steps with < and <= and moves the guide only
// forward.
enum Steps {
    kShopText = 0,
    kShopTab = 1,
    kShopCell = 2,
    kPlace = 3,
    kConfirm = 4,
    kSpeedHand = 5,
    kSpeed = 6,
    kBuiltText = 7,
    kSiteHand = 8,
    kFunctionHand = 9,
    kHeroList = 10,
    kPlaceFirst = 11,
    kCloseSite = 12,
};

Building* Site() {
    return GetMainPlayer()->GetBuildingByBaseId(kHeroSite);
}
bool HeroPlaced(const Building* site) {
    return site->GetStored() >= 1;
}
// Null while the site screen does not exist, or when the control found is not a list box.
D_ListBox* HeroList() {
    return HeroSiteFrame::m_pThis ? dynamic_cast<D_ListBox*>(GuideTarget(kGuide, HeroSiteFrame::m_pThis->ui(),
                                                                         "CanvasMain.ListBoxCanvs.HeroListBox"))
                                  : nullptr;
}
D_Control* FirstHero() {
    D_ListBox* list = HeroList();
    return list && list->Count() > 0 ? GuideTarget(kGuide, list->Data(0), "HeroCanvs") : nullptr;
}

}  // namespace

GuideFrameHeroSite* GuideFrameHeroSite::m_pThis = nullptr;

GuideFrameHeroSite* GuideFrameHeroSite::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameHeroSite::GuideFrameHeroSite() : FeatureGuide(GuideSub_HeroSite) {}

bool GuideFrameHeroSite::CheckBegin() {
    // A built site that already holds a hero leaves nothing to teach, so the guide is marked
    // finished without being shown.
    if (const Building* site = Site(); site && site->GetLvl() > 0 && HeroPlaced(site)) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    const int32_t bits = StepManager::Instance()->GetGuideBits();
    // The hero-altar guide must be finished first. Negative bits are refused before the mask is
    // tried, because a value such as -1 has all its bits set and would pass as finished.
    if (bits < 0 || (bits & GuideSub_HeroAltar) == 0 || FrameManager::Instance()->IsShowPop()) return false;
    if (GameLogic::Instance()->GetState() != E_Game_State::Home) return false;
    m_subStep = 0;
    CheckStep();
    Show();
    return false;
}

void GuideFrameHeroSite::CheckStep() {
    const int before = m_subStep;
    Building* site = Site();
    if (site && site->GetLvl() > 0) {
        // A built site without a hero resumes at step 7. With a hero placed, whatever step below
        // 12 was current gives way to kCloseSite, which ends the guide.
        if (!HeroPlaced(site) && m_subStep < kBuiltText) m_subStep = kBuiltText;
        if (HeroPlaced(site) && m_subStep < kCloseSite) m_subStep = kCloseSite;
    } else if (site && m_subStep <= kConfirm) {
        // Placed but still at level 0: after kConfirm, step 4 becomes 5 and the speed-up is
        // offered. Steps 5 and 6 are left alone, so the hand is not set again at each check.
        m_subStep = kSpeedHand;
    }
    if (m_subStep == before) return;
    // Reached only when the step has changed, which needs a site, so m_building is never set to
    // null here.
    m_building = site;
    if (IsShow()) _doStep();
}

void GuideFrameHeroSite::_initData() {
    // Cleared before the base sets up its data, so that a new run does not begin with the node of
    // the last one.
    m_node = nullptr;
    FeatureGuide::_initData();
}

void GuideFrameHeroSite::Close(bool animate) {
    FeatureGuide::Close(animate);
    // Cleared only after the base has closed, so the base still finds the node while it does its
    // work.
    m_node = nullptr;
}

void GuideFrameHeroSite::_doStep() {
    switch (m_subStep) {
        case kShopText:
            PlayerGuide::Instance()->SetVisible(true, false);
            _text(m_centreBox, kBuildSite, _hud("CanvasShop.ShopCanvs"), true);
            break;
        case kShopTab: _pointAtShopTabs(); break;
        case kShopCell:
            if (!_pointAtShopCell(kHeroSite)) return Close(true);
            break;
        case kPlace:
            if (!_startPlacing(kHeroSite)) return;
            break;
        // The step stays at kConfirm until CheckStep finds the new site among the player's
        // buildings.
        case kConfirm: _home()->DoBuildingCreate(); return;
        case kSpeedHand:
            m_building = Site();
            if (!m_building) return;
            // The site may have been completed in the meantime; the speed-up is then left out.
            if (m_building->GetLvl() > 0) return _goTo(kBuiltText);
            _pointAtSpeedUp(m_building);
            break;
        // The guide waits at step 6 until CheckStep sees the level rise above 0 and moves to
        // kBuiltText.
        case kSpeed: GetMainPlayer()->SpeedBuilding(m_building->GetID()); return;
        case kBuiltText:
            _deselect();
            _tellOfTheBuilding(kSiteBuilt);
            break;
        case kSiteHand: _pointAtBuilding(); break;
        case kFunctionHand:
            _select(m_building);
            _setHand(m_hudControl);
            break;
        case kHeroList:
            if (m_handLayer) m_handLayer->removeAllChildren();
            HeroSiteFrame::Instance()->Show(m_building);
            _deselect();
            // With no hero to place the guide ends. This test also guarantees that the list exists
            // and has a row, which the Data(0) call for the card depends on.
            if (!FirstHero()) return Close(true);
            _text(m_rightBox, kPlaceHero, HeroList()->Data(0), true);
            break;
        case kPlaceFirst:
            // The cell's tag is the id of the hero to place. If the list has emptied since the
            // last step, nothing is placed, but the hand still goes to CloseImg.
            if (D_Control* hero = FirstHero()) GetMainPlayer()->SetHeroBase(m_building->GetID(), hero->getTag());
            _closeAll();
            _setHand(_target(HeroSiteFrame::Instance()->ui(), "CloseImg"));
            break;
        default:
            // Besides a tap on CloseImg, CheckStep leads here when it finds a hero on the site
            // before step 12, so the screen is closed only if present.
            CloseIfPresent(HeroSiteFrame::m_pThis, false);
            _actedForTheTap();
            return Close(true);
    }
    ++m_subStep;
}
