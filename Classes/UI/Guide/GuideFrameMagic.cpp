// The spell guide: the city centre to level 2, then the spell room built, and a first spell bought there.
#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Guide/GuidePayment.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kGuide = "GuideFrameMagic";  // as it is named in reports of a missing target
// The comparisons below treat a city centre under this level as still in the first half of the
// guide, so level 1 stays there and level 2 moves on to the spell room.
constexpr int kCentreLevelForSpells = 2;
constexpr TextId kRaiseCentre{37062};
constexpr TextId kBuildSpellRoom{37070};
constexpr TextId kSpellRoomBuilt{37001};
constexpr TextId kBuySpell{37002};
constexpr const char* kSpellList = "CanvasMain.CanvasMagic.ListBoxMagicInfo";
constexpr const char* kBottleList = "CanvasMain.CanvasTop.ListBoxMagic";
constexpr const char* kSpellsHint = "CanvasMain.CanvasMagic.LabelHint";

// The numeric order carries meaning: CheckStep and _doStep compare steps with < and <=. Steps
// below kRoomStart concern the city centre, those up to kConfirm come before the spell room
// exists, and those up to kRoomSpeed before it is finished. A new step has to be placed inside the
// range it belongs to.
enum Steps {
    kCentreText = 0,
    kCentreHand = 1,
    kCentreUpgradeHand = 2,
    kCentreUpgrade = 3,
    kCentreSpeedHand = 4,
    kCentreSpeed = 5,
    kRoomStart = 6,
    kShopHand = 7,
    kShopTab = 8,
    kShopCell = 9,
    kPlace = 10,
    kConfirm = 11,
    kRoomSpeedHand = 12,
    kRoomSpeed = 13,
    kRoomBuilt = 14,
    kRoomHand = 15,
    kFunctionHand = 16,
    kPropList = 17,
    kBuy = 18,
    kCloseHand = 19,
    kClose = 20,
};

Building* Centre() {
    return GetMainPlayer()->GetCityCenter();
}
Building* SpellRoom() {
    return GetMainPlayer()->GetBuildingByBaseId(kSpellRoom);
}
// This is the guide's measure of success: it stops the guide from starting, ends the wait at kBuy
// and lets kCloseHand go on.
bool OwnsSpell() {
    return !GetMainPlayer()->GetSpellState().props.empty();
}

// The first card of a spell that the room brews at its level: the list also shows spells that need a bigger room,
// and a tap on one of those buys nothing.
D_Control* FirstBrewable(const Building* room) {
    // With the prop room closed the list stays null, and the loop condition then ends the search
    // at once with a null result.
    const auto* list =
        g_pPropRoomFrame ? dynamic_cast<D_ListBox*>(GuideTarget(kGuide, g_pPropRoomFrame->ui(), kSpellList)) : nullptr;
    for (int index = 0; list && room && index < list->Count(); ++index) {
        D_Control* card = GuideTarget(kGuide, list->Data(index), "CanvasItem");
        // The card's tag holds the spell's id, and kBuy passes the same tag to BuyMagicProps.
        const T_MagicInfo* spell =
            card ? StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(card->getTag())) : nullptr;
        // With a room at level 1, a card whose BuildLevel is 2 is passed over and the next one
        // with BuildLevel 1 is returned.
        if (spell && spell->BuildLevel <= room->GetLvl()) return card;
    }
    return nullptr;
}

}  // namespace

GuideFrameMagic* GuideFrameMagic::m_pThis = nullptr;

GuideFrameMagic* GuideFrameMagic::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameMagic::GuideFrameMagic() : FeatureGuide(GuideSub_Magic) {}

bool GuideFrameMagic::CheckBegin() {
    // A player who already has a spell needs no lesson, so the guide's bit is marked finished
    // without showing anything.
    if (OwnsSpell()) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    if (GameLogic::Instance()->GetState() != E_Game_State::Home || FrameManager::Instance()->IsShowPop()) return false;
    // CheckStep works out from step 0 how far the city has come, and the line after it rounds that
    // down to the start of a half. A centre being raised from level 1 gives 4, which becomes 0; a
    // level 2 centre with an unfinished room gives 12, which becomes 6. The explaining text is
    // thus shown first, and the steps skip what is already done.
    m_subStep = 0;
    CheckStep();
    m_subStep = m_subStep < kRoomStart ? 0 : kRoomStart;
    Show();
    return false;  // the data step makes the guide current
}

