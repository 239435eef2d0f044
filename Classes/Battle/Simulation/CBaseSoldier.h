// A soldier or a hero in battle.
#pragma once

#include <array>

#include "Battle/Simulation/CBaseObject.h"
#include "Battle/Simulation/ZT_Hero_Data.h"

struct T_HeroInfo;

class CBaseSoldier : public CBaseObject {
public:
    // One step along the path.
    void Run() override;
    // A negated point is reached by a jump over a wall.
    void AddMovePoint(int16_t x, int16_t y) override;
    void ClearPath() override;
    point GetMoveTargetCellId() const override;
    int DamageHP(int amount) override;

    void SetBaseBarrackID(uint16_t id) { m_siteId = id; }
    uint16_t GetBaseBarrackID() const { return IsSoldier() ? m_siteId : 0; }
    void SetHeroSiteID(uint16_t id) { m_siteId = id; }
    uint16_t GetHeroSiteID() const { return IsHero() ? m_siteId : 0; }

    // ---- Heroes

    // Takes the ids, the level and the skills.
    void SetIdentity(const ZT_Hero_Data& hero);
    // Takes the fighting values that do not grow with the level.
    void Arm(const T_HeroInfo& row);

    void SetSkillID(uint16_t id) { m_skillId = id; }
    uint16_t GetSkillID() const { return m_skillId; }
    // Also chooses the skill of that level, so the static id must be set.
    void SetSkillLevel(uint8_t skillLevel);
    uint8_t GetSkillLevel() const { return m_skillLevel == 0 ? 1 : m_skillLevel; }
    void SetTalentID(uint8_t id) { m_talentId = id; }
    uint8_t GetTalentID() const { return m_talentId; }
    void SetTalentSkillID(uint16_t id) { m_talentSkillId = id; }
    uint16_t GetTalentSkillID() const { return m_talentSkillId; }
    void SetNaturalSkillID(uint16_t id) { m_naturalSkillId = id; }
    uint16_t GetNaturalSkillID() const { return m_naturalSkillId; }
    // Appends.
    void SetSecondarySkillID(uint16_t id) { m_secondarySkills.push_back(id); }
    const std::vector<uint16_t>& GetSecondarySkillID() const { return m_secondarySkills; }
    void CoverSecondarySkillID(uint16_t old, uint16_t replacement);

    void AddEquip(uint32_t jewelId) { m_jewels.push_back(jewelId); }
    const std::vector<uint32_t>& GetEquipIDs() const { return m_jewels; }
    // Adds what the jewels give, and returns their attack.
    int AddEquipAttr();

    void SetLeftHpMp(const CarriedHeroState& carried) { m_carried = carried; }
    bool GetStatus() const { return m_carried.valid; }
    void CheckShrineEffectMaxHp();
    void InitTerritoryHpMp();

    void InitSheildHP(int hp);
    int GetSheildHP() const { return m_shieldHp; }
    // All the damage aimed at a shielded unit, also what came after the shield broke.
    int GetSheidCostHP() const { return m_shieldSpent; }

    // From runes; used up when the hero starts.
    int32_t extraAttack = 0;
    int32_t extraHp = 0;
    uint8_t lineUpCell = 0;  // in the arena

private:
    static constexpr uint8_t kMaxPathPoints = 30;

    std::array<point, kMaxPathPoints> m_path;
    uint8_t m_pathIndex = 0;
    uint8_t m_pathLength = 0;
    uint16_t m_siteId = 0;
    uint16_t m_skillId = 0;
    uint16_t m_talentSkillId = 0;
    uint16_t m_naturalSkillId = 0;
    uint8_t m_talentId = 0;
    uint8_t m_skillLevel = 0;
    std::vector<uint16_t> m_secondarySkills;
    std::vector<uint32_t> m_jewels;
    CarriedHeroState m_carried;
    int32_t m_shieldHp = 0;
    int32_t m_shieldSpent = 0;
};
