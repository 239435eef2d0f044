#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "App/Random.h"
#include "App/Settings.h"
#include "Engine/Director.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Nodes/WorldMarks.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Scene/Scenes/WallNode.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kHomeMap = 7;
constexpr int kPiecesAtOnce = 3;  // a piece of ground is a large picture to decode
constexpr int kUpgradeEffect = 20157;
constexpr SoundId kUpgradeSound = 160;
constexpr int kFirstSoldierNode = 5000;
constexpr int kTipsThatStay[] = {WorldMark::kJob, WorldMark::kCollect, WorldMark::kTip};
constexpr int kTip = 10004;
constexpr int kWayPlate = 10009;  // the line over a tip of what opens its place
constexpr float kBirdGlideSeconds = 3;
constexpr engine::Point kSkyCorners[] = {{1, 1}, {6800, 1}, {1, 5100}, {6800, 5100}};

// The window's box of a building on offer as the player sees it: its picture, or its parts' for a tower built of parts,
// and the arrows round its tile; not the whole of the form that holds its buttons.
engine::Rect OfferWithItsArrows(INode* node) {
    engine::Rect box;
    if (const engine::Sprite* picture = node->GetTextureBase(); picture && picture->isVisible())
        box = picture->getWorldBoundingBox();
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (auto* part = dynamic_cast<INode*>(child)) {
            box = Union(box, OfferWithItsArrows(part));
        } else if (dynamic_cast<const MoveArrowTip*>(child)) {
            for (const engine::Node* arrow : child->getChildren()) box = Union(box, arrow->getWorldBoundingBox());
        }
    }
    return box;
}

}  // namespace

SelfScene* HomeScene() {
    return SceneManager::GetInstance()->GetSelfScene();
}

SelfScene::SelfScene() = default;

SelfScene::~SelfScene() = default;

void SelfScene::InitPlayer() {
    m_player = GetMainPlayer();
}

int SelfScene::Init() {
    if (m_map) return m_map->GetMapCount();
    InitPlayer();
    m_map = MapManager::GetInstance()->GetMap(kHomeMap, MapKind::Editable, false);
    if (!m_map) return 0;
    m_map->SetTouchEvent(std::bind_front(&SelfScene::MapTouched, this));
    m_map->SetMoveNodeBeginEvent(std::bind_front(&SelfScene::OnMoveBegin, this));
    m_map->SetMoveNodeEndEvent(std::bind_front(&SelfScene::OnMoveEnd, this));
    m_map->SetNodeMovingEvent(std::bind_front(&SelfScene::OnNodeMoving, this));
    m_map->SetTestAddNodeEvent([this](INode*, bool free) {
        OnTestAddNodeChanged(free);
        m_offerDragged = true;
    });
    m_map->SetEnterFrameEvent(std::bind_front(&SelfScene::OnEnterFrame, this));
    m_map->SetEnterEvent([this](IMap*) { OnMapEnter(); });
    m_map->SetExitEvent([this](IMap*) { OnMapExit(); });
    m_map->SetZoomScale(UsualZoom(), 0);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
    InitDefenseInfo();
    return m_map->GetMapCount();
}

bool SelfScene::LoadMap(int& piece) {
    if (!m_map) return true;
    if (m_piecesShown < m_map->GetMapCount()) {
        m_map->LoadMap(kPiecesAtOnce);
        piece = m_piecesShown += kPiecesAtOnce;
        if (m_piecesShown < m_map->GetMapCount()) return false;
    }
    UpdateCarvanTip();
    return true;
}

