// The first hour of a new player, by taps alone and with nothing from the server but what play earns: the city is
// built up, soldiers are trained, a hero is recruited, the first chapter of the campaign is cleared, a rival is raided
// and the raid is watched again.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "App/GameLogic.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Net/Messages/Battle.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kCollectBubble = 10002;  // the tag of the bubble over a mine with something to collect
// Both limits are handed to waitUntil: the first covers an upgrade, a mine filling and a round of
// training, the second a fight and each stage of its replay.
constexpr double kLongestJob = 900;
constexpr double kLongestBattle = 240;
constexpr const char* kUpgradeButton = "CanvasMain.CanvsTop.InfoCanvs.CanvasUpgrade.UpgradeBtn";

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

// Callers use the result without a null check, so a building of this kind must already stand in
// the city.
Building* The(BuildingKind kind) {
    return GetMainPlayer()->FindBuilding(kind);
}

IMap& HomeMap() {
    return *HomeScene()->GetMapLayer();
}

class FirstHour : public testing::Test {
protected:
    // The driver is the last member of the class, yet it is built before this body runs, so the
    // city can be entered here.
    FirstHour() { game.enterCity(); }

    void shot(const std::string& milestone) {
        game.run(0.5);
        game.screenshot("firsthour_" + milestone);
    }

    // Drags the map until the point that `where` gives lies well inside the window.
    void bringIntoView(const std::function<engine::Point()>& where) {
        // At most eight pulls are made, and running out of them is not reported here: a tap that
        // then misses shows up in the assertion at the end of pick. The point is asked for again
        // on each pass because every drag moves the map.
        const engine::Size window = engine::Director::instance().getWinSize();
        const engine::Point middle(window.width / 2, window.height / 2);
        for (int pull = 0; pull < 8; ++pull) {
            const engine::Point point = where();
            // In the 1280 by 720 window this accepts x between 200 and 1080 and y between 200 and
            // 560.
            if (point.x > 200 && point.y > 200 && point.x < window.width - 200 && point.y < window.height - 160) return;
            // The drag is centred on the window and limited in length, so both its ends stay on
            // the map. A point at (1200, 360) gives a step of -560, cut to -300, and a drag from
            // (790, 360) to (490, 360), which pulls the map left.
            engine::Point step = middle - point;
            step.x = std::clamp(step.x, -300.0f, 300.0f);
            step.y = std::clamp(step.y, -200.0f, 200.0f);
            game.drag(middle - step * 0.5f, middle + step * 0.5f);
        }
    }

    static engine::Point MiddleOf(const Building* building) {
        // Integer division picks a middle cell of the footprint: a side of 3 gives an offset of 1,
        // a side of 4 gives 2.
        const int half = building->GetBuildInfo()->Lattice1 / 2;
        return HomeMap().GetScenePoint(building->GetPosX() + half, building->GetPosY() + half);
    }

