// The campaign map: chapters, a chapter's map with its dungeons, and the heroes chosen for a sweep.
#include <gmock/gmock.h>

#include "Engine/Image.h"
#include "Engine/Runtime.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

using testing::ElementsAre;

constexpr const char* kSubMap = "CanvasSub.ListBoxSub";
constexpr const char* kBottom = "CanvasSub.ButtomCanvas";
constexpr const char* kPickHint = "CanvasSub.LabelPick";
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
    // With nothing chosen, the band under the map says what a flag does.
    EXPECT_TRUE(Driver::find(Map(), kPickHint)->IsVisibleEx());
    EXPECT_EQ(Driver::text(Map(), kPickHint), "Tap a flag to see what it pays, then attack.");
    game.screenshot("dungeon_map_nothing_chosen");

    game.tap(Node(1));
    EXPECT_TRUE(Driver::find(Map(), kBottom)->isVisible());
    EXPECT_FALSE(Driver::find(Map(), kPickHint)->IsVisibleEx()) << "the hint under the chosen dungeon's rewards";
    EXPECT_EQ(Driver::text(Map(), "CanvasSub.ButtomCanvas.LabelName"), "Bandit Camp") << "the chosen dungeon is named";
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

// A locked flag, tapped, says which win opens it, and chooses nothing.
TEST_F(DungeonMap, ALockedDungeonSaysWhatOpensIt) {
    openMap();
    openChapter(0);
    ASSERT_NE(Controls(Node(3)).FindOptional("ImageDungeLock"), nullptr);
    game.tap(Node(3));
    EXPECT_EQ(Driver::toast(), "Win Toll Bridge to open this dungeon.");
    EXPECT_FALSE(Driver::find(Map(), kBottom)->isVisible()) << "a locked dungeon was chosen";
    game.screenshot("dungeon_locked_tapped");
}

// The tap on a chapter's card that opens its map belongs to the card: a locked flag that the map puts under the
// finger hears nothing of it.
TEST_F(DungeonMap, TheTapThatOpensAChapterDoesNotReachItsMap) {
    openMap();
    openChapter(0);
    std::vector<engine::Point> lockedFlags;
    for (int id = 2; id <= 8; ++id) {
        D_Control* node = Node(id);
        if (node && Controls(node).FindOptional("ImageDungeLock")) lockedFlags.push_back(Driver::centerOf(node));
    }
    ASSERT_FALSE(lockedFlags.empty());
    game.tap(Map(), "BackImg");
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kChapters));
    ASSERT_NE(list, nullptr);
    const D_Control* card = Controls(list->Data(0)).Find("CanvasItem");
    const auto under =
        std::ranges::find_if(lockedFlags, [card](engine::Point at) { return card->IsTouchInRectEx({.location = at}); });
    ASSERT_NE(under, lockedFlags.end()) << "no locked flag lies under the card";
    game.holdAt(*under, 0.15);
    game.waitUntil([] { return Node(1) != nullptr && Node(1)->IsVisibleEx(); });
    EXPECT_EQ(Driver::toast(), "") << "the card's tap reached a flag of the map it opened";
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

// The heroes to choose from show each hero as it stands at every showing: a level gained since the last is seen.
TEST_F(DungeonMap, TheSweepsHeroesShowTheirLevelsOfTheMoment) {
    winFirstDungeon(3);
    const auto openTheSweep = [&] {
        openMap();
        if (!Node(1) || !Node(1)->IsVisibleEx()) openChapter(0);  // the map opens again on the chapter last seen
        game.tap(Node(1));
        game.tap(Map(), "CanvasSub.ButtomCanvas.CanvasClean");
        game.waitUntil([] { return IsShown(SweepSetting::m_pThis); });
    };
    const auto levelShown = [] {
        auto* heroes = dynamic_cast<D_ListBox*>(Driver::find(SweepSetting::m_pThis, kHeroList));
        return Controls(heroes->Data(0)).Find<D_HeroHeadItem>("HeroCanvs.HeroHead")->GetLevel();
    };
    openTheSweep();
    EXPECT_EQ(levelShown(), 1);
    game.tap(SweepSetting::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(SweepSetting::m_pThis); });
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) hero->SetLvl(8);  // seen by the screen only
    openTheSweep();
    EXPECT_EQ(levelShown(), 8);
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
    // All six stand in sight in their places, as many as the count says can go.
    auto* chosen =
        dynamic_cast<D_ListBox*>(Driver::find(SweepSetting::m_pThis, "CanvsMain.CanvasPage.CanvsTop.SelectedListBox"));
    const engine::Rect room = chosen->getWorldBoundingBox();
    for (int place = 0; place < 6; ++place) {
        const D_Control* slot = Controls(chosen->Data(place / 2)).Find(place % 2 == 0 ? "HeroCanvs_1" : "HeroCanvs_2");
        const engine::Rect box = slot->getWorldBoundingBox();
        EXPECT_GT(slot->getTag(), 0) << "place " << place << " holds a hero";
        ExpectTalentBesideItsLevel(*slot);
        EXPECT_TRUE(room.contains({box.minX(), box.minY()}) && room.contains({box.maxX(), box.maxY()}))
            << "place " << place << " lies out of sight";
    }
    game.screenshot("sweep_six_heroes");
    EXPECT_TRUE(std::ranges::count(toasts, "No more heroes can go: the team is full.") >= 1);
    EXPECT_TRUE(std::ranges::count(toasts, "A hero of that kind is already going.") >= 1);
}

