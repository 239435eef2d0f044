// Raids through the battle HUD: the interlude before one, and a raid from the search, through a wall, a trap and a
// steered spell, to the loot at home.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/MagicNodeInfo.h"
#include "Battle/Presentation/MagicPlayer.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Engine/Director.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/Racing.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Spells.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr const char* kAttack = "CanvasAttack.AttackCanvs";
constexpr const char* kSearch = "CanvasAttack.AttackCanvasPop.AttackCanvas_1";
constexpr const char* kGoldLoot = "CanvasRightTop.MoneyCanvas.LabelNum";
constexpr const char* kGoldBar = "PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs.Label";

// A figure as a label writes it, grouped in thousands.
int Figure(const BaseFrame* screen, const std::string& path) {
    std::string written = Driver::text(screen, path);
    std::erase_if(written, [](char c) { return c < '0' || c > '9'; });
    return written.empty() ? 0 : std::stoi(written);
}

// The gold still to win on the loot panel and the gold in the player's bar, as the player reads them.
int GoldShown(const BaseFrame* hud) {
    return Figure(hud, kGoldLoot) + Figure(hud, kGoldBar);
}

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

void Search(Driver& game) {
    game.tap(GameFrame::Instance(), kAttack);
    game.run(0.5);
    game.tap(GameFrame::Instance(), kSearch);
}

bool Visible(const BaseFrame* screen, std::string_view path) {
    const D_Control* control = Driver::find(screen, path);
    return control && control->IsVisibleEx();
}

// The scene's nodes in the order they are drawn, as a visit draws them: children below zero first, then the node.
void InDrawingOrder(engine::Node& node, std::vector<const engine::Node*>& order) {
    if (!node.isVisible()) return;
    node.sortChildren();
    const std::vector<engine::Node*> children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) InDrawingOrder(*children[i], order);
    order.push_back(&node);
    for (; i < children.size(); ++i) InDrawingOrder(*children[i], order);
}

bool Within(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// The parts of the screen that are drawn after the first shade: whatever lies over the dim layer.
std::vector<std::string> OverTheShade(const BaseFrame* screen) {
    std::vector<const engine::Node*> order;
    InDrawingOrder(*engine::Director::instance().getRunningScene(), order);
    const auto isShade = [](const engine::Node* node) {
        const auto* canvas = dynamic_cast<const D_Control*>(node);
        return canvas && canvas->GetName() == "shade" && !dynamic_cast<const D_Control*>(node->getParent());
    };
    const auto shade = std::ranges::find_if(order, isShade);
    if (shade == order.end()) return {"(no shade is drawn)"};
    std::vector<std::string> over;
    for (auto node = shade; node != order.end(); ++node) {
        const auto* control = dynamic_cast<const D_Control*>(*node);
        if (Within(*node, screen->GetFrame()->GetRoot())) over.push_back(control ? control->GetName() : "?");
    }
    return over;
}

std::string Size(const DriverOptions& options) {
    return Format("%s_%dx%d", options.language, options.width, options.height);
}

class Raids : public testing::TestWithParam<DriverOptions> {
protected:
    Raids() : game(GetParam()) { game.enterCity(); }
    Driver game;
};

}  // namespace

TEST_P(Raids, BackLeavesTheInterludeOfAServerThatDoesNotAnswer) {
    game.pauseServer(true);
    Search(game);
    game.run(1);
    InterludeFrame* interlude = InterludeFrame::Instance();
    ASSERT_TRUE(interlude->IsShow());
    game.run(6);
    game.screenshot("raid_interlude_" + Size(GetParam()));
    EXPECT_THAT(Driver::text(interlude, "LoadLabel"), testing::StartsWith(GetTextInfo(161500)))
        << "in the player's words";
    game.tap(interlude, "CanvasBack");
    game.run(1);
    EXPECT_FALSE(interlude->IsShow());
    EXPECT_EQ(State(), E_Game_State::Home);
    EXPECT_TRUE(IsShown(GameFrame::m_pThis));

    // The answer comes after all: it starts no battle.
    game.pauseServer(false);
    game.run(3);
    EXPECT_EQ(State(), E_Game_State::Home);
    EXPECT_FALSE(IsShown(g_pBattleFrame));
    game.screenshot("raid_back_home_" + Size(GetParam()));
}

// ---- The next rival: a Keep behind a ring of walls, and a powder keg on open ground

