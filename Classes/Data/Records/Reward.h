// What the player is given for signing in, paying and growing strong.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Text.h"

struct T_CashRewardInfo {
    uint8_t ID{};
    int32_t Cash{};
    int32_t Gem{};
    int32_t ItemId{};
    TextId NameID{};
    std::string ImageIcon;
};

struct T_MonthCardInfo {
    uint16_t Amount{};
    ::TextId TextId{};
    std::string Icon;
};

struct T_DailyRewardInfo {
    uint8_t ID{};
    uint8_t Comment{};  // not 0: announced in advance
    uint8_t Quality{};
    int32_t Honor{};
    int32_t Cash{};
    int32_t ItemID{};
    int32_t ItemNum{};
};

// A reward of the regional edition for time spent online.
struct T_OnlineAwardInfo {
    int32_t Index{};
    int32_t Time{};
    TextId TextID{};
    int32_t HeroID{};
    int32_t Crystal{};
    int32_t Gold{};
    int32_t Cash{};
    int32_t HeroChip{};
    int32_t Honor{};
};

struct T_VipLevelInfo {
    int32_t id{};
    int32_t gems{};  // the total paid that reaches the level
};

struct T_VipPrivilege {
    int32_t type{};
    int32_t param1{};
    int32_t param2{};
    int32_t param3{};
    TextId wordid{};
};

struct T_VipInfo {
    int id{};
    std::vector<T_VipPrivilege> Privileges;
};

struct T_NobilityInfo {
    uint8_t Index{};
    int32_t Might{};  // the battle power that earns the title
    TextId RankId{};
    int32_t Cash{};
    int32_t Honor{};
    int32_t Shard{};
    int32_t Num{};
    int32_t Might_Rank{};
    uint16_t LeagueHeroHP{};
    uint16_t LeagueHeroAttack{};
    uint8_t LeagueHeroNum{};
    std::string Icon;
};
