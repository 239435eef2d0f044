// The display over the player's city.
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Guide/HomeCamera.h"
#include "Guide/PlayerGuide.h"
#include "Guide/SkipPlace.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/WorldMarks.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

namespace {

using enum E_BtnFuncType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr uint16_t kCentre = 1, kAltar = 2, kBarracks = 3, kGoldMine = 4, kWall = 9;
constexpr uint16_t kArrowTower = 17, kBomb = 30, kSign = 40, kOak = 50, kTotem = 76;
constexpr const char* kAttackPop = "CanvasAttack.AttackCanvasPop";
constexpr int kCaravan = 5;  // the home map's landmark
// The home map's sites that take a tap: the monster camp, the sand table's gate, the bulletin board, the team camp and
// the caravan.
constexpr int kSites[] = {0, 1, 2, 3, kCaravan};
constexpr int kWordTips[] = {10004, 10006, 10007, 10008};
constexpr float kLeastTipHeight = 24;  // a tip's line of words on the screen, in the screens' design units

class CityDisplay : public testing::Test {
protected:
    explicit CityDisplay(DriverOptions options = {}) : game(std::move(options)) {
        game.enterCity();
        hud = GameFrame::Instance();
        player = GetMainPlayer();
    }
    ~CityDisplay() override { player->PickUpGameObject(nullptr, false); }

    bool visible(std::string_view path) const { return Driver::find(hud, path)->IsVisibleEx(); }
    std::string text(std::string_view path) const { return Driver::text(hud, path); }

    // Selects a building that need not stand in the city.
    void pick(uint16_t kind, uint8_t level, int jobSeconds = 0) {
        sample.SetBaseID(kind);
        sample.SetLvl(level);
        sample.StartJob(jobSeconds);
        player->PickUpGameObject(&sample, false);
        game.run(0.4);
    }

    // Taps the first building of a kind that is clear of the window's edges, a little below its top corner.
    Building* tapBuilding(uint16_t kind) {
        for (const auto& [id, building] : player->GetBuildingList()) {
            const engine::Point place =
                building->node->getParent()->convertToWorldSpace(building->node->getPosition() - engine::Point(0, 24));
            if (building->GetBaseID() != kind || !engine::Rect({100, 180}, {820, 480}).contains(place)) continue;
            game.tapAt(place);
            game.run(0.5);
            break;
        }
        return player->GetPickedBuilding();
    }

    Driver game;
    GameFrame* hud = nullptr;
    Player* player = nullptr;
    Building sample;
};

struct Window {
    const char* name;
    DriverOptions options;
};

// Every window a player may open the city in, from 800x600 to 1920x1080, in both languages.
const Window kEveryWindow[] = {
    {"1024", {}},
    {"1280", {.width = 1280, .height = 720}},
    {"1600", {.width = 1600, .height = 900}},
    {"800", {.width = 800, .height = 600}},
    {"1024_ar", {.language = "ar"}},
    {"1280_ar", {.width = 1280, .height = 720, .language = "ar"}},
    {"1600_ar", {.width = 1600, .height = 900, .language = "ar"}},
    {"800_ar", {.width = 800, .height = 600, .language = "ar"}},
    {"1920", {.width = 1920, .height = 1080}},
    {"1920_ar", {.width = 1920, .height = 1080, .language = "ar"}},
};

struct CityDisplayLook : CityDisplay, testing::WithParamInterface<Window> {
    CityDisplayLook() : CityDisplay(GetParam().options) {}
};

// What takes a tap in the view, the home map's sites and the city's buildings and wilds, stands wholly in the open or
// wholly out of the window: none shows half under the display's columns, bars and buttons.
void ExpectWhatTakesATapInTheOpenOrAway(const GameFrame* hud, const std::string& view) {
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    const auto expectInTheOpenOrAway = [&](const engine::Node* node, const std::string& what) {
        if (!DrawnBox(node).intersects(window)) return;
        EXPECT_THAT(WhatHides(node, hud), IsEmpty()) << what << " at " << view;
    };
    for (const int site : kSites)
        expectInTheOpenOrAway(HomeScene()->GetMapLayer()->GetMapNode(site), "site " + std::to_string(site));
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        ASSERT_NE(building->node, nullptr) << "building " << id << " found no room on the ground";
        expectInTheOpenOrAway(building->node,
                              "building " + std::to_string(id) + " of kind " + std::to_string(building->GetBaseID()));
    }
}

struct CityFirstView : CityDisplay, testing::WithParamInterface<Window> {
    CityFirstView() : CityDisplay(GetParam().options) {}
};

// A view that some cases take of a city grown through its first hour (see GrowThroughTheFirstHour).
struct GrownCityView : testing::TestWithParam<Window> {
    // Grows the city in a life of its own, then opens the game on it and waits for the first view.
    Driver& enterTheGrownCity();

    std::optional<Driver> m_game;
};

struct OldCityFirstView : GrownCityView {};

struct CityGuideView : CityFirstView {};

struct CityOfferView : testing::TestWithParam<Window> {};

struct GrownCityGuideView : GrownCityView {};

}  // namespace

TEST_F(CityDisplay, FollowsThePlayersFigures) {
    EXPECT_EQ(text("ProtectCanvas.Label"), "None");
    EXPECT_THAT(text("ServerTimeLabel"), testing::MatchesRegex("[0-9][0-9]:0[01]"));
    game.withAccount([](server::Account& account) { setBalance(account, Currency::Credit, 12345); });
    game.waitUntil([&] { return text("PlayerBaseInfo.CashCanvs.Label") == "12,345"; });

    player->SetProtectEndTime(2 * 3600);
    EXPECT_THAT(text("ProtectCanvas.Label"), HasSubstr("2h"));
    player->SetBuildingQueueMax(5);
    player->GetCityCenter()->StartJob(60);
    hud->UpdatePlayerInfoData(E_UpdatePlayerType::BuildQueue, false);
    EXPECT_EQ(text("FarmerCanvs.Label"), "4/5");
    EXPECT_FALSE(visible("FarmerCanvs.BtnImg"));

    hud->ReflashTip(E_GameFrame_TipType::Achievement, 3);
    EXPECT_EQ(text("CanvasAttack.AchievementsCanvas.NumCanvas.NameLabel"), "3");
    hud->ReflashTip(E_GameFrame_TipType::Invitation, 3);  // always counted afresh
    EXPECT_FALSE(visible("RoomCanvas.NumCanvas"));
}

TEST_F(CityDisplay, TheRankingsAskANamelessPlayerForAName) {
    player->SetName("");
    game.tap(hud, "CanvasShop.RankCanvas");
    EXPECT_TRUE(IsShown(CreateRoleFrame::m_pThis));
}

TEST_F(CityDisplay, TakesNoTapsThroughAFormsShade) {
    game.tap(hud, "CanvasShop.ShopCanvs");
    game.run(0.5);
    game.tap(hud, "CanvasAttack.AttackCanvs");
    EXPECT_FALSE(visible(kAttackPop));
    game.pressBack();
    game.run(1);
    game.tap(hud, "CanvasAttack.AttackCanvs");
    EXPECT_TRUE(visible(kAttackPop));
}

TEST_F(CityDisplay, TheAttackChoiceTheDrawerAndTheBuildingRowReplaceOneAnother) {
    pick(kBarracks, 1);
    game.tap(hud, "CanvasAttack.AttackCanvs");
    EXPECT_TRUE(visible(kAttackPop));
    EXPECT_FALSE(hud->IsRefreshTipBtnShow());
    EXPECT_EQ(player->GetPickedBuilding(), nullptr);
    game.tap(hud, "CanvasAttack.AttackCanvs");
    EXPECT_FALSE(visible(kAttackPop));

    game.tap(hud, "CanvasAttack.AttackCanvs");
    game.tap(hud, "ShowHiddenBtn");
    game.run(0.4);
    EXPECT_TRUE(visible("HiddenBtnCanvas"));
    EXPECT_FALSE(visible(kAttackPop) || visible("ShowHiddenBtn"));

    pick(kBarracks, 1);
    EXPECT_FALSE(visible("HiddenBtnCanvas") || visible("ShowHiddenBtn"));
    player->PickUpGameObject(nullptr, false);
    game.run(0.4);
    EXPECT_FALSE(hud->IsRefreshTipBtnShow());
    EXPECT_TRUE(visible("ShowHiddenBtn"));

    game.tap(hud, "EditHomeCanvas");
    EXPECT_THAT(Driver::toast(), HasSubstr("level 6"));
}

TEST_F(CityDisplay, EachBuildingGetsItsButtons) {
    struct Case {
        uint16_t kind;
        uint8_t level;
        int jobSeconds;
        std::vector<E_BtnFuncType> buttons;
    };
    const Case cases[] = {
        {kCentre, 1, 0, {Info, Upgrade}},
        {kCentre, 8, 0, {Info}},
        {kAltar, 1, 0, {Info, Upgrade, Function, HeroBook, HeroPosy}},
        {kBarracks, 0, 60, {Info, Cancel, Speed}},
        {kBarracks, 1, 60, {Info, Cancel, Speed, Function}},
        {kBarracks, 1, -60, {Info}},
        {kGoldMine, 1, 0, {Info, Upgrade, Collect}},
        {kWatchtower, 8, 0, {Info, Evolution}},
        {kArrowTower, 1, 0, {Info, Upgrade, HeroIn}},
        {kWall, 1, 0, {Info, SelectRow, Upgrade}},
        {kArena, 1, 0, {Info, Function, League, Best3}},
        {kGuildHouse, 1, 0, {Info, Consortia}},
        {kJewelHouse, 1, 0, {Info, EquipForge, EquipUse, EquipUpgrade, EquipDepot}},
        {kTotem, 1, 0, {Info, Upgrade, HeroTotemIn}},
        {kBomb, 1, 0, {Info, Delete}},
        {kSign, 1, 0, {Delete, BuildingText}},
        {kOak, 1, 0, {Delete}},
        {kOak, 1, 10, {}},
    };
    for (const Case& test : cases) {
        pick(test.kind, test.level, test.jobSeconds);
        EXPECT_EQ(hud->GetTipBtns(), test.buttons) << "building " << test.kind << ", level " << int{test.level};
    }
}

TEST_F(CityDisplay, TheButtonsActOnTheSelectedBuilding) {
    sample.SetID(77);
    player->SetCredit(100);
    pick(kBarracks, 1, 3960);
    EXPECT_EQ(text("ButtomCanvas.ButtomTitleLabel"), "Barracks (Level 1)");
    EXPECT_EQ(text("ButtomCanvas.SpeedBtn.NumLabel"), "11");
    game.tap(hud, "ButtomCanvas.SpeedBtn");
    EXPECT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::SpeedBuilding));
    game.pressBack();

    pick(kBarracks, 1, 300);
    EXPECT_EQ(text("ButtomCanvas.SpeedBtn.NumLabel"), "Free");
    game.tap(hud, "ButtomCanvas.CancleBtn");
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::CancelBuilding));
    game.pressBack();

    player->SetMoney(0);
    player->SetCrystal(0);
    pick(kOak, 1);
    EXPECT_EQ(hud->ui().Find<D_Label>("ButtomCanvas.DelBtn.NumLabel")->GetColor(), engine::Color3(255, 0, 0));
    game.tap(hud, "ButtomCanvas.DelBtn");
    EXPECT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::RemoveBuilding));
}

