// The campaign map: chapters, a chapter's map with its dungeons, and the heroes chosen for a sweep.
#include <gmock/gmock.h>

#include "Model/Player.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Support/Driver.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

using testing::ElementsAre;

constexpr const char* kSubMap = "CanvasSub.ListBoxSub";
constexpr const char* kBottom = "CanvasSub.ButtomCanvas";
constexpr const char* kChapters = "CanvasMain.ListBoxDungen";
constexpr const char* kHeroList = "CanvsMain.CanvasPage.CanvsBottom.HeroListBox";
constexpr int kFirstSweepPrice = 475;

DungenMainFrame* Map() {
    return DungenMainFrame::m_pThis;
}

D_Canvas* MapCell() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kSubMap));
    return list && list->Count() > 0 ? list->Data(0) : nullptr;
}

// A dungeon's node on the chapter's map.
D_Control* Node(int dungeonId) {
    return Controls(MapCell()).FindOptional(std::to_string(dungeonId));
}

class DungeonMap : public testing::Test {
protected:
    explicit DungeonMap(DriverOptions options = {}) : game(std::move(options)) { game.enterCity(); }

    void openMap() {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        game.waitUntil([] { return IsShown(Map()); });
    }
    void openChapter(int index) {
        auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kChapters));
        ASSERT_NE(list, nullptr);
        game.tap(Controls(list->Data(index)).Find("CanvasItem"));
        game.waitUntil([] { return Node(1) != nullptr; });
    }
    void winFirstDungeon(int stars) {
        game.withAccount([stars](server::Account& account) { server::finishDungeonBattle(account, 1, stars, {}); });
        game.waitUntil([stars] { return GetMainPlayer()->GetDungensStar(1) == stars; });
    }

    Driver game;
};

struct ArabicDungeonMap : DungeonMap {
    ArabicDungeonMap() : DungeonMap({.width = 1280, .height = 720, .language = "ar"}) {}
};

TEST_F(DungeonMap, ChaptersOpenOneAfterAnotherAndAChapterShowsItsDungeons) {
    openMap();
    EXPECT_EQ(Driver::text(Map(), "CanvasMain.LabelDungenNum"), "(0/8)");
    EXPECT_EQ(Driver::text(Map(), "CanvasMain.CanvasTop.LabelNum"), "15");
    game.screenshot("dungeon_chapters");

    game.tap(Map(), "CanvasTab_2");
    auto* chapters = dynamic_cast<D_ListBox*>(Driver::find(Map(), kChapters));
    ASSERT_THAT(chapters->Count(), 1);
    EXPECT_TRUE(Controls(chapters->Data(0)).Find("CanvasItem.NotOpen")->isVisible());
    game.screenshot("dungeon_chapters_closed");
    game.tap(Map(), "CanvasTab_1");

    openChapter(0);
    EXPECT_EQ(Driver::text(Map(), "TitleLabel"), "The Greenmarch (0/8)");
    ASSERT_NE(Node(2), nullptr);
    EXPECT_FALSE(Controls(Node(1)).Find("CanvasStar")->isVisible()) << "no stars before a victory";
    EXPECT_NE(Controls(Node(2)).FindOptional("ImageDungeLock"), nullptr) << "the second waits for the first";
    EXPECT_FALSE(Driver::find(Map(), kBottom)->isVisible());

    game.tap(Node(1));
    EXPECT_TRUE(Driver::find(Map(), kBottom)->isVisible());
    EXPECT_EQ(Driver::text(Map(), "CanvasSub.ButtomCanvas.MoneyCanvas.LabelNum"), "950");
    EXPECT_EQ(Driver::text(Map(), "CanvasSub.ButtomCanvas.HeroClipCanvas.LabelNum"), "0 - 2");
    EXPECT_FALSE(Driver::find(Map(), "CanvasSub.ButtomCanvas.CanvasClean")->isVisible()) << "not won with three stars";
    game.screenshot("dungeon_map");

    game.tap(Map(), "BackImg");
    EXPECT_TRUE(Driver::find(Map(), "CanvasMain")->isVisible());
}

TEST_F(DungeonMap, AVictoryShowsItsStarsAndOpensTheNextDungeon) {
    winFirstDungeon(2);
    openMap();
    EXPECT_EQ(Driver::text(Map(), "CanvasMain.LabelDungenNum"), "(1/8)");
    EXPECT_EQ(Driver::text(Map(), "CanvasMain.CanvasTop.LabelNum"), "14");
    openChapter(0);
    const Controls first(Node(1));
    EXPECT_TRUE(first.Find("CanvasStar")->isVisible());
    EXPECT_FALSE(first.Find<D_Image>("CanvasStar.ImgStar_2")->IsGray());
    EXPECT_TRUE(first.Find<D_Image>("CanvasStar.ImgStar_3")->IsGray());
    EXPECT_EQ(Controls(Node(2)).FindOptional("ImageDungeLock"), nullptr) << "open now";
    EXPECT_NE(Controls(Node(3)).FindOptional("ImageDungeLock"), nullptr);
}

