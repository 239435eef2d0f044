// The activities. The screen opens by itself with the login's first answer, and again each time that the city's
// button is tapped; a tier of the days of play is claimed once, for gems and items; and the go-button of the gathering
// of heroes leads to the hero screen's recruiting, from which the city is reached again.
#include <gmock/gmock.h>

#include "App/AuthManager.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Journeys/FirstHour/WaySteps.h"
#include "Model/Player.h"
#include "Server/Features/Activities.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/WayLook.h"

namespace {

constexpr const char* kList = "CanvasActivity.ListBox";
constexpr const char* kTake = "CanvasReward.CanvasLeft.CanvasTake";

InternalActivityFrame* Screen() {
    return InternalActivityFrame::m_pThis;
}

// The row of the list whose title reads so.
D_Control* RowTitled(const std::string& title) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kList));
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        if (row.GetText("CanvasItem.LabelTitle") == title) return row.Find("CanvasItem");
    }
    return nullptr;
}

std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kList));
    for (int index = 0; list && index < list->Count(); ++index)
        titles.push_back(Controls(list->Data(index)).GetText("CanvasItem.LabelTitle"));
    return titles;
}

// Drags the list until the row lies wholly in its view, as a player scrolls to it.
void ScrollTo(Driver& game, const D_Control* row) {
    const D_Control* list = Driver::find(Screen(), kList);
    const auto inView = [&] {
        const engine::Rect view = list->getWorldBoundingBox(), box = row->getWorldBoundingBox();
        return box.minY() >= view.minY() && box.maxY() <= view.maxY();
    };
    const engine::Point middle = Driver::centerOf(list);
    for (int pull = 0; pull < 8 && !inView(); ++pull) {
        game.drag(middle, {middle.x, middle.y + 120}, 0.6);
        game.run(0.5);
    }
    ASSERT_TRUE(inView());
}

void OpenTheList(Driver& game) {
    game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
    game.waitUntil([] { return IsShown(Screen()); });
    game.run(0.5);
}

class Activities : public testing::TestWithParam<DriverOptions> {};