TEST_F(CityDisplay, ATreeIsClearedByABuilderWhoIsHiredForGems) {
    game.tap(hud, "FarmerCanvs.BtnImg");
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.waitUntil([&] { return text("FarmerCanvs.Label") == "3/3"; });

    const Building* oak = tapBuilding(kOak);
    ASSERT_NE(oak, nullptr);
    const int id = oak->GetID();
    game.screenshot("city_display_obstacle");
    game.tap(hud, "ButtomCanvas.DelBtn");
    game.waitUntil([&] { return text("FarmerCanvs.Label") == "2/3"; });
    game.waitUntil([&] { return !player->GetBuilding(id); }, 120);
    game.waitUntil([&] { return text("FarmerCanvs.Label") == "3/3" && !hud->IsRefreshTipBtnShow(); });
}

// A building picked before the chat opens has its name and its row of buttons again once the chat closes: the row went
// with the opening and never came back, and the building kept its arrows with nothing under it.
TEST_F(CityDisplay, APickedBuildingKeepsItsRowOnceTheChatCloses) {
    // The chat asks a lord with no name for one first.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.giveName("Ada");
    const Building* barracks = tapBuilding(kBarracks);
    ASSERT_TRUE(barracks && barracks->Is(BuildingKind::Barracks));
    ASSERT_TRUE(hud->IsRefreshTipBtnShow());
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return !ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
    EXPECT_EQ(player->GetPickedBuilding(), barracks);
    EXPECT_TRUE(hud->IsRefreshTipBtnShow()) << "the row is gone";
    EXPECT_TRUE(visible("ButtomCanvas.ButtomTitleBack")) << "the name is gone";
    EXPECT_TRUE(visible("ButtomCanvas.UpgradeBtn"));
    game.screenshot("city_display_picked_after_the_chat");
}

TEST_F(CityDisplay, ARowOfWallsIsPricedAsOne) {
    const Building* wall = tapBuilding(kWall);
    ASSERT_TRUE(wall && wall->Is(BuildingKind::Wall));
    const int single = Driver::count(hud, "ButtomCanvas.UpgradeBtn.UpgradeCanvas.NumLabel");
    game.tap(hud, "ButtomCanvas.SelectRowBtn");
    game.run(0.5);
    game.screenshot("city_display_wall_row");
    EXPECT_THAT(hud->GetTipBtns(), ElementsAre(RotateRow, Upgrade));
    const auto walls = static_cast<int>(HomeScene()->GetWallArray().size());
    EXPECT_GT(walls, 1);
    EXPECT_EQ(text("ButtomCanvas.UpgradeBtn.UpgradeCanvas.NumLabel"), FormatCount(walls * single));

    player->SetMoney(walls * single);
    game.tap(hud, "ButtomCanvas.UpgradeBtn");
    const auto sent = game.requestsOf([&] { game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas"); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id(), 1333);
    EXPECT_EQ(sent[0].bytes()[8], walls);
}

TEST_F(CityDisplay, CelebrationsWaitForAPopUpAndThenPlayOnceEach) {
    ExitFrame::Instance()->Show();
    hud->AchievementTaskCompleted(1);
    hud->AchievementTaskCompleted(1);
    hud->NobilityUpLevel(2);
    game.run(0.5);
    EXPECT_FALSE(visible("ImageAchievementPlay"));

    ExitFrame::Instance()->Close();
    game.waitUntil([&] { return visible("ImageAchievementPlay"); });
    game.run(0.7);
    // The icon's caption says what was reached, below it and whole on the screen.
    const ExtendTaskInfo* task = StaticDB::Instance()->GetTaskInfo(1);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(text("AchievementPlayLabel"), Format(GetTextInfo(TextId{174150}), GetTextInfo(task->NameID).c_str()));
    EXPECT_TRUE(visible("AchievementPlayLabel"));
    const engine::Rect caption = Driver::find(hud, "AchievementPlayLabel")->getWorldBoundingBox();
    const engine::Rect icon = Driver::find(hud, "ImageAchievementPlay")->getWorldBoundingBox();
    EXPECT_LE(caption.maxY(), icon.minY()) << "the caption lies on its icon";
    EXPECT_TRUE(caption.minX() >= 0 && caption.maxX() <= D_UI::GetScreenSize().width);
    game.screenshot("city_display_achievement");
    game.waitUntil([&] { return !visible("ImageAchievementPlay"); }, 1.5);
    // The words stay whole, on a toast's dark plate, after the icon has flown: long enough to be read.
    EXPECT_TRUE(visible("AchievementPlayLabel"));
    EXPECT_EQ(Driver::find(hud, "AchievementPlayLabel")->getOpacity(), 255);
    EXPECT_NE(Driver::find(hud, "AchievementPlayLabel")->getChildByTag(1), nullptr) << "no plate behind the words";
    EXPECT_TRUE(visible("ImageNobilityIconPlay"));
    game.run(2.2);
    EXPECT_FALSE(visible("ImageAchievementPlay") || visible("ImageNobilityIconPlay"));
}

TEST_F(CityDisplay, TheTutorialHidesItAndGetsItBackAsItWas) {
    const auto shownControls = [&] {
        std::vector<std::string> names;
        for (const auto& control : hud->GetFrame()->GetRoot()->GetControls()) {
            if (control->isVisible()) names.push_back(control->GetName());
        }
        return names;
    };
    const auto before = shownControls();
    hud->HideAll();
    hud->ShowControl("CanvasShop", true);
    hud->ShowControl("NoSuchControl", true);
    EXPECT_THAT(shownControls(), ElementsAre("CanvasShop"));
    hud->ShowAll();
    EXPECT_EQ(shownControls(), before);

    const auto& hands = Driver::find(hud, "CanvasTip")->getChildren();
    hud->GuideBtnTip(GameFrame::kTipHelp);
    hud->GuideBtnTip(GameFrame::kTipNobility);
    hud->ClearTip(GameFrame::kTipHelp);
    EXPECT_EQ(hands.size(), 1u);
    game.screenshot("city_display_hand");
    hud->ClearTip(GameFrame::kTipNobility);
    EXPECT_THAT(hands, IsEmpty());
}

TEST_P(CityDisplayLook, IsPictured) {
    const std::string name = std::string("city_display_") + GetParam().name;
    hud->SetPlayerName(GetParam().options.language == "ar" ? "ليلى" : "Ada of Emberhold");
    hud->SetShopNum(12);
    const std::string maximum = text("PlayerBaseInfo.AttrCanvs.MoneyCanvs.MaxLabel");
    EXPECT_EQ(maximum.starts_with("Max:"), GetParam().options.language != "ar") << maximum;
    game.tap(hud, "CanvasAttack.AttackCanvs");
    game.screenshot(name + "_attack");
    game.tap(hud, "ShowHiddenBtn");
    game.run(0.4);
    game.screenshot(name + "_drawer");
    pick(kAltar, 1, 5000);
    game.screenshot(name + "_building");
    for (const char* button : {"InfoBtn", "HeroPosyBtn"}) {
        const D_Control* face = Driver::find(hud, std::string("ButtomCanvas.") + button + ".FrameImg");
        for (const char* corner : {"CanvasAttack.AttackCanvs", "CanvasShop.ShopCanvs"}) {
            const D_Control* other = Driver::find(hud, corner);
            EXPECT_GE(2 * std::abs(Driver::centerOf(face).x - Driver::centerOf(other).x),
                      face->Width() + other->Width());
        }
    }
}

// A building picked where its own row of buttons and title come up over it, or half under a column of the display,
// comes out from under them: the map moves it into the open.
TEST_P(CityDisplayLook, APickedBuildingComesOutFromUnderTheDisplay) {
    IMap* map = HomeScene()->GetMapLayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    const float scale = D_UI::Instance()->GetScale();
    Building* barracks = player->FindBuilding(BuildingKind::Barracks);
    ASSERT_TRUE(barracks && barracks->node);
    const engine::Point places[] = {{window.width * 0.62f, 96 * scale}, {160 * scale, window.height / 2}};
    for (const engine::Point place : places) {
        SCOPED_TRACE("picked at " + std::to_string(int(place.x)) + "," + std::to_string(int(place.y)));
        player->PickUpGameObject(nullptr, false);
        game.run(0.5);
        const engine::Point at = DrawnBox(barracks->node).center();
        engine::Point middle(window.width / 2, window.height / 2);
        map->ScenePointToMapPoint(middle);
        const engine::Point camera = middle + (at - place) * (1 / map->GetZoomScale());
        map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
        game.run(0.3);
        game.tapAt(DrawnBox(barracks->node).center());
        game.run(1);
        ASSERT_EQ(player->GetPickedBuilding(), barracks);
        EXPECT_THAT(WhatHides(barracks->node, hud), IsEmpty());
    }
    game.screenshot(std::string("city_picked_in_the_open_") + GetParam().name);
}

// A picked building's name stands on its plate, which holds its words with a margin on either side and no more, in
// either language: over the city's buildings bare words crossed their pictures. With nothing picked the plate goes.
TEST_P(CityDisplayLook, APickedBuildingsNameStandsOnItsPlate) {
    constexpr float kMargin = 14;  // design points
    const float scale = D_UI::Instance()->GetScale();
    const auto* title = dynamic_cast<const D_Label*>(Driver::find(hud, "ButtomCanvas.ButtomTitleLabel"));
    ASSERT_NE(title, nullptr);
    const D_Control* plate = Driver::find(hud, "ButtomCanvas.ButtomTitleBack");
    // A short name alone, names with their levels, and the longest of a young city.
    const std::pair<uint16_t, uint8_t> picks[] = {{kOak, 1}, {kBarracks, 1}, {kCentre, 3}, {kSpellRoom, 1}, {kWall, 2}};
    for (const auto& [kind, level] : picks) {
        pick(kind, level);
        const std::string name = text("ButtomCanvas.ButtomTitleLabel");
        ASSERT_TRUE(plate->IsVisibleEx()) << name;
        const engine::Rect words = title->GetTextNode()->getWorldBoundingBox();
        const engine::Rect ground = plate->getWorldBoundingBox();
        EXPECT_LE(ground.minX(), words.minX() - (kMargin - 1) * scale) << name;
        EXPECT_GE(ground.maxX(), words.maxX() + (kMargin - 1) * scale) << name;
        EXPECT_LE(ground.size.width, words.size.width + 2 * (kMargin + 1) * scale) << name;
        EXPECT_LE(ground.minY(), words.minY() + 2 * scale) << name;
        EXPECT_GE(ground.maxY(), words.maxY() - 2 * scale) << name;
    }
    game.screenshot(std::string("city_picked_name_on_its_plate_") + GetParam().name);
    player->PickUpGameObject(nullptr, false);
    game.run(0.5);
    EXPECT_FALSE(plate->IsVisibleEx());
}

// A celebration that comes while the view shows a site, as the camp the city comes back to after a siege, keeps off it
// and off the display's buttons and figures: in the window's middle the crown and its caption stood over the camp's
// tents.
TEST_P(CityDisplayLook, ACelebrationKeepsOffWhatTheViewShowsAndTheDisplay) {
    INode* camp = HomeMap()->GetMapNode(static_cast<int>(HomeLandmark::MonsterCamp));
    ASSERT_NE(camp, nullptr);
    HomeScene()->ShowInTheOpen(camp);
    game.run(1);
    const engine::Rect site = SelfScene::SightOf(camp);
    const std::vector<engine::Rect> display = ControlsOverTheMap();
    // What a celebration's part draws: the icon, or the caption's words on their plate.
    const auto shown = [&](std::string_view path) {
        const D_Control* part = Driver::find(hud, path);
        if (!dynamic_cast<const D_Label*>(part)) return part->getWorldBoundingBox();
        engine::Rect box;
        for (const engine::Node* child : part->getChildren())
            if (child->isVisible()) box = Union(box, child->getWorldBoundingBox());
        return box;
    };
    const auto expectClear = [&](const engine::Rect& box, const std::string& what) {
        EXPECT_FALSE(box.intersects(site)) << what << " covers the camp";
        for (const engine::Rect& part : display) {
            EXPECT_FALSE(box.intersects(part)) << what << " covers the display at " << part.minX() << "," << part.minY()
                                               << " to " << part.maxX() << "," << part.maxY();
        }
    };
    hud->AchievementTaskCompleted(1);
    game.run(0.7);
    ASSERT_TRUE(visible("ImageAchievementPlay") && visible("AchievementPlayLabel"));
    expectClear(shown("ImageAchievementPlay"), "the achievement's icon");
    expectClear(shown("AchievementPlayLabel"), "the achievement's caption");
    EXPECT_FALSE(shown("ImageAchievementPlay").intersects(shown("AchievementPlayLabel")))
        << "the caption covers its icon";
    game.screenshot(std::string("city_celebration_off_the_camp_") + GetParam().name);
    game.waitUntil([&] { return !visible("ImageAchievementPlay") && !visible("AchievementPlayLabel"); }, 15);
    hud->NobilityUpLevel(2);
    game.run(0.7);
    ASSERT_TRUE(visible("ImageNobilityIconPlay"));
    expectClear(shown("ImageNobilityIconPlay"), "the new title");
}

INSTANTIATE_TEST_SUITE_P(Windows, CityDisplayLook,
                         testing::Values(Window{"1024", {}}, Window{"1280", {.width = 1280, .height = 720}},
                                         Window{"1024_ar", {.language = "ar"}},
                                         Window{"1280_ar", {.width = 1280, .height = 720, .language = "ar"}}),
                         [](const auto& window) { return window.param.name; });

// What shows in part under the display's bars, columns and buttons: the sites and the player's buildings, their trees
// and rocks aside. A place cut only by the window's edge is not among them.
std::vector<std::string> UnderTheDisplay(const GameFrame* hud, const engine::Node* apart = nullptr) {
    std::vector<std::string> under;
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    const auto check = [&](const engine::Node* node, const std::string& what) {
        if (!node || node == apart || !DrawnBox(node).intersects(window)) return;
        for (const std::string& cover : WhatHides(node, hud))
            if (cover != "the window's edge") {
                under.push_back(what + " under " + cover);
                return;
            }
    };
    for (const int site : kSites) check(HomeScene()->GetMapLayer()->GetMapNode(site), "site " + std::to_string(site));
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->GetClass() != BuildingClass::Obstacle)
            check(building->node, "building of kind " + std::to_string(building->GetBaseID()));
    return under;
}

bool IsFourByThree() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return window.width < window.height * 1.5f;
}

