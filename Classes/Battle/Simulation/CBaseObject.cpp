/*
 * Turns a unit's own values and its current buffers into the figures used in battle. Buffers are
 * kept in spell as factors, percentages and rating totals, and most getters combine them with the
 * unit's values afresh at each call. The maximum hit points are an exception: ModifyMaxHP stores a
 * new value worked out from the base, which must therefore be set beforehand. Hit points and rage
 * are kept within their limits where they change, and several methods return the change that
 * really took place.
 */
#include "Battle/Simulation/CBaseObject.h"

#include <algorithm>
#include <cmath>

#include "Battle/Simulation/BattleEvents.h"
#include "Battle/Simulation/BlowOdds.h"
#include "Data/Records/Building.h"

namespace {

constexpr double kMaxMoveSpeedFactor = 5;
constexpr int kMaxRatingBonus = 30000;

// The level of 1000 gives an even chance.
int16_t chanceOf(float level) {
    return blow_odds::RatingChance(level);
}

}  // namespace

uint8_t CBaseObject::GetDir(double x1, double y1, double x2, double y2) {
    constexpr double kFullTurn = 6.283185005187988;
    constexpr double kHalfSector = 0.39269906282424927;
    constexpr int kFacings = 8;
    constexpr int kRight = 6;
    double angle = std::atan2(y2 - y1, x2 - x1);
    if (angle < 0) angle += kFullTurn;
    // Rounds to the nearest eighth of a turn. Straight up is about 4 half sectors, hence sector 2
    // and facing 4; 350 degrees is 15, hence sector 8, which the remainder below brings back to
    // facing 6, as for 0 degrees.
    const int sector = (static_cast<int>(angle / kHalfSector) + 1) / 2;
    return static_cast<uint8_t>((kRight - sector + kFacings) % kFacings);
}

bool CBaseObject::HoldsResources() const {
    // Relies on the four subtypes for mines and stores being consecutive numbers.
    return fighterKind == FighterKind::Building && subType >= subtype::kMoneyMine && subType <= subtype::kCrystalStore;
}

void CBaseObject::setPosition(double x, double y) {
    m_x = x;
    m_y = y;
}

uint8_t CBaseObject::GetNodeWidth() const {
    return m_buildingRow ? m_buildingRow->Lattice1 : 1;
}

uint8_t CBaseObject::GetBaseWidth() const {
    // The margin lies on both sides, hence twice: a width of 3 with a margin of 1 takes up 5
    // cells.
    return m_buildingRow ? static_cast<uint8_t>(m_buildingRow->Lattice1 + 2 * m_buildingRow->Lattice2) : 1;
}

void CBaseObject::Attack(engine::Point place) {
    if (IsHero()) SetSelfDir(place.x, place.y);
}

int CBaseObject::GetMoveSpeed() const {
    return static_cast<int>(m_moveSpeed *
                            (std::clamp(spell.moveSpeedFactor, 0.0, kMaxMoveSpeedFactor) + kFloatEpsilon));
}

int CBaseObject::LimitedByDamageCap(int amount) const {
    return spell.damageCap > 0 ? std::min(amount, spell.damageCap) : amount;
}

int CBaseObject::improvedHealing(int amount) const {
    return spell.healingFactor > 0 ? static_cast<int>(amount * (spell.healingFactor + kDoubleEpsilon)) : 0;
}

int CBaseObject::DamageHP(int amount) {
    if (amount > 0) {
        // The cap comes first, then the hit points left, so the result never falls below zero.
        amount = std::min(LimitedByDamageCap(amount), m_hp);
    } else if (amount < 0) {
        // Both limits are negative here: at 80 of 100 hit points, healing by -50 is cut to -20.
        // The healing factor is left out for a unit with no hit points.
        amount = std::max(HasHP() ? improvedHealing(amount) : amount, m_hp - m_maxHp);
    }
    m_hp -= amount;
    return amount;
}

void CBaseObject::AddHP(int amount) {
    // The sign is the reverse of DamageHP: a positive amount heals. A loss ignores the damage cap.
    m_hp += amount >= 0 ? std::min(improvedHealing(amount), m_maxHp - m_hp) : std::max(amount, -m_hp);
}

int CBaseObject::restoreHP(int damage) {
    // A life steal of 15 percent on 200 damage gives 30. The unit's healing factor plays no part.
    int healing = static_cast<int>((spell.lifeSteal * 0.01 + kDoubleEpsilon) * damage);
    if (healing < 1) return healing;
    healing = std::min(healing, std::max(m_maxHp - m_hp, 0));
    m_hp += healing;
    events::lifeRestored(*this, healing);
    return healing;
}

bool CBaseObject::UseRenascence() {
    if (!spell.revivesOnce) return false;
    // Cleared at once, so the next call returns false unless the buffer is given again.
    ModifyRenascence(false);
    m_hp = m_maxHp;
    return true;
}

