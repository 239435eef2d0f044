#include <functional>

#include "App/Settings.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Engine/Sprite.h"
#include "Guide/GuidePayment.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"

namespace {

constexpr int kStep = 2;
constexpr int kRoomAround = 2 * kStep;  // cells of free ground wanted round a new building
constexpr Cell kAnywhere{-1, -1};
constexpr uint32_t kPowerOfABeginner = 999;
constexpr float kCameraSeconds = 0.2f;

Cell NextWallCell(const DefenseGrid& grid, Cell built) {
    // Opposite sides are neighbours in this list.
    const Cell sides[] = {
        {built.x - kStep, built.y}, {built.x + kStep, built.y}, {built.x, built.y - kStep}, {built.x, built.y + kStep}};
    for (size_t side = 0; side < std::size(sides); ++side) {
        if (grid.IsFree(sides[side]) && grid.IsWall(sides[side ^ 1])) return sides[side];
    }
    const auto free = std::ranges::find_if(sides, [&](Cell cell) { return grid.IsFree(cell); });
    return free == std::end(sides) ? kAnywhere : *free;
}

Cell NextTrapCell(const DefenseGrid& grid, Cell built) {
    for (const Cell cell : {Cell{built.x - kStep, built.y}, Cell{built.x + kStep, built.y}}) {
        if (grid.IsFree(cell)) return cell;
    }
    return kAnywhere;
}

}  // namespace

bool SelfScene::TestAddBuilding(int baseId, int area, int x, int y) {
    Building sample;
    sample.SetBaseID(static_cast<uint16_t>(baseId));
    if (!m_map || !sample.GetBuildInfo()) return false;
    EndPlacing();

    Cell cell{x, y};
    // A beginner's building is offered on free ground near the middle of the city, which the camera turns to.
    const bool searched =
        x == kAnywhere.x && (IsHalvexVersion() || GetMainPlayer()->GetBattlePower() <= kPowerOfABeginner);
    if (searched) cell = FindCellPos(baseId);
    m_placing = MakeBuildingNode(&sample);
    bool free = m_map->TestAddNodeToCell(area, cell.x, cell.y, m_placing, nullptr, false);
    bool turnTo = searched && cell.x > 0;
    // Taken ground under the window's middle is no offer: free ground is searched for, as it is for a beginner.
    if (!free && x == kAnywhere.x && cell.x == kAnywhere.x) {
        const Cell found = FindCellPos(baseId);
        if (found.x > 0) {
            cell = found;
            turnTo = true;
            free = m_map->TestAddNodeToCell(area, found.x, found.y, m_placing, nullptr, false);
        }
    }
    InitBuildForm();
    OnTestAddNodeChanged(free);
    m_placing->AddTip(m_buildForm);
    if (turnTo && free) free = KeepTheButtonsClear(baseId, area, cell);
    m_player->PickUpGameObject(nullptr, false);
    SetEllipseBase(m_placing, &sample);
    // The camera turns to the offer and its buttons, with what takes a tap round them in the open; it keeps its zoom,
    // which the player chose.
    if (turnTo) ShowInTheOpen(m_placing, kCameraSeconds, false);
    return free;
}

// Searches in rings round the middle of the city: first for ground with a free road round the building, so that its
// name, its timer and its neighbours' labels stay apart, then for ground where it only fits.
Cell SelfScene::FindCellPos(int baseId) const {
    return FindCellPos(baseId, {});
}

Cell SelfScene::FindCellPos(int baseId, const std::function<bool(Cell)>& accept) const {
    const T_BuildInfo* info = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId));
    const int size = info->Lattice1 + 2 * info->Lattice2;
    const auto fits = [&](int left, int top, int room) {
        left -= room;
        top -= room;
        const int across = size + 2 * room;
        if (std::min(left, top) < 0 || std::max(left, top) + across >= m_grid.size().x) return false;
        for (int y = top; y < top + across; y += kStep) {
            for (int x = left; x < left + across; x += kStep) {
                if (!m_grid.IsFree({x, y}) || m_map->GetNodeByCell(0, x, y)) return false;
            }
        }
        return true;
    };
    const Cell middle{m_grid.size().x / 2, m_grid.size().y / 2};
    for (const int room : {kRoomAround, 0}) {
        for (int radius = 0; middle.x - radius > 1; radius += kStep) {
            for (int dy = radius; dy >= -radius; dy -= kStep) {
                for (int dx = radius; dx >= -radius; dx -= kStep) {
                    const bool onRing = std::abs(dx) == radius || std::abs(dy) == radius;
                    if (!onRing || !fits(middle.x + dx, middle.y + dy, room)) continue;
                    const Cell cell{middle.x + dx + info->Lattice2, middle.y + dy + info->Lattice2};
                    if (!accept || accept(cell)) return cell;
                }
            }
        }
    }
    return kAnywhere;
}

