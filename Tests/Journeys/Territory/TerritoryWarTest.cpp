// The territory war. In the preparation the guild fights its territory boss from the events hub and, once it falls,
// holds its buff, which the city shows. In the war the map opens from the hub: it is dragged and zoomed to a
// stronghold, whose menu shows its holder and garrison; a team sent from the born place walks the path at the route's
// stamina, takes the stronghold on arrival and marches on over two nodes; and a rival guild that marches onto a node of
// the player's guild on its own takes it, which changes the open map.
#include <gmock/gmock.h>

#include <algorithm>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Engine/Runtime.h"
#include "Engine/Touch.h"
#include "Journeys/Territory/TerritorySteps.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedBossFrame.h"
#include "UI/Guild/FortifiedBuffFrame.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

constexpr double kLongestFight = 240;
constexpr double kOutpostHold = 100;     // seconds that a level-1 stronghold is occupied for
constexpr double kRivalMarchWait = 300;  // rivals march every 30 s, each guild one army at a time
constexpr double kOccupationWait = 900;  // beyond the longest occupation of a stronghold, 800 s at level 4
constexpr const char* kTeams = "OpArmyCanvas.ArmyListCanvas.ListBox";

// A stronghold next to `node` other than the born places.
int NeighbourOf(int node) {
    std::list<int> next;
    JvdianMapDB::Instance()->GetNeighbours(next, node);
    for (const int other : next)
        if (JvdianMapDB::Instance()->GetJvdianLevel(other) > 0) return other;
    return 0;
}

// Whether the screen shows the dot in the middle of the path between two nodes as an open one: the pixel there is
// nearer the middle of the open dot's picture than that of the closed one's.
bool DotShownOpen(int from, int to) {
    const SJvdianPathInfo* path = JvdianMapDB::Instance()->GetJvdianPathInfo(from, to);
    if (!path || path->wayPoints.empty()) {
        ADD_FAILURE() << "no path between " << from << " and " << to;
        return false;
    }
    const JvdianPoint& point = path->wayPoints[path->wayPoints.size() / 2];
    const float scale = D_UI::Instance()->GetScale() * View()->GetZoomScale();
    const engine::Point offset = View()->GetViewOffset();
    const engine::Point at = View()->convertToWorldSpace({offset.x + point.x * scale, offset.y + point.y * scale});
    const engine::Image screen = engine::Runtime::capture();
    const float pixels = static_cast<float>(screen.width()) / D_UI::GetScreenSize().width;
    const engine::Color3 shown =
        screen.pixel(static_cast<int>(at.x * pixels), screen.height() - 1 - static_cast<int>(at.y * pixels)).rgb();
    const auto middle = [](const char* file) {
        const std::optional<engine::Image> dot = engine::Image::load(file);
        EXPECT_TRUE(dot) << file;
        return dot ? dot->pixel(dot->width() / 2, dot->height() / 2).rgb() : engine::Color3{};
    };
    const auto distance = [&](engine::Color3 other) {
        return std::abs(shown.r - other.r) + std::abs(shown.g - other.g) + std::abs(shown.b - other.b);
    };
    return distance(middle("ui/res/dunge/unlock_path.png")) < distance(middle("ui/res/dunge/lock_path.png"));
}

