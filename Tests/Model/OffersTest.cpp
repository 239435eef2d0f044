// The month card, the activities as their batches arrive, the lucky bingo and the charges that the server confirms.
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/ActiveInfo.h"
#include "Model/ModelFixture.h"
#include "Model/Player/HomePopups.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

using Offers = ModelTest;

// A fixed server time, so that the card's end and claim times can be written as offsets from it.
constexpr uint32_t kNow = 2'000'000;

}  // namespace

TEST_F(Offers, TheMonthCardCountsDaysLeftFromItsOwnersAnswer) {
    player.SetServerTimeLong(kNow);
    const std::string month = "1800 1f04 ";
    // The message carries the card's end, the time of the last claim and, at offset 16, the owner.
    // Three days are left on this card, yet the count stays 0 because the owner's id is not the
    // player's.
    Feed(month + Le(kNow + 86400 * 3, 4) + "00000000 @16 " + Le(player.GetUserId() + 1, 8));
    EXPECT_EQ(player.GetMonthCardLeftDays(), 0) << "another player's card";

    Feed(month + Le(kNow + 1, 4) + "00000000 @16 " + Le(player.GetUserId(), 8));
    EXPECT_EQ(player.GetMonthCardOverTime(), kNow + 1);
    EXPECT_EQ(player.GetMonthCardLeftDays(), 1) << "one second is a day";
    EXPECT_TRUE(player.CainClaimMonthCardAward());

    // A day and one second are left, which rounds up to 2 days. The claim time equals the server's
    // present time, so today's award is gone although the card still runs.
    Feed(month + Le(kNow + 86401, 4) + Le(kNow, 4) + "@16 " + Le(player.GetUserId(), 8));
    EXPECT_EQ(player.GetMonthCardLeftDays(), 2);
    EXPECT_FALSE(player.CainClaimMonthCardAward()) << "taken today";

    // The card ended a day ago. The days left stop at 0 instead of going negative, and an
    // unclaimed award can no longer be taken.
    Feed(month + Le(kNow - 86400, 4) + "00000000 @16 " + Le(player.GetUserId(), 8));
    EXPECT_EQ(player.GetMonthCardLeftDays(), 0);
    EXPECT_FALSE(player.CainClaimMonthCardAward());
}

TEST_F(Offers, ActivitiesArriveInBatchesAndTheScreenOpensByItselfOnceAndWheneverAsked) {
    EXPECT_EQ(player.getAddWishCharge(), 600);
    InternalActivityFrame::Instance()->SetReqestInfo(true);  // as the screen does when it first asks
    // First of a batch: activity 7 of kind 4 with two tiers, its schedule and its bingo card.
    Feed(
        "e803 ad0d 00 @8 07000000 @40 0a000000 @128 14000000 @932 04000000 07000000 03000000 01000000 "
        "02 @952 f4010000 @1000");
    // Stops the test here if the activity is missing, since the next line follows the pointer.
    ASSERT_NE(player.GetActiveInfo(7), nullptr);
    EXPECT_EQ(player.GetActiveInfo(7)->tiers[1].threshold, 20u);
    EXPECT_EQ(player.GetActiveRewardCount(7), 2);
    ASSERT_NE(player.GetActiveSchedule(7), nullptr);
    EXPECT_EQ(player.GetActiveSchedule(7)->progress, 3u);
    EXPECT_EQ(player.GetLuckBingoConfig().moneyKind, 2);
    EXPECT_EQ(player.GetLuckBingoConfig().moneyAmount, 500);
    // The first message of a batch already fills the model, but the screen waits for the last one,
    // so it never opens on half a list.
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis));

    // Last of the batch: activity 8 and a wish charge.
    Feed("e803 ad0d 02 @8 08000000 @996 ee02 @1000");
    // The last message adds to what the first one brought: activities 7 and 8 make two.
    EXPECT_EQ(player.GetActiveInfos().size(), 2u);
    EXPECT_EQ(player.getAddWishCharge(), 750);
    EXPECT_TRUE(IsShown(InternalActivityFrame::m_pThis)) << "the activity screen was opened";
    InternalActivityFrame::m_pThis->Close(false);

    // The first message of a batch clears the activities of the batch before it. Schedules are
    // kept apart from that list, so the one for activity 7 outlives its activity.
    Feed("e803 ad0d 00 @1000");
    EXPECT_TRUE(player.GetActiveInfos().empty()) << "a new batch with no activity only empties the list";
    EXPECT_EQ(player.GetActiveRewardCount(7), 0);
    EXPECT_NE(player.GetActiveSchedule(7), nullptr);
    Feed("e803 ad0d 02 @1000");
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "once a login";
    // A batch that brings no wish charge leaves the last one, 750, in place and does not fall back
    // to the initial 600.
    EXPECT_EQ(player.getAddWishCharge(), 750);

    // The city's button asks, and the answer to it shows the screen, as often as it is asked.
    for (int time = 0; time < 2; ++time) {
        // The tap only sends the request and marks the screen as wanted. Two passes show that this
        // works for each tap, unlike the offer at login.
        InternalActivityFrame::Instance()->Show(true, false);
        EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "shown by the answer, not by the tap";
        Feed("e803 ad0d 00 @8 07000000 @1000");
        Feed("e803 ad0d 02 @8 08000000 @1000");
        EXPECT_TRUE(IsShown(InternalActivityFrame::m_pThis));
        // Closed again so that the next pass starts from a hidden screen. Otherwise its first
        // check would find the screen of this pass.
        InternalActivityFrame::m_pThis->Close(false);
    }
    Feed("e803 ad0d 02 @8 08000000 @1000");
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "an answer that nobody asked for only refreshes";

    // A guide that waits unseen holds back the login's offer, never the player's own tap.
    StepManager::Instance()->SetCurGuide(GuideFrameMagic::Instance());
    // Starts the activities over as for a new login, so that the closed screen below is due to the
    // guide and not to the once-a-login rule.
    player.ClearActiveInfo();
    Feed("e803 ad0d 00 @8 07000000 @1000");
    Feed("e803 ad0d 02 @8 08000000 @1000");
    EXPECT_FALSE(IsShown(InternalActivityFrame::m_pThis)) << "the login's offer waits for the guide";
    InternalActivityFrame::Instance()->Show(true, false);
    Feed("e803 ad0d 00 @8 07000000 @1000");
    Feed("e803 ad0d 02 @8 08000000 @1000");
    EXPECT_TRUE(IsShown(InternalActivityFrame::m_pThis)) << "the tap on the city's button opens the screen";
    InternalActivityFrame::m_pThis->Close(false);
    // Takes back the guide set above, since the manager is a singleton and would go on holding it.
    StepManager::Instance()->SetCurGuide(nullptr);

    // This message updates the schedule of one activity by itself, outside any batch: the progress
    // of activity 7 goes from 3 to 9.
    Feed("1000 ae0d 07000000 09000000 01000000");
    EXPECT_EQ(player.GetActiveSchedule(7)->progress, 9u);
}

