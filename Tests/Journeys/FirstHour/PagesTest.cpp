// The settings' pages open in the desktop's browser. Where the desktop has none, the host tells the game, and the
// player reads that the page could not be opened and, for a page not on this computer, its address to type elsewhere,
// but never the query that carries the account's keys.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "Data/Text.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SettingFrame.h"

namespace {

constexpr const char* kMain = "SettingCanvas.MainCanvas.";

struct Window {
    DriverOptions options;
    const char* name;
    const char* told;  // before the address
};

class Pages : public testing::TestWithParam<Window> {};

TEST_P(Pages, APageThatNoBrowserOpensIsToldInWords) {
    const Window& window = GetParam();
    Driver game(window.options);
    game.enterCity();
    game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
    game.run(0.5);
    ASSERT_TRUE(IsShown(g_pSettingFrame));
    for (const char* button : {"MidCanvs.ForumCanvs", "LiveSupportCanvs", "SubMitBugCanvs"}) {
        SCOPED_TRACE(button);
        const size_t asked = game.host().calls("browserToJump").size();
        game.tap(g_pSettingFrame, std::string(kMain) + button);
        game.run(0.3);
        const auto& calls = game.host().calls("browserToJump");
        ASSERT_EQ(calls.size(), asked + 1) << "the page is asked for";
        const std::string url = calls.back().front();
        ASSERT_NE(url.find('?'), std::string::npos) << "with the query of the account";
        // As the desktop host answers when it has no browser.
        PlatformImpl::getInstance()->PageNotOpened(url);
        game.run(0.2);
        // The test's server runs on this computer: its pages have no address to type elsewhere.
        EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{171900})) << url;
    }
    game.screenshot(std::string("page_not_opened_") + window.name);
    for (const char* local : {"http://127.0.0.1:38733/pages/events?signed_key=k", "http://localhost:9/pages/events"}) {
        PlatformImpl::getInstance()->PageNotOpened(local);
        game.run(0.2);
        EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{171900})) << local;
    }
    PlatformImpl::getInstance()->PageNotOpened("https://forum.example.org/board?signed_key=k");
    game.run(0.2);
    EXPECT_EQ(Driver::toast(), std::string(window.told) + "https://forum.example.org/board") << "without the query";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Pages,
    testing::Values(Window{{.width = 1280, .height = 720}, "en_1280", "The page could not be opened in a browser. Its address: "},
                    Window{{.width = 1024, .height = 768, .language = "ar"}, "ar_1024", "تعذّر فتح الصفحة في متصفح. عنوانها: "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
