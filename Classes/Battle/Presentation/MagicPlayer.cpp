/*
 * Turns casts into running spells and keeps them going until their time is up. A live cast goes to
 * the simulation first and then plays its cast animation. When that ends, or if there is none,
 * _AddMagic puts the node on the map and the spell into m_running. OnFrame ages that list and
 * passes expired spells to end, while tilt and touch steer those still running. The shared
 * m_replaying flag keeps a replay from reporting to the simulation, opening the path layer or
 * switching the accelerometer.
 */
#include "Battle/Presentation/MagicPlayer.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Stage.h"
#include "Battle/Presentation/ActionFiles.h"
#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Battle/Presentation/EffectPlayer.h"
#include "Battle/Presentation/MagicNodeInfo.h"
#include "Battle/Presentation/PathRender.h"
#include "Battle/SceneBattleInterface.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Model/Objects/GameObjectManager.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/SceneXml.h"
#include "UI/Battle/BattleFrame.h"

using engine::Point;
using scene_xml::integer;

namespace {

constexpr int kCastEndKey = 100;
constexpr int kCastDepth = -1;
constexpr int kPathLayerZOrder = 100;
// PathRender reports a point only after a move of more than 20 units, so a full path takes over 45
// * 20 = 900 units of finger travel.
constexpr size_t kMaxDrawnPoints = 45;
// A spell this long would outlast any battle.
constexpr float kEndlessSeconds = 180;

// Spell 12 at level 3 gets key 12003. Levels must stay below 1000, or one spell's keys would run
// into the next one's.
int KeyOf(int magicId, int level) {
    constexpr int kKeysPerMagic = 1000;
    return magicId * kKeysPerMagic + level;
}

void ReadTableFields(MagicInfo& row) {
    const auto id = static_cast<uint8_t>(row.magicId);
    const T_MagicLvlInfo* level = StaticDB::Instance()->GetMagicLvlInfo(id, static_cast<uint8_t>(row.level));
    const T_MagicInfo* spell = StaticDB::Instance()->GetMagicInfo(id);
    // Both records must exist; otherwise none of the four fields is touched, so a row is never
    // half filled.
    if (!level || !spell) return;
    row.skillId = level->SkillID;
    row.lifetime = static_cast<float>(level->MagicTime);
    row.soundId = spell->SoundID;
    row.broadcast = MagicBroadcast{spell->BroadcastID};
}

MagicInfo ReadRow(int magicId, const TiXmlElement* element) {
    MagicInfo row{.magicId = magicId,
                  .level = integer(element, "level"),
                  .type = MagicType{integer(element, "Type")},
                  .effectId = integer(element, "EffectId"),
                  .fullSceneEffect = integer(element, "FullSceneEffect"),
                  .nodeId = integer(element, "NodeId"),
                  .nodeLevel = integer(element, "NodeLevel"),
                  .layerId = integer(element, "LayerId"),
                  .scale = integer(element, "Scale"),
                  .visible = integer(element, "Visible") == 1};
    // Parameters are numbered without gaps: with p0, p1 and p3 present, reading stops at p2 and p3
    // is ignored.
    for (int index = 0; index < MagicInfo::kParameterCount; ++index) {
        const std::string name = Format("p%d", index);
        if (!scene_xml::has(element, name.c_str())) break;
        row.p[index] = scene_xml::real(element, name.c_str());
    }
    ReadTableFields(row);
    return row;
}

void PlayFullSceneEffect(const MagicInfo& row) {
    if (row.fullSceneEffect > 0) EffectPlayer::GetInstance()->Play(nullptr, row.fullSceneEffect);
}

// A spell that sounds at each landing stays silent here. Only a looping sound keeps its handle,
// because StopSound has to end it; a single one runs out by itself.
void StartSound(MagicNodeInfo& magic) {
    const MagicInfo& row = magic.row;
    if (row.soundId <= 0 || row.broadcast == MagicBroadcast::AtEachLanding) return;
    const bool loops = row.broadcast == MagicBroadcast::Looping;
    const int handle = AudioManager::Instance()->PlayEffect(static_cast<SoundId>(row.soundId), loops);
    if (loops) magic.soundHandle = handle;
}

void StopSound(const MagicNodeInfo& magic) {
    if (magic.soundHandle != AudioManager::kNotPlayed) AudioManager::Instance()->StopEffect(magic.soundHandle);
}

bool IsDrawn(const std::unique_ptr<MagicNodeInfo>& magic) {
    return magic->row.type == MagicType::DrawnPath;
}

}  // namespace