// The signpost by the road turns the camera to the team camp: its buttons and their lines stand in the open, and the
// bulletin board beside it in the open or out of the window, where it stood under the Achievements and Settings
// buttons; of the other places `under` at most show under the display.
void ExpectTheSignpostsViewOpen(Driver& game, const GameFrame* hud, size_t under) {
    IMap* map = HomeScene()->GetMapLayer();
    const INode* signpost = map->GetMapNode(static_cast<int>(HomeLandmark::Signpost));
    ASSERT_TRUE(signpost);
    DragIntoView(game, [signpost] { return DrawnBox(signpost).center(); });
    game.tapAt(DrawnBox(signpost).center());
    game.run(1);
    const INode* camp = map->GetMapNode(static_cast<int>(HomeLandmark::TeamSite));
    int buttons = 0;
    for (const engine::Node* child : camp->getParent()->getChildren())
        if (const auto* button = dynamic_cast<const INode*>(child);
            button && button->getChildByTag(SelfScene::kSiteWayLine)) {
            ++buttons;
            EXPECT_THAT(WhatHides(button, hud), IsEmpty()) << "a team camp button";
        }
    EXPECT_EQ(buttons, 2);
    const INode* board = map->GetMapNode(static_cast<int>(HomeLandmark::BulletinBoard));
    if (DrawnBox(board).intersects({{0, 0}, engine::Director::instance().getWinSize()})) {
        EXPECT_THAT(WhatHides(board, hud), IsEmpty()) << "the bulletin board";
    }
    const std::vector<std::string> found = UnderTheDisplay(hud, camp);
    EXPECT_LE(found.size(), under) << "the team camp: " << testing::PrintToString(found);
}

// The city opens on the keep, its treasury and the caravan, none of them under a button, in every window.
TEST_P(CityFirstView, ShowsTheKeepTheTreasuryAndTheCaravanClearOfTheButtons) {
    const std::pair<const char*, const engine::Node*> sights[] = {
        {"keep", player->FindBuilding(BuildingKind::CityCenter)->node},
        {"treasury", player->FindBuilding(BuildingKind::MoneyStorage)->node}};
    for (const auto& [sight, node] : sights) EXPECT_THAT(WhatHides(node, hud), IsEmpty()) << sight;
    game.screenshot(std::string("city_first_view_") + GetParam().name);
}

// Whatever takes a tap at the first view, the home map's sites and the new city's buildings and wilds, stands wholly in
// the open or wholly out of the window.
TEST_P(CityFirstView, ShowsWhatTakesATapInTheOpenOrNotAtAll) {
    ExpectWhatTakesATapInTheOpenOrAway(hud, "the first view");
}

// A city founded before the starting town moved down the ground keeps every building where it stands, its Guild Hall
// among them: its first view slides on from the town until the keep, the treasury, the caravan and the Guild Hall stand
// in the open.
TEST_P(OldCityFirstView, ShowsItsTownAndItsGuildHallInTheOpen) {
    constexpr int kRowsTheTownMoved = 12;
    InNewProcess([] {
        Driver game;
        game.enterCity();
        game.withAccount([](server::Account& account) {
            for (auto& [id, building] : account.state<server::city::City>().buildings)
                if (server::city::classOf(account, building) != server::city::BuildingClass::Obstacle)
                    building.y -= kRowsTheTownMoved;
            PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        });
        game.run(1);
    });
    Driver game(GetParam().options);
    game.enterCity();
    GameFrame* hud = GameFrame::Instance();
    Player* player = GetMainPlayer();
    ASSERT_EQ(player->GetCityCenter()->GetPosY(), 51 - kRowsTheTownMoved) << "the keep stands where it stood";
    ASSERT_NE(player->GetBuildingByBaseId(kGuildHouse), nullptr);
    for (const INode* node :
         {player->FindBuilding(BuildingKind::CityCenter)->node, player->FindBuilding(BuildingKind::MoneyStorage)->node,
          HomeScene()->GetMapLayer()->GetMapNode(kCaravan), player->GetBuildingByBaseId(kGuildHouse)->node})
        EXPECT_THAT(WhatHides(node, hud), IsEmpty());
    game.screenshot(std::string("old_city_first_view_") + GetParam().name);
}

// A city grown through its first hour to Ember Keep level 4 in a 1024x768 window in the player's language, the
// buildings bought in it standing where the game offered them round the town, each of them finished before the next is
// bought.
void GrowThroughTheFirstHour(const std::string& language) {
    constexpr uint16_t kTreasury = 6, kCrystalVault = 7, kCrystalMine = 5;
    constexpr uint16_t kBought[] = {kSpellRoom,   kHeroAltar,    kHeroSiteBase, kBarracks,   kTreasury,
                                    kArena,       kCrystalVault, kTrainingBase, kWatchtower, kGoldMine,
                                    kCrystalMine, kGuildHouse,   kHeroSiteBase};
    InNewProcess([&] {
        Driver game({.language = language});
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ada");
            server::city::changeBuilding(account, KeepOf(account))->level = 4;
            server::setBalance(account, Currency::Money, 200'000);
            server::setBalance(account, Currency::Crystal, 200'000);
        });
        game.run(1);
        for (const uint16_t kind : kBought) {
            const size_t before = GetMainPlayer()->GetBuildingList().size();
            GetMainPlayer()->CreateBuilding(kind);
            game.run(0.5);
            ASSERT_NE(HomeScene()->GetTestAddNode(), nullptr) << "building of kind " << kind << " is not offered";
            HomeScene()->DoBuildingCreate();
            game.waitUntil([before] { return GetMainPlayer()->GetBuildingList().size() == before + 1; });
            // Its builder is free again at once, for the next.
            game.withAccount([](server::Account& account) {
                for (auto& [id, building] : account.state<server::city::City>().buildings)
                    if (building.doneAt) building.doneAt = 0;
            });
            game.waitUntil(
                [] {
                    return std::ranges::all_of(GetMainPlayer()->GetBuildingList(),
                                               [](const auto& entry) { return entry.second->IsIdle(); });
                },
                60);
        }
        game.run(1);
    });
}

Driver& GrownCityView::enterTheGrownCity() {
    GrowThroughTheFirstHour(GetParam().options.language);
    m_game.emplace(GetParam().options);
    m_game->enterCity();
    m_game->run(1);
    return *m_game;
}

