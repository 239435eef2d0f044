// Daily Login marks only what can be claimed now. A stranger with the Trading Post built claims the first day, looks at
// the other tab, closes the window and opens it again, and comes back the next day: no day of the calendar ever
// wears the red badge of something new, and the tab's badge stands only while today's reward waits.
#include <gmock/gmock.h>

#include <string>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kCalendarColumns = 5;
constexpr const char* kDayClaim = "CanvasDailyReward1.CanvasRewardInfo.RewardCanvs";

// The days of the calendar that wear a badge, as "2 4 6".
std::string MarkedDays() {
    std::string days;
    const auto* list = Driver::find(CashRewardFrame::m_pThis, "CanvasDailyReward1.ListBoxReward");
    const auto* rows = dynamic_cast<const D_ListBox*>(list);
    for (int row = 0; rows && row < rows->Count(); ++row) {
        for (int column = 1; column <= kCalendarColumns; ++column) {
            const Controls cell = Controls(rows->Data(row)).In(Format("ListRow.CanvasItem_%d", column));
            const D_Control* badge = cell.FindOptional("ImgItem.PointCanvas");
            if (badge && badge->IsVisibleEx())
                days += (days.empty() ? "" : " ") + std::to_string(cell.Root()->getTag());
        }
    }
    return days;
}

bool TabMarked() {
    return Driver::find(CashRewardFrame::m_pThis, "CanvasTab_2.NumCanvas")->IsVisibleEx();
}

void BuildTheTradingPost(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        server::giveName(account, "Tester");
        server::Building post{.baseId = kItemHouse, .level = 1};
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        post.x = centre.x;
        post.y = centre.y;
        while (!server::city::standsFree(account, post)) post.x += 2;
        server::city::addBuilding(account, post);
    });
    game.run(1);
}

DriverOptions Later(DriverOptions options, int64_t seconds) {
    options.secondsLater = seconds;
    return options;
}

class DailyDots : public testing::TestWithParam<DriverOptions> {
protected:
    void shot(Driver& game, const std::string& milestone) {
        game.screenshot(Format("dailydots_%s_%s", GetParam().shotSuffix(), milestone));
    }
};

TEST_P(DailyDots, OnlyTheDayThatCanBeClaimedNowIsMarked) {
    InNewProcess([] { BuildTheTradingPost(GetParam()); });
    InNewProcess([this] {
        Driver game(Later(GetParam(), 60));
        game.enterCity();
        OpenTheDailyLogin(game);
        EXPECT_EQ(MarkedDays(), "");
        EXPECT_TRUE(TabMarked()) << "the first day waits";
        game.tap(CashRewardFrame::m_pThis, kDayClaim);
        game.waitUntil([] { return GetMainPlayer()->GetDailyAwardState() == 1; });
        game.run(0.5);
        EXPECT_EQ(MarkedDays(), "");
        EXPECT_FALSE(TabMarked()) << "nothing waits once today's reward is taken";
        // Each look refills the calendar from rows that the list takes back.
        game.tap(CashRewardFrame::m_pThis, "CanvasTab_1");
        game.run(0.3);
        game.tap(CashRewardFrame::m_pThis, "CanvasTab_2");
        game.run(0.3);
        EXPECT_EQ(MarkedDays(), "") << "after a look at the other tab";
        CloseTheRewards(game);
        OpenTheDailyLogin(game);
        shot(game, "claimed");
        EXPECT_EQ(MarkedDays(), "") << "after the window opened again";
    });
    InNewProcess([this] {
        Driver game(Later(GetParam(), 60 + kSecondsPerDay));
        game.enterCity();
        ASSERT_EQ(GetMainPlayer()->GetLoginDays(), 2) << "the clock has moved over a day";
        OpenTheDailyLogin(game);
        shot(game, "next_day");
        EXPECT_EQ(MarkedDays(), "");
        EXPECT_TRUE(TabMarked()) << "the second day waits";
    });
}

INSTANTIATE_TEST_SUITE_P(Journeys, DailyDots,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