// Whether the screen shows the flag of `guild` on the stronghold: the pixel in the middle of its holder's flag is that
// of the middle of the guild's flag picture, give or take the smoothing of a zoomed map.
bool FlagShownOf(int node, int guild) {
    constexpr int kNear = 48;  // summed over the three channels
    const D_Control* flag = Controls(View()->GetItem(node)).FindOptional("CanvasFlag.CorpsFlagImg_1");
    const ConsortiaBronInfo* born = Me().GetConsortiaBronInfo(static_cast<uint32_t>(guild));
    const std::optional<engine::Image> picture =
        born ? engine::Image::load(born->flagImage) : std::optional<engine::Image>();
    if (!flag || !picture) {
        ADD_FAILURE() << "no flag on " << node << " or none for guild " << guild;
        return false;
    }
    const engine::Point at = Driver::centerOf(flag);
    const engine::Image screen = engine::Runtime::capture();
    const float pixels = static_cast<float>(screen.width()) / D_UI::GetScreenSize().width;
    const engine::Color3 seen =
        screen.pixel(static_cast<int>(at.x * pixels), screen.height() - 1 - static_cast<int>(at.y * pixels)).rgb();
    const engine::Color3 middle = picture->pixel(picture->width() / 2, picture->height() / 2).rgb();
    return std::abs(seen.r - middle.r) + std::abs(seen.g - middle.g) + std::abs(seen.b - middle.b) < kNear;
}

void MarchOnTheMap(const DriverOptions& options);
void FightTheBoss(const DriverOptions& options);

class TerritoryWar : public testing::TestWithParam<DriverOptions> {};

TEST_P(TerritoryWar, TheMapOpensFromTheHubAndATeamMarchesTakesAndIsSeenToLose) {
    InNewProcess([&] { Prepare(GetParam()); });
    InNewProcess([&] { MarchOnTheMap(GetParam()); });
}

TEST_P(TerritoryWar, TheBossIsFoughtItsProgressShownAndItsBuffHeld) {
    InNewProcess([&] { Prepare(GetParam()); });
    InNewProcess([&] { FightTheBoss(GetParam()); });
}

