// The regional edition's social screens, with the edition switched on: the notice of the day on the first arrival of
// the day; the messenger friends' panel, ranked by battle power; and a gift of arena fights to a friend, which the
// player may have the messenger tell the friend of. The local server stands in for the messenger, and keeps what it
// was asked to carry.
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Edition/MessengerSteps.h"
#include "Journeys/FirstHour/WaySteps.h"
#include "Model/Player.h"
#include "Model/Player/Mail.h"
#include "Net/NetCenter/Racing.h"
#include "Server/Credentials.h"
#include "Server/Features/MessengerFriends.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Messengers.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/HalvexDataTipFrame.h"
#include "UI/Social/HalvexPromptFrame.h"
#include "UI/Social/IHalvexShare.h"
#include "UI/Social/SocialFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kGiftTold{156009};
constexpr int kDailyChallenges = 5;  // the arena ladder's challenges of a day

std::vector<server::Messengers::Notice> NoticesTo(Driver& game, const std::string& openId) {
    std::vector<server::Messengers::Notice> notices;
    game.server().withWorld([&](server::World& world) {
        notices = world.transient<server::Messengers>().noticesTo(server::Messengers::providerOf(kZubLogin), openId);
    });
    return notices;
}

class HalvexSocialJourney : public testing::TestWithParam<DriverOptions> {};

