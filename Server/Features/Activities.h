// The time-limited activities: what other features and tests may ask of them.
#pragma once

#include <cstdint>

#include "Server/Account.h"

namespace server {

constexpr uint32_t kHeroGatheringActivity = 1;  // counts the heroes held
constexpr uint32_t kHeroTrainingActivity = 2;   // counts the levels of all heroes together
constexpr uint32_t kDaysOfPlayActivity = 3;     // counts the days of the round on which the player came
constexpr uint32_t kBingoActivity = 4;          // counts the stamps on the card; gems bought earn them
constexpr uint32_t kLampActivity = 5;           // counts the wishes made; gems bought in the round earn them

// Gems bought: they earn the lamp's wishes.
void countGemsForActivities(Account& account, int gems);

// The player's progress in the running round; 0 for an unknown activity.
int activityProgress(Account& account, uint32_t activityId);

}  // namespace server
