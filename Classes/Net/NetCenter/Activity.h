// Requests. Time-limited activities, invitations and the returning-player gift.
#pragma once

#include <cstdint>
#include <string_view>

// Each call sends a single message and returns nothing, so callers cannot learn from it whether
// the request succeeded; the outcome arrives later, as a separate message handled beside the
// definitions in the .cpp file.
void RequestActiveInfo();
void RequestActiveReward(uint32_t activityId);
void RequestCheckLuckbingo(int activityId, int cell);
void RequestGetrewardLuckbingo(int activityId, int position);
void RequestLampWishGetReward(int activityId);
void RequestLampWish(int activityId);
void RequestLampWishRecord(int activityId, int page);
void RequestInputInviteCode(std::string_view code);
void RequestInviteInfo();
void RequestGetInviteReward(uint8_t taskKind, int threshold);
void RequestInviteCode();
void RequestInviteActiveInfo();
void RequestRegressionInfo();
void RequestGetRegressionReward();
void RequestLampWish10(int activityId, int count);