TEST_F(ArabicDungeonMap, ALockedDungeonSaysWhatOpensIt) {
    openMap();
    openChapter(0);
    EXPECT_EQ(Driver::text(Map(), kPickHint), "انقر على راية لترى ما تمنحه، ثم هاجم.");
    game.screenshot("dungeon_map_nothing_chosen_ar");
    game.tap(Node(2));
    EXPECT_EQ(Driver::toast(), "انتصر في مخيم قطّاع الطرق لتفتح هذا الوكر.");
    game.screenshot("dungeon_locked_tapped_ar");
}

// The map is wider than its view: an arrow stands over each edge beyond which more of it lies, and a tap on one slides
// the map that way until its far end is in view, where that arrow goes and the other stands.
void FollowTheArrowsToTheFarEnd(Driver& game) {
    const auto shown = [](const char* hint) { return Driver::find(Map(), hint)->IsVisibleEx(); };
    constexpr const char* kLeft = "CanvasSub.ImgMoreLeft";
    constexpr const char* kRight = "CanvasSub.ImgMoreRight";
    ASSERT_NE(shown(kLeft), shown(kRight)) << "the map opens at one of its ends";
    const char* onward = shown(kLeft) ? kLeft : kRight;
    const char* back = onward == kLeft ? kRight : kLeft;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kSubMap));
    const float start = list->GetViewOffset().x;
    game.tap(Map(), onward);
    EXPECT_NE(list->GetViewOffset().x, start) << "a tap on the arrow slides the map";
    EXPECT_TRUE(shown(back)) << "with the map slid, more of it lies behind";
    for (int tap = 0; tap < 6 && shown(onward); ++tap) game.tap(Map(), onward);
    EXPECT_FALSE(shown(onward)) << "at the far end no arrow points on";
    EXPECT_TRUE(shown(back));
}

TEST_F(DungeonMap, ArrowsShowWhereMoreOfTheMapLies) {
    openMap();
    openChapter(0);
    FollowTheArrowsToTheFarEnd(game);
    game.screenshot("dungeon_map_far_end");
}

TEST_F(ArabicDungeonMap, ArrowsShowWhereMoreOfTheMapLies) {
    openMap();
    openChapter(0);
    FollowTheArrowsToTheFarEnd(game);
    game.screenshot("dungeon_map_far_end_ar");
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

// What the ground shows under a dungeon's flag, with the flag taken away: the point where its pole stands in the
// flag's picture (in the middle, 14 of its 124 up from the lower edge), in the window. Empty when that lies outside
// the map's view.
// From the city's Battle button to the first chapter's map, by taps.
void OpenTheFirstChapter(Driver& game) {
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
    game.waitUntil([] { return IsShown(Map()); });
    auto* chapters = dynamic_cast<D_ListBox*>(Driver::find(Map(), kChapters));
    ASSERT_NE(chapters, nullptr);
    game.tap(Controls(chapters->Data(0)).Find("CanvasItem"));
}

std::optional<engine::Color3> GroundUnderFlag(int dungeonId) {
    D_Control* node = Node(dungeonId);
    D_Control* flag = node ? Controls(node).FindOptional("ImageDungeFlag") : nullptr;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kSubMap));
    if (!flag || !list) return std::nullopt;
    const engine::Point foot = flag->convertToWorldSpace({flag->Width() / 2, flag->Height() * 14 / 124});
    const engine::Point low = list->convertToWorldSpace({0, 0});
    const engine::Point high = list->convertToWorldSpace({list->Width(), list->Height()});
    if (foot.x < low.x + 4 || foot.x > high.x - 4 || foot.y < low.y + 4 || foot.y > high.y - 4) return std::nullopt;
    node->setVisible(false);
    const engine::Image screen = engine::Runtime::capture();
    node->setVisible(true);
    const float pixels = static_cast<float>(screen.width()) / D_UI::GetScreenSize().width;
    return screen.pixel(static_cast<int>(foot.x * pixels), screen.height() - 1 - static_cast<int>(foot.y * pixels))
        .rgb();
}

