// The ranked modes: the arena ladder and best of three.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The reward of every rank down to Ranking.
struct RacingReward {
    int32_t Ranking{};
    int32_t Reward{};
};

struct T_Best3_Settings {
    uint8_t RefreshNumberMax{};
    uint8_t BattleNumberMax{};
    uint16_t BattleTime{};
};

struct T_Best3_Reward {
    uint16_t HighRank{};
    uint16_t LowRank{};  // 0: every rank below HighRank
    int32_t Credit{};
};

struct T_Best3_Level {
    uint8_t Addition{};  // percent
    uint16_t Id{};
    int32_t MaxScore{};  // where the next level begins; 0 for the last
    std::string Icon;
    std::vector<T_Best3_Reward> Rewards;
};

struct T_Positon {
    int32_t PosX{};
    int32_t PosY{};
};
