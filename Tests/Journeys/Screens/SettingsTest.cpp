// The settings: music and language survive a restart, a change of language reloads the screens mirrored, and the
// help, feedback and notice pages answer.
#include <gmock/gmock.h>

#include "App/AudioManager.h"
#include "App/CmdMgr.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Model/Player.h"
#include "Server/Features/Power.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "Support/TextFit.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/HelpFrame.h"
#include "UI/City/HonorInfoFrame.h"
#include "UI/City/InfoFrame.h"
#include "UI/City/LangFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Hero/HeroTalentUpgradeFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"

namespace {

constexpr uint8_t kArabic = 15;
constexpr uint8_t kEnglish = 2;
constexpr const char* kMain = "SettingCanvas.MainCanvas";

void OpenSettings(Driver& game) {
    game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
    game.run(0.5);
    ASSERT_TRUE(IsShown(g_pSettingFrame));
}

std::string Shot(const std::string& name, const Driver& game, const DriverOptions& options) {
    return name + "_" + (g_Lang == kArabic ? "ar" : "en") + "_" + std::to_string(options.width);
}

// Taps the language of the list that has this name.
void ChooseLanguage(Driver& game, const std::string& name) {
    auto* list = g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.MainCanvas.LanListCanvs.LangListBox");
    ASSERT_TRUE(list);
    for (int index = 0; index < list->Count(); ++index) {
        const Controls item = Controls(list->Data(index)).In("ItemCanvs");
        if (item.GetText("NameLabel") != name) continue;
        game.tap(item.Root());
        return;
    }
    FAIL() << name << " is not offered";
}

TEST(Settings, MusicOffAndArabicSurviveARestartAndTheScreensMirror) {
    const DriverOptions options{};
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        OpenSettings(game);
        EXPECT_EQ(Driver::text(g_pSettingFrame, "SettingCanvas.MainCanvas.MusicCanvs.BtnCanvs.TxtLabel"), "On");
        // Each switch says what it switches.
        EXPECT_EQ(Driver::text(g_pSettingFrame, "SettingCanvas.MainCanvas.MusicCanvs.BtnCanvs.NameLabel"), "Music");
        EXPECT_EQ(Driver::text(g_pSettingFrame, "SettingCanvas.MainCanvas.SoundCanvs.BtnCanvs.NameLabel"), "Sounds");
        game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.MusicCanvs.BtnCanvs");
        EXPECT_FALSE(AudioManager::Instance()->IsPlayBackgroundAudio());
        EXPECT_EQ(Driver::text(g_pSettingFrame, "SettingCanvas.MainCanvas.MusicCanvs.BtnCanvs.TxtLabel"), "Off");
        game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.MidCanvs.LangCanvs");
        game.run(0.3);
        game.screenshot(Shot("settings_languages", game, options));

        game.pressBack();
        game.run(0.5);

        // The language changes while a reveal plays its effects.
        GetRewardFrame::Instance()->GoShowItems({{10, 3}, {2, 1}}, GetRewardShowType::Plain, nullptr);
        game.run(1.3);
        ASSERT_EQ(GetRewardFrame::m_pThis->GetState(), GetRewardFrame::State::Revealing);
        GameLogic::Instance()->LangChange(kArabic);
        game.waitUntil([] { return IsShown(GameFrame::m_pThis); });
        game.run(1);
        ASSERT_TRUE(IsArial());
        OpenSettings(game);
        EXPECT_EQ(Driver::text(g_pSettingFrame, "SettingCanvas.MainCanvas.MusicCanvs.BtnCanvs.TxtLabel"), "إيقاف");
        EXPECT_EQ(Driver::text(g_pSettingFrame, "SettingCanvas.MainCanvas.MusicCanvs.BtnCanvs.NameLabel"), "الموسيقى");
        // Mirrored: the music switch, first in a reading from the right, lies right of the sound switch.
        const Controls main = g_pSettingFrame->ui().In(kMain);
        EXPECT_GT(Driver::centerOf(main.Find("MusicCanvs")).x, Driver::centerOf(main.Find("SoundCanvs")).x);
        game.screenshot(Shot("settings", game, options));
    });
    InNewProcess([&] {
        const DriverOptions wide{.width = 1280, .height = 720};
        Driver game(wide);
        game.enterCity();
        EXPECT_EQ(g_Lang, kArabic);
        EXPECT_FALSE(AudioManager::Instance()->IsPlayBackgroundAudio());
        OpenSettings(game);
        game.screenshot(Shot("settings", game, wide));
        game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.MidCanvs.LangCanvs");
        game.run(0.3);
        ChooseLanguage(game, "English");
        game.waitUntil([] { return g_Lang == kEnglish && IsShown(GameFrame::m_pThis); });
        OpenSettings(game);
        game.screenshot(Shot("settings", game, wide));
    });
}

