// The row of buttons under the selected building: its layout, its entrance and its highlights.
#include <algorithm>
#include <utility>

#include "App/GameLogic.h"
#include "App/ScreenUtil.h"
#include "App/Settings.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/City/RowEntrance.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/NobilityUpLevelFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_UI.h"

using namespace city_hud;
using namespace engine::actions;

namespace {

using enum E_BtnFuncType;

constexpr int kHighlightEffect = 1;
// Marks a caption that _setBtnTexts leaves alone because the code offering the button writes it
// for the building at hand.
constexpr TextId kByBuilding{0};
constexpr TextId kHalvexItemShop{42065};

// In widths of a button.
constexpr float kRoomPerButton = 1.35f;
constexpr float kStride = 1.6f;
// Of the row's height.
constexpr float kBaseHeight = 0.05f;

// The name is that of the button's control inside the row, so it must match the layout letter for
// letter, odd spellings included.
struct ButtonLook {
    const char* name;
    TextId caption;
};

// Any button that can enter m_row needs an entry here, since _button looks it up with at(), which
// throws for a missing key.
const std::map<E_BtnFuncType, ButtonLook> kButtons = {
    {Info, {"InfoBtn", 51}},
    {Upgrade, {"UpgradeBtn", 52}},
    {E_BtnFuncType::Speed, {"SpeedBtn", 63}},
    {Delete, {"DelBtn", 56}},
    {Cancel, {"CancleBtn", 2}},
    {Function, {"FunctionBtn", kByBuilding}},
    {Evolution, {"EvolutionBtn", 1302}},
    {SelectRow, {"SelectRowBtn", 62}},
    {RotateRow, {"RotateRowBtn", 72}},
    {Collect, {"CollectBtn", kByBuilding}},
    {HeroRevive, {"HeroReviveBtn", 85001}},
    {HeroIn, {"HeroInBtn", 34130}},
    {Consortia, {"ConsortiaBtn", 36000}},
    {BuyBuff, {"BuyBuffBtn", 36130}},
    {ConsortiaBoss, {"ConsortiaBossBtn", 36146}},
    {HeroBook, {"HeroBookBtn", 40074}},
    {League, {"LeagueBtn", 44201}},
    {ItemShop, {"ItemShopBtn", 34486}},
    {CrestForge, {"CrestForgeBtn", 851}},
    {HeroPosy, {"HeroPosyBtn", 41115}},
    {MagicSupply, {"MagicSupplyBtn", 34375}},
    {Best3, {"Best3Btn", 34477}},
    {Hallow, {"HallowBtn", 34562}},
    {HeroTotemIn, {"HeroTotemInBtn", 55}},
    {BuildingText, {"BuildingTextBtn", 36021}},
    {EquipForge, {"EquiForgeBtn", 38225}},
    {EquipUse, {"EquiUseBtn", 38216}},
    {EquipUpgrade, {"EquiUpgadeBtn", 38217}},
    {EquipDepot, {"EquidepotBtn", 38218}},
    {ConsortiaReward, {"ConsortiaRewardBtn", 44040}},
};

// Chat and social panels count only while expanded; collapsed, they leave the city free. Their
// pointers are tested first because either frame may not exist.
bool IsCityCovered() {
    return (ChatFrame::m_pThis && ChatFrame::m_pThis->IsExpanded()) ||
           (SocialFrame::m_pThis && SocialFrame::m_pThis->IsExpanded()) || IsShown(g_pNobilityUpLevelFrame) ||
           IsShown(TeamDungeonFrame::m_pThis);
}

}  // namespace

Controls GameFrame::_button(E_BtnFuncType button) const {
    return ui().In(kBuildingRow).In(kButtons.at(button).name);
}

void GameFrame::_setBtnFunc() {
    // The enum value travels as the control's tag, and _tipBtnUp turns it back into the button's
    // type.
    for (const auto& [button, look] : kButtons)
        _button(button).OnClick("", this, &GameFrame::_tipBtnUp, static_cast<int>(button));
}

