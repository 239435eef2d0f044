// The rules that every activity screen shares: whether a reward waits, the current and next tier, the time left, the
// texts and pictures of each kind of activity, and the check that a claim fits into the bag.
#pragma once

#include <cstdint>
#include <string>

#include "Data/Text.h"
#include "Model/Gates.h"
#include "Net/Messages/Activity.h"
#include "UI/Shop/RewardRoom.h"

class Controls;

// What an entry of the activity list stands for.
enum class E_ActiveType { FirstTopup = 0, Internal = 1, Platform = 2 };

// The status of an activity: a reward can be taken now, or not; "not" sorts before "nothing left".
constexpr int kActivityIdle = 0;
constexpr int kActivityClaimable = 1;
constexpr int kActivityDone = 2;

// The kinds of activity that the server runs.
constexpr uint32_t kHeroRecruitActivity = 1;
constexpr uint32_t kHeroGrowthActivity = 2;
constexpr uint32_t kPlainTaskActivity = 3;
constexpr uint32_t kLampWishActivity = 5;

struct T_UserActiveInfo {
    E_ActiveType type = E_ActiveType::Internal;
    const ActiveInfo* info = nullptr;  // only for in-game activities
    const ActiveSchedule* schedule = nullptr;
    int status = kActivityIdle;
};

std::string getBkg(E_ActiveType type, const ActiveInfo* info);
std::string getTitle(E_ActiveType type, const ActiveInfo* info);
std::string getDesc(E_ActiveType type, const ActiveInfo* info);
std::string getTaskDesc(unsigned kind);
TextId getTaskProgressID(unsigned kind);
std::string getTaskRule(unsigned kind);

// The tier rule, against the threshold of the highest tier claimed and the progress.
int getActivityStatus(const ActiveInfo* info, unsigned claimed, unsigned progress);
int getActivityStatus(const ActiveInfo* info, const ActiveSchedule* schedule);
// What taking the activity's rewards needs built.
Way TakingWay(const ActiveInfo& info);

// The thresholds around the player's progress and the tier aimed at (from 1). Answers 1 when every tier is reached.
int getCurrentActiveReward(int id, ActiveRewardInfo& prev, ActiveRewardInfo& next, int& tier);
// The same against a value, with the tier counted from 0.
int getCurrentLampActiveReward(int id, int value, ActiveRewardInfo& prev, ActiveRewardInfo& next, int& tier);

// The seconds left, also written as text; 0 for no activity.
int getActivityTime(std::string& text, unsigned id);

// 0 when what the tiers reached and not taken give fits into the bags; NotInBulk, which needs no toast, for an
// unknown activity or progress.
ERROR_MULT_OPENGIFT checkTakeActivityReward(unsigned id);

bool CompareActiveStatus(const T_UserActiveInfo& first, const T_UserActiveInfo& second);

// A tier's reward items, three to a row, into the list at `listPath` of the pop-up `pop`; the items end at the
// first empty or unknown one.
void FillTierItems(const Controls& pop, const char* listPath, const ActiveRewardInfo& reward);