TEST(Settings, NoticesFeedbackAndHelp) {
    Driver game;
    game.enterCity();
    OpenSettings(game);
    SettingFrame* settings = g_pSettingFrame;

    // The notices tab: all off shows no all-check; one on shows it and is sent.
    game.tap(settings, "CanvasTab_2");
    game.run(0.3);
    const auto* allCheck = Driver::find(settings, "PushConfCanvas.SACanvs.CheckCanvas.CheckImg");
    if (settings->GetNotifyConfig() != 0) {
        game.tap(settings, "PushConfCanvas.SACanvs");  // all off
        game.run(0.3);
    }
    EXPECT_EQ(settings->GetNotifyConfig(), 0u);
    EXPECT_FALSE(allCheck->isVisible());
    auto* list = settings->ui().Find<D_ListBox>("PushConfCanvas.List.PushListBox");
    ASSERT_EQ(list->Count(), 6);
    game.tap(Controls(list->Data(1)).Find("ItemCanvs_2"));
    game.run(0.3);
    EXPECT_EQ(settings->GetNotifyConfig(), uint64_t{1} << 3);
    EXPECT_TRUE(allCheck->isVisible());
    game.screenshot("settings_notices_en_1024");
    game.tap(settings, "CanvasTab_1");
    game.run(0.3);

    // Feedback and help are pages of their own; back returns to the main page.
    settings->SetFrameTab(E_SettingFrameTab::Feedback);
    game.run(0.3);
    game.tapAt(Driver::centerOf(Driver::find(settings, "SettingCanvas.FeedBackCanvs.ContentEdit")));
    const std::string feedback = "Lovely walls. " + std::string(100, 'x') + " نهاية";
    game.type(feedback);
    const auto sent = game.requestsOf([&] { game.tap(settings, "SettingCanvas.FeedBackCanvs.SendCanvs"); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 1115);
    EXPECT_EQ(sent[0].length(), 304);
    game.screenshot("settings_feedback_en_1024");
    game.tap(settings, "BackImg");
    EXPECT_EQ(settings->GetFrameTab(), E_SettingFrameTab::Main);

    settings->SetFrameTab(E_SettingFrameTab::Help);
    game.run(0.3);
    EXPECT_GT(settings->ui().Find<D_ListBox>("SettingCanvas.HelpCanvs.List.LangListBox")->Count(), 0);
    game.screenshot("settings_help_en_1024");
    settings->SetFrameTab(E_SettingFrameTab::SocialAccount);
    game.run(0.3);
    game.tap(settings, "BackImg");
    EXPECT_EQ(settings->GetFrameTab(), E_SettingFrameTab::AndroidAccount);
    game.screenshot("settings_account_en_1024");
}

TEST(Settings, TheLanguagePickerMarksTheCurrentLanguage) {
    Driver game;
    game.enterCity();
    LangFrame::Instance()->Show();  // nothing opens it in this edition
    game.run(0.5);
    auto* list = LangFrame::m_pThis->ui().Find<D_ListBox>("Box.List.LangListBox");
    ASSERT_EQ(list->Count(), 16);
    EXPECT_FALSE(Controls(list->Data(kEnglish - 1)).Find("ItemCanvs")->IsTouchEnable());
    EXPECT_TRUE(Controls(list->Data(kArabic - 1)).Find("ItemCanvs")->IsTouchEnable());
    EXPECT_EQ(Controls(list->Data(0)).GetText("ItemCanvs.LangLabel"), "CN");
    game.screenshot("language_picker_en_1024");
}

TEST(HelpCentre, TabsListTheAdviceAndAClosedSiegeOnlyTellsItsTime) {
    const DriverOptions options{.width = 1280, .height = 720, .language = "ar"};
    Driver game(options);
    game.enterCity();
    HelpFrame* help = OpenHelpFromTheCity(game);
    ASSERT_TRUE(IsShown(help));
    EXPECT_EQ(help->GetTab(), E_HelpFrameTab::Growth);
    game.screenshot("help_ar_1280");
    game.tap(help, "CanvasTab_4");
    game.run(0.3);
    EXPECT_EQ(help->GetTab(), E_HelpFrameTab::Resources);
    EXPECT_FALSE(Driver::find(help, "ListBox_1")->IsVisibleEx());

    // Entry 8 of the last tab leads to the monster siege, which is closed. Below the siege's battle power its entry
    // says what opens it; with the power there, it tells only when the monsters come.
    g_bMonsterAtk = false;
    g_strMonsterTime = "The monsters come at dusk.";
    const auto tapTheSiege = [&] {
        auto* list = help->ui().Find<D_ListBox>("ListBox_4");
        int found = 0;
        for (int row = 0; row < list->Count(); ++row) {
            D_Control* go = Controls(list->Data(row)).Find("GoBtn");
            if (go->getTag() != 8) continue;
            ++found;
            game.tap(go);
            game.run(0.3);
        }
        EXPECT_EQ(found, 1) << "the siege's entry";
        EXPECT_TRUE(help->IsShow());
        return Driver::toast();
    };
    EXPECT_EQ(tapTheSiege(), "تحتاج إلى قوة قتالية قدرها 1,500.");
    game.screenshot("help_resources_ar_1280");
    game.run(6);  // the toast fades
    game.withAccount([](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, 1500); });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= 1500; });
    game.tap(help, "CanvasTab_3");
    game.run(0.3);
    game.tap(help, "CanvasTab_4");
    game.run(0.3);
    EXPECT_EQ(tapTheSiege(), g_strMonsterTime);
}

