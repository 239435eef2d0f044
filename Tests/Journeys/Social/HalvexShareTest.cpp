// The regional edition's celebrations of an achievement and of a new title of nobility, with the edition switched on:
// each card opens by itself when the server's battle power reaches it, one after the other; its share button opens the
// share dialog over it, and the dialog hands the messenger a picture of the card and counts the share as the day's
// sharing task.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "App/ScreenUtil.h"
#include "App/Storage.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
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

constexpr uint16_t kPowerAchievement = 14;  // for battle power, one of those that the edition shares
constexpr int kFirstPowerAchievement = 1500;

class HalvexShareJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(HalvexShareJourney, RegionalAnAchievementAndATitleAreCelebratedAndTheirCardsSharedThroughTheMessenger) {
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
    // Enough for a new title and for the first step of the power achievement, which the edition shares too.
    ASSERT_LT(titles[1].Might, kFirstPowerAchievement);
    game.withAccount([&](server::Account& account) {
        server::setBalance(account, Currency::BattlePower, kFirstPowerAchievement);
        server::setBalance(account, Currency::CurrentBattlePower, kFirstPowerAchievement);
    });
    // The achievement comes first; the title, which the same power brings, waits behind it.
    const auto card = [](const char* label) {
        return IsShown(g_pNobilityUpLevelFrame) &&
               Driver::find(g_pNobilityUpLevelFrame, std::string("CanvasResult.") + label)->isVisible();
    };
    game.waitUntil([&] { return card("LabelTitle_2"); });
    const TaskLevelInfo* reachedPower = StaticDB::Instance()->GetTaskLevelInfo(kPowerAchievement, 1);
    ASSERT_TRUE(reachedPower);
    EXPECT_EQ(Driver::text(g_pNobilityUpLevelFrame, "CanvasResult.LabelTitle_2"),
              GetTextInfo(TextId(reachedPower->TextId)));
    game.run(1);
    game.screenshot("halvex_achievement_card_" + options.shotSuffix());

    game.tap(g_pNobilityUpLevelFrame, "HalvexCanvs.ShareBtn");
    game.waitUntil([] { return IsShown(HalvexShareFrame::m_pThis); });
    game.run(0.5);
    EXPECT_TRUE(Driver::find(HalvexShareFrame::m_pThis, "CanvsMain.ZubCanvs")->isVisible());
    EXPECT_FALSE(Driver::find(HalvexShareFrame::m_pThis, "CanvsMain.KivCanvs")->isVisible()) << "the other messenger";
    EXPECT_EQ(Driver::text(HalvexShareFrame::m_pThis, "CanvsMain.FrameCanvs.NameLabel"), "Ada");
    game.screenshot("halvex_share_" + options.shotSuffix());

    // Showing off the card: the messenger gets its picture, the button rests, and the sharing task is told.
    constexpr const char* kFlaunt = "CanvsMain.ZubCanvs.FlauntCanvs";
    const std::filesystem::path picture = GetWritablePath() + kScreenshotFile;
    std::filesystem::remove(picture);
    const auto sent = game.requestsOf([&] { game.tap(HalvexShareFrame::m_pThis, kFlaunt); });
    EXPECT_TRUE(std::ranges::any_of(
        sent, [](const MessageBuffer& request) { return request.id() == MSG_REQUEST_COMPLETEACTIVETASK::kId; }));
    ASSERT_EQ(game.host().calls("ZubShareWithPhoto").size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    EXPECT_FALSE(Driver::find(HalvexShareFrame::m_pThis, kFlaunt)->IsTouchEnable()) << "once for this card";

    // Closing the dialog leaves the card, whose own button then lets the title's card follow.
    game.tap(HalvexShareFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HalvexShareFrame::m_pThis); });
    game.run(0.5);
    ASSERT_TRUE(IsShown(g_pNobilityUpLevelFrame));
    game.tap(g_pNobilityUpLevelFrame, "HalvexCanvs.ExitBtn");
    game.waitUntil([&] { return card("LabelTitle_1"); });
    const T_NobilityInfo* reached = StaticDB::Instance()->GetNobilityInfoByBattlePower(kFirstPowerAchievement);
    ASSERT_TRUE(reached);
    EXPECT_EQ(Driver::text(g_pNobilityUpLevelFrame, "CanvasResult.LabelTitle_1"), GetTextInfo(reached->RankId));
    game.run(1);
    game.screenshot("halvex_title_card_" + options.shotSuffix());
    game.tap(g_pNobilityUpLevelFrame, "HalvexCanvs.ShareBtn");
    game.waitUntil([] { return IsShown(HalvexShareFrame::m_pThis); });
    EXPECT_TRUE(Driver::find(HalvexShareFrame::m_pThis, kFlaunt)->IsTouchEnable()) << "a new card may be shared again";
    game.tap(HalvexShareFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HalvexShareFrame::m_pThis); });
    game.tap(g_pNobilityUpLevelFrame, "HalvexCanvs.ExitBtn");
    game.waitUntil([] { return !IsShown(g_pNobilityUpLevelFrame); });
}

INSTANTIATE_TEST_SUITE_P(Windows, HalvexShareJourney,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

}  // namespace
