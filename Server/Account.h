// One player as the server knows them: their states, and the way to their client.
#pragma once

#include <cstdint>
#include <span>

#include "Net/Messages/Wire.h"
#include "Server/StateStore.h"

namespace server {

class World;

using UserId = int64_t;
using Time = int64_t;  // seconds since 1970, on the server's clock

constexpr Time kSecondsPerHour = 60 * 60;
constexpr Time kSecondsPerDay = 24 * kSecondsPerHour;

class Account : public StateStore {
public:
    Account(World& world, UserId id);
    Account(const Account&) = delete;

    UserId id() const { return m_id; }
    World& world() const { return m_world; }
    Time now() const;
    bool isOnline() const { return m_online; }

    // Fills in the head and sends once the state is committed. Nothing is sent to a player who is away.
    template <WireMessage Answer>
    void send(const Answer& answer, uint16_t id = Answer::kId) {
        sendBytes(BytesOf(Stamped(answer, id)));
    }

    // For a message that is shorter than its structure.
    void sendBytes(std::span<const uint8_t> message);

private:
    friend class World;

    World& m_world;
    UserId m_id;
    bool m_online = false;
    Time m_caughtUpTo = -1;
};

}  // namespace server
