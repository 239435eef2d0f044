// One player as the server knows them: their states, and the way to their client.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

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

    // Sends a refusal and logs why. The reason is the code's own words, never the client's. Each reason is logged
    // once for each account while the server runs, so that a client that asks again and again cannot flood the log.
    template <WireMessage Answer>
    void refuse(const Answer& answer, std::string_view reason, uint16_t id = Answer::kId) {
        noteRefusal(id, reason);
        send(answer, id);
    }
    // For a refusal whose answer is not one message, as a restatement of balances.
    void noteRefusal(uint16_t answerId, std::string_view reason);

private:
    friend class World;

    World& m_world;
    UserId m_id;
    bool m_online = false;
    Time m_caughtUpTo = -1;
    std::set<std::pair<uint16_t, std::string>> m_refusalsLogged;
};

}  // namespace server