MagicPlayer* MagicPlayer::GetInstance() {
    // Never deleted, so the frame callback and the end event, which both refer to this object,
    // stay valid.
    static auto* instance = new MagicPlayer;
    return instance;
}

MagicPlayer::MagicPlayer() {
    InitMagicInfoList();
    schedule(&MagicPlayer::OnFrame);
    ActionListController::GetInstance()->SetFreePlayEndEvent(kCastEndKey,
                                                             std::bind_front(&MagicPlayer::OnACLPlayEndEvent, this));
}

MagicPlayer::~MagicPlayer() = default;

void MagicPlayer::InitMagicInfoList() {
    ForEachActionRow("xml/magic/MagicList.xml", [this](const TiXmlElement* magic) {
        for (const TiXmlElement* level : XmlChildren(magic)) {
            const MagicInfo row = ReadRow(integer(magic, "Id"), level);
            // A repeated id and level replaces the earlier row. The map keeps each row at a fixed
            // address, which matters because running spells hold a reference to it.
            m_rows[KeyOf(row.magicId, row.level)] = row;
        }
    });
}

const MagicInfo* MagicPlayer::rowOf(int magicId, int level) const {
    const auto row = m_rows.find(KeyOf(magicId, level));
    return row == m_rows.end() ? nullptr : &row->second;
}

// ---- Casting

void MagicPlayer::AddMagic(int magicId, int level, int x, int y, int) {
    const MagicInfo* row = rowOf(magicId, level);
    if (!row) return;
    // The number the simulation returns travels with the cast and becomes the ID of the Magic
    // object in _AddMagic.
    const Cast cast{magicId, level, x, y, SceneBattleInterface::Instance()->PlayerCastMagic(magicId, level, x, y)};
    m_replaying = false;
    // If an animation plays, the spell waits for OnACLPlayEndEvent; if not, it starts now. The
    // full scene effect waits for neither.
    if (!playCastAnimation(*row, cast)) _AddMagic(cast);
    PlayFullSceneEffect(*row);
}

void MagicPlayer::AddMagicForReplay(int magicId, int level, int x, int y) {
    m_replaying = true;
    const MagicInfo* row = rowOf(magicId, level);
    if (!row) return;
    playCastAnimation(*row, {magicId, level, x, y});
    PlayFullSceneEffect(*row);
}

INode* MagicPlayer::AddMagicNodeForReplay(int magicId, int level, int x, int y) {
    m_replaying = true;
    return _AddMagic({magicId, level, x, y});
}

bool MagicPlayer::playCastAnimation(const MagicInfo& row, const Cast& cast) {
    return row.effectId > 0 && ActionListController::GetInstance()->PlayFreeAction(row.effectId, cast.x, cast.y,
                                                                                   kCastDepth, kCastEndKey, cast);
}

// The cast comes back as the payload given to PlayFreeAction; a payload of another type is
// ignored. A replay adds its node through AddMagicNodeForReplay, so adding one here would show the
// spell twice.
void MagicPlayer::OnACLPlayEndEvent(const std::any& cast) {
    if (const auto* ended = std::any_cast<Cast>(&cast); ended && !m_replaying) _AddMagic(*ended);
}