TEST_F(Offers, TheBigBingoRewardWaitsForEveryCellAndIsTakenOnce) {
    std::string grid;
    // Fills 15 of the 16 cells, and each message adds the last one itself. With a 0 there, three
    // rows of four are full and the fourth is not.
    for (int cell = 0; cell < 15; ++cell) grid += "01000000 ";
    Feed("a400 bd0d @20 " + grid + "00000000 @164");
    EXPECT_FALSE(player.IsLuckBingoBigRewardReady()) << "one cell is empty";
    EXPECT_TRUE(player.IsLuckBingoRewardReady()) << "the lines of the three full rows wait";

    // The other bingo message carries the same grid from offset 16, after the free chances. Its
    // last cell is now filled, which makes the big reward ready.
    Feed("a000 b50d @12 02000000 " + grid + "03000000 @160");
    EXPECT_EQ(player.GetLuckBingoState().freeChances, 2);
    EXPECT_TRUE(player.IsLuckBingoBigRewardReady());
    EXPECT_TRUE(player.ShouldShowLuckBingoTipBubble());

    // The grid is as full as before. The leading 01 alone marks the big reward as taken, so a full
    // grid is not enough for it to be ready.
    Feed("a000 b50d 01 @16 " + grid + "03000000 @160");
    EXPECT_FALSE(player.IsLuckBingoBigRewardReady()) << "taken";

    // Every line taken too: nothing waits.
    std::string taken;
    // Twenty line entries follow the grid. All must be filled before the line rewards, and with
    // them the tip bubble, go away.
    for (int line = 0; line < 20; ++line) taken += "5b000000 ";
    Feed("a000 b50d 01 @16 " + grid + "03000000 " + taken + "@160");
    EXPECT_FALSE(player.IsLuckBingoRewardReady());
    EXPECT_FALSE(player.ShouldShowLuckBingoTipBubble());
}

TEST_F(Offers, RewardSetsAreRevealedWithTheirLeadingItems) {
    // Set 0: item 4 x 2, then a gap that ends it; set 1 empty; set 2: item 5 x 1. Result 0 at 804.
    Feed(
        "2503 b00d 04000000 00000000 06000000 @44 02000000 00000000 07000000 "
        "@164 05000000 @204 01000000 @804 00");
    // Neither the gap inside set 0 nor the empty set 1 may keep the reward screen from opening.
    ASSERT_TRUE(IsShown(GetRewardFrame::m_pThis));
}

TEST_F(Offers, AConfirmedChargeIsShownAtHome) {
    Feed("1400 ef03 05000000 @16 0000c842");
    EXPECT_TRUE(IsShown(AlertFrame::m_pThis));
    // The fixture has already entered the city, so the alert can open at once and nothing has to
    // be queued for later.
    EXPECT_TRUE(player.GetHomePopups().purchases.empty()) << "shown, not kept";
}
