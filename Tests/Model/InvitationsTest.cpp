// Room invitations kept for three minutes, and the returning player's reward days.
#include "Model/ModelFixture.h"
#include "Net/Messages/Activity.h"

namespace {

class Invitations : public ModelTest {
protected:
    // A room invitation of 72 bytes: its id at 56.
    static std::vector<uint8_t> Invitation(uint16_t id, uint8_t room) {
        std::vector<uint8_t> bytes(72, 0);
        bytes[0] = 72;
        bytes[2] = static_cast<uint8_t>(id & 0xFF);
        bytes[3] = static_cast<uint8_t>(id >> 8);
        bytes[56] = room;
        return bytes;
    }
    static void Deliver(const std::vector<uint8_t>& bytes) { NetMessage::Instance()->Dispatch(MessageBuffer(bytes)); }
};

TEST_F(Invitations, ARoomInvitedTwiceIsKeptOnceAndLeavesByItsId) {
    const int rooms = player.GetRoomInvitationCount();
    Deliver(Invitation(2616, 7));
    Deliver(Invitation(2616, 7));
    Deliver(Invitation(2616, 8));
    Deliver(Invitation(2717, 7));  // a team defence's room of the same number is another list's
    EXPECT_EQ(player.GetRoomInvitationCount(), rooms + 2);
    EXPECT_EQ(player.GetTeamDefendInvitationCount(), 1);
    player.RemoveRoomInvitationById(7);
    player.RemoveRoomInvitationById(99);
    EXPECT_EQ(player.GetRoomInvitationCount(), rooms + 1);
    player.RemoveTeamDefendInvitationById(7);
    EXPECT_EQ(player.GetTeamDefendInvitationCount(), 0);
    // Fresh ones outlive a clean-up.
    player.ClearTimeOutInvitationNotifys();
    EXPECT_EQ(player.GetRoomInvitationCount(), rooms + 1);
}

TEST_F(Invitations, RewardDaysLeftFollowTheDaysAway) {
    // Rewards from day 2, for 5 days.
    std::vector<uint8_t> info(60, 0);
    info[0] = 60;
    info[2] = 0xCA;
    info[3] = 0x0D;
    info[4] = 2;
    info[8] = 5;
    Deliver(info);
    EXPECT_TRUE(player.HasRegressionInfo());
    player.SetLeavedDay(3);
    EXPECT_EQ(player.GetUnlaunchBet(), 2);
    player.SetLeavedDay(30);
    EXPECT_EQ(player.GetUnlaunchBet(), 5);
    // Taking them clears the days away.
    Receive(MSG_RESP_GET_REGRESSION_REWARD{});
    EXPECT_EQ(player.GetLeavedDay(), 0);
}

}  // namespace
