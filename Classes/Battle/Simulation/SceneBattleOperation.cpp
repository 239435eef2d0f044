/*
 * Works out hero values, the outcome of a blow, its damage and the rage it brings. BattlePlus has
 * to run before the first blow, since it stores the damage bands from which GetHurtPlus later
 * draws. For a blow, JudgeAttackState settles the outcome, and BearAttackDamage combines attack,
 * defence, band and critical factor under that outcome.
 */
#include "Battle/Simulation/SceneBattleOperation.h"

#include <algorithm>

#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/CBaseObject.h"
#include "Battle/Simulation/ParaManager.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"

namespace {

constexpr int kHeroRage = 1500;
constexpr int kLesserRage = 100;
constexpr int kRollSides = 1000;
constexpr double kMaxAttackFactor = 80;
constexpr double kMaxBandUp = 2200;
constexpr double kMaxBandDown = 300;

int64_t seenBy(Camp camp, int32_t attackerLead) {
    // Widened before the sign is turned, because the lowest 32-bit value has no positive
    // counterpart.
    return camp == Camp::Attacker ? attackerLead : -int64_t{attackerLead};
}

// Whether a roll falls below the difference of two ratings in ten-thousandths.
bool rolls(int rating, int counter) {
    // Ratings of 2500 against 500 give 200 in 1000, a chance of 20 percent. A difference below 10,
    // or a negative one, is cut to 0 or less and never succeeds.
    return BattleRandom(kRollSides) < static_cast<int>((rating - counter) * 0.1);
}

}  // namespace

int SceneBattleOperation::GetHeroValue(int base, int growth, int level, int extra) {
    // Growth counts from the second level: base 200, growth 30, level 10 and extra 15 give 485.
    // Levels 0 and 1 give the same value.
    return base + growth * std::max(level - 1, 0) + extra;
}

int SceneBattleOperation::GetHeroAttack(const T_HeroInfo& row, int level, int extra) {
    return GetHeroValue(row.Attack, row.Attack_Grow, level, extra);
}

int SceneBattleOperation::GetHeroHP(const T_HeroInfo& row, int level, int extra) {
    return GetHeroValue(row.HP, row.HP_Grow, level, extra);
}

int SceneBattleOperation::GetHeroDamageReduce(const T_HeroInfo& row, int level) {
    return GetHeroValue(row.Damage_Reduce, row.Defanse_Grow, level, 0);
}

void SceneBattleOperation::BattlePlus(const srt_BattleFunction& lead) {
    for (const Camp camp : {Camp::Attacker, Camp::Defender})
        m_bands[static_cast<size_t>(camp)] = {BasePlusUp(camp, lead), BasePlusDown(camp, lead)};
}

uint16_t SceneBattleOperation::BasePlusUp(Camp camp, const srt_BattleFunction& lead) {
    const auto power = static_cast<double>(seenBy(camp, lead.battlePower));
    // The division is in whole numbers, so a lead below 60000 adds nothing. With no battlePower, a
    // lead of 130000 makes two steps and a band of 2100, while the other camp falls below zero and
    // is clamped to 0. Clamping has to precede the cast, as a negative value does not fit the
    // unsigned type.
    const auto heroSteps = static_cast<double>(seenBy(camp, lead.heroPower) / 60000);
    return static_cast<uint16_t>(
        std::clamp((power * 0.00002 + heroSteps + 0.1 + kFloatEpsilon) * 1000, 0.0, kMaxBandUp));
}

uint16_t SceneBattleOperation::BasePlusDown(Camp camp, const srt_BattleFunction& lead) {
    // A lead of 90 levels narrows the downward half from 100 to 80 and widens the other camp's to
    // 120.
    const auto levels = static_cast<double>(seenBy(camp, lead.heroLevels));
    return static_cast<uint16_t>(std::clamp((0.1 - levels / 4500.0 + kFloatEpsilon) * 1000, 0.0, kMaxBandDown));
}