INode* MagicPlayer::_AddMagic(const Cast& cast) {
    const MagicInfo* row = rowOf(cast.magicId, cast.level);
    IMap* map = current_scene::map();
    if (!row || !map) return nullptr;
    if (g_pBattleFrame) g_pBattleFrame->MagicPlayBegin(cast.magicId);

    auto* shown = static_cast<Magic*>(
        GameObjectManager::Instance()->CreateObject(E_GameObjectType::Magic, static_cast<uint16_t>(cast.magicId)));
    shown->SetID(cast.guid);
    shown->SetLvl(cast.level);
    std::unique_ptr<MagicNodeInfo> started = MagicNodeInfo::Start(*row, *map, shown, Point(cast.x, cast.y));
    if (!started) {
        // The object never got into m_running, so neither end nor Clear would destroy it.
        GameObjectManager::Instance()->DestoryObject(shown);
        return nullptr;
    }

    MagicNodeInfo& magic = *m_running.emplace_back(std::move(started));
    magic.shown = shown;
    if (row->type == MagicType::DrawnPath) AddRenderPath();
    if (magic.WantsTilt()) setAccelerometerEnabled(true);
    if (!m_replaying && row->skillId != 0)
        SceneBattleInterface::Instance()->CastMagicFromPlayer(magic.node, row->skillId);
    StartSound(magic);
    return magic.node;
}

// ---- Running spells

void MagicPlayer::OnFrame(float dt) {
    bool anyEnded = false;
    // By index: the end of a spell may end the battle, which empties the list.
    for (size_t index = 0; index < m_running.size();) {
        MagicNodeInfo& magic = *m_running[index];
        // The lifetime runs faster with the battle's speed-up, while Advance gets the plain frame
        // time. With a lifetime of 6 and a speed-up of 2, the spell ends after 3 seconds of
        // frames. A lifetime of 0 or less never runs out.
        magic.elapsed += dt * ActionPlayer::GetInstance()->GetSpeedUp();
        if (magic.row.lifetime <= 0 || magic.elapsed < magic.row.lifetime) {
            magic.Advance(dt);
            ++index;
            continue;
        }
        // Taken out of the list before end runs, since that may empty the list; the local pointer
        // keeps the spell alive meanwhile. The index stays put, because the next spell has moved
        // into this slot.
        const std::unique_ptr<MagicNodeInfo> ended = std::move(m_running[index]);
        m_running.erase(m_running.begin() + static_cast<ptrdiff_t>(index));
        end(*ended);
        anyEnded = true;
        if (index == m_running.size() && g_pBattleFrame) g_pBattleFrame->MagicPlayEnd();
    }
    if (!anyEnded) return;
    // The ended spells have left m_running by now, so both calls leave the input on if another
    // running spell needs it.
    RemoveRenderPath();
    setAccelerometerEnabled(false);
}

void MagicPlayer::end(MagicNodeInfo& magic) {
    if (!m_replaying && magic.row.skillId != 0)
        SceneBattleInterface::Instance()->StopMagicFromPlayer(magic.node, magic.row.skillId);
    if (m_steered == magic.node) m_steered = nullptr;
    current_scene::remove(magic.node);
    GameObjectManager::Instance()->DestoryObject(magic.shown);
    for (INode* satellite : magic.satellites) current_scene::remove(satellite);
    if (magic.row.fullSceneEffect > 0) EffectPlayer::GetInstance()->RemoveEffect(magic.row.fullSceneEffect);
    StopSound(magic);
}

bool MagicPlayer::IsPlaying() const {
    // A spell without a lifetime, or with one of 180 seconds or more, doesn't count: 179 does, 180
    // does not.
    return std::ranges::any_of(
        m_running, [](const auto& magic) { return magic->row.lifetime > 0 && magic->row.lifetime < kEndlessSeconds; });
}

MagicNodeInfo* MagicPlayer::GetMagicNodeInfo(int magicId, int level) const {
    const auto magic = std::ranges::find(m_running, rowOf(magicId, level), [](const auto& of) { return &of->row; });
    return magic == m_running.end() ? nullptr : magic->get();
}

