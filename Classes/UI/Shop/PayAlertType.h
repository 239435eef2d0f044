// What a spend buys.
#pragma once

#include "Model/PayInfoType.h"

// The comments list each action's parameters, in order.
enum class E_PayAlertType {
    None = 0,
    CreateBuilding = 1,   // building kind, seconds of work, cell x, cell y
    UpgradeBuilding = 2,  // building id, seconds of work
    RemoveBuilding = 3,   // building id, seconds of work
    ChangeBuilding = 4,   // building id, new kind
    BuyMagicProps = 5,    // spell ids
    UpgradeMagic = 6,     // spell id
    CreateSoldier = 7,    // building id, soldier id, count
    UpgradeSoldier = 8,   // soldier id
    AddBuildingQueue = 9,
    SpeedBuilding = 10,  // building id; none in the team-defence editor
    SpeedSoldier = 11,   // building id
    SpeedUpgradeSoldier = 12,
    SpeedUpgradeMagic = 13,  // a single 0 has the dialog name the spell
    AddHeroGrid = 14,        // slots
    FillStorage = 15,        // resource (0 money, 1 crystal, 2 other), amount, and for 2 the value to send
    BuyProtection = 16,      // goods id, hours
    AddEctypeNum = 17,
    UpgradeWalls = 18,       // building ids
    RefreshHeroTalent = 19,  // hero id
    CreateHeroByClip = 20,   // clip id
    AttackPlayer = 21,       // none to search; else user id (low half), entrance, user id (high half)
    AttackNextPlayer = 22,
    ReviveHero = 23,         // hero id
    GuildDonateFirst = 24,   // amount
    GuildDonateSecond = 25,  // amount
    CreateConsortia = 26,    // the guild's own price in gems
    EditConsortia = 27,
    RefreshRacing = 28,
    InviteToConsortia = 29,
    QuickFinishRewardTask = 30,  // task, the figure that the dialog names
    RefreshRewardTask = 31,      // the figure that the dialog names
    DonateRewardTask = 32,       // task
    OpenRewardTask = 33,
    EnterConsortiaBoss = 34,  // seconds until it is free
    ItemLottery = 35,         // kind of draw
    RefreshItemShop = 36,     // refreshes used, refreshes allowed, shop kind
    AddItemGrid = 37,         // slots
    SandTableSnatchBattle = 38,
    AddSandTableSp = 39,      // stamina restored, purchases left
    ConfirmMagicProps = 40,   // spell ids; becomes BuyMagicProps when confirmed
    SandTableChest = 41,      // chest
    SandTableEventShop = 42,  // slot
    SandTableBossAttack = 43,
    UpgradeHeroStar = 44,     // hero id
    EctypeClean = 45,         // dungeon id
    RefreshGuildMarket = 46,  // refreshes used, refreshes allowed, shop kind
    BuyAllRareGoods = 47,
    WorldChat = 48,
    ChangeBuildingText = 49,
    AddJewelryGrid = 50,      // slots
    UpgradePosy = 51,         // rune
    FillStorageByItem = 52,   // resource, amount, the value to send
    ReviveJudianLineUp = 53,  // team id
    BuyJudianStamina = 54,    // stamina restored
    AddMemoryLock = 55,       // the value to send
};
