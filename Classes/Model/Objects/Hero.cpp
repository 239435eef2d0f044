/*
 * Keeps a hero's progress and equipment and works out its figures from the static tables on
 * demand. Experience is turned into a level when it is set, and the skill level together with the
 * base row selects the skill id, so these are stored and must be set through their setters to stay
 * in step. Without a base row the figures read as 0.
 */
#include "Model/Objects/Hero.h"

#include <algorithm>

#include "Data/Records/Hero.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Objects/GameObjectManager.h"

namespace {

constexpr int kTeamPositions = 20;

bool IsSlot(int slot) {
    return slot >= 0 && slot < Hero::kSlots;
}

}  // namespace

void Hero::SetBaseID(uint16_t baseId) {
    const T_HeroInfo* info = StaticDB::Instance()->GetHeroInfo(baseId);
    if (!info || info == m_info) return;
    m_info = info;
    Creature::SetBaseID(baseId);
    // The skill tables are looked up by base id, so level and skill id are worked out again from
    // the same experience once the new id is in place.
    SetSkillExp(m_skillExp);
}

Hero* Hero::Clone() const {
    Hero* copy = GameObjectManager::Instance()->CreateHero(GetBaseID());
    if (!copy) return nullptr;
    // Posts, team and lock are not copied, so the clone starts free of them. The skill level
    // follows from the copied skill experience.
    copy->SetID(GetID());
    copy->SetSkillExp(m_skillExp);
    copy->SetTalentID(m_talentId);
    copy->SetLvl(m_level);
    copy->SetPlayerId(m_playerId);
    copy->SetPosyInfo(m_posyLevel, m_posys);
    copy->SetJewelryInfo(m_jewels);
    copy->SetHallowId(m_hallowId);
    return copy;
}

void Hero::SetExp(int exp) {
    m_level = StaticDB::Instance()->GetHeroLevel(GetBaseID(), exp);
    m_exp = exp;
}

void Hero::SetSkillExp(uint32_t exp) {
    SetSkillLvl(StaticDB::Instance()->GetHeroSkillLevel(GetBaseID(), exp));
    m_skillExp = exp;
}

void Hero::SetSkillLvl(int level) {
    m_skillLevel = level;
    const T_SkillInfo* skill =
        m_info ? StaticDB::Instance()->GetSkillInfo(m_info->Skill1, static_cast<uint8_t>(level)) : nullptr;
    // With no matching row the id becomes 0, which also makes GetPower give 0.
    m_skillId = skill ? skill->Id : 0;
}

uint16_t Hero::GetTalentSkillId() const {
    const T_TalentInfo* talent = StaticDB::Instance()->GetTalentInfo(m_talentId);
    return talent ? talent->SkillID : 0;
}

int Hero::GetTalentBattlePower() const {
    const T_TalentInfo* talent = StaticDB::Instance()->GetTalentInfo(m_talentId);
    return talent ? talent->BattlePower : 0;
}

int Hero::GetAttack() const {
    // Level 1 has the plain base value: 100 with a growth of 10 gives 140 at level 5. Defence and
    // health follow the same pattern.
    return m_info ? m_info->Attack + m_info->Attack_Grow * (m_level - 1) : 0;
}

int Hero::GetDefend() const {
    return m_info ? m_info->Damage_Reduce + m_info->Defanse_Grow * (m_level - 1) : 0;
}

int Hero::GetMaxHP() const {
    return m_info ? m_info->HP + m_info->HP_Grow * (m_level - 1) : 0;
}

// The server rounds in the same places.
int Hero::GetPower() const {
    if (!m_info || !StaticDB::Instance()->GetSkillInfo(m_skillId)) return 0;
    // For example, a skill part of 10 * 3 and a level part of 5 * 20 * 50 / 100 give 80. With a
    // quality of 3, a speed part of 20 and a talent of 15, the power is 80 * 3 + 20 + 15 = 275.
    const auto training =
        static_cast<float>(m_info->SkillLv_Type * m_skillLevel + m_info->Lv_Type * m_level * m_info->Lv_Kind / 100.0);
    const auto quality = static_cast<float>(m_info->Quality_Kind * m_info->Quality_Type / 100.0);
    const auto speed = static_cast<float>(m_info->Move_Speed / 180.0 * m_level * m_info->Speed_Type);
    return static_cast<int>(training * quality + speed + static_cast<float>(GetTalentBattlePower()));
}

int Hero::GetFullRevivalSeconds() const {
    constexpr int kSlowRevivalLevel = 40;
    // The higher rate applies to all levels, not just those past the limit: level 39 takes 390
    // seconds, level 40 takes 600.
    return m_level * (m_level < kSlowRevivalLevel ? 10 : 15);
}

bool Hero::IsCanPromotion() const {
    const T_HeroAwakeInfo* awakening = StaticDB::Instance()->GetHeroAwarkInfo(GetBaseID());
    // Either way is enough: the level that the awakening row asks for, or a following hero id
    // together with the level cap.
    if (awakening && m_level >= awakening->LevelNeed) return true;
    return m_info && m_info->NextID != 0 && m_level >= m_info->MaxLvl;
}

void Hero::SetHeroTeamId(int team, int position) {
    if (team == 0) m_teamSlot = 0;
    // Stored one higher because 0 means no team: position 4 is kept as 5. Teams other than 0 and 1
    // leave the slot as it was.
    if (team == 1) m_teamSlot = static_cast<uint8_t>((position + 1) % kTeamPositions);
}

bool Hero::CanBeConsumed() const {
    const bool stationed = GetSiteBuildingId() != 0 || GetBindBuildingId() != 0 || GetTotemBuildingId() != 0;
    const bool equipped = HasPosys() || GetJewelryCount() > 0;
    return !stationed && !equipped && !IsLocked() && !CHeroTeamMgr::Instance()->IsHeroInTeam(EType_Team::Any, this);
}

void Hero::InlayPosyId(int slot, uint16_t posyId) {
    if (IsSlot(slot)) m_posys[slot] = posyId;
}

uint16_t Hero::GetPosyIdByIndex(int slot) const {
    return IsSlot(slot) ? m_posys[slot] : 0;
}

void Hero::SetPosyInfo(uint8_t level, const Posys& posys) {
    m_posyLevel = level;
    m_posys = posys;
}

void Hero::InlayJewelryBId(int slot, uint32_t jewelId) {
    if (IsSlot(slot)) m_jewels[slot] = jewelId;
}

void Hero::UnInlayJewelryById(uint32_t jewelId) {
    // Empties only the first slot with this id. An id of 0 at most finds an empty slot and changes
    // nothing.
    if (const auto slot = std::ranges::find(m_jewels, jewelId); slot != m_jewels.end()) *slot = 0;
}

uint32_t Hero::GetJewelryByIndex(int slot) const {
    return IsSlot(slot) ? m_jewels[slot] : 0;
}

int Hero::GetJewelryCount() const {
    return kSlots - static_cast<int>(std::ranges::count(m_jewels, 0u));
}
