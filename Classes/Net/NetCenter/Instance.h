// Requests. Defensive battles (instances) and the hero trial.
#pragma once

#include <cstdint>
#include <span>

void ResquestInstanceInfo(uint16_t instanceId, int continuing);
void RequestInstanceReward(uint8_t choice);
void RequestInstanceRank(int kind, int instanceId);
void RequestHeroBattleInfo();
void RequestStartHeroBattle(int level);
void RequestHeroBattleRank(int heroKind, int level);
void RequestHeroBattleHero();
void RequestHeroBattleReward();
void RequestInstanceStart(uint16_t instanceId, int mode = 0);
void RequestInstanceClean(uint16_t instanceId);

// Also makes the defensive-battle screen wait for the answer.
void RequestInstanceClean(uint16_t instanceId, std::span<const uint32_t> heroIds);
