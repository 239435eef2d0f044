// The language at the start: a new account reads its first card in the language of its device, or English where the
// game lacks that one; the first card offers the other language, which takes over where the player stands, keeping
// the account, the login and the tutorial's place, and holds through the tutorial and a restart; a change in the
// settings later logs in again as before.
#include <gmock/gmock.h>

#include <string>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Engine/LaunchOptions.h"
#include "Guide/PlayerGuide.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Server/Features/Guide.h"
#include "Support/Driver.h"
#include "Support/EveryWindow.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

constexpr const char* kLanguageButton = "CanvasContent.LangCanvs";
constexpr const char* kTitle = "GuideFrameBase.CanvasMain.TitleLabel";
constexpr const char* kCounter = "GuideFrameBase.CanvasMain.NumLabel";
constexpr const char* kFirstWords = "CanvasContent.CanvasBegin.Label_1";

struct Wording {
    uint8_t language;
    const char* welcome;    // the first card's title
    const char* skip;       // the overlay's skip button
    const char* otherName;  // what the first card's language button offers
    const char* spellCard;  // the first guide's first card, after the tutorial
};

constexpr Wording kEnglish{kLangEnglish, "Welcome to Emberhold", "Skip", "العربية",
                           "Spells need a bigger city. Raise your Ember Keep to level 2."};
constexpr Wording kArabic{kLangArabic, "أهلًا بك في إمبرهولد", "تخطَّ", "English",
                          "التعاويذ تحتاج مدينة أكبر. ارفع حصن الجمر إلى المستوى 2."};

const Wording& WordingOf(uint8_t language) {
    return language == kLangArabic ? kArabic : kEnglish;
}

StepManager& Steps() {
    return *StepManager::Instance();
}

std::string SkipWords() {
    const D_Control* skip = OverlaySkip();
    const auto* canvas = dynamic_cast<const D_Canvas*>(skip);
    return canvas ? Controls(const_cast<D_Canvas*>(canvas)).GetText("LabelSkip") : "";
}

// The first card, as a player reads it: in the language, on its first page, with the language button offering the
// other one.
void ExpectFirstCardIn(const Wording& wording) {
    ASSERT_TRUE(IsShown(GuideFrameDungen::m_pThis));
    EXPECT_EQ(g_Lang, wording.language);
    EXPECT_EQ(IsArial(), wording.language == kLangArabic);
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, kTitle), wording.welcome);
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, kCounter), "1/5");
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, kFirstWords), GetTextInfo(TextId{101}));
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, std::string(kLanguageButton) + ".NameLabel"), wording.otherName);
    EXPECT_EQ(SkipWords(), wording.skip);
    // The skip button stands on the side where the language starts its lines, as at a start in that language.
    const D_Control* skip = OverlaySkip();
    ASSERT_NE(skip, nullptr);
    const bool onTheLeft = Driver::centerOf(skip).x < D_UI::GetScreenSize().width / 2;
    EXPECT_EQ(onTheLeft, wording.language == kLangArabic);
    // The language button keeps to the card's starting side, clear of Next.
    const D_Control* button = Driver::find(GuideFrameDungen::m_pThis, kLanguageButton);
    const D_Control* next = Driver::find(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    EXPECT_FALSE(button->getWorldBoundingBox().intersects(next->getWorldBoundingBox()));
    EXPECT_EQ(Driver::centerOf(button).x < Driver::centerOf(next).x, wording.language != kLangArabic);
}

// The device's language decides at a first start; one that the game lacks gives English, which the list names first.
TEST(StartLanguage, ANewAccountReadsItsFirstCardInTheDevicesLanguage) {
    struct Case {
        const char* device;
        const Wording& expected;
    };
    for (const Case& row : {Case{"ar", kArabic}, Case{"arb", kArabic}, Case{"en", kEnglish}, Case{"fr", kEnglish},
                            Case{"tr", kEnglish}}) {
        SCOPED_TRACE(row.device);
        InNewProcess([&] {
            DriverOptions options{.language = row.device, .device = Format("device-%s", row.device)};
            options.tutorial = true;
            Driver game(options);
            game.enterCity();
            game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
            game.run(0.5);
            ExpectFirstCardIn(row.expected);
        });
    }
}

