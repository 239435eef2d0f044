#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "App/Settings.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Engine/Sprite.h"
#include "Guide/GuidePayment.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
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
// The free places weighed for an offer: the nearest to the town, and none further than this many cells beyond the
// nearest.
constexpr size_t kOfferPlacesWeighed = 120;
constexpr float kOfferReach = 12;
constexpr HomeLandmark kSitesAndSignpost[] = {HomeLandmark::MonsterCamp,   HomeLandmark::SandTableGate,
                                              HomeLandmark::BulletinBoard, HomeLandmark::TeamSite,
                                              HomeLandmark::Caravan,       HomeLandmark::Signpost};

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
    // A beginner's building is offered on free ground near the town, which the camera turns to.
    const bool searched =
        x == kAnywhere.x && (IsHalvexVersion() || GetMainPlayer()->GetBattlePower() <= kPowerOfABeginner);
    if (searched) cell = FindCellPos(baseId);
    m_placing = MakeBuildingNode(&sample);
    bool free = m_map->TestAddNodeToCell(area, cell.x, cell.y, m_placing, nullptr, false);
    InitBuildForm();
    OnTestAddNodeChanged(free);
    m_placing->AddTip(m_buildForm);
    m_player->PickUpGameObject(nullptr, false);
    // A grown player's building is offered under the window's middle, where the player looks, while that ground is
    // free, its buttons stand clear of its neighbours and it shows in the open; else, as a beginner's, on the free
    // ground nearest the town (or the window's middle) that the camera can show in the open at the player's zoom.
    std::optional<View> view;
    bool turnAnyway = false;
    if (x == kAnywhere.x && (searched || !free || !OfferStandsClear(*sample.GetBuildInfo()))) {
        const Building* keep = m_player->GetCityCenter();
        const auto middleOf = [](int x, int y, const T_BuildInfo* info) {
            const int half = info ? info->Lattice1 / 2 : 0;
            return Cell{x + half, y + half};
        };
        const Cell near = searched && keep ? middleOf(keep->GetPosX(), keep->GetPosY(), keep->GetBuildInfo())
                                           : middleOf(m_placing->cellX, m_placing->cellY, sample.GetBuildInfo());
        if (const std::optional<OfferPlace> found = FindOfferPlace(baseId, near)) {
            cell = found->cell;
            free = m_map->TestAddNodeToCell(area, cell.x, cell.y, m_placing, nullptr, false);
            OnTestAddNodeChanged(free);
            view = found->view;
            turnAnyway = !view;
        }
    }
    // A tower's range ring goes round the offer where it stands, once its place is found.
    SetEllipseBase(m_placing, &sample);
    // The camera turns to the offer and its buttons, with what takes a tap round them in the open.
    if (view) MoveCamera(*view, kCameraSeconds);
    if (turnAnyway) ShowInTheOpen(m_placing, kCameraSeconds, false);
    return free;
}

bool SelfScene::Fits(int size, int left, int top, int room) const {
    // The building stands within the map's own bounds, which the server keeps too: a search that took the grid's whole
    // width offered places by its two upper edges that the check button and the server then refused. The cells kept
    // free there may be the room round it.
    if (!m_map->HoldsFootprint(0, left, top, size, size)) return false;
    left -= room;
    top -= room;
    const int across = size + 2 * room;
    if (std::min(left, top) < 0 || std::max(left, top) + across >= m_grid.size().x) return false;
    // Every cell is looked at: a building the player moved may stand on odd cells, and a look at every other cell
    // missed one whose edge reached one cell into the ground, so that an offer was put on it.
    for (int y = top; y < top + across; ++y) {
        for (int x = left; x < left + across; ++x) {
            if (!m_grid.IsFree({x, y}) || m_map->GetNodeByCell(0, x, y)) return false;
        }
    }
    return true;
}

// Searches in rings round the middle of the city: first for ground with a free road round the building, so that its
// name, its timer and its neighbours' labels stay apart, then for ground where it only fits.
Cell SelfScene::FindCellPos(int baseId) const {
    const T_BuildInfo* info = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId));
    const int size = info->Lattice1 + 2 * info->Lattice2;
    const Cell middle{m_grid.size().x / 2, m_grid.size().y / 2};
    for (const int room : {kRoomAround, 0}) {
        for (int radius = 0; middle.x - radius > 1; radius += kStep) {
            for (int dy = radius; dy >= -radius; dy -= kStep) {
                for (int dx = radius; dx >= -radius; dx -= kStep) {
                    const bool onRing = std::abs(dx) == radius || std::abs(dy) == radius;
                    if (onRing && Fits(size, middle.x + dx, middle.y + dy, room))
                        return {middle.x + dx + info->Lattice2, middle.y + dy + info->Lattice2};
                }
            }
        }
    }
    return kAnywhere;
}