void ExplainHonourAndInfo(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.tap(GameFrame::Instance(), "PlayerBaseInfo.HonorCanvs.Image");
    game.run(0.5);
    ASSERT_TRUE(IsShown(HonorInfoFrame::m_pThis));
    game.screenshot(Shot("honour", game, options));
    game.tap(HonorInfoFrame::m_pThis, "CloseImg");
    game.run(0.5);
    EXPECT_FALSE(HonorInfoFrame::m_pThis->IsShow());

    OpenSettings(game);
    InfoFrame::Instance()->Show(E_InfoType::Protection, g_pSettingFrame);  // nothing opens it in this edition
    game.run(0.5);
    game.screenshot(Shot("info", game, options));
    game.tap(InfoFrame::m_pThis, "CloseImg");
    game.run(0.5);
    EXPECT_TRUE(IsShown(g_pSettingFrame));
}

TEST(HonourAndInfo, ExplainAndReturnToTheirOwner) {
    ExplainHonourAndInfo({});
}

TEST(HonourAndInfo, ReadFromTheRightInArabic) {
    ExplainHonourAndInfo({.width = 1280, .height = 720, .language = "ar"});
}

class SettingsInEachWindow : public testing::TestWithParam<DriverOptions> {};

// Every caption of the main page fits its button in its own type, the short ones of the last row too.
TEST_P(SettingsInEachWindow, TheMainPageShrinksNoCaption) {
    Driver game(GetParam());
    game.enterCity();
    OpenSettings(game);
    game.screenshot(Shot("settings_main", game, GetParam()));
    EXPECT_THAT(ShrunkTexts(Driver::find(g_pSettingFrame, kMain)), testing::IsEmpty());
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
}

// The settings ask whether to bind the mail account that the player taps.
void AskToBindAMailAccount(Driver& game) {
    OpenSettings(game);
    game.tap(g_pSettingFrame, std::string(kMain) + ".OvkCanvs.SwitchCanvs");
    game.waitUntil([] { return g_pSettingFrame->GetFrameTab() == E_SettingFrameTab::AndroidAccount; });
    game.tap(g_pSettingFrame, "SettingCanvas.AccountAndroidMenuCanvas.ButtonCanvs.BindGPCanvs");
    game.waitUntil([] { return g_pSettingFrame->GetFrameTab() == E_SettingFrameTab::BindMail; });
    const auto* mails =
        g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.AccountBindCanvas.List.ListBoxAccountBind");
    game.waitUntil([&] { return mails->Count() > 0; });
    game.tap(Controls(mails->Data(0)).Find("ItemCanvas"));
    game.waitUntil([] { return AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::ConfirmBind); });
}