void MarchOnTheMap(const DriverOptions& options) {
    Driver game(options);
    const std::string shots = options.shotSuffix();
    game.enterCity();
    FoundAGuild(game);
    game.run(kPreparation);
    OpenTheTerritoryEntry(game);
    game.screenshot("territory_hub_" + shots);
    game.tap(Hub(), "StrongholdCanvas.CanvasChallenge");
    game.waitUntil([] { return IsShown(Map()) && !IsShown(g_pInterludeFrame); });
    game.waitUntil([] { return View()->GetItem(Me().GetMyBornJvdianId()) && View()->GetItem(63); });
    game.run(2);
    game.screenshot("territory_map_" + shots);
    // Each war guild's score line holds its name isolated, so that a name in the other script than the window's
    // (the Arabic guild's in English) leaves the line its own reading.
    const auto* scores = dynamic_cast<const D_ListBox*>(Driver::find(Map(), "ScoreCanvas.ScoreListBox"));
    ASSERT_TRUE(scores);
    ASSERT_GT(scores->Count(), 1);
    for (int index = 0; index < scores->Count(); ++index)
        EXPECT_THAT(Controls(scores->Data(index)).GetText("Label"), testing::StartsWith("\u2068")) << index;

    // A drag pans the map, and the wheel zooms it out and in again.
    const engine::Point before = View()->GetViewOffset();
    const engine::Point middle = Driver::centerOf(Driver::find(Map(), "MapBkgCanvas"));
    game.drag(middle, middle + engine::Point(-300, 150));
    EXPECT_NE(View()->GetViewOffset().x, before.x) << "dragged";
    game.wheel(middle, -3);
    EXPECT_LT(View()->GetZoomScale(), 1.0f) << "zoomed out";
    game.screenshot("territory_map_zoomed_" + shots);
    game.wheel(middle, 6);
    EXPECT_FLOAT_EQ(View()->GetZoomScale(), 1.0f);

    // The stronghold beside the born place, centred; its menu tells of it, and its armies.
    const int outpost = NeighbourOfHome();
    ASSERT_NE(outpost, 0);
    View()->GotoJvdian(outpost, true);
    game.run(0.5);
    OpenTheMenuOf(game, outpost);
    game.screenshot("territory_menu_" + shots);
    game.tap(Map(), "CanvasItemMenu.CanvasInfo");
    game.waitUntil([] { return IsShown(Armies()) && Driver::find(Armies(), "ViewArmyCanvas")->isVisible(); });
    game.waitUntil([&] { return Me().GetJvdianTeamInfo(static_cast<uint32_t>(outpost)) != nullptr; });
    game.run(0.5);
    EXPECT_EQ(Driver::text(Armies(), "ViewArmyCanvas.ArmyListCanvas.PageCanvs.PageLabel"), "0/0")
        << "nobody stands there";
    game.screenshot("territory_node_armies_" + shots);
    game.tap(Armies(), "CloseImg");
    game.waitUntil([] { return !IsShown(Armies()); });

    // The own team marches onto it at the stamina of the route that the map offers.
    OpenTheMenuOf(game, outpost);
    game.tap(Map(), "CanvasItemMenu.CanvasMove");
    game.waitUntil([] { return IsShown(Armies()); });
    const char* kFirstMove = "OpArmyCanvas.ArmyListCanvas.ListBox";
    auto* teams = dynamic_cast<D_ListBox*>(Driver::find(Armies(), kFirstMove));
    game.waitUntil([&] {
        return teams->Count() > 0 && Controls(teams->Data(0)).Find("CanvasPage1.Op1Canvas.MvBtnCanvas")->isVisible();
    });
    game.screenshot("territory_own_armies_" + shots);
    int sp = 0;
    const std::list<int> route = JvdianMapDB::Instance()->FindWayPoint(Me().GetMyBornJvdianId(), outpost, &sp, true);
    ASSERT_EQ(route.size(), 2u);
    EXPECT_EQ(Controls(teams->Data(0)).GetText("CanvasPage1.Op1Canvas.MvBtnCanvas.Label"),
              Format(GetTextInfo(34708), sp));
    const int stamina = Me().GetJvdianBattleSP();
    game.tap(Controls(teams->Data(0)).Find("CanvasPage1.Op1Canvas.MvBtnCanvas"));
    game.waitUntil([] { return Driver::find(Armies(), "PopCanvas")->isVisible(); });
    game.tap(Armies(), "PopCanvas.CanvasMain.CanvsOK");
    game.waitUntil([&] { return Me().GetJvdianBattleSP() == stamina - sp; });
    game.waitUntil([] { return !IsShown(Armies()) && IsShown(Map()); });
    game.run(1.5);
    game.screenshot("territory_march_" + shots);
    game.waitUntil([&] {
        const HoldSimInfo* node = Me().GetHoldSimInfo(outpost);
        return node && node->owner == static_cast<uint32_t>(Me().GetConsortiaId());
    });
    EXPECT_EQ(View()->GetItem(outpost)->GetOccupierConsortiaId(), Me().GetConsortiaId()) << "taken on arrival";
    game.run(1);
    game.screenshot("territory_taken_" + shots);

    // Once the occupation has run its course, the team marches over its own stronghold onto the next.
    game.waitUntil(
        [&] {
            const HoldSimInfo* node = Me().GetHoldSimInfo(outpost);
            return node->state == 0 && Me().GetServerTimeLong() >= node->openTime;
        },
        kOutpostHold + 10);
    const int beyond = NeighbourOf(outpost);
    ASSERT_NE(beyond, 0);
    View()->GotoJvdian(beyond, false);
    game.run(0.5);
    OpenTheMenuOf(game, beyond);
    game.tap(Map(), "CanvasItemMenu.CanvasMove");
    game.waitUntil([&] {
        return IsShown(Armies()) && teams->Count() > 0 && Controls(teams->Data(0)).Find(kMoveButton)->isVisible();
    });
    const std::list<int> twoSteps = JvdianMapDB::Instance()->FindWayPoint(outpost, beyond, &sp, true);
    ASSERT_EQ(twoSteps.size(), 2u) << "the team stands on the outpost";
    game.tap(Armies(), "CloseImg");
    game.waitUntil([] { return !IsShown(Armies()); });
    // Home first, then out over both.
    OpenTheMenuOf(game, Me().GetMyBornJvdianId());
    game.tap(Map(), "CanvasItemMenu.CanvasMove");
    game.waitUntil([&] {
        return IsShown(Armies()) && teams->Count() > 0 && Controls(teams->Data(0)).Find(kMoveButton)->isVisible();
    });
    game.tap(Controls(teams->Data(0)).Find(kMoveButton));
    game.waitUntil([] { return Driver::find(Armies(), "PopCanvas")->isVisible(); });
    game.tap(Armies(), "PopCanvas.CanvasMain.CheckCanvas.CheckBgImg");
    game.tap(Armies(), "PopCanvas.CanvasMain.CanvsOK");
    game.waitUntil([] {
        const int node = Me().GetJudianLineup(0)->nodeId;
        return (node == 0 || Me().IsMyBornJvdianId(node)) && !Me().IsTroopMoveInQueue(0);
    });
    OpenTheMenuOf(game, beyond);
    game.tap(Map(), "CanvasItemMenu.CanvasMove");
    game.waitUntil([&] {
        return IsShown(Armies()) && teams->Count() > 0 && Controls(teams->Data(0)).Find(kMoveButton)->isVisible();
    });
    const std::list<int> over = JvdianMapDB::Instance()->FindWayPoint(Me().GetMyBornJvdianId(), beyond, &sp, true);
    ASSERT_EQ(over.size(), 3u) << "over the born place and the outpost";
    EXPECT_EQ(Controls(teams->Data(0)).GetText(std::string(kMoveButton) + ".Label"), Format(GetTextInfo(34708), sp));
    const int spBefore = Me().GetJvdianBattleSP();
    game.tap(Controls(teams->Data(0)).Find(kMoveButton));
    game.waitUntil([] { return !IsShown(Armies()); });
    const engine::Node* figure = View()->GetFigure(0);
    ASSERT_TRUE(figure);
    const engine::Point start = figure->getPosition();
    game.run(1.5);
    EXPECT_NE(figure->getPosition().x, start.x) << "the team walks the way points";
    game.screenshot("territory_two_steps_" + shots);
    EXPECT_TRUE(DotShownOpen(outpost, beyond)) << "the path that the guild may pass is drawn open";
    game.waitUntil([&] {
        const HoldSimInfo* node = Me().GetHoldSimInfo(beyond);
        return node && node->owner == static_cast<uint32_t>(Me().GetConsortiaId());
    });
    // What the server charged at each step is what the route cost; stamina grows back by 5 at most on the way.
    game.withAccount([&](server::Account& account) {
        const int held = server::territoryFighter(account).stamina;
        EXPECT_TRUE(held == spBefore - sp || held == spBefore - sp + 5) << held;
    });

    // A rival guild that holds a stronghold beside the outpost marches onto it on its own while the map is open.
    int rival = 0, camp = 0;
    game.withAccount([&](server::Account& account) {
        server::World& world = account.world();
        server::TerritoryWar& war = server::territoryWar(world);
        for (const server::WarGuild& guild : war.guilds)
            if (guild.guildId != Me().GetConsortiaId()) rival = guild.guildId;
        const server::TerritoryMap map = server::TerritoryMap::of(world);
        for (const int next : map.neighbours(outpost))
            if (!camp && next != beyond && map.level(next) > 0 && war.nodes.at(next).owner != Me().GetConsortiaId())
                camp = next;
        if (camp) server::takeNode(world, war, camp, rival);
    });
    ASSERT_NE(camp, 0) << "a stronghold beside the outpost for the rival";
    game.run(1);
    EXPECT_TRUE(DotShownOpen(camp, outpost)) << "the guild may still march from the outpost onto the rival's camp";
    View()->GotoJvdian(outpost, false);
    game.run(0.2);
    EXPECT_TRUE(FlagShownOf(outpost, Me().GetConsortiaId())) << "the outpost shows the guild's flag";
    game.waitUntil([&] { return View()->GetItem(outpost)->GetOccupierConsortiaId() == rival; }, kRivalMarchWait);
    View()->GotoJvdian(outpost, false);
    game.run(1);
    game.screenshot("territory_lost_" + shots);
    EXPECT_FALSE(DotShownOpen(camp, outpost)) << "the path between two of the rival's strongholds is drawn closed";
    EXPECT_TRUE(FlagShownOf(outpost, rival)) << "the outpost shows its new holder's flag";

    // Once its occupation has counted down, the outpost keeps still and is drawn from the map's kept pictures.
    game.waitUntil([&] { return !View()->GetItem(outpost)->IsLive(); }, kOccupationWait);
    game.run(0.2);
    EXPECT_TRUE(View()->GetItem(outpost)->IsKept());
    EXPECT_TRUE(FlagShownOf(outpost, rival)) << "the kept picture of the map shows the holder";
}