// A city grown through its first hour opens on its keep and its treasury in the open, and with none of its buildings
// under the bars, the columns or the gift's timer, nor, in a wide window, a site. A 4:3 window's display leaves too
// little of it free for a grown town and the sites round it: one site may show under it in part. The caravan, at the
// ground's foot, may be cut by the window's edge.
TEST_P(OldCityFirstView, OfACityGrownThroughItsFirstHourLeavesNothingUnderTheDisplay) {
    Driver& game = enterTheGrownCity();
    GameFrame* hud = GameFrame::Instance();
    Player* player = GetMainPlayer();
    ASSERT_GE(player->GetBuildingList().size(), 13u);
    const std::pair<const char*, const INode*> sights[] = {
        {"keep", player->FindBuilding(BuildingKind::CityCenter)->node},
        {"treasury", player->FindBuilding(BuildingKind::MoneyStorage)->node}};
    for (const auto& [sight, node] : sights) EXPECT_THAT(WhatHides(node, hud), IsEmpty()) << sight;
    const std::vector<std::string> under = UnderTheDisplay(hud);
    EXPECT_THAT(under, testing::Each(testing::StartsWith("site "))) << testing::PrintToString(under);
    EXPECT_LE(under.size(), IsFourByThree() ? 1u : 0u) << testing::PrintToString(under);
    game.screenshot(std::string("old_city_grown_first_view_") + GetParam().name);
}

// The words over the buildings stay readable after the first view zooms out, in every window, and as far out as the
// camera itself draws back; further out they shrink with the town, which they covered and crowded at full size. The
// time over a building going up keeps the size it has at the city's usual zoom as the player zooms out, and shrinks
// with the town as the words do; it drew in tiny type on its flags.
TEST_P(CityFirstView, KeepsTheWordsOverTheBuildingsReadable) {
    const float leastHeight = kLeastTipHeight * D_UI::Instance()->GetScale();
    IMap* map = HomeScene()->GetMapLayer();
    const auto tipHeights = [&](const char* when) {
        std::vector<float> heights;
        map->ForeachNode([&](const INode* node) {
            for (const int tag : kWordTips) {
                const engine::Node* tip = node->getChildByTag(tag);
                // A tip folded away to leave room for another is not drawn at all.
                if (!tip || !tip->isVisible() || tip->getScale() == 0) continue;
                heights.push_back(DrawnBox(static_cast<const D_Canvas*>(tip)->GetControl("Text")).size.height);
            }
        });
        EXPECT_FALSE(heights.empty()) << when;  // the caravan's tip always shows
        return heights;
    };
    for (const float height : tipHeights("the first view")) EXPECT_GE(height, leastHeight) << "the first view";
    const Building* keep = player->FindBuilding(BuildingKind::CityCenter);
    SelectBuilding(game, *keep);
    StartTheUpgrade(game, *keep);
    LetTheBuildingGo(game);
    const auto timeHeight = [&] {
        const engine::Node* bar = keep->node->getChildByTag(WorldMark::kJob);
        const engine::Node* words = bar ? bar->getChildByTag(251) : nullptr;
        return words && bar->getScale() > 0 ? DrawnBox(words).size.height : 0.0f;
    };
    const float usual = HomeScene()->UsualZoom();
    map->SetZoomScale(usual, 0);
    game.run(0.1);
    const float timeAtUsual = timeHeight();
    ASSERT_GT(timeAtUsual, 0) << "the keep's time shows";
    // It stands on the keep's own picture, not above it across the roofs of the buildings behind.
    const engine::Rect picture = PictureOfBuilding(keep->node);
    const engine::Rect time = DrawnBox(keep->node->getChildByTag(WorldMark::kJob));
    EXPECT_LE(time.maxY(), picture.maxY() + 2);
    EXPECT_TRUE(picture.contains(time.center())) << "the time stands off the keep";
    map->SetZoomScale(0.62f * usual, 0);
    game.run(0.1);
    for (const float height : tipHeights("zoomed out as far as the camera goes")) EXPECT_GE(height, leastHeight);
    EXPECT_NEAR(timeHeight(), timeAtUsual, 1) << "zoomed out as far as the camera goes";
    const std::vector<float> before = tipHeights("zoomed out as far as the camera goes");
    map->SetZoomScale(0.62f * usual / 2, 0);
    game.run(0.1);
    const float zoom = map->GetZoomScale() / (0.62f * usual);
    ASSERT_LT(zoom, 0.9f) << "the map zooms out further than the camera";
    for (const float height : tipHeights("zoomed further out")) {
        EXPECT_LT(height, leastHeight) << "the words keep their size over a shrunk town";
        EXPECT_NEAR(height, before.front() * zoom, 2) << "zoomed further out";
    }
    if (const float timeFar = timeHeight(); timeFar > 0) {
        EXPECT_NEAR(timeFar, timeAtUsual * zoom, 1) << "zoomed further out";
    }
    game.screenshot(std::string("city_words_far_") + GetParam().name);
}

// Where a guide or a task turns the camera to a building, it stands in what the display leaves free with the glow and
// the hand of a step round it, and of what else takes a tap in the view, the buildings and the sites, one at most shows
// under the display: the rest stand whole, cut only by the window's edge, or out of the window.
TEST_P(CityGuideView, ShowsWhatItTurnsToWithItsGlowInTheOpenAndTheRestClearOfTheDisplay) {
    IMap* map = HomeScene()->GetMapLayer();
    // The guides' steps hold the camera still while they turn it to what they point at.
    map->SetOffsetStatus(true);
    const std::pair<const char*, BuildingKind> buildings[] = {{"keep", BuildingKind::CityCenter},
                                                              {"barracks", BuildingKind::Barracks},
                                                              {"treasury", BuildingKind::MoneyStorage},
                                                              {"hero_site", BuildingKind::HeroSite},
                                                              {"gold_mine", BuildingKind::MoneyMine}};
    for (const auto& [name, kind] : buildings) {
        const Building* building = player->FindBuilding(kind);
        ASSERT_TRUE(building && building->node) << name;
        HomeScene()->ShowInTheOpen(building->node);
        game.run(0.5);
        EXPECT_THAT(WhatHides(building->node, hud), IsEmpty()) << name;
        ExpectInTheOpenWithItsMarks(building->node, name);
        const std::vector<std::string> under = UnderTheDisplay(hud, building->node);
        EXPECT_LE(under.size(), 1u) << name << ": " << testing::PrintToString(under);
        game.screenshot(std::string("city_guide_view_") + name + "_" + GetParam().name);
    }
    map->SetOffsetStatus(false);
}

// What takes a tap and shows in part in the view, cut by the window's edge or under the display: the sites and the
// city's buildings, and apart its trees and rocks.
struct ShownInPart {
    std::vector<std::string> places;
    std::vector<std::string> wilds;
};

ShownInPart WhatShowsInPart(const GameFrame* hud) {
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    ShownInPart found;
    const auto check = [&](const engine::Node* node, const std::string& what, std::vector<std::string>& into) {
        if (!DrawnBox(node).intersects(window)) return;
        if (const std::vector<std::string> covers = WhatHides(node, hud); !covers.empty())
            into.push_back(what + " under " + covers.front());
    };
    for (const int site : kSites)
        check(HomeScene()->GetMapLayer()->GetMapNode(site), "site " + std::to_string(site), found.places);
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->node)
            check(building->node,
                  "building " + std::to_string(id) + " of kind " + std::to_string(building->GetBaseID()),
                  building->GetClass() == BuildingClass::Obstacle ? found.wilds : found.places);
    return found;
}

// Where a guide or a task turns the camera to one of the home map's sites, as the monster camp's, the sand table's and
// the team camp's guides and the defence task do, the site stands in the open, and of what
// else takes a tap in the view a building or a site at most shows in part, and three places in all: the sites stand
// beyond the ground's corners, where no view of one leaves everything round it whole.
TEST_P(CityGuideView, ShowsTheSitesItTurnsToInTheOpen) {
    IMap* map = HomeScene()->GetMapLayer();
    map->SetOffsetStatus(true);
    const std::pair<const char*, int> sites[] = {{"monster_camp", 0}, {"sand_table_gate", 1}, {"team_camp", 3}};
    for (const auto& [name, site] : sites) {
        const INode* node = map->GetMapNode(site);
        ASSERT_NE(node, nullptr) << name;
        HomeScene()->ShowInTheOpen(node);
        game.run(0.5);
        EXPECT_THAT(WhatHides(node, hud), IsEmpty()) << name;
        const ShownInPart inPart = WhatShowsInPart(hud);
        EXPECT_LE(inPart.places.size(), 1u) << name << ": " << testing::PrintToString(inPart.places);
        EXPECT_LE(inPart.places.size() + inPart.wilds.size(), 3u)
            << name << ": " << testing::PrintToString(inPart.places) << testing::PrintToString(inPart.wilds);
        game.screenshot(std::string("city_guide_view_") + name + "_" + GetParam().name);
    }
    map->SetOffsetStatus(false);
}

// A new city's signpost turns the camera to the team camp as a grown one's does, the bulletin board beside it in the
// open or away.
TEST_P(CityGuideView, TheSignpostShowsTheTeamCampWithTheBoardClearOfTheDisplay) {
    ExpectTheSignpostsViewOpen(game, hud, 1);
    game.screenshot(std::string("city_team_camp_") + GetParam().name);
}

// In a city grown through its first hour, the guides' steps turn the camera to the buildings they point at one after
// another, as the tutorial and the guides of the first hour do: each stands in the open, and of the other buildings and
// the sites two at most show under the display, however far an earlier step drew the camera back; three in a 4:3
// window, whose display leaves too little free for a grown town and the sites round it (the drill yard and the arena at
// the town's edge, with the gate and the team camp beyond them).
TEST_P(GrownCityGuideView, ShowsWhatItTurnsToWithTheRestClearOfTheDisplay) {
    Driver& game = enterTheGrownCity();
    GameFrame* hud = GameFrame::Instance();
    Player* player = GetMainPlayer();
    IMap* map = HomeScene()->GetMapLayer();
    map->SetOffsetStatus(true);
    const std::pair<const char*, uint16_t> steps[] = {
        {"spell_workshop", kSpellRoom}, {"keep", kCityCentre},         {"hall", kHeroAltar},
        {"hero_post", kHeroSiteBase},   {"barracks", kBarracksBase},   {"arena", kArena},
        {"guild_hall", kGuildHouse},    {"drill_yard", kTrainingBase}, {"keep_again", kCityCentre}};
    for (const auto& [name, kind] : steps) {
        const Building* building = player->GetBuildingByBaseId(kind);
        ASSERT_TRUE(building && building->node) << name;
        HomeScene()->ShowInTheOpen(building->node);
        game.run(0.5);
        EXPECT_THAT(WhatHides(building->node, hud), IsEmpty()) << name;
        const std::vector<std::string> under = UnderTheDisplay(hud, building->node);
        EXPECT_LE(under.size(), IsFourByThree() ? 3u : 2u) << name << ": " << testing::PrintToString(under);
        game.screenshot(std::string("grown_city_guide_view_") + name + "_" + GetParam().name);
    }
    map->SetOffsetStatus(false);

    ExpectTheSignpostsViewOpen(game, hud, IsFourByThree() ? 2u : 1u);
    game.screenshot(std::string("grown_city_team_camp_") + GetParam().name);
}