// A question gives way to a window that the game opens over it, and the screen that asked it stays closed rather than
// coming back beside the new window, where a later dialog would open over it instead of over the window on top.
TEST_P(SettingsInEachWindow, AQuestionGivesWayToAWindowOpeningOverItWithoutBringingBackTheSettings) {
    Driver game(GetParam());
    game.host().answer("getGmail", "stranger@example.org");
    game.enterCity();
    AskToBindAMailAccount(game);
    ASSERT_FALSE(IsShown(g_pSettingFrame)) << "the settings give way to their question";

    // The mail, as its notice opens it, comes over the question.
    g_pEmailFrame->Show();
    game.run(0.5);
    game.screenshot(Shot("question_gave_way", game, GetParam()));
    EXPECT_TRUE(IsShown(g_pEmailFrame));
    EXPECT_FALSE(IsShown(AlertFrame::m_pThis));
    EXPECT_FALSE(IsShown(g_pSettingFrame)) << "the settings came back beside the mail";
    game.tap(g_pEmailFrame, "CloseImg");
    game.run(0.5);
    EXPECT_FALSE(IsShown(g_pEmailFrame));
    EXPECT_FALSE(IsShown(g_pSettingFrame)) << "the settings came back after the mail";
    EXPECT_TRUE(IsShown(GameFrame::m_pThis));

    // Dismissed in its own right, the question still brings the settings back.
    AskToBindAMailAccount(game);
    game.tap(AlertFrame::m_pThis, "CloseImg");
    game.run(0.5);
    EXPECT_TRUE(IsShown(g_pSettingFrame));
}

INSTANTIATE_TEST_SUITE_P(Journeys, SettingsInEachWindow,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace

TEST(Settings, AfterAnyNumberOfLanguageChangesEachScreenHearsEachNoticeOnce) {
    InNewProcess([] {
        Driver game;
        game.enterCity();
        using NC::Cmd;
        const auto listeners = [] {
            std::vector<size_t> counts;
            for (const Cmd id : {Cmd::MeritWealthChanged, Cmd::ConsumptionScoreChanged, Cmd::CrystalChanged,
                                 Cmd::BackToLogin, Cmd::HeroHpSet, Cmd::HeroHpChanged})
                counts.push_back(NC::CmdMgr::GetInstance()->CountListeners(id));
            return counts;
        };
        const auto openEach = [&] {
            for (BaseFrame* screen :
                 std::initializer_list<BaseFrame*>{ItemShopFrame::Instance(), HeroTalentRefreshFrame::Instance(),
                                                   HeroTalentUpgradeFrame::Instance(), g_pBattleFrame}) {
                screen->Show();
                screen->Close(false);
            }
            game.run(0.3);
        };
        openEach();
        const std::vector<size_t> once = listeners();
        for (const uint8_t language : {kArabic, kEnglish, kArabic}) {
            GameLogic::Instance()->LangChange(language);
            game.waitUntil([] { return IsShown(GameFrame::m_pThis); });
            openEach();
            openEach();
            EXPECT_EQ(listeners(), once) << "in language " << int(language);
        }
        // A screen that outlives a change of language builds its controls again when it next shows.
        g_Lang = kEnglish;
        openEach();
        EXPECT_EQ(listeners(), once) << "rebuilt in place";
    });
}

namespace {

// The regional edition's settings: the push button leads to the help, since its notices come through the messenger,
// and the low-memory switch closes the messenger friends' panel with the chat before the game reloads.
TEST(Settings, RegionalThePushButtonHelpsAndTheLowMemorySwitchClosesTheFriendsPanel) {
    Driver game;
    game.enterCity();
    Settings().halvexEdition = true;
    OpenSettings(game);
    SettingFrame* settings = g_pSettingFrame;
    EXPECT_EQ(game.text(settings, std::string(kMain) + ".GCMCanvs.TxtLabel"), "Help");
    game.screenshot("settings_regional_en_1024");
    game.tap(settings, std::string(kMain) + ".GCMCanvs");
    game.run(0.3);
    EXPECT_EQ(settings->GetFrameTab(), E_SettingFrameTab::Help);
    EXPECT_TRUE(game.host().calls("RegGeTui").empty());
    game.tap(settings, "BackImg");
    game.run(0.3);

    SocialFrame::Instance()->Show();
    game.run(0.3);
    ASSERT_TRUE(IsShown(SocialFrame::m_pThis));
    const bool lowMemory = g_bLowConfig;
    game.tap(settings, std::string(kMain) + ".MidCanvs.LowCanvs");
    EXPECT_FALSE(IsShown(SocialFrame::m_pThis));
    EXPECT_NE(g_bLowConfig, lowMemory);
    Settings().halvexEdition = false;
}

}  // namespace