void FightTheBoss(const DriverOptions& options) {
    Driver game(options);
    const std::string shots = options.shotSuffix();
    game.enterCity();
    FoundAGuild(game);
    OpenTheTerritoryEntry(game);
    game.tap(Hub(), "StrongholdCanvas.CanvasChallenge");
    game.waitUntil([] { return IsShown(FortifiedBossFrame::m_pThis); });
    game.waitUntil([] { return Me().GetFortifiedBossHP() > 0; });
    game.screenshot("territory_boss_" + shots);
    // The first boss has but a little life left, so that one fight fells it.
    game.withAccount(
        [](server::Account& account) { server::territoryWar(account.world()).bosses[Me().GetConsortiaId()].hp = 10; });
    game.tap(FortifiedBossFrame::m_pThis, "CanvasMain.InfoCanvs.CanvasEnter");
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::TerritoryBoss && IsShown(g_pBattleFrame) &&
               !IsShown(g_pInterludeFrame);
    });
    const std::optional<engine::Point> drop = DropPoint();
    ASSERT_TRUE(drop);
    for (int i = 0; i < 3; ++i) game.tapAt(*drop);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestFight);
    game.screenshot("territory_boss_result_" + shots);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return Me().GetFortifiedBossID() == 2 && Me().HasFortifiedBuff(); });
    game.waitUntil([] { return IsShown(FortifiedBossFrame::m_pThis) || IsShown(Hub()); });
    if (IsShown(FortifiedBossFrame::m_pThis)) {
        EXPECT_EQ(Driver::text(FortifiedBossFrame::m_pThis, "CanvasMain.BossCanvs.CanvasTime.HpLabel_Cur"),
                  FormatCount(Me().GetFortifiedBossHP()));
        game.screenshot("territory_boss_next_" + shots);
        game.tap(FortifiedBossFrame::m_pThis, "BackImg");
    }
    game.waitUntil([] { return IsShown(Hub()); });
    game.tap(Hub(), "CloseImg");
    game.waitUntil([] {
        return IsShown(GameFrame::Instance()) &&
               Driver::find(GameFrame::Instance(), "FortifiedBuffCanvas")->isVisible();
    });
    game.tap(GameFrame::Instance(), "FortifiedBuffCanvas");
    game.waitUntil([] { return IsShown(FortifiedBuffFrame::m_pThis); });
    auto* buffs = dynamic_cast<D_ListBox*>(Driver::find(FortifiedBuffFrame::m_pThis, "AwardCanvas.ListBox"));
    ASSERT_EQ(buffs->Count(), 1);
    const T_FortBuffInfo* first = StaticDB::Instance()->GetJudianBuffInfoByType(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(Controls(buffs->Data(0)).GetText("Label"),
              Format(GetTextInfo(first->dis), FortifiedBuffFrame::ValueText(1, first->BuffNum)));
    game.screenshot("territory_buffs_" + shots);
}

INSTANTIATE_TEST_SUITE_P(Windows, TerritoryWar,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