// The painted road is brown, redder than it is green; grass, woods and the river are not.
bool IsRoad(engine::Color3 colour) {
    return colour.r > colour.g + 20 && colour.r > colour.b + 40;
}

// The ground, the flags and the path are one picture: in either reading direction every flag in view stands on the
// painted road, in a wide window and in a squarer one.
class DungeonMapGround : public testing::TestWithParam<DriverOptions> {};

TEST_P(DungeonMapGround, EveryFlagInViewStandsOnThePaintedRoad) {
    Driver game(GetParam());
    game.enterCity();
    game.withAccount([](server::Account& account) { server::finishDungeonBattle(account, 1, 3, {}); });
    game.waitUntil([] { return GetMainPlayer()->GetDungensStar(1) == 3; });
    ASSERT_NO_FATAL_FAILURE(OpenTheFirstChapter(game));
    game.waitUntil([] { return Node(1) != nullptr; });
    game.screenshot("dungeon_map_ground_" + GetParam().shotSuffix());
    int seen = 0;
    for (int dungeon = 1; dungeon <= 8; ++dungeon) {
        const std::optional<engine::Color3> ground = GroundUnderFlag(dungeon);
        if (!ground) continue;
        ++seen;
        EXPECT_TRUE(IsRoad(*ground)) << "dungeon " << dungeon << " stands on (" << int(ground->r) << ", "
                                     << int(ground->g) << ", " << int(ground->b) << ")";
    }
    EXPECT_GE(seen, 3) << "the map's view shows the first flags";
}

INSTANTIATE_TEST_SUITE_P(Windows, DungeonMapGround,
                         testing::Values(DriverOptions{.width = 1280, .height = 720}, DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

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

namespace {

// The map's view on the window.
engine::Rect MapView() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Map(), kSubMap));
    const engine::Point low = list->convertToWorldSpace({0, 0});
    const engine::Point high = list->convertToWorldSpace({list->Width(), list->Height()});
    return {low, engine::Size(high.x - low.x, high.y - low.y)};
}

// The pictures that a chosen dungeon shows: its flag, its shine and its stars.
engine::Rect ChosenLook(const D_Control* node) {
    engine::Rect box = Controls(const_cast<D_Control*>(node)).Find("ImageDungeFlag")->getWorldBoundingBox();
    for (const char* part : {"ImageDungeShine", "CanvasStar"}) {
        const D_Control* shown = Controls(const_cast<D_Control*>(node)).FindOptional(part);
        if (shown && shown->IsVisibleEx()) box = Union(box, shown->getWorldBoundingBox());
    }
    return box;
}

// No arrow over the map's edges hides a flag, and each stands over the map.
void ArrowsClearOfFlags() {
    const engine::Rect view = MapView();
    for (const char* arrow : {"CanvasSub.ImgMoreLeft", "CanvasSub.ImgMoreRight"}) {
        const D_Control* hint = Driver::find(Map(), arrow);
        if (!hint->IsVisibleEx()) continue;
        const engine::Rect at = hint->getWorldBoundingBox();
        for (int dungeon = 1; dungeon <= 8; ++dungeon)
            EXPECT_FALSE(at.intersects(ChosenLook(Node(dungeon))))
                << arrow << " stands on dungeon " << dungeon << "'s flag";
        EXPECT_TRUE(view.contains(at.center())) << arrow << " stands over the map";
    }
}

// A dungeon's stars stand close under its own flag's foot, centred on its pole, and clear of every other flag, so
// that a reader never takes them for the next flag's along the road.
void StarsUnderTheirOwnFlag() {
    for (int dungeon = 1; dungeon <= 8; ++dungeon) {
        SCOPED_TRACE("the stars of dungeon " + std::to_string(dungeon));
        const Controls look(Node(dungeon));
        if (!look.Find("CanvasStar")->IsVisibleEx()) continue;
        const engine::Rect stars = Union(look.Find("CanvasStar.ImgStar_1")->getWorldBoundingBox(),
                                         look.Find("CanvasStar.ImgStar_3")->getWorldBoundingBox());
        const engine::Rect flag = look.Find("ImageDungeFlag")->getWorldBoundingBox();
        EXPECT_NEAR(stars.center().x, flag.center().x, 8) << "centred on the pole";
        EXPECT_NEAR(stars.maxY(), flag.minY(), 8)
            << "the stars' top at " << stars.maxY() << " and the flag's foot at " << flag.minY();
        for (int other = 1; other <= 8; ++other) {
            if (other == dungeon) continue;
            EXPECT_FALSE(stars.intersects(Controls(Node(other)).Find("ImageDungeFlag")->getWorldBoundingBox()))
                << "on dungeon " << other << "'s flag";
        }
    }
}

