// How well each kind of blow does against each kind of armour, and the formulas that skills name.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

struct T_SkillInfo;

class ParaManager {
public:
    static ParaManager* Instance();
    static void Release();

    // 0 for a type that the table lacks.
    double GetAttackRatio(uint8_t attackType, uint8_t armourType) const;
    // 0 for an unknown formula.
    static int CallFunction(uint16_t formulaId, const T_SkillInfo& skill, int base, int victimMaxHp);

private:
    static constexpr size_t kTypes = 8;

    ParaManager() { LoadRatio(); }

    void LoadRatio();

    static std::unique_ptr<ParaManager> m_This;

    std::array<std::array<uint16_t, kTypes>, kTypes> m_ratios{};  // thousandths
};
