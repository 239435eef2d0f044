// Device notifications of things that finish while the player is away.
#pragma once

#include <string>

#include "App/PlatformImpl.h"

// Replaces the reminder of this kind and index. What is about to finish anyway gets none.
inline void Remind(E_NotificationType kind, int index, std::string text, int seconds) {
    constexpr int kMarginSeconds = 10;
    PlatformImpl* platform = PlatformImpl::getInstance();
    if (seconds <= kMarginSeconds) return platform->DeleteNotification(kind, index);
    platform->CreateNotification(kind, index, std::move(text), std::min(seconds, INT32_MAX / 8) + kMarginSeconds);
}

inline void WithdrawReminder(E_NotificationType kind, int index) {
    PlatformImpl::getInstance()->DeleteNotification(kind, index);
}
