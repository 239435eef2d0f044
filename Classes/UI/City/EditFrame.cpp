/*
 * Runs the layout editor's HUD, whose tray holds the buildings that are off the map, grouped by
 * base id and level. Taking a building off the map moves its node from the edit scene into a
 * group; placing one takes the group's first entry back to the scene and drops the group once it
 * is empty. The frame keeps the tray and the remove mode, while the picked building, the group
 * being placed and the modified flag live in the EditPlayer, so handlers change that state first
 * and then redraw from it. Groups are raw pointers held in both a map and a list, and they have to
 * leave both before they are deleted. The context buttons form a separate row that follows the
 * picked building.
 */
#include "UI/City/EditFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Engine/Actions.h"
#include "Model/EditPlayer.h"
#include "Model/Player.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/City/RowEntrance.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

using namespace engine::actions;

EditFrame* g_pEditFrame = nullptr;

namespace {

constexpr TextId kSave{34246};
constexpr TextId kExit{67};
constexpr TextId kClear{34247};
constexpr TextId kLoad{34271};
constexpr TextId kRemove{34248};
constexpr TextId kTitle{34255};
constexpr TextId kHint{34257};
constexpr TextId kEmptyTray{170300};
constexpr TextId kLayout{34279};
constexpr TextId kLevel{193};
constexpr TextId kUnplaced{34252};
constexpr TextId kRemoveCaption{56};
constexpr TextId kNameAndLevel{61};
constexpr TextId kSelectRow{62};
constexpr TextId kRotateRow{72};

// These strings look controls up by name, so their spelling has to match the names in the frame's
// layout.
constexpr const char* kRow = "ButtomCanvas";
constexpr const char* kList = "CanvasSoldier.ListBoxSoldier";
constexpr const char* kBlue = "ui/res/edit/button_bkg_blue.png";
constexpr const char* kGray = "ui/res/edit/button_bkg_gray.png";
constexpr const char* kCurrentHome = "ui/res/edit/red_home_bkg.png";
constexpr const char* kOtherHome = "ui/res/edit/blue_home_bkg.png";
constexpr engine::Color3 kDimmed{178, 178, 178};
constexpr int kSelectedLift = 15;
// Both factors are multiples of a button's width: this one sets the room counted per button when
// the row's left edge is worked out, the next one the step from one button to the next.
constexpr float kRoomPerButton = 1.05f;
constexpr float kStride = 1.6f;
constexpr float kBaseHeight = 0.05f;

// Ties a context button's type to its control name and caption. The type's number also travels as
// the control's tag, which _tipBtnUp turns back into the type.
struct TipButton {
    E_EditBtnFuncType type;
    const char* name;
    TextId caption;
};
// Clear and Delete share a caption but not an effect: Clear is offered for a movable building and
// takes it off the layout, Delete for an immovable one and leads to a payment.
constexpr TipButton kTipButtons[] = {{E_EditBtnFuncType::Clear, "ClearBtn", kRemoveCaption},
                                     {E_EditBtnFuncType::SelectRow, "SelectRowBtn", kSelectRow},
                                     {E_EditBtnFuncType::RotateRow, "RotateRowBtn", kRotateRow},
                                     {E_EditBtnFuncType::Delete, "DeleteBtn", kRemoveCaption}};

EditPlayer* Editor() {
    return GetEditPlayer();
}

EditScene* Scene() {
    return SceneManager::GetInstance()->GetEditScene();
}

bool IsWall(const Building* building) {
    return building->Is(BuildingKind::Wall);
}

}  // namespace

// The stored level is already raised from 0 to 1, so this gives the same key under which the group
// was filed in m_groups.
int BuildingNode::Key() const {
    return EditFrame::MakeKey(baseId, level);
}

EditFrame* EditFrame::Instance() {
    return GlobalFrame(g_pEditFrame);
}

EditFrame::EditFrame() : PlayerInfoFrame("Edit.xml") {}

EditFrame::~EditFrame() {
    _freeGroups();
}

// Packs base id and level into one int that serves as map key and as the tag of a list item. Level
// 0 counts as 1, so base id 12 gives 12001 for both levels, and 12003 for level 3.
int EditFrame::MakeKey(uint16_t baseId, int level) {
    return baseId * 1000 + (level == 0 ? 1 : level) % 1000;
}