void MagicPlayer::Clear() {
    // The list is emptied before the loop, so RemoveRenderPath and setAccelerometerEnabled find no
    // spell that still needs them.
    for (const auto& magic : std::exchange(m_running, {})) {
        StopSound(*magic);
        GameObjectManager::Instance()->DestoryObject(magic->shown);
    }
    m_steered = nullptr;
    RemoveRenderPath();
    setAccelerometerEnabled(false);
    m_replaying = false;
}

// ---- Steering by tilt, and by a replay

void MagicPlayer::OnAccelerateEvent(float x, float y) {
    for (const auto& magic : m_running) magic->Tilt({x, y});
}

void MagicPlayer::MoveMagicNode(INode* node, float seconds, float x, float y) {
    for (const auto& magic : m_running) {
        if (magic->node == node) magic->HeadFor({x, y}, seconds);
    }
}

void MagicPlayer::setAccelerometerEnabled(bool on) {
    if (m_replaying || (!on && std::ranges::any_of(m_running, &MagicNodeInfo::WantsTilt))) return;
    if (IMap* map = current_scene::map()) map->setAccelerometerEnabled(on);
}

// ---- Steering by a drawn path

void MagicPlayer::AddRenderPath() {
    if (m_replaying || m_pathLayer) return;
    m_pathLayer = engine::makeRef<PathRender>();
    m_pathLayer->SetTarge(this);
    m_pathLayer->SetRendMoveEvent(&MagicPlayer::OnRenderMove);
    m_pathLayer->SetRendMoveEndEvent(&MagicPlayer::OnRenderMoveEnd);
    Stage::Instance()->addChild(m_pathLayer, kPathLayerZOrder);
}

void MagicPlayer::RemoveRenderPath() {
    if (!m_pathLayer || std::ranges::any_of(m_running, IsDrawn)) return;
    // The finger may still be down, and once the layer is gone it can't report the end of the
    // stroke, which would leave the map's offset status set.
    OnRenderMoveEnd();
    std::exchange(m_pathLayer, nullptr)->removeFromParent();
}

// Accepts half the scaled width to either side, but the full scaled height up and down. An 80 by
// 60 node at scale 1 is hit within 40 across and 60 up or down; an offset of 40.9 is cut to 40 and
// still hits.
bool MagicPlayer::TouchedNode(int x, int y, INode* node) {
    const float scale = NodeManager::GetInstance()->nodeScaleBase();
    const engine::Size size = node->getContentSize();
    const Point away = Point(x, y) - node->getPosition();
    return std::abs(std::trunc(away.x)) <= size.width * scale / 2 &&
           std::abs(std::trunc(away.y)) <= size.height * scale;
}

void MagicPlayer::OnTouchDown(int x, int y) {
    IMap* map = current_scene::map();
    if (m_replaying || !map || !m_pathLayer || m_pathLayer->IsRending()) return;
    const auto touched = std::ranges::find_if(
        m_running, [x, y](const auto& magic) { return IsDrawn(magic) && TouchedNode(x, y, magic->node); });
    if (touched == m_running.end()) return;

    map->SetOffsetStatus(true);
    map->SetContinueTouch(false);
    m_steered = (*touched)->node;
    // The old movement and its queued points go first, so the new path replaces them instead of
    // extending them.
    ActionPlayer::GetInstance()->Stop(m_steered);
    ActionPlayer::GetInstance()->ClearPath(m_steered);
    m_pathLayer->StartRender();
}

void MagicPlayer::OnRenderMove(float x, float y) {
    const IMap* map = current_scene::map();
    if (!m_steered || !map) return;
    // Pausing rather than stopping keeps the painted stroke in view while further points are
    // refused.
    if (m_steered->pathQueue.size() >= kMaxDrawnPoints) return m_pathLayer->PauseRender();
    Point place(x, y);
    map->ScenePointToMapPoint(place);
    ActionPlayer::GetInstance()->AddMovePoint(m_steered, static_cast<int>(place.x), static_cast<int>(place.y));
}

void MagicPlayer::OnRenderMoveEnd() {
    if (IMap* map = current_scene::map()) map->SetOffsetStatus(false);
}