void SelfScene::ShowTheTown() {
    const Building* keep = m_player ? m_player->FindBuilding(BuildingKind::CityCenter) : nullptr;
    if (!m_map || !keep || !keep->node) return;
    engine::Rect town;
    const Building* treasury = m_player->FindBuilding(BuildingKind::MoneyStorage);
    for (const INode* node : {keep->node, treasury ? treasury->node : nullptr, GetLandmark(HomeLandmark::Caravan)}) {
        if (!node) continue;
        // The town is framed by its pictures and their own tips: a line of what opens a place, which may run wider
        // than the town, moves neither the camera nor the zoom.
        const engine::Node* tip = node->getChildByTag(kTip);
        engine::Node* plate = tip ? tip->getChildByTag(kWayPlate) : nullptr;
        const bool plateShown = plate && plate->isVisible();
        if (plateShown) plate->setVisible(false);
        const engine::Rect drawn = DrawnBox(node);
        if (plateShown) plate->setVisible(true);
        engine::Point low = drawn.origin, high(drawn.maxX(), drawn.maxY());
        m_map->ScenePointToMapPoint(low);
        m_map->ScenePointToMapPoint(high);
        town = Union(town, {low, {high.x - low.x, high.y - low.y}});
    }
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Rect free = OpenPart();
    const float usual = UsualZoom();
    const float zoom = std::min({usual, free.size.width / town.size.width, free.size.height / town.size.height});
    m_map->SetZoomScale(zoom, 0);
    // The camera puts its point in the window's middle; the town's middle goes to the middle of the free part.
    const engine::Point shift = (free.origin + engine::Point(free.size.width, free.size.height) * 0.5f -
                                 engine::Point(window.width, window.height) * 0.5f) *
                                (1 / zoom);
    const engine::Point camera = town.origin + engine::Point(town.size.width, town.size.height) * 0.5f - shift;
    m_map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
    m_firstViewToSettle = true;
}

// A city laid out otherwise than a new one, as an older city or one the player has built up, slides on from its town
// until what the view takes in of its buildings and sites stands in the open or out of the window, its keep in the open
// and its treasury and caravan too where they can be: once the display stands whole over it, as the city opens or the
// tutorial gives the display back, unless a guide holds the camera.
void SelfScene::SettleTheFirstView() {
    const Building* keep = m_player ? m_player->FindBuilding(BuildingKind::CityCenter) : nullptr;
    if (!m_map || !keep || !keep->node) return;
    if (!DisplayStandsWhole()) return;
    m_firstViewToSettle = false;
    if (m_map->IsOffsetLocked()) return;
    engine::Rect seen;
    for (const INode* node : TownSights()) seen = Union(seen, DrawnBox(node));
    // A view that shows nothing half hidden stays as the town framed it.
    if (HalfHidden() > 0) MoveCamera(OpenView(PlacesOf(TownSights()), seen.center(), 1, true), 0);
}

std::vector<const INode*> SelfScene::TownSights() const {
    std::vector<const INode*> sights;
    const Building* keep = m_player ? m_player->FindBuilding(BuildingKind::CityCenter) : nullptr;
    if (!keep || !keep->node) return sights;
    const Building* treasury = m_player->FindBuilding(BuildingKind::MoneyStorage);
    for (const INode* node : {keep->node, treasury ? treasury->node : nullptr, GetLandmark(HomeLandmark::Caravan)})
        if (node) sights.push_back(node);
    return sights;
}

std::vector<SelfScene::Place> SelfScene::PlacesOf(const std::vector<const INode*>& nodes) {
    std::vector<Place> places;
    for (const INode* node : nodes) places.push_back(PlaceOf(node));
    return places;
}

bool SelfScene::DisplayStandsWhole() {
    const GameFrame* hud = GameFrame::m_pThis;
    return hud && hud->IsShow() && !hud->IsAllHidden() && !StepManager::Instance()->IsStepRunning();
}