bool EditFrame::SortBuilding(const BuildingNode* a, const BuildingNode* b) {
    return a->sortId < b->sortId || (a->sortId == b->sortId && a->level < b->level);
}

// The thousands hold the kind and the rest the base id, so kinds never mix in the list: a wall
// with base id 12 gets 3012 and comes before a trap with the same id at 4012. Walls are of the
// Defence class but get a rank of their own behind the other defences.
int EditFrame::MakeSortId(const Building* building) {
    int kind = 0;
    switch (building->GetClass()) {
        case BuildingClass::Ordinary: kind = 1; break;
        case BuildingClass::Defence: kind = IsWall(building) ? 3 : 2; break;
        case BuildingClass::Decoration: kind = 5; break;
        case BuildingClass::Obstacle: kind = 6; break;
        case BuildingClass::Trap: kind = 4; break;
        default: kind = 0;
    }
    return kind * 1000 + building->GetBaseID() % 1000;
}

// ---- Showing

void EditFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    for (const char* button : {"CanvasSave", "CanvasExit", "CanvasClear", "CanvasLoad"})
        ui().OnClick(button, this, &EditFrame::_btnClick);
    ui().OnClick("CanvasRemove.CanvasOn", this, &EditFrame::_btnClick);
    ui().OnClick("CanvasRemove.CanvasOff", this, &EditFrame::_btnClick);
    // The names count from 1 and the tags from 0: CanvasNum1 carries index 0, which
    // _homeLayoutClick reads back.
    for (int index = 0; index < EditPlayer::kLayoutSlots; ++index)
        ui().OnClick(Format("CanvasHomeLayout.CanvasNum%d", index + 1), this, &EditFrame::_homeLayoutClick, index);
    for (const TipButton& button : kTipButtons) {
        if (D_Control* control =
                ui().In(kRow).OnClick(button.name, this, &EditFrame::_tipBtnUp, static_cast<int>(button.type)))
            m_tipButtons[button.type] = control;
    }
    YieldToShade(ui().Root());
}

void EditFrame::_setText() {
    PlayerInfoFrame::_setText();
    ui().SetTextId("CanvasSave.LabelText", kSave);
    ui().SetTextId("CanvasExit.LabelText", kExit);
    ui().SetTextId("CanvasClear.LabelText", kClear);
    ui().SetTextId("CanvasClear.LabelText2", kClear);
    ui().SetTextId("CanvasLoad.LabelText", kLoad);
    ui().SetTextId("CanvasRemove.CanvasOn.LabelText", kRemove);
    ui().SetTextId("CanvasRemove.CanvasOff.LabelText", kRemove);
    ui().SetTextId("LabelTitle", kTitle);
    ui().SetTextId("LableTip", kHint);
    // While every building stands in the city the tray is empty: it says how a building comes into it.
    if (auto* tray = ui().Find<D_ListBox>(kList)) tray->SetEmptyText(GetTextInfo(kEmptyTray), true);
    for (int index = 0; index < EditPlayer::kLayoutSlots; ++index) {
        const Controls slot = ui().In("CanvasHomeLayout").In(Format("CanvasNum%d", index + 1));
        slot.SetText("LabelText", std::to_string(index + 1));
        slot.SetTextId("LabelText2", kLayout);
    }
    for (const TipButton& button : kTipButtons) ui().In(kRow).In(button.name).SetTextId("NameLabel", button.caption);
}

void EditFrame::Show() {
    PlayerInfoFrame::Show();
    const bool refreshes = std::exchange(m_refreshes, false);
    // A building without a node does not stand on the map, so it goes into the tray with the node
    // the editor retained for it. The list is drawn once, sorted, after the loop.
    for (Building* building : Editor()->GetEditBuildings()) {
        if (!building->node) ListBoxAddBuilding(building, Editor()->GetRetainedNode(building->GetID()), false);
    }
    m_refreshes = refreshes;
    SetRefreshStatus(true, true);
}

void EditFrame::_initData() {
    PlayerInfoFrame::_initData();
    ClearData();
    ui().SetVisible(kRow, false);
    Editor()->SetBuildingModifyFlag(false);
    // Has to be read before Refresh, which paints this slot as the current one.
    m_layoutIndex = Editor()->GetHomeLayoutIndex();
    Editor()->SetLoadedLayoutIndex(m_layoutIndex);
    Refresh();
    ShowLoadHomeBtn(false);
}

