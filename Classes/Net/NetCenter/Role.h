// Requests. The player's own role: its record, name, balances, settings and tutorial progress.
#pragma once

#include <cstdint>
#include <string_view>

void RequestCreateRole(std::string_view name);

// Saves the first-time tutorial steps.
void RequesUpdateGuide(int stepBits);

// Saves the finished feature guides.
void RequesUpdateGuideSub(int guideBits);

void RequestRefuseGiftFlag(int8_t refuse);
void RequestGainVipAward();
void RequestGainNobilityAward();
void RequestUpdateNotifyConfig(uint64_t flags);
void RequestChangeName(std::string_view name);
void RequestHalvexCash();