// The least move, with no sight to keep: a view left with a building under the mail and trophy buttons came back so
// after every raid. A view that shows none of the town, as one left on the monster camp in the forest for its siege,
// comes back to the town. A camera that a guide holds, or that the city's first view still
// frames, stays.
void SelfScene::SettleTheViewComeBackTo() {
    if (!m_map || m_firstViewToSettle || !DisplayStandsWhole()) return;
    m_viewComeBackToToSettle = false;
    if (m_map->IsOffsetLocked()) return;
    // As a guide turns to its building: the keep in the open, and the treasury and the caravan where they can be.
    if (!ShowsTheTown()) {
        MoveCamera(OpenView(PlacesOf(TownSights()), OpenPart().center(), 1, true, true), 0);
        return;
    }
    if (HalfHidden(false) == 0) return;
    MoveCamera(OpenView({}, {}, 0, false, false, false, true), 0);
}

bool SelfScene::ShowsTheTown() const {
    if (!m_player) return true;
    const engine::Rect free = OpenPart();
    return std::ranges::any_of(m_player->GetBuildingList(), [&](const auto& entry) {
        const Building* building = entry.second;
        return building->GetClass() != BuildingClass::Obstacle && building->node &&
               free.contains(DrawnBox(building->node).center());
    });
}

// The offer with its arrows and its two buttons is the one sight, wanted where it stands: the camera moves no further
// than brings it into the open, and takes nothing else in under the display where it can.
void SelfScene::BringTheDraggedOfferClear() {
    if (!m_map || m_map->IsDraggingNode()) return;
    m_offerDragged = false;
    if (!m_placing || m_map->IsOffsetLocked()) return;
    Place offer;
    offer.picture = OfferWithItsArrows(m_placing);
    for (const engine::Rect& button : OfferButtons()) offer.picture = Union(offer.picture, button);
    const engine::Rect free = OpenPart();
    const std::vector<engine::Rect> display = DisplayParts();
    const engine::Rect& box = offer.picture;
    const bool inTheOpen =
        box.minX() >= free.minX() && box.maxX() <= free.maxX() && box.minY() >= free.minY() &&
        box.maxY() <= free.maxY() &&
        std::ranges::none_of(display, [&](const engine::Rect& part) { return part.intersects(box); });
    if (inTheOpen) return;
    constexpr float kBackSeconds = 0.25f;
    MoveCamera(OpenView({offer}, box.center(), 1, false, false, false, true), kBackSeconds);
}

