// The reveal of rewards that arrive in a message of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "App/Format.h"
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

// However many arrive, the cells stand in rows about the middle of the grid, a short last row too, and four or five
// stand in one row, at the height where one to three stand.
TEST(RewardReveal, EveryCountOfRewardsStandsInRowsAboutTheMiddle) {
    Driver game;
    game.enterCity();
    GetRewardFrame* reward = GetRewardFrame::Instance();
    const uint16_t items[] = {1, 2, 3, 4, 5, 6, 49, 50, 51, 52};
    float singleRow = 0;
    for (int count = 1; count <= GetRewardFrame::kCells; ++count) {
        std::vector<ItemInfo> set;
        for (int index = 0; index < count; ++index) set.push_back({.itemId = items[index], .count = 1});
        reward->GoShowItems(set, GetRewardShowType::Plain, nullptr);
        game.waitUntil([&] { return reward->IsShow() && reward->GetState() == GetRewardFrame::State::AllShown; });
        game.run(0.5);
        if (count == 4) game.screenshot("reward_four_in_a_row");
        const engine::Rect grid = Driver::find(reward, "AllItem")->getWorldBoundingBox();
        std::map<int, std::vector<engine::Rect>> rows;  // by the height of their middle
        for (int number = 1; number <= GetRewardFrame::kCells; ++number) {
            const D_Control* cell = Driver::find(reward, Format("AllItem.CanvasItem_%d.ItemCanvs", number));
            if (!cell->IsVisibleEx()) continue;
            const engine::Rect box = cell->getWorldBoundingBox();
            rows[static_cast<int>(std::lround(box.center().y))].push_back(box);
        }
        ASSERT_EQ(std::ssize(rows), count <= 5 ? 1 : 2) << count << " rewards";
        for (const auto& [height, cells] : rows) {
            const float middle = (cells.front().center().x + cells.back().center().x) / 2;
            EXPECT_NEAR(middle, grid.center().x, 2) << count << " rewards, the row at " << height;
            for (size_t index = 1; index < cells.size(); ++index)
                EXPECT_FALSE(cells[index].intersects(cells[index - 1])) << count << " rewards";
        }
        if (count == 1) singleRow = rows.begin()->second.front().center().y;
        if (count <= 5) {
            EXPECT_NEAR(rows.begin()->second.front().center().y, singleRow, 2) << count << " rewards";
        }
        reward->Close(false);
        game.run(0.5);
    }
}

}  // namespace