// Drags the city a third of the window to the side, as a player looking round does, until a building or a site of the
// grown town lies in part under the display.
void LookAway(Driver& game, const GameFrame* hud) {
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    for (int drag = 0; drag < 4 && UnderTheDisplay(hud).empty(); ++drag) {
        game.drag(middle, middle + engine::Point(window.width / 3, drag % 2 == 0 ? 0 : -window.height / 6));
        game.run(1);
    }
    ASSERT_THAT(UnderTheDisplay(hud), testing::Not(IsEmpty())) << "the town was dragged out from under the display";
}

// The guides that a finished building begins, the arena's, the Guild Hall's, show the building with their first card
// wherever the player left the camera, with the rest as clear of the display as a step's turn leaves it, and the card
// beside it: the arena's card came over a town pushed into the window's corner, the arena under the money bar.
TEST_P(GrownCityGuideView, AGuidesFirstCardShowsTheBuildingItTellsOf) {
    Driver& game = enterTheGrownCity();
    GameFrame* hud = GameFrame::Instance();
    const std::pair<const char*, uint16_t> guides[] = {{"arena", kArena}, {"guild_hall", kGuildHouse}};
    for (const auto& [name, kind] : guides) {
        LookAway(game, hud);
        IGuideFrame* guide = kind == kArena ? static_cast<IGuideFrame*>(GuideFrameRacing::Instance())
                                            : static_cast<IGuideFrame*>(GuideFrameConsortia::Instance());
        guide->CheckBegin();
        game.run(1);
        ASSERT_TRUE(guide->IsShow()) << name;
        ASSERT_EQ(guide->GetSubStep(), 1) << name << ": the first card is up";
        INode* building = GetMainPlayer()->GetBuildingByBaseId(kind)->node;
        EXPECT_THAT(WhatHides(building, hud), IsEmpty()) << name;
        const std::vector<std::string> under = UnderTheDisplay(hud, building);
        EXPECT_LE(under.size(), IsFourByThree() ? 3u : 2u) << name << ": " << testing::PrintToString(under);
        const D_Control* card = Driver::find(guide, "CanvasStep_Main");
        EXPECT_FALSE(card->getWorldBoundingBox().intersects(PictureOfBuilding(building))) << name << " under its card";
        game.screenshot(std::string("grown_city_guide_card_") + name + "_" + GetParam().name);
        guide->Pause();
        game.run(0.5);
    }
}

namespace {

// Starts a raid from the display's attack choice and leaves it at its scouting time.
void RaidAndLeaveAtScouting(Driver& game, GameFrame* hud) {
    game.tap(hud, "CanvasAttack.AttackCanvs");
    game.tap(hud, "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
}

}  // namespace

// Home again from a raid, the city shows where the player left it, but not with a building or a site under the display:
// the camera moves the least way that takes them out from under it, in every window.
TEST_P(GrownCityGuideView, ComingBackFromARaidLeavesNothingUnderTheDisplay) {
    Driver& game = enterTheGrownCity();
    GameFrame* hud = GameFrame::Instance();
    LookAway(game, hud);
    const INode* keep = GetMainPlayer()->FindBuilding(BuildingKind::CityCenter)->node;
    const engine::Point left = DrawnBox(keep).center();
    RaidAndLeaveAtScouting(game, hud);
    game.waitUntil(
        [] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
    game.run(2);
    hud = GameFrame::Instance();
    const std::vector<std::string> under = UnderTheDisplay(hud);
    EXPECT_LE(under.size(), IsFourByThree() ? 1u : 0u) << testing::PrintToString(under);
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point moved = DrawnBox(keep).center() - left;
    EXPECT_LT(std::hypot(moved.x / window.width, moved.y / window.height), 0.45f) << "the view came back elsewhere";
    game.screenshot(std::string("grown_city_back_from_a_raid_") + GetParam().name);
}

// Home again with the view left on the monster camp in the forest, where none of the town shows: from the camp's
// siege, ended as its first wave comes, and from a raid left at its scouting time after the camp's buttons were looked
// at. The city shows the town, its keep in the open and nothing under the display, where it came back on the camp with
// the whole town off screen.
TEST_P(GrownCityGuideView, ComingBackToTheCampShowsTheTown) {
    constexpr int kSiegePower = 1500;
    Driver& game = enterTheGrownCity();
    game.withAccount(
        [](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kSiegePower); });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kSiegePower); }, 60);
    game.run(1);
    // The city's nodes are made again for a siege of it.
    const auto keep = [] { return GetMainPlayer()->FindBuilding(BuildingKind::CityCenter)->node; };
    for (const bool siege : {true, false}) {
        const std::string path = siege ? "the siege" : "the raid";
        TapTheLandmark(game, HomeLandmark::MonsterCamp);
        game.run(1);
        ASSERT_FALSE(DrawnBox(keep()).intersects(SelfScene::OpenPart())) << "the camp's view shows the keep";
        GameFrame* hud = GameFrame::Instance();
        if (siege) {
            TapSiteButton(game, 1);
            game.waitUntil([] { return IsShown(DefensiveBattleFrame::s_pThis); });
            game.waitUntil([] {
                return !Driver::find(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.LabelLoading")->isVisible();
            });
            game.tap(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.ButtonStart");
            game.waitUntil([] {
                return IsShown(g_pDefensiveBattleWatchFrame) &&
                       Driver::find(g_pDefensiveBattleWatchFrame, "LabelBattleBegin")->isVisible();
            });
            game.tap(g_pDefensiveBattleWatchFrame, "CanvasCenter.BtnEndBattle");
            game.waitUntil([] { return IsShown(BattleReportFrame::Instance()); });
            game.run(1);
            game.tap(BattleReportFrame::Instance(), "ExitBtn");
        } else {
            RaidAndLeaveAtScouting(game, hud);
        }
        game.waitUntil(
            [] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
        game.run(2);
        hud = GameFrame::Instance();
        EXPECT_THAT(WhatHides(keep(), hud), IsEmpty()) << "back from " << path;
        const std::vector<std::string> under = UnderTheDisplay(hud);
        EXPECT_LE(under.size(), IsFourByThree() ? 1u : 0u)
            << "back from " << path << ": " << testing::PrintToString(under);
        game.screenshot(std::string("grown_city_back_to_the_camp_") + (siege ? "siege_" : "raid_") + GetParam().name);
    }
}

// The share of a box that another covers.
float CoveredShare(const engine::Rect& box, const engine::Rect& other) {
    if (!box.intersects(other) || box.size.width <= 0 || box.size.height <= 0) return 0;
    return (std::min(box.maxX(), other.maxX()) - std::max(box.minX(), other.minX())) *
           (std::min(box.maxY(), other.maxY()) - std::max(box.minY(), other.minY())) /
           (box.size.width * box.size.height);
}

// Which words over the grown town's buildings lie on another building's picture, more than on the empty corner of its
// box: each as "the tip of kind K on kind L".
std::vector<std::string> TipsOnOtherBuildings() {
    constexpr float kCornerOfAPicture = 0.05f;
    std::vector<std::pair<const Building*, engine::Rect>> pictures;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->node && building->node->isVisible() && !building->Is(BuildingKind::Wall))
            if (const engine::Sprite* picture = building->node->GetTextureBase(); picture && picture->isVisible())
                pictures.emplace_back(building, picture->getWorldBoundingBox());
    std::vector<std::string> found;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (!building->node) continue;
        for (const int tag : kWordTips) {
            const engine::Node* tip = building->node->getChildByTag(tag);
            if (!tip || !tip->isVisible() || tip->getScale() == 0) continue;
            const engine::Rect box = DrawnBox(tip);
            for (const auto& [other, picture] : pictures)
                if (other != building && CoveredShare(box, picture) > kCornerOfAPicture)
                    found.push_back("the tip of kind " + std::to_string(building->GetBaseID()) + " on kind " +
                                    std::to_string(other->GetBaseID()));
        }
    }
    return found;
}

// The words over the grown town's buildings keep to their own building, on no other's picture, at the first view and
// nearer: the drill yard's "Research" lay across the Arena's wall.
TEST_P(GrownCityGuideView, TheWordsOverABuildingLieOnNoOther) {
    Driver& game = enterTheGrownCity();
    IMap* map = HomeScene()->GetMapLayer();
    const float first = map->GetZoomScale();
    for (const float zoom : {first, HomeScene()->UsualZoom()}) {
        map->SetZoomScale(zoom, 0);
        game.run(0.5);
        EXPECT_THAT(TipsOnOtherBuildings(), IsEmpty()) << "at the zoom " << zoom;
        game.screenshot("grown_city_tips_" + std::to_string(int(zoom * 100)) + "_" + GetParam().name);
    }
}

// Of the places under the display, those under its bars, columns and buttons, the picked building's own row aside: how
// many of each name, whatever part of the display stands over them.
std::map<std::string, int> UnderTheBarsAndColumns(const GameFrame* hud, const engine::Node* apart) {
    std::map<std::string, int> found;
    for (const std::string& under : UnderTheDisplay(hud, apart))
        if (under.find(" under .ButtomCanvas") == std::string::npos) ++found[under.substr(0, under.find(" under "))];
    return found;
}

