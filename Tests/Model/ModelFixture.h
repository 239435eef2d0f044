// The player of the running game, logged in to a new account.
#pragma once

#include <gmock/gmock.h>

#include "Model/Player.h"
#include "Net/NetMessage.h"
#include "Support/Driver.h"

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
