/*
 * Keeps a scene's building nodes, the defence grid beneath them and the marks drawn around them in
 * step. Adding a building puts its node on the map and then marks the grid; removing it ends a
 * move, takes the marks back and only then drops the node. The defence view is made from that same
 * grid. Selection, target and other short effects are nodes on the map that take themselves off
 * when they have played. The map must be set before most of this is used.
 */
#include "Scene/Scenes/BaseScene.h"

#include <climits>

#include "App/Settings.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Engine/Actions.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"
#include "Scene/Scenes/DefenseView.h"
#include "UIKit/D_Label.h"

using namespace engine::actions;

namespace {

constexpr int kSelectionEffect = 20158;
constexpr int kTargetMarker = 20160;
constexpr size_t kMostTargets = 31;
constexpr int kOrnamentsTag = 6000;
constexpr int kSignTextTag = 999901;
constexpr int kFacingDownRight = 7;

struct AdvancedBuildingInfo {
    int nodeId;
    engine::Point offset;
};

// By the node id of the tower.
const std::map<int, std::vector<AdvancedBuildingInfo>>& AdvancedBuildingInfoList() {
    // Read on first use and kept from then on; if the file cannot be loaded, the list stays empty
    // and no second attempt is made.
    static const auto list = [] {
        using scene_xml::integer;
        std::map<int, std::vector<AdvancedBuildingInfo>> read;
        const XmlDocumentPtr file = scene_xml::load("table", "xml/act/AdvancedBuilding.xml");
        if (!file) return read;
        for (const TiXmlElement* tower : XmlChildren(file->RootElement())) {
            for (const TiXmlElement* ornament : XmlChildren(tower)) {
                // File order is kept because an ornament's place in the list becomes its tag, and
                // so picks the status that drives it.
                read[integer(tower, "Id")].push_back(
                    {integer(ornament, "NodeId"), engine::Point(integer(ornament, "posX"), integer(ornament, "posY"))});
            }
        }
        return read;
    }();
    return list;
}

float TypeScale(INode* node) {
    return node->GetNodeInfo() ? node->GetNodeInfo()->scale : 1;
}

float RestingScale(INode* node) {
    return TypeScale(node) * NodeManager::GetInstance()->nodeScaleBase();
}

// `SetDefenseeInfo` and `RemoveBase` both take the mark from here, so a ruin is given the same
// value that was put down for the building.
int CoreMark(const Building* building) {
    return building->Is(BuildingKind::Wall) ? DefenseGrid::kWall : DefenseGrid::kCore;
}

engine::Node* AddOrnaments(INode* tower) {
    auto* holder = engine::make<engine::Node>();
    holder->setTag(kOrnamentsTag);
    tower->AddTip(holder);
    // Takes the footprint's offset back out. A child is scaled along with its tower, so the offset
    // is divided by the tower's scale: 10 at a scale of 0.5 becomes -20.
    holder->setPosition(engine::Point(-FootprintOf(tower).offsetX, -FootprintOf(tower).offsetY) *
                        (1 / tower->getScale()));
    const auto found = AdvancedBuildingInfoList().find(tower->GetNodeInfo() ? tower->GetNodeInfo()->id : 0);
    // A tower without ornaments still gets its tagged, empty holder, so `SetAdvancedStatus` finds
    // it next time instead of adding another.
    if (found == AdvancedBuildingInfoList().end()) return holder;
    for (const AdvancedBuildingInfo& info : found->second) {
        INode* ornament = NodeManager::GetInstance()->GetNode(info.nodeId);
        ornament->PlayWithoutMap();
        ornament->Play(0);
        // Makes the offset follow the type's scale alone. With a type scale of 0.8 and a tower at
        // 0.4, an offset of 10 is set as 20, which shows as 8 in the tower's parent.
        ornament->setPosition(info.offset * (TypeScale(tower) / tower->getScale()));
        // Tags start at 1, as the count is taken before the child is added.
        holder->addChild(ornament, 0, holder->getChildCount() + 1);
    }
    return holder;
}

// `scale` makes up for the node's own: for a type scale of 0.5 the caller passes 2, so the large
// label is made 180 wide and shows as 90.
D_Label* MakeSignLabel(bool small, float scale) {
    auto* label =
        engine::make<D_Label>(static_cast<int>((small ? 60 : 90) * scale), static_cast<int>((small ? 50 : 60) * scale));
    label->SetColor(255, 255, 0);
    label->SetBorderColor(67, 0, 6);
    label->SetBorderWidth(1);
    label->SetFontSize(18 * scale);
    label->SetMultline(true);
    label->setRotation(-36);
    label->setSkewX(-13);
    label->setPosition((small ? engine::Point(-30, -25) : engine::Point(-45, -30)) * scale);
    return label;
}

}  // namespace