constexpr int kFirebird = 3;
constexpr int kKeg = 30;
constexpr int kGoldMine = 4;
constexpr int kWorkshop = 12;
constexpr int kFootman = 1;
constexpr int kFullBarracks = 20;  // footmen that the first barracks houses

// A spell workshop that bottles the firebird, and the money to fill it and to search twice.
// A workshop, and a barracks filled: a rival's posted hero makes short work of the five footmen a new city houses.
void BuildAWorkshop(const DriverOptions& options, int level = 2) {
    Driver game(options);
    game.enterCity();
    game.withAccount([level](server::Account& account) {
        PlaceBesideTheKeep(account, {.baseId = kWorkshop, .level = level});
        server::store(account, Currency::Money, 2000);
        for (const auto& [id, building] : server::buildingsOf(account)) {
            if (building.baseId == kBarracksBase)
                server::returnSoldiers(account, id, kFootman,
                                       kFullBarracks - server::housedSoldiers(account, id, kFootman));
        }
    });
    game.run(1);
}

class RivalRaid : public testing::TestWithParam<DriverOptions> {
protected:
    explicit RivalRaid(int workshopLevel = 2) {
        InNewProcess([workshopLevel] { BuildAWorkshop(GetParam(), workshopLevel); });
        game.emplace(GetParam());
        game->enterCity();
    }

    // Picks the workshop on the home map, opens it and bottles these spells, one charge each.
    void bottle(const std::vector<int>& spells) {
        const Building* workshop = GetMainPlayer()->FindBuilding(BuildingKind::PropsHouse);
        ASSERT_TRUE(workshop);
        ASSERT_NO_FATAL_FAILURE(TapBuildingButton(*game, *workshop, "ButtomCanvas.FunctionBtn"));
        game->waitUntil([] { return IsShown(PropRoomFrame::Instance()); });
        auto* list = PropRoomFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.CanvasMagic.ListBoxMagicInfo");
        for (size_t brewed = 0; brewed < spells.size(); ++brewed) {
            D_Control* spell = nullptr;
            for (int row = 0; row < list->Count(); ++row) {
                D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find("CanvasItem");
                if (cell->getTag() != spells[brewed]) continue;
                spell = cell;
                // The row shows four spells whole; one past them is brought into view, as a player scrolls to it.
                list->BringIntoView(row);
                game->run(0.3);
            }
            ASSERT_TRUE(spell) << spells[brewed];
            game->tap(spell);
            game->waitUntil([&] { return GetMainPlayer()->GetSpellState().props.size() == brewed + 1; });
        }
        game->tap(PropRoomFrame::Instance(), "CloseImg");
        game->waitUntil([] { return !IsShown(PropRoomFrame::Instance()); });
    }

    // Picks the workshop on the home map, opens it and bottles a firebird.
    void bottleAFirebird() {
        const Building* workshop = GetMainPlayer()->FindBuilding(BuildingKind::PropsHouse);
        ASSERT_TRUE(workshop);
        ASSERT_NO_FATAL_FAILURE(TapBuildingButton(*game, *workshop, "ButtomCanvas.FunctionBtn"));
        game->waitUntil([] { return IsShown(PropRoomFrame::Instance()); });
        auto* list = PropRoomFrame::Instance()->ui().Find<D_ListBox>("CanvasMain.CanvasMagic.ListBoxMagicInfo");
        D_Control* firebird = nullptr;
        for (int row = 0; row < list->Count(); ++row) {
            D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find("CanvasItem");
            if (cell->getTag() == kFirebird) firebird = cell;
        }
        ASSERT_TRUE(firebird);
        game->tap(firebird);
        game->waitUntil([] { return GetMainPlayer()->GetSpellState().props == std::vector{kFirebird}; });
        game->tap(PropRoomFrame::Instance(), "CloseImg");
        game->waitUntil([] { return !IsShown(PropRoomFrame::Instance()); });
    }

    std::optional<Driver> game;
};

BattleScene& Battlefield() {
    return *SceneManager::GetInstance()->GetBattleScene();
}

SceneBattlePolicy& Sides() {
    return SceneBattleProcessor::Instance()->GetPolicy();
}

// The cell in the middle of the first building of this kind in the rival's city.
Cell MiddleOf(int baseId) {
    for (const Building* building : std::views::values(GetChoosePlayer()->GetBuildingList())) {
        if (building->GetBaseID() != baseId) continue;
        const int half = building->GetBuildInfo()->Lattice1 / 2;
        return {building->GetPosX() + half, building->GetPosY() + half};
    }
    ADD_FAILURE() << "the rival has no building " << baseId;
    return {};
}