TEST_P(Activities, OpenTwiceFromTheCityClaimATierOnceAndFollowAGoButton) {
    DriverOptions options = GetParam();
    options.activities = true;
    const bool arabic = options.language == "ar";
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
            PlaceBesideTheKeep(account, {.baseId = kJewelHouse, .level = 1});
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    // The login's first answer shows the list: the claimable days of play first, the web activity last.
    game.waitUntil([] { return IsShown(Screen()); });
    game.run(0.5);
    const std::string days = arabic ? "أيام اللعب" : "Days of Play";
    const std::string gathering = arabic ? "اجمع الأبطال" : "Gather Heroes";
    const std::vector<std::string> titles = Titles();
    ASSERT_EQ(titles.size(), 7u) << "the first purchase, five activities and the web activity";
    EXPECT_EQ(titles.back(), arabic ? "فعاليات على الإنترنت" : "Online Events");
    EXPECT_TRUE(titles[0] == days || titles[1] == days) << "with the bingo's free stamp, ahead of those with nothing";
    EXPECT_TRUE(Controls(RowTitled(days)).Find("CanvasTip")->isVisible());
    EXPECT_FALSE(Controls(RowTitled(gathering)).Find("CanvasTip")->isVisible());
    EXPECT_NE(Controls(RowTitled(days)).GetText("CanvasTime.LabelTime_2"), "");
    EXPECT_TRUE(Driver::find(GameFrame::m_pThis, "NewActivityExCanvas.ImgBk")->isVisible()) << "the badge lights";
    game.screenshot("activities_list_" + options.shotSuffix());
    game.tap(Screen(), "CloseImg");
    game.waitUntil([] { return !IsShown(Screen()); });
    // The city's button marks what the list marks with the red dot of the other buttons' counts, on its corner.
    {
        const auto* dot = dynamic_cast<const D_Image*>(Driver::find(GameFrame::m_pThis, "NewActivityExCanvas.ImgBk"));
        const auto* count = dynamic_cast<const D_Image*>(
            Driver::find(GameFrame::m_pThis, "CanvasAttack.AchievementsCanvas.NumCanvas.Img"));
        ASSERT_TRUE(dot && count);
        EXPECT_EQ(dot->GetImage(), count->GetImage());
        const engine::Rect button = Driver::find(GameFrame::m_pThis, "NewActivityExCanvas")->getWorldBoundingBox();
        const engine::Rect mark = dot->getWorldBoundingBox();
        EXPECT_TRUE(button.intersects(mark) && mark.maxY() > button.maxY() - 8) << "on the button's top corner";
        game.screenshot("activities_dot_" + options.shotSuffix());
    }

    // The city's button asks again and shows the answer, each time.
    for (int time = 0; time < 2; ++time) {
        game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
        game.waitUntil([] { return IsShown(Screen()); });
        if (time == 0) {
            game.tap(Screen(), "CloseImg");
            game.waitUntil([] { return !IsShown(Screen()); });
        }
    }

    // The days of play: the first tier is reached and taken once.
    game.tap(RowTitled(days));
    game.run(0.5);
    EXPECT_TRUE(Driver::find(Screen(), "CanvasReward")->isVisible());
    EXPECT_EQ(Driver::text(Screen(), "CanvasReward.CanvasLeft.CanvasProgress.Label"), "0/1");
    game.screenshot("activities_tiers_" + options.shotSuffix());
    const int64_t gems = GetMainPlayer()->GetCredit();
    game.tap(Screen(), kTake);
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    game.run(2);
    game.screenshot("activities_claimed_" + options.shotSuffix());
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; });
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return !IsShown(GetRewardFrame::m_pThis); });
    game.run(0.5);
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems + 20);
    game.withAccount([](server::Account& account) { EXPECT_EQ(server::itemCount(account, 10), 2); });
    // The reveal brings the events back, drawn beneath it while it stood; closed and opened again from the city, the
    // list shows the days of play taken.
    ASSERT_TRUE(IsShown(Screen())) << "the reveal left the bare city";
    game.tap(Screen(), "CloseImg");
    game.waitUntil([] { return !IsShown(Screen()); });
    game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
    game.waitUntil([] { return IsShown(Screen()); });
    game.run(0.5);
    // Taken, the days of play sort after the others, at the foot of the list.
    game.tap(Controls(RowTitled(days)).Find("LabelTitle"));
    game.run(0.5);
    EXPECT_FALSE(Driver::find(Screen(), kTake)->IsEnabled()) << "nothing more to take";

    // The rules, then back to the list, where the badge of the days of play is out.
    game.tap(Screen(), "CanvasReward.CanvasLeft.CanvasRule");
    game.run(0.5);
    EXPECT_TRUE(Driver::find(Screen(), "ItemInfoAlert.CanvasRule")->isVisible());
    game.screenshot("activities_rules_" + options.shotSuffix());
    game.tap(Screen(), "ItemInfoAlert.CloseImg");
    game.tap(Screen(), "BackImg");
    game.run(0.3);
    EXPECT_FALSE(Controls(RowTitled(days)).Find("CanvasTip")->isVisible());

    // The gathering of heroes: its go-button leads to the hero screen's recruiting.
    game.tap(RowTitled(gathering));
    game.run(0.5);
    EXPECT_TRUE(Driver::find(Screen(), "CanvasReward.CanvasLeft.CanvasHero")->isVisible());
    EXPECT_EQ(Driver::text(Screen(), "CanvasReward.CanvasLeft.CanvasTip.LabelTip_1"),
              arabic ? "بقي 1 من الأبطال لبلوغ المستوى 1" : "Heroes still to gather: 1, for level 1");
    game.screenshot("activities_heroes_" + options.shotSuffix());
    game.tap(Screen(), "CanvasReward.CanvasLeft.CanvasHero.CanvasSkip");
    game.waitUntil([] { return IsShown(HeroFrame::m_pThis); });
    EXPECT_FALSE(IsShown(Screen()));
    EXPECT_EQ(HeroFrame::m_pThis->GetCurTab(), E_HeroFrameTab_RecruitList);
    game.run(0.5);
    game.screenshot("activities_went_" + options.shotSuffix());
    game.tap(HeroFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HeroFrame::m_pThis) && IsShown(GameFrame::m_pThis); });

    // The training of heroes: its go-button leads to the hero screen's first page.
    OpenTheList(game);
    D_Control* training = RowTitled(arabic ? "درّب الأبطال" : "Train Heroes");
    ASSERT_TRUE(training);
    ASSERT_NO_FATAL_FAILURE(ScrollTo(game, training));
    game.tap(training);
    game.run(0.5);
    ASSERT_TRUE(Driver::find(Screen(), "CanvasReward.CanvasLeft.CanvasHero")->isVisible());
    game.tap(Screen(), "CanvasReward.CanvasLeft.CanvasHero.CanvasSkip");
    game.waitUntil([] { return IsShown(HeroFrame::m_pThis); });
    EXPECT_FALSE(IsShown(Screen()));
    EXPECT_EQ(HeroFrame::m_pThis->GetCurTab(), E_HeroFrameTab_Main);
    game.tap(HeroFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HeroFrame::m_pThis) && IsShown(GameFrame::m_pThis); });

    // The online events open their page in the game's browser, signed for the account.
    OpenTheList(game);
    D_Control* online = RowTitled(arabic ? "فعاليات على الإنترنت" : "Online Events");
    ASSERT_TRUE(online);
    ASSERT_NO_FATAL_FAILURE(ScrollTo(game, online));
    const size_t opened = game.host().calls("openBrowserSkip").size();
    game.tap(online);
    game.run(0.5);
    EXPECT_FALSE(IsShown(Screen()));
    const auto& pages = game.host().calls("openBrowserSkip");
    ASSERT_EQ(pages.size(), opened + 1);
    EXPECT_THAT(pages.back().at(0), testing::HasSubstr(UrlEncode(AuthManager::Instance()->GetAccessKey())));
}

