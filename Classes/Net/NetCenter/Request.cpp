/*
 * Gives a message its sequence id and hands it to the network hub; a message too short for a head
 * is dropped silently.
 */
#include "Net/NetCenter/Request.h"

#include <cstring>

#include "Model/Player.h"

int64_t OwnUserId() {
    return GetMainPlayer()->GetUserId();
}

void SendStamped(std::span<const uint8_t> message, Delivery delivery) {
    if (message.size() < sizeof(MsgHead)) return;
    const bool now = delivery == Delivery::Now || delivery == Delivery::NowForced;
    const bool forced = delivery == Delivery::Forced || delivery == Delivery::NowForced;

    NetMessage* hub = NetMessage::Instance();
    // Only NowForced demands a fresh id; plain Forced passes false here.
    const int32_t sequence = hub->GetSeqId(delivery == Delivery::NowForced);
    MessageBuffer numbered(message);
    std::memcpy(numbered.body().data(), &sequence, sizeof sequence);
    hub->SendNetMessage(numbered.bytes(), now, forced);
}
