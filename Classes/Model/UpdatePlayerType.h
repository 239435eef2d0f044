// Which of the player's figures has changed.
#pragma once

// Numbers the kinds of change with explicit values that leave 12 and 13 free, so inserting an
// entry does not shift those after it.
enum class E_UpdatePlayerType {
    Money = 1,
    MaxMoney = 2,
    Crystal = 3,
    MaxCrystal = 4,
    Credit = 5,
    RainbowStone = 6,
    BattlePower = 7,
    BuildQueue = 8,
    StoredMoney = 9,
    StoredCrystal = 10,
    Honor = 11,
    ShopStatus = 14,
    MeritWealth = 15,
    BlueEssence = 16,
    RedEssence = 17,
    ConsumptionScore = 18,
    GuildPointsSet = 19,
    GuildPointsAdded = 20,
    GuildMoney = 21,
    SteelClip = 22,
    EquipClip = 23,
};
