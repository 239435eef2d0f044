/*
 * Lists the kinds that a tower can turn into, shows one kind's figures on a second page, and
 * passes the player's choice on. Show keeps the building's id; _initData looks the building up by
 * it and fills m_levels, where the tap handlers later find the level for the base id in their
 * control's tag. List and details are canvases of one form, switched by _showPage, and
 * m_detailBaseId tells which is open. The change is not made here: a tap hands the building, the
 * kind and the price to an alert or payment window and closes this one.
 */
#include "UI/City/BuildEvolutionFrame.h"

#include <algorithm>
#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Engine/ClippingNode.h"
#include "Engine/Layer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kCellLevel{190};
constexpr TextId kDetailLevel{193};
constexpr TextId kHitPoints{1001};
constexpr TextId kDamage{1007};
constexpr TextId kTip{1301};
constexpr TextId kTitle{1302};
constexpr TextId kRange{20020};

constexpr int kLeastCells = 3;
constexpr int kPlainTowerSubType = 1;  // nothing turns back into it, so it is not listed
constexpr float kCellScale = 0.45f;
constexpr float kDetailScale = 0.5f;
constexpr float kStencilShift = 20;
constexpr float kArabicNameX = 230;
constexpr float kArabicValueGap = 12;

struct Figure {
    TextId name;
    int value;
};

const T_BuildInfo* KindOf(int baseId) {
    return StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId));
}

// Both numbers are narrowed for the lookup, so a base id must fit 16 bits and a level 8: level 256
// would be looked up as 0.
const T_BuildLvlInfo* LevelOf(int baseId, int level) {
    return StaticDB::Instance()->GetBuildLvlInfo(static_cast<uint16_t>(baseId), static_cast<uint8_t>(level));
}

// The map puts the cells in ascending base id, whatever the order of Building_Evolution, and keeps
// one entry for a repeated id. The building's own kind goes in last, so its present level wins
// over a target with the same id. A missing building or record gives an empty map.
std::map<int, int> ListedLevels(const Building* building) {
    std::map<int, int> levels;
    if (!building || !building->GetBuildInfo() || !building->GetLvlInfo()) return levels;
    for (const BuildingDepend& target : building->GetLvlInfo()->Building_Evolution)
        levels[target.BuildId] = target.Level;
    if (building->GetBuildInfo()->SubType != kPlainTowerSubType) levels[building->GetBaseID()] = building->GetLvl();
    return levels;
}

// Without a model the parent is left as it is, so callers need no check of their own.
void AddModel(engine::Node& parent, int baseId, int level, float scale, engine::Point position) {
    engine::Node* model = ActionPlayer::GetInstance()->GetNodeWithShadow(baseId, level);
    if (!model) return;
    model->setScale(scale * D_UI::Instance()->GetScale());
    model->setPosition(position);
    parent.addChild(model);
}

void ShowCellModel(Controls item, int baseId, int level) {
    D_Control* holder = item.Find("BuildingImg");
    const D_Control* ground = item.Find("ImageBkg");
    if (!holder || !ground) return;
    // The stencil is as large as the cell's ground and cuts off whatever part of the model would
    // hang over it. The clip lies inside the holder, so the ground's position is first made
    // relative to the holder's.
    auto* stencil = engine::make<engine::ColorLayer>(engine::Color4(255, 255, 255, 255), ground->getContentSize());
    stencil->setPosition(ground->getPosition() - holder->getPosition() + engine::Point(kStencilShift, 0));
    auto* clip = engine::make<engine::ClippingNode>(stencil);
    AddModel(*clip, baseId, level, kCellScale, {holder->getContentSize().width / 2, 0});
    // Emptied first, so that filling the cell again replaces the model instead of stacking a
    // second one.
    holder->removeAllChildren();
    holder->addChild(clip);
}

// Hit points and damage are left out at zero, while the range has a row even at 0.
std::vector<Figure> FiguresOf(const T_BuildLvlInfo& level) {
    std::vector<Figure> figures;
    if (level.Defense_Hp > 0) figures.push_back({kHitPoints, level.Defense_Hp});
    if (level.Defense_Attack > 0) figures.push_back({kDamage, level.Defense_Attack});
    figures.push_back({kRange, level.Defense_Range});
    return figures;
}

// In Arabic the value ends just left of the name's text.
void setLabelX(D_Label& name, D_Label& value) {
    const float scale = D_UI::Instance()->GetScale();
    name.SetHorizontalAlignment(D_TextAlignmentH::Right);
    name.setPositionX(kArabicNameX * scale);
    // Where the right-aligned text begins, not its box. At scale 1, a box 100 wide with 60 of text
    // starts its text at 230 + 100 - 60 = 270; a value box 80 wide then goes to 270 - 12 - 80 =
    // 178 and ends at 258.
    const float nameStart = name.getPosition().x + name.getContentSize().width - name.getFontContentSize().width;
    value.SetHorizontalAlignment(D_TextAlignmentH::Right);
    value.setPositionX(nameStart - kArabicValueGap * scale - value.getContentSize().width);
}

void ShowFigure(Controls row, const Figure& figure) {
    row.SetTextId("ItemTypeLabel", figure.name);
    row.SetCount("ItemValueLabel", figure.value);
    auto* name = row.Find<D_Label>("ItemTypeLabel");
    auto* value = row.Find<D_Label>("ItemValueLabel");
    if (IsArial() && name && value) setLabelX(*name, *value);
}

}  // namespace

BuildEvolutionFrame* g_pBuildEvolutionFrame = nullptr;

BuildEvolutionFrame* BuildEvolutionFrame::Instance() {
    return GlobalFrame(g_pBuildEvolutionFrame);
}

