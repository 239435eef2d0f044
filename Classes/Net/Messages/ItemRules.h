// What the game and the server both know about items beyond their tables.
#pragma once

#include <cstdint>

// An item's "ItemType": what using it does.
enum class ItemEffect {
    None = -1,
    HeroExp = 0,
    SkillExp = 1,
    HeroClips = 2,
    Honor = 3,
    Money = 4,
    Crystal = 5,
    MeritWealth = 6,
    Credit = 7,
    Plain8 = 8,
    SteelClips = 9,
    Plain11 = 11,
    Plain12 = 12,
    TalentRefresh = 51,  // on a hero: a talent is rolled for it
    HeroSlot = 55,
    NeedsBagSlot = 59,
    BlueEssence = 60,
    RedEssence = 61,
    SandTableExp = 62,
    SandTableStamina = 63,
    LuckyTalent = 66,  // on a hero: a better talent is rolled for it
    HeroCard = 101,
    HeroCard104 = 104,
    HeroCard106 = 106,
    HeroCard107 = 107,
};

// An item's "SellType": what a sale pays in.
enum class SaleCurrency { Money = 1, Crystal, Honor, HeroClips, RedEssence, BlueEssence };

// The "GiftType" of one line of a gift pack.
enum class GiftContent { Money = 1, Crystal, Honor, HeroClips, Hero, Item, MeritWealth, BlueEssence, RedEssence };

constexpr int kMostHonor = 5'000'000;
constexpr int kMostMeritWealth = 1'000'000;
constexpr int kMostBlueEssence = 10'000'000;
constexpr int kMostRedEssence = 1'000'000;

constexpr int kBagSlotsPerPurchase = 5;
constexpr int kMostPacksAtOnce = 10;
