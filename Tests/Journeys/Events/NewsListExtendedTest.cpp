// The extended activity page, which no screen opens: its lines of text and of prizes are laid out again for each
// choice from the same controls, and every kind of button leads to the screen or the page that it names.
#include <gmock/gmock.h>

#include "App/PlatformImpl.h"

#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Options.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/NewActivityExFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

namespace {

D_Canvas* Area() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(NewActivityExFrame::m_pThis, "CanvasInfo.CanvasContent.CommentListBox"));
    return list && list->Count() > 0 ? dynamic_cast<D_Canvas*>(list->Data(0)) : nullptr;
}

int Shown(const D_Canvas* canvas, int tag) {
    int count = 0;
    for (const D_Control* child : canvas->GetControls()) count += child->isVisible() && child->getTag() == tag;
    return count;
}

constexpr int kStrong = 25'000;  // past what the team defence asks, the highest of the buttons' gates

// A button of the page by the place that its label keeps, whichever pooled control serves it now.
D_Control* Numbered(D_Canvas* buttons, int index) {
    for (D_Control* child : buttons->GetControls()) {
        const D_Control* label = child->isVisible() ? Controls(child).FindOptional("Label") : nullptr;
        if (label && label->getTag() == index) return child;
    }
    return nullptr;
}

struct Jump {
    const char* what;
    int activity;
    int button;
    std::function<bool()> opened;  // for a button that opens a screen
    std::function<void(Driver&)> back;  // the way back, when it is not the back key
    const char* browser = nullptr;  // the host's call, for a button that opens a page
    const char* page = nullptr;
};

class NewsListExtended : public testing::TestWithParam<DriverOptions> {};

TEST_P(NewsListExtended, AChoiceLaysOutItsLinesFromTheSameControlsAndItsButtonsLeadOn) {
    DriverOptions options = GetParam();
    options.editServer = [](server::Options& server) { server.news = true; };
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Tester");  // so strong a player would be asked for one first
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
            server::setPower(account, server::PowerSource::Buildings, kStrong);
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return StaticDB::Instance()->GetActivityInfoEx(0) != nullptr; });
    NewActivityExFrame::Instance()->Show();
    game.waitUntil([] { return IsShown(NewActivityExFrame::m_pThis); });
    game.run(0.5);
    NewActivityExFrame* frame = NewActivityExFrame::m_pThis;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(frame, "CanvasInfo.CanvasLeft.ActivityListBox"));
    ASSERT_EQ(list->Count(), 3);
    const D_Canvas* area = Area();
    ASSERT_TRUE(area);
    EXPECT_EQ(Shown(area, 1), 2) << "two lines of text";
    const engine::Rect view = Driver::find(frame, "CanvasInfo.CanvasContent.CommentListBox")->getWorldBoundingBox();
    for (const D_Control* line : area->GetControls()) {
        if (!line->isVisible() || line->getTag() != 1) continue;
        const engine::Rect box = line->getWorldBoundingBox();
        EXPECT_GE(box.minX(), view.minX() - 1) << "a line keeps within the page";
        EXPECT_LE(box.maxX(), view.maxX() + 1) << "a line keeps within the page";
    }
    EXPECT_EQ(Shown(area, 2), 7) << "seven prizes";
    auto* buttons = dynamic_cast<D_Canvas*>(Driver::find(frame, "CanvasInfo.CanvasContent.CanvasBtn"));
    EXPECT_EQ(Shown(buttons, 3), 3);
    const size_t made = area->GetControls().size() + buttons->GetControls().size();
    game.screenshot("news_extended_" + options.shotSuffix());

    for (int again = 0; again < 2; ++again) game.tap(Controls(list->Data(0)).Find("ItemCanvas"));
    EXPECT_EQ(area->GetControls().size() + buttons->GetControls().size(), made) << "the same controls serve again";
    EXPECT_EQ(Shown(area, 2), 7);

    // Every kind of button, each on the event where it belongs: the screen that it names opens in the page's place,
    // or the page in a browser over it. The way back from a screen leads home, whence the page is opened again.
    ASSERT_GE(GetMainPlayer()->GetBattlePower(), static_cast<uint32_t>(kStrong));
    ASSERT_GT(GetMainPlayer()->GetBuildingNumByID(kHeroAltar), 0);
    const auto closeHeroes = [](Driver& game) { game.tap(HeroFrame::m_pThis, "CloseImg"); };
    const auto closeShop = [](Driver& game) { game.tap(ShopFrame::m_pThis, "CloseImg"); };
    const std::vector<Jump> jumps{
        {"heroes", 0, 0, [] { return IsShown(HeroFrame::m_pThis) && HeroFrame::m_pThis->GetCurTab() == E_HeroFrameTab_Recruit; }, closeHeroes},
        {"champion", 0, 1, [] { return IsShown(HeroFrame::m_pThis) && HeroFrame::m_pThis->GetCurTab() == E_HeroFrameTab_Info; }, closeHeroes},
        {"gems", 0, 2, [] { return IsShown(ShopFrame::m_pThis); }, closeShop},
        {"dungeons", 1, 0, [] { return IsShown(DungenMainFrame::m_pThis); }},
        {"team_dungeon", 1, 1, [] { return IsShown(TeamDungeonFrame::m_pThis); }},
        {"rules", 1, 2, nullptr, nullptr, "openBrowserSkip", "/pages/events?event=dungeons"},
        {"team_defence", 2, 0, [] { return IsShown(TeamDefendFrame::m_pThis); }},
        {"siege", 2, 1, [] { return IsShown(DefensiveBattleFrame::s_pThis); }},
        {"guide", 2, 2, nullptr, nullptr, "browserToJump", "/pages/events?event=sieges"},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.what);
        game.tap(Controls(list->Data(jump.activity)).Find("ItemCanvas"));
        game.run(0.2);
        if (jump.button == 0) game.screenshot("news_extended_" + std::to_string(jump.activity) + "_" + options.shotSuffix());
        D_Control* button = Numbered(buttons, jump.button);
        ASSERT_TRUE(button);
        if (jump.browser) {
            const size_t before = game.host().calls(jump.browser).size();
            game.tap(button);
            const auto& pages = game.host().calls(jump.browser);
            ASSERT_EQ(pages.size(), before + 1);
            EXPECT_THAT(pages.back().at(0), testing::HasSubstr(jump.page));
            PlatformImpl::getInstance()->WebColosedNotice();  // as the host tells when the browser closes
            game.run(0.3);
            EXPECT_TRUE(IsShown(NewActivityExFrame::m_pThis));
            continue;
        }
        game.tap(button);
        game.waitUntil(jump.opened);
        game.run(0.5);
        if (options.width == 1280) game.screenshot("news_extended_" + std::string(jump.what) + "_" + options.shotSuffix());
        if (jump.back) jump.back(game);
        else game.pressBack();
        game.waitUntil([&] { return !jump.opened() && IsShown(GameFrame::m_pThis); });
        NewActivityExFrame::Instance()->Show();
        game.waitUntil([] { return IsShown(NewActivityExFrame::m_pThis); });
        game.run(0.3);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsListExtended,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
