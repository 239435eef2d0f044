// The player of the running game, logged in to a new account.
#pragma once

#include <gmock/gmock.h>

#include "Model/Player.h"
#include "Net/NetMessage.h"
#include "Support/Driver.h"
#include "Support/Hex.h"

// As if the server had sent these bytes, written as for Hex().
inline void Feed(std::string_view hex) {
    NetMessage::Instance()->Dispatch(MessageBuffer(Hex(hex)));
}

// A number as the wire writes it, in `bytes` bytes, for a Hex() text.
inline std::string Le(uint64_t value, int bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (int i = 0; i < bytes; ++i, value >>= 8) {
        hex += kDigits[value >> 4 & 0xF];
        hex += kDigits[value & 0xF];
    }
    return hex + " ";
}

class ModelTest : public testing::Test {
protected:
    ModelTest() { game.enterCity(); }

    // As if the server had sent it, cut to `length` bytes.
    template <WireMessage Answer>
    static void Receive(const Answer& answer, size_t length = sizeof(Answer)) {
        NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(answer)).first(length)));
    }

    Driver game;
    Player& player = *GetMainPlayer();
};
