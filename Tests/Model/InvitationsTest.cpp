// Room invitations kept for three minutes, the returning player's reward days, and the friend-invitation programme.
#include "Model/ModelFixture.h"
#include "Net/Messages/Activity.h"
#include "Net/Messages/Guild.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/BaseFrame.h"

namespace {

class Invitations : public ModelTest {
protected:
    // A room invitation of 72 bytes: its id at 56.
    static std::vector<uint8_t> Invitation(uint16_t id, uint8_t room) {
        // Length and message id are 16-bit little-endian words at bytes 0 and 2: id 2616 is
        // 0x0A38, stored as 38 0A. The length of 72 fits in its low byte, so byte 1 stays zero.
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
    // Counts are compared with the number at the start, so the test does not depend on the list
    // being empty.
    const int rooms = player.GetRoomInvitationCount();
    Deliver(Invitation(2616, 7));
    Deliver(Invitation(2616, 7));
    Deliver(Invitation(2616, 8));
    Deliver(Invitation(2717, 7));  // a team defence's room of the same number is another list's
    // Rooms 7, 7 and 8 under message 2616 add two entries, since the second 7 finds its room
    // already listed.
    EXPECT_EQ(player.GetRoomInvitationCount(), rooms + 2);
    EXPECT_EQ(player.GetTeamDefendInvitationCount(), 1);
    player.RemoveRoomInvitationById(7);
    // No invitation has room 99, so this removal changes nothing and the count drops only by the
    // one for room 7.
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
    // Length 60, message id 0x0DCA, first rewarded day 2 at byte 4 and the number of days, 5, at
    // byte 8. All values fit in the low byte of their fields.
    info[0] = 60;
    info[2] = 0xCA;
    info[3] = 0x0D;
    info[4] = 2;
    info[8] = 5;
    Deliver(info);
    EXPECT_TRUE(player.HasRegressionInfo());
    player.SetLeavedDay(3);
    // Days 2 and 3 both count, which makes 3 - 2 + 1 = 2. Thirty days away would make 29, but the
    // programme's 5 days are the upper limit.
    EXPECT_EQ(player.GetUnlaunchBet(), 2);
    player.SetLeavedDay(30);
    EXPECT_EQ(player.GetUnlaunchBet(), 5);
    // Taking them clears the days away.
    Receive(MSG_RESP_GET_REGRESSION_REWARD{});
    EXPECT_EQ(player.GetLeavedDay(), 0);
}

TEST_F(Invitations, TheFriendsProgressIsReadAsFarAsItArrived) {
    // Three friends, the welcome taken (second word), two whole schedule entries and the start of a third.
    Feed("2e00 c20d 03000000 00000000 01000000 06000000 04000000 01000000 02000000 e8030000 00000000 030000000500");
    EXPECT_EQ(player.GetInvitePlayerNumber(), 3);
    EXPECT_TRUE(player.IsGetInvitedReward());
    ASSERT_NE(player.GetInviteScheduleInfo(6), nullptr);
    EXPECT_EQ(player.GetInviteScheduleInfo(6)->progress, 4);
    EXPECT_EQ(player.GetInviteScheduleInfo(6)->claimed, 1);
    ASSERT_NE(player.GetInviteScheduleInfo(2), nullptr);
    EXPECT_EQ(player.GetInviteScheduleInfo(2)->progress, 1000);
    // A schedule entry takes twelve bytes and only six of the third one arrived. It is left out
    // altogether instead of being stored with a partly read progress.
    EXPECT_EQ(player.GetInviteScheduleInfo(3), nullptr) << "cut off";

    // The length 0x28 is 40 and all after the header is zero, so both the reward flag and the
    // schedule must be reset by this answer.
    Feed("2800 c20d 00000000 @40");
    EXPECT_FALSE(player.IsGetInvitedReward());
    EXPECT_EQ(player.GetInviteScheduleInfo(6), nullptr) << "each answer replaces the last";

    // Twelve characters arrive, EH1234567899, without a terminator. The code must therefore be cut
    // by length, or the last two would be taken in.
    Feed("1000 c60d 454831323334353637383939");
    EXPECT_EQ(player.GetInviteCode(), "EH12345678") << "ten bytes";
}

TEST_F(Invitations, TheProgrammeShowsCreditAsItsItemAndEndsTheTasksAtAnEmptyOne) {
    // Ends 2023-11-14. Welcome: 50 credit, 2 of item 4. Task 6: 20 credit at 1, item 5 at 3. An empty task, then
    // task 2, which is not reached.
    Feed(
        "2c03 c80d @8 00f1536500000000 010032000000 020002000400 @52 "
        "06000000 01000000 0100 1400 0000 0000 03000000 0200 0100 0500 0000 @128 00 @204 02 @812");
    EXPECT_EQ(player.GetFriendInvitionTime(), 0x6553f100);
    ASSERT_NE(player.GetNewInvitedRewardInfo(0), nullptr);
    // A welcome entry is three 16-bit words. The first reads 1, 50, 0: a credit entry has no item
    // of its own and is reported under kInviteCreditItem, so callers can handle it like any item.
    EXPECT_EQ(player.GetNewInvitedRewardInfo(0)->itemId, kInviteCreditItem);
    EXPECT_EQ(player.GetNewInvitedRewardInfo(0)->count, 50);
    EXPECT_EQ(player.GetNewInvitedRewardInfo(1)->itemId, 4);
    // Slot 4 was left empty in the message and still gives an entry. Only an index outside 0 to 4
    // gives null, so a caller must look at the contents as well.
    EXPECT_NE(player.GetNewInvitedRewardInfo(4), nullptr);
    EXPECT_EQ(player.GetNewInvitedRewardInfo(5), nullptr);
    EXPECT_EQ(player.GetNewInvitedRewardInfo(-1), nullptr);
    const std::vector<InviteActiveInfo> tasks = player.GetInvitedScheduleRewardInfo();
    // Tasks lie 76 bytes apart, at 52, 128 and 204. The zero kind at 128 ends the reading, so the
    // task at 204 is not listed.
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, 6);
    EXPECT_EQ(tasks[0].rewards[0].threshold, 1u);
    EXPECT_EQ(tasks[0].rewards[0].itemId, kInviteCreditItem);
    EXPECT_EQ(tasks[0].rewards[1].itemId, 5);