bool EditFrame::onBackMenuClick() {
    // Takes the same path as a tap on the exit button, so the leave check and the prompt for
    // unsaved changes apply to the back key too.
    _btnClick(ui().Find("CanvasExit"));
    return true;
}

// ---- The list of waiting buildings

BuildingNode* EditFrame::GetGroup(int key) const {
    const auto found = m_groups.find(key);
    return found == m_groups.end() ? nullptr : found->second;
}

// Files a building under its key and creates the group on first use. The group goes into m_groups
// and m_list together, since lookups use the one and drawing the other. Without a node from the
// caller the building's own node is taken.
void EditFrame::ListBoxAddBuilding(Building* building, INode* node, bool refresh) {
    if (!building) return;
    const int key = MakeKey(building->GetBaseID(), building->GetLvl());
    BuildingNode* group = GetGroup(key);
    if (!group) {
        group = new BuildingNode{.baseId = building->GetBaseID(),
                                 .level = static_cast<uint16_t>(building->GetLvl() == 0 ? 1 : building->GetLvl()),
                                 .sortId = MakeSortId(building)};
        m_groups[key] = group;
        m_list.push_back(group);
        m_touchedIndex = static_cast<int>(m_list.size()) - 1;
    } else {
        m_touchedIndex = static_cast<int>(std::ranges::find(m_list, group) - m_list.begin());
    }
    if (!node) node = building->node;
    if (!node) return;
    // A building that is already in the group keeps its first entry, so adding it twice does not
    // raise the count.
    group->buildings.try_emplace(building->GetID(), EditBuildingData{building, node});
    Editor()->SetBuildingModifyFlag(true);
    // This refresh does not sort: a new group stays at the end of the list until a sorted refresh
    // moves it to its place.
    if (refresh) RefreshListBox(false);
}

// Takes one building out of its group; an emptied group leaves the list and the map and is
// deleted. A building whose key has no group is ignored.
void EditFrame::ListBoxRemoveBuilding(const EditBuildingData& data) {
    const int key = MakeKey(data.building->GetBaseID(), data.building->GetLvl());
    BuildingNode* group = GetGroup(key);
    if (!group) return;
    group->buildings.erase(data.building->GetID());
    if (group->Count() == 0) {
        const auto at = std::ranges::find(m_list, group);
        const auto index = at - m_list.begin();
        m_list.erase(at);
        m_groups.erase(key);
        m_touchedIndex = 0;
        // The editor must let go of the group before it is deleted below. Placing goes on with the
        // group that moved into the freed position, or with the first one if the last was used up:
        // of three groups, emptying index 1 selects the former third, emptying index 2 selects the
        // first. In remove mode or with an empty list nothing is selected.
        if (Editor()->GetPlacingBuilding() == group) {
            BuildingNode* next = nullptr;
            if (!m_removeMode && !m_list.empty()) next = index < std::ssize(m_list) ? m_list[index] : m_list.front();
            Editor()->SetPlacingBuilding(next);
        }
        delete group;
    }
    RefreshListBox(false);
}

// Moves a building from the map to the tray; one without a node is not on the map and is left
// alone. With refresh off, the caller redraws the list and the buttons itself, as
// RemoveAllBuilding does after its loop.
void EditFrame::RemoveBuilding(Building* building, bool refresh) {
    if (!building || !building->node) return;
    // Taken before the scene drops the node, so that the tray entry can still be given it
    // afterwards.
    const engine::Ref<INode> node = building->node;
    Scene()->RemoveNode(node);
    ListBoxAddBuilding(building, node, refresh);
    if (!refresh) return;
    Editor()->SetBuildingModifyFlag(true);
    Refresh();
    _hideTipBtn(false);
}

void EditFrame::RemoveAllBuilding() {
    Scene()->NodeMoveEnd(false);
    for (Building* building : Editor()->GetEditBuildings()) {
        // Immovable buildings stay on the map. They are not counted as waiting, and they can only
        // go through the paid Delete button.
        if (building->IsMovable()) RemoveBuilding(building, false);
    }
    Editor()->SetPlacingBuilding(nullptr);
    SetRefreshStatus(true, true);
    Refresh();
    _hideTipBtn(false);
}

