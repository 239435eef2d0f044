// What the player brings into the running battle, and where the battle came from.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Model/BattleObjects.h"
#include "Net/Messages/Battle.h"

class Hero;

// A placement of a scripted battle.
struct T_FPSItem {
    int id = 0;
    int x = 0;
    int y = 0;
    int kind = 0;  // the low four bits are an E_GameObjectType
};

// The monster siege and the hero trial, as the server last told them and as the running battle has them.
struct SiegeProgress {
    int attempts = 0;
    uint16_t progress = 1;       // the highest siege battle passed; 1 before any
    uint16_t currentBattle = 1;  // the siege battle fought now, or last
    int trialAttempts = 0;
    int trialHighest = 0;  // the highest trial level passed, 0 for none
    int trialHeroKind = 0;  // the invader of the trial fought now
    int trialLevel = 0;
};

struct BattleState {
    static constexpr int kNoRequest = 0;

    int requestInFlight = kNoRequest;  // which kind of battle request waits for its answer
    int entrance = 0;                  // an E_ChoosePlayerEntrance
    MSG_RESP_FINISHBATTLE lastResult = Stamped<MSG_RESP_FINISHBATTLE>();
    std::map<uint16_t, T_BattleSoldierInfo> soldiers;
    std::map<int, std::pair<uint16_t, uint16_t>> spells;  // spell id, level
    std::map<int, BattleBuff> buffs;
    std::vector<Hero*> heroes;
    std::vector<int> laidHeroes;
    std::map<int, int> scriptedFallen;  // the tutorial army's soldiers that fell, by kind: the server hears of none
    std::vector<Hero*> leagueHeroes;  // those fighting the league battle, sorted
    std::map<int, std::vector<T_FPSItem>> script;  // by frame
    int scriptHeader = -1;
    uint8_t leagueAttempts = 0;
    int leagueHonor = 0;
    uint16_t defensiveBattleLevel = 0;  // of the last defensive battle swept
    SiegeProgress sieges;
};
