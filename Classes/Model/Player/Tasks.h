// Achievements, the main task, the active tasks with what they ask and give, and the online award.
#pragma once

#include <cstdint>
#include <map>

#include "Net/Messages/Task.h"

struct T_OnlineAwardInfo;

struct TaskState {
    std::map<int, AchievementTask> achievements;  // ids below 100
    AchievementTask mainTask{};
    int achievementClaimAsked = 0;               // the achievement whose reward was asked for, until it is answered
    int mainClaimAsked = 0;                      // the main task whose reward was asked for, until the server answers
    std::map<int, AchievementTask> activeTasks;  // by task id
    std::map<int, MSG_RESP_ACTIVETASKCOMMENT_TEMP> comments;  // by task id
    uint8_t onlineStage = 0;
    uint8_t onlineState = 0;
    int onlineSeconds = 0;  // already counted
    const T_OnlineAwardInfo* onlineAward = nullptr;
};