TEST_P(HalvexSocialJourney, RegionalTheDaysNoticeThenAGiftToAMessengerFriendThatTheMessengerTellsOf) {
    const DriverOptions options = GetParam();
    const Edition edition;
    // Bo's first life, on a device of his own: a messenger player with a city.
    InNewProcess([&] {
        const Edition edition;
        DriverOptions bosOptions = options;
        bosOptions.device = "bo-device";
        Driver game(bosOptions);
        ReachTheButtons(game);
        AnswerMessengerLogins(game, "zub-bo");
        TapIntoTheCity(game, kZubButton);
        game.withAccount([](server::Account& account) { server::giveName(account, "Bo"); });
        game.run(1);
    });

    Driver game(options);
    ReachTheButtons(game);
    AnswerMessengerLogins(game, "zub-ada");
    TapIntoTheCity(game, kZubButton);
    game.waitUntil([] { return IsShown(HalvexDataTipFrame::m_pThis); });
    game.run(0.5);
    game.screenshot("halvex_data_tip_" + options.shotSuffix());
    CloseTheDaysNotice(game);

    // Bo is back on the messenger: both are on the panel, the stronger first.
    const std::optional<int64_t> bo = AccountOf(game, kZubLogin, "zub-bo");
    ASSERT_TRUE(bo);
    game.server().signInToMessenger(kZubLogin, "zub-bo");
    game.server().withWorld(
        [&](server::World& world) { server::setPower(*world.find(*bo), server::PowerSource::Buildings, 90000); });
    // A player without a name is asked for one first.
    game.tap(SocialFrame::m_pThis, "CanvasTip");
    game.giveName("Ada");
    game.tap(SocialFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return SocialFrame::m_pThis->IsExpanded(); });
    auto* list = SocialFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasPage1.SocialList");
    game.waitUntil([&] { return list->Count() == 2; });
    game.run(0.5);
    const Controls first(list->Data(0));
    const Controls second(list->Data(1));
    EXPECT_EQ(first.GetText("ItemCanvas.NameLabel"), "Bo");
    EXPECT_EQ(first.GetText("ItemCanvas.TopLabel"), "1");
    EXPECT_TRUE(first.Find("ItemCanvas.SendCanvs")->isVisible());
    EXPECT_FALSE(second.Find("ItemCanvas.SendCanvs")->isVisible()) << "nothing to give oneself";
    EXPECT_TRUE(second.Find("ItemCanvas.RefuseCanvs")->isVisible());
    EXPECT_EQ(Driver::text(SocialFrame::m_pThis, "CanvasMain.CanvasPage1.SocialInfoCanvs.SelfRankCanvs.RankLabel"),
              "2");
    EXPECT_EQ(Driver::text(SocialFrame::m_pThis, "CanvasMain.CanvasPage1.SocialInfoCanvs.AskCanvs.NumLabel"), "0/30");
    game.screenshot("halvex_social_" + options.shotSuffix());

    // Without an arena the duel's swords are grey and say so beneath; a tap says the same and asks the server nothing.
    D_Control* duel = first.Find("ItemCanvas.PKCanvs");
    EXPECT_TRUE(AnyGrey(duel));
    EXPECT_EQ(WhatOpensBeside(duel), (Words{"Needs the Arena", "يتطلب الحلبة"}.in(options.language)));
    EXPECT_TRUE(ShrunkTexts(duel).empty()) << "the line reads whole";
    EXPECT_TRUE(game.requestsOf([&] { game.tap(duel); }).empty());
    EXPECT_EQ(Driver::toast(), (Words{"Build the arena first.", "ابنِ الحلبة أولًا."}.in(options.language)));
    game.run(3.5);  // the toast fades

    // A gift of arena fights to Bo, and the messenger tells him of it.
    game.tap(first.Find("ItemCanvas.SendCanvs"));
    game.waitUntil([] { return IsShown(HalvexPromptFrame::m_pThis); });
    EXPECT_EQ(HalvexPromptFrame::m_pThis->GetKind(), E_HalvexPromptType::GiveRaceNum);
    EXPECT_NE(Driver::text(HalvexPromptFrame::m_pThis, "MsgCanvs.MsgLabel").find("Bo"), std::string::npos);
    EXPECT_FALSE(first.Find("ItemCanvas.SendCanvs")->IsTouchEnable()) << "once a day";
    EXPECT_EQ(Driver::text(SocialFrame::m_pThis, "CanvasMain.CanvasPage1.SocialInfoCanvs.AskCanvs.NumLabel"), "1/30");
    game.run(0.5);
    game.screenshot("halvex_prompt_" + options.shotSuffix());
    EXPECT_TRUE(NoticesTo(game, "zub-bo").empty());
    game.tap(HalvexPromptFrame::m_pThis, "OKCanvs");
    game.waitUntil([] { return !IsShown(HalvexPromptFrame::m_pThis); });
    game.waitUntil([&] { return !NoticesTo(game, "zub-bo").empty(); });
    const server::Messengers::Notice told = NoticesTo(game, "zub-bo").front();
    EXPECT_EQ(told.text, GetTextInfo(kGiftTold));
    EXPECT_EQ(told.kind, 2);
    EXPECT_TRUE(NoticesTo(game, "zub-ada").empty()) << "the sender hears nothing";

    // The gift counts on the server once: a second one the same day is refused there too.
    game.tap(SocialFrame::m_pThis, "CanvasMain.CanvasPage1.PageCanvs.FristCanvs");
    game.waitUntil([&] { return list->Count() == 2; });
    game.run(0.5);
    EXPECT_FALSE(Controls(list->Data(0)).Find("ItemCanvas.SendCanvs")->IsTouchEnable());
}

INSTANTIATE_TEST_SUITE_P(Windows, HalvexSocialJourney,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.language + std::to_string(info.param.width); });