void EditFrame::AddBuilding(BuildingNode* group, int x, int y) {
    if (!group || group->buildings.empty()) return;
    Editor()->SetBuildingModifyFlag(true);
    // A copy rather than a reference, because ListBoxRemoveBuilding erases the map entry and may
    // delete the whole group.
    const EditBuildingData first = group->buildings.begin()->second;
    first.node->SetData(first.building);
    // If the scene refuses the cell, the links between node and building are cut again and the
    // entry stays in its group, so the building goes on waiting in the tray.
    if (!Scene()->TestAddNode(first.node, x, y)) {
        first.node->SetData(nullptr);
        first.building->node = nullptr;
        return;
    }
    // May delete the group if this was its last building, so the group must not be touched after
    // this call.
    ListBoxRemoveBuilding(first);
    Refresh();
    if (m_list.empty()) ShowLoadHomeBtn(true);
}

// Switching refreshes on draws the list at once, which makes up for the changes made while they
// were off. While they are off, RefreshListBox returns without doing anything.
void EditFrame::SetRefreshStatus(bool enabled, bool sort) {
    m_refreshes = enabled;
    if (enabled) RefreshListBox(sort);
}

void EditFrame::RefreshListBox(bool sort) {
    if (!m_refreshes || !GetFrame()) return;
    if (sort) {
        std::ranges::stable_sort(m_list, &EditFrame::SortBuilding);
    }
    ui().FillList(kList, m_list, [this](Controls item, const BuildingNode* group) {
        // The key becomes the item's tag, from which _clickListEvt finds the group and
        // _refreshMark the selected item. A tag stays harmless after its group is gone, where a
        // pointer would dangle.
        item.OnClick("ItemCanvas", this, &EditFrame::_clickListEvt, group->Key());
        item.SetText("ItemCanvas.LabelNum", Format("x%d", group->Count()));
        item.SetText("ItemCanvas.LvNum", Format(GetTextInfo(kLevel), group->level));
        D_Control* frame = item.Find("ItemCanvas.ImgSoldier");
        if (!frame) return;
        // The picture is added as a child below, so without this an item that is filled again
        // would show the old one as well.
        frame->removeAllChildren();
        engine::Node* picture = ActionPlayer::GetInstance()->GetNodeWithShadow(group->baseId, group->level);
        if (!picture) return;
        const float scale = picture->getScale();
        // Base id 1 is drawn smaller and 5 units to the right. With a picture scale of 1 and a UI
        // scale of 2 it gets 0.44, the others 0.6.
        if (group->baseId == 1) {
            picture->setScale(0.22f * scale * D_UI::Instance()->GetScale());
            picture->setPosition(engine::Point(frame->Width() / 2.0f + 5, frame->Height() / 2.0f));
        } else {
            picture->setScale(0.3f * scale * D_UI::Instance()->GetScale());
            picture->setPosition(engine::Point(frame->Width() / 2.0f, frame->Height() / 2.0f));
        }
        frame->addChild(picture);
    });
    // Filling the list does not set the lift of the selected item, so it is applied once the items
    // are there.
    _refreshMark();
}

// Lifts the item of the group being placed and puts the others back to 0, so a former selection
// needs no separate reset.
void EditFrame::_refreshMark() {
    const BuildingNode* selected = Editor()->GetPlacingBuilding();
    auto* list = ui().Find<D_ListBox>(kList);
    if (!list) return;
    for (int index = 0; index < list->Count(); ++index) {
        D_Control* item = Controls(list->Data(index)).Find("ItemCanvas");
        if (!item) continue;
        const bool chosen = selected && item->getTag() == selected->Key();
        item->setPositionY(chosen ? kSelectedLift : 0);
    }
}

void EditFrame::_clickListEvt(D_Control* item) {
    PlayClick();
    BuildingNode* group = GetGroup(item->getTag());
    // A second tap on the selected group deselects it.
    Editor()->SetPlacingBuilding(Editor()->GetPlacingBuilding() == group ? nullptr : group);
    // Placing and remove mode exclude each other: choosing a group ends remove mode here, and
    // _setRemoveMode drops the chosen group when the mode goes on.
    if (Editor()->GetPlacingBuilding()) _setRemoveMode(false);
    _refreshMark();
}

