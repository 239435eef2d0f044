/*
 * Plays the home city through a Driver and compares what the player sees with the client's model
 * and, for building positions, with the server's account. The Town fixture enters the city in its
 * constructor, so its tests start in a running scene. The free helpers read that scene through
 * HomeScene and GetMainPlayer, and so work only after enterCity. Gestures are usually followed by
 * run or waitUntil, which gives windows, jobs and server answers time to arrive before the checks.
 * The restart test and the two parameterised suites build their own Driver, because they need
 * other options or a new process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Model/Player.h"
#include "Net/NetCenter/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/DefenseView.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/DrawnTouches.h"

namespace {

constexpr int kVillagerNode = 6001;
constexpr uint16_t kHeroHall = 2;
// Tags under which a building's node holds its collect bubble and, below, the bar of a running
// job.
constexpr int kCollectBubble = 10002;
constexpr int kJobBar = 10001;

IMap& Map() {
    return *HomeScene()->GetMapLayer();
}
// The tests dereference the result straight away, so ask only for kinds the city is sure to hold.
// Where a kind may be absent, call FindBuilding and check for null, as the last test does.
Building* The(BuildingKind kind) {
    return GetMainPlayer()->FindBuilding(kind);
}
Cell CellOf(const Building* building) {
    return {building->GetPosX(), building->GetPosY()};
}
engine::Point OnScreen(Cell cell) {
    return Map().GetScenePoint(cell.x, cell.y);
}

// A building's position is its corner cell, so half its side is added on both axes. The division
// drops the remainder: a side of 3 at (20, 30) gives the cell (21, 31). The result is a point on
// the screen and goes stale when the camera moves.
engine::Point MiddleOf(const Building* building) {
    const int half = building->GetBuildInfo()->Lattice1 / 2;
    return OnScreen({building->GetPosX() + half, building->GetPosY() + half});
}

// Not every node need have node info, so it is checked for null before its id is read.
std::vector<INode*> Villagers() {
    std::vector<INode*> found;
    Map().ForeachNode([&](INode* node) {
        if (node->GetNodeInfo() && node->GetNodeInfo()->id == kVillagerNode) found.push_back(node);
    });
    return found;
}

// The green tiles and arrows round a building being moved.
bool ShowsMoveMarks(const engine::Node* node) {
    // Only direct children are looked at, and a hidden mark counts as gone: one visible arrow or
    // tile is enough for true.
    for (const engine::Node* child : node->getChildren()) {
        if ((dynamic_cast<const MoveArrowTip*>(child) || dynamic_cast<const NodeBase*>(child)) && child->isVisible())
            return true;
    }
    return false;
}

// A control that cannot be found counts as hidden. A check that something shows therefore also
// fails on a wrong path, but a check that it is hidden would pass, so the tests first assert that
// it was visible.
bool HudShows(std::string_view path) {
    const D_Control* control = Driver::find(GameFrame::m_pThis, path);
    return control && control->isVisible();
}

// Returns a copy of all size.x * size.y cells, so a test can keep it and compare it with the grid
// after the scene has changed its own.
std::vector<uint8_t> Grid() {
    const DefenseGrid& grid = HomeScene()->GetGrid();
    return {grid.data(), grid.data() + grid.size().x * grid.size().y};
}

// Gives null both for a cell without a building and for one that holds a building of another kind.
Building* WallAt(Cell cell) {
    Building* building = BuildingOf(Map().GetNodeByCell(0, cell.x, cell.y));
    return building && building->Is(BuildingKind::Wall) ? building : nullptr;
}

// The corner of the starting wall that is nearest to the viewer.
Cell FrontCorner() {
    // The larger x + y is, the nearer a cell lies to the viewer: a wall at (40, 44) beats one at
    // (44, 38), 84 against 82. On a tie the first one found stays.
    Cell front;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (building->Is(BuildingKind::Wall) && CellOf(building).x + CellOf(building).y > front.x + front.y)
            front = CellOf(building);
    }
    return front;
}

// Fills the gold on the server's side first, so that the price can be paid, then sends the
// request. It returns as soon as the client sees the keep at work; the caller still has to wait
// for the job to end.
void UpgradeTheKeep(Driver& game) {
    game.withAccount([](server::Account& account) { server::store(account, Currency::Money, 1'000'000); });
    RequestUpgradeBuilding(The(BuildingKind::CityCenter)->GetID(), 0);
    game.waitUntil([] { return !The(BuildingKind::CityCenter)->IsIdle(); });
}

class Town : public testing::Test {
protected:
    // The member game is declared last but is already built here, since members are initialised
    // before the constructor's body runs.
    Town() { game.enterCity(); }

    // Turns a shift in cells into a shift on the screen by measuring it from a fixed cell: {-6, 0}
    // is the way from (40, 40) to (34, 40). The same shift is the same screen vector anywhere on
    // the map, so the reference cell does not matter. The tests pick the building first, since a
    // drag otherwise pulls the map.
    void dragBy(const Building* building, Cell cells) {
        const engine::Point from = MiddleOf(building);
        game.drag(from, from + OnScreen({40 + cells.x, 40 + cells.y}) - OnScreen({40, 40}));
    }

    // The first tap on the camp asks for the player's name; the second brings up its buttons.
    void openTheMonsterCamp() {
        // The camera is moved before the tap point is worked out, because that point is a place on
        // the screen. Both taps can then share it.
        const INode* camp = Map().GetMapNode(static_cast<int>(HomeLandmark::MonsterCamp));
        Map().CameraMoveTo(static_cast<int>(camp->getPositionX()), static_cast<int>(camp->getPositionY()), 0);
        const engine::Point place = camp->convertToWorldSpace({});
        game.tapAt(place);
        game.giveName("Ada");
        game.tapAt(place);
        game.run(0.5);
    }

    void tapOn(const Building* building) {
        game.tapAt(MiddleOf(building));
        game.run(0.5);
    }

    // Open ground in sight: the display keeps the taps on what it draws.
    void tapEmptyGround() {
        const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
        // A cell is used only if no node stands on it, its point is inside the window and the HUD
        // draws nothing there. The first that passes gets the one tap; the spread of cells leaves
        // a choice when the camera has moved.
        for (const Cell cell : {Cell{28, 28}, Cell{24, 36}, Cell{36, 24}, Cell{20, 48}, Cell{48, 20}, Cell{56, 56}}) {
            const engine::Point at = OnScreen(cell);
            if (Map().GetNodeByCell(0, cell.x, cell.y) || !window.contains(at) ||
                DrawsAt(*GameFrame::Instance()->GetFrame()->GetRoot(), at))
                continue;
            game.tapAt(at);
            game.run(0.5);
            return;
        }
        // Records a failure but does not stop the test, so the checks after it run without the tap
        // having been made.
        ADD_FAILURE() << "no open ground in sight";
    }

    // Walks the server's buildings and checks four things that must move together: the client's
    // building, its cell, the cell stored in its node, and the map's lookup from cell to node. The
    // ASSERT leaves only the inner lambda, so the rest of the calling test still runs.
    void expectServerAgrees() {
        game.withAccount([](server::Account& account) {
            for (const auto& [id, saved] : server::buildingsOf(account)) {
                const Building* shown = GetMainPlayer()->GetBuilding(id);
                ASSERT_TRUE(shown && shown->node) << id;
                EXPECT_EQ(CellOf(shown), (Cell{saved.x, saved.y})) << id;
                EXPECT_EQ((Cell{shown->node->cellX, shown->node->cellY}), CellOf(shown)) << id;
                EXPECT_EQ(Map().GetNodeByCell(0, saved.x, saved.y), shown->node) << id;
            }
        });
    }

    // The screen points written out in the tests, such as the centre (640, 360) and the corner
    // (1280, 720), depend on this window size.
    Driver game{{.width = 1280, .height = 720}};
};

TEST_F(Town, VillagersStrollWithoutTreadingOnBuildings) {
    std::set<std::pair<int, int>> trodden;
    for (int second = 0; second < 120; ++second) {
        game.run(1);
        for (const INode* villager : Villagers()) {
            const Cell cell = Map().GetCellPosition(static_cast<int>(villager->getPositionX()),
                                                    static_cast<int>(villager->getPositionY()));
            trodden.emplace(cell.x, cell.y);
            // A villager may brush past a building, so one, two or three built cells at its
            // diagonals are allowed. Only core cells at all four diagonals mean that it stands
            // inside. On a building's edge the outer diagonals are free, and the check passes.
            const auto deepInside = [&](int dx, int dy) {
                return HomeScene()->GetCellValue(cell.x + dx, cell.y + dy) >= DefenseGrid::kCore;
            };
            EXPECT_FALSE(deepInside(-1, -1) && deepInside(1, 1) && deepInside(-1, 1) && deepInside(1, -1));
        }
        EXPECT_LE(Villagers().size(), 8u);
    }
    // Without this, a city with no villagers, or with villagers that stand still, would pass the
    // checks above.
    EXPECT_GT(trodden.size(), 10u);
    game.screenshot("city");
}

TEST_F(Town, PanningAndZoomingStayInsideTheMap) {
    for (const float zoom : {0.01f, 0.5f, 9.0f}) {
        Map().SetZoomScale(zoom, 0);
        for (const engine::Point to : {engine::Point(1250, 700), engine::Point(30, 20)}) {
            // Each pull moves 610 by 340 points from the centre, so fourteen ask for 8540 by 4760,
            // far enough to press the view against the map's edge. The second target pulls the
            // opposite way.
            for (int pulls = 0; pulls < 14; ++pulls) game.drag({640, 360}, to, 0.1);
            for (engine::Point corner : {engine::Point(0, 0), engine::Point(1280, 720)}) {
                // The call rewrites the point in place, which is why corner is a copy and not
                // const. Both opposite corners of the window must then lie on the map, with 2
                // units allowed for rounding.
                Map().ScenePointToMapPoint(corner);
                EXPECT_TRUE(corner.x > -2 && corner.y > -2 && corner.x < Map().GetMapWidth() + 2 &&
                            corner.y < Map().GetMapHeight() + 2)
                    << zoom;
            }
        }
    }
}

TEST_F(Town, AMineIsCollectedUntilTheStorageIsFull) {
    Building* mine = The(BuildingKind::MoneyMine);
    // The bubble is looked up afresh on each call, because the node may have no such child yet.
    const auto bubbleShows = [&] {
        return mine->node->getChildByTag(kCollectBubble) && mine->node->getChildByTag(kCollectBubble)->isVisible();
    };
    game.waitUntil(bubbleShows, 7200);
    game.screenshot("city_collect_bubble");
    const int before = GetMainPlayer()->GetMoney();
    // Both amounts are read before the tap, since collecting changes them. The check below allows
    // a difference of 3 for what the mine may add in between.
    const int stored = mine->GetStored();
    game.tap(static_cast<D_Canvas*>(mine->node->getChildByTag(kCollectBubble))->GetControl("CanvasItem"));
    game.screenshot("city_collected");
    game.run(1);
    EXPECT_NEAR(GetMainPlayer()->GetMoney(), before + stored, 3);
    EXPECT_FALSE(bubbleShows());

    game.waitUntil(bubbleShows, 7200);
    // The bubble is already up when the storage is filled, so this shows that it goes away again
    // while the mine still holds gold. The tap that follows must then pick the mine and leave its
    // gold in place.
    game.withAccount([](server::Account& account) { server::store(account, Currency::Money, 1'000'000); });
    game.run(2);
    EXPECT_FALSE(bubbleShows());
    tapOn(mine);
    EXPECT_EQ(GetMainPlayer()->GetPickedBuilding(), mine);
    EXPECT_GT(mine->GetStored(), 0);
}

TEST_F(Town, ABuildingMovesOnlyOntoFreeGround) {
    Building* mine = The(BuildingKind::MoneyMine);
    const Cell start = CellOf(mine);
    const Cell taken = CellOf(The(BuildingKind::MoneyStorage));
    const std::vector<uint8_t> gridBefore = Grid();

    tapOn(mine);
    ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), mine);
    // The shift takes the mine's corner cell exactly onto the storage's, so the two are sure to
    // overlap.
    dragBy(mine, {taken.x - start.x, taken.y - start.y});
    game.screenshot("city_move_refused");
    // Letting go of the mine on taken ground sends it back to its start. The grid compared below
    // must show no trace of the attempt.
    tapEmptyGround();
    EXPECT_EQ(CellOf(mine), start);
    EXPECT_EQ(Grid(), gridBefore);
    expectServerAgrees();

    tapOn(mine);
    dragBy(mine, {-6, 0});
    game.screenshot("city_moved");
    EXPECT_EQ(CellOf(mine), (Cell{start.x - 6, start.y}));
    expectServerAgrees();
    // The mine is still picked after the first drag, so it can be dragged back without another
    // tap. An unchanged grid then proves that the cells it left were freed both times.
    dragBy(mine, {6, 0});
    EXPECT_EQ(Grid(), gridBefore);
}

TEST_F(Town, ANewBuildingIsPlacedBuiltAndFinished) {
    // The keep's next level is what allows another watchtower, so the keep has to reach level 2
    // before one can be placed.
    UpgradeTheKeep(game);
    game.waitUntil([] { return The(BuildingKind::CityCenter)->GetLvl() == 2; }, 600);
    const int towers = GetMainPlayer()->GetBuildingNumByID(kWatchtower);
    // This only puts up a site to be placed. The player's count grows once the site's OK button is
    // tapped and the building has been added, so the old count is taken first.
    GetMainPlayer()->CreateBuilding(kWatchtower);
    game.run(0.5);
    INode* site = HomeScene()->GetTestAddNode();
    ASSERT_TRUE(site);
    // The cell is noted now, because the finished building is looked up by it after the site has
    // been confirmed.
    const Cell cell{site->cellX, site->cellY};
    game.screenshot("city_placing");
    // The OK button belongs to the site's canvas child. The iterator is dereferenced without a
    // check, so the site must have such a child by now.
    const auto form =
        std::ranges::find_if(site->getChildren(), [](engine::Node* child) { return dynamic_cast<D_Canvas*>(child); });
    game.tap(static_cast<D_Canvas*>(*form)->GetControl("btn_ok"));
    game.waitUntil([&] { return GetMainPlayer()->GetBuildingNumByID(kWatchtower) == towers + 1; });

    Building* tower = BuildingOf(Map().GetNodeByCell(0, cell.x, cell.y));
    ASSERT_TRUE(tower);
    EXPECT_TRUE(tower->node->getChildByTag(kJobBar));
    game.run(2);
    game.screenshot("city_building");
    // The tower stands on the map from the moment it is confirmed but reaches level 1 only when
    // its job ends, and the job bar goes with the job.
    game.waitUntil([&] { return tower->GetLvl() == 1; }, 600);
    EXPECT_FALSE(tower->node->getChildByTag(kJobBar));
    expectServerAgrees();
}

TEST_F(Town, WallsJoinAndARowIsTurnedAndMoved) {
    const Cell corner = FrontCorner();
    // Stays on the same line of walls as the corner, six cells further from the viewer, so this
    // wall has neighbours in one direction only.
    const Cell inRow{corner.x, corner.y - 6};
    EXPECT_EQ(WallAt(corner)->node->status, 5) << "joins both ways, with a post";
    EXPECT_EQ(WallAt(inRow)->node->status, 2) << "joins the one behind";
    // Counts the cells marked as wall, from kWall up to but not including kCore. The row ends up
    // elsewhere, so whole grids cannot be compared, but the count must stay the same: no cell left
    // behind and none marked twice.
    const auto wallCells = [] {
        return std::ranges::count_if(
            Grid(), [](uint8_t value) { return value >= DefenseGrid::kWall && value < DefenseGrid::kCore; });
    };
    const auto cellsBefore = wallCells();

    Building* pivot = WallAt(inRow);
    tapOn(pivot);
    ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), pivot);
    // Widens the selection from the one picked wall to its row, so a wall has to be picked before
    // this call.
    HomeScene()->SelectAllWall();
    const std::vector<Building*> row = HomeScene()->GetWallArray();
    ASSERT_GT(row.size(), 3u);
    game.run(0.5);
    // A false result does not undo the turn: the row stays turned but unplaced. The tap on open
    // ground then lets go of it and puts it back.
    EXPECT_FALSE(HomeScene()->RotateSelected()) << "the keep is in the way";
    game.screenshot("city_wall_turned");
    tapEmptyGround();
    EXPECT_EQ(WallAt(inRow), pivot);
    expectServerAgrees();

    tapOn(pivot);
    HomeScene()->SelectAllWall();
    game.run(0.5);
    // The result is ignored here, because the turned row still runs into the keep. It becomes
    // valid only when it is dragged clear below.
    HomeScene()->RotateSelected();
    // The turned row's middle may lie under the display's top bar, which keeps the touches on it: the view is brought
    // round it first.
    engine::Point middle = MiddleOf(pivot);
    // Rewrites the point from screen to map coordinates, which is what CameraMoveTo takes. dragBy
    // works out its own screen point afterwards, with the camera in its new place.
    Map().ScenePointToMapPoint(middle);
    Map().CameraMoveTo(static_cast<int>(middle.x), static_cast<int>(middle.y), 0);
    game.run(0.2);
    dragBy(pivot, {0, -22});
    game.screenshot("city_wall_moved");
    // The row used to share its x and, once turned about the pivot, shares the pivot's y. With the
    // corner at y 50 the pivot is at 44 and each wall of the row ends at 22.
    for (const Building* wall : row) EXPECT_EQ(wall->GetPosY(), inRow.y - 22);
    EXPECT_EQ(pivot->node->status, 3) << "joins the one to its left";
    EXPECT_EQ(wallCells(), cellsBefore);
    expectServerAgrees();
}

TEST_F(Town, ATowerShowsItsRangeAndACampItsButtons) {
    tapOn(GetMainPlayer()->GetBuildingByBaseId(kWatchtower));
    game.screenshot("city_range");

    openTheMonsterCamp();
    // Bringing up the camp's buttons lets go of the tower picked above.
    EXPECT_EQ(GetMainPlayer()->GetPickedBuilding(), nullptr);
    game.screenshot("city_camp");
    TapSiteButton(game, -1);
    EXPECT_NE(Driver::toast().find("4,000"), std::string::npos) << Driver::toast();
}

// The back key lets go of a picked building, then of a camp's buttons, as a tap on open ground does, folds the chat
// panel, and asks to leave only when nothing is picked or open.
TEST_F(Town, TheBackKeyLetsGoOfWhatIsPickedBeforeItAsksToLeave) {
    // Letting go of a building takes its move marks with it, by the key as by a tap on open ground.
    for (const bool byKey : {true, false}) {
        for (const BuildingKind kind : {BuildingKind::MoneyStorage, BuildingKind::Barracks}) {
            SCOPED_TRACE(testing::Message() << (byKey ? "key " : "tap ") << static_cast<int>(kind));
            Building* building = The(kind);
            ASSERT_TRUE(building && building->node);
            // Brings the building into view, since the tap below needs its middle on the screen.
            Map().CameraMoveTo(static_cast<int>(building->node->getPositionX()),
                               static_cast<int>(building->node->getPositionY()), 0);
            game.run(0.2);
            tapOn(building);
            ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), building);
            // The marks must be there to begin with, or their absence after the release would
            // prove nothing.
            ASSERT_TRUE(ShowsMoveMarks(building->node)) << "no marks to begin with";
            byKey ? game.pressBack() : tapEmptyGround();
            game.run(0.5);
            EXPECT_EQ(GetMainPlayer()->GetPickedBuilding(), nullptr);
            EXPECT_FALSE(ShowsMoveMarks(building->node)) << "the move arrows stay round a building let go of";
            EXPECT_FALSE(IsShown(ExitFrame::m_pThis)) << "asked to leave with a building picked";
        }
    }

    // The HUD's fold-outs, the battle choice and the drawer, fold before the key asks anything.
    for (const char* opener : {city_hud::kAttackButton, city_hud::kDrawerHandle}) {
        SCOPED_TRACE(opener);
        // Compares pointers, not text. This works because the loop runs over the very constants it
        // is compared with.
        const char* menu = opener == city_hud::kAttackButton ? city_hud::kAttackPop : city_hud::kDrawer;
        game.tap(GameFrame::m_pThis, opener);
        game.run(0.5);
        ASSERT_TRUE(HudShows(menu)) << "the menu did not open";
        game.pressBack();
        game.run(0.5);
        EXPECT_FALSE(HudShows(menu)) << "the menu stays open";
        EXPECT_FALSE(IsShown(ExitFrame::m_pThis)) << "asked to leave with a menu open";
        // Folding the drawer must not take its handle along, as the player needs it to open the
        // drawer again.
        EXPECT_TRUE(HudShows(city_hud::kDrawerHandle)) << "the drawer's handle is gone";
    }

    tapOn(GetMainPlayer()->GetBuildingByBaseId(kWatchtower));
    ASSERT_TRUE(GetMainPlayer()->GetPickedBuilding());
    game.pressBack();
    game.run(0.5);
    EXPECT_EQ(GetMainPlayer()->GetPickedBuilding(), nullptr);
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis)) << "asked to leave with a building picked";

    openTheMonsterCamp();
    ASSERT_TRUE(HomeScene()->GetSiteButton(0));
    game.pressBack();
    game.run(0.5);
    EXPECT_EQ(HomeScene()->GetSiteButton(0), nullptr) << "the camp's buttons stay";
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis)) << "asked to leave with the camp's buttons up";

    // With the chat panel open, the key folds it and asks nothing yet: one press, one step back.
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    // The first tap may bring up the question for a name and not the chat. It is then used up, so
    // the chat is tapped again once the name is given.
    if (IsShown(CreateRoleFrame::m_pThis)) {
        game.giveName("Wren");
        game.tap(ChatFrame::m_pThis, "CanvasTip");
    }
    game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    game.pressBack();
    game.run(0.5);
    EXPECT_FALSE(ChatFrame::m_pThis->IsExpanded()) << "the chat stays open";
    EXPECT_FALSE(IsShown(ExitFrame::m_pThis)) << "asked to leave as the chat folded";

    // Shows that the key does reach the exit question. Without this last press, a back key that
    // never asked would pass all the checks above.
    game.pressBack();
    game.run(0.5);
    EXPECT_TRUE(IsShown(ExitFrame::m_pThis)) << "nothing picked: the back key asks to leave";
}

// The gate lets in a player of the sand table's battle power, and tells a weaker one what it takes.
TEST_F(Town, TheSandTableGateOpensToAPlayerStrongEnough) {
    const INode* gate = Map().GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
    Map().CameraMoveTo(static_cast<int>(gate->getPositionX()), static_cast<int>(gate->getPositionY()), 0);
    game.run(0.2);
    // One below the limit must be refused and the limit itself, set further down, must be let in,
    // so the two taps pin the comparison to "at least".
    GetMainPlayer()->SetBattlePower(BATTLE_POWER_OPEN_LOST_REALM - 1);
    game.tapAt(gate->convertToWorldSpace({}));
    game.run(0.5);
    EXPECT_NE(Driver::toast().find(FormatCount(BATTLE_POWER_OPEN_LOST_REALM)), std::string::npos) << Driver::toast();
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home);
    EXPECT_TRUE(IsShown(GameFrame::Instance())) << "the city's HUD stays";

    GetMainPlayer()->SetBattlePower(BATTLE_POWER_OPEN_LOST_REALM);
    game.tapAt(gate->convertToWorldSpace({}));
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap; }, 30);
}

TEST_F(Town, AnUpgradeIsOfferedOnlyWhenItsConditionsAreMet) {
    const std::string info = "CanvasMain.CanvsTop.InfoCanvs.";
    // The ASSERT inside ends only this lambda, and the test goes on after a window that did not
    // open.
    const auto openUpgradeOf = [&](BuildingKind kind) {
        tapOn(The(kind));
        game.tap(GameFrame::Instance(), "ButtomCanvas.UpgradeBtn");
        game.run(0.5);
        ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame));
    };
    openUpgradeOf(BuildingKind::Barracks);
    game.screenshot("upgrade_barracks");
    EXPECT_FALSE(Driver::find(g_pBuildUpgradeFrame, info + "CanvasUpgrade.UpgradeBtn")->IsVisibleEx());
    EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, info + "UpgradeLabelTip"), "Requires a level 2 Ember Keep");
    // Beside the housed soldiers, words say what a card's red cross does.
    const D_Control* tip = Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.SoldierTip");
    EXPECT_TRUE(tip->IsVisibleEx());
    EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.SoldierTip"), GetTextInfo(TextId{171700}));
    // Counts the first kind of soldier in the first group. Neither list is checked for being
    // empty, so the starting city must house at least one soldier, and card 0 tapped below must be
    // that same kind.
    const auto soldiers = [] { return GetMainPlayer()->GetSoldiersList().begin()->second.kinds.begin()->second.count; };
    const int before = soldiers();
    game.tap(Controls(g_pBuildUpgradeFrame->ui().Find<D_ListBox>("CanvasMain.ButtomCanvas.ListBoxSoldier")->Data(0))
                 .Find("ItemCanvas.ImgCancel"));
    game.waitUntil([&] { return soldiers() == before - 1; });
    EXPECT_FALSE(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.AboutTip")->IsVisibleEx());
    game.pressBack();
    game.run(0.5);

    // A mine lists nothing at the window's foot: its description stands there.
    openUpgradeOf(BuildingKind::MoneyMine);
    game.screenshot("upgrade_mine");
    EXPECT_TRUE(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.AboutTip")->IsVisibleEx());
    EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.AboutTip"),
              GetTextInfo(The(BuildingKind::MoneyMine)->GetBuildInfo()->TextId));
    game.pressBack();
    game.run(0.5);

    game.withAccount([](server::Account& account) { server::store(account, Currency::Money, 1'000'000); });
    openUpgradeOf(BuildingKind::CityCenter);
    game.screenshot("upgrade_keep");
    EXPECT_FALSE(Driver::find(g_pBuildUpgradeFrame, info + "StoresTip")->IsVisibleEx()) << "a price the stores hold";
    // The price is read before the tap, because the window is gone once the upgrade has been
    // accepted.
    const int price = Driver::count(g_pBuildUpgradeFrame, info + "CanvasUpgrade.UpgradeBtn.NumLabel");
    game.tap(g_pBuildUpgradeFrame, info + "CanvasUpgrade.UpgradeBtn");
    game.waitUntil([] { return The(BuildingKind::CityCenter)->GetLvl() == 2; }, 600);
    // The large sum stored above fills the gold to its maximum, so exactly that less the price
    // must remain.
    EXPECT_EQ(GetMainPlayer()->GetMoney(), GetMainPlayer()->GetMaxMoney() - price);
    EXPECT_FALSE(IsShown(g_pBuildUpgradeFrame));
}

TEST_F(Town, ATowerShowsItsBoundHeroes) {
    Building* tower = GetMainPlayer()->GetBuildingByBaseId(kWatchtower);
    // The starting tower is given another base id and level on the client's object, so no upgrade
    // has to be played through to reach this window.
    tower->SetBaseID(17);
    tower->SetLvl(3);
    BuildUpgradeFrame::Instance()->Show(tower, false);
    game.run(0.5);
    game.tap(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.CanvasHeroBind.CanvsBlue");
    game.screenshot("upgrade_tower");
    EXPECT_EQ(Driver::text(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.CanvasHeroBind.CanvasPop.LabelCur"),
              "No hero is bound here yet.");
}

// The Hall of Heroes' upgrade lists the room for heroes that the next level brings beside its hit points.
TEST_F(Town, TheHallsUpgradeListsTheRoomItsLevelBrings) {
    // A fresh city has no hall yet: its watchtower stands in for one.
    Building* hall = GetMainPlayer()->GetBuildingByBaseId(kWatchtower);
    // The kind follows from the base id, so changing the id is enough to make the window treat the
    // tower as a hall. The ASSERT below confirms it.
    hall->SetBaseID(kHeroHall);
    hall->SetLvl(1);
    ASSERT_EQ(hall->GetKind(), BuildingKind::HeroHall);
    const T_BuildLvlInfo* now = hall->GetLvlInfo();
    const T_BuildLvlInfo* next =
        StaticDB::Instance()->GetBuildLvlInfo(hall->GetBaseID(), static_cast<uint8_t>(hall->GetLvl() + 1));
    ASSERT_TRUE(now && next);
    // The increase is worked out from these two records, so a level that brought no more room
    // would leave nothing to check.
    ASSERT_GT(next->Hero_Max_Number, now->Hero_Max_Number) << "the tables give the next level more room";
    // Reads the list as a map from a row's title to its value and increase. A hidden increase is
    // given as an empty string, whatever its label still holds. Room for 3 now and 5 at the next
    // level would read as "3" and "+2".
    const auto rows = [] {
        std::map<std::string, std::pair<std::string, std::string>> shown;
        const auto* list = g_pBuildUpgradeFrame->ui().Find<D_ListBox>("CanvasMain.CanvsTop.InfoCanvs.InfoListBox");
        for (int i = 0; i < list->Count(); ++i) {
            Controls row(list->Data(i));
            const D_Control* increase = row.Find("ItemValueLabelAdd");
            shown[row.Find<D_Label>("ItemTypeLabel")->GetText()] = {
                row.Find<D_Label>("ItemValueLabel")->GetText(),
                increase->IsVisibleEx() ? row.Find<D_Label>("ItemValueLabelAdd")->GetText() : ""};
        }
        return shown;
    };
    const std::string room = GetTextInfo(TextId{174060});
    // The second argument chooses the window's form: true lists what the next level adds, false
    // only the present values, as the second half of the test checks.
    BuildUpgradeFrame::Instance()->Show(hall, true);
    game.run(0.5);
    game.screenshot("upgrade_hall");
    auto shown = rows();
    ASSERT_TRUE(shown.contains(room)) << "upgrade";
    EXPECT_EQ(shown[room], std::make_pair(std::to_string(now->Hero_Max_Number),
                                          "+" + std::to_string(next->Hero_Max_Number - now->Hero_Max_Number)));
    EXPECT_TRUE(shown.contains(GetTextInfo(TextId{1001}))) << "the hit points stay";
    game.pressBack();
    game.run(0.5);

    BuildUpgradeFrame::Instance()->Show(hall, false);
    game.run(0.5);
    shown = rows();
    ASSERT_TRUE(shown.contains(room)) << "information";
    EXPECT_EQ(shown[room], std::make_pair(std::to_string(now->Hero_Max_Number), std::string()));
}

// Each block runs in a process of its own, so nothing in memory carries over and what the second
// block finds must have been saved by the first.
TEST(TownRestart, KeepsTheCityFinishesItsJobsAndShowsItToNobodyElse) {
    InNewProcess([] {
        Driver game;
        game.enterCity();
        ASSERT_FALSE(GetMainPlayer()->CheckName());
        game.giveName("Ada");
        // Returns while the keep is still at work, so the first process ends with the job open.
        UpgradeTheKeep(game);
    });
    InNewProcess([] {
        // Starts an hour later, when the job has run out with no game running. The keep must come
        // up finished and idle, not still waiting.
        Driver game({.secondsLater = 3600});
        game.enterCity();
        EXPECT_EQ(GetMainPlayer()->GetName(), "Ada");
        EXPECT_EQ(The(BuildingKind::CityCenter)->GetLvl(), 2);
        EXPECT_TRUE(The(BuildingKind::CityCenter)->IsIdle());
    });
    InNewProcess([] {
        // Another device means another player, who must find a nameless city with its keep at
        // level 1 although the first city is already saved.
        Driver game({.device = "another-device", .secondsLater = 3700});
        game.enterCity();
        EXPECT_EQ(GetMainPlayer()->GetName(), "");
        EXPECT_EQ(The(BuildingKind::CityCenter)->GetLvl(), 1);
    });
}

// The barracks' upgrade window in each window and language: the words beside the housed soldiers say what a card's
// red cross does, in full and inside their box.
class BarracksUpgrade : public testing::TestWithParam<DriverOptions> {};

TEST_P(BarracksUpgrade, SaysWhatACardsCrossDoes) {
    Driver game(GetParam());
    game.enterCity();
    TapBuildingButton(game, *The(BuildingKind::Barracks), "ButtomCanvas.UpgradeBtn");
    ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame));
    EXPECT_TRUE(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas.SoldierTip")->IsVisibleEx());
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(ShrunkTexts(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas")), testing::IsEmpty());
    // The suffix differs between the parameter sets, so one case's picture does not overwrite the
    // other's.
    game.screenshot("upgrade_barracks_" + GetParam().shotSuffix());
}

// The suffix also names each case. GoogleTest requires these names to be unique and made of
// letters, digits and underscores, so a new set of options needs a suffix that meets this.
INSTANTIATE_TEST_SUITE_P(Windows, BarracksUpgrade,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// The keep's upgrade window names each picture of what its next level lets the player build, under the picture and
// clear of it, in full and in its type, in each window and language.
class KeepUpgrade : public testing::TestWithParam<DriverOptions> {};

TEST_P(KeepUpgrade, NamesWhatItsNextLevelLetsThePlayerBuild) {
    Driver game(GetParam());
    game.enterCity();
    TapBuildingButton(game, *The(BuildingKind::CityCenter), "ButtomCanvas.UpgradeBtn");
    ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame));
    auto* list = g_pBuildUpgradeFrame->ui().Find<D_ListBox>("CanvasMain.ButtomCanvas.ListBoxBuilding");
    ASSERT_GT(list->Count(), 3);
    // A set drops repeats, so its size is compared with the number of cards at the end: five cards
    // with one name used twice would give 4 against 5.
    std::set<std::string> names;
    for (int row = 0; row < list->Count(); ++row) {
        const Controls card = Controls(list->Data(row)).In("CanvasItem");
        const std::string name = card.GetText("LabelName");
        EXPECT_FALSE(name.empty()) << row;
        names.insert(name);
        // World boxes are used so that the picture and the labels are compared in the same
        // coordinates, whatever their parents are.
        const engine::Rect picture = card.Find("CanvasImage")->getWorldBoundingBox();
        EXPECT_FALSE(card.Find("LabelName")->getWorldBoundingBox().intersects(picture)) << name;
        EXPECT_FALSE(card.Find("LabelNum")->getWorldBoundingBox().intersects(picture)) << name;
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(list->Count())) << "each picture its own name";
    EXPECT_TRUE(names.contains(GetTextInfo(StaticDB::Instance()->GetBuildInfo(kWatchtower)->NameId)));
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    EXPECT_THAT(ShrunkTexts(Driver::find(g_pBuildUpgradeFrame, "CanvasMain.ButtomCanvas")), testing::IsEmpty());
    game.screenshot("upgrade_keep_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, KeepUpgrade,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace

// Every figure of an upgrade window, its price among them, is grouped in thousands as the bars over the city write the
// player's gold: "30,000" under a line that says "12,000", never "30000".
TEST_F(Town, EveryFigureOfAnUpgradeIsGroupedAsTheBarsWriteIt) {
    game.withAccount([](server::Account& account) { server::store(account, Currency::Money, 1'000'000); });
    // Matches four digits in a row: "30000" is caught, while "30,000" has runs of only two and
    // three and passes.
    const std::regex bare(R"(\d{4,})");
    // Remembers whether any figure had a comma. If only small figures were shown, the check
    // against bare digits would pass without testing the grouping.
    bool grouped = false;
    const auto expectGrouped = [&](const std::string& shown, const std::string& where) {
        EXPECT_FALSE(std::regex_search(shown, bare)) << where << ": " << shown;
        grouped = grouped || shown.find(',') != std::string::npos;
    };
    const BuildingKind kinds[] = {BuildingKind::CityCenter, BuildingKind::MoneyMine, BuildingKind::MoneyStorage,
                                  BuildingKind::Barracks};
    for (const BuildingKind kind : kinds) {
        const Building* building = GetMainPlayer()->FindBuilding(kind);
        if (!building) continue;
        const std::string name = std::to_string(static_cast<int>(kind));
        tapOn(building);
        game.tap(GameFrame::Instance(), "ButtomCanvas.UpgradeBtn");
        game.run(0.5);
        ASSERT_TRUE(IsShown(g_pBuildUpgradeFrame)) << name;
        const Controls info = g_pBuildUpgradeFrame->ui().In("CanvasMain.CanvsTop.InfoCanvs");
        const auto* rows = info.Find<D_ListBox>("InfoListBox");
        // A window without the list gives a null pointer, and the loop is then skipped.
        for (int index = 0; rows && index < rows->Count(); ++index) {
            const Controls row(rows->Data(index));
            expectGrouped(row.GetText("ItemValueLabel"), name + " " + row.GetText("ItemTypeLabel"));
            expectGrouped(row.GetText("ItemValueLabelAdd"), name + " " + row.GetText("ItemTypeLabel"));
        }
        // The price counts only while its button shows; with unmet conditions the button is
        // hidden.
        if (info.Find("CanvasUpgrade.UpgradeBtn")->IsVisibleEx())
            expectGrouped(info.GetText("CanvasUpgrade.UpgradeBtn.NumLabel"), name + " price");
        // The window has to close before the next building is tapped, or it would be in the way of
        // the tap.
        game.pressBack();
        game.run(0.5);
    }
    EXPECT_TRUE(grouped) << "no figure of a thousand or more was shown";
}
