// The platform facade and the analytics hooks, against a recording host.
#include <gmock/gmock.h>

#include "App/AuthManager.h"
#include "App/ChannelEventMgr.h"
#include "App/CmdMgr.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/TimeUtil.h"
#include "Engine/Clock.h"
#include "Model/Player.h"
#include "Support/FakeHost.h"

using testing::ElementsAre;

namespace {

// Returns the ids in the order the facade lists them, so a test can check the order as well as the
// membership.
std::vector<int> ScheduledIds() {
    std::vector<int> ids;
    for (const NotifiInfo& notification : PlatformImpl::getInstance()->ScheduledNotifications())
        ids.push_back(notification.id);
    return ids;
}

// Schedules a Production reminder; index 5, for example, comes back from ScheduledIds as 20005.
void Remind(int index, int delaySeconds) {
    PlatformImpl::getInstance()->CreateNotification(E_NotificationType::Production, index, "full", delaySeconds);
}

}  // namespace

TEST(Platform, LinksGetTheStandardQueryWithEncodedValues) {
    FakeHost host;
    AuthManager::Instance()->SetAccessKey("k&y", false);
    GetMainPlayer()->SetUserId(5'000'000'000);
    GetMainPlayer()->SetName("Ada #1");
    g_strUrlPara = "key=%s&id=%s&name=%s&v=%s";
    g_strSubmitBugUrl = "http://bugs/";
    // The user id does not fit in 32 bits, and the key and name hold characters that would break a
    // query: "&" becomes %26, a space "+", and "#" %23.
    const std::string query = "key=k%26y&id=5000000000&name=Ada+%231&v=1.4.0";
    // A bare address gains "?", one with a query gains "&", and one that already ends in "&" is
    // opened unchanged. The address "*" is replaced by g_strSubmitBugUrl before the query is
    // added.
    const std::pair<std::string, std::string> cases[] = {
        {"http://a/", "http://a/?" + query},
        {"http://a/?b=1", "http://a/?b=1&" + query},
        {"http://a/?b=1&", "http://a/?b=1&"},
        {"*", "http://bugs/?" + query},
    };
    for (const auto& [url, opened] : cases) {
        PlatformImpl::getInstance()->BrowserToJump(url);
        EXPECT_THAT(host.calls("browserToJump").back(), ElementsAre(opened));
    }
}

// The regional edition's pages take no query of ours.
TEST(Platform, TheRegionalEditionOpensLinksAsTheyAre) {
    FakeHost host;
    g_strUrlPara = "key=%s&id=%s&name=%s&v=%s";
    Settings().halvexEdition = true;
    PlatformImpl::getInstance()->BrowserToJump("http://a/");
    Settings().halvexEdition = false;
    EXPECT_THAT(host.calls("browserToJump").back(), ElementsAre("http://a/"));
}

TEST(Platform, TheDeviceKeyIsAskedForUntilThereIsOne) {
    FakeHost host;
    // An empty answer is not kept, so the second call asks the host again and gets "first". From
    // then on that key stays, although the host would now answer "second".
    for (const auto& [given, result] : {std::pair{"", ""}, {"first", "first"}, {"second", "first"}}) {
        host.answer("getMacAddressEx", given);
        EXPECT_EQ(PlatformImpl::getInstance()->GetMacAddressEx(), result);
    }
}

TEST(Platform, TheRegionalEditionSchedulesTheThreeEarliestAndFiresThreeADay) {
    engine::Clock::drive(1'800'000'000);
    Remind(9, 5);
    // Without the regional edition the list stays empty, even though a reminder was just created.
    EXPECT_THAT(ScheduledIds(), ElementsAre());

    Settings().halvexEdition = true;
    for (const auto& [index, delay] : {std::pair{1, 100}, {2, 300}, {3, 200}, {4, 400}, {5, 50}}) Remind(index, delay);
    // The order follows the due time, not the order of creation: delays 50, 100 and 200 belong to
    // indexes 5, 1 and 3. The reminders due after 300 and 400 seconds are left out.
    EXPECT_THAT(ScheduledIds(), ElementsAre(20005, 20001, 20003));

    engine::Clock::advance(250);
    Remind(6, 10);
    // After 250 seconds the three listed reminders have come due and used up the day's three, so
    // neither the new one nor those left over are scheduled.
    EXPECT_THAT(ScheduledIds(), ElementsAre());

    engine::Clock::advance(kSecondsPerDay);
    Remind(7, 10);
    // A day later there is room again. Only membership is checked, as other reminders may be
    // listed too.
    EXPECT_THAT(ScheduledIds(), testing::Contains(20007));
}

TEST(Analytics, SocialEventsFollowTheEditionAndAdsEventsDoNot) {
    FakeHost host;
    // The manager has to exist before the notifications are sent, so it is created first.
    ChannelEventMgr::getInstance();
    for (const int edition : {9999, 1001}) {
        g_GameID = edition;
        NC::Notify(NC::Cmd::PurchaseCompleted, 4.5f, 230);
    }
    // Two purchases are notified, one per edition, but only one reaches this hook, while the ads
    // hook gets both. The same 4.5 is written with six decimals here and with two there.
    EXPECT_THAT(host.calls("trackingFBEvent"),
                ElementsAre(ElementsAre("4", "4.500000", "fb_num_items:230&fb_currency:USD")));
    EXPECT_THAT(host.calls("trackingADEvent"),
                testing::AllOf(testing::SizeIs(2), testing::Each(ElementsAre("ad_purchase", "4.50"))));
    EXPECT_TRUE(host.calls("trackingAFEvent").empty());
}