BaseScene::BaseScene() = default;

BaseScene::~BaseScene() = default;

void BaseScene::ResetAll() {
    // Comes first, while the selected node is still on the map, so that its hop and flashing end
    // before the map is cleared. What the scene itself holds is cleared even without a map.
    SetSelectedStatus(nullptr, false);
    m_pointMarker.reset();
    m_defenseView.reset();
    m_specialWalls.clear();
    m_targets.clear();
    m_grid.Clear();
    DefenseViewManager::GetInstance()->Clear();
    if (!m_map) return;
    m_map->RemoveAreaBase();
    m_map->ClearNode(true);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
}

// ---- Buildings

INode* BaseScene::MakeBuildingNode(const Building* building) {
    // A building at level 0 is drawn as level 1, though `WriteShownLevel` still records the 0.
    INode* node = NodeManager::GetInstance()->GetNode(building->GetBaseID(), std::max<int>(1, building->GetLvl()));
    node->Play(0);
    WriteShownLevel(node, building);
    return node;
}

void BaseScene::WriteShownLevel(INode* node, const Building* building) {
    if (NodeInfo* info = node->GetNodeInfo()) {
        info->buildingLevel = building->GetLvl();
        info->buildingTopLevel = static_cast<uint8_t>(building->GetBuildInfo()->LevelCount);
    }
}

void BaseScene::AddBuilding(Building* building, bool) {
    INode* node = MakeBuildingNode(building);
    // The grid is marked only if the map took the node, so a refused building blocks no cells.
    if (m_map && m_map->AddNodeToCell(0, building->GetPosX(), building->GetPosY(), node, building))
        AddDefenseInfo(node, building);
}

void BaseScene::RemoveBuilding(Building* building) {
    // The reference keeps the node alive until this method ends, beyond its removal from the map.
    const engine::Ref<INode> node = m_map ? m_map->GetNodeByData(building) : nullptr;
    if (!node) return;
    // Ends a move first, which puts the building's marks back on the grid.
    if (node == m_selected) {
        m_map->MoveNodeCancel();
        SetSelectedStatus(nullptr, false);
    }
    // Has to precede the removal from the map, because the marks are found through the node's cell
    // and footprint.
    RemoveDefenseInfo(node, building);
    m_map->RemoveNode(node);
}

void BaseScene::UdataBuildingCapacity(const Building* building) {
    // Relies on the order of the enum: each kind from the first to the last named here shows its
    // fill.
    const bool showsFill =
        building->GetKind() >= BuildingKind::CrystalMine && building->GetKind() <= BuildingKind::CrystalStorage;
    if (!showsFill || !building->node || building->GetCapacity() <= 0) return;
    // Worked out in 64 bits, since 30,000,000 stored times 100 would overflow an `int`.
    const int64_t percent = int64_t{building->GetStored()} * 100 / building->GetCapacity();
    // Each threshold passed adds one, giving a status from 0 to 3: 55 percent passes 20 and 50 and
    // plays 2.
    building->node->Play((percent >= 20) + (percent >= 50) + (percent >= 80));
}

void BaseScene::UpdateBuildingText(const Building* building, const std::string& text) {
    if (!building->node) return;
    const NodeList* parts = building->node->GetNodeList();
    // In a node made of parts the text goes on the last part; a node without parts carries it
    // itself.
    INode* board = parts && !parts->empty() ? parts->back() : building->node;
    auto* label = static_cast<D_Label*>(board->getChildByTag(kSignTextTag));
    if (!label) {
        // Made on the first text and found by its tag afterwards, so later calls change only the
        // words.
        label = MakeSignLabel(building->Is(BuildingKind::SmallSign), 1 / TypeScale(building->node));
        board->addChild(label, 10, kSignTextTag);
    }
    label->SetText(text, true);
}

void BaseScene::SetAdvancedStatus(INode* node, const std::array<int, 3>& statuses) {
    engine::Node* holder = node->getChildByTag(kOrnamentsTag);
    if (!holder) holder = AddOrnaments(node);
    for (int index = 0; index < std::ssize(statuses); ++index) {
        auto* ornament = static_cast<INode*>(holder->getChildByTag(index + 1));
        if (!ornament) continue;
        ornament->setVisible(statuses[index] != 0);
        // Played only when the status changes, so repeating the same statuses does not restart an
        // animation.
        if (statuses[index] != 0 && statuses[index] != ornament->status) ornament->Play(statuses[index]);
    }
}

