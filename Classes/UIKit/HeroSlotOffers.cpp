/*
 * Works out both offers from the usable items and the locked slots, and prices an offer by its
 * slot count.
 */
#include "UIKit/HeroSlotOffers.h"

#include <algorithm>

#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"

std::array<HeroSlotOffer, 2> HeroSlotOffers(int usableItems, int lockedSlots) {
    constexpr int kMostAtOnce = 9;
    const bool several = lockedSlots >= 2;
    const bool byItems = usableItems >= 2;
    const int wanted = several ? std::min(lockedSlots, kMostAtOnce) : kMostAtOnce;
    // With 3 items and 12 locked slots, `wanted` is 9 and the second offer is 3 slots by items;
    // with 1 item it is 9 for gems. Below two locked slots it is disabled.
    return {{{1, usableItems > 0, true}, {byItems ? std::min(wanted, usableItems) : wanted, byItems, several}}};
}

std::array<HeroSlotOffer, 2> CurrentHeroSlotOffers() {
    const int most = StaticDB::Instance()->GetHeroSettings().MaxChargeHeroNum;
    return HeroSlotOffers(CItemMgr::Instance()->CanUseItem(kHeroSlotItem),
                          most - GetMainPlayer()->GetUnlockedHeroGridNum());
}

int HeroSlotPrice(const HeroSlotOffer& offer) {
    return offer.slots * StaticDB::Instance()->GetHeroSettings().TakeHeroCash;
}