int CBaseObject::AddMP(int amount) {
    if (getMPFull() || amount == 0) return 0;
    const double scale = spell.rageGainPercent * std::max(spell.rageGainFactor, 0.0) * 0.01 + 0.0000001 + kFloatEpsilon;
    // A negative amount comes out as zero; rage is taken away through ModifyMP.
    return ModifyMP(static_cast<int>(std::clamp<double>(amount * scale, 0, GetMaxMP())));
}

int CBaseObject::ModifyMP(int change) {
    // At 9900 a gain of 300 is cut to 100, and that is what the caller gets back.
    change = std::clamp(change, -m_mp, GetMaxMP() - m_mp);
    m_mp = static_cast<uint16_t>(m_mp + change);
    return change;
}

uint32_t CBaseObject::getAttackSpeed() const {
    const double interval = attackInterval * (std::max(spell.attackIntervalFactor, 0.0) + kFloatEpsilon);
    return static_cast<uint32_t>(std::min<double>(interval, INT32_MAX));
}

double CBaseObject::getDamage_Reduce() const {
    // The share of damage that still gets through: a reduction of 2500 leaves 0.75, before
    // buffers.
    return (1 - damageReduction * 0.0001) * std::max(spell.damageTakenFactor, 0.0);
}

double CBaseObject::GetHeroAddin() const {
    return heroAddin == 0 ? 0 : heroAddin * 0.01 + kDoubleEpsilon;
}

int CBaseObject::GetRoquetChance() const {
    return std::max(0, m_roquet + bonus(Rating::Roquet));
}

int16_t CBaseObject::GetDodgeChance() const {
    return static_cast<int16_t>(std::max(0, m_dodge + bonus(Rating::Dodge)));
}

float CBaseObject::GetCritLevel() const {
    return static_cast<float>(std::max(0, m_crit + bonus(Rating::Crit)));
}

float CBaseObject::GetTenacityLevel() const {
    return static_cast<float>(std::max(0, m_tenacity + bonus(Rating::Tenacity)));
}

int16_t CBaseObject::GetCritChance() const {
    return chanceOf(GetCritLevel());
}

int16_t CBaseObject::GetTenacityChange() const {
    return chanceOf(GetTenacityLevel());
}

double CBaseObject::GetHitDamage() const {
    return blow_odds::CriticalFactor(m_hitDamage + bonus(Rating::HitDamage));
}

void CBaseObject::ModifyAttackSpeed(int percent) {
    // The opposite percentage undoes a change exactly in principle: +25 divides the interval by
    // 1.25 and -25 multiplies it by 1.25.
    if (percent < 0) spell.attackIntervalFactor *= 1 - percent / 100.0;
    if (percent > 0) spell.attackIntervalFactor /= 1 + percent / 100.0;
}

void CBaseObject::ModifyMoveSpeed(int percent) {
    if (percent < 0) spell.moveSpeedFactor /= 1 - percent / 100.0;
    if (percent > 0) spell.moveSpeedFactor *= 1 + percent / 100.0;
}

void CBaseObject::ModifyMaxHP(int percent, bool add) {
    const int before = m_maxHp;
    // Percentages add up instead of multiplying: +20 and +30 make 150 percent of the base, and
    // taking one off leaves the other intact.
    spell.maxHpPercent = static_cast<int16_t>(spell.maxHpPercent + percent);
    m_maxHp = static_cast<int>(m_fullHp * std::max(0.0, 1 + spell.maxHpPercent / 100.0 + kDoubleEpsilon));
    // With add, a rise also raises the current hit points by the same amount. A fall only trims
    // them to the new maximum.
    if (add && m_maxHp > before) m_hp += m_maxHp - before;
    m_hp = std::min(m_hp, m_maxHp);
}

void CBaseObject::ModifyRating(Rating rating, int change) {
    int16_t& total = spell.ratingBonus[static_cast<size_t>(rating)];
    // Past 30000 either way, further changes in that direction are dropped, while changes back
    // towards zero still count.
    if (change >= 0 ? total <= kMaxRatingBonus : total >= -kMaxRatingBonus)
        total = static_cast<int16_t>(total + change);
}

void CBaseObject::ModifyGainMP(int percent, bool add) {
    spell.rageGainFactor = T_ObjectSpellInfo::GetValue(spell.rageGainFactor, percent, add);
}

void CBaseObject::ModifyLessenDamage(int percent, bool add) {
    spell.damageTakenFactor = T_ObjectSpellInfo::GetValue(spell.damageTakenFactor, percent, add);
}

void CBaseObject::ModifyEnhanceAttack(int percent, bool add) {
    spell.attackFactor = T_ObjectSpellInfo::GetValue(spell.attackFactor, percent, add);
}
