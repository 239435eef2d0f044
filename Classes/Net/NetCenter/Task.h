// Requests. Achievements, active tasks, daily and online awards and the bounty board.
#pragma once

#include <cstdint>
#include <span>

#include "Net/Messages/Task.h"

void RequestGainAchieveAward(int achievementId);

// `claim` is 1 to take the award, 0 to report its deed.
void RequesGainCashAward(uint8_t kind, int8_t claim);

void RequestGainActiveTaskAward(int taskId);
void RequesCompleteActiveTask(int taskId);
void RequestGainDailyAward();
void RequestGainbattletaskaward(uint16_t taskId);
void RequestGainOnlineAward();
void RequestSpeedbattletask(uint16_t taskId);
void RequestRefreshbattletask();
void RequestDonateresourcetask(uint16_t taskId);
void RequestDonatesoldiertask(uint16_t taskId, std::span<const DonateSoldier> soldiers);
void RequestBattletaskguide();
void RequestGoSendGetTask(int16_t tableVersion);
