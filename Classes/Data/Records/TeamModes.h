// The co-operative modes: team dungeons and team defence.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Data/Text.h"

// What the stages of both modes have in common.
struct T_TeamStage {
    TextId NameID{};
    int32_t BattlePower{};
    int32_t EffectId{};
    int32_t MapEffecId{};
    int32_t ShadeIndex{};
    int32_t MonsterEffectId{};
    int32_t ShadeIndex2{};
    int32_t MonsterEffectId2{};
    int32_t MapID{};
    std::string SmallMapRes;
    std::set<int> BossHeroBaseId;
};

struct T_TeamDungeonInfo : T_TeamStage {
    uint16_t ID{};
    uint16_t GroupIndex{};  // its group's KindID - 1
    // The numbers of the "Need" entries of kinds 1 and 2.
    int32_t Need1{};
    int32_t Need2First{};
    int32_t Need2Second{};
    std::set<int> AttackPos;

    std::string GetName() const;
};

struct T_TeamDungeonGroup {
    uint16_t KindID{};
    std::vector<const T_TeamDungeonInfo*> Stages;
};

struct T_TeamDefendInfo : T_TeamStage {
    uint16_t Id{};
    std::set<int> DefendPos;
};

struct T_TeamDefendGroup {
    uint16_t GroupId{};
    std::vector<const T_TeamDefendInfo*> Stages;
};

struct T_TeamDefendBuildingLvlUp {
    uint16_t Lv{};
    int32_t NeedMoney{};
    int32_t NeedCrystal{};
    int32_t NeedHonor{};
};

struct T_TeamDefendBuilding {
    uint16_t Id{};
    uint16_t LimitNumber{};
    uint16_t LevelCount{};
    std::vector<T_TeamDefendBuildingLvlUp> Levels;
};
