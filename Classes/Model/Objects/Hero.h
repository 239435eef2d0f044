// One hero, whoever owns it: its progress, its posts, what it carries, and the figures that follow from those.
#pragma once

#include <array>

#include "Data/RecordsFwd.h"
#include "Model/Objects/GameObject.h"

class Hero : public Creature {
public:
    static constexpr int kSlots = 4;  // for runes ("posies"), and again for jewels; 0 marks an empty one
    using Posys = std::array<uint16_t, kSlots>;
    using Jewelrys = std::array<uint32_t, kSlots>;

    // Handed unchanged to the battle record of a stronghold fight.
    struct StrongholdBonuses {
        int32_t hp = 0;
        int32_t mp = 0;
        uint8_t hasState = 0;   // whether `hp` and `mp` hold
        int32_t reduction = 0;  // ten-thousandths, as is the boost
        int32_t boost = 0;
    };

    Hero() : Creature(E_GameObjectType::Hero) {}

    // An unknown id, or the hero's own, changes nothing.
    void SetBaseID(uint16_t baseId) override;
    const T_HeroInfo* GetHeroInfo() const { return m_info; }
    // A new record with this one's level but no experience; destroy it through GameObjectManager.
    Hero* Clone() const;

    // ---- Progress

    void SetExp(int exp);
    int GetExp() const { return m_exp; }
    void SetLvl(int level) { m_level = level; }
    int GetLvl() const { return m_level; }
    void SetSkillExp(uint32_t exp);
    uint32_t GetSkillExp() const { return m_skillExp; }
    void SetSkillLvl(int level);
    int GetSkillLvl() const { return m_skillLevel; }
    uint16_t GetSkillID() const { return m_skillId; }
    void SetTalentID(uint16_t talentId) { m_talentId = talentId; }
    uint16_t GetTalentID() const { return m_talentId; }
    uint16_t GetTalentSkillId() const;
    int GetTalentBattlePower() const;

    int GetAttack() const;
    int GetDefend() const;
    int GetMaxHP() const;
    int GetPower() const;
    bool IsCanPromotion() const;
    // Before the hero hall shortens it.
    int GetFullRevivalSeconds() const;

    // ---- Posts; a building id of 0 means none

    void SetPlayerId(int64_t userId) { m_playerId = userId; }
    int64_t GetPlayerId() const { return m_playerId; }
    void SetSiteBuildingId(int buildingId) { m_siteBuildingId = buildingId; }
    int GetSiteBuildingId() const { return m_siteBuildingId; }
    void SetBindBuildingId(int buildingId) { m_bindBuildingId = buildingId; }
    int GetBindBuildingId() const { return m_bindBuildingId; }
    void SetTotemBuildingId(int buildingId) { m_totemBuildingId = buildingId; }
    int GetTotemBuildingId() const { return m_totemBuildingId; }
    // Team 0 takes it out of its team; only team 1 is kept here.
    void SetHeroTeamId(int team, int position);
    int GetHeroTeamId() const { return m_teamSlot == 0 ? 0 : 1; }
    int GetHeroTeamPosId() const { return m_teamSlot == 0 ? 0 : m_teamSlot - 1; }

    void SetLocked(bool locked) { m_locked = locked; }
    bool IsLocked() const { return m_locked; }
    // It is neither locked, posted, in a team nor equipped.
    bool CanBeConsumed() const;

    // ---- What it carries. A slot out of range is ignored and reads as empty.

    void InlayPosyId(int slot, uint16_t posyId);
    void UnInlayPosyId(int slot) { InlayPosyId(slot, 0); }
    uint16_t GetPosyIdByIndex(int slot) const;
    void SetPosyInfo(uint8_t level, const Posys& posys);
    const Posys& GetPosys() const { return m_posys; }
    uint8_t GetPosyLevel() const { return m_posyLevel; }
    bool HasPosys() const { return m_posys != Posys{}; }

    void InlayJewelryBId(int slot, uint32_t jewelId);
    void UnInlayJewelryByIdx(int slot) { InlayJewelryBId(slot, 0); }
    void UnInlayJewelryById(uint32_t jewelId);
    uint32_t GetJewelryByIndex(int slot) const;
    void SetJewelryInfo(const Jewelrys& jewels) { m_jewels = jewels; }
    const Jewelrys& GetJewelrys() const { return m_jewels; }
    int GetJewelryCount() const;
    bool HasJewelry() const { return GetJewelryCount() > 0; }

    void SetHallowId(uint8_t hallowId) { m_hallowId = hallowId; }
    uint8_t GetHallowId() const { return m_hallowId; }

    // ---- Left by battles

    float revivalSeconds = 0;  // until a fallen hero can fight again
    int bossMaxHP = 0;
    bool isBoss = false;
    bool fellInLeague = false;
    StrongholdBonuses strongholdBonuses;

private:
    const T_HeroInfo* m_info = nullptr;
    int m_exp = 0;
    int m_level = 0;
    uint32_t m_skillExp = 0;
    int m_skillLevel = 1;
    uint16_t m_skillId = 0;
    uint16_t m_talentId = 0;
    int64_t m_playerId = 0;
    int m_siteBuildingId = 0;
    int m_bindBuildingId = 0;
    int m_totemBuildingId = 0;
    uint8_t m_teamSlot = 0;  // the position plus 1
    bool m_locked = false;
    uint8_t m_posyLevel = 0;
    uint8_t m_hallowId = 0;
    Posys m_posys{};
    Jewelrys m_jewels{};
};