namespace {

// The window's box of a building's whole picture, without what stands over it: a tower built of parts has no picture of
// its own, and its parts' pictures make it.
engine::Rect WholePicture(INode* node) {
    engine::Rect box;
    if (const engine::Sprite* picture = node->GetTextureBase(); picture && picture->isVisible())
        box = picture->getWorldBoundingBox();
    for (engine::Node* child : node->getChildren())
        if (auto* part = dynamic_cast<INode*>(child); part && part->isVisible()) box = Union(box, WholePicture(part));
    return box;
}

}  // namespace

// Where the offer stands now, with the camera where it is: on free ground with a road's width of it all round, as the
// offers found for a beginner have, its buttons clear of every neighbour's picture, off the sites and their words, and
// wholly in the open. A grown player's offer wedged between buildings, a cell from them, went on to be built there.
bool SelfScene::OfferStandsClear(const T_BuildInfo& info) const {
    const engine::Point none;
    const int size = info.Lattice1 + 2 * info.Lattice2;
    return Fits(size, m_placing->cellX - info.Lattice2, m_placing->cellY - info.Lattice2, kStep) &&
           ButtonsClearAt(none) && OfferClearOfTheSites(none) && OfferInTheOpen({}, none);
}

std::vector<engine::Rect> SelfScene::OfferButtons() const {
    std::vector<engine::Rect> buttons;
    for (const char* name : {"btn_ok", "btn_cancel"})
        if (const D_Control* button = m_buildForm->GetControl(name)) buttons.push_back(button->getWorldBoundingBox());
    return buttons;
}

std::vector<engine::Rect> SelfScene::NeighbourPictures() const {
    std::vector<engine::Rect> pictures;
    const auto add = [&](INode* node) {
        if (!node || node == m_placing) return;
        if (const engine::Rect box = WholePicture(node); box.size.width > 0) pictures.push_back(box);
    };
    for (const auto& [id, building] : m_player->GetBuildingList())
        if (building) add(building->node);
    for (const HomeLandmark site : {HomeLandmark::MonsterCamp, HomeLandmark::SandTableGate, HomeLandmark::BulletinBoard,
                                    HomeLandmark::TeamSite, HomeLandmark::Caravan})
        add(GetLandmark(site));
    return pictures;
}

bool SelfScene::OfferClearOfTheSites(engine::Point shift) const {
    engine::Rect offer = PlaceOf(m_placing).picture;
    offer.origin = offer.origin + shift;
    return std::ranges::none_of(kSitesAndSignpost, [&](HomeLandmark site) {
        const INode* node = GetLandmark(site);
        return node && DrawnBox(node).intersects(offer);
    });
}

bool SelfScene::ButtonsClearAt(engine::Point shift) const {
    const std::vector<engine::Rect> pictures = NeighbourPictures();
    return std::ranges::none_of(OfferButtons(), [&](const engine::Rect& button) {
        const engine::Rect moved(button.origin + shift, button.size);
        return std::ranges::any_of(pictures, [&](const engine::Rect& picture) { return picture.intersects(moved); });
    });
}

std::vector<std::pair<float, Cell>> SelfScene::OfferCandidates(int baseId, Cell near, OfferReach reach,
                                                               bool roomy) const {
    const T_BuildInfo* info = StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId));
    const int size = info->Lattice1 + 2 * info->Lattice2;
    const Cell middle{m_grid.size().x / 2, m_grid.size().y / 2};
    std::vector<std::pair<float, Cell>> found;
    for (int top = middle.y % kStep; top + size < m_grid.size().y; top += kStep) {
        for (int left = middle.x % kStep; left + size < m_grid.size().x; left += kStep) {
            if (!Fits(size, left, top, roomy ? kStep : 0)) continue;
            const Cell cell{left + info->Lattice2, top + info->Lattice2};
            const float away = std::hypot(static_cast<float>(cell.x + info->Lattice1 / 2 - near.x),
                                          static_cast<float>(cell.y + info->Lattice1 / 2 - near.y));
            found.emplace_back(away, cell);
        }
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) { return a.first < b.first; });
    if (reach == OfferReach::Anywhere) return found;
    const float beyond = reach == OfferReach::Further ? kOfferReach * 2 : kOfferReach;
    std::vector<std::pair<float, Cell>> nearest;
    for (const auto& place : found) {
        if (place.first > found.front().first + beyond || nearest.size() == kOfferPlacesWeighed) break;
        nearest.push_back(place);
    }
    return nearest;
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
