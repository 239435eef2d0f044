/*
 * Copies what a message says about a hero into its record, then adds the jewels known for that
 * owner. The hero needs its ID beforehand, since the jewels are looked up by it.
 */
#include "Model/LineupHero.h"

#include <algorithm>

#include "Model/Player.h"
#include "Model/Player/Jewelry.h"

Hero::Posys PosysOf(PosyIds ids) {
    Hero::Posys posys{};
    std::ranges::copy(ids, posys.begin());
    return posys;
}

void DressLineupHero(Hero& hero, int64_t owner, uint8_t posyLevel, PosyIds posyIds, uint8_t hallowId) {
    hero.SetPosyInfo(posyLevel, PosysOf(posyIds));
    hero.SetHallowId(hallowId);
    hero.SetPlayerId(owner);
    if (const HeroJewelry* jewels = GetMainPlayer()->GetUserBattleHeroJewelry(owner, hero.GetID()))
        hero.SetJewelryInfo(jewels->jewelIds);
}
