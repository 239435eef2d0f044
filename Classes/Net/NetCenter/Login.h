// The login answers, the heartbeat and what happens when the link is lost.
#pragma once

#include <cstdint>

#include "Net/Messages/Login.h"

extern LoginTicket g_szCheckOutText;  // from the login server, for the game server
extern uint8_t g_btReConnectTime;     // seconds left of the count-down to the next try
extern double g_ReConnectWaitTime;    // NowMs() at its last step

// The heartbeat.
void RequestActive();

// Sends nothing: the version answer arrives unasked.
void RequestVersionValid();

// Greys the alert's button for `seconds`, which the main tick counts down.
void StartReconnectCountDown(uint8_t seconds);

// With no message the link has only stalled, and is restored silently if the server allows that.
void RespConnectClose(const MSG_RESP_CONNECTCLOSE* closed = nullptr);
