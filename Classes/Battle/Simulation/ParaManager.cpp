/*
 * Looks up how strongly an attack type works on an armour type, and computes the amounts that
 * skills name by formula. The single instance reads its table when Instance first makes it, and
 * again after a Release. CallFunction needs no instance, since it works on its arguments alone.
 */
#include "Battle/Simulation/ParaManager.h"

#include <tinyxml.h>

#include <algorithm>

#include "Battle/Simulation/BattleTypes.h"
#include "Data/Records/Skill.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"

namespace {

enum Formula : uint16_t { kShareOfBase = 1, kShareOfVictim = 2, kBase = 3 };

}  // namespace

std::unique_ptr<ParaManager> ParaManager::m_This;

ParaManager* ParaManager::Instance() {
    if (!m_This) m_This.reset(new ParaManager);
    return m_This.get();
}

void ParaManager::Release() {
    m_This.reset();
}

void ParaManager::LoadRatio() {
    const XmlDocumentPtr file = OpenDataFile("zt_data/AttackRatio.xml");
    // Without the file all ratios stay 0.
    if (!file) return;
    for (const TableRow& attack : TableRow(file.get()).rows()) {
        for (const TableRow& armour : attack.rows()) {
            const size_t attackType = attack["AttackType"];
            const size_t armourType = armour["DefenseType"];
            if (attackType >= kTypes || armourType >= kTypes) continue;
            // Stored in thousandths: 1.25 becomes 1250, and 70 is held at 65535.
            m_ratios[attackType][armourType] =
                static_cast<uint16_t>(std::clamp<double>(armour.decimal("Ratio") * 1000, 0, UINT16_MAX));
        }
    }
}

double ParaManager::GetAttackRatio(uint8_t attackType, uint8_t armourType) const {
    return attackType < kTypes && armourType < kTypes ? m_ratios[attackType][armourType] * 0.001 + kFloatEpsilon : 0;
}

int ParaManager::CallFunction(uint16_t formulaId, const T_SkillInfo& skill, int base, int victimMaxHp) {
    // Enhance is a percentage. Without the addend, 29 percent of 100 would come to 28.999... in
    // double precision, and the cast would make it 28.
    const double share = skill.Enhance * 0.01 + kFloatEpsilon;
    switch (formulaId) {
        case kShareOfBase: return static_cast<int>(base * share);
        case kShareOfVictim: return static_cast<int>(victimMaxHp * share);
        case kBase: return base;
        default: return 0;
    }
}
