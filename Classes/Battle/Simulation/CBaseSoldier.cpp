/*
 * Moves soldiers and heroes along their paths, takes their damage and sets a hero up from its data
 * and table rows. AddMovePoint fills a fixed array of points, Run walks it one step per call, and
 * arrival at the last point empties it through ClearPath. AddEquipAttr, CheckShrineEffectMaxHp and
 * InitTerritoryHpMp change HP and attack in place, so the base values must be set before them.
 */
#include "Battle/Simulation/CBaseSoldier.h"

#include <algorithm>
#include <cmath>

#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"

namespace {

constexpr int kJumpSpeedFactor = 3;

point withoutSigns(point place) {
    return {std::abs(place.x), std::abs(place.y)};
}

// In single precision, as the server has it.
int changedBy(int value, int tenThousandths) {
    // The fraction is cut off: 1001 raised by 5000 gives 1501.5 and so 1501. A negative share
    // lowers the value.
    return static_cast<int>(static_cast<float>(value) * (static_cast<float>(tenThousandths) / 10000 + 1));
}

}  // namespace

void CBaseSoldier::Run() {
    // A stopped unit keeps its state and the rest of its path. Other units start the step as
    // Standing and become Walking or Jumping only if they can move.
    if (m_moveState == MoveState::Stopped) return;
    m_moveState = MoveState::Standing;
    if (m_pathIndex == m_pathLength || GetIsDead()) return;
    int speed = GetMoveSpeed();
    if (speed <= 0) return;

    m_moveState = MoveState::Walking;
    point goal = m_path[m_pathIndex];
    if (goal.x < 0) {
        goal = withoutSigns(goal);
        m_moveState = MoveState::Jumping;
        speed *= kJumpSpeedFactor;
    }
    if (IsHero()) SetSelfDir(goal.x, goal.y);

    const double dx = goal.x - m_x;
    const double dy = goal.y - m_y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // Speed is in hundredths of a unit per step. At 250, a goal 4 units away gives 400 > 250 and
    // the unit moves 2.5; a goal 2 units away is reached exactly and the rest of the step is lost.
    // This also keeps a distance of 0 out of the division.
    if (distance * 100 > speed) {
        m_x += dx / distance * (speed * 0.01);
        m_y += dy / distance * (speed * 0.01);
        return;
    }
    setPosition(goal.x, goal.y);
    if (++m_pathIndex == m_pathLength) ClearPath();
}

void CBaseSoldier::AddMovePoint(int16_t x, int16_t y) {
    // Points past the thirtieth are dropped, and walked points count too until ClearPath.
    if (m_pathLength < kMaxPathPoints) m_path[m_pathLength++] = {x, y};
}

void CBaseSoldier::ClearPath() {
    m_pathIndex = m_pathLength = 0;
    m_moveState = MoveState::Standing;
}

point CBaseSoldier::GetMoveTargetCellId() const {
    return m_pathLength == 0 ? kNoPathEnd : withoutSigns(m_path[m_pathLength - 1]);
}

int CBaseSoldier::DamageHP(int amount) {
    if (m_shieldHp > 0 && amount > 0) {
        amount = LimitedByDamageCap(amount);
        // With a shield of 100 and 80 spent, a blow of 50 meets 20 left: 130 are then spent and 30
        // go on to the HP. Later blows find 0 left and pass whole.
        const int shieldLeft = std::max(m_shieldHp - m_shieldSpent, 0);
        m_shieldSpent += amount;
        amount = std::max(amount - shieldLeft, 0);
    }
    return CBaseObject::DamageHP(amount);
}

void CBaseSoldier::InitSheildHP(int hp) {
    m_shieldHp = hp;
    m_shieldSpent = 0;
}

void CBaseSoldier::SetIdentity(const ZT_Hero_Data& hero) {
    SetType(E_GameObjectType::Hero);
    unitId = hero.uniqueId;
    staticId = hero.staticId;
    level = hero.level;
    SetSkillLevel(hero.skillLevel);
    SetTalentSkillID(hero.talentSkillId);
    SetTalentID(hero.talentId);
}

void CBaseSoldier::Arm(const T_HeroInfo& row) {
    constexpr uint16_t kUsualRageGain = 100;
    constexpr int32_t kUsualInterval = 1000;
    fighterKind = FighterKind::Hero;
    spell.rageGainPercent = row.MP_gain != 0 ? row.MP_gain : kUsualRageGain;
    preferredKind = secondKind = static_cast<TargetKind>(row.Attack_Favorite);
    targetLayers = row.Attack_Target;
    attackInterval = static_cast<uint32_t>(row.Attack_Speed != 0 ? row.Attack_Speed : kUsualInterval);
    maxRange = static_cast<uint8_t>(row.Range);
    attackType = row.Attack_Type;
    armourType = row.Defense_Type;
}

void CBaseSoldier::SetSkillLevel(uint8_t skillLevel) {
    m_skillLevel = skillLevel;
    const T_HeroInfo* row = StaticDB::Instance()->GetHeroInfo(staticId);
    const T_SkillInfo* skill = row ? StaticDB::Instance()->GetSkillInfo(row->Skill1, skillLevel) : nullptr;
    m_skillId = skill ? skill->Id : 0;
}

void CBaseSoldier::CoverSecondarySkillID(uint16_t old, uint16_t replacement) {
    if (const auto found = std::ranges::find(m_secondarySkills, old); found != m_secondarySkills.end())
        *found = replacement;
}

// HP rises together with its maximum. Nothing marks the jewels as counted, so a second call would
// add everything again.
int CBaseSoldier::AddEquipAttr() {
    int attack = 0;
    for (const uint32_t id : m_jewels) {
        const T_EquipmentProperty* jewel = StaticDB::Instance()->GetJewelryConfig(id);
        if (!jewel) continue;
        m_hp += jewel->HP;
        m_maxHp += jewel->HP;
        attack += jewel->Attack;
        SetCritLevel(m_crit + jewel->Crit);
        SetRoquetChance(m_roquet + jewel->Roquet);
        SetDodgeChance(m_dodge + jewel->Dodge);
        SetTenacityLevel(m_tenacity + jewel->Tenacity);
        SetHitDamageLevel(m_hitDamage + jewel->Hit_DMG);
        if (jewel->Skill != 0) SetSecondarySkillID(static_cast<uint16_t>(jewel->Skill));
    }
    m_attack += attack;
    return attack;
}

void CBaseSoldier::CheckShrineEffectMaxHp() {
    if (m_carried.boost != 0) m_maxHp = changedBy(m_maxHp, m_carried.boost);
}

void CBaseSoldier::InitTerritoryHpMp() {
    if (m_carried.valid) {
        m_hp = m_carried.hp;
        AddMP(static_cast<int16_t>(m_carried.mp));
    }
    if (m_carried.boost != 0) m_attack = changedBy(m_attack, m_carried.boost);
    if (m_carried.reduction != 0) {
        m_maxHp = changedBy(m_maxHp, -m_carried.reduction);
        m_attack = changedBy(m_attack, -m_carried.reduction);
        // With a reduction of 5000 a maximum of 1500 falls to 750: 900 HP are cut to 750, while
        // 300 stay 300.
        m_hp = std::min(m_hp, m_maxHp);
    }
}
