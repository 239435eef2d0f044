// One participant of a simulated battle. It mirrors a scene node where there is one, and needs none.
#pragma once

#include "Battle/Simulation/BattleTypes.h"
#include "Battle/Simulation/T_ObjectSpellInfo.h"
#include "Engine/Geometry.h"
#include "Model/Objects/GameObject.h"

class INode;
struct T_BuildInfo;
struct T_BuildLvlInfo;

class CBaseObject {
public:
    static constexpr point kNoPathEnd{-42, -42};

    // 0 is down, then clockwise.
    static uint8_t GetDir(double x1, double y1, double x2, double y2);

    CBaseObject() = default;
    CBaseObject(const CBaseObject&) = delete;
    CBaseObject& operator=(const CBaseObject&) = delete;
    virtual ~CBaseObject() = default;

    // Only soldiers and heroes walk.
    virtual void Run() {}
    virtual void AddMovePoint(int16_t x, int16_t y) {}
    virtual void ClearPath() {}
    // The map position at which the path ends.
    virtual point GetMoveTargetCellId() const { return kNoPathEnd; }
    // Returns the hit points really taken; a negative amount heals.
    virtual int DamageHP(int amount);

    // ---- Identity

    void SetType(E_GameObjectType type) { m_type = type; }
    E_GameObjectType GetObjectType() const { return m_type; }
    void SetPrimaryID(uint16_t id) { m_primaryId = id; }
    uint16_t GetPrimaryID() const { return m_primaryId; }
    void SetGameObject(GameObject* object) { m_gameObject = object; }
    GameObject* GetGameObject() const { return m_gameObject; }
    void SetINode(INode* node) { m_node = node; }
    INode* GetINode() const { return m_gameObject ? m_gameObject->node : m_node; }

    bool IsHero() const { return m_type == E_GameObjectType::Hero; }
    bool IsSoldier() const { return m_type == E_GameObjectType::Soldier; }
    bool IsBuilding() const { return m_type == E_GameObjectType::Building; }
    bool IsWall() const { return fighterKind == FighterKind::Defence && subType == subtype::kWall; }
    bool HoldsResources() const;

    // ---- Place and movement. A building's position is its origin cell, any other unit's a map position.

    void setPosition(double x, double y);
    engine::Point getPosition() const { return {m_x, m_y}; }
    int16_t GetPosX() const { return static_cast<int16_t>(static_cast<int>(m_x)); }
    int16_t GetPosY() const { return static_cast<int16_t>(static_cast<int>(m_y)); }
    point GetPos() const { return {GetPosX(), GetPosY()}; }
    void MoveOnto(const CBaseObject& other) { setPosition(other.m_x, other.m_y); }
    uint8_t GetNodeWidth() const;
    uint8_t GetBaseWidth() const;
    void SetSelfDir(double x, double y) { facing = GetDir(m_x, m_y, x, y); }
    // A hero turns to where it strikes.
    void Attack(engine::Point place);

    // Hundredths of a map unit a step.
    void SetMoveSpeed(uint16_t speed) { m_moveSpeed = speed; }
    int GetMoveSpeed() const;
    bool IsMoving() const { return m_moveState == MoveState::Walking || IsJump(); }
    bool IsJump() const { return m_moveState == MoveState::Jumping; }
    void Stop() { m_moveState = MoveState::Stopped; }
    void ResumeMove() { m_moveState = MoveState::Walking; }

    // ---- Hit points and rage

    void SetMaxHP(int hp) { m_maxHp = hp; }
    int GetMaxHP() const { return m_maxHp; }
    // The max HP before any buffer; a building's weight in the destruction percentage.
    void SetBakHP(int hp) { m_fullHp = hp; }
    int GetBakHP() const { return m_fullHp; }
    void SetMaxHP_A(int hp) { m_maxHp = m_fullHp = hp; }
    void SetCurrHP(int hp) { m_hp = hp; }
    int GetCurrHP() const { return m_hp; }
    bool HasHP() const { return m_hp > 0; }
    bool GetIsDead() const { return m_hp == 0 && spell.revivalAmount == 0; }
    void AddHP(int amount);
    // Life steal after a blow of this damage; returns the healing.
    int restoreHP(int damage);
    // Brings a unit that revives once back with full HP; false for any other.
    bool UseRenascence();

    static constexpr uint16_t GetMaxMP() { return 10000; }
    uint16_t GetCurrMp() const { return m_mp; }
    bool getMPFull() const { return m_mp >= GetMaxMP(); }
    void ResetMP() { m_mp = 0; }
    // Both return the change. Only a gain by AddMP is scaled by the unit's rage gain.
    int AddMP(int amount);
    int ModifyMP(int change);

    // ---- Fighting

