#include "Scene/Scenes/BattleScene.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/EffectPlayer.h"
#include "Battle/Presentation/MagicPlayer.h"
#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"

namespace {

constexpr float kScreensAcross = 2.2f;
constexpr int kHomeMap = 7;
constexpr int kHiddenInBattle = 12;  // the decoration of the home map that a battle leaves out
constexpr int kHiddenStatus = 4;
constexpr int kDropEffect = 20141;
constexpr SoundId kDropSound{4};
constexpr int kEdgeCells = 2;
constexpr int kFarEdgeCells = 3;

// The HUD's answers to a tap that laid a soldier or a hero, and the guild battle's.
constexpr int kLaidSoldier = 0;
constexpr int kLaidHero = 1;
constexpr int kGuildLaidSoldier = 1;
constexpr int kGuildLaidHero = 2;

float Area(const engine::Rect& box) {
    return box.isEmpty() ? 0 : box.size.width * box.size.height;
}

}  // namespace

void BattleScene::Init(int mapId) {
    m_mapId = mapId;
    m_map = MapManager::GetInstance()->GetMap(mapId, MapKind::Plain, true);
    if (!m_map) return;
    m_map->SetTouchEvent(std::bind_front(&BattleScene::MapTouched, this));
    m_map->SetExitEvent([](IMap*) {});
    m_map->SetEnterEvent([this](IMap*) { OnMapEnter(); });
    m_map->SetEnterFrameEvent(std::bind_front(&BattleScene::OnEnterFrame, this));
    m_map->SetTouchDownEvent(std::bind_front(&BattleScene::MapTouchDown, this));
    m_map->SetAccelerateEvent([](float x, float y) { MagicPlayer::GetInstance()->OnAccelerateEvent(x, y); });
    m_map->SetZoomScale(
        engine::Director::instance().getWinSize().width * kScreensAcross / static_cast<float>(m_map->GetMapWidth()), 0);
    m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
    InitDefenseInfo();
}

// Traps lie unseen until they go off, and then their blast shows; a totem stands in the open with its hero.
bool BattleScene::IsHiddenTrap(const Building& building) {
    return building.GetClass() == BuildingClass::Trap && !building.Is(BuildingKind::Totem);
}

void BattleScene::AddBuilding(Building* building, bool) {
    if (!building || !m_map) return;
    INode* node = MakeBuildingNode(building);
    if (!node) return;
    node->concealed = IsHiddenTrap(*building);
    if (m_map->AddNodeToCell(0, building->GetPosX(), building->GetPosY(), node, building)) {
        AddDefenseInfo(node, building);
    } else {
        node->setPosition(m_map->GetMapPositionByCell(0, building->GetPosX(), building->GetPosY(), true));
        m_map->AddNode(node, building, MapLayer::kSorted);
    }
    // The trees and rocks round a city are no part of what is held or attacked: the view frames the buildings.
    if (!node->concealed && building->GetClass() != BuildingClass::Obstacle) AddToCamp(*node);
    if (building->Is(BuildingKind::HeroSite)) AddPostGround(*building, *node);
    // Framed once the city stands, on the next frame: framing after each of a city's hundreds of buildings held the
    // way into a large city's battle for seconds, and only the last framing is ever seen.
    m_framingDue = true;
}

// A hero post's hero strolls round its post, up to four cells past its footprint, and stands about as tall as the
// post is wide: the view keeps the ground it walks clear of the HUD as far as the buildings leave room, or it would
// stand under a panel at the camp's edge.
void BattleScene::AddPostGround(const Building& post, const INode& node) {
    constexpr int kStroll = 4;  // the defence's stroll margin, in cells
    const engine::Rect drawn = DrawnBox(&node);
    const T_BuildInfo* info = post.GetBuildInfo();
    if (drawn.isEmpty() || !info) return;
    const int reach = info->Lattice1 / 2 + kStroll - 1;
    engine::Point low(drawn.minX(), drawn.minY()), high(drawn.maxX(), drawn.maxY());
    for (const int dx : {-reach, reach}) {
        for (const int dy : {-reach, reach}) {
            const engine::Point corner = m_map->GetScenePoint(post.GetPosX() + dx, post.GetPosY() + dy);
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y + drawn.size.width)};
        }
    }
    // A figure standing on the ground's last cells reaches past their middles by half its width, and its shadow below.
    const float figure = drawn.size.width / 2;
    low = low - engine::Point(figure, figure);
    high = high + engine::Point(figure, figure / 2);
    m_map->ScenePointToMapPoint(low);
    m_map->ScenePointToMapPoint(high);
    m_postGround.emplace_back(low, engine::Size(high.x - low.x, high.y - low.y));
}

