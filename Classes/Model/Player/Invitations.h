// The room invitations that a player holds for three minutes, the team-dungeon entries, and the returning player's
// reward days.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Net/Messages/TeamDefend.h"
#include "Net/Messages/TeamDungeon.h"

struct InvitationState {
    static constexpr int kRegressionBytes = 56;

    std::vector<MSG_RESP_ROOM_INVITATION> rooms;
    std::vector<MSG_RESP_TEAM_DEFEND_INVITATION> defences;
    int teamDungeonEntries = 0;
    int leavedDays = 0;
    bool regressionKnown = false;
    // As received; every byte -1 until then.
    std::array<uint8_t, kRegressionBytes> regression = [] {
        std::array<uint8_t, kRegressionBytes> bytes{};
        bytes.fill(0xFF);
        return bytes;
    }();
};