class ChosenFlag : public testing::TestWithParam<DriverOptions> {};

// Every dungeon of the chapter is open. The map is dragged until each flag stands half out of its view at the far
// side, where the player meets it; tapped there, the flag grows as it is chosen, and the map brings it whole into view.
TEST_P(ChosenFlag, AChosenFlagGrowsInsideTheMapsView) {
    Driver game(GetParam());
    game.enterCity();
    game.withAccount([](server::Account& account) {
        for (int dungeon = 1; dungeon <= 8; ++dungeon) server::finishDungeonBattle(account, dungeon, 3, {});
    });
    game.waitUntil([] { return GetMainPlayer()->GetDungensStar(8) == 3; });
    ASSERT_NO_FATAL_FAILURE(OpenTheFirstChapter(game));
    game.waitUntil([] { return Node(8) != nullptr; });
    StarsUnderTheirOwnFlag();
    const bool rightToLeft = GetParam().language == "ar";
    for (const int dungeon : {6, 8}) {
        SCOPED_TRACE(dungeon);
        const engine::Rect view = MapView();
        // The far edge of the view, to which the reading goes.
        const auto outBy = [&] {
            const engine::Rect flag = ChosenLook(Node(dungeon));
            return rightToLeft ? view.minX() - flag.minX() : flag.maxX() - view.maxX();
        };
        const engine::Point middle = view.center();
        const float halfOut = ChosenLook(Node(dungeon)).size.width / 2;
        // A short pull would be a tap on the flag under the finger.
        for (int pull = 0; pull < 8 && std::abs(outBy() - halfOut) > 40; ++pull) {
            const float step = std::clamp(halfOut - outBy(), -300.0f, 300.0f);
            game.drag(middle, middle + engine::Point(rightToLeft ? -step : step, 0));
            game.run(0.5);
        }
        ASSERT_GT(outBy(), 0) << "the flag stands out of the view";
        const engine::Rect flag = ChosenLook(Node(dungeon));
        game.tapAt({rightToLeft ? (view.minX() + flag.maxX()) / 2 : (view.maxX() + flag.minX()) / 2, flag.center().y});
        game.run(1);
        const engine::Rect chosen = ChosenLook(Node(dungeon));
        EXPECT_TRUE(view.contains(chosen.origin) && view.contains({chosen.maxX(), chosen.maxY()}))
            << "the chosen flag spans " << chosen.minX() << " to " << chosen.maxX() << ", " << chosen.minY() << " to "
            << chosen.maxY() << " in a view of " << view.minX() << " to " << view.maxX() << ", " << view.minY()
            << " to " << view.maxY();
        // Nor does an arrow over the map's edge stand on it, nor on any other flag it would hide.
        for (const char* arrow : {"CanvasSub.ImgMoreLeft", "CanvasSub.ImgMoreRight"}) {
            const D_Control* hint = Driver::find(Map(), arrow);
            EXPECT_FALSE(hint->IsVisibleEx() && hint->getWorldBoundingBox().intersects(chosen))
                << arrow << " stands on the chosen flag";
            ArrowsClearOfFlags();
        }
        game.screenshot("dungeon_map_chosen_" + std::to_string(dungeon) + "_" + GetParam().shotSuffix());
    }
    // A flag in the middle of the map chosen from the first view, where the arrow over the far edge lay on the first
    // dungeon's flag.
    for (int back = 0; back < 4; ++back) {
        const D_Control* toStart =
            Driver::find(Map(), rightToLeft ? "CanvasSub.ImgMoreRight" : "CanvasSub.ImgMoreLeft");
        if (toStart->IsVisibleEx()) game.tap(toStart);
        game.run(0.5);
    }
    game.tapAt(ChosenLook(Node(5)).center());
    game.run(1);
    ArrowsClearOfFlags();
    game.screenshot("dungeon_map_chosen_5_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, ChosenFlag,
                         testing::Values(DriverOptions{.width = 1280, .height = 720}, DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
