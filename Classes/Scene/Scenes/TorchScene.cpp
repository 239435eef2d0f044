/*
 * Puts heroes on a battle map and frames them with the camera. Init comes first: it gets the map,
 * fits it whole into the window and reads the entry points and decoration groups from the map
 * file. AddHero starts from an entry point and AddHeroEx from the hero's own position; both
 * register the node with ActionPlayer and end in _place, which adds it to the map and plays the
 * entry effect. The effect's node is taken off again by OnSendSoldierPlayEnd.
 */
#include "Scene/Scenes/TorchScene.h"

#include <algorithm>
#include <iterator>

#include "App/AudioManager.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Hero.h"
#include "Engine/Director.h"
#include "Model/Objects/Hero.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"

using scene_xml::has;
using scene_xml::integer;

namespace {

constexpr int kEntryEffect = 20141;
constexpr SoundId kEntrySound{4};
// Side 1, number 3 has the key 1003. The sides stay apart in the sorted map only while numbers are
// below 1000.
constexpr int kKeyPerSide = 1000;
constexpr NodeDir kFacingAttackers = 3;
constexpr NodeDir kFacingDefenders = 7;
// Around the framed cells: across, the width of a figure; up and down, its height with its health bar.
constexpr float kFrameMarginAcross = 250;
constexpr float kFrameMarginDown = 350;

}  // namespace

TorchScene::~TorchScene() = default;

void TorchScene::Init(int mapId) {
    m_map = MapManager::GetInstance()->GetMap(mapId, MapKind::Plain, true);
    if (!m_map) return;
    m_map->SetEnterFrameEvent(std::bind_front(&TorchScene::OnEnterFrame, this));
    m_map->SetTouchEvent(std::bind_front(&TorchScene::MapTouched, this));
    const engine::Size window = engine::Director::instance().getWinSize();
    const int width = std::max(1, m_map->GetMapWidth());
    const int height = std::max(1, m_map->GetMapHeight());
    // The smaller of the two ratios lets the whole map fit. FrameCells starts from this zoom and
    // only goes closer.
    m_map->SetZoomScale(std::min(window.width / static_cast<float>(width), window.height / static_cast<float>(height)),
                        0);
    m_map->CameraMoveTo(width / 2, height / 2, 0);
    _readMapFile(mapId);
}

void TorchScene::_readMapFile(int mapId) {
    const MapInfo* info = MapManager::GetInstance()->GetMapInfo(mapId);
    if (!info) return;
    const XmlDocumentPtr file = scene_xml::load("map", info->fileName);
    if (!file || !file->RootElement()) return;
    const TiXmlElement& root = *file->RootElement();
    for (const TiXmlElement* entry : XmlChildren(root.FirstChildElement("base2")))
        m_entries[integer(entry, "Type") * kKeyPerSide + integer(entry, "Id")] = {
            static_cast<float>(integer(entry, "x")), static_cast<float>(integer(entry, "y"))};
    // Counts each child of "Nodes", grouped or not, because ShowMapNode asks the map for a
    // decoration by this index. If only the first and third have a group, 0 and 2 are stored.
    int16_t index = 0;
    for (const TiXmlElement* entry : XmlChildren(root.FirstChildElement("Nodes"))) {
        if (has(entry, "Group")) m_groups.emplace(static_cast<int16_t>(integer(entry, "Group")), index);
        ++index;
    }
}

void TorchScene::ResetAll() {
    ActionPlayer::GetInstance()->ClearActionList(true);
    if (m_map) m_map->ClearNode(true);
}

void TorchScene::SetNodePosiont(INode* node, int x, int y, int direction) {
    ActionPlayer::GetInstance()->SetNodePosiont(node, x, y, direction);
}

void TorchScene::ShowMapNode(int stage) {
    if (!m_map) return;
    m_map->ShowMapNode();
    for (const auto& [group, index] : m_groups) {
        INode* node = m_map->GetMapNode(index);
        if (!node) continue;
        // Both flags are written on each call, so a smaller stage hides again what a greater one
        // had shown. At stage 2, groups 1 and 2 stand and group 3 is hidden.
        node->removed = stage < group;
        node->setVisible(stage >= group);
    }
}

// Both callers have checked the map and the hero before. A hero without a record goes in with
// layer 0 and speed 0.
void TorchScene::_place(INode* node, Hero* hero, engine::Point point) {
    node->setPosition(point);
    const T_HeroInfo* info = hero->GetHeroInfo();
    m_map->AddNode(node, hero, info ? info->Move_Type : 0, info ? static_cast<float>(info->Move_Speed) : 0);
    PlaySendSoldierEffect(static_cast<int>(point.x), static_cast<int>(point.y));
}

