// Names of the static records, for headers that only point at them. Data/Records/ defines them.
#pragma once

// Data/Records/Building.h
struct BuildingDepend;
// A name declared this way is an incomplete type, so a header may use it in pointers, references
// and function signatures. Holding one by value, reading a member or taking its size needs the
// header named above the group.
struct NumLimCondition;
struct T_BuildLvlInfo;
struct T_BuildInfo;

// Data/Records/Competition.h
struct RacingReward;
struct T_Best3_Settings;
struct T_Best3_Reward;
struct T_Best3_Level;
struct T_Positon;

// Data/Records/Dungeon.h
struct T_AttemptSettings;
struct T_DungenInfo;
struct T_DungenGroup;
struct T_DungenCostRecord;
struct T_DefensiveBattleRewardInfo;
struct T_DefensiveBattleInfo;

// Data/Records/Equipment.h
struct T_EquipmentLvlInfo;
// Family and level refer to each other: the family holds its levels by value, and a level's Group
// can point back to the family. If a family is moved in memory, such pointers keep the old
// address.
struct T_EquipmentInfo;
struct T_InscriptionLvlInfo;
struct T_EquipmentProperty;
struct T_ForgeSettings;
struct T_EquipmentExtraction;
struct T_DebrisExchange;
struct HallowEquipment;
struct T_Hallow;

// Data/Records/Guild.h
struct T_ConsortiaSettings;
struct T_ConsortiaLevelInfo;
struct T_BuffInfo;
struct T_ConsortiaJob;
struct T_CorpsBannerInfo;
struct T_ConsortiaBoss;
struct FlameReward;
struct T_CaravanLevelInfo;
struct T_CaravanRefreshCost;

// Data/Records/Help.h
struct T_HelpInfo;
struct T_GuideHelpInfo;
struct T_SocialChatInfo;

// Data/Records/Hero.h
struct T_HeroInfo;
struct T_HeromapInfo;
struct T_HeroSettings;

// Data/Records/HeroGrowth.h
struct T_HeroClipExChangeInfo;
struct T_HeroAwakeInfo;
struct T_HeroAwakeSettings;
struct T_TalentInfo;
struct T_TalentUpgradeInfo;
struct T_ShrineLevel;
struct T_HeroExcitation;
struct T_BuildingBindHeroLevelInfo;
struct T_BuildingBindHeroInfo;

// Data/Records/Item.h
struct T_ItemInfo;
struct T_ItemSettings;
struct T_BagGridInfo;
struct T_WaterShopLv;

// Data/Records/Language.h
struct T_LangInfo;

// Data/Records/Magic.h
struct T_MagicLvlInfo;
struct T_MagicInfo;

// Data/Records/Reward.h
struct T_CashRewardInfo;
struct T_MonthCardInfo;
struct T_DailyRewardInfo;
struct T_OnlineAwardInfo;
struct T_VipLevelInfo;
struct T_VipPrivilege;
struct T_VipInfo;
struct T_NobilityInfo;

// Data/Records/SandTable.h
struct T_STL_PLOT;
struct T_STL_LevelExp;
struct ST_MONSTER;
struct T_STL_MONSTER;
struct T_ST_Boss;
struct T_STL_BuildLvlInfo;
struct T_STL_BuildInfo;
struct T_STL_Event;

// Data/Records/Skill.h
struct T_SkillInfo;

// Data/Records/Soldier.h
struct SoldierDepend;
// The ratings base is not visible here, so converting a pointer to this type into a CombatRatings
// pointer needs the full definition.
struct T_SoldierLvlInfo;
struct T_SoldierInfo;

// Data/Records/Task.h
struct TaskLevelInfo;
struct ExtendTaskInfo;
struct MainTaskInfo;
struct T_RewardTaskInfo;
struct T_RewardTaskCompleteInfo;
struct T_RewardTaskSettings;

// Data/Records/TeamModes.h
struct T_TeamStage;
struct T_TeamDungeonInfo;
// A group holds plain pointers to its stages and owns none of them, so the stage records must
// outlive it and stay where they are.
struct T_TeamDungeonGroup;
struct T_TeamDefendInfo;
struct T_TeamDefendGroup;
struct T_TeamDefendBuildingLvlUp;
struct T_TeamDefendBuilding;

// Data/Records/Territory.h
struct T_FortifiedConfig;
struct T_FortifiedSettings;
struct T_FortifiedHole;
struct T_FortifiedBoss;
struct T_FortBuffInfo;
struct T_ResPriceMeta;

// Data/Records/Web.h
struct T_CashShopInfo;
struct T_ActivityInfo;
struct T_ActivityIcon;
struct T_ActivityContent;
struct T_ActivityButton;
struct T_ActivityInfoEx;
struct T_GiftBagItem;
// The full record embeds a T_CashShopInfo by value, so each bag carries its own copy of the
// product.
struct T_GiftBagInfo;