// ---- The defence grid

void BaseScene::InitDefenseInfo() {
    // The size comes from the map's area 0, so the map must be there first.
    m_grid.Reset(m_map->GetMapCellSize(0));
}

// Adding and removing apply the same marks with opposite signs. They cancel out only if the node
// has the same cell and footprint both times, so a building's marks must come off before it moves.
// Traps put nothing on the grid, so the view made from it gets no trace of them.
void BaseScene::SetDefenseeInfo(INode* node, const Building* building, bool add) {
    if (!building || building->GetClass() == BuildingClass::Trap) return;
    m_grid.Mark({node->areaX, node->areaY}, FootprintOf(node), building->GetBuildInfo()->Lattice3, CoreMark(building),
                add ? 1 : -1);
    if (!building->Is(BuildingKind::Wall)) return;
    add ? ResetBuildStatus(node) : RemoveSpecialWall(node);
    // The neighbours are reset after the grid has changed, for a wall that comes as well as for
    // one that goes.
    ResetNextWall(node);
}

// Unlike a removal, this leaves the node on the map and does not reset the neighbouring walls.
void BaseScene::RemoveBase(INode* node) {
    const Building* building = BuildingOf(node);
    if (!building || building->GetClass() == BuildingClass::Trap) return;
    m_grid.Ruin({node->cellX, node->cellY}, FootprintOf(node), CoreMark(building));
    RemoveSpecialWall(node);
}

void BaseScene::ShowDefenseView(float seconds, bool ownBase) {
    if (!m_map) return;
    DefenseViewManager* views = DefenseViewManager::GetInstance();
    m_defenseView = ownBase ? views->GetSelfDefenseView(m_grid, m_map->GetAreaInfo(0))
                            : views->GetBattleDefenseView(m_grid, m_map->GetAreaInfo(0));
    // Must be read before `AddAreaBase`, which puts the view on display. A view already shown
    // passes 255 to the fade, a new one 1.
    const bool wasShown = m_defenseView->getParent() != nullptr;
    m_map->AddAreaBase(m_defenseView);
    if (seconds > 0)
        m_defenseView->SetFadeOutCallback(
            seconds, [this] { DefendAreaFadeOutCallback(); }, wasShown ? 255 : 1);
}

void BaseScene::HideDefenseView(float seconds, bool) {
    // A fade already under way is left to finish with its own callback.
    if (!m_defenseView || !m_defenseView->getParent() || m_defenseView->IsFading()) return;
    if (seconds > 0)
        m_defenseView->SetFadeOutCallback(
            seconds, [this] { DefendAreaFadeOutCallback(); }, 255);
}

void BaseScene::DefendAreaFadeOutCallback() {
    m_map->RemoveAreaBase();
}

// ---- Marks

engine::Point BaseScene::PointOnFootprint(INode* node, float cells) const {
    // y grows upwards, so subtracting moves towards the viewer: 1.5 cells of height 20 put the
    // point 30 lower.
    return m_map->GetMapPositionByCell(node->areaId, node->cellX, node->cellY, false) -
           engine::Point(0, cells * m_map->GetAreaInfo(node->areaId).cellHeight);
}

INode* BaseScene::PlayOnce(int nodeId, int status, engine::Point point, int layerKind, int depth) {
    INode* effect = NodeManager::GetInstance()->GetNode(nodeId);
    effect->setPosition(point);
    effect->depth = depth;
    effect->SetTarget(this);
    // Captures the map and not the scene, as the map is all that the removal needs. A caller that
    // sets its own stop event replaces this one and must remove the node itself.
    effect->SetPlayStopEvent([map = m_map.get()](INode* played) {
        map->RemoveNode(played);
        return true;
    });
    effect->Play(status);
    m_map->AddNode(effect, nullptr, layerKind);
    return effect;
}

void BaseScene::SetSelectedStatus(INode* node, bool selected) {
    // Whatever was selected is settled first, even if it is the same node, so a new hop starts
    // from the resting place and scale and not from the middle of the old one.
    if (m_selected) {
        SettleSelected();
        std::exchange(m_selected, nullptr)->StopFlashing();
    }
    if (!selected || !node) return;
    m_selected = node;
    // Noted before the jump starts to move the node; `SettleSelected` brings it back here.
    m_positionBeforeHop = node->getPosition();
    const float scale = RestingScale(node);
    // The swell to 1.3 and back takes 0.15 seconds each way, which matches the 0.3 seconds of the
    // jump.
    node->runAction(spawn(
        {sequence({scaleTo(0.15f, 1.3f * scale), scaleTo(0.15f, scale)}), jumpTo(0.3f, node->getPosition(), 30)}));
    node->RunFlashing();
    PlaySelectedAction(node);
}