BuildEvolutionFrame::BuildEvolutionFrame() : FormBase("buildingEvolution.xml", {.centered = true, .mutex = true}) {}

// The id is kept instead of the pointer, so later taps do not depend on the object still being
// there. It is stored before the form is shown because the filling reads it.
void BuildEvolutionFrame::Show(Building* building) {
    if (!building) return;
    m_buildingId = building->GetID();
    Show();
}

// On the details page, back returns to the list and counts as handled; on the list the base form
// decides.
bool BuildEvolutionFrame::onBackMenuClick() {
    if (m_detailBaseId == kNoKind) return FormBase::onBackMenuClick();
    _showList();
    return true;
}

void BuildEvolutionFrame::_initUI() {
    FormBase::_initUI();
    if (D_Control* back = ui().OnClick("BackImg", this, &BuildEvolutionFrame::_showList))
        back->SetEvtPriority(TouchPriority::kButton);
}

void BuildEvolutionFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasMain.CanvasTip.LabelTip", kTip);
}

void BuildEvolutionFrame::_initData() {
    // A window left on its details page starts again with the list.
    _showList();
    const Building* building = GetMainPlayer()->GetBuilding(m_buildingId);
    m_levels = ListedLevels(building);
    auto next = m_levels.begin();
    // Two kinds still make three cells: the third finds the iterator at the end and keeps its
    // canvas hidden. With no building the map is empty, so the callback returns before it reads
    // `building`.
    const int cells = std::max(static_cast<int>(m_levels.size()), kLeastCells);
    ui().FillList("CanvasMain.ItemsListBox", cells, [&](Controls cell, int) {
        cell.SetVisible("CanvasItem", false);
        if (next == m_levels.end()) return;
        const auto [baseId, level] = *next++;
        _appendItem(cell, baseId, level, baseId != building->GetBaseID());
    });
}

void BuildEvolutionFrame::_showPage(int detailBaseId) {
    m_detailBaseId = detailBaseId;
    const bool details = detailBaseId != kNoKind;
    ui().SetVisible("CanvasMain", !details);
    ui().SetVisible("CanvasInfo", details);
    ui().SetVisible("BackImg", details);
}

void BuildEvolutionFrame::_appendItem(Controls cell, int baseId, int level, bool selectable) {
    const T_BuildInfo* kind = KindOf(baseId);
    const T_BuildLvlInfo* record = LevelOf(baseId, level);
    const Controls item = cell.In("CanvasItem");
    // _initData has already hidden the canvas, so a kind without its records leaves an empty cell.
    if (!kind || !record || !item) return;
    item.SetVisible("", true);
    item.SetTextId("NameLabel", kind->NameId);
    item.SetText("LvlLabel", Format(GetTextInfo(kCellLevel), level));
    ShowCellModel(item, baseId, level);
    item.Root()->SetEvtPriority(TouchPriority::kButton);
    if (D_Control* info = item.OnClick("ImgInfo", this, &BuildEvolutionFrame::_infoClickEvt, baseId))
        info->SetEvtPriority(TouchPriority::kButton - 1);  // ahead of the cell that it lies on
    // The tower's present kind is listed for its details alone: greyed, with no price and no tap
    // on the cell itself.
    if (selectable) {
        item.OnClick("", this, &BuildEvolutionFrame::_evolveClickEvt, baseId);
        ShowPrice(item, "ProduceCanvs.NumLabel", record->Upgrade_Gold,
                  GetMainPlayer()->GetMoney() >= record->Upgrade_Gold);
    }
    item.Root()->SetTouchEnable(selectable);
    item.SetVisible("ImageUp", selectable);
    item.SetVisible("ProduceCanvs", selectable);
    item.SetGray("ImageBkg", !selectable);
}

void BuildEvolutionFrame::_evolveClickEvt(D_Control* sender) {
    const int baseId = sender->getTag();
    const T_BuildLvlInfo* record = LevelOf(baseId, m_levels[baseId]);
    if (!record) return;
    const int price = record->Upgrade_Gold;
    // Building id, target base id, price: both windows get the same values in the same order.
    const std::vector<int> params{m_buildingId, baseId, price};
    if (price <= GetMainPlayer()->GetMoney()) {  // as the cell colours it: exactly enough money is enough
        AlertFrame::Instance()->Show(E_AlertType::ChangeBuilding, params, this);
    } else {
        PayAlertFrame::DoPay(E_PayInfoType::Money, price, E_PayAlertType::ChangeBuilding, params, this);
    }
    Close();
}

void BuildEvolutionFrame::_infoClickEvt(D_Control* sender) {
    const int baseId = sender->getTag();
    const int level = m_levels[baseId];
    const T_BuildInfo* kind = KindOf(baseId);
    const T_BuildLvlInfo* record = LevelOf(baseId, level);
    // Checked before the page is switched, so a kind without records leaves the list open.
    if (!kind || !record) return;
    _showPage(baseId);
    const Controls page = ui().In("CanvasInfo.CanvsTop");
    if (D_Control* holder = page.Find("BuildingImg")) {
        // The holder is shared by all kinds, so the model of the one looked at before has to go.
        holder->removeAllChildren();
        AddModel(*holder, baseId, level, kDetailScale, holder->getContentSize().center());
    }
    page.SetTextId("LabelName", kind->NameId);
    page.SetText("LabelLvl", Format(GetTextInfo(kDetailLevel), level));
    page.FillList("InfoCanvs.InfoListBox", FiguresOf(*record), ShowFigure);
    page.SetTextId("InfoCanvs.ContentLabel", kind->TextId);
}
