// Guilds: levels, research, titles, banners, bosses, the torch war and the market.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Text.h"

struct T_ConsortiaSettings {
    int32_t CreateMoney{};
    int32_t InviteMoney{};       // guild funds for one recruitment line
    uint16_t BattleNumberMax{};  // guild-battle attempts
    std::vector<uint8_t> MagicIds;
};

struct T_ConsortiaLevelInfo {
    int32_t LeaguerNum{};
    int32_t UpgradeMoney{};
    int32_t Level{};
    ::TextId NameID{};
    ::TextId TextId{};
    std::string ImageIcon;
};

// One level of a research buff.
struct T_BuffInfo {
    uint8_t ID{};
    uint8_t Level{};
    uint8_t GroupID{};
    uint8_t FrontID{};  // the guild level it needs
    int32_t MagicID{};
    int32_t UpgradeMoney{};
    int32_t CostMoney{};
    int32_t Num{};
    int32_t Buy_PersonalMoney{};
    ::TextId NameID{};
    ::TextId TextId{};
    int32_t ResourcesAddition{};  // percent
    int32_t LowerHurt{};          // percent
    std::string ImageIcon;
};

// A title earned by donating.
struct T_ConsortiaJob {
    int32_t ID{};
    int32_t DonateMoney{};
    TextId NameID{};
};

struct T_CorpsBannerInfo {
    int32_t ID{};
    int32_t Cash{};
    std::string ImageIcon;
};

struct T_ConsortiaBoss {
    uint8_t ID{};
    uint8_t Level{};
    uint8_t FrontID{};  // the guild level it needs
    uint8_t RewardType{};
    uint8_t RewardType2{};
    uint16_t Pay{};
    int32_t CostMoney{};
    int32_t Time{};  // seconds
    int32_t HeroID{};
    int32_t Honor{};
    int32_t PosX{};
    int32_t PosY{};
    int32_t HP{};
    TextId NameID{};
    std::vector<int> RankHonor;
};

struct FlameReward {
    uint16_t percent{};
    double honorTimes{};
    double chipTimes{};
    double creditTimes{};
};

struct T_CaravanLevelInfo {
    int32_t caravan_level{};
    int32_t caravan_exp{};
    int32_t common_slot{};
    int32_t rare_slot{};
    int32_t caravan_reward{};
    int32_t refresh_times{};
};

struct T_CaravanRefreshCost {
    int32_t refresh_time{};
    int32_t cost{};
};
