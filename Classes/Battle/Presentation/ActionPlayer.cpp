/*
 * Connects battle events to what is shown on the map: it passes lists to ActionListController,
 * keeps the looks of buffs in m_looks and the units' bars in m_hpData, and drives them all from
 * OnSchedule(). The list controller reports each finished attack or skill back through the handler
 * set in the constructor. Game speed is kept here and passed on from here, so changes to it must
 * go through SetSpeedUp().
 */
#include "Battle/Presentation/ActionPlayer.h"

#include "Battle/Presentation/ActionFiles.h"
#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/BufferLooks.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Battle/Presentation/UnitBars.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/SceneXml.h"
#include "Scene/Scenes/BaseScene.h"

using scene_xml::integer;

namespace {

const T_SkillInfo* SkillOf(int skillId) {
    return StaticDB::Instance()->GetSkillInfo(static_cast<uint16_t>(skillId));
}

}  // namespace

ActionPlayer* ActionPlayer::GetInstance() {
    static auto* instance = new ActionPlayer;
    return instance;
}

ActionPlayer::ActionPlayer() {
    ActionListController* lists = ActionListController::GetInstance();
    lists->SetSpeedFactor(m_speedFactor);
    lists->SetPlayEndEvent(std::bind_front(&ActionPlayer::OnACLPlayEndEvent, this));
    InitAOEList();
    InitBuffer();
    InitMultiSkill();
    InitSkillHurtAction();
}

ActionPlayer::~ActionPlayer() = default;

void ActionPlayer::InitAOEList() {
    ForEachActionRow("xml/act/Aoe.xml", [this](const TiXmlElement* row) { m_areaTypes.insert(integer(row, "Id")); });
}

void ActionPlayer::InitBuffer() {
    m_looks = std::make_unique<BufferLooks>();
}

void ActionPlayer::InitMultiSkill() {
    ForEachActionRow("xml/act/MultiSkill.xml",
                     [this](const TiXmlElement* row) { m_multiSkills.insert(integer(row, "Id")); });
}

void ActionPlayer::InitSkillHurtAction() {
    ForEachActionRow("xml/act/SkillHurtAction.xml", [this](const TiXmlElement* row) {
        // The first row with an id wins; later duplicates are ignored.
        m_skillHurtLists.try_emplace(integer(row, "Id"), integer(row, "act"));
    });
}

void ActionPlayer::InitCurMapInfo(int cellWidth, int cellHeight) {
    ActionListController::GetInstance()->InitCurMapInfo(cellWidth, cellHeight);
}

void ActionPlayer::OnSchedule(float dt) {
    // Tracks advance first, so results that fall due in this frame are delivered before the bars
    // and looks move on.
    ActionListController::GetInstance()->OnFrame(dt);
    releaseFreeNodes();
    for (auto& [node, unit] : m_hpData) {
        if (unit.bars) unit.bars->Advance(dt);
    }
    m_looks->Advance(dt);
}

void ActionPlayer::ClearActionList(bool) {
    // Waiting tracks are dropped before the records and casts below are emptied, so none of them
    // resumes later with a result for this cleared state.
    ActionListController::GetInstance()->Clear();
    m_lastCaster = nullptr;
    m_areaNode = nullptr;
    m_currentRecord = nullptr;
    m_pending.clear();
    m_castNumber = 0;
    m_casts.clear();
    m_skillHurtCasts.clear();
    m_specialCasts.clear();
    m_hpData.clear();
    m_reviveQueue.clear();
    m_looks->Clear();
}

void ActionPlayer::SetSpeedUp(int factor) {
    if (factor < 1) return;
    // Ratio of old to new speed, so it must be taken before m_speedFactor changes. Going from 1 to
    // 2 gives 0.5, and going back gives 2. Factors below 1, zero included, never get this far.
    const float timeRatio = m_speedFactor / factor;
    m_speedFactor = static_cast<float>(factor);
    // The action manager takes the reciprocal, 0.5 at double speed, while the list controller
    // takes the factor itself.
    SAME_NAME::ActionManager::GetInstance()->setSpeedFactor(1 / m_speedFactor);
    ActionListController::GetInstance()->SetSpeedFactor(m_speedFactor);

    IMap* map = current_scene::map();
    if (!map) return;
    map->ForeachNode([timeRatio](INode* node) {
        // Nodes already under way keep the speed they started with unless rescaled: a ratio of 0.5
        // doubles their velocity and halves their frame delay. Nodes that are not moving are
        // passed over.
        if (!node->IsMoving() || !node->moveRecord || !node->playState) return;
        node->moveRecord->velocityX /= timeRatio;
        node->moveRecord->velocityY /= timeRatio;
        node->playState->frameDelay *= timeRatio;
    });
}

void ActionPlayer::TargetTo(INode* node) {
    // The cast yields null for a scene that is not a BaseScene, and the call then does nothing.
    if (auto* scene = dynamic_cast<BaseScene*>(current_scene::scene()); scene && node) scene->TargetTo(node);
}

void ActionPlayer::Reveal(INode* node) {
    // Clearing the flag makes the node flash once, however often it is revealed.
    if (!node || !node->concealed) return;
    node->concealed = false;
    node->RunFlashing();
}

void ActionPlayer::PlayCollectAction(INode* node, int value) {
    ActionListController::GetInstance()->PlayCollectAction(node, value);
}

void ActionPlayer::AddBuffer(INode* node, int skillId, int level) {
    if (const T_SkillInfo* skill = SkillOf(skillId); skill && node) m_looks->Add(node, skill->Mark, level);
}

void ActionPlayer::RemoveBuffer(INode* node, int skillId, int level) {
    if (const T_SkillInfo* skill = SkillOf(skillId)) m_looks->Remove(node, skill->Mark, level);
}

void ActionPlayer::AddAttackBuffer(INode* node, int skillId, int level) {
    // Attack looks are filed under the negated mark, so a skill with mark 12 uses -12 here and 12
    // in AddBuffer(). Adding and removing must agree on the sign.
    if (const T_SkillInfo* skill = SkillOf(skillId); skill && node) m_looks->Add(node, -skill->Mark, level);
}

void ActionPlayer::RemoveAttackBuffer(INode* node, int skillId, int level) {
    if (const T_SkillInfo* skill = SkillOf(skillId)) m_looks->Remove(node, -skill->Mark, level);
}

void ActionPlayer::RemoveNodeBuffer(INode* node) {
    m_looks->RemoveAll(node);
}
