// A bar of tabs shows which page is open: one tab of each shown bar wears the chosen look, in colour, and the others
// their plain look. Pages that lend a bar's places to tabs of their own, as the hero screen's feeding page takes the
// place of the runes' tab, show them with nothing left of the look the other page gave that place. Every form as it
// opens, and a table of the pages that a form's own taps reach, in both languages.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "Journeys/FirstHour/FormWalk.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Gates.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/FormBase.h"

namespace {

struct ShownTab {
    std::string caption;
    bool chosen = false;
    bool grey = false;
};

bool AnyGrey(const engine::Node& node) {
    if (const auto* image = dynamic_cast<const D_Image*>(&node); image && image->isVisible() && image->IsGray())
        return true;
    for (const engine::Node* child : node.getChildren())
        if (child->isVisible() && AnyGrey(*child)) return true;
    return false;
}

// The shown tabs under `node` by bar: controls side by side that each hold a plain and a chosen look.
void CollectBars(const engine::Node& node, std::vector<std::vector<ShownTab>>& bars) {
    std::vector<ShownTab> bar;
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const Controls tab(const_cast<D_Control*>(dynamic_cast<const D_Control*>(child)));
        const D_Control* chosenLook = tab ? tab.FindOptional("ImgSelected") : nullptr;
        const D_Control* plainLook = tab ? tab.FindOptional("Img") : nullptr;
        if (chosenLook && plainLook && chosenLook->getParent() == child && plainLook->getParent() == child) {
            const auto* caption = tab.FindOptional<D_Label>("Label");
            bar.push_back({.caption = caption ? caption->GetText() : tab.Root()->GetName(),
                           .chosen = chosenLook->isVisible() && !plainLook->isVisible(),
                           .grey = AnyGrey(*child)});
            continue;
        }
        CollectBars(*child, bars);
    }
    if (bar.size() >= 2) bars.push_back(std::move(bar));
}

std::string Describe(const std::vector<ShownTab>& bar) {
    std::string words;
    for (const ShownTab& tab : bar)
        words += Format(" \"%s\"%s%s", tab.caption, tab.chosen ? " chosen" : "", tab.grey ? " grey" : "");
    return words;
}

// Every bar of the form shows one chosen tab in colour, the others plain. With `someChosen` false a bar may show
// none chosen, as a form shows its bar before its first page is picked.
int CheckBars(const std::string& where, const FormBase& form, bool someChosen = true) {
    std::vector<std::vector<ShownTab>> bars;
    CollectBars(*form.GetFrame()->GetRoot(), bars);
    for (const auto& bar : bars) {
        const auto chosen = std::ranges::count_if(bar, &ShownTab::chosen);
        if (someChosen) {
            EXPECT_EQ(chosen, 1) << where << ":" << Describe(bar);
        } else {
            EXPECT_LE(chosen, 1) << where << ":" << Describe(bar);
        }
        for (const ShownTab& tab : bar)
            EXPECT_FALSE(tab.chosen && tab.grey) << where << ": the chosen tab is grey:" << Describe(bar);
    }
    return static_cast<int>(bars.size());
}

class ChosenTab : public testing::TestWithParam<std::string> {
protected:
    DriverOptions options{.width = 1024, .height = 768, .language = GetParam()};
};

TEST_P(ChosenTab, EveryFormAsItOpensShowsOneChosenTabInColour) {
    Driver game(options);
    int bars = 0;
    EachCatalogForm(game, [&](const char* name, FormBase& form) {
        if (dynamic_cast<BareWindow*>(&form)) return;  // a window without its screen shows every look of its layout
        bars += CheckBars(name, form, false);
    });
    EXPECT_GT(bars, 10);
}

// The hero screen's pages, each reached by the taps a player makes, and the book form that its feeding page leads to.
TEST_P(ChosenTab, EachPageOfTheHeroScreenShowsItsOwnTabChosen) {
    constexpr int kHero = 1;  // line 211, of a new account
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([&](server::Account& account) {
            server::giveName(account, "Tester");
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    ASSERT_FALSE(IsOpen(Way::Runes)) << "the hero page's runes' tab should be shut, and grey, for this walk";
    HeroFrame* heroes = HeroFrame::Instance();

    ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(game));
    EXPECT_EQ(CheckBars("the grid", *heroes), 1);
    ASSERT_NO_FATAL_FAILURE(OpenTheHeroPage(game, kHero));
    EXPECT_EQ(CheckBars("the hero page", *heroes), 1);
    game.tap(heroes, "CanvasTab_2");
    game.run(0.3);
    EXPECT_EQ(CheckBars("the hero page's attributes", *heroes), 1);
    EXPECT_TRUE(Controls(heroes->GetFrame()).Find<D_Image>("CanvasTab_3.Img")->IsGray()) << "the runes' tab";
    game.tap(heroes, "CanvasTab_1");
    game.run(0.3);

    game.tap(heroes, "HeroInfoCanvs.RightCanvs.BaseInfoCanvs.SkillInfoCanvs.UpgradeCanvs");
    game.run(0.3);
    ASSERT_TRUE(Driver::find(heroes, "HeroDevourCanvs")->isVisibleInTree());
    game.screenshot("firsthour_chosen_tab_feeding_" + options.shotSuffix());
    EXPECT_EQ(CheckBars("the feeding page", *heroes), 1);
    for (int number = 1; number <= 3; ++number)
        EXPECT_FALSE(AnyGrey(*Driver::find(heroes, Format("CanvasTab_%d", number)))) << "tab " << number;
    EXPECT_TRUE(Driver::find(heroes, "CanvasTab_3.ImgSelected")->isVisible());

    for (const int tab : {1, 2}) {
        game.tap(heroes, Format("CanvasTab_%d", tab));
        game.run(0.5);
        HeroHandleFrame* books = HeroHandleFrame::Instance();
        ASSERT_TRUE(IsShown(books)) << "tab " << tab;
        EXPECT_EQ(CheckBars(Format("the books from tab %d", tab), *books), 1);
        EXPECT_TRUE(Driver::find(books, Format("CanvasTab_%d.ImgSelected", tab))->isVisible()) << tab;
        game.tap(books, "CanvasTab_3");
        game.run(0.5);
        ASSERT_TRUE(IsShown(heroes));
        EXPECT_EQ(CheckBars(Format("the feeding page again from tab %d", tab), *heroes), 1);
    }

    game.tap(heroes, "SkillBackImg");
    game.run(0.3);
    EXPECT_EQ(CheckBars("the hero page again", *heroes), 1);
    EXPECT_TRUE(Controls(heroes->GetFrame()).Find<D_Image>("CanvasTab_3.Img")->IsGray()) << "the runes' tab";
}

INSTANTIATE_TEST_SUITE_P(Languages, ChosenTab, testing::Values("en", "ar"));

}  // namespace