void GameFrame::_setBtnTexts() {
    for (const auto& [button, look] : kButtons) {
        if (look.caption != kByBuilding) _button(button).SetTextId("NameLabel", look.caption);
        if (auto* label = _button(button).Find<D_Label>("NameLabel")) setLabelBoarder(label);
    }
    // Has to follow the loop, which would otherwise write the usual caption over this one.
    if (IsHalvexVersion()) _button(ItemShop).SetTextId("NameLabel", kHalvexItemShop);
    // The revival price does not depend on the hero, so it can be written once with the texts and
    // not at each pick.
    _button(HeroRevive).SetCount("ProduceCanvas.NumLabel", StaticDB::Instance()->GetHeroRevivCash());
}

bool GameFrame::IsRefreshTipBtnShow() const {
    // The row is hidden at the end of its drop, in _tipBtnHideCallback, so it still counts as
    // visible while the buttons fall.
    return _isVisible(kBuildingRow);
}

// Rebuilds the row from the current pick, after closing the attack choice and the drawer. While
// the display is hidden or the city covered nothing changes, not even a row that has gone out of
// date. With no building picked, the row drops away animated whatever the argument says.
void GameFrame::RefreshTipBtn(bool animate) {
    if (!IsShow() || IsCityCovered()) return;
    _showAttack(false);
    _showHiddenBtn(false);
    Building* picked = GetMainPlayer()->GetPickedBuilding();
    picked ? _showBuildingTipBtn(picked, animate) : _hideTipBtn(true);
}

void GameFrame::_showBuildingTipBtn(Building* building, bool animate) {
    if (m_highlights.contains(Speed)) m_highlights[Speed].Stop();
    if (!building || !building->GetBuildInfo()) return;
    // Clears the old row at once, so that _offerButtons starts from an empty m_row and no falling
    // button is left moving.
    _hideTipBtn(false);
    _offerButtons(*building);
    // Done between the stop in _hideTipBtn and the restart in _layOutRow, so a suppressed button
    // does not light up again with the new row.
    for (const E_BtnFuncType button : m_suppressedHighlights) m_highlights.erase(button);
    ui().SetVisible(kBuildingRow, true);
    ui().SetVisible(kDrawerHandle, false);
    _layOutRow(animate);
    // A building just picked comes out from under its own row and title, and from under the columns beside it.
    if (std::exchange(m_rowFor, building->GetID()) != building->GetID() && IsAtHome()) {
        if (const D_Control* row = ui().Find(kBuildingRow)) {
            // The title's plate, fitted to the name, may stand a fraction of a point above the row.
            float top = row->getWorldBoundingBox().maxY();
            if (const D_Control* plate = ui().FindOptional<D_Control>(kBuildingTitlePlate);
                plate && plate->IsVisibleEx())
                top = std::max(top, plate->getWorldBoundingBox().maxY());
            HomeScene()->BringClearOfTheDisplay(building->node, top);
        }
    }
}

void GameFrame::_layOutRow(bool animate) {
    const D_Control* row = ui().Find(kBuildingRow);
    const D_Control* sample = _button(Info).Root();
    if (!row || !sample) return;
    const auto width = static_cast<float>(sample->Width());
    // With a screen of 1000, three buttons and a width of 100, left is (1000 - 405) / 2 = 297.5,
    // and the buttons stand at 297.5, 457.5 and 617.5.
    const float left = (D_UI::GetScreenSize().width - m_row.size() * width * kRoomPerButton) / 2;
    const float base = kBaseHeight * row->Height();
    // An empty row counts as settled straight away, because it has no last button to report the
    // end of the entrance.
    m_rowSettled = !animate || m_row.empty();
    for (size_t place = 0; place < m_row.size(); ++place) {
        D_Control* button = _button(m_row[place]).Root();
        if (!button) continue;
        const auto height = static_cast<float>(button->Height());
        button->stopAllActions();
        button->setVisible(true);
        // An animated button starts one height below the edge and has height + base to rise: with
        // a height of 100 and a base of 10 it goes from -100 by 110 to 10.
        button->setPosition({left + place * kStride * width, animate ? -height : base});
        if (!animate) continue;
        // The last button alone carries the callback, so the guide is checked once per entrance
        // and not once per button.
        const bool isLast = place + 1 == m_row.size();
        button->runAction(
            sequence({RowEntrance(height + base, place), isLast ? call([this] { _tipBtnShowCallback(); }) : nullptr}));
    }
    // An animated row gets its highlights from _tipBtnShowCallback instead, once the buttons have
    // arrived.
    if (!animate) _highlightRow();
}