void SelfScene::BringClearOfTheDisplay(const INode* node, float rowHeight) {
    if (!m_map || !node || m_map->IsOffsetLocked()) return;
    constexpr float kPickSeconds = 0.25f;
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Rect free = OpenPart(rowHeight);
    const engine::Rect drawn = DrawnBox(node);
    if (drawn.isEmpty() || free.size.width <= 0 || free.size.height <= 0) return;
    // A building that the window shows whole and that nothing of the display lies on stays under the finger that
    // picked it, though it stands in the band of a column: moved away, the press that followed to drag it landed on the
    // ground and panned the town, which then glided on past where the finger let go.
    const bool whole =
        drawn.minX() >= 0 && drawn.minY() >= rowHeight && drawn.maxX() <= window.width && drawn.maxY() <= window.height;
    if (whole && std::ranges::none_of(DisplayParts(), [&](const engine::Rect& part) { return part.intersects(drawn); }))
        return;
    // Along each side the least move that brings the building in, or, where it is larger than the free part, that
    // brings its middle to the free part's middle.
    const auto along = [](float low, float high, float freeLow, float freeHigh) {
        if (high - low > freeHigh - freeLow) return (freeLow + freeHigh - low - high) / 2;
        if (low < freeLow) return freeLow - low;
        if (high > freeHigh) return freeHigh - high;
        return 0.0f;
    };
    const engine::Point least(along(drawn.minX(), drawn.maxX(), free.minX(), free.maxX()),
                              along(drawn.minY(), drawn.maxY(), free.minY(), free.maxY()));
    if (least.x == 0 && least.y == 0) return;
    // Of the moves round the least one that bring the building as clear, the nearest to it that puts the fewest other
    // buildings and sites under the display that were not under it already, then leaves the fewest there: the hero
    // post brought above its row put a vault under the medals' bar.
    const auto [low, high] = ShiftBounds(1);
    const std::vector<bool> already = UnderTheDisplayAt({0, 0});
    const auto weigh = [&](engine::Point tried) {
        const std::vector<bool> under = UnderTheDisplayAt(tried);
        std::pair<int, int> weight{0, 0};
        for (size_t index = 0; index < under.size(); ++index) {
            if (!under[index]) continue;
            ++weight.second;
            if (index >= already.size() || !already[index]) ++weight.first;
        }
        return weight;
    };
    const auto fits = [&](engine::Point step) {
        return drawn.size.width > free.size.width || drawn.size.height > free.size.height ||
               (drawn.minX() + step.x >= free.minX() && drawn.maxX() + step.x <= free.maxX() &&
                drawn.minY() + step.y >= free.minY() && drawn.maxY() + step.y <= free.maxY());
    };
    engine::Point shift = least;
    std::pair<int, int> fewest = weigh(least);
    float nearest = 0;
    constexpr int kPickSteps = 16;
    constexpr float kPickStepShare = 1.0f / 40;
    for (int row = -kPickSteps; row <= kPickSteps && fewest.second > 0; ++row) {
        for (int column = -kPickSteps; column <= kPickSteps; ++column) {
            const engine::Point step(static_cast<float>(column) * window.width * kPickStepShare,
                                     static_cast<float>(row) * window.height * kPickStepShare);
            const engine::Point tried(std::clamp(least.x + step.x, low.x, high.x),
                                      std::clamp(least.y + step.y, low.y, high.y));
            if (!fits(tried)) continue;
            const std::pair<int, int> under = weigh(tried);
            const float away = std::hypot(step.x / window.width, step.y / window.height);
            if (under < fewest || (under == fewest && away < nearest)) shift = tried, fewest = under, nearest = away;
        }
    }
    engine::Point middle(window.width / 2, window.height / 2);
    m_map->ScenePointToMapPoint(middle);
    const engine::Point camera = middle - shift * (1 / m_map->GetZoomScale());
    m_map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), kPickSeconds);
}

void SelfScene::ResetAll() {
    EndPlacing();
    if (m_player) m_player->PickUpGameObject(nullptr, false);
    m_wallGroup.reset();
    m_wallToPickAgain.reset();
    m_siteButtons.clear();
    BaseScene::ResetAll();
}

bool SelfScene::IsCoveredByScreen() {
    return FrameManager::Instance()->IsShowPop() || (ChatFrame::m_pThis && ChatFrame::m_pThis->IsExpanded()) ||
           (SocialFrame::m_pThis && SocialFrame::m_pThis->IsExpanded());
}

INode* SelfScene::GetLandmark(HomeLandmark landmark) const {
    return m_map ? m_map->GetMapNode(static_cast<int>(landmark)) : nullptr;
}

// ---- Buildings

void SelfScene::AddBuilding(Building* building, bool playEffect) {
    BaseScene::AddBuilding(building, playEffect);
    if (!building->node) return;
    UpdateBuildingProgress(building);
    if (playEffect && building->IsIdle()) PlayUpdateAction(building->node);
    if (building->IsSign()) m_player->UpdateBuildingText(building->GetID());
}

void SelfScene::ReplaceBuilding(Building* building, INode* oldNode) {
    const engine::Ref<INode> old = oldNode;
    const bool wasSelected = old == m_selected;
    const bool wasGrouped = m_wallGroup && old->getParent() == m_wallGroup;
    if (wasSelected || wasGrouped) NodeMoveEnd(false);
    const int status = std::max(0, old->status);
    RemoveSpecialWall(old);
    m_map->RemoveNode(old);

    INode* node = MakeBuildingNode(building);
    if (!m_map->AddNodeToCell(old->areaId, old->cellX, old->cellY, node, building)) return;
    building->Is(BuildingKind::Wall) ? PlayWallStatus(node, status) : node->Play(status);
    for (const int tag : kTipsThatStay) {
        if (const engine::Ref<engine::Node> tip = old->getChildByTag(tag)) {
            old->RemoveTip(tip);
            node->AddTip(tip);
        }
    }
    m_tipsZoom = 0;  // a moved tip lost its fitting
    KeepWorldMarksClear();
    if (wasSelected) MoveNode(node);
    PlayUpdateAction(node);
    AudioManager::Instance()->PlayEffect(kUpgradeSound);
}