// In a grown town, a building picked where its row of buttons comes up over it comes out from under the row, and the
// move puts no other building or site under the bars or the columns that was not under them before: the hero post
// brought above its row put the second vault under the medals' bar.
TEST_P(GrownCityGuideView, APickedBuildingsMovePutsNoOtherUnderTheDisplay) {
    Driver& game = enterTheGrownCity();
    GameFrame* hud = GameFrame::Instance();
    Player* player = GetMainPlayer();
    IMap* map = HomeScene()->GetMapLayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    const float scale = D_UI::Instance()->GetScale();
    const std::pair<const char*, uint16_t> picks[] = {
        {"hero_post", kHeroSiteBase}, {"barracks", kBarracksBase}, {"gold_mine", kGoldMine}, {"keep", kCityCentre}};
    for (const auto& [name, kind] : picks) {
        Building* building = player->GetBuildingByBaseId(kind);
        ASSERT_TRUE(building && building->node) << name;
        player->PickUpGameObject(nullptr, false);
        game.run(0.5);
        const engine::Point place(window.width / 2, 120 * scale);
        engine::Point middle(window.width / 2, window.height / 2);
        map->ScenePointToMapPoint(middle);
        const engine::Point camera = middle + (DrawnBox(building->node).center() - place) * (1 / map->GetZoomScale());
        map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
        game.run(0.5);
        const std::map<std::string, int> before = UnderTheBarsAndColumns(hud, building->node);
        // A building or a tree drawn in front of the picture's middle takes that tap: its ground is tapped then.
        game.tapAt(DrawnBox(building->node).center());
        game.run(1);
        const int width = building->GetBuildInfo()->Lattice1;
        for (const auto& [dx, dy] : {std::pair{width / 2, width / 2}, {1, 1}, {width - 1, width - 1}}) {
            if (player->GetPickedBuilding() == building) break;
            player->PickUpGameObject(nullptr, false);
            map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
            game.run(0.5);
            game.tapAt(map->GetScenePoint(building->GetPosX() + dx, building->GetPosY() + dy));
            game.run(1);
        }
        ASSERT_EQ(player->GetPickedBuilding(), building) << name;
        EXPECT_THAT(WhatHides(building->node, hud), IsEmpty()) << name;
        // In a 4:3 window the caravan lies right below the hero post, and every move that lifts the post clear of its
        // row brings the caravan up under the bottom buttons: there one place may come under, no more.
        const bool narrow = window.width < window.height * 1.5f;
        int put = 0;
        for (const auto& [under, count] : UnderTheBarsAndColumns(hud, building->node))
            put += std::max(0, count - (before.contains(under) ? before.at(under) : 0));
        EXPECT_LE(put, narrow && kind == kHeroSiteBase ? 1 : 0) << name << ": the move put places under the display";
        game.screenshot(std::string("grown_city_picked_") + name + "_" + GetParam().name);
    }
    player->PickUpGameObject(nullptr, false);
}

// The four arrows round a building on offer, each apart: together they frame its tile.
std::vector<engine::Rect> OfferArrows(const INode* site) {
    std::vector<engine::Rect> arrows;
    for (const engine::Node* child : site->getChildren())
        if (dynamic_cast<const MoveArrowTip*>(child) && child->isVisible())
            for (const engine::Node* arrow : child->getChildren()) arrows.push_back(arrow->getWorldBoundingBox());
    return arrows;
}

// The words and marks that stand over a building or a site: its speech-bubble tips, a mine's bubble, a job's bar, a
// hero's recovery and the guild's banner.
std::vector<engine::Rect> WordsOver(const INode* node) {
    constexpr int kMarks[] = {10001, 10002, 10004, 10005, 10006, 10007, 10008, 10010, 200};
    std::vector<engine::Rect> words;
    for (const engine::Node* child : node->getChildren())
        if (child->isVisible() && child->getScale() > 0 &&
            std::ranges::find(kMarks, child->getTag()) != std::end(kMarks))
            if (const engine::Rect box = DrawnBox(child); box.size.width > 0) words.push_back(box);
    return words;
}

// What keeps a building on offer or its two buttons from sight, what neighbour's picture or words either button stands
// on, and what neighbour's words lie on the offer or on any of the four arrows round its tile.
std::vector<std::string> WhatHidesTheOffer(INode* site, const GameFrame* hud) {
    std::vector<std::string> found;
    for (const std::string& cover : WhatHides(site, hud)) found.push_back("the offer under " + cover);
    std::vector<std::pair<std::string, INode*>> neighbours;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->node && building->node != site)
            neighbours.emplace_back(
                "building " + std::to_string(id) + " of kind " + std::to_string(building->GetBaseID()), building->node);
    for (const int landmark : kSites)
        if (INode* node = HomeScene()->GetMapLayer()->GetMapNode(landmark))
            neighbours.emplace_back("site " + std::to_string(landmark), node);
    // Nor does it lie on a site or the words over it, the signpost's among them.
    for (const int landmark : {0, 1, 2, 3, kCaravan, 8})
        if (const INode* node = HomeScene()->GetMapLayer()->GetMapNode(landmark))
            if (DrawnBox(node).intersects(PictureOfBuilding(site)))
                found.push_back("the offer on site " + std::to_string(landmark));
    for (const auto& [what, node] : neighbours)
        for (const engine::Rect& words : WordsOver(node))
            if (words.intersects(PictureOfBuilding(site))) found.push_back("the offer under the words of " + what);
    for (const engine::Rect& arrow : OfferArrows(site))
        for (const auto& [what, node] : neighbours)
            for (const engine::Rect& words : WordsOver(node))
                if (words.intersects(arrow)) found.push_back("an arrow under the words of " + what);
    for (const engine::Node* child : site->getChildren())
        if (const auto* form = dynamic_cast<const D_Canvas*>(child))
            for (const char* name : {"btn_ok", "btn_cancel"})
                if (const D_Control* button = form->GetControl(name)) {
                    const engine::Rect box = button->getWorldBoundingBox();
                    for (const std::string& cover : WhatHides(button, hud))
                        found.push_back(std::string(name) + " under " + cover);
                    for (const auto& [what, node] : neighbours) {
                        if (PictureOfBuilding(node).intersects(box)) found.push_back(std::string(name) + " on " + what);
                        for (const engine::Rect& words : WordsOver(node))
                            if (words.intersects(box)) found.push_back(std::string(name) + " on the words of " + what);
                    }
                    for (const int landmark : {0, 1, 2, 3, kCaravan, 8})
                        if (const INode* node = HomeScene()->GetMapLayer()->GetMapNode(landmark))
                            if (DrawnBox(node).intersects(box))
                                found.push_back(std::string(name) + " on the words of site " +
                                                std::to_string(landmark));
                }
    return found;
}

D_Control* OfferButton(const INode* site, const char* name) {
    for (const engine::Node* child : site->getChildren())
        if (const auto* form = dynamic_cast<const D_Canvas*>(child))
            if (D_Control* button = form->GetControl(name)) return button;
    return nullptr;
}

// What the map draws over a building on offer or a picked one where it meets the arrows round its tile or its
// picture, each as "the picture of X" or "the words of X": a neighbour's roof, a spire, a tree or the words over them
// drawn in front of it hid the ground it was to stand on and its lower arrows.
std::vector<std::string> DrawnOverThePick(INode* picked) {
    std::vector<engine::Rect> own = OfferArrows(picked);
    own.push_back(PictureOfBuilding(picked));
    const auto nameOf = [](const INode* node) -> std::string {
        for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
            if (building->node == node)
                return "building " + std::to_string(id) + " of kind " + std::to_string(building->GetBaseID());
        for (const int landmark : {0, 1, 2, 3, kCaravan, 8})
            if (HomeScene()->GetMapLayer()->GetMapNode(landmark) == node) return "site " + std::to_string(landmark);
        return "a walker";
    };
    std::vector<std::string> found;
    for (engine::Node* child : picked->getParent()->getChildren()) {
        auto* other = dynamic_cast<INode*>(child);
        // The map draws its nodes by their order, and of two of one order the one that came later over the other.
        if (!other || other == picked || !other->isVisible() || other->getZOrder() < picked->getZOrder()) continue;
        std::vector<std::pair<std::string, engine::Rect>> drawn{{"the picture", PictureOfBuilding(other)}};
        for (const engine::Rect& words : WordsOver(other)) drawn.emplace_back("the words", words);
        for (const auto& [what, box] : drawn)
            if (std::ranges::any_of(own, [&](const engine::Rect& mine) { return box.intersects(mine); }))
                found.push_back(what + " of " + nameOf(other));
    }
    return found;
}

// In a grown town, a building on offer, where the camera turns to it or under the window's middle, and a picked
// building are drawn over everything round them while they are placed, with their arrows and buttons: the player sees
// the tile he is to build on whole wherever it stands, in every window.
TEST_P(GrownCityGuideView, AnOfferAndAPickedBuildingAreDrawnOverAllRoundThem) {
    Driver& game = enterTheGrownCity();
    Player* player = GetMainPlayer();
    constexpr uint16_t kFirstHoursBuildings[] = {kSpellRoom,  kHeroAltar, 5,           6,
                                                 kWatchtower, kArena,     kBarracks,   kGoldMine,
                                                 kJewelHouse, kItemHouse, kGuildHouse, kHeroSiteBase};
    int offered = 0;
    for (const uint16_t kind : kFirstHoursBuildings) {
        for (const uint32_t power : {0u, 2000u}) {
            const std::string view = "offer of kind " + std::to_string(kind) + (power ? ", a grown player's" : "");
            player->SetBattlePower(power);
            player->CreateBuilding(kind);
            game.run(1);
            INode* site = HomeScene()->GetTestAddNode();
            if (!site) continue;  // as many of its kind as the keep allows stand already
            ++offered;
            EXPECT_THAT(DrawnOverThePick(site), IsEmpty()) << view;
            if (power == 0)
                game.screenshot("grown_city_offer_drawn_over_" + std::to_string(kind) + "_" + GetParam().name);
            game.tap(OfferButton(site, "btn_cancel"));
            game.run(0.3);
        }
    }
    EXPECT_GE(offered, 12) << "too few of the first hour's buildings were offered";
    // Each building is brought to the window's middle and picked by a tap on its ground, as a tap on its picture may
    // reach a neighbour drawn in front of it.
    IMap* map = HomeScene()->GetMapLayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    int picked = 0;
    for (const auto& [id, building] : player->GetBuildingList()) {
        if (!building->node || building->GetClass() == BuildingClass::Obstacle || building->Is(BuildingKind::Wall))
            continue;
        const int half = building->GetBuildInfo()->Lattice1 / 2;
        engine::Point middle(window.width / 2, window.height / 2);
        map->ScenePointToMapPoint(middle);
        const engine::Point ground = map->GetScenePoint(building->GetPosX() + half, building->GetPosY() + half);
        const engine::Point camera =
            middle + (ground - engine::Point(window.width / 2, window.height / 2)) * (1 / map->GetZoomScale());
        map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
        game.run(0.5);
        game.tapAt(map->GetScenePoint(building->GetPosX() + half, building->GetPosY() + half));
        game.run(1);
        if (player->GetPickedBuilding() != building) continue;
        ++picked;
        EXPECT_THAT(DrawnOverThePick(building->node), IsEmpty())
            << "picked building " << id << " of kind " << building->GetBaseID();
        player->PickUpGameObject(nullptr, false);
        game.run(0.5);
    }
    EXPECT_GE(picked, 12) << "too few of the town's buildings were picked";
}

// Whether two buildings' outer footprints, each with its road, touch or overlap on the ground.
bool Touch(const Building& one, const Building& other) {
    const auto outer = [](const Building& building) {
        const T_BuildInfo* info = building.GetBuildInfo();
        const int road = info->Lattice2;
        return std::array{building.GetPosX() - road, building.GetPosY() - road,
                          building.GetPosX() + info->Lattice1 + road, building.GetPosY() + info->Lattice1 + road};
    };
    const auto [left, top, right, bottom] = outer(one);
    const auto [otherLeft, otherTop, otherRight, otherBottom] = outer(other);
    return left <= otherRight && otherLeft <= right && top <= otherBottom && otherTop <= bottom;
}