    // A cut answer keeps only the tasks that came whole.
    Feed("a000 c80d @52 06000000 01000000 0100 1400 @160");
    // In 160 bytes the first task, from 52 up to 128, is whole and the second has only 32 of its
    // 76 bytes. The next message is 127 bytes long, one short of a whole first task, and gives
    // none.
    EXPECT_EQ(player.GetInvitedScheduleRewardInfo().size(), 1u);
    Feed("7f00 c80d @52 06000000 01000000 0100 1400 @127");
    EXPECT_TRUE(player.GetInvitedScheduleRewardInfo().empty());
}

TEST_F(Invitations, RewardsOfOnlyCreditAreToldAndItemsAreRevealed) {
    // Both entries are credit, 0x14 = 20 and 0x0A = 10, and are added into one toast. In the
    // second message a single item entry beside the credit is enough to open the reveal.
    Feed("2a00 c40d 00 00 010014000000 01000a000000 @42");
    EXPECT_EQ(Driver::toast(), "You received 30 Gems.");
    EXPECT_FALSE(IsShown(GetRewardFrame::m_pThis));
    Feed("2a00 c40d 00 00 010014000000 020001000400 @42");
    EXPECT_TRUE(IsShown(GetRewardFrame::m_pThis));
}

TEST_F(Invitations, AWelcomeWithoutItemsRevealsNothing) {
    // Both messages carry the same filled entry, here in the second slot and below in the first,
    // so only its position decides whether anything is revealed.
    Feed("4400 c00d 00 @8 000000000000 3200b90b0000 @68");
    EXPECT_FALSE(IsShown(GetRewardFrame::m_pThis)) << "the list ends at the first empty item";
    Feed("4400 c00d 00 @8 3200b90b0000 @68");
    EXPECT_TRUE(IsShown(GetRewardFrame::m_pThis));
}

TEST_F(Invitations, TheTerritoryBonusRaisesCollectedEssence) {
    EXPECT_EQ(player.GetEssenceProduct(333), 333);
    // The buff value counts ten-thousandths: 333 * (1 + 1500 / 10000) = 382.95. The next message
    // replaces the buff instead of adding to it, as 500 alone turns 100 into 105.
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = 31, .territoryBuffs = {{.id = 102, .value = 1500}}});
    EXPECT_EQ(player.GetEssenceProduct(333), 382) << "382.95, cut";
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = 31, .territoryBuffs = {{.id = 102, .value = 500}}});
    EXPECT_EQ(player.GetEssenceProduct(100), 105) << "exact, where a single float would give 104";
}

}  // namespace