// A language named at the start (`--language`) holds over the one saved before; without it the saved one holds.
TEST(StartLanguage, ALanguageNamedAtTheStartHoldsOverTheSavedOne) {
    InNewProcess([] {
        Driver game;
        game.enterCity();
        EXPECT_EQ(g_Lang, kLangEnglish);
    });
    InNewProcess([] {
        engine::setLaunchOption("language", "ar");
        Driver game({.language = "ar"});
        game.enterCity();
        EXPECT_EQ(g_Lang, kLangArabic);
    });
    InNewProcess([] {
        Driver game({.language = "en"});
        game.enterCity();
        EXPECT_EQ(g_Lang, kLangArabic) << "the language of the last run was saved as the choice";
    });
}

class StartLanguage : public testing::TestWithParam<DriverOptions> {
protected:
    void shot(Driver& game, const std::string& milestone) {
        game.run(0.5);
        game.screenshot(Format("firsthour_language_%s_%s", GetParam().shotSuffix().c_str(), milestone.c_str()));
    }
};

// The first card offers the other language. It takes over on the spot: the card, the skip button and the city's
// words speak it, in its reading direction, while the account, its login and the tutorial's place stay; the practice
// battle, the barracks and the first guide follow in it, and a restart keeps it. The settings change it later, by a
// new login as before.
TEST_P(StartLanguage, TheFirstCardsLanguageTakesOverWhereThePlayerStands) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    const Wording& first = WordingOf(options.language == "ar" ? kLangArabic : kLangEnglish);
    const Wording& chosen = WordingOf(first.language == kLangArabic ? kLangEnglish : kLangArabic);
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
        game.run(0.5);
        ExpectFirstCardIn(first);
        shot(game, "first_card");
        const int64_t account = GetMainPlayer()->GetUserId();
        const Step* practice = Steps().GetCurStep();
        ASSERT_NE(practice, nullptr);

        game.tap(GuideFrameDungen::m_pThis, kLanguageButton);
        for (int frame = 0; frame < 60; ++frame) {
            game.frame();
            ASSERT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home) << "no new login";
        }
        EXPECT_FALSE(IsShown(g_pLoginFrame));
        EXPECT_TRUE(GetMainPlayer()->IsLogined());
        EXPECT_EQ(GetMainPlayer()->GetUserId(), account);
        EXPECT_EQ(Steps().GetCurStep(), practice);
        EXPECT_TRUE(practice->IsReady()) << "the practice battle is still to come";
        game.withAccount([](server::Account& saved) {
            EXPECT_EQ(server::guideBitsOf(saved).steps, 1) << "only the practice battle is stored as begun";
        });
        ExpectFirstCardIn(chosen);
        EXPECT_FALSE(GameFrame::Instance()->ui().Find("ButtomCanvas")->isVisible()) << "the city's display waits";
        shot(game, "switched");

        // The tutorial runs on in the language chosen, to the first guide after it.
        WalkFirstTimeSteps(game, [&](const std::string& milestone) {
            EXPECT_EQ(g_Lang, chosen.language) << milestone;
            if (milestone == "step_3") {
                EXPECT_EQ(Driver::text(GuideFrameBarracks::m_pThis, kTitle), chosen.welcome);
            }
            shot(game, milestone);
        });
        game.waitUntil([] { return Steps().GetCurGuideFrame() == GuideFrameMagic::m_pThis; });
        game.run(0.5);
        EXPECT_EQ(Controls(GuideFrameMagic::m_pThis->GetCurrentBox()).GetText("ContentCanvs.TxtLabel"),
                  chosen.spellCard);
        shot(game, "first_guide");
        EXPECT_EQ(GetMainPlayer()->GetUserId(), account);
    });
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        EXPECT_EQ(g_Lang, chosen.language) << "the choice was saved";
        const int64_t account = GetMainPlayer()->GetUserId();
        game.waitUntil([] { return Steps().GetCurGuideFrame() != nullptr; });
        SkipFirstGuides(game);

        // From the settings, the language changes by a new login, into the same account.
        game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
        game.waitUntil([] { return IsShown(g_pSettingFrame); });
        game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.MidCanvs.LangCanvs");
        game.run(0.3);
        auto* list = g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.MainCanvas.LanListCanvs.LangListBox");
        ASSERT_EQ(list->Count(), 1) << "the language spoken is not offered";
        const Controls item = Controls(list->Data(0)).In("ItemCanvs");
        EXPECT_EQ(item.GetText("NameLabel"), chosen.otherName);
        game.tap(item.Root());
        game.waitUntil([&] { return g_Lang == first.language && IsShown(GameFrame::m_pThis); });
        EXPECT_EQ(GetMainPlayer()->GetUserId(), account);
        shot(game, "settings_back");
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, StartLanguage, testing::ValuesIn(EveryWindow()));

}  // namespace