    void SetAttack(int attack) { m_attack = attack; }
    int GetAttack() const { return m_attack; }
    bool getAction() const { return HasHP() && !spell.has(status::kStunned | status::kFrightened); }
    // Milliseconds between blows.
    uint32_t getAttackSpeed() const;
    bool HasCooledDown(uint32_t clock) const { return lastAttack + getAttackSpeed() <= clock; }
    // Also before the first blow.
    bool IsLoaded(uint32_t clock) const { return lastAttack == 0 || HasCooledDown(clock); }
    bool CanHit(const CBaseObject& other) const { return (targetLayers & other.moveLayer) != 0; }
    bool IsInRange(int distance) const { return distance >= minRange && distance <= maxRange; }
    void DropTargets() { target = hatredTarget = nullptr; }
    double getDamage_Reduce() const;
    double GetHeroAddin() const;

    void SetRoquetChance(int rating) { m_roquet = rating; }
    void SetDodgeChance(int rating) { m_dodge = static_cast<int16_t>(rating); }
    void SetCritLevel(int level) { m_crit = static_cast<int16_t>(level); }
    void SetTenacityLevel(int level) { m_tenacity = static_cast<int16_t>(level); }
    void SetHitDamageLevel(int level) { m_hitDamage = static_cast<int16_t>(level); }
    // From a table row. Its "Crit_Chance" and "Tenacity_Chance" count for nothing in battle.
    void SetRatings(const auto& row) {
        SetRoquetChance(row.Roquet);
        SetDodgeChance(row.Dodge);
        SetCritLevel(row.Crit);
        SetTenacityLevel(row.Tenacity);
        SetHitDamageLevel(row.Hit_DMG);
    }
    int GetRoquetChance() const;
    int16_t GetDodgeChance() const;
    float GetCritLevel() const;
    float GetTenacityLevel() const;
    // Both in ten-thousandths.
    int16_t GetCritChance() const;
    int16_t GetTenacityChange() const;
    // The multiplier of a critical blow.
    double GetHitDamage() const;

    // ---- Buffers

    void clear() { spell.clear_(); }
    void ModifyAttackSpeed(int percent);
    void ModifyMoveSpeed(int percent);
    void ModifyMaxHP(int percent, bool add);
    void ModifyRating(Rating rating, int change);
    void ModifyGainMP(int percent, bool add);
    void ModifyLessenDamage(int percent, bool add);
    void ModifyEnhanceAttack(int percent, bool add);
    void ModifyRestoreHP(int percent) { spell.lifeSteal = static_cast<int16_t>(spell.lifeSteal + percent); }
    void ModifyMaxDamage(int cap) { spell.damageCap = cap; }
    void ModifyRenascence(bool on) { spell.revivesOnce = on; }
    void ModifyRenasceneTimes() { spell.lossCounted = true; }
    int LimitedByDamageCap(int amount) const;

    uint16_t unitId = 0;  // the building's id, the hero's unique id, or a soldier's primary id
    uint16_t staticId = 0;
    uint8_t level = 0;
    uint8_t facing = 0;
    Camp camp = Camp::Defender;
    FighterKind fighterKind = FighterKind::Unset;
    uint8_t subType = 0;
    uint8_t moveLayer = layer::kGround;
    const T_BuildLvlInfo* levelRow = nullptr;  // of a building

    CBaseObject* target = nullptr;
    CBaseObject* hatredTarget = nullptr;
    point attackCell;  // the cell of a wide target that the unit aims at
    TargetKind preferredKind = TargetKind::Anything;
    TargetKind secondKind = TargetKind::Anything;
    uint8_t targetLayers = 0;
    uint8_t attackType = 0;
    uint8_t armourType = 0;
    uint8_t minRange = 0;
    uint8_t maxRange = 0;
    uint32_t attackInterval = 0;
    int16_t damageReduction = 0;  // ten-thousandths
    uint8_t heroAddin = 0;        // percent, from the hero's site
    bool presetHp = false;        // a boss: it keeps the hit points given before the start, and counts as a building
    T_ObjectSpellInfo spell;

    // On the battle clock.
    uint32_t lastAttack = 0;
    uint32_t lastPath = 0;

protected:
    enum class MoveState : uint8_t { Standing, Walking, Jumping, Stopped };

    int bonus(Rating rating) const { return spell.ratingBonus[static_cast<size_t>(rating)]; }
    int improvedHealing(int amount) const;

    double m_x = 0;
    double m_y = 0;
    MoveState m_moveState = MoveState::Standing;
    const T_BuildInfo* m_buildingRow = nullptr;
    int32_t m_attack = 0;
    int32_t m_maxHp = 0;
    int32_t m_hp = 0;
    int32_t m_roquet = 0;
    int16_t m_dodge = 0;
    int16_t m_crit = 0;
    int16_t m_tenacity = 0;
    int16_t m_hitDamage = 0;

private:
    GameObject* m_gameObject = nullptr;
    INode* m_node = nullptr;
    E_GameObjectType m_type = E_GameObjectType::None;
    uint16_t m_primaryId = 0;
    uint16_t m_moveSpeed = 0;
    int32_t m_fullHp = 0;
    uint16_t m_mp = 0;
};