// An offer's buttons stand out each side of it: on free ground that has a neighbour close beside, the cancel button
// stood on the neighbour's picture, as a Treasury's on the Spell Workshop. The offer moves on to the next free ground
// where both buttons stand clear of every other building and site, where there is one.
bool SelfScene::KeepTheButtonsClear(int baseId, int area, Cell& cell) {
    std::vector<engine::Rect> buttons;
    for (const char* name : {"btn_ok", "btn_cancel"})
        if (const D_Control* button = m_buildForm->GetControl(name)) buttons.push_back(button->getWorldBoundingBox());
    std::vector<engine::Rect> pictures;
    const auto addPicture = [&](INode* node) {
        const engine::Sprite* picture = node && node != m_placing ? node->GetTextureBase() : nullptr;
        if (picture && picture->isVisible()) pictures.push_back(picture->getWorldBoundingBox());
    };
    for (const auto& [id, building] : m_player->GetBuildingList())
        if (building) addPicture(building->node);
    for (const HomeLandmark site : {HomeLandmark::MonsterCamp, HomeLandmark::SandTableGate, HomeLandmark::BulletinBoard,
                                    HomeLandmark::TeamSite, HomeLandmark::Caravan})
        addPicture(GetLandmark(site));
    // A place's buttons lie where the offer's lie, moved as the place is on the window.
    const engine::Point from = m_map->GetScenePoint(cell.x, cell.y);
    const auto clearAt = [&](Cell place) {
        const engine::Point shift = m_map->GetScenePoint(place.x, place.y) - from;
        return std::ranges::none_of(buttons, [&](const engine::Rect& button) {
            const engine::Rect moved(button.origin + shift, button.size);
            return std::ranges::any_of(pictures,
                                       [&](const engine::Rect& picture) { return picture.intersects(moved); });
        });
    };
    if (clearAt(cell)) return true;
    const Cell clear = FindCellPos(baseId, clearAt);
    if (clear.x == kAnywhere.x) return true;
    cell = clear;
    return m_map->TestAddNodeToCell(area, cell.x, cell.y, m_placing, nullptr, false);
}

D_Control* SelfScene::GetPlacingOkButton() const {
    return m_okImage;
}

void SelfScene::InitBuildForm() {
    if (m_buildForm) return;
    m_buildForm = engine::makeRef<D_Canvas>(492, 204);
    const auto addButton = [this](const char* name, const char* picture, float x,
                                  void (SelfScene::*onClick)(D_Control*)) {
        auto* button = engine::make<D_Image>(174, 158);
        m_buildForm->Append(button, name);
        button->SetImage(picture);
        button->setPosition(x, 0);
        button->SetTouchEnable(true);
        button->AppendEvent(D_UI_EvtType::Click, this, onClick);
        return button;
    };
    addButton("btn_cancel", "ui/res/building_cancle.png", 0, &SelfScene::OnBtnBuilding_CancelClick);
    m_okImage = addButton("btn_ok", "ui/res/building_ok.png", 306, &SelfScene::OnBtnBuilding_OkClick);
}

void SelfScene::OnTestAddNodeChanged(bool free) {
    m_okImage->SetGray(!free);
    m_okImage->SetEnabled(free);
}

// The node that was being placed, alive to the end of the frame; or null.
INode* SelfScene::EndPlacing() {
    if (!m_placing) return nullptr;
    SetEllipseBase(nullptr, nullptr);
    m_buildForm->removeFromParent();
    m_placing.reset();
    return m_map->EndTestAddNode(false);
}

void SelfScene::DoBuildingCreate() {
    INode* node = EndPlacing();
    const auto baseId = static_cast<uint16_t>(node && node->GetNodeInfo() ? node->GetNodeInfo()->id : 0);
    const T_BuildLvlInfo* level = StaticDB::Instance()->GetBuildLvlInfo(baseId, 1);
    if (!level) return;
    if (StepManager::Instance()->IsGuiding()) return GuidedCreate(baseId, node->cellX, node->cellY);
    const PayInfo pay = GetMainPlayer()->GetPayInfoBuilding(baseId, 1);
    PayAlertFrame::DoPay(pay.kind, pay.price, E_PayAlertType::CreateBuilding,
                         {baseId, level->Upgrade_Time, node->cellX, node->cellY});
}

void SelfScene::ContinuouslyBuild(int baseId, int x, int y) {
    const T_BuildInfo* info = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId));
    const bool isWall = KindOf(info) == BuildingKind::Wall;
    const bool isTrap = info && BuildingClass{info->Type} == BuildingClass::Trap && KindOf(info) != BuildingKind::Totem;
    if (!isWall && !isTrap) return;
    const Cell next = isWall ? NextWallCell(m_grid, {x, y}) : NextTrapCell(m_grid, {x, y});
    TestAddBuilding(baseId, 0, next.x, next.y);
}
