// A hero posted at the Hero Post stays on it through a new login: the one that a change of language makes, in the
// same run of the game, as well as the next start; also while the hero lies recovering from a fight, and when the
// heroes' list comes only after the city has been shown, as on a slow link.
#include <gmock/gmock.h>

#include <deque>
#include <memory>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Engine/Touch.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/CNetClient.h"
#include "Net/Messages/Hero.h"
#include "Net/NetMessage.h"
#include "Server/Features/Heroes.h"
#include "Support/ArmySteps.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/City/SettingFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_ListBox.h"

namespace {

// The hero that the client shows on the Hero Post, by both of its records: the post's and the hero's.
int HeroOnThePost() {
    const Building* post = GetMainPlayer()->FindBuilding(BuildingKind::HeroSite);
    if (!post) return -1;
    const int stored = post->GetStored();
    const Hero* hero = stored > 0 ? GetMainPlayer()->GetHeroById(stored) : nullptr;
    return hero && hero->GetSiteBuildingId() == static_cast<int>(post->GetID()) ? stored : 0;
}

// A link that keeps the heroes' list back while `held` is set, and then hands it over after what came meanwhile. It
// shares the flag, since the link outlives the step that wrapped it.
class HeroesHeldBack final : public INetClient {
public:
    HeroesHeldBack(std::unique_ptr<INetClient> link, std::shared_ptr<const bool> held)
        : m_link(std::move(link)), m_held(std::move(held)) {}
    void SetHost(const std::string& host, uint16_t port) override { m_link->SetHost(host, port); }
    bool Connect(int timeoutSeconds) override { return m_link->Connect(timeoutSeconds); }
    void DisConnect() override { m_link->DisConnect(); }
    Status GetStatus() const override { return m_link->GetStatus(); }
    bool SendMsg(std::span<const uint8_t> message) override { return m_link->SendMsg(message); }
    std::optional<net::CMsg> PickMsg() override {
        if (!*m_held && !m_kept.empty()) {
            net::CMsg kept = std::move(m_kept.front());
            m_kept.pop_front();
            return kept;
        }
        std::optional<net::CMsg> message = m_link->PickMsg();
        if (!message || !*m_held || message->id() != MSG_RESP_HEROINFO::kId) return message;
        m_kept.push_back(std::move(*message));
        return std::nullopt;
    }

private:
    std::unique_ptr<INetClient> m_link;
    std::shared_ptr<const bool> m_held;
    std::deque<net::CMsg> m_kept;
};

// Changes the language from the settings, which logs in again. With `heroesLate` the heroes' list of that login
// arrives only once the city is shown again.
void ChangeLanguage(Driver& game, int language, bool heroesLate = false) {
    game.tap(GameFrame::Instance(), "CanvasAttack.SettingsCanvas");
    game.waitUntil([] { return IsShown(g_pSettingFrame); });
    game.tap(g_pSettingFrame, "SettingCanvas.MainCanvas.MidCanvs.LangCanvs");
    game.run(0.3);
    auto* list = g_pSettingFrame->ui().Find<D_ListBox>("SettingCanvas.MainCanvas.LanListCanvs.LangListBox");
    ASSERT_EQ(list->Count(), 1);
    const auto held = std::make_shared<bool>(heroesLate);
    bool left = false;  // the city, for the loading
    // Tapped by hand, so that no frame runs before the links are watched.
    const engine::Point choice = Driver::centerOf(Controls(list->Data(0)).In("ItemCanvs").Root());
    engine::TouchDispatcher::instance().press(choice);
    game.frame();
    engine::TouchDispatcher::instance().lift(choice);
    game.waitUntil(
        [&] {
            // Each new link of the login is wrapped before it has handed anything over.
            if (*held && g_pNetClient && !dynamic_cast<HeroesHeldBack*>(g_pNetClient.get()))
                g_pNetClient = std::make_unique<HeroesHeldBack>(std::move(g_pNetClient), held);
            left = left || GameLogic::Instance()->GetState() != E_Game_State::Home;
            return left && GameLogic::Instance()->GetState() == E_Game_State::Home && g_Lang == language &&
                   IsShown(GameFrame::m_pThis);
        },
        60);
    if (heroesLate) {
        const Building* post = GetMainPlayer()->FindBuilding(BuildingKind::HeroSite);
        ASSERT_TRUE(post);
        ASSERT_EQ(GetMainPlayer()->GetHeroById(post->GetStored()), nullptr) << "the city is shown before the heroes";
        EXPECT_GT(post->GetStored(), 0) << "the post keeps its hero while the heroes' list is on its way";
        *held = false;
    }
    game.run(2);
}

struct Case {
    DriverOptions options;
    bool fell;        // the hero fell in a fight before the new login
    bool heroesLate;  // the new login's heroes arrive after the city is shown
};

class PostedHero : public testing::TestWithParam<Case> {};

TEST_P(PostedHero, StaysOnThePostThroughANewLogin) {
    InNewProcess([] {
        Driver game(GetParam().options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PostTheFirstHero(account);
            if (!GetParam().fell) return;
            for (const auto& [id, hero] : server::heroesOf(account)) server::heroesFell(account, {id});
        });
    });
    Driver game(GetParam().options);
    game.enterCity();
    game.run(1);
    const int hero = HeroOnThePost();
    ASSERT_GT(hero, 0) << "the next start shows the hero on the post";
    const int first = g_Lang;
    ChangeLanguage(game, first == kLangArabic ? kLangEnglish : kLangArabic, GetParam().heroesLate);
    EXPECT_EQ(HeroOnThePost(), hero) << "after the new login of a change of language";
    game.screenshot("posted_hero_after_language_" + GetParam().options.shotSuffix() + (GetParam().fell ? "_fell" : "") +
                    (GetParam().heroesLate ? "_late" : ""));
    // The post's window shows the hero on it, as the server has it.
    const Building* post = GetMainPlayer()->FindBuilding(BuildingKind::HeroSite);
    ASSERT_TRUE(post);
    TapBuildingButton(game, *post, "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(IsShown(HeroSiteFrame::m_pThis));
    EXPECT_EQ(Driver::find(HeroSiteFrame::m_pThis, "CanvasMain.TopCanvs.HeroCanvas")->getTag(), hero);
    game.tap(HeroSiteFrame::m_pThis, "CloseImg");
    game.run(0.5);
    ChangeLanguage(game, first, GetParam().heroesLate);
    EXPECT_EQ(HeroOnThePost(), hero) << "and back";
}

// As the stranger had it: the tutorial posts the hero, then the language changes.
TEST(PostedHeroOfTheTutorial, StaysOnThePostWhenTheLanguageChanges) {
    Driver game({.width = 1024, .height = 768, .tutorial = true});
    game.enterCity();
    WalkFirstTimeSteps(game);
    // The spell's, the hall's and the post's guides, followed by taps: the last posts the first hero.
    for (const int32_t bit : {GuideSub_Magic, GuideSub_HeroAltar, GuideSub_HeroSite}) {
        game.waitUntil([] { return StepManager::Instance()->GetCurGuideFrame() != nullptr; }, 30);
        ASSERT_EQ(StepManager::Instance()->GetCurGuideFrame()->GetGuideBit(), bit);
        FollowGuide(game);
    }
    SkipFirstGuides(game);
    game.run(2);
    // The buildings of the first guides lift the battle power past the point of asking for a name.
    if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
    const int hero = HeroOnThePost();
    ASSERT_GT(hero, 0) << "the tutorial posted the hero";
    ChangeLanguage(game, kLangArabic);
    EXPECT_EQ(HeroOnThePost(), hero) << "after the new login of a change of language";
    game.screenshot("posted_hero_tutorial_ar_1024");
}

INSTANTIATE_TEST_SUITE_P(Windows, PostedHero,
                         testing::Values(Case{{.width = 1280, .height = 720}, false, false},
                                         Case{{.width = 1024, .height = 768, .language = "ar"}, false, false},
                                         Case{{.width = 1024, .height = 768, .language = "ar"}, true, false},
                                         Case{{.width = 1280, .height = 720}, false, true},
                                         Case{{.width = 1024, .height = 768, .language = "ar"}, false, true}));

}  // namespace
