// The room invitations that a player holds for three minutes, the team-dungeon entries, the returning player's
// reward days, and the friend-invitation programme.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Net/Messages/Activity.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/Messages/TeamDungeon.h"

struct InvitationState {
    static constexpr int kRegressionBytes = 56;

    std::vector<MSG_RESP_ROOM_INVITATION> rooms;
    std::vector<MSG_RESP_TEAM_DEFEND_INVITATION> defences;
    int teamDungeonEntries = 0;
    bool coopQueued = false;
    int teamDungeonRoomId = 0;
    int leavedDays = 0;
    bool regressionKnown = false;
    // As received; every byte -1 until then.
    std::array<uint8_t, kRegressionBytes> regression = [] {
        std::array<uint8_t, kRegressionBytes> bytes{};
        bytes.fill(0xFF);
        return bytes;
    }();

    // Friend invitations, as received
    std::string inviteCode;
    int invitedPlayers = 0;
    bool invitedRewardTaken = false;
    int64_t invitationTime = 0;
    std::vector<InviteScheduleInfo> schedule;
    std::vector<InviteNewReward> newRewards;
    std::vector<InviteActiveInfo> tasks;
};