// Brings the step into line with the model after a change in the city or the spells. The moves go
// forward, and a missing centre counts as one that needs no more raising.
void GuideFrameMagic::CheckStep() {
    const int before = m_subStep;
    const Building* centre = Centre();
    if (centre && centre->GetLvl() < kCentreLevelForSpells) {
        // Level 1 and working means that the upgrade to level 2 is running, so the steps that ask
        // for it are skipped.
        if (centre->GetLvl() == 1 && centre->IsWorking() && m_subStep < kCentreSpeedHand) m_subStep = kCentreSpeedHand;
    } else if (m_subStep < kRoomStart) {
        m_subStep = kRoomStart;
    }
    if (!OwnsSpell()) {
        if (const Building* room = SpellRoom()) {
            // A room at level 0 is still being built. From kConfirm, step 11, the guide goes to 12
            // for such a room, or to 14 when the room is already finished.
            if (room->GetLvl() == 0 && m_subStep <= kConfirm) m_subStep = kRoomSpeedHand;
            if (room->GetLvl() > 0 && m_subStep <= kRoomSpeed) m_subStep = kRoomBuilt;
        }
    } else if (m_subStep >= 1 && m_subStep <= kBuy) {
        // The bought spell has arrived: a guide waiting at 18 goes to 19 and points at the way
        // out.
        m_subStep = kCloseHand;
    }
    // Without this return, an update that changes nothing would run the current step again and
    // could repeat its request, such as the purchase at kBuy.
    if (m_subStep == before) return;
    // The building follows the half the guide has reached, because the later steps read m_building
    // and not the centre or room afresh.
    m_building = m_subStep < kRoomStart ? Centre() : SpellRoom();
    if (IsShow()) _doStep();
}