const Building* RivalBuilding(int baseId) {
    for (const Building* building : std::views::values(GetChoosePlayer()->GetBuildingList()))
        if (building->GetBaseID() == baseId) return building;
    return nullptr;
}

// On the screen, the nearest cell to `aim` where a soldier may land.
engine::Point LandingNear(Cell aim) {
    for (int reach = 0; reach < 12; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const bool onTheRing = std::max(std::abs(dx), std::abs(dy)) == reach;
                if (onTheRing && Battlefield().GetCellValue(aim.x + dx, aim.y + dy) == 0)
                    return Battlefield().GetMapLayer()->GetScenePoint(aim.x + dx, aim.y + dy);
            }
        }
    }
    ADD_FAILURE() << "no place to land near " << aim.x << ", " << aim.y;
    return {};
}

D_Control* SpellCell(int magicId) {
    auto* list = BattleFrame::Instance()->ui().Find<D_ListBox>("CanvasMagic.ListBoxMagic");
    for (int row = 0; list && row < list->Count(); ++row) {
        auto* cell = static_cast<D_Control*>(list->Data(row));
        if (cell->getTag() == magicId) return Controls(cell).Find("ImgMagic");
    }
    return nullptr;
}

// The seconds that a cooling spell's card says are left.
int SecondsLeft(D_Control* cell) {
    return std::stoi(Controls(cell).GetText("LabelCD"));
}

MagicNodeInfo* Firebird() {
    return MagicPlayer::GetInstance()->GetMagicNodeInfo(kFirebird, 1);
}

// Tilts the device towards `goal`, a place of the map, harder the farther the bird has to go, until it is there.
// The simulation's spell follows the bird.
void SteerTheFirebird(Driver& game, engine::Point goal, const std::string& shot) {
    constexpr float kFullTiltDistance = 150;  // map units
    for (int step = 0; step < 25 && Firebird(); ++step) {
        const engine::Point way = goal - Firebird()->node->getPosition();
        game.tilt(std::clamp(way.x / kFullTiltDistance, -1.f, 1.f), std::clamp(way.y / kFullTiltDistance, -1.f, 1.f));
        game.run(0.2);
        if (step == 8) game.screenshot(shot);
    }
    game.tilt(0, 0);
}

