// What the two buttons of the "more hero slots" alert offer: one slot, and as many as can be had at once.
#pragma once

#include <array>

constexpr int kHeroSlotItem = 55;

struct HeroSlotOffer {
    int slots = 1;
    bool byItems = false;  // otherwise for gems
    bool enabled = true;
};

std::array<HeroSlotOffer, 2> HeroSlotOffers(int usableItems, int lockedSlots);
// For the player's own items and slots.
std::array<HeroSlotOffer, 2> CurrentHeroSlotOffers();
int HeroSlotPrice(const HeroSlotOffer& offer);
