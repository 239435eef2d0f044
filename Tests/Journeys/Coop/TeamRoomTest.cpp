// The room rules that both co-operative screens share.
#include <gmock/gmock.h>

#include <vector>

#include "UI/Battle/TeamRoom.h"

namespace {

using testing::ElementsAre;

TEST(CoopTeamRoom, AReadyOfThreeCountsThreeTwoOneNoughtThenHides) {
    TeamRoom room;
    room.StartCountDown(3);
    // The tick of 0 seconds reads the number before time passes, so 3 comes first. The four
    // one-second ticks then give 2, 1, 0 and -1: nought has its own second before -1 hides it.
    std::vector<int> shown{room.TickCountDown(0)};
    for (int second = 0; second < 4; ++second) shown.push_back(room.TickCountDown(1));
    EXPECT_THAT(shown, ElementsAre(3, 2, 1, 0, -1));
    room.StartCountDown(0);
    EXPECT_EQ(room.countDown, TeamRoom::kNoCountDown) << "a ready of 0 calls the count-down off";
    EXPECT_EQ(room.TickCountDown(1), -1);
}

TEST(CoopTeamRoom, MembersCloseUpAndTheMasterIsTheLowHalfSignExtended) {
    TeamRoom room;
    room.slots = {11, 22, 33, 0};
    room.RemoveSlot(22);
    EXPECT_THAT(room.slots, ElementsAre(11, 33, 0, 0));
    EXPECT_TRUE(room.IsJion(33));
    // Two slots hold 0 at this point, so a plain search for the id would wrongly find 0 among the
    // members.
    EXPECT_FALSE(room.IsJion(0)) << "an empty slot is nobody";
    EXPECT_FALSE(room.IsFull());
    room.slots = {1, 2, 3, 4};
    EXPECT_TRUE(room.IsFull());

    // As 32 bits this is -16, and widening keeps the sign. The same bits in a 64-bit id are
    // 4294967280, a different player.
    room.masterId = static_cast<int32_t>(0xFFFFFFF0u);
    EXPECT_TRUE(room.IsMaster(-16));
    EXPECT_FALSE(room.IsMaster(0xFFFFFFF0LL));
    room.SetRoomId(0);
    EXPECT_EQ(room.masterId, 0) << "leaving the room forgets its master";
}

TEST(CoopTeamRoom, TheCarouselTurnsByItsTableAndTheCooldownRoundsItsSeconds) {
    // Tags 1 and 3 both land on 2, so their shifts run opposite ways round the four places.
    EXPECT_EQ(TurnedTag(1, kCarouselTurns[1].shift), 2);
    EXPECT_EQ(TurnedTag(3, kCarouselTurns[3].shift), 2);
    EXPECT_EQ(TurnedTag(-1, 0), 3) << "kept in 0..3";
    EXPECT_EQ(kCarouselTurns[2].degrees, -180);
    EXPECT_EQ(CooledDown(20, 1.0f), 19);
    // 1.4 seconds round to 1, which brings a cooldown of 1 to exactly 0.
    EXPECT_EQ(CooledDown(1, 1.4f), 0);
    EXPECT_EQ(CooledDown(3, 0.4f), 3) << "less than half a second counts for nothing";
}

}  // namespace