double SceneBattleOperation::GetHurtPlus(Camp camp) const {
    const Band band = m_bands[static_cast<size_t>(camp)];
    // The extra 1 lets the draw reach both ends: with 100 up and 80 down, the multiplier runs from
    // 0.92 to 1.10.
    return std::max(1 + (BattleRandom(band.up + band.down + 1) - band.down) * 0.001, 0.0);
}

E_GameAttack_State SceneBattleOperation::JudgeAttackState(const CBaseObject& attacker, const CBaseObject& defender,
                                                          bool sure) {
    if (sure) return E_GameAttack_State::Hit;
    // Dodging is settled first, so a dodged blow is never critical and takes one draw instead of
    // two.
    if (rolls(defender.GetDodgeChance(), attacker.GetRoquetChance())) return E_GameAttack_State::Dodged;
    return rolls(attacker.GetCritChance(), defender.GetTenacityChange()) ? E_GameAttack_State::Critical
                                                                         : E_GameAttack_State::Hit;
}

double SceneBattleOperation::JudgeCritDamage(const CBaseObject& attacker, E_GameAttack_State state) {
    if (state == E_GameAttack_State::Dodged) return 0;
    return state == E_GameAttack_State::Critical ? attacker.GetHitDamage() : 1;
}

double SceneBattleOperation::BearAttackerPower(const CBaseObject& attacker, const CBaseObject& defender) {
    if (defender.spell.has(status::kImmune)) return 0;
    const double ratio = ParaManager::Instance()->GetAttackRatio(attacker.attackType, defender.armourType);
    return attacker.GetAttack() * ratio * std::clamp(attacker.spell.attackFactor, 0.0, kMaxAttackFactor) +
           kDoubleEpsilon;
}

double SceneBattleOperation::BearDefenderPlus(const CBaseObject& defender, Camp attackerCamp) const {
    return defender.getDamage_Reduce() * GetHurtPlus(attackerCamp) + kDoubleEpsilon;
}

int SceneBattleOperation::BearAttackDamage(const CBaseObject& attacker, const CBaseObject& defender,
                                           E_GameAttack_State state) const {
    if (state == E_GameAttack_State::Dodged) return 0;
    // An attacker without attack of its own may take a share of the victim's maximum instead: 5
    // percent of 8000 is 400. This path skips the attack ratio, the defence and the band, but a
    // critical hit still multiplies it.
    const int percentOfVictim = attacker.GetAttack() == 0 && attacker.levelRow ? attacker.levelRow->Attack_Percent : 0;
    double base = 0;
    if (percentOfVictim == 0) {
        base = BearAttackerPower(attacker, defender) * BearDefenderPlus(defender, attacker.camp);
    } else if (!defender.spell.has(status::kImmune)) {
        base = (percentOfVictim * 0.01 + kDoubleEpsilon) * defender.GetMaxHP();
    }
    return static_cast<int>(base * JudgeCritDamage(attacker, state) + 0.5 + kFloatEpsilon);
}

int SceneBattleOperation::GetAttackerDander(const CBaseObject& attacker) {
    return attacker.fighterKind == FighterKind::Hero ? kHeroRage : 0;
}

int SceneBattleOperation::GetDefenderDander(const CBaseObject& attacker, const CBaseObject& defender) {
    if (defender.fighterKind != FighterKind::Hero) return 0;
    return attacker.fighterKind == FighterKind::Hero ? kHeroRage : kLesserRage;
}

void SceneBattleOperation::SetNobilityPower(int attacker, int defender) {
    // At most one camp has a lead: titles 7 and 4 give the attacker a factor of 1.03 and leave the
    // defender's at 1. In the arena this must be set before StartBattle, which applies it to the
    // heroes.
    m_nobilityLead[static_cast<size_t>(Camp::Defender)] = static_cast<uint16_t>(std::max(defender - attacker, 0));
    m_nobilityLead[static_cast<size_t>(Camp::Attacker)] = static_cast<uint16_t>(std::max(attacker - defender, 0));
}

double SceneBattleOperation::GetNobilityPower(Camp camp) const {
    return 1 + m_nobilityLead[static_cast<size_t>(camp)] * 0.01 + kDoubleEpsilon;
}
