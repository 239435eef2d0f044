/*
 * Runs the shared part of a feature guide: a showing locks the city's camera, finds the display
 * control and runs the current sub-step through _doStep. Sub-steps are changed with _goTo or
 * _moveTo, which run _doStep again. The helpers below point the hand or place a card, and those
 * for buying go in order: shop tab, shop cell, placing. Close and Pause both undo the camera lock,
 * but only Close reports the guide's bit as finished.
 */
#include "UI/Guide/FeatureGuide.h"
#include "Data/Records/Building.h"

#include "Guide/HomeCamera.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kShopGuide = "FeatureGuide";  // the shared shop steps, in reports of a missing target
constexpr int kFirstShopTab = 0;
constexpr int kBuildingShopTab = 2;

}  // namespace

FeatureGuide::FeatureGuide(int32_t guideBit, std::string layoutFile) : IGuideFrame(std::move(layoutFile), guideBit) {}

void FeatureGuide::_initData() {
    // Reset before the base's data step and before _doStep below, so a guide that starts itself
    // begins from its first step at each showing.
    if (_startsItself()) m_subStep = 0;
    IGuideFrame::_initData();
    LockHomeCamera(true);
    if (const char* path = _hudControl()) m_hudControl = _hud(path);
    // A guide that begins of itself starts from a clean city: another building picked lets go, so that its buttons do
    // not stand under the guide's card; the guide's own building stays picked for the step that leads on from it.
    const Building* picked = GetMainPlayer()->GetPickedBuilding();
    if (!m_offeredByScreen && picked && picked != m_building) _deselect();
    _doStep();
    // IsShow is asked after _doStep because the step itself may have closed the guide, and a
    // closed guide must not become the current one.
    if (_startsItself() && IsShow()) {
        // The controller's pointer is set here, so that a guide that shows itself is current at once.
        StepManager::Instance()->SetCurGuide(this);
    }
}

void FeatureGuide::Close(bool animate) {
    _closeAll();
    IGuideFrame::Close(animate);
    LockHomeCamera(false);
    StepManager::Instance()->FinishGuideSub(m_guideBit);
}

// Puts the guide away without reporting its bit, and goes back to sub-step 0 so that it starts
// over when shown again.
void FeatureGuide::Pause() {
    _closeAll();
    IGuideFrame::Close(false);
    LockHomeCamera(false);
    m_subStep = 0;
}

void FeatureGuide::_goTo(int subStep) {
    // A named local, so it lasts until the method returns and covers the whole of _doStep; an
    // unnamed temporary would be gone before the step ran.
    const OwnDeed deed(*this);
    m_subStep = subStep;
    _doStep();
}

void FeatureGuide::_moveTo(int subStep) {
    // Asking for the current sub-step does nothing, so repeated calls do not restart it. _goTo has
    // no such test and runs the step again.
    if (m_subStep == subStep) return;
    m_subStep = subStep;
    const OwnDeed deed(*this);
    if (IsShow()) _doStep();
}

void FeatureGuide::_text(D_Canvas* box, TextId text, D_Control* target, bool hand,
                         std::initializer_list<const engine::Node*> explains) {
    _setContent(box, text, target, hand, explains);
}

// The camera moves and m_named is set before the card is made, since the card has to keep clear of
// the site's place on screen.
void FeatureGuide::_textAbout(D_Canvas* box, TextId text, INode* named) {
    _centreCameraOn(named);
    m_named = named;
    _text(box, text);
}

D_Control* FeatureGuide::_hud(const char* path) const {
    GameFrame* hud = GameFrame::m_pThis;
    return hud ? _target(hud->ui(), path) : nullptr;
}

bool FeatureGuide::_screenUp() {
    // A guide that starts by itself waits for an idle city: its camera and cards would cut off what the player opened.
    return FrameManager::Instance()->IsWindowUp() || IsShown(RacingSetting::m_pThis);
}

// Null when there is no home map or no building, so callers must be ready for a null node.
INode* FeatureGuide::_nodeOf(const Building* building) {
    IMap* map = HomeMap();
    return map && building ? map->GetNodeByData(building) : nullptr;
}

// Opens the shop at the buildings tab as a side effect, even when no cell matches. Cells are told
// apart by their tag, which holds the base id of the building they make.
D_Control* FeatureGuide::_shopCellBuilding(int baseId) {
    ShopFrame* shop = ShopFrame::Instance();
    shop->Show(kBuildingShopTab);
    auto* list = dynamic_cast<D_ListBox*>(GuideTarget(kShopGuide, shop->ui(), "SubCanvas.SubListBox"));
    // The list is tested in the loop condition, so a missing list box skips the loop and ends in
    // null.
    for (int index = 0; list && index < list->Count(); ++index) {
        D_Control* cell = GuideTarget(kShopGuide, list->Data(index), "ItemCanvas_1.ItemCreateCanvas");
        if (!cell || cell->getTag() != baseId) continue;
        list->AdjustViewAtPos(index);
        return cell;
    }
    return nullptr;
}

SelfScene* FeatureGuide::_home() {
    return SceneManager::GetInstance()->GetSelfScene();
}

void FeatureGuide::_pointAtShopTabs() {
    ShopFrame::Instance()->Show(kFirstShopTab);
    _setHand(_target(ShopFrame::Instance()->ui(), "MainCanvas.MainCanvas_2"));
}

// On false the shop stays open and the hand stays where it was.
bool FeatureGuide::_pointAtShopCell(int baseId) {
    D_Control* cell = _shopCellBuilding(baseId);
    if (!cell) return false;
    _setHand(cell);
    return true;
}

// The shop and the guide's cards go first, so that they do not cover the city while the building
// is placed. On false they are already closed, and the caller has to decide what comes next.
bool FeatureGuide::_startPlacing(int baseId) {
    CloseIfPresent(ShopFrame::m_pThis, false);
    _closeAll();
    GetMainPlayer()->CreateBuilding(baseId);
    // This node exists only once CreateBuilding has begun a placement, so null means that it did
    // not start.
    INode* placing = _home()->GetTestAddNode();
    if (!placing) return false;
    _centreCameraOn(placing);
    _setHand(_home()->GetPlacingOkButton());
    return true;
}

Building* FeatureGuide::_arena() {
    return GetMainPlayer()->GetBuildingByBaseId(kArena);
}

// The node is looked up afresh on each call and kept in m_node.
void FeatureGuide::_pointAtBuilding() {
    if (m_centreBox) m_centreBox->setVisible(false);
    m_node = _nodeOf(m_building);
    _centreCameraOn(m_node);
    _setHand(m_node);
}

void FeatureGuide::_tellOfTheBuilding(TextId text) {
    m_node = _nodeOf(m_building);
    // Set before _text, as in _textAbout, so that the card keeps off the building.
    m_named = m_node;
    _centreCameraOn(m_node);
    _text(m_centreBox, text);
}

bool FeatureGuide::_pickedWith(const D_Control* button) const {
    // Both halves are needed: the building may be picked while this button is hidden, and the
    // button may be up for another building.
    return m_building && GetMainPlayer()->GetPickedBuilding() == m_building && button && button->IsVisibleEx();
}

void FeatureGuide::_pointAtSpeedUp(Building* building) {
    // Selecting comes first because the speed-up button acts on the selected building.
    _select(building);
    _setHand(_hud("ButtomCanvas.SpeedBtn"));
}
