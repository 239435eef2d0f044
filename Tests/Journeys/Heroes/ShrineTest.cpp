// The hero shrine, from the city's drawer: its main page waits for the handbook, and two duplicates of a line are
// offered up on its activation page; the line's power stays risen after a restart.
#include <gmock/gmock.h>

#include "Data/Records/Hero.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Server/Features/Role.h"
#include "Server/Features/Heroes.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kLine = 441;       // of quality 2, three of them
constexpr int kStronger = 443;   // its third star
constexpr int kLineName = 102220;
constexpr const char* kList = "CanvasMain.HeroListBoxCanvs.HeroListBox";
constexpr const char* kMatters = "CanvasUpgrade.ListBoxCanvs.HeroListBox";

void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // Its heroes lift the battle power past 500, where the game would ask for a name first.
        server::giveName(account, "Tester");
        server::addHero(account, kStronger);
        server::addHero(account, kLine);
        server::addHero(account, kLine);
    });
    game.run(1);
}

HeroShrineFrame* Screen() {
    return HeroShrineFrame::Instance();
}

int LineHeroes() {
    return static_cast<int>(std::ranges::count_if(std::views::values(GetMainPlayer()->GetHeroes()), [](const Hero* hero) {
        return static_cast<int>(hero->GetHeroInfo()->NameID) == kLineName;
    }));
}

// The main page says what its list is, and the rows that its box shows are whole ones.
void ExpectIntroAndWholeRows() {
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.LabelIntro"), GetTextInfo(TextId(173731)));
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kList));
    ASSERT_GE(list->Count(), 2);
    const engine::Rect box = list->getWorldBoundingBox();
    for (int row = 0; row < 2; ++row) {
        const engine::Rect cell =
            Controls(static_cast<D_Control*>(list->Data(row))).Find("HeroCanvs_1")->getWorldBoundingBox();
        EXPECT_GE(cell.minY(), box.minY() - 1) << "row " << row << " is cut at the bottom of its box";
        EXPECT_LE(cell.maxY(), box.maxY() + 1) << "row " << row;
    }
}

class Shrine : public HeroCase {
protected:
    explicit Shrine(DriverOptions options = {}, FirstLife life = FirstLife::Here)
        : HeroCase(std::move(options), Prepare, life) {}

    void open() {
        game->tap(GameFrame::Instance(), "ShowHiddenBtn");
        game->run(0.4);
        game->tap(GameFrame::Instance(), "HiddenBtnCanvas.HeroShrineCanvas");
        game->waitUntil([] { return IsShown(Screen()) && Driver::find(Screen(), "CanvasMain")->isVisible(); });
        game->run(0.5);
    }
};

struct WideArabicShrine : Shrine {
    WideArabicShrine() : Shrine({.width = 1280, .height = 720, .language = "ar"}) {}
};

struct RestartedShrine : Shrine {
    RestartedShrine() : Shrine({}, FirstLife::Apart) {}
};

}  // namespace

TEST_F(RestartedShrine, TwoDuplicatesAreOfferedAndTheLineKeepsItsPower) {
    liveFirst([&] {
        open();
        game->screenshot("heroes_shrine_" + options.shotSuffix());
        ExpectIntroAndWholeRows();
        auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kList));
        ASSERT_GT(list->Count(), 0);
        // Owned lines come first: the line's strongest hero stands for it.
        game->tap(Controls(static_cast<D_Control*>(list->Data(0))).Find("HeroCanvs_1"));
        game->run(0.3);
        ASSERT_TRUE(Driver::find(Screen(), "CanvasUpgrade")->isVisible());
        auto* matters = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kMatters));
        ASSERT_EQ(matters->Count(), 2);  // the two weaker ones
        for (int row = 0; row < 2; ++row) game->tap(Controls(static_cast<D_Control*>(matters->Data(row))).Find("HeroCanvs"));
        game->run(0.2);
        game->screenshot("heroes_shrine_offer_" + options.shotSuffix());
        ExpectTheNameReadable(Driver::find(Screen(), "CanvasUpgrade.HeroCanvas.HeadCanvs"), "the shrine's hero");
        EXPECT_FALSE(Driver::find(Screen(), "CanvasUpgrade.RightCanvs.CanvasInit")->isVisible());

        game->tap(Screen(), "CanvasUpgrade.UpdatePowerBtn");
        game->run(0.3);
        game->tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
        game->waitUntil([] { return LineHeroes() == 1; });
        game->run(0.5);
        game->screenshot("heroes_shrine_offered_" + options.shotSuffix());
        EXPECT_EQ(GetMainPlayer()->GetHeroAdditionTimes(kLineName), 2);
        EXPECT_GT(GetMainPlayer()->GetHeroShrinePower(), 0);
    });

    Driver again(options);
    again.enterCity();
    again.run(1);
    EXPECT_EQ(LineHeroes(), 1);
    EXPECT_EQ(GetMainPlayer()->GetHeroAdditionTimes(kLineName), 2);
}

TEST_F(WideArabicShrine, LooksRightOnAWideWindowInArabic) {
    open();
    game->screenshot("heroes_shrine_" + options.shotSuffix());
    ExpectIntroAndWholeRows();
    game->tap(Screen(), "CanvasMain.ImgHelp");
    game->run(0.3);
    EXPECT_TRUE(Driver::find(Screen(), "HelpCanvs")->isVisible());
    game->screenshot("heroes_shrine_rules_" + options.shotSuffix());
    game->tapAt({20, 20});  // the shade, beside the rules
    game->run(0.2);
    EXPECT_FALSE(Driver::find(Screen(), "HelpCanvs")->isVisible());
}