bool TorchScene::GetEntryPosition(int side, int number, engine::Point& at) const {
    if (!m_map) return false;
    // The two bounds enclose the keys of one side, and number counts within them from 0 and wraps:
    // with five points, 7 gives 7 % 5 = 2, the third point. AddHero differs, as it needs the exact
    // number from the file. When the answer is false, the caller's point is left as it was.
    const auto first = m_entries.lower_bound(side * kKeyPerSide);
    const auto last = m_entries.lower_bound((side + 1) * kKeyPerSide);
    const auto count = std::distance(first, last);
    if (count <= 0 || number < 0) return false;
    const engine::Point cell = std::next(first, number % count)->second;
    at = m_map->GetMapPositionByCell(0, static_cast<int>(cell.x), static_cast<int>(cell.y), true);
    return true;
}

INode* TorchScene::AddHero(Hero* hero, int side, int number) {
    if (!hero || !m_map) return nullptr;
    INode* node = ActionPlayer::GetInstance()->GetHeroNode(hero, true);
    auto entry = m_entries.find(side * kKeyPerSide + number);
    if (!node || entry == m_entries.end()) return nullptr;
    const engine::Point point =
        m_map->GetMapPositionByCell(0, static_cast<int>(entry->second.x), static_cast<int>(entry->second.y), true);
    node->setPosition(point);
    auto* actions = ActionPlayer::GetInstance();
    actions->RegisterRole(node);
    actions->PlayAction(node, ActionType::Stand, side != 0 ? kFacingAttackers : kFacingDefenders, 0, true);
    _place(node, hero, point);
    return node;
}

INode* TorchScene::AddHeroEx(Hero* hero, int facing) {
    if (!hero || !m_map) return nullptr;
    auto* actions = ActionPlayer::GetInstance();
    INode* node = actions->GetHeroNode(hero, true);
    if (!node) return nullptr;
    actions->RegisterRole(node);
    actions->PlayAction(node, ActionType::Stand, kFacingAttackers, 0, true);
    // The hero's own position is used as a map point directly, with no conversion from a cell as
    // in AddHero.
    const engine::Point point{static_cast<float>(hero->GetPosX()), static_cast<float>(hero->GetPosY())};
    actions->PlayAction(node, ActionType::Stand, facing != 0 ? kFacingDefenders : kFacingAttackers, 0, true);
    _place(node, hero, point);
    return node;
}

void TorchScene::FrameCells(std::span<const engine::Point> cells) {
    if (!m_map || cells.empty()) return;
    // Extreme starting values, so that the first cell sets both corners.
    engine::Point low(1e9f, 1e9f);
    engine::Point high(-1e9f, -1e9f);
    for (const engine::Point& cell : cells) {
        const engine::Point point =
            m_map->GetMapPositionByCell(0, static_cast<int>(cell.x), static_cast<int>(cell.y), true);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    const engine::Size window = engine::Director::instance().getWinSize();
    // The margins keep both lengths above zero even for a single cell, which gives 500 by 700. A
    // window of 1000 by 1000 then yields the smaller of 2 and about 1.43.
    const float across = high.x - low.x + 2 * kFrameMarginAcross;
    const float down = high.y - low.y + 2 * kFrameMarginDown;
    const float zoom = std::min(window.width / across, window.height / down);
    if (zoom > m_map->GetZoomScale()) m_map->SetZoomScale(zoom, 0);
    m_map->CameraMoveTo(static_cast<int>((low.x + high.x) / 2), static_cast<int>((low.y + high.y) / 2), 0);
}

void TorchScene::PlaySendSoldierEffect(int x, int y) {
    if (!m_map) return;
    INode* node = NodeManager::GetInstance()->GetNode(kEntryEffect, 1);
    if (!node) return;
    node->SetTarget(this);
    node->SetPlayStopEvent(std::bind_front(&TorchScene::OnSendSoldierPlayEnd, this));
    // One unit off the given y, so the effect does not lie on exactly the same point as the hero
    // it announces.
    node->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y + 1)));
    node->Play(0, 0, false);
    m_map->AddNode(node, nullptr, MapLayer::kSorted, 0);
    AudioManager::Instance()->PlayEffect(kEntrySound);
}

bool TorchScene::OnSendSoldierPlayEnd(INode* node) {
    if (m_map) m_map->RemoveNode(node);
    return true;
}

void TorchScene::OnEnterFrame(float dt) {
    if (m_onFrame) m_onFrame(dt);
}