    // Brings a building into view and picks it.
    void pick(const Building* building) {
        bringIntoView([building] { return MiddleOf(building); });
        // The point is worked out afresh, since the one from before the drags no longer lies over
        // the building.
        game.tapAt(MiddleOf(building));
        game.run(0.5);
        ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), building);
    }

    void enter(BuildingKind kind) {
        pick(The(kind));
        game.tap(GameFrame::Instance(), "ButtomCanvas.FunctionBtn");
        game.run(0.5);
    }

    void upgrade(Building* building) {
        // Read before the order is given, because the last wait compares against this level plus
        // one.
        const int level = building->GetLvl();
        pick(building);
        game.tap(GameFrame::Instance(), "ButtomCanvas.UpgradeBtn");
        game.waitUntil([] { return IsShown(g_pBuildUpgradeFrame); });
        game.run(0.3);
        game.tap(g_pBuildUpgradeFrame, kUpgradeButton);
        // Seeing the building busy proves that the order was accepted; only then is the window
        // expected to have closed.
        game.waitUntil([building] { return !building->IsIdle(); });
        game.run(0.3);
        EXPECT_FALSE(IsShown(g_pBuildUpgradeFrame));
        // Both halves are needed: the level must have risen by exactly one, and the building must
        // be idle again so that the next order can be given.
        game.waitUntil([building, level] { return building->GetLvl() == level + 1 && building->IsIdle(); }, kLongestJob);
    }

    void collect(Building* mine) {
        // Looked up anew at each call, and null while the bubble is absent or hidden, so the wait
        // below can poll it.
        const auto bubble = [mine] {
            engine::Node* node = mine->node->getChildByTag(kCollectBubble);
            return node && node->isVisible() ? static_cast<D_Canvas*>(node) : nullptr;
        };
        game.waitUntil([&] { return bubble() != nullptr; }, kLongestJob);
        bringIntoView([mine] { return MiddleOf(mine); });
        // Money and crystal are added together so that the same check serves a mine of either
        // kind; the sum is taken before the tap, as the wait looks for a rise above it.
        const int before = GetMainPlayer()->GetMoney() + GetMainPlayer()->GetCrystal();
        game.tap(bubble()->GetControl("CanvasItem"));
        game.waitUntil([&] { return GetMainPlayer()->GetMoney() + GetMainPlayer()->GetCrystal() > before; });
    }

    int housed() const {
        int count = 0;
        for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList())
            for (const auto& [kind, soldiers] : garrison.kinds) count += soldiers.count;
        return count;
    }

    // Fills the barracks with footmen and waits until all are trained.
    void train() {
        enter(BuildingKind::Barracks);
        ASSERT_TRUE(IsShown(BarracksFrame::Instance()));
        auto* kinds = BarracksFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.CanvasSoldier.ListBoxSoldier");
        D_Control* footman = Controls(static_cast<D_Control*>(kinds->Data(0))).Find("ItemCanvas");
        // The hold must last long enough to order a full barracks, because the wait below ends
        // only when the number housed reaches capacity.
        game.holdAt(Driver::centerOf(footman), 4);
        shot("training");
        // Taken from the barracks' present level at each call, so the target follows an upgrade.
        const int capacity = The(BuildingKind::Barracks)->GetLvlInfo()->Soldiers_Total_Number;
        game.waitUntil([&] { return housed() >= capacity; }, kLongestJob);
        game.tap(BarracksFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    // A point of the battle map, in the window, where a soldier may land.
    static std::optional<engine::Point> DropPoint() {
        BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
        IMap* map = scene->GetMapLayer();
        const engine::Size window = engine::Director::instance().getWinSize();
        const AreaInfo& area = map->GetAreaInfo(0);
        // The scan starts at the middle of the area and runs towards higher cells, stopping three
        // short of the edge: with 40 cells a side it tries 20 to 36 on both axes.
        for (int y = area.cellsY / 2; y < area.cellsY - 3; ++y) {
            for (int x = area.cellsX / 2; x < area.cellsX - 3; ++x) {
                const engine::Point point = map->GetScenePoint(x, y);
                // The margins keep the tap away from the window's edges; at 1280 by 720 they leave
                // x from 120 to 1160 and y from 180 to 580.
                const bool inside = point.x > 120 && point.y > 180 && point.x < window.width - 120 &&
                                    point.y < window.height - 140;
                if (inside && scene->GetCellValue(x, y) == 0) return point;
            }
        }
        return std::nullopt;
    }

    static int SoldiersToLay() {
        int left = 0;
        for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
        return left;
    }

    // Lays the hero and every soldier at one place and waits for the result. Returns the stars.
    int fight(const std::string& milestone) {
        // The battle's screen may already be up beneath the interlude, so the wait also asks for
        // the interlude to be gone before anything is tapped.
        game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
        game.run(1);
        shot(milestone + "_prepare");
        const std::optional<engine::Point> drop = DropPoint();
        // ASSERT needs a function returning void, so the failure is recorded with EXPECT and the
        // return written out. The 0 stars also fail the test's check on a dungeon.
        EXPECT_TRUE(drop);
        if (!drop) return 0;
        game.tapAt(*drop);
        EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "the first to land starts the fight";
        // The count is read again before each tap, and the cap of 60 ends the loop if taps stop
        // laying soldiers.
        for (int taps = 0; taps < 60 && SoldiersToLay() > 0; ++taps) game.tapAt(*drop);
        game.run(10);
        shot(milestone + "_fight");
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.run(2);
        shot(milestone + "_result");
        // The report is still open on return; the caller has to leave it through its exit button.
        return Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars;
    }

    DungenMainFrame* campaign() { return DungenMainFrame::m_pThis; }

    // Dungeons are found by their number as the control's name inside the list's first row. Null
    // means that the list is missing or still empty, or has no such dungeon, which openTheCampaign
    // uses to wait for the map.
    D_Control* dungeonNode(int dungeonId) {
        auto* list = campaign()->ui().Find<D_ListBox>("CanvasSub.ListBoxSub");
        return list && list->Count() > 0 ? Controls(list->Data(0)).FindOptional(std::to_string(dungeonId)) : nullptr;
    }

    void openTheCampaign() {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_2");
        game.waitUntil([this] { return IsShown(campaign()); });
        game.run(0.5);
        // It opens where it was left.
        if (!Driver::find(campaign(), "CanvasSub")->IsVisibleEx()) {
            auto* chapters = campaign()->ui().Find<D_ListBox>("CanvasMain.ListBoxDungen");
            game.tap(Controls(chapters->Data(0)).Find("CanvasItem"));
        }
        game.waitUntil([this] { return dungeonNode(1) != nullptr; });
        game.run(0.5);
    }

    // From the campaign's map, back on it. Returns the stars.
    int attackDungeon(int dungeonId) {
        // The chapter's map is wider than the window: it is dragged until the dungeon's flag shows.
        D_Control* map = Driver::find(campaign(), "CanvasSub.ListBoxSub");
        for (int pull = 0; pull < 6; ++pull) {
            // Positive when the flag lies right of the middle. An offset of 500 is cut to a step
            // of 300, and the drag runs from 150 right of the middle to 150 left of it, bringing
            // the flag closer.
            const float off = Driver::centerOf(dungeonNode(dungeonId)).x - Driver::centerOf(map).x;
            // Near enough is within 30 percent of the list's width on either side of its middle,
            // or 300 for a width of 1000.
            if (std::abs(off) < map->Width() * 0.3f) break;
            const engine::Point middle = Driver::centerOf(map);
            const float step = std::clamp(off, -300.0f, 300.0f);
            game.drag(middle + engine::Point(step / 2, 0), middle - engine::Point(step / 2, 0));
        }
        game.tap(dungeonNode(dungeonId));
        game.tap(dungeonNode(dungeonId));  // the second tap attacks
        const int stars = fight("dungeon_" + std::to_string(dungeonId));
        game.tap(g_pBattleReportFrame, "ExitBtn");
        // The campaign comes back by itself after the battle, so waiting for the home state alone
        // could return before its map can be tapped.
        game.waitUntil([this] { return State() == E_Game_State::Home && IsShown(campaign()); });
        game.run(0.5);
        return stars;
    }

    void closeTheCampaign() {
        game.tap(campaign(), "CloseImg");
        game.waitUntil([this] { return !IsShown(campaign()); });
        game.run(0.5);
    }

    // The hero that the account starts with guards the hero site, and so joins every battle.
    void postTheHero() {
        enter(BuildingKind::HeroSite);
        ASSERT_TRUE(IsShown(HeroSiteFrame::Instance()));
        auto* list = HeroSiteFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.ListBoxCanvs.HeroListBox");
        ASSERT_GT(list->Count(), 0);
        game.tap(Controls(static_cast<D_Control*>(list->Data(0))).Find("HeroCanvs"));
        // The wait reads the player's heroes rather than the screen: the post counts once some
        // hero carries the id of a site building.
        game.waitUntil([] {
            return std::ranges::any_of(GetMainPlayer()->GetHeroes(),
                                       [](const auto& entry) { return entry.second->GetSiteBuildingId() != 0; });
        });
        shot("hero_posted");
        game.tap(HeroSiteFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    void raidARival() {
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
        game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
        // The search is paid for without asking, when the purse holds its price.
        game.waitUntil([] { return IsShown(PayAlertFrame::Instance()) || State() == E_Game_State::AttackPlayer; });
        EXPECT_FALSE(IsShown(PayAlertFrame::Instance()));
        game.waitUntil([] { return State() == E_Game_State::AttackPlayer; });
        // The stars are ignored: a lost raid still leaves a report to watch.
        fight("raid");
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return State() == E_Game_State::Home; });
        game.run(1);
    }

    static D_ListBox* Reports() {
        return EmailFrame::Instance()->ui().Find<D_ListBox>("EMailCanvss.CanvasMain.BattleListBox");
    }

    void watchTheRaid() {
        game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
        // The mailbox can show before its reports have arrived, and the first row is needed next.
        game.waitUntil([] { return IsShown(g_pEmailFrame) && Reports()->Count() > 0; });
        shot("mailbox");
        game.tap(Controls(Reports()->Data(0)).In("ItemCanvas").Find("ImgPlay"));
        GameBattlePlayer& replay = *GameBattlePlayer::Instance();
        game.waitUntil([&] { return replay.GetVideoPlaying(); });
        // Past the halfway frame the picture shows the replay well under way; with an end frame of
        // 1000 that is from frame 501.
        game.waitUntil([&] { return replay.GetPlayFrame() > replay.GetEndFrame() / 2; }, kLongestBattle);
        shot("replay");
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.tap(g_pBattleReportFrame, "ExitBtn");
        // Leaving the replay returns to the open mailbox, which must be closed before the city can
        // be tapped.
        game.waitUntil([] { return State() == E_Game_State::Home && IsShown(g_pEmailFrame); });
        game.tap(EmailFrame::Instance(), "CloseImg");
        game.run(0.5);
    }

    Driver game{{.width = 1280, .height = 720}};
};

TEST_F(FirstHour, FromAnEmptyCityToAWatchedRaid) {
    shot("city");
    collect(The(BuildingKind::MoneyMine));
    shot("collected");
    // The hero is posted before the first battle so that he takes part in all of them.
    postTheHero();
    train();
    openTheCampaign();
    shot("campaign");
    EXPECT_GT(attackDungeon(1), 0);
    closeTheCampaign();

    upgrade(The(BuildingKind::CityCenter));
    shot("keep_2");

    // Each fight lays every soldier, so the barracks is filled again before the next dungeon. The
    // assertion is fatal here, unlike for the first dungeon, and stops the journey at the dungeon
    // it names.
    for (int dungeon = 2; dungeon <= 7; ++dungeon) {
        train();
        openTheCampaign();
        ASSERT_GT(attackDungeon(dungeon), 0) << dungeon;
        closeTheCampaign();
    }
    shot("campaign_cleared");

    train();
    raidARival();
    watchTheRaid();
    shot("home");
}

}  // namespace
