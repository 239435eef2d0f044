#include "Scene/Scenes/BattleScene.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/EffectPlayer.h"
#include "Battle/Presentation/MagicPlayer.h"
#include "Engine/Director.h"
#include "Data/Records/Building.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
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
    FrameCamp(m_map->GetMapPositionByCell(0, building->GetPosX(), building->GetPosY(), true));
}

void BattleScene::FrameCamp(const engine::Point& laid) {
    if (!m_camp) {
        m_camp = engine::Rect(laid, {0, 0});
    } else {
        const float left = std::min(m_camp->minX(), laid.x), bottom = std::min(m_camp->minY(), laid.y);
        const float right = std::max(m_camp->maxX(), laid.x), top = std::max(m_camp->maxY(), laid.y);
        m_camp = engine::Rect(left, bottom, right - left, top - bottom);
    }
    const engine::Point middle = m_camp->center();
    m_map->CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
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
    m_camp.reset();
    MagicPlayer::GetInstance()->Clear();
    EffectPlayer::GetInstance()->Clear();
}
