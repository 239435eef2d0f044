// The reveal of rewards that arrive in a message of their own.
#include <gtest/gtest.h>

#include "Net/Messages/SandTable.h"
#include "Support/Driver.h"
#include "UI/Shop/FriendInvitationFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/Controls.h"

namespace {

int ShownCells(GetRewardFrame* reward) {
    int shown = 0;
    for (int number = 1; number <= GetRewardFrame::kCells; ++number)
        shown += Driver::find(reward, "AllItem.CanvasItem_" + std::to_string(number))->IsVisibleEx();
    return shown;
}

// Nobody reaches the sand table in this edition, so its event answer is handed to the screen directly.
TEST(RewardReveal, ASandTableEventShowsTheItemsThatArrivedAndNoMore) {
    Driver game;
    game.enterCity();
    GetRewardFrame* reward = GetRewardFrame::Instance();

    MSG_RESP_GETCURRENTEVENT event = Stamped<MSG_RESP_GETCURRENTEVENT>();
    event.count = 12;  // more than the array, and only three arrived whole
    event.items[0] = {.itemId = 1, .count = 2};
    event.items[1] = {.itemId = 2, .count = 1};
    event.items[2] = {.itemId = 4, .count = 3};
    event.head.length = offsetof(MSG_RESP_GETCURRENTEVENT, items) + 3 * sizeof(ItemInfo) + 2;
    reward->GoShowSTEventItem(event);
    game.waitUntil([&] { return reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_EQ(reward->GetShowType(), GetRewardShowType::SandTableEvent);
    EXPECT_EQ(ShownCells(reward), 3);
    game.screenshot("reward_sand_table_event");
    reward->Close(false);
    game.run(0.5);
    ASSERT_FALSE(reward->IsShow());

    event = Stamped<MSG_RESP_GETCURRENTEVENT>();
    event.count = -1;
    event.items[0] = {.itemId = 1, .count = 2};
    reward->GoShowSTEventItem(event);
    game.waitUntil([&] { return reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_EQ(ShownCells(reward), 0) << "a negative count holds nothing";
}

// Closing an invitation's rewards goes back to the referral screen.
TEST(RewardReveal, AnInvitationsRewardsReturnToTheReferralScreen) {
    Driver game;
    game.enterCity();
    GetRewardFrame* reward = GetRewardFrame::Instance();
    reward->GoShowFriendInviteItems({{.itemId = 1, .count = 1}});
    game.waitUntil([&] { return reward->GetState() == GetRewardFrame::State::AllShown; });
    game.tap(reward, "ExitBtn");
    game.waitUntil([&] { return !reward->IsShow(); });
    game.waitUntil([] { return IsShown(FriendInvitationFrame::m_pThis); });
}

}  // namespace