// Counts the buildings that wait in the tray over all groups, not those on the map.
int EditFrame::GetCanMoveBuildingCount() const {
    int count = 0;
    for (const BuildingNode* group : m_list) count += group->Count();
    return count;
}

bool EditFrame::IsCanSave() const {
    // The editor has to hold exactly the player's movable buildings: with 50 buildings of which 8
    // are immovable it must count 42. A mismatch refuses without a toast; only the check for
    // unplaced buildings below shows one.
    if (Editor()->GetEditableCount() !=
        GetMainPlayer()->GetBuildingCount() -
            static_cast<int>(std::ranges::count_if(GetMainPlayer()->GetBuildingList(),
                                                   [](const auto& entry) { return !entry.second->IsMovable(); })))
        return false;
    const auto* list = ui().Find<D_ListBox>(kList);
    if (m_list.empty() && (!list || list->Count() == 0)) return true;
    Toast(kUnplaced);
    return false;
}

void EditFrame::_freeGroups() {
    // Groups are deleted through m_list alone, since m_groups holds the same pointers.
    for (BuildingNode* group : m_list) delete group;
    m_list.clear();
    m_groups.clear();
}

void EditFrame::ClearBuildingList() {
    _freeGroups();
    // The group being placed may be one of those just freed, so the editor's pointer is reset
    // along with them.
    Editor()->SetPlacingBuilding(nullptr);
    if (auto* list = ui().Optional().Find<D_ListBox>(kList)) list->RemoveAll();
}

void EditFrame::ClearData() {
    m_touchedIndex = -1;
    m_removeMode = false;
    Editor()->SetBuildingModifyFlag(false);
    ClearBuildingList();
}

// ---- The buttons

void EditFrame::_btnClick(D_Control* button) {
    if (!button) return;
    PlayClick();
    const std::string& name = button->GetName();
    if (name == "CanvasExit") {
        // The editor can refuse to leave at all. Past that, unsaved changes lead to a prompt and
        // an unchanged layout exits at once.
        if (!Editor()->CheckCanLeaveEditMode()) return;
        Editor()->IsModified() ? AlertFrame::Instance()->Show(E_AlertType::LeaveLayoutEditor)
                               : Editor()->ExitEditMode();
    } else if (name == "CanvasClear") {
        Editor()->IsModified() ? AlertFrame::Instance()->Show(E_AlertType::ClearLayout)
                               : Editor()->RemoveAllBuildings();
    } else if (name == "CanvasSave") {
        Scene()->NodeMoveEnd(false);
        Editor()->SaveBuildingPosModify();
    } else if (name == "CanvasLoad") {
        // The prompt numbers layouts from 1, so index 0 is shown as 1.
        AlertFrame::Instance()->Show(E_AlertType::ReloadLayout, std::vector<int>{m_layoutIndex + 1});
    } else if (name == "CanvasOff") {
        // CanvasOff is the face shown while remove mode is off, so tapping it turns the mode on,
        // and CanvasOn turns it off.
        _setRemoveMode(true);
    } else if (name == "CanvasOn") {
        _setRemoveMode(false);
    }
}

void EditFrame::_setRemoveMode(bool on) {
    m_removeMode = on;
    // The picked building is let go in both directions, so no pick outlives a change of mode.
    Editor()->PickUpGameObject(nullptr, false);
    if (on) {
        Editor()->SetPlacingBuilding(nullptr);
        _refreshMark();
        Scene()->NodeMoveEnd(false);
    }
    _refreshRemoveBtn();
}

void EditFrame::_homeLayoutClick(D_Control* canvas) {
    PlayClick();
    const int index = canvas->getTag();
    // Taps are ignored while an answer is awaited and on the slot that is already open.
    if (Editor()->IsAwaitingAnswer() || index == m_layoutIndex) return;
    // Unsaved changes block the switch: the notice is shown and the current layout stays.
    if (Editor()->IsModified()) return AlertFrame::Instance()->Show(E_AlertType::LayoutNotice);
    if (!Editor()->SwitchToHomeLayout(index)) return;
    // Moves only after the switch was accepted, so the highlighted slot and the number in the
    // reload prompt stay with the open layout otherwise.
    m_layoutIndex = index;
    Refresh();
}