// A messenger friend's gift waits in the mailbox with the friend's name and the face that the messenger serves, and is
// taken there for an extra arena challenge; then the friend's city is visited from the panel and liked once.
TEST_P(HalvexSocialJourney, RegionalAFriendsGiftIsTakenInTheMailboxAndTheFriendsCityLiked) {
    const DriverOptions options = GetParam();
    const Edition edition;
    const auto life = [&](const std::string& device, const std::string& openId, const std::string& name,
                          const std::function<void(Driver&)>& deed) {
        InNewProcess([&] {
            const Edition edition;
            DriverOptions lifeOptions = options;
            lifeOptions.device = device;
            Driver game(lifeOptions);
            ReachTheButtons(game);
            AnswerMessengerLogins(game, openId);
            TapIntoTheCity(game, kZubButton);
            CloseTheDaysNotice(game);
            game.withAccount([&](server::Account& account) { server::giveName(account, name); });
            deed(game);
            game.run(1);
        });
    };
    life(options.device, "zub-ada", "Ada", [](Driver&) {});
    life("bo-device", "zub-bo", "Bo", [](Driver& game) {
        const std::optional<int64_t> ada = AccountOf(game, kZubLogin, "zub-ada");
        ASSERT_TRUE(ada);
        game.server().signInToMessenger(kZubLogin, "zub-ada");  // the messenger forgets its players with the server
        RequestBlagRacingNum(*ada, 1);  // as the friends' panel sends it, which the other journey taps
    });

    // Ada is back, with Bo's gift on the mail badge; the day's notice was read in her first life.
    Driver game(options);
    ReachTheButtons(game);
    AnswerMessengerLogins(game, "zub-ada");
    TapIntoTheCity(game, kZubButton);
    game.server().signInToMessenger(kZubLogin, "zub-bo");
    Player& ada = *GetMainPlayer();
    game.waitUntil([&] { return ada.GetHalvexEmailCount() == 1; });
    ada.SetRacingNum(0);  // the day's ladder challenges are fought, so that a gift may be taken
    const Controls badge = GameFrame::Instance()->ui().In("CanvasShop.EmailCanvas.NumCanvas");
    EXPECT_TRUE(badge.Root()->isVisible());
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    game.waitUntil([] { return IsShown(g_pEmailFrame); });
    game.tap(g_pEmailFrame, "CanvasTab_2");
    auto* offers = g_pEmailFrame->ui().Find<D_ListBox>("SocialCanvs.CanvasMain.ListBox");
    game.waitUntil([&] { return offers->Count() == 1; });
    const Controls row = Controls(offers->Data(0)).In("ItemCanvas");
    game.waitUntil([&] { return row.GetText("NameLabel") == "Bo"; });
    // The face comes from the messenger and is kept for the next time.
    const std::optional<int64_t> bo = AccountOf(game, kZubLogin, "zub-bo");
    ASSERT_TRUE(bo);
    const auto* face = dynamic_cast<D_Image*>(row.Find("FaceCanvs.FaceImg"));
    game.waitUntil([&] { return face->GetImage().name == HalvexFaceFile(*bo) + ".png"; });
    EXPECT_TRUE(std::filesystem::exists(HalvexFaceFile(*bo) + ".png"));
    game.run(0.5);
    game.screenshot("halvex_mailbox_gift_" + options.shotSuffix());

    game.tap(row.Find("AcceptCanvs"));
    game.waitUntil([&] { return ada.GetRacingNum() == kDailyChallenges + 1; });
    EXPECT_EQ(offers->Count(), 0);
    EXPECT_EQ(ada.GetHalvexEmailCount(), 0);
    EXPECT_EQ(Driver::text(g_pEmailFrame, "SocialCanvs.CanvasMain.SocialInfoCanvs.AcceptCanvs.NumLabel"), "1/5");
    game.tap(g_pEmailFrame, "CloseImg");
    game.waitUntil([] { return !IsShown(g_pEmailFrame); });

    // Bo's city, from his row on the panel: liked once, and the messenger tells him.
    game.tap(SocialFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return SocialFrame::m_pThis->IsExpanded(); });
    auto* list = SocialFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasPage1.SocialList");
    game.waitUntil([&] { return list->Count() == 2; });
    game.run(0.5);
    const auto visitBo = [&] {
        int index = 0;
        while (index + 1 < list->Count() && Controls(list->Data(index)).GetText("ItemCanvas.NameLabel") != "Bo")
            ++index;
        ASSERT_EQ(Controls(list->Data(index)).GetText("ItemCanvas.NameLabel"), "Bo");
        game.tap(Controls(list->Data(index)).Find("ItemCanvas.ViewCanvs"));
        game.waitUntil(
            [] { return GameLogic::Instance()->GetState() == E_Game_State::Visit && IsShown(g_pVisitFrame); });
        game.run(1);
    };
    visitBo();
    D_Control* like = Driver::find(g_pVisitFrame, "BtnLike");
    ASSERT_TRUE(like->isVisible());
    ASSERT_TRUE(like->IsTouchEnable());
    game.screenshot("halvex_visit_like_" + options.shotSuffix());
    game.tap(g_pVisitFrame, "BtnLike");
    game.waitUntil([] { return IsShown(HalvexPromptFrame::m_pThis); });
    EXPECT_EQ(HalvexPromptFrame::m_pThis->GetKind(), E_HalvexPromptType::Like);
    EXPECT_FALSE(like->IsTouchEnable());
    game.tap(HalvexPromptFrame::m_pThis, "OKCanvs");
    game.waitUntil([&] { return !NoticesTo(game, "zub-bo").empty(); });
    game.server().withWorld([&](server::World& world) { EXPECT_EQ(server::likesOf(*world.find(*bo)), 1); });

    // Home and back: the like is spent for today.
    game.tap(g_pVisitFrame, "CanvasExit");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    game.tap(SocialFrame::m_pThis, "CanvasTip");
    game.waitUntil([&] { return SocialFrame::m_pThis->IsExpanded() && list->Count() == 2; });
    game.run(0.5);
    visitBo();
    EXPECT_TRUE(Driver::find(g_pVisitFrame, "BtnLike")->isVisible());
    EXPECT_FALSE(Driver::find(g_pVisitFrame, "BtnLike")->IsTouchEnable());
}

