/*
 * Copies a hero of the player into the record that a battle works with; the veteran version starts
 * from the plain one and adds the bonuses kept from earlier fights.
 */
#include "Battle/HeroData.h"

#include "Model/Objects/Hero.h"

ZT_Hero_Data HeroDataOf(const Hero& hero, int siteBuildingId) {
    // The casts keep just the low 8 or 16 bits, so levels must stay within 255 and the hero's own
    // id within 65535.
    ZT_Hero_Data data{.siteBuilding = static_cast<uint16_t>(siteBuildingId),
                      .staticId = hero.GetBaseID(),
                      .talentSkillId = hero.GetTalentSkillId(),
                      .uniqueId = static_cast<uint16_t>(hero.GetID()),
                      .hallowId = hero.GetHallowId(),
                      .talentId = static_cast<uint8_t>(hero.GetTalentID()),
                      .level = static_cast<uint8_t>(hero.GetLvl()),
                      .skillLevel = static_cast<uint8_t>(hero.GetSkillLvl())};
    data.SetPosyInfo(hero.GetPosyLevel(), hero.GetPosys());
    data.SetJewelryInfo(hero.GetJewelrys());
    return data;
}

ZT_Hero_Data VeteranDataOf(const Hero& hero, int siteBuildingId) {
    ZT_Hero_Data data = HeroDataOf(hero, siteBuildingId);
    const Hero::StrongholdBonuses& kept = hero.strongholdBonuses;
    data.carried = {kept.hasState != 0, kept.hp, kept.mp, kept.reduction, kept.boost};
    return data;
}