void EditFrame::_refreshRemoveBtn() {
    ui().SetImage("CanvasRemove.ImgBkg", m_removeMode ? kBlue : kGray);
    ui().SetVisible("CanvasRemove.CanvasOn", m_removeMode);
    ui().SetVisible("CanvasRemove.CanvasOff", !m_removeMode);
}

void EditFrame::Refresh() {
    if (!GetFrame()) return;
    _refreshRemoveBtn();
    // True while at least one editable building is still on the map. With 40 editable buildings,
    // 39 in the tray leave the button active and 40 turn it gray.
    const bool canClear = GetCanMoveBuildingCount() < Editor()->GetEditableCount();
    ui().SetImage("CanvasClear.ImgBkg", canClear ? kBlue : kGray);
    if (D_Control* clear = ui().Find("CanvasClear")) clear->SetTouchEnable(canClear);
    ui().SetVisible("CanvasClear.LabelText", canClear);
    ui().SetVisible("CanvasClear.LabelText2", !canClear);
    const bool canSave = Editor()->IsModified();
    ui().SetImage("CanvasSave.ImgBkg", canSave ? kBlue : kGray);
    if (D_Control* save = ui().Find("CanvasSave")) save->SetTouchEnable(canSave);
    ui().SetColor("CanvasSave.LabelText", canSave ? engine::kWhite : kDimmed);
    for (int index = 0; index < EditPlayer::kLayoutSlots; ++index) {
        ui().SetImage(Format("CanvasHomeLayout.CanvasNum%d.ImgBkg", index + 1),
                      index == m_layoutIndex ? kCurrentHome : kOtherHome);
    }
}

void EditFrame::ShowLoadHomeBtn(bool) {
    ui().SetVisible("CanvasLoad", false);
    ui().SetVisible("CanvasSave", true);
}

// ---- The context buttons

void EditFrame::RefreshTipBtn(bool animate) {
    if (!IsShow()) return;
    Editor()->GetPickedBuilding() ? _showBuildingTipBtn(animate) : _hideTipBtn(animate);
}

// Rebuilds the row for the picked building: Delete with its price for an idle immovable one, Clear
// for an idle movable one, plus a row button for walls. A building that is not idle gets its name
// but no buttons.
void EditFrame::_showBuildingTipBtn(bool animate) {
    Building* building = Editor()->GetPickedBuilding();
    if (!building || !building->GetBuildInfo()) return;
    // Empties m_tipShown and stops a slide-out that is still running, so the buttons below are
    // collected from a clean start.
    _hideTipBtn(false);
    const Controls row = ui().In(kRow);
    const std::string& name = GetTextInfo(building->GetBuildInfo()->NameId);
    if (building->IsIdle()) {
        if (!building->IsMovable()) {
            m_tipShown.push_back(m_tipButtons[E_EditBtnFuncType::Delete]);
            WriteOnItsPlate(row, "ButtomTitleLabel", "ButtomTitleBack", name);
            const PayInfo pay = GetMainPlayer()->GetPayInfoBuilding(building->GetBaseID(), building->GetLvl());
            const Controls button = row.In("DeleteBtn");
            button.SetText("NumLabel", Format("%d", Grouped{pay.price}));
            // A negative balance means the player cannot cover the price, which the color shows.
            button.SetColor("NumLabel", PriceColor(pay.balance >= 0));
            button.SetImage("Img",
                            pay.kind == E_PayInfoType::Money ? "ui/res/main/s_money.png" : "ui/res/main/s_crystal.png");
        } else {
            m_tipShown.push_back(m_tipButtons[E_EditBtnFuncType::Clear]);
            WriteOnItsPlate(row, "ButtomTitleLabel", "ButtomTitleBack",
                            Format(GetTextInfo(kNameAndLevel), name, int{building->GetLvl()}));
            if (IsWall(building)) {
                // A wall first offers to select its row; once a row is picked, the button for
                // turning it takes that place.
                const auto type =
                    Editor()->IsWallRowPicked() ? E_EditBtnFuncType::RotateRow : E_EditBtnFuncType::SelectRow;
                m_tipShown.push_back(m_tipButtons[type]);
            }
        }
    } else {
        WriteOnItsPlate(row, "ButtomTitleLabel", "ButtomTitleBack", name);
    }
    // A button that the layout lacks comes out of m_tipButtons as null. It is dropped before the
    // row is measured, so it takes no room and is not dereferenced below.
    std::erase(m_tipShown, nullptr);

    const D_Control* canvas = ui().Find(kRow);
    const D_Control* sample = m_tipButtons[E_EditBtnFuncType::Clear];
    if (!canvas || !sample) return;
    const auto width = static_cast<float>(sample->Width());
    // With a screen 1000 wide and two buttons of 100, the row starts at (1000 - 210) / 2 = 395 and
    // the second button stands at 395 + 160 = 555.
    const float left = (D_UI::GetScreenSize().width - m_tipShown.size() * width * kRoomPerButton) / 2;
    const float base = kBaseHeight * canvas->Height();
    for (size_t place = 0; place < m_tipShown.size(); ++place) {
        D_Control* button = m_tipShown[place];
        const auto height = static_cast<float>(button->Height());
        button->stopAllActions();
        button->setVisible(true);
        // An animated button starts just its own height below zero and is given the way up to its
        // base: at height 80 and base 10 it starts at -80 and rises 90.
        button->setPosition({left + place * kStride * width, animate ? -height : base});
        if (animate) button->runAction(RowEntrance(height + base, place));
    }
    ui().SetVisible(kRow, true);
}