// Before the Hall of Heroes stands, the way from the gathering of heroes to the hero screen is grey and says what opens
// it, as its tap says; the take beside it says what it waits for in words that keep to its own width.
TEST_P(Activities, WithoutTheHallOfHeroesTheGatheringsGoIsGreyAndSaysWhatOpensIt) {
    DriverOptions options = GetParam();
    options.activities = true;
    const bool arabic = options.language == "ar";
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return IsShown(Screen()); });
    game.run(0.5);
    D_Control* gathering = RowTitled(arabic ? "اجمع الأبطال" : "Gather Heroes");
    ASSERT_TRUE(gathering);
    ASSERT_NO_FATAL_FAILURE(ScrollTo(game, gathering));
    // Its earned chests wait for the Trading Post and the Forge: the list's row names both before it is opened, from
    // the Keep level that the later one waits for, so that building the first uncovers no second gate.
    EXPECT_EQ(WhatOpensBeside(Controls(gathering).Find("LabelTitle")),
              arabic ? "يُفتح مع دار التجارة والمسبك، ابتداءً من مستوى حصن الجمر 6"
                     : "Opens with the Trading Post and the Forge, from Ember Keep level 6");
    game.screenshot("activities_list_shut_" + options.shotSuffix());
    game.tap(gathering);
    game.run(0.5);
    D_Control* go = Driver::find(Screen(), "CanvasReward.CanvasLeft.CanvasHero.CanvasSkip");
    ASSERT_TRUE(go->isVisible());
    EXPECT_TRUE(AnyGrey(go));
    EXPECT_EQ(WhatOpensBeside(go), arabic ? "يُفتح مع قاعة الأبطال، ابتداءً من مستوى حصن الجمر 3"
                                          : "Opens with the Hall of Heroes, from Ember Keep level 3");
    EXPECT_TRUE(ShrunkTexts(Screen()->ui().Root()).empty())
        << testing::PrintToString(ShrunkTexts(Screen()->ui().Root()));
    // Each button's words keep off the other button's.
    D_Control* take = Driver::find(Screen(), "CanvasReward.CanvasLeft.CanvasHero.CanvasTake");
    for (const auto& [holder, other] : {std::pair{go, take}, std::pair{take, go}}) {
        for (engine::Node* child : holder->getChildren()) {
            const auto* words = dynamic_cast<D_Label*>(child);
            if (!words || !words->isVisible() || words->GetText() != WhatOpensBeside(holder)) continue;
            EXPECT_FALSE(words->getWorldBoundingBox().intersects(other->getWorldBoundingBox())) << words->GetText();
        }
    }
    game.screenshot("activities_heroes_shut_" + options.shotSuffix());
    game.tap(go);
    game.run(0.3);
    EXPECT_EQ(Driver::toast(), arabic ? "ابنِ قاعة الأبطال أولًا." : "Build the Hall of Heroes first.");
    EXPECT_TRUE(IsShown(Screen()));
    EXPECT_FALSE(IsShown(HeroFrame::m_pThis));
}

INSTANTIATE_TEST_SUITE_P(Windows, Activities,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