TEST_P(RivalRaid, PayForTheNextRivalBreachTripSteerAndCarryTheLootHome) {
    const std::string size = Size(GetParam());
    bottleAFirebird();
    const int moneyAtHome = GetMainPlayer()->GetMoney();
    Search(*game);
    game->waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
    BattleFrame* hud = BattleFrame::Instance();
    const int price = GetMainPlayer()->GetFindBattleMoney();
    game->run(5);
    // Affordable, the next rival needs no confirmation: this battle ends and the search starts again.
    game->tap(hud, "CanvasNext");
    EXPECT_FALSE(hud->IsShow());
    game->waitUntil([] { return IsShown(g_pBattleFrame); });
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Prepare);
    EXPECT_EQ(Driver::text(hud, "CanvasCenter.CanvasTime.LabelTime"), FormateTime(30, E_FormateTimeType::Second));
    ASSERT_TRUE(SpellCell(kFirebird)) << "the bottled firebird is ready";
    game->waitUntil([] { return !InterludeFrame::Instance()->IsShow(); });
    game->screenshot("raid_prepare_" + size);
    const Building* hiddenKeg = RivalBuilding(kKeg);
    ASSERT_TRUE(hiddenKeg && hiddenKeg->node);
    EXPECT_FALSE(hiddenKeg->node->isVisible()) << "a scout sees no trap";

    const int housed = GetMainPlayer()->GetHousedSoldierCount();
    game->run(31);  // the count-down starts the fight
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Fighting);
    const int goldShown = GoldShown(hud);
    const size_t walls = Sides().GetWallList(Camp::Defender).size();
    ASSERT_GT(walls, 0u);
    ASSERT_EQ(Sides().GetTrapObjectNum(), 1);
    EXPECT_FALSE(hiddenKeg->node->isVisible()) << "nor does a raider, until it goes off";

    // One footman lands beside the keg, which goes off under him.
    const Cell keg = MiddleOf(kKeg);
    game->tapAt(LandingNear({keg.x + 4, keg.y - 2}));
    game->waitUntil([] { return Sides().GetTrapObjectNum() == 0; }, 10);
    game->run(0.2);
    game->screenshot("raid_keg_" + size);

    // The others land by the ring's corner, and break through it for the Keep.
    const int soldiers = GetMainPlayer()->GetBattleSoldiers().begin()->second.count;
    for (int i = 0; i < soldiers; ++i) {
        game->tapAt(LandingNear({keg.x - 3, keg.y + 3}));
        game->run(0.3);
    }
    game->waitUntil([&] { return Sides().GetWallList(Camp::Defender).size() < walls; }, 60);
    game->run(0.3);
    game->screenshot("raid_breach_" + size);

    // The firebird is cast beside the gold mine and steered onto it.
    const Cell mine = MiddleOf(kGoldMine);
    game->tap(SpellCell(kFirebird));
    game->tapAt(Battlefield().GetMapLayer()->GetScenePoint(mine.x + 6, mine.y + 6));
    game->waitUntil([] { return Firebird() != nullptr; }, 5);
    const engine::Point goal = Battlefield().GetMapLayer()->GetMapPositionByCell(0, mine.x, mine.y, true);
    const engine::Point cast = Firebird()->node->getPosition();
    SteerTheFirebird(*game, goal, "raid_firebird_" + size);
    ASSERT_TRUE(Firebird()) << "the bird still burns";
    const engine::Point reached = Firebird()->node->getPosition();
    EXPECT_LT(reached.distanceTo(goal), 10) << "from " << cast.distanceTo(goal) << " map units away";
    const point spell = SceneBattleProcessor::Instance()->GetMagicManager().GetMagicPosition(0);
    const engine::Point burning(spell.x, spell.y);
    EXPECT_LT(burning.distanceTo(goal), 10) << "the spell burns where the bird flies";

    // What the panel counts down the bar counts up, at one pace, frame by frame.
    int worstGoldShown = 0;
    game->waitUntil(
        [&] {
            if (IsShown(g_pBattleReportFrame)) return true;
            if (std::abs(GoldShown(hud) - goldShown) > std::abs(worstGoldShown))
                worstGoldShown = GoldShown(hud) - goldShown;
            return false;
        },
        240);
    EXPECT_EQ(worstGoldShown, 0) << "the loot panel's gold and the gold bar, as they count, against what they held";
    game->run(1);
    game->screenshot("raid_result_" + size);
    std::string written = Driver::text(BattleReportFrame::Instance(), "CanvasCenter.CanvasRes.CanvasMoney.LabelNum");
    std::erase(written, ',');  // grouped in thousands
    const int plunder = std::stoi(written);
    EXPECT_GT(plunder, 0);
    auto* ownSide = BattleReportFrame::Instance()->ui().Find<D_ListBox>("CanvasLeft.ListBoxBattle");
    EXPECT_EQ(ownSide->Count(), 1) << "the fallen footmen are listed on the player's side";
    game->tap(BattleReportFrame::Instance(), "ExitBtn");
    game->waitUntil([] { return State() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
    game->run(2);
    EXPECT_EQ(GetMainPlayer()->GetMoney(), moneyAtHome - 2 * price + plunder);  // two searches
    EXPECT_LT(GetMainPlayer()->GetHousedSoldierCount(), housed);                // the fallen are gone
    EXPECT_TRUE(GetMainPlayer()->GetSpellState().props.empty()) << "the bottle is spent";
    game->withAccount(
        [](server::Account& account) { EXPECT_FALSE(server::takeSpell(account, kFirebird)) << "on the server too"; });
    game->screenshot("raid_home_" + size);
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Ended);
}

// A player on the arena ladder sees what a lost raid costs: its caption has a line of its own, clear of the figures
// above and below it, inside the panel.
TEST_P(Raids, TheHonourALostRaidCostsHasItsCaptionOnALineOfItsOwn) {
    MSG_RESP_RACINRANK rank{};
    rank.rank = 20;
    GetMainPlayer()->Server_RespRacinRank(rank);
    Search(game);
    game.waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
    game.waitUntil([] { return !InterludeFrame::Instance()->IsShow(); });
    const BattleFrame* hud = BattleFrame::Instance();
    ASSERT_TRUE(Visible(hud, "CanvasRightTop.DefeatHonorCanvas.LabelDefeat"));
    const auto box = [hud](std::string_view path) { return Driver::find(hud, path)->getWorldBoundingBox(); };
    const engine::Rect caption = box("CanvasRightTop.DefeatHonorCanvas.LabelDefeat");
    for (const char* figure : {"CanvasRightTop.HonorCanvas", "CanvasRightTop.DefeatHonorCanvas.LabelNum",
                               "CanvasRightTop.DefeatHonorCanvas.ImagePro"})
        EXPECT_TRUE(caption.intersection(box(figure)).isEmpty()) << "the caption crosses " << figure;
    EXPECT_EQ(box("CanvasRightTop").intersection(caption), caption) << "the caption lies inside the panel";
    game.screenshot("raid_defeat_honour_" + Size(GetParam()));
}