void EditFrame::_hideTipBtn(bool animate) {
    const D_Control* canvas = ui().Find(kRow);
    if (!canvas) return;
    // The list is emptied at once, before the buttons have left, so that the callback at the end
    // can tell whether a new row has been shown meanwhile.
    const std::vector<D_Control*> leaving = std::exchange(m_tipShown, {});
    if (!animate || leaving.empty()) {
        // Goes through all context buttons, not only those last shown, because some may still be
        // sliding out from an earlier call.
        for (const auto& [type, button] : m_tipButtons) {
            button->stopAllActions();
            button->setVisible(false);
        }
        ui().SetVisible(kRow, false);
        return;
    }
    for (size_t place = 0; place < leaving.size(); ++place) {
        D_Control* button = leaving[place];
        const auto drop = static_cast<float>(canvas->Height() / 2 + button->Height());
        const bool isLast = place + 1 == leaving.size();
        button->stopAllActions();
        // Each button takes 0.03 longer than the one before: 0.05, 0.08 and so on. The last one
        // therefore finishes last, and only it carries the callback that hides the row.
        button->runAction(sequence({moveBy(0.05f + 0.03f * place, {0, -drop}), isLast ? call([this] {
                                        if (m_tipShown.empty()) ui().SetVisible(kRow, false);
                                    })
                                                                                      : nullptr}));
    }
}

void EditFrame::_tipBtnUp(D_Control* button) {
    PlayClick();
    Building* building = Editor()->GetPickedBuilding();
    if (!building) return;
    switch (E_EditBtnFuncType{button->getTag()}) {
        case E_EditBtnFuncType::Clear: return Editor()->RemoveBuilding(building);
        case E_EditBtnFuncType::SelectRow: return Scene()->SelectAllWall();
        case E_EditBtnFuncType::RotateRow:
            // Only a rotation that took place marks the layout as modified.
            if (Scene()->RotateSelected()) Editor()->SetBuildingModifyFlag(true);
            return;
        case E_EditBtnFuncType::Delete: {
            // Delete is meant for immovable buildings; movable ones go back to the tray through
            // Clear.
            if (building->IsMovable()) return;
            const T_BuildLvlInfo* level = building->GetLvlInfo();
            if (!level) return;
            // A crystal price above 0 takes precedence; otherwise the gold price is charged. With
            // Upgrade_Crystal 0 and Upgrade_Gold 500 the payment is 500 in money.
            const bool inCrystal = level->Upgrade_Crystal > 0;
            // Nothing is removed here: the building's id and the time go along with the payment
            // request.
            PayAlertFrame::DoPay(inCrystal ? E_PayInfoType::Crystal : E_PayInfoType::Money,
                                 inCrystal ? level->Upgrade_Crystal : level->Upgrade_Gold,
                                 E_PayAlertType::RemoveBuilding, {building->GetID(), level->Upgrade_Time});
            return;
        }
    }
}

void EditFrame::ReturnHome() {
    Close(false);
    // Frees the groups, and with them their references to nodes, before the edit scene is deleted
    // below.
    ClearData();
    Editor()->ResetAll();
    SceneManager::GetInstance()->DeleteEditScene();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
}