TEST_F(DungeonMap, AThreeStarDungeonIsSweptWithTheChosenHeroes) {
    winFirstDungeon(3);
    openMap();
    openChapter(0);
    game.tap(Node(1));
    const auto* price = Driver::find(Map(), "CanvasSub.ButtomCanvas.CanvasClean.NumLabel");
    EXPECT_EQ(Driver::text(Map(), "CanvasSub.ButtomCanvas.CanvasClean.NumLabel"), std::to_string(kFirstSweepPrice));
    ASSERT_NE(price, nullptr);

    game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
    game.waitUntil([] { return IsShown(SweepSetting::m_pThis); });
    EXPECT_EQ(Driver::text(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.NumLabel"), "(0/6)");

    // A player without a name is asked for one first; with nobody chosen the start is refused.
    game.tap(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.CanvasStart");
    game.giveName("Sweeper");
    game.tap(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.CanvasStart");
    EXPECT_EQ(Driver::toast(), "Choose the heroes who go on the sweep: they share its experience.");
    EXPECT_TRUE(IsShown(SweepSetting::m_pThis));

    auto* heroes = dynamic_cast<D_ListBox*>(Driver::find(SweepSetting::m_pThis, kHeroList));
    ASSERT_NE(heroes, nullptr);
    ASSERT_THAT(heroes->Count(), 1) << "fodder never goes";
    game.tap(Controls(heroes->Data(0)).Find("HeroCanvs"));
    EXPECT_EQ(Driver::text(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.NumLabel"), "(1/6)");
    game.screenshot("sweep_heroes");

    const int hero = Controls(heroes->Data(0)).Find("HeroCanvs")->getTag();
    game.tap(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.CanvasStart");
    EXPECT_FALSE(IsShown(SweepSetting::m_pThis));
    game.waitUntil([] { return GetMainPlayer()->GetEctypeNum() == 13; });
    int exp = 0;
    game.withAccount([&](server::Account& account) { exp = server::heroesOf(account).at(hero).exp; });
    EXPECT_EQ(exp, 150) << "the chosen hero went";
    EXPECT_THAT(GetMainPlayer()->GetCleanHeroes(1), ElementsAre(hero));

    // A hero that is upgraded leaves the choice, and the next sweep from the result goes without them.
    SweepSetting::Instance()->RemoveHero(hero);
    const auto again = game.requestsOf([] { SweepSetting::Instance()->StartSweep(); });
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].as<MSG_REQUEST_ECTYPECLEAN>().dungeonId, 1u);
    EXPECT_EQ(again[0].as<MSG_REQUEST_ECTYPECLEAN>().heroIds[0], 0u);
}

TEST_F(DungeonMap, ASweepThatThePlayerCannotPayForIsOfferedForGems) {
    winFirstDungeon(3);
    openMap();
    openChapter(0);
    GetMainPlayer()->SetMoney(kFirstSweepPrice - 1);
    game.tap(Node(1));
    const auto* price = Driver::find(Map(), "CanvasSub.ButtomCanvas.CanvasClean.NumLabel");
    EXPECT_EQ(static_cast<const D_Label*>(price)->GetColor(), engine::Color3(255, 0, 0)) << "red below the price";
    game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
    EXPECT_TRUE(IsShown(PayAlertFrame::m_pThis));
    EXPECT_FALSE(IsShown(SweepSetting::m_pThis));
    game.pressBack();

    GetMainPlayer()->SetMoney(kFirstSweepPrice);
    game.tap(Node(2));
    game.tap(Node(1));
    EXPECT_EQ(static_cast<const D_Label*>(price)->GetColor(), engine::Color3(192, 154, 0));
}

TEST_F(DungeonMap, ASweepTakesSixHeroesAtMostAndOneOfEachKind) {
    winFirstDungeon(3);
    // Seen by the screen only: nothing is sent.
    int id = 100;
    for (const int baseId : {201, 221, 231, 241, 311, 321, 212}) GetMainPlayer()->AddHero(++id, baseId, 0, 0, 0);
    openMap();
    openChapter(0);
    game.tap(Node(1));
    game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
    game.waitUntil([] { return IsShown(SweepSetting::m_pThis); });
    auto* heroes = dynamic_cast<D_ListBox*>(Driver::find(SweepSetting::m_pThis, kHeroList));
    ASSERT_EQ(heroes->Count(), 8);
    std::vector<std::string> toasts;
    for (int row = 0; row < heroes->Count(); ++row) {
        heroes->AdjustViewAtPos(row);
        game.run(0.2);
        game.tap(Controls(heroes->Data(row)).Find("HeroCanvs"));
        toasts.push_back(Driver::toast());
    }
    EXPECT_EQ(Driver::text(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.CanvasRight.NumLabel"), "(6/6)");
    EXPECT_TRUE(std::ranges::count(toasts, "No more heroes can go: the team is full.") >= 1);
    EXPECT_TRUE(std::ranges::count(toasts, "A hero of that kind is already going.") >= 1);
}

TEST_F(ArabicDungeonMap, TheMapMirrors) {
    winFirstDungeon(3);
    openMap();
    game.screenshot("dungeon_chapters_ar");
    openChapter(0);
    game.tap(Node(1));
    // Nodes are placed from the right.
    EXPECT_GT(Node(1)->getPosition().x, Node(2)->getPosition().x);
    EXPECT_EQ(Driver::text(Map(), "CanvasSub.ButtomCanvas.HeroClipCanvas.LabelNum"), "2 - 0");
    game.screenshot("dungeon_map_ar");
    game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
    game.waitUntil([] { return IsShown(SweepSetting::m_pThis); });
    auto* heroes = dynamic_cast<D_ListBox*>(Driver::find(SweepSetting::m_pThis, kHeroList));
    game.tap(Controls(heroes->Data(0)).Find("HeroCanvs"));
    game.screenshot("sweep_heroes_ar");
}

struct WideDungeonMap : DungeonMap {
    WideDungeonMap() : DungeonMap({.width = 1280, .height = 720}) {}
};

TEST_F(WideDungeonMap, TheMapAndTheSweepFitAWideWindow) {
    winFirstDungeon(3);
    openMap();
    openChapter(0);
    game.tap(Node(1));
    game.screenshot("dungeon_map_wide");
    game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
    game.waitUntil([] { return IsShown(SweepSetting::m_pThis); });
    game.screenshot("sweep_heroes_wide");
}

}  // namespace
