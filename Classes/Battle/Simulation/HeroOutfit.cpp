/*
 * Fits out one hero, with Posy running the steps in a fixed order: rune bonuses, inborn skills,
 * the skill of a rune set, carried state, hallow skills, jewels. The inborn skills enter the list
 * of secondary skills first and later offers are compared with it, so the order decides which
 * skill stays when levels are equal. Jewels are only noted here; CBaseSoldier::AddEquipAttr adds
 * what they give.
 */
#include "Battle/Simulation/HeroOutfit.h"

#include "Data/Records/Equipment.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"

namespace outfit {
namespace {

enum class Rivalry { Unrelated, HeldStays, OfferedWins };

Rivalry TalentCheck(uint16_t offeredId, uint16_t heldId) {
    const T_SkillInfo* offered = StaticDB::Instance()->GetSkillInfo(offeredId);
    const T_SkillInfo* held = StaticDB::Instance()->GetSkillInfo(heldId);
    // Skills with the same Mark form a family. An id without a skill row is unrelated to
    // everything.
    if (!offered || !held || offered->Mark != held->Mark) return Rivalry::Unrelated;
    return offered->Lvl > held->Lvl ? Rivalry::OfferedWins : Rivalry::HeldStays;
}

void TalentCheck(uint16_t offered, CBaseSoldier& hero) {
    for (const uint16_t held : hero.GetSecondarySkillID()) {
        const Rivalry rivalry = TalentCheck(offered, held);
        // The replacement is made in place and the loop ends right after it. Appending waits until
        // the loop is over, since growing the vector would invalidate its iterators.
        if (rivalry == Rivalry::OfferedWins) hero.CoverSecondarySkillID(held, offered);
        if (rivalry != Rivalry::Unrelated) return;
    }
    hero.SetSecondarySkillID(offered);
}

// Returns the lowest rune of a full set of one family; null without such a set.
const T_EquipmentLvlInfo* addRunes(CBaseSoldier& hero, const ZT_Hero_Data& data) {
    StaticDB& db = *StaticDB::Instance();
    hero.extraAttack = hero.extraHp = 0;
    if (const T_InscriptionLvlInfo* board = data.runeLevel != 0 ? db.GetPosyLevelInfo(data.runeLevel) : nullptr) {
        hero.extraAttack += board->Attack;
        hero.extraHp += board->Hp;
    }
    const T_EquipmentLvlInfo* lowest = nullptr;
    const T_EquipmentLvlInfo* previous = nullptr;
    size_t run = 0;
    for (const uint16_t id : data.runes) {
        const T_EquipmentLvlInfo* rune = id != 0 ? db.GetConsumeItemInfo(id) : nullptr;
        if (!rune) continue;
        hero.extraAttack += rune->Attack;
        hero.extraHp += rune->Hp;
        if (!lowest || rune->Lvl < lowest->Lvl) lowest = rune;
        // Counts neighbours with the same icon. Icons A, A, B end with a run of 1. An empty slot
        // is passed over, so the run stays below the number of slots and there is no set.
        run = previous && previous->Icon == rune->Icon ? run + 1 : 1;
        previous = rune;
    }
    return run == data.runes.size() ? lowest : nullptr;
}

void addInbornSkills(CBaseSoldier& hero) {
    const Rivalry rivalry = TalentCheck(hero.GetTalentSkillID(), hero.GetNaturalSkillID());
    // On equal levels the natural skill stays and the talent's is dropped.
    if (rivalry == Rivalry::HeldStays) hero.SetTalentSkillID(0);
    if (rivalry == Rivalry::OfferedWins) hero.SetNaturalSkillID(0);
    for (const uint16_t skill : {hero.GetNaturalSkillID(), hero.GetTalentSkillID()})
        if (skill != 0) hero.SetSecondarySkillID(skill);
}

void Hallow(CBaseSoldier& hero, uint8_t hallowId) {
    const HallowEquipment* hallow = hallowId != 0 ? StaticDB::Instance()->GetHallowEqptInfo(hallowId) : nullptr;
    if (!hallow) return;
    for (const uint16_t skill : hallow->SkillId) TalentCheck(skill, hero);
}

void Equip(CBaseSoldier& hero, const ZT_Hero_Data& data) {
    for (const uint32_t jewel : data.jewels)
        if (jewel != 0) hero.AddEquip(jewel);
}

}  // namespace

void Posy(CBaseSoldier& hero, const ZT_Hero_Data& data) {
    const T_EquipmentLvlInfo* runeSet = addRunes(hero, data);
    addInbornSkills(hero);
    if (runeSet) TalentCheck(runeSet->SkillId, hero);
    hero.SetLeftHpMp(data.carried);
    Hallow(hero, data.hallowId);
    Equip(hero, data);
}

}  // namespace outfit