TEST_P(Raids, ADungeonLeftWhileScoutingGoesBackToTheMapWithoutAResult) {
    GetMainPlayer()->AttackDungen(1);
    game.waitUntil([] { return State() == E_Game_State::Dungeon && IsShown(g_pBattleFrame); });
    BattleFrame* hud = BattleFrame::Instance();
    EXPECT_EQ(Driver::text(hud, "CanvasRightTop.LabelName"), GetDungePlayer()->GetName());
    EXPECT_FALSE(Visible(hud, "CanvasNext"));
    EXPECT_FALSE(Visible(hud, "CanvasCenter.BtnFastAttack"));
    EXPECT_FALSE(Visible(hud, "CanvasRightTop.DefeatHonorCanvas"));
    // Its honour is the panel's last row, and the panel ends under it rather than where a raid's would.
    const float ground = Driver::find(hud, "CanvasRightTop.HonorCanvas")->getWorldBoundingBox().minY() -
                         Driver::find(hud, "CanvasRightTop")->getWorldBoundingBox().minY();
    EXPECT_LT(ground, 12.0f) << "the loot panel has empty ground under its last row";
    game.run(10);
    game.screenshot("raid_dungeon_" + Size(GetParam()));
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Prepare);

    game.tap(hud, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return State() == E_Game_State::Home && IsShown(DungenMainFrame::m_pThis); });
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Ended);
    EXPECT_FALSE(IsShown(g_pBattleFrame));
    game.run(3);
    EXPECT_FALSE(IsShown(g_pBattleReportFrame));
}

TEST_P(Raids, ALinkLostMidBattleEndsInTheAlertAndACleanNewLogin) {
    Search(game);
    game.waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
    game.run(31);  // the count-down starts the fight
    ASSERT_EQ(BattleFrame::Instance()->GetStatus(), E_BattleStatus::Fighting);
    game.pauseServer(true);
    game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::LinkLost); }, 120);
    game.screenshot("raid_link_lost_" + Size(GetParam()));
    EXPECT_THAT(OverTheShade(BattleFrame::Instance()), testing::IsEmpty())
        << "the HUD lies under the alert's dim layer";
    game.pauseServer(false);
    game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.enterCity();
    EXPECT_EQ(State(), E_Game_State::Home);
    EXPECT_FALSE(IsShown(g_pBattleFrame));
    EXPECT_FALSE(InterludeFrame::Instance()->IsShow());
}