void BaseScene::SettleSelected() {
    if (!m_selected) return;
    m_selected->stopAllActions();
    // Empty once the hop has been settled. A second call then stops the actions but does not throw
    // a node that has since moved back to its old place.
    if (!m_positionBeforeHop) return;
    m_selected->setScale(RestingScale(m_selected));
    m_selected->setPosition(*std::exchange(m_positionBeforeHop, {}));
}

void BaseScene::PlaySelectedAction(INode* node) {
    // Centred on the node as drawn: a height of 100 at a scale of 0.8 puts the effect 40 above its
    // position.
    PlayOnce(kSelectionEffect, 0,
             node->getPosition() + engine::Point(0, node->getContentSize().height * node->getScaleY() / 2),
             MapLayer::kKeepDepth, node->depth);
}

void BaseScene::AddPointAction(int nodeId, int x, int y, float scale) {
    // While a marker stands, further calls move that one and `nodeId` has no effect.
    if (!m_pointMarker) {
        m_pointMarker = NodeManager::GetInstance()->GetNode(nodeId);
        m_pointMarker->Play(0);
        m_map->AddNode(m_pointMarker, nullptr, MapLayer::kFlying);
    }
    // With a negative `x` the `y` is ignored too; a grid 41 cells wide gives column 20.
    const Cell cell = x < 0 ? Cell{m_grid.size().x / 2, m_grid.size().y / 2} : Cell{x, y};
    m_pointMarker->setPosition(m_map->GetMapPositionByCell(0, cell.x, cell.y, true));
    m_pointMarker->setScale(m_pointMarker->getScale() * scale);
}

void BaseScene::RemovePoint() {
    // The member is emptied before the map is called, while the temporary reference holds the node
    // until the call returns.
    if (m_pointMarker) m_map->RemoveNode(std::exchange(m_pointMarker, nullptr));
}

void BaseScene::TargetTo(INode* node) {
    // A node carries one marker at a time, and past 31 marked nodes further requests are dropped
    // without notice.
    if (m_targets.size() >= kMostTargets || std::ranges::count(m_targets, node) > 0) return;
    engine::Point point = node->getPosition();
    if (!BuildingOf(node)) {
        point.y += node->getContentSize().height / 2;
    } else if (const NodeBaseInfo& base = FootprintOf(node); base.outerWidth != 0) {
        // Half the width in cells below the top corner is the middle of the footprint: 1.5 cells
        // for a width of 3. A building whose outer width is 0 keeps the node's own position.
        point = PointOnFootprint(node, base.width / 2.0f);
    }
    m_targets.push_back(node);
    // Replaces the stop event from `PlayOnce`, so it has to take the marker off the map as well as
    // free the target's place. `node` is only compared here, never followed, so it may already be
    // gone.
    PlayOnce(kTargetMarker, 0, point, MapLayer::kFlying)->SetPlayStopEvent([this, node](INode* marker) {
        std::erase(m_targets, node);
        m_map->RemoveNode(marker);
        return true;
    });
}

// ---- Villagers

INode* BaseScene::CreateNPC(int nodeId, engine::Point point) {
    INode* villager = NodeManager::GetInstance()->GetNode(nodeId);
    villager->setPosition(point);
    ActionPlayer::GetInstance()->RegisterRole(villager);
    ActionPlayer::GetInstance()->PlayAction(villager, ActionType::Stand, kFacingDownRight, 0, true);
    m_map->AddNode(villager, nullptr);
    return villager;
}

void BaseScene::DeleteNPC(INode* node) {
    m_map->RemoveNode(node);
}

engine::Point BaseScene::GetNodeEnterPoint(INode* node) const {
    const NodeBaseInfo& base = FootprintOf(node);
    const bool odd = base.width % 2 != 0;
    const engine::Point point =
        m_map->GetMapPositionByCell(node->areaId, node->cellX + base.height, node->cellY + (base.width + 1) / 2, odd);
    return odd ? point : point + engine::Point(10, -10);
}

engine::Point BaseScene::GetNodeEnterPointByData(const NodeData* data) const {
    INode* node = m_map->GetNodeByData(data);
    // Data with no node on the map gives (0, 0), which a caller cannot tell from a real point
    // there.
    return node ? GetNodeEnterPoint(node) : engine::Point();
}
