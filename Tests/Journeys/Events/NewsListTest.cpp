// The news of the web events opens by itself at home: the current events are listed, an ended one is not, and each
// one's button leads to the gem shop or to its page with the account's key.
#include <gmock/gmock.h>

#include "App/AuthManager.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "Model/Player.h"
#include "Server/Options.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

// Checks the news page both as a player meets it and at the level of the address it builds. The
// journey turns the server's news on before the game starts, waits for the page without a tap,
// then picks each row in turn and reads what the content side shows. The helpers look controls up
// through NewActivityFrame::m_pThis at each call, so they need the page to exist first. The plain
// test calls SignedLink directly and starts no game.
constexpr const char* kContent = "CanvasInfo.CanvasContent.";

D_ListBox* List() {
    return dynamic_cast<D_ListBox*>(Driver::find(NewActivityFrame::m_pThis, "CanvasInfo.CanvasLeft.ActivityListBox"));
}

std::string Content(const std::string& path) {
    return Driver::text(NewActivityFrame::m_pThis, kContent + path);
}

class NewsList : public testing::TestWithParam<DriverOptions> {};

TEST_P(NewsList, TheCurrentEventsAreListedAndTheirButtonsLeadToTheShopOrThePage) {
    DriverOptions options = GetParam();
    const bool arabic = options.language == "ar";
    options.editServer = [](server::Options& server) { server.news = true; };
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return IsShown(NewActivityFrame::m_pThis); });
    game.run(0.5);
    NewActivityFrame* frame = NewActivityFrame::m_pThis;
    ASSERT_EQ(List()->Count(), 3) << "last week's sale is over";
    EXPECT_FALSE(Driver::find(frame, "CanvasInfo.CanvasLeft.LabelEmpty")->isVisible());
    EXPECT_EQ(Content("CanvasTitle.LabelTitle"), arabic ? "مهرجان الجواهر" : "Gem Festival") << "the first is chosen";
    EXPECT_EQ(Content("OkBtn.Label"), arabic ? "اشترِ جواهر" : "Buy gems");
    // MatchesRegex has to match the whole text, so anything after the day fails, not only a wrong
    // date.
    for (const char* label : {"LabelTime1", "LabelTime2"})  // a date such as 2026-12-24, with no clock after it
        EXPECT_THAT(Controls(List()->Data(0)).GetText(std::string("ItemCanvas.") + label),
                    testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}"))
            << label;
    game.screenshot("news_" + options.shotSuffix());

    game.tap(Controls(List()->Data(1)).Find("ItemCanvas"));
    EXPECT_EQ(Content("CanvasTitle.LabelTitle"), arabic ? "بطولة الروابط" : "Guild Tournament");
    // The choice shows in the rows' pictures: the new row takes the selected one and the old row
    // must give it back.
    EXPECT_EQ(Controls(List()->Data(1)).Find("ItemCanvas")->GetBackgroundFile(), "ui/res/NewActivity/btn_seleted.png");
    EXPECT_EQ(Controls(List()->Data(0)).Find("ItemCanvas")->GetBackgroundFile(), "ui/res/NewActivity/btn.png");
    game.tap(frame, std::string(kContent) + "OkBtn");
    const auto& pages = game.host().calls("openBrowserSkip");
    ASSERT_EQ(pages.size(), 1u);
    // With an empty key the match below would still pass on "signed_key=&", so a key is required
    // first.
    const std::string key = AuthManager::Instance()->GetAccessKey();
    ASSERT_FALSE(key.empty());
    // The event's address already has a query, so the key is joined with "&". The "&" after the
    // key pins its end: a key cut short or run on would not match.
    EXPECT_THAT(pages.back().at(0),
                testing::HasSubstr("/pages/events?event=tournament&signed_key=" + UrlEncode(key) + "&"));
    PlatformImpl::getInstance()->WebColosedNotice();  // as the host tells when the browser closes
    game.run(0.3);

    game.tap(Controls(List()->Data(2)).Find("ItemCanvas"));
    EXPECT_FALSE(Driver::find(frame, std::string(kContent) + "OkBtn")->isVisible()) << "nothing to do but read";
    game.screenshot("news_welcome_" + options.shotSuffix());

    // The first row must bring back the button that the third one hid.
    game.tap(Controls(List()->Data(0)).Find("ItemCanvas"));
    game.tap(frame, std::string(kContent) + "OkBtn");
    game.waitUntil([] { return IsShown(ShopFrame::m_pThis); });
}

// An address without "?" gets one and an address with a query gets "&"; "+" becomes %2B, since a
// bare one in a query can be read as a space. The long address has 9 + 600 = 609 characters, so a
// 512-byte buffer would lose the key at its end.
TEST(NewsLinks, TheKeyIsJoinedToTheAddressAndEncodedWhateverItsLength) {
    EXPECT_EQ(NewActivityFrame::SignedLink("http://a/p", "k+1"), "http://a/p?signed_key=k%2B1");
    EXPECT_EQ(NewActivityFrame::SignedLink("http://a/p?x=1", "k"), "http://a/p?x=1&signed_key=k");
    const std::string longPage = "http://a/" + std::string(600, 'p');
    EXPECT_EQ(NewActivityFrame::SignedLink(longPage, "k"), longPage + "?signed_key=k") << "no 512-byte limit";
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsList,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