// Every spell that the workshop bottles at its second level is cast in a raid, two bottles at a time: casting one
// cools the other down, which then shows the cool-down sweeping off its card and takes touches again once it is over.
TEST_P(RivalRaid, EverySpellTheWorkshopBottlesIsCastAndTheOtherCoolsDownMeanwhile) {
    constexpr int kArrowStorm = 4, kMending = 5, kWarCry = 7;
    for (const auto& [first, second] : {std::pair{kArrowStorm, kFirebird}, std::pair{kMending, kWarCry}}) {
        bottle({first, second});
        Search(*game);
        game->waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
        game->waitUntil([] { return !InterludeFrame::Instance()->IsShow(); });
        const Cell mine = MiddleOf(kGoldMine);
        const engine::Point target = Battlefield().GetMapLayer()->GetScenePoint(mine.x + 6, mine.y + 6);
        for (int i = 0; i < 3; ++i) game->tapAt(LandingNear({mine.x + 6, mine.y + 6}));

        ASSERT_TRUE(SpellCell(first) && SpellCell(second));
        game->tap(SpellCell(first));
        game->tapAt(target);
        game->run(1);
        EXPECT_FALSE(SpellCell(first)) << first << " is cast";
        EXPECT_EQ(GetMainPlayer()->GetSpellState().props, std::vector{second});
        D_Control* card = SpellCell(second);
        ASSERT_TRUE(card);
        D_Control* cell = static_cast<D_Control*>(card->getParent());
        EXPECT_FALSE(cell->IsTouchEnable()) << second << " cools down";
        EXPECT_TRUE(Controls(cell).Find("CDTimer")->IsVisibleEx());
        const T_MagicInfo* kind = StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(first));
        ASSERT_TRUE(kind);
        // The card says when it will take a touch again: the seconds left, counting down.
        const int soon = SecondsLeft(cell);
        EXPECT_EQ(Controls(cell).GetText("LabelCD"), FormateSeconds(soon)) << "a bare figure says not what it counts";
        EXPECT_GE(soon, kind->CoexistCD - 2);
        EXPECT_LE(soon, kind->CoexistCD);
        game->run(5);
        EXPECT_EQ(SecondsLeft(cell), soon - 5);
        game->screenshot("raid_spell_cooling_" + std::to_string(second) + "_" + Size(GetParam()));
        game->run(kind->CoexistCD - 5);
        ASSERT_TRUE(SpellCell(second));
        EXPECT_TRUE(cell->IsTouchEnable()) << second << " may be cast once its kind has cooled down";
        EXPECT_FALSE(Controls(cell).Find("CDTimer")->IsVisibleEx());
        EXPECT_FALSE(Controls(cell).Find("LabelCD")->IsVisibleEx());
        game->tap(SpellCell(second));
        game->tapAt(target);
        game->run(1);
        EXPECT_FALSE(SpellCell(second)) << second << " is cast";
        EXPECT_TRUE(GetMainPlayer()->GetSpellState().props.empty());
        game->tap(BattleFrame::Instance(), "CanvasCenter.BtnEndBattle");
        game->waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
        game->tap(g_pBattleReportFrame, "ExitBtn");
        game->waitUntil([] { return State() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
        game->run(2);
    }
}

// A workshop of the third level holds three bottles; they are cast one after another in one battle, each once the
// one before has cooled its kind down, and with the army laid and every bottle cast nothing holds the battle open.
class ThreeBottles : public RivalRaid {
protected:
    ThreeBottles() : RivalRaid(3) {}
};

TEST_P(ThreeBottles, AreCastInOneBattleAndLeaveNothingToHoldItOpen) {
    constexpr int kArrowStorm = 4, kFrostWisps = 6;
    const std::vector spells{kArrowStorm, kFirebird, kFrostWisps};
    bottle(spells);
    Search(*game);
    game->waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
    game->waitUntil([] { return !InterludeFrame::Instance()->IsShow(); });
    const Cell mine = MiddleOf(kGoldMine);
    const engine::Point target = Battlefield().GetMapLayer()->GetScenePoint(mine.x + 6, mine.y + 6);
    // The bottles first, before a soldier lands: the first starts the fight.
    for (size_t cast = 0; cast < spells.size(); ++cast) {
        const auto ready = [&] {
            D_Control* card = SpellCell(spells[cast]);
            return card && static_cast<D_Control*>(card->getParent())->IsTouchEnable();
        };
        game->waitUntil(ready, 30);
        game->tap(SpellCell(spells[cast]));
        game->tapAt(target);
        game->run(0.5);
        EXPECT_FALSE(SpellCell(spells[cast])) << spells[cast] << " is cast";
        EXPECT_EQ(GetMainPlayer()->GetSpellState().props.size(), spells.size() - cast - 1);
    }
    game->screenshot("raid_three_spells_" + Size(GetParam()));
    // Then the whole army, as the bar offers one kind after another.
    for (int tap = 0; tap < 40 && std::ranges::any_of(GetMainPlayer()->GetBattleSoldiers(),
                                                      [](const auto& kind) { return kind.second.count > 0; });
         ++tap)
        game->tapAt(LandingNear({mine.x + 6, mine.y + 6}));
    // Well before the time limit.
    game->waitUntil([] { return IsShown(g_pBattleReportFrame); }, 90);
}

INSTANTIATE_TEST_SUITE_P(Displays, ThreeBottles, testing::Values(DriverOptions{}),
                         [](const testing::TestParamInfo<DriverOptions>& info) {
                             return info.param.language + "_" + std::to_string(info.param.width);
                         });

INSTANTIATE_TEST_SUITE_P(Displays, RivalRaid,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) {
                             return info.param.language + "_" + std::to_string(info.param.width);
                         });

INSTANTIATE_TEST_SUITE_P(Displays, Raids,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) {
                             return info.param.language + "_" + std::to_string(info.param.width);
                         });
