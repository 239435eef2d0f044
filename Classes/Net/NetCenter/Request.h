// How a request leaves the game: `SendRequest(MSG_REQUEST_READEMAIL{.mailId = id})`.
#pragma once

#include "Net/NetMessage.h"

enum class Delivery {
    Queued,
    Now,        // flushes the send queue
    Forced,     // kept even while a weak-network episode drops other requests
    NowForced,  // both, and always under a new sequence id
};

int64_t OwnUserId();

// Numbers and sends a message whose head already holds its length and id.
void SendStamped(std::span<const uint8_t> message, Delivery delivery = Delivery::Queued);

// Fills in the whole head and sends.
template <WireMessage T>
void SendRequest(const T& request, Delivery delivery = Delivery::Queued) {
    SendStamped(BytesOf(Stamped(request)), delivery);
}