void BattleScene::AddToCamp(const INode& node) {
    const engine::Rect drawn = DrawnBox(&node);
    if (drawn.isEmpty()) return;
    engine::Point low = drawn.origin, high(drawn.maxX(), drawn.maxY());
    m_map->ScenePointToMapPoint(low);
    m_map->ScenePointToMapPoint(high);
    m_camp.emplace_back(low, engine::Size(high.x - low.x, high.y - low.y));
}

void BattleScene::SetPanels(std::vector<engine::Rect> panels) {
    m_panels = std::move(panels);
    if (m_map) FrameCamp();
}

void BattleScene::FrameCamp() {
    FrameCamp(nullptr, 0);
}

void BattleScene::FrameCampToward(engine::Point mapPoint, float seconds) {
    if (m_map) FrameCamp(&mapPoint, seconds);
}

void BattleScene::FrameCamp(const engine::Point* toward, float seconds) {
    m_framingDue = false;
    const float zoom = m_map->GetZoomScale();
    if (m_camp.empty() || zoom <= 0) return;
    engine::Rect whole;
    for (const engine::Rect& part : m_camp) whole = Union(whole, part);
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    // A few points between the camp and whatever hides it, which the camera's whole map points do not take back.
    constexpr float kClearance = 4;
    const engine::Rect inWindow(kClearance, kClearance, window.width - 2 * kClearance, window.height - 2 * kClearance);
    std::vector<engine::Rect> panels;
    for (const engine::Rect& panel : m_panels)
        panels.emplace_back(panel.minX() - kClearance, panel.minY() - kClearance, panel.size.width + 2 * kClearance,
                            panel.size.height + 2 * kClearance);
    const auto onScreen = [&](const std::vector<engine::Rect>& parts) {
        std::vector<engine::Rect> drawn;
        for (const engine::Rect& part : parts)
            drawn.emplace_back((part.origin - whole.center()) * zoom + middle, part.size * zoom);
        return drawn;
    };
    const std::vector<engine::Rect> drawn = onScreen(m_camp), ground = onScreen(m_postGround);
    const auto hiddenOf = [&](const std::vector<engine::Rect>& parts, const engine::Point& shift, float margin) {
        float area = 0;
        for (const engine::Rect& part : parts) {
            const engine::Rect moved(part.origin + shift, part.size);
            area += Area(moved) - Area(moved.intersection(inWindow));
            for (const engine::Rect& panel : panels) {
                const engine::Rect wider(panel.minX() - margin, panel.minY() - margin, panel.size.width + 2 * margin,
                                         panel.size.height + 2 * margin);
                area += Area(moved.intersection(wider));
            }
        }
        return std::lround(area);
    };
    // With the camp's middle at the window's middle, moved on the screen by `shift`: how many square points of its
    // buildings the HUD or the window's edge hide, in whole points, so that rounding tells no shift from another; then
    // how many of the ground its posts' heroes walk; and last, so that the buildings keep a wide margin from the
    // panels where there is room, how many of that margin.
    constexpr float kPostMargin = 24;
    const auto hidden = [&](const engine::Point& shift) {
        const long buildings = hiddenOf(drawn, shift, 0);
        if (ground.empty()) return std::tuple(buildings, 0L, 0L);
        return std::tuple(buildings, hiddenOf(ground, shift, 0), hiddenOf(drawn, shift, kPostMargin));
    };
    // The map point that comes to the window's middle puts the camp's middle where the shift takes it.
    const auto aimOf = [&](const engine::Point& shift) { return whole.center() - shift * (1 / zoom); };
    // How far a framing's middle lies from the point the view turns towards, on the screen.
    const auto offAim = [&](const engine::Point& shift) {
        if (!toward) return 0.0f;
        const engine::Point apart = (aimOf(shift) - *toward) * zoom;
        return apart.x * apart.x + apart.y * apart.y;
    };
    engine::Point best;
    std::tuple<long, long, long> bestHidden = hidden(best);
    constexpr std::tuple<long, long, long> kNone(0, 0, 0);
    if (bestHidden > kNone || toward) {
        // The nearest shift that hides nothing, or else the one that hides least: tried nearest first, on a grid;
        // turned towards a point, the one nearest that point of those that hide least.
        constexpr float kStep = 12;
        const int across = static_cast<int>(window.width / 2 / kStep), up = static_cast<int>(window.height / 2 / kStep);
        std::vector<engine::Point> shifts;
        for (int dx = -across; dx <= across; ++dx)
            for (int dy = -up; dy <= up; ++dy) shifts.emplace_back(dx * kStep, dy * kStep);
        std::ranges::stable_sort(shifts, {}, [&](const engine::Point& shift) {
            return toward ? offAim(shift) : shift.x * shift.x + shift.y * shift.y;
        });
        best = shifts.front();
        bestHidden = hidden(best);
        for (const engine::Point& shift : shifts) {
            if (bestHidden == kNone) break;
            if (const std::tuple<long, long, long> seen = hidden(shift); seen < bestHidden) {
                best = shift;
                bestHidden = seen;
            }
        }
    }
    const engine::Point aim = aimOf(best);
    m_map->CameraMoveTo(static_cast<int>(aim.x), static_cast<int>(aim.y), seconds);
}

