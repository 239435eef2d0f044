// Requests. The arena ladder.
#pragma once

#include <cstdint>
#include <string_view>

#include "Net/Messages/Racing.h"

// Declares the ladder's requests, which return nothing: answers come in later through the handlers
// in Racing.cpp.
void RequestRacingBattle(int64_t opponentId);
void RequestRacingAward();
void RequestReplayInfo(uint32_t replayId, int kind, int part);
void RequestRacingBattleEnd(int8_t result);
void RequestBlagRacingNum(int64_t friendId, uint16_t count);
void RequestAcceptRacingNum(int64_t friendId, uint16_t count);
void RequestNotifyFriendRacingTime(int64_t friendId, std::string_view title, std::string_view text, uint8_t kind);
void RequestRacingInfo(int refresh);
// This one takes a ready message rather than plain values, which is why the message header is
// included above.
void RequestUpdateRacingHero(const MSG_REQUEST_UPDATERACINGHERO3& request);
void RequestFriendRacingInfo(int64_t friendId);