// The host may report finished shares at any moment; the frame loop hands them over once a frame.
struct CountingTracker : IHalvexShare {
    void DoShareCompleted() override {
        ++calls;
        seen = GetCompletedKinds();
    }
    int calls = 0;
    std::vector<unsigned char> seen;
};

TEST(HalvexShareTracker, RegionalTwoReportsInOneFrameAreDealtWithOnceAndThenForgotten) {
    CountingTracker tracker;
    tracker.ShareCompleted();
    EXPECT_EQ(tracker.calls, 0) << "nothing reported";
    tracker.SetShareCompleted(2);
    tracker.SetShareCompleted(3);
    tracker.ShareCompleted();
    EXPECT_EQ(tracker.calls, 1);
    EXPECT_EQ(tracker.seen, (std::vector<unsigned char>{2, 3}));
    EXPECT_TRUE(tracker.GetCompletedKinds().empty());
    tracker.ShareCompleted();
    EXPECT_EQ(tracker.calls, 1);
    tracker.SetShareCompleted(1);
    tracker.ReSetShareAll();
    tracker.ShareCompleted();
    EXPECT_EQ(tracker.calls, 1) << "a reset forgets the report";
}

TEST(HalvexDataTipDay, RegionalTheSameDayAndMonthOfAnyYearCountAsTheSameDay) {
    struct Case {
        const char* what;
        time_t first, second;
        bool same;
    };
    const time_t noon = 1'767'009'600;  // 2025-12-29 12:00 UTC
    constexpr time_t kDay = 24 * 60 * 60;
    const Case cases[] = {
        {"the same moment", noon, noon, true},
        {"a later hour of the day", noon, noon + 3 * 60 * 60, true},
        {"the next day", noon, noon + kDay, false},
        {"a year earlier", noon - 365 * kDay, noon, true},
        {"the same day of another month", noon - 30 * kDay, noon, false},
    };
    for (const Case& one : cases) EXPECT_EQ(IsSameDayOfYear(one.first, one.second), one.same) << one.what;
}

}  // namespace