void SelfScene::ReplaceBatchBuilding(const std::vector<Building*>& walls) {
    const Building* pivot = BuildingOf(m_wallToPickAgain);
    NodeMoveEnd(false);
    for (Building* wall : walls) {
        if (wall->node) ReplaceBuilding(wall, wall->node);
    }
    if (!pivot || !pivot->node) return;
    MoveNode(pivot->node);
    SelectAllWall();
}

void SelfScene::ReplaceNode(Building* building) {
    INode* node = building->node;
    if (!node) return;
    RemoveDefenseInfo(node, building);
    m_map->ReplaceNode(node, building->GetPosX(), building->GetPosY());
    AddDefenseInfo(node, building);
}

void SelfScene::PlayUpdateAction(INode* node) {
    if (!IsAtHome()) return;
    const NodeBaseInfo& base = FootprintOf(node);
    const int size = base.width != 0 ? base.width : base.outerWidth;
    PlayOnce(kUpgradeEffect, (size > 2) + (size > 4), PointOnFootprint(node, base.width != 0 ? base.width : base.roadX),
             MapLayer::kSorted);
}

void SelfScene::UpdateSoldierLevel(int soldierId, int level) {
    const int nodeId = kFirstSoldierNode + soldierId;
    m_map->ForeachNode([=](INode* node) {
        const NodeList* parts = node->GetNodeList();
        for (INode* shown : parts ? *parts : NodeList{node}) {
            if (NodeInfo* info = shown->GetNodeInfo(); info && info->id == nodeId)
                NodeManager::GetInstance()->UpdateNodeLevel(shown, nodeId, level, info);
        }
    });
}

// ---- The bird

void SelfScene::OnMapEnter() {
    if (INode* bird = IsAtHome() ? GetLandmark(HomeLandmark::Bird) : nullptr) {
        bird->setVisible(true);
        bird->SetTarget(this);
        bird->SetMoveEndEvent([this](INode* arrived) {
            LaoYingMoveEnd(arrived);
            return false;
        });
        LaoYingMoveEnd(bird);
    }
    if (!std::exchange(m_reshown, true))
        Reshow();
    else
        m_viewComeBackToToSettle = true;
}

void SelfScene::OnMapExit() {
    EndPlacing();
    SetSelectedStatus(nullptr, false);
    RemoveSiteButtons();  // a site's choice, as the selection, does not outlive the town
}

void SelfScene::LaoYingMoveEnd(INode* bird) {
    const size_t from = RandomIndex(std::size(kSkyCorners));
    const engine::Point to = kSkyCorners[std::size(kSkyCorners) - 1 - from];
    bird->setPosition(kSkyCorners[from]);
    bird->MoveTo(0, to.x, to.y);
}

void SelfScene::OnEnterFrame(float dt) {
    INode* bird = IsAtHome() ? GetLandmark(HomeLandmark::Bird) : nullptr;
    if (bird && bird->GetNodeInfo() && (m_birdClock += dt) >= kBirdGlideSeconds) {
        m_birdClock = 0;
        // It flaps and glides by turns: gliding is a long hold on its second frame.
        std::vector<int16_t>& holds = bird->GetNodeInfo()->frameHolds;
        holds = holds.empty() ? std::vector<int16_t>{1, 3000} : std::vector<int16_t>{};
    }
    if (m_firstViewToSettle) SettleTheFirstView();
    if (m_viewComeBackToToSettle) SettleTheViewComeBackTo();
    if (m_offerDragged) BringTheDraggedOfferClear();
    KeepWorldMarksClear();
    OnFrame(dt);
}