// The flag is set before checkStep, so that a guide step asking IsRowSettled gets the new answer.
void GameFrame::_tipBtnShowCallback() {
    m_rowSettled = true;
    StepManager::Instance()->checkStep();
    _highlightRow();
}

void GameFrame::_hideTipBtn(bool animate) {
    const D_Control* row = ui().Find(kBuildingRow);
    if (!row) return;
    _stopHighlights();
    // The row is emptied before the drop begins, so GetTipBtns reports no buttons during it, and
    // the callback can tell whether a new row has come meanwhile.
    const std::vector<E_BtnFuncType> leaving = std::exchange(m_row, {});
    if (!animate || leaving.empty()) {
        // Goes through all buttons, not just the leaving ones: those of an earlier animated drop
        // are no longer in m_row but may still be falling. Stopping them also cancels the callback
        // that would hide the row later.
        for (const auto& [type, look] : kButtons) {
            D_Control* button = _button(type).Root();
            if (!button) continue;
            button->stopAllActions();
            button->setVisible(false);
        }
        return _tipBtnHideCallback();
    }
    for (size_t place = 0; place < leaving.size(); ++place) {
        D_Control* button = _button(leaving[place]).Root();
        if (!button) continue;
        const auto drop = static_cast<float>(row->Height() / 2 + button->Height());
        // Durations grow with the place, 0.05 for the first and 0.11 for the third, so the last
        // button lands last and can safely hide the whole row for the others.
        const bool isLast = place + 1 == leaving.size();
        button->stopAllActions();
        button->runAction(sequence(
            {moveBy(0.05f + 0.03f * place, {0, -drop}), isLast ? call([this] { _tipBtnHideCallback(); }) : nullptr}));
    }
}

void GameFrame::_tipBtnHideCallback() {
    // A new row has been filled in the meantime, so it must stay visible.
    if (!m_row.empty()) return;
    m_rowFor = 0;
    ui().SetVisible(kBuildingRow, false);
    ui().SetVisible(kDrawerHandle, true);
}

// ---- Highlights

void GameFrame::SetBtnFuncEffect(E_BtnFuncType button) {
    // Just registers the button; the glow starts when _highlightRow next finds it in the row. A
    // button already registered keeps its running effect, and a suppressed one is ignored.
    if (!m_suppressedHighlights.contains(button)) m_highlights.try_emplace(button);
}

void GameFrame::UnSetBtnFuncEffect(E_BtnFuncType button) {
    // The effect is not stopped here: its entry is dropped the next time a building's row is
    // shown.
    m_suppressedHighlights.insert(button);
}

void GameFrame::_highlightRow() {
    for (const E_BtnFuncType button : m_row) {
        // The test must come before the index, since operator[] on a map would create the missing
        // entry and so light a button nobody asked for.
        if (m_highlights.contains(button))
            m_highlights[button].Restart(kHighlightEffect, _button(button).Find("FrameImg"));
    }
}

void GameFrame::_stopHighlights() {
    // Stops the effects but keeps their entries, so the same buttons light up again with the next
    // row.
    for (auto& [button, effect] : m_highlights) effect.Stop();
}
