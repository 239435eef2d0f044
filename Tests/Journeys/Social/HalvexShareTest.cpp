// The regional edition's celebration of a new title of nobility, with the edition switched on: the card opens by
// itself when the server's battle power reaches the title, its share button opens the share dialog over it, and the
// dialog hands the messenger a picture of the card and counts the share as the day's sharing task.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "App/ScreenUtil.h"
#include "App/Storage.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Edition/MessengerSteps.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/Social/HalvexShareFrame.h"
#include "UI/Social/NobilityUpLevelFrame.h"
#include "UIKit/D_Control.h"

namespace {

class HalvexShareJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(HalvexShareJourney, RegionalANewTitleIsCelebratedAndItsCardSharedThroughTheMessenger) {
    const DriverOptions options = GetParam();
    const Edition edition;
    Driver game(options);
    ReachTheButtons(game);
    AnswerMessengerLogins(game, "zub-ada");
    TapIntoTheCity(game, kZubButton);
    CloseTheDaysNotice(game);
    game.withAccount([](server::Account& account) { server::giveName(account, "Ada"); });
    GetMainPlayer()->SetName("Ada");

    const auto& titles = StaticDB::Instance()->GetNobilities();
    ASSERT_GE(titles.size(), 2u);
    game.withAccount([&](server::Account& account) {
        server::setBalance(account, Currency::BattlePower, titles[1].Might);
        server::setBalance(account, Currency::CurrentBattlePower, titles[1].Might);
    });
    game.waitUntil([] { return IsShown(g_pNobilityUpLevelFrame); });
    game.run(1);
    game.screenshot("halvex_title_card_" + options.shotSuffix());

    game.tap(g_pNobilityUpLevelFrame, "HalvexCanvs.ShareBtn");
    game.waitUntil([] { return IsShown(HalvexShareFrame::m_pThis); });
    game.run(0.5);
    EXPECT_TRUE(Driver::find(HalvexShareFrame::m_pThis, "CanvsMain.ZubCanvs")->isVisible());
    EXPECT_FALSE(Driver::find(HalvexShareFrame::m_pThis, "CanvsMain.KivCanvs")->isVisible()) << "the other messenger";
    EXPECT_EQ(Driver::text(HalvexShareFrame::m_pThis, "CanvsMain.FrameCanvs.NameLabel"), "Ada");
    game.screenshot("halvex_share_" + options.shotSuffix());

    // Showing off the card: the messenger gets its picture, the button rests, and the sharing task is told.
    constexpr const char* kFlaunt = "CanvsMain.ZubCanvs.FlauntCanvs";
    const std::filesystem::path card = GetWritablePath() + kScreenshotFile;
    std::filesystem::remove(card);
    const auto sent = game.requestsOf([&] { game.tap(HalvexShareFrame::m_pThis, kFlaunt); });
    EXPECT_TRUE(std::ranges::any_of(sent, [](const MessageBuffer& request) {
        return request.id() == MSG_REQUEST_COMPLETEACTIVETASK::kId;
    }));
    ASSERT_EQ(game.host().calls("ZubShareWithPhoto").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(card));
    EXPECT_GT(std::filesystem::file_size(card), 0u);
    EXPECT_FALSE(Driver::find(HalvexShareFrame::m_pThis, kFlaunt)->IsTouchEnable()) << "once for this card";

    // Closing the dialog leaves the card, whose own button then closes it.
    game.tap(HalvexShareFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HalvexShareFrame::m_pThis); });
    game.run(0.5);
    ASSERT_TRUE(IsShown(g_pNobilityUpLevelFrame));
    game.tap(g_pNobilityUpLevelFrame, "HalvexCanvs.ExitBtn");
    game.waitUntil([] { return !IsShown(g_pNobilityUpLevelFrame); });
}

INSTANTIATE_TEST_SUITE_P(Windows, HalvexShareJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