uint8_t BattleScene::GetCellValueByPosion(int* x, int* y, bool clamp) const {
    if (!m_map) return kOutsideEveryArea;
    int area = AreaInfo::kNone;
    Cell cell = m_map->GetCellPosition(*x, *y, &area, clamp);
    if (area < 0) return kOutsideEveryArea;
    if (cell.x < 0 || cell.y < 0 || (cell.x == 0 && cell.y == 0)) {
        cell = {std::abs(cell.x), std::abs(cell.y)};
        const engine::Point centre = m_map->GetMapPositionByCell(area, cell.x, cell.y, true);
        *x = static_cast<int>(centre.x);
        *y = static_cast<int>(centre.y);
    }
    const AreaInfo& grid = m_map->GetAreaInfo(area);
    if (cell.x < kEdgeCells || cell.y < kEdgeCells || cell.x + kFarEdgeCells > grid.cellsX ||
        cell.y + kFarEdgeCells > grid.cellsY) {
        return 0;
    }
    return GetCellValue(cell.x, cell.y);
}

int BattleScene::GetCellValueByPosion(int x, int y, bool byPosition) const {
    return byPosition ? GetCellValueByPosion(&x, &y, true) : GetCellValue(x, y);
}

void BattleScene::MapTouched(int, int x, int y, INode* node) {
    if (IsShown(g_pBattleFrame)) {
        const E_Game_State state = GameLogic::Instance()->GetState();
        if (state == E_Game_State::Visit) {
            SetSelectedStatus(nullptr, false);
            if (BuildingOf(node)) SetSelectedStatus(node, true);
            GetChoosePlayer()->PickUpGameObject(node ? ObjectOf(node) : nullptr, false);
            return;
        }
        if (state == E_Game_State::TeamDungeon) return;
        const int laid = g_pBattleFrame->SendSoldier(&x, &y);
        if (laid == kLaidSoldier || laid == kLaidHero) PlaySendSoldierEffect(x, y);
        return;
    }
    if (IsShown(ConsortiaBattleWatchFrame::m_pThis)) {
        const int laid = ConsortiaBattleWatchFrame::m_pThis->SendSoldier(&x, &y);
        if (laid == kGuildLaidSoldier || laid == kGuildLaidHero) PlaySendSoldierEffect(x, y);
    }
}

void BattleScene::PlaySendSoldierEffect(int x, int y) {
    if (g_bLowConfig || !m_map) return;
    PlayOnce(kDropEffect, 0, engine::Point(static_cast<float>(x), static_cast<float>(y + 1)), MapLayer::kSorted);
    AudioManager::Instance()->PlayEffect(kDropSound);
}

void BattleScene::AddMagic(int magicId, int level, int x, int y) {
    MagicPlayer::GetInstance()->AddMagic(magicId, level, x, y, 0);
}

void BattleScene::AddMagicForReplay(int magicId, int level, int x, int y) {
    MagicPlayer::GetInstance()->AddMagicForReplay(magicId, level, x, y);
}

INode* BattleScene::AddMagicNodeForReplay(int magicId, int level, int x, int y) {
    return MagicPlayer::GetInstance()->AddMagicNodeForReplay(magicId, level, x, y);
}

void BattleScene::MapTouchDown(int x, int y) {
    MagicPlayer::GetInstance()->OnTouchDown(x, y);
}

void BattleScene::OnEnterFrame(float dt) {
    if (m_framingDue && m_map) FrameCamp();
    if (m_onFrame) m_onFrame(dt);
    OnFrame(dt);
}

void BattleScene::OnMapEnter() {
    Reshow();
    m_skipNextReshow = true;
}

void BattleScene::Reshow() {
    if (m_map && m_mapId == kHomeMap) {
        if (INode* hidden = m_map->GetMapNode(kHiddenInBattle)) {
            hidden->Play(kHiddenStatus);
            hidden->setVisible(false);
        }
    }
    if (std::exchange(m_skipNextReshow, false)) return;
    ShowDefenseView(0, false);
    BaseScene::Reshow();
}

void BattleScene::ResetAll() {
    ActionPlayer::GetInstance()->ClearActionList(true);
    BaseScene::ResetAll();
    m_camp.clear();
    m_postGround.clear();
    m_panels.clear();
    m_framingDue = false;
    MagicPlayer::GetInstance()->Clear();
    EffectPlayer::GetInstance()->Clear();
}