// Runs the current step. A case that breaks moves the counter on, so the next call runs the
// following step; a case that returns leaves the counter where it is, for CheckStep or a later
// call, unless it went elsewhere through _goTo.
void GuideFrameMagic::_doStep() {
    Building* centre = Centre();
    switch (m_subStep) {
        case kCentreText:
            m_building = centre;
            if (!centre || centre->GetLvl() >= kCentreLevelForSpells) return _goTo(kRoomStart);
            _text(m_centreBox, kRaiseCentre);
            break;
        case kCentreHand:
            _closeAll();
            _centreCameraOn(_nodeOf(m_building));
            _setHand(_nodeOf(m_building));
            break;
        case kCentreUpgradeHand:
            _select(m_building);
            _closeAll();
            // The upgrade may have begun or ended since the hand pointed at the centre, so the
            // level is tested again before asking for it.
            if (m_building->GetLvl() > 1) return _goTo(kRoomStart);
            if (m_building->GetLvl() == 1 && m_building->IsWorking()) return _goTo(kCentreSpeedHand);
            _setHand(_hud("ButtomCanvas.UpgradeBtn"));
            break;
        case kCentreUpgrade:
            if (m_building->GetLvl() > 1) return _goTo(kRoomStart);
            if (m_building->GetLvl() == 1 && m_building->IsWorking()) return _goTo(kCentreSpeedHand);
            // The step stays at kCentreUpgrade until CheckStep sees the centre working, which
            // gives 4, or at level 2, which gives 6.
            GuidedUpgrade(*m_building);
            return;
        case kCentreSpeedHand:
            if (m_building->GetLvl() > 1) return _goTo(kRoomStart);
            // An idle centre at level 1 has no work to speed up, so the step waits.
            if (m_building->GetLvl() == 1 && !m_building->IsWorking()) return;
            _closeAll();
            _setHand(_hud("ButtomCanvas.SpeedBtn"));
            break;
        case kCentreSpeed:
            if (m_building->GetLvl() > 1) return _goTo(kRoomStart);
            GetMainPlayer()->SpeedBuilding(m_building->GetID());
            return;
        case kRoomStart:
            m_building = SpellRoom();
            // A room that already exists skips the shop: at level 0 the guide goes to its
            // speed-up, above that straight to the text about the finished room.
            if (m_building) return _goTo(m_building->GetLvl() > 0 ? kRoomBuilt : kRoomSpeedHand);
            _deselect();
            _text(m_centreBox, kBuildSpellRoom);
            break;
        case kShopHand: _setHand(_hud("CanvasShop.ShopCanvs"), true); break;
        case kShopTab:
            if (IsShown(ShopFrame::m_pThis)) return;
            _pointAtShopTabs();
            break;
        case kShopCell:
            // Without a shop cell for the spell room there is nothing to point at, so the guide
            // closes.
            if (!_pointAtShopCell(kSpellRoom)) return Close(true);
            break;
        case kPlace:
            // If placing cannot start, the step remains kPlace and a later call tries again.
            if (!_startPlacing(kSpellRoom)) return;
            break;
        case kConfirm:
            _closeAll();
            // The counter stays at kConfirm; CheckStep carries the guide on once the new room
            // appears among the player's buildings.
            _home()->DoBuildingCreate();
            return;
        case kRoomSpeedHand:
            // Looked up again because kRoomStart found no room when the guide led through the
            // shop.
            m_building = SpellRoom();
            if (!m_building) return;
            if (m_building->GetLvl() > 0) return _goTo(kRoomBuilt);
            _pointAtSpeedUp(m_building);
            break;
        case kRoomSpeed:
            if (m_building->GetLvl() > 0) return _goTo(kRoomBuilt);
            GetMainPlayer()->SpeedBuilding(m_building->GetID());
            return;
        case kRoomBuilt:
            if (!m_building || m_building->GetLvl() == 0) return;
            _deselect();
            _tellOfTheBuilding(kSpellRoomBuilt);
            break;
        case kRoomHand:
            _closeAll();
            _deselect();
            _centreCameraOn(_nodeOf(m_building));
            _setHand(_nodeOf(m_building));
            break;
        case kFunctionHand:
            _select(m_building);
            _setHand(_hud("ButtomCanvas.FunctionBtn"));
            break;
        case kPropList: {
            _deselect();
            // Shown before anything else here, since the lines below read g_pPropRoomFrame and
            // FirstBrewable searches its list.
            PropRoomFrame::Instance()->Show(m_building);
            // The card leaves the spells in sight, the bottles that a brewed spell fills, and the line under the
            // spells.
            const Controls room = g_pPropRoomFrame->ui();
            // The hand points at the spell's picture, which lights and waits for a tap on the whole card, and reaches
            // in from the side: from below its palm lay over the spell's level and price, which the player reads
            // before the tap, and from above over its name.
            D_Control* spell = FirstBrewable(m_building);
            D_Control* picture = spell ? Controls(spell).Optional().FindOptional("IconImg") : nullptr;
            // A card without an icon is pointed at as a whole. With no brewable spell the target
            // is null.
            _text(m_rightBox, kBuySpell, picture ? picture : spell, true,
                  {room.FindOptional(kSpellList), room.FindOptional(kBottleList), room.FindOptional(kSpellsHint)});
            // This comes after _text because it takes the position of the hand that is already
            // there and shows it again with another reach.
            if (const INode* hand = GetHand()) _showHand(hand->convertToWorldSpace({0, 0}), HandReach::FromTheSide);
            break;
        }
        case kBuy: {
            // The test comes before the purchase so that a call after the spell has arrived does
            // not buy a second one.
            if (OwnsSpell()) return _goTo(kCloseHand);
            if (const D_Control* card = FirstBrewable(m_building)) GetMainPlayer()->BuyMagicProps(card->getTag());
            return;
        }
        case kCloseHand:
            if (!OwnsSpell()) return;
            _closeAll();
            if (g_pPropRoomFrame) _setHand(_target(g_pPropRoomFrame->ui(), "CloseImg"));
            break;
        // kClose has no case of its own and ends here, where the guide itself closes the room.
        default:
            CloseIfPresent(g_pPropRoomFrame, false);
            _actedForTheTap();
            return Close(true);
    }
    ++m_subStep;
}