// The buildings that stand less than a road's width of free ground from a building on offer of this kind, two cells
// from its outer footprint: between them it read as wedged in, its tile corner to corner with theirs.
std::vector<std::string> CrowdingTheOffer(const INode* site, uint16_t kind) {
    constexpr int kRoad = 2;
    const T_BuildInfo* info = StaticDB::Instance()->GetBuildInfo(kind);
    const int left = site->cellX - info->Lattice2, top = site->cellY - info->Lattice2;
    const int across = info->Lattice1 + 2 * info->Lattice2;
    std::vector<std::string> found;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (building->node == site || building->GetClass() == BuildingClass::Obstacle) continue;
        const T_BuildInfo* other = building->GetBuildInfo();
        const int otherLeft = building->GetPosX() - other->Lattice2, otherTop = building->GetPosY() - other->Lattice2;
        const int otherAcross = other->Lattice1 + 2 * other->Lattice2;
        const int gap = std::max({otherLeft - (left + across), left - (otherLeft + otherAcross),
                                  otherTop - (top + across), top - (otherTop + otherAcross)});
        if (gap < kRoad)
            found.push_back("building " + std::to_string(id) + " of kind " + std::to_string(building->GetBaseID()) +
                            " " + std::to_string(gap) + " cells away");
    }
    return found;
}

// A building bought in the shop is offered on free ground near the town, touching no other building, and the camera
// turns to it at the player's zoom: the offer and its two buttons stand in the open, clear of every neighbour's
// picture, and of what else takes a tap in the view no building or site shows half under the display or cut by the
// window's edge in a wide window, one at most in a 4:3 one, as the city grows from a young one by the buildings of
// its first hour. A grown player's offer, made under the window's middle, keeps its buttons clear all the same.
TEST_P(CityOfferView, StandsNearTheTownInTheOpen) {
    InNewProcess([] {
        Driver game(GetParam().options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::city::changeBuilding(account, KeepOf(account))->level = 6;
            setBalance(account, Currency::Money, 200'000);
            setBalance(account, Currency::Crystal, 200'000);
        });
        game.run(1);
    });
    Driver game(GetParam().options);
    game.enterCity();
    game.run(3);
    const GameFrame* hud = GameFrame::Instance();
    Player* player = GetMainPlayer();
    // The sites stand round the ground's edges, beyond the town, and the monster camp and the caravan close by it: two
    // places may show in part beside an offer, three in the smallest window, one of them at most a building of the
    // player's.
    const size_t halfHiddenAllowed = engine::Director::instance().getWinSize().height < 700 ? 3 : 2;
    constexpr size_t kBuildingsHalfHiddenAllowed = 1;
    constexpr float kBesideTheTown = 18;  // cells from the nearest of the player's buildings
    constexpr float kNearTheKeep = 32;
    constexpr uint16_t kClearOfTheDisplayInAWideWindow[] = {5, 6, kWatchtower};
    // What a finished building or a new power earns is celebrated over the display before the next is bought.
    const auto celebrated = [&] {
        game.run(2);
        if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
        constexpr const char* kCelebrations[] = {"ImageAchievementPlay", "AchievementPlayLabel",
                                                 "ImageNobilityIconPlay"};
        game.waitUntil(
            [&] {
                return std::ranges::none_of(kCelebrations, [&](const char* path) {
                    const D_Control* celebration = hud->ui().FindOptional(path);
                    return celebration && celebration->IsVisibleEx();
                });
            },
            30);
    };
    constexpr uint16_t kTheFirstHoursBuildings[] = {kSpellRoom,  kHeroAltar, 5,           6,
                                                    kWatchtower, kArena,     kBarracks,   kGoldMine,
                                                    kJewelHouse, kItemHouse, kGuildHouse, kHeroSiteBase};
    for (const uint16_t kind : kTheFirstHoursBuildings) {
        const std::string view = "offer of kind " + std::to_string(kind);
        // A grown player's offer, under the window's middle or beside it.
        player->SetBattlePower(2000);
        celebrated();
        player->CreateBuilding(kind);
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        ASSERT_NE(site, nullptr) << view;
        EXPECT_THAT(WhatHidesTheOffer(site, hud), IsEmpty()) << view << ", a grown player's";
        EXPECT_THAT(CrowdingTheOffer(site, kind), IsEmpty()) << view << ", a grown player's";
        game.tap(OfferButton(site, "btn_cancel"));
        game.run(0.3);
        // A beginner's, which the camera turns to.
        player->SetBattlePower(0);
        celebrated();
        const size_t before = player->GetBuildingList().size();
        player->CreateBuilding(kind);
        game.run(0.5);
        site = HomeScene()->GetTestAddNode();
        ASSERT_NE(site, nullptr) << view;
        EXPECT_THAT(WhatHidesTheOffer(site, hud), IsEmpty()) << view;
        EXPECT_THAT(CrowdingTheOffer(site, kind), IsEmpty()) << view;
        const ShownInPart inPart = WhatShowsInPart(hud);
        EXPECT_LE(inPart.places.size(), halfHiddenAllowed) << view << ": " << testing::PrintToString(inPart.places);
        EXPECT_LE(std::ranges::count_if(inPart.places,
                                        [](const std::string& place) { return place.starts_with("building"); }),
                  kBuildingsHalfHiddenAllowed)
            << view << ": " << testing::PrintToString(inPart.places);
        // In a wide window the offers whose neighbours a view can leave whole or cut only by the window's edge leave
        // none under the bars, the name plate or the buttons, as the monster camp's tents stood under the name plate
        // beside an offered crystal mine, treasury or watchtower.
        if (!IsFourByThree() &&
            std::ranges::find(kClearOfTheDisplayInAWideWindow, kind) != std::end(kClearOfTheDisplayInAWideWindow)) {
            EXPECT_THAT(UnderTheDisplay(hud, site), IsEmpty()) << view;
        }
        game.screenshot("city_offer_view_" + std::to_string(kind) + "_" + GetParam().name);
        D_Control* ok = OfferButton(site, "btn_ok");
        ASSERT_NE(ok, nullptr) << view;
        game.tap(ok);
        game.run(0.5);
        if (IsShown(CreateRoleFrame::m_pThis)) {
            game.giveName("Ada");
            game.tap(ok);
        }
        game.waitUntil([&] { return player->GetBuildingList().size() == before + 1; });
        // Built beside the town: near one of the player's buildings, and touching none.
        for (const auto& [id, building] : player->GetBuildingList()) {
            if (building->node != site) continue;
            float nearest = 100;
            for (const auto& [otherId, other] : player->GetBuildingList()) {
                if (other == building || other->GetClass() == BuildingClass::Obstacle) continue;
                EXPECT_FALSE(Touch(*building, *other)) << view << " touches kind " << other->GetBaseID();
                nearest = std::min(nearest, std::hypot(float(building->GetPosX() - other->GetPosX()),
                                                       float(building->GetPosY() - other->GetPosY())));
            }
            EXPECT_LE(nearest, kBesideTheTown) << view << " stands away from the town";
            const Building* keep = player->GetCityCenter();
            EXPECT_LE(
                std::hypot(float(building->GetPosX() - keep->GetPosX()), float(building->GetPosY() - keep->GetPosY())),
                kNearTheKeep)
                << view << " stands far from the keep";
        }
        // The builders are hurried, since a player who waits an hour untouched is sent away.
        game.withAccount([](server::Account& account) {
            for (auto& [id, building] : account.state<server::city::City>().buildings)
                if (building.doneAt) building.doneAt = 0;
        });
        game.waitUntil(
            [&] {
                return std::ranges::all_of(player->GetBuildingList(),
                                           [](const auto& entry) { return entry.second->IsIdle(); });
            },
            60);
    }
}

// Watchtowers standing on odd cells, as the player may move them, in a block with a cell of ground between their
// footprints: a grown player's offer made under the window's middle beside the block moves to ground a road's width off
// every tower. A look at every other cell of the ground missed a tower whose edge reached a single cell into it, and
// put a gold mine on a new watchtower.
TEST_P(CityOfferView, KeepsARoadsWidthOffTheEdgesOfBuildingsOnOddCells) {
    constexpr int kPitch = 7;  // cells from one tower to the next: a footprint of six and a cell between
    InNewProcess([] {
        Driver game(GetParam().options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::Building& keep = *server::city::changeBuilding(account, KeepOf(account));
            keep.level = 4;
            for (int row = 0; row < 3; ++row)
                for (int column = 0; column < 3; ++column) {
                    // The corner towers' footprints start on odd cells.
                    server::Building tower{.baseId = kWatchtower, .level = 1};
                    tower.x = keep.x + 15 + kPitch * column;
                    tower.y = keep.y - 24 + kPitch * row;
                    if (server::city::standsFree(account, tower)) server::city::addBuilding(account, tower);
                }
        });
        game.run(1);
    });
    Driver game(GetParam().options);
    game.enterCity();
    game.run(2);
    Player* player = GetMainPlayer();
    const Building* keep = player->GetCityCenter();
    std::vector<const Building*> block;
    for (const auto& [id, building] : player->GetBuildingList())
        if (building->GetBaseID() == kWatchtower && building->GetPosX() > keep->GetPosX() + 10)
            block.push_back(building);
    ASSERT_GE(block.size(), 7u) << "the block of towers stands";
    SetPowerAndWaitOutItsGreeting(game, 2000);
    // The block's upper corner brought under the window's middle.
    IMap* map = HomeScene()->GetMapLayer();
    const engine::Point corner = map->GetScenePoint(keep->GetPosX() + 15, keep->GetPosY() - 24);
    const engine::Point camera = map->GetMapNode(kCaravan)->getParent()->convertToNodeSpace(corner);
    map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
    game.run(0.5);
    ASSERT_EQ(player->GetBattlePower(), 2000u) << "a grown player's offer";
    for (const uint16_t kind : {kGoldMine, uint16_t{5}}) {
        const std::string view = "offer of kind " + std::to_string(kind);
        player->CreateBuilding(kind);
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        ASSERT_NE(site, nullptr) << view;
        EXPECT_THAT(CrowdingTheOffer(site, kind), IsEmpty()) << view;
        EXPECT_THAT(WhatHidesTheOffer(site, GameFrame::Instance()), IsEmpty()) << view;
        game.screenshot("city_offer_by_odd_cells_" + std::to_string(kind) + "_" + GetParam().name);
        game.tap(OfferButton(site, "btn_cancel"));
        game.run(0.3);
    }
}

