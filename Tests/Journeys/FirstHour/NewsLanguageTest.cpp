// The language chosen on the tutorial's first card reaches what the game fetched in the language it started in: the
// news that opens by itself once the tutorial is over speaks the language chosen, not the device's.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "Server/Options.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr const char* kLanguageButton = "CanvasContent.LangCanvs";
constexpr const char* kTitle = "CanvasInfo.CanvasContent.CanvasTitle.LabelTitle";

class NewsLanguage : public testing::TestWithParam<DriverOptions> {};

TEST_P(NewsLanguage, TheNewsSpeakTheLanguageChosenOnTheFirstCard) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    options.editServer = [](server::Options& server) { server.news = true; };
    const bool toArabic = options.language != "ar";
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
    game.run(0.5);
    game.tap(GuideFrameDungen::m_pThis, kLanguageButton);
    game.waitUntil([&] { return IsArial() == toArabic; });

    WalkFirstTimeSteps(game);
    SkipFirstGuides(game);
    // The news opens by itself as the next window closes at home: here the settings, looked at and closed.
    game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
    game.waitUntil([] { return IsShown(g_pSettingFrame); });
    game.tap(g_pSettingFrame, "CloseImg");
    game.waitUntil([] { return IsShown(NewActivityFrame::m_pThis); });
    game.run(0.5);
    EXPECT_EQ(Driver::text(NewActivityFrame::m_pThis, kTitle), toArabic ? "مهرجان الجواهر" : "Gem Festival");
    const auto* list =
        dynamic_cast<D_ListBox*>(Driver::find(NewActivityFrame::m_pThis, "CanvasInfo.CanvasLeft.ActivityListBox"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 3);
    game.screenshot("news_language_chosen_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsLanguage,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) {
                             return info.index == 0 ? std::string("ArabicChosen") : std::string("EnglishChosen");
                         });

}  // namespace
