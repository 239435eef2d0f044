// The player's goals: achievements, main tasks and bounties.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Text.h"

struct TaskLevelInfo {
    uint16_t ItemID{};
    uint16_t ItemNum{};
    int32_t RewardNum{};
    int32_t RewardType{};
    int32_t BuildLevel{};
    int32_t BuildID{};
    int32_t Fighting_Power{};
    int32_t Num{};
    int32_t SkillID{};
    ::TextId TextId{};
    ::TextId TextId2{};
};

// An achievement.
struct ExtendTaskInfo {
    uint8_t OrderID{};
    int32_t LevelCount{};
    int32_t KindID{};
    TextId NameID{};
    uint8_t Hide{};
    bool ShareID{};
    std::string ImageIcon;
    std::vector<TaskLevelInfo> Levels;
};

// A main task of the regional edition.
struct MainTaskInfo {
    uint16_t TaskID{};
    uint16_t BuildID{};
    uint16_t BuildID2{};
    uint16_t SkillID{};
    uint16_t SoldierID{};
    uint16_t HeroID{};
    int32_t Num{};
    uint16_t BuildLevel{};
    uint8_t Feat{};    // what the server counts, when no building's level is asked for
    uint16_t Place{};  // from 1, in file order
    ::TextId NameID{};
    ::TextId TextId{};
    ::TextId TextId2{};
    int32_t Crystal{};
    int32_t Gold{};
    int32_t Cash{};
    int32_t HeroChip{};
    int32_t Honor{};
    std::string ImageIcon;
};

// A bounty. Its amounts are formulas, kept as text.
struct T_RewardTaskInfo {
    ::TextId NameID{};
    ::TextId TextId{};
    uint16_t TaskId{};
    uint16_t MakeId{};
    uint16_t Cash{};
    uint16_t HeroID{};
    uint16_t ItemID{};
    uint8_t QuestLevel{};
    uint8_t TaskType{};
    uint8_t Condition_Num{};
    uint8_t UseCash{};
    uint8_t HeroNum{};
    uint8_t ItemNum{};
    std::string Condition_Rate;
    std::string Gold;
    std::string Honor;
    std::string HeroChip;
    std::string soilderId;
    std::string Crystal;
    std::string ImageIcon;
};

// The reward for finishing a number of bounties.
struct T_RewardTaskCompleteInfo {
    uint16_t MakeId{};
    uint16_t TaskId{};
    uint16_t ItemID{};
    uint16_t QuestNum{};
    uint16_t ItemID2{};
    uint16_t QuestNum2{};
    uint16_t RewardNum{};
    uint16_t FistReward{};
    uint16_t SecondReward{};
    uint16_t ThirdReward{};
    std::string Honor;
    std::string ItemNum;
    std::string ItemNum2;
    std::string HeroChip;
};

struct T_RewardTaskSettings {
    int16_t Version{};
    // How often a day each thing can be bought.
    int32_t MaxQuickFinishNum{};
    int32_t MaxCleanCDNum{};
    int32_t MaxItemShopNum{};
};