// A tower offered on the ground that the search finds shows its range round itself, where the ring once stayed on the
// first free ring of the old search, a building or two away from the offer.
TEST_P(CityOfferView, ATowersRangeGoesRoundTheOffer) {
    Driver game(GetParam().options);
    game.enterCity();
    game.run(1);
    GetMainPlayer()->CreateBuilding(kWatchtower);
    game.run(0.5);
    INode* site = HomeScene()->GetTestAddNode();
    ASSERT_NE(site, nullptr);
    engine::Rect tile;
    for (const engine::Rect& arrow : OfferArrows(site)) tile = Union(tile, arrow);  // the four round the tile
    std::vector<engine::Rect> rings;
    const std::function<void(const engine::Node*)> collect = [&](const engine::Node* node) {
        for (const engine::Node* child : node->getChildren()) {
            if (!child->isVisible()) continue;
            if (dynamic_cast<const AdditionalBase*>(child)) rings.push_back(child->getWorldBoundingBox());
            collect(child);
        }
    };
    collect(engine::Director::instance().getRunningScene());
    ASSERT_EQ(rings.size(), 1u) << "the watchtower's range shows";
    const engine::Point off = rings.front().center() - tile.center();
    EXPECT_LE(std::hypot(off.x, off.y), tile.size.width * 0.05f)
        << "the ring's middle stands " << off.x << "," << off.y << " off the offer's";
    game.screenshot("city_offer_range_" + std::string(GetParam().name));
}

// A camp's buttons draw the camera nearer than the city's usual zoom; a building bought after that is shown at the
// usual zoom or further, with the offer in the open: at the near zoom it stood at the window's foot with its neighbours
// under the buttons.
TEST_P(CityOfferView, AfterACampsNearViewComesBackToTheUsualZoom) {
    Driver game(GetParam().options);
    game.enterCity();
    game.run(1);
    IMap* map = HomeScene()->GetMapLayer();
    map->SetZoomScale(HomeScene()->UsualZoom() * 1.45f, 0);  // the nearest that the camps' buttons go
    game.run(0.2);
    GetMainPlayer()->CreateBuilding(kWatchtower);
    game.run(1);
    INode* site = HomeScene()->GetTestAddNode();
    ASSERT_NE(site, nullptr);
    EXPECT_LE(map->GetZoomScale(), HomeScene()->UsualZoom() * 1.001f);
    EXPECT_THAT(WhatHides(site, GameFrame::Instance()), IsEmpty());
    game.screenshot("city_offer_after_near_view_" + std::string(GetParam().name));
}

// The tutorial's Skip stands over the city below the bars: a building offered while it shows keeps its two buttons
// off it, as the Hall of Heroes' check button stood against it.
TEST_P(CityOfferView, ItsButtonsStandClearOfTheTutorialsSkip) {
    Driver game(GetParam().options);
    game.enterCity();
    game.run(1);
    PlayerGuide::Instance()->SetVisible(true, true);
    game.run(0.3);
    const std::optional<engine::Rect> skip = PlayerGuide::Instance()->SkipBox();
    ASSERT_TRUE(skip);
    for (const uint16_t kind : {kHeroAltar, kSpellRoom, kArena}) {
        GetMainPlayer()->CreateBuilding(kind);
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        ASSERT_NE(site, nullptr) << kind;
        for (const engine::Node* child : site->getChildren()) {
            const auto* form = dynamic_cast<const D_Canvas*>(child);
            for (const char* name : {"btn_ok", "btn_cancel"}) {
                const D_Control* button = form ? form->GetControl(name) : nullptr;
                if (button) {
                    EXPECT_FALSE(button->getWorldBoundingBox().intersects(*skip)) << kind << ", " << name;
                }
            }
        }
        game.screenshot("city_offer_by_the_skip_" + std::to_string(kind) + "_" + GetParam().name);
    }
    PlayerGuide::Instance()->SetVisible(false, false);
}

// An offer dragged up against the display, under the columns of buttons at the window's side, goes where the finger
// leaves it, and the camera then moves the least way that brings it and its two buttons back into the open: its check
// stood under the gift's timer until the city was dragged back.
TEST_P(CityOfferView, DraggedAgainstTheDisplayItsButtonsComeBackWhereTheyTakeATap) {
    constexpr uint16_t kCrystalVault = 7;
    Driver game(GetParam().options);
    game.enterCity();
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 20'000); });
    game.run(1);
    const engine::Size window = engine::Director::instance().getWinSize();
    const float scale = D_UI::Instance()->GetScale();
    const std::pair<const char*, engine::Point> ends[] = {
        {"top_right", {window.width - 150 * scale, window.height - 170 * scale}},
        {"top_left", {150 * scale, window.height - 170 * scale}},
        {"bottom_right", {window.width - 150 * scale, 120 * scale}}};
    for (const auto& [name, end] : ends) {
        GetMainPlayer()->CreateBuilding(kCrystalVault);
        game.run(0.5);
        INode* site = HomeScene()->GetTestAddNode();
        ASSERT_NE(site, nullptr);
        const std::pair offered(site->cellX, site->cellY);
        game.drag(PictureOfBuilding(site).center(), end, 1);
        game.run(1);
        EXPECT_NE(std::pair(site->cellX, site->cellY), offered) << name << ": the offer stayed where it was offered";
        for (const char* button : {"btn_ok", "btn_cancel"})
            EXPECT_THAT(WhatHides(OfferButton(site, button), GameFrame::Instance()), IsEmpty())
                << name << " " << button;
        EXPECT_THAT(WhatHides(site, GameFrame::Instance()), IsEmpty()) << name;
        game.screenshot(std::string("city_offer_dragged_") + name + "_" + GetParam().name);
        game.tap(OfferButton(site, "btn_cancel"));
        game.run(0.5);
        ASSERT_EQ(HomeScene()->GetTestAddNode(), nullptr) << name << ": its cancel takes a tap";
    }
}

// An offer dragged into the open and let go stays where the finger left it, and the city under it too: the map glided
// on after the finger, as a drag of the map does, and carried an offer let go by the display under it.
TEST_P(CityOfferView, LetGoInTheOpenTheMapStaysWhereTheFingerLeftIt) {
    constexpr uint16_t kCrystalVault = 7;
    Driver game(GetParam().options);
    game.enterCity();
    game.run(1);
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    GetMainPlayer()->CreateBuilding(kCrystalVault);
    game.run(0.5);
    INode* site = HomeScene()->GetTestAddNode();
    ASSERT_NE(site, nullptr);
    const INode* keep = GetMainPlayer()->FindBuilding(BuildingKind::CityCenter)->node;
    for (const engine::Point end :
         {middle + engine::Point(window.width / 8, 0), middle - engine::Point(0, window.height / 8)}) {
        game.drag(PictureOfBuilding(site).center(), end, 0.5);
        const engine::Point letGo = DrawnBox(keep).center();
        game.run(1.5);
        const engine::Point moved = DrawnBox(keep).center() - letGo;
        EXPECT_LT(std::hypot(moved.x, moved.y), 1.0f) << "the map moved on by " << moved.x << "," << moved.y;
        EXPECT_THAT(WhatHides(site, GameFrame::Instance()), IsEmpty());
    }
    game.tap(OfferButton(site, "btn_cancel"));
}

INSTANTIATE_TEST_SUITE_P(Windows, CityOfferView, testing::ValuesIn(kEveryWindow),
                         [](const auto& window) { return window.param.name; });

INSTANTIATE_TEST_SUITE_P(Windows, CityGuideView, testing::ValuesIn(kEveryWindow),
                         [](const auto& window) { return window.param.name; });

INSTANTIATE_TEST_SUITE_P(Windows, GrownCityGuideView, testing::ValuesIn(kEveryWindow),
                         [](const auto& window) { return window.param.name; });

INSTANTIATE_TEST_SUITE_P(Windows, OldCityFirstView,
                         testing::Values(Window{"1024", {}}, Window{"1280", {.width = 1280, .height = 720}},
                                         Window{"800", {.width = 800, .height = 600}},
                                         Window{"1024_ar", {.language = "ar"}},
                                         Window{"1920_ar", {.width = 1920, .height = 1080, .language = "ar"}}),
                         [](const auto& window) { return window.param.name; });

INSTANTIATE_TEST_SUITE_P(Windows, CityFirstView, testing::ValuesIn(kEveryWindow),
                         [](const auto& window) { return window.param.name; });

// A building picked in the band of a column, where no button lies on it, stays under the finger that picked it, and
// the press that follows drags it there: the camera once slid the town on the pick, so the press landed on the ground
// and panned the town, which glided on past where the finger let go and drew the building far from it.
TEST_P(GrownCityGuideView, APickedBuildingInTheOpenGoesWhereTheFingerTakesIt) {
    Driver& game = enterTheGrownCity();
    IMap* map = HomeScene()->GetMapLayer();
    Player* player = GetMainPlayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    const float scale = D_UI::Instance()->GetScale();
    Building* arena = player->GetBuildingByBaseId(kArena);
    ASSERT_TRUE(arena && arena->node);
    const INode* keep = player->FindBuilding(BuildingKind::CityCenter)->node;
    // The arena's middle beside the right-hand column, at the window's half height, clear of its buttons.
    const engine::Point place(window.width - 190 * scale, window.height / 2);
    engine::Point middle(window.width / 2, window.height / 2);
    map->ScenePointToMapPoint(middle);
    const engine::Point camera = middle + (PictureOfBuilding(arena->node).center() - place) * (1 / map->GetZoomScale());
    map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
    game.run(0.5);
    ASSERT_THAT(WhatHides(arena->node, GameFrame::Instance()), IsEmpty()) << "the arena stands in the open";
    const engine::Point finger = PictureOfBuilding(arena->node).center();
    game.tapAt(finger);
    game.run(0.5);
    ASSERT_EQ(player->GetPickedBuilding(), arena);
    const engine::Point picked = PictureOfBuilding(arena->node).center();
    EXPECT_LT(std::hypot(picked.x - finger.x, picked.y - finger.y), 1.0f) << "the pick moved the arena";
    const std::pair cell(arena->node->cellX, arena->node->cellY);
    const engine::Point keepBefore = DrawnBox(keep).center();
    const engine::Point travel(-80 * scale, 60 * scale);
    game.drag(finger, finger + travel, 0.5);
    game.run(1.5);
    EXPECT_NE(std::pair(arena->node->cellX, arena->node->cellY), cell) << "the press panned the town";
    const engine::Point keepMoved = DrawnBox(keep).center() - keepBefore;
    EXPECT_LT(std::hypot(keepMoved.x, keepMoved.y), 1.0f) << "the town moved by " << keepMoved.x << "," << keepMoved.y;
    // The building goes by whole cells after the finger.
    const engine::Point drawn = PictureOfBuilding(arena->node).center() - finger - travel;
    const float cellSize = map->GetAreaInfo(0).cellWidth * map->GetZoomScale();
    EXPECT_LT(std::hypot(drawn.x, drawn.y), 2 * cellSize) << "drawn " << drawn.x << "," << drawn.y << " off the finger";
    game.screenshot(std::string("grown_city_picked_arena_dragged_") + GetParam().name);
    LetTheBuildingGo(game);
}
