// The arithmetic of a blow: whether it lands, what it does and what rage it brings.
#pragma once

#include <array>

#include "Battle/Simulation/BattleTypes.h"

struct T_HeroInfo;

// How much stronger the attacker is than the defender.
struct srt_BattleFunction {
    int32_t heroLevels = 0;
    int32_t battlePower = 0;
    int32_t heroPower = 0;
};

class SceneBattleOperation {
public:
    static int GetHeroValue(int base, int growth, int level, int extra);
    static int GetHeroAttack(const T_HeroInfo& row, int level, int extra);
    static int GetHeroHP(const T_HeroInfo& row, int level, int extra);
    static int GetHeroDamageReduce(const T_HeroInfo& row, int level);

    // Sets the bands within which each camp's damage varies. They favour the stronger camp.
    void BattlePlus(const srt_BattleFunction& lead);
    // The band's two halves, in thousandths.
    static uint16_t BasePlusUp(Camp camp, const srt_BattleFunction& lead);
    static uint16_t BasePlusDown(Camp camp, const srt_BattleFunction& lead);
    // Draws a multiplier from the camp's band.
    double GetHurtPlus(Camp camp) const;

    // A sure blow is a plain hit and draws nothing.
    static E_GameAttack_State JudgeAttackState(const CBaseObject& attacker, const CBaseObject& defender,
                                               bool sure = false);
    static double JudgeCritDamage(const CBaseObject& attacker, E_GameAttack_State state);
    static double BearAttackerPower(const CBaseObject& attacker, const CBaseObject& defender);
    double BearDefenderPlus(const CBaseObject& defender, Camp attackerCamp) const;
    int BearAttackDamage(const CBaseObject& attacker, const CBaseObject& defender, E_GameAttack_State state) const;

    // The rage that a landed blow brings.
    static int GetAttackerDander(const CBaseObject& attacker);
    static int GetDefenderDander(const CBaseObject& attacker, const CBaseObject& defender);

    // In the arena the higher title makes its heroes stronger, by a percent for each point of difference.
    void SetNobilityPower(int attacker, int defender);
    double GetNobilityPower(Camp camp) const;
    void BattleCompleted() { m_nobilityLead = {}; }

private:
    struct Band {
        uint16_t up = 0;
        uint16_t down = 0;
    };

    // By camp.
    std::array<Band, 2> m_bands;
    std::array<uint16_t, 2> m_nobilityLead{};
};
