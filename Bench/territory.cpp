// The bouts of stronghold fights decided on the server, each in its own fight between two rival guilds' garrisons.
// The territory war's map at its largest: 999 strongholds, as many as path keys can hold, on a lattice of paths. The
// cheapest route across it; and the war map screen showing it at 1280 x 720 with 30 armies on the march, dragged and
// zoomed frame by frame, drawn by the software renderer.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <map>
#include <set>
#include <string>

#include "Bench/Report.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "Net/Messages/Territory.h"
#include "Net/NetCenter/Guild.h"
#include "Server/Features/TerritoryFights.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Server.h"
#include "Support/Driver.h"
#include "Support/Paths.h"
#include "Support/WireClient.h"
#include "UI/Guild/JuDianBattleFrame.h"
#include "UI/Guild/JuDianBattleReportFrame.h"
#include "Model/DungePlayer.h"
#include "Server/Features/Guild.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"

namespace {

constexpr int kColumns = 37;
constexpr int kRows = 27;  // 37 x 27 = 999 nodes
constexpr int kGuild = 1;
constexpr int kSearches = 200;

int NodeId(int column, int row) {
    return row * kColumns + column + 1;
}

// A lattice whose rows, columns and every other diagonal are paths, each with four way points.
std::string LatticeMap() {
    std::string nodes, paths;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int id = NodeId(column, row);
            const bool corner = (column == 0 || column == kColumns - 1) && (row == 0 || row == kRows - 1);
            nodes += "<Hold ID=\"" + std::to_string(id) + "\" X=\"" + std::to_string(90 * column) + "\" Y=\"" +
                     std::to_string(80 * row) + "\" Lv=\"" + std::to_string(corner ? 0 : 1 + id % 4) + "\"/>";
            const auto join = [&](int otherColumn, int otherRow) {
                if (otherColumn < 0 || otherColumn >= kColumns || otherRow >= kRows) return;
                paths += "<Path Id0=\"" + std::to_string(id) + "\" Id1=\"" +
                         std::to_string(NodeId(otherColumn, otherRow)) + "\">";
                for (int point = 1; point <= 4; ++point)
                    paths += "<Point XX=\"" + std::to_string(90 * column + 18 * point) + "\" YY=\"" +
                             std::to_string(80 * row) + "\"/>";
                paths += "</Path>";
            };
            join(column + 1, row);
            join(column, row + 1);
            join((column + row) % 2 ? column - 1 : column + 1, row + 1);
        }
    }
    return "<Map><Block>" + nodes + "</Block><Line>" + paths + "</Line></Map>";
}

// The guild holds every node but the far corner, which a rival holds; every progress has ended.
class WholeMapHeld : public IJvdianWarState {
public:
    WholeMapHeld() {
        for (int id = 1; id <= kColumns * kRows; ++id)
            m_nodes[id] = {.id = static_cast<uint32_t>(id), .owner = id == kColumns * kRows ? 2u : kGuild};
    }
    int GuildId() const override { return kGuild; }
    int64_t ServerTime() const override { return 1000; }
    const HoldSimInfo* NodeState(int nodeId) const override {
        const auto node = m_nodes.find(nodeId);
        return node == m_nodes.end() ? nullptr : &node->second;
    }
    int OwnNodeCost() const override { return 2; }
    int LevelCost(int level) const override { return 5 + 5 * level; }

private:
    std::map<int, HoldSimInfo> m_nodes;
};

constexpr int kArmies = 30;
constexpr int kEmberWardens = 1;
constexpr int kFrames = 600;
// Each life of the game starts this many seconds after the one before, more than a life plays, so that the server's
// clock never goes back into the war's preparation, which would settle the war. The benches share one server.
constexpr int64_t kLifeApart = 120;
constexpr int kWatchedBouts = 10;
constexpr int kMostFightFrames = 30 * 60 * 20;  // twenty minutes of the game's clock
constexpr int kZoomEvery = 40;  // frames

// The `life`th life of the game on the benches' server.
DriverOptions Options(int life) {
    return {.width = 1280,
            .height = 720,
            .secondsLater = life * kLifeApart,
            .editServer = [](server::Options& server) { server.territorySeason.signUp = 1; }};
}

void JoinAGuild(int life) {
    Driver game(Options(life));
    game.enterCity();
    RequestJoinConsortia(kEmberWardens);
    game.waitUntil([] { return GetMainPlayer()->HasConsortia(); });
}

// Each army walks its path to and fro.
void March(FortfiedPointView& view, int team, int from, int to) {
    view.DoMove(team, from, to, [&view, team, from, to](engine::Node*) { March(view, team, to, from); });
}

}  // namespace

TEST(Bench, TerritoryMapFrames) {
    InNewProcess([] { JoinAGuild(0); });
    InNewProcess([] {
        Driver game(Options(1));
        game.enterCity();
        game.run(2);
        GetMainPlayer()->RequestJvdianPrepareMsg();
        game.waitUntil([] { return GetMainPlayer()->CheckJvdianPrepareMsgFinished(); });
        FortifiedWarMapFrame* screen = FortifiedWarMapFrame::Instance();
        screen->ShowMap();
        game.run(1);

        // The large map in place of the shipped one.
        TiXmlDocument document;
        document.Parse(LatticeMap().c_str());
        const JvdianMapDB large(document.RootElement());
        auto* canvas = Driver::find(screen, "MapBkgCanvas");
        auto* cell = dynamic_cast<FortifiedPointItem*>(Driver::find(screen, "MapBkgCanvas.ItemTemplate"));
        ASSERT_TRUE(canvas && cell);
        screen->GetMapView()->setVisible(false);
        auto* view = engine::make<FortfiedPointView>(canvas->getContentSize(), screen, cell, &large);
        canvas->addChild(view);
        while (view->GetItem(kColumns * kRows) == nullptr) game.frame();
        for (auto path = large.GetJvdianPathInfoBegin(); path != large.GetJvdianPathInfoEnd(); ++path) game.frame();
        int team = 0;
        for (auto path = large.GetJvdianPathInfoBegin(); path != large.GetJvdianPathInfoEnd() && team < kArmies;
             std::advance(path, 90), ++team)
            March(*view, team, path->second.id0, path->second.id1);

        std::vector<double> drawn;
        const engine::Point middle{640, 360};
        for (int frame = 0; frame < kFrames; ++frame) {
            if (frame % kZoomEvery == 0) game.wheel(middle, (frame / kZoomEvery) % 2 == 0 ? -2.0f : 2.0f);
            view->GotoJvdian(1 + (frame * 7) % (kColumns * kRows), false);
            drawn.push_back(MillisecondsOf([&] {
                game.frame();
                engine::Runtime::draw();
                glFinish();
            }));
        }
        game.screenshot("bench_territory_1280");
        Report report;
        report.atLeast("territory.map_cells", static_cast<double>(large.GetJvdianNodeInfoSize()), "count", 999);
        report.atMost("territory.frame_with_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
        report.note("territory.frame_with_software_gl_median", Percentile(drawn, 0.5), "ms");
        EXPECT_EQ(report.exitCode(), 0);
    });
}

TEST(Bench, TerritoryRoutes) {
    TiXmlDocument document;
    document.Parse(LatticeMap().c_str());
    const WholeMapHeld state;
    JvdianMapDB map(document.RootElement(), state);
    const int from = NodeId(0, 0), to = NodeId(kColumns - 1, kRows - 1);

    std::vector<double> searches, builds;
    size_t steps = 0;
    for (int run = 0; run < kSearches; ++run) {
        builds.push_back(MillisecondsOf([&] { map.UpdatePathMapStatus(); }));
        searches.push_back(MillisecondsOf([&] { steps = map.FindWayPoint(from, to, nullptr, false).size(); }));
    }

    Report report;
    report.atLeast("territory.map_nodes", map.GetJvdianNodeInfoSize(), "count", 999);
    report.atLeast("territory.route_steps", static_cast<double>(steps), "count", kColumns);
    report.atMost("territory.route_search_999", Percentile(searches, 0.95), "ms", 1);
    report.note("territory.route_graph_build_999", Percentile(builds, 0.95), "ms");
    EXPECT_EQ(report.exitCode(), 0);
}

TEST(Bench, TerritoryBoutOnTheServer) {
    // A world of its own, apart from the one that the games of the other benches play in.
    server::Options options = LocalServerOptions();
    options.data = ScratchDir() / "bouts";
    server::Server server(std::move(options));
    WireClient guest{server};  // the world founds its guilds for the first player
    guest.logInAsGuest();
    guest.settle();
    server.setTime(server.now() + 5 * 60 + 1);  // the war begins
    std::vector<double> decided;
    int fights = 0;
    ASSERT_TRUE(server.withWorld([&](server::World& world) {
        server::TerritoryWar& war = server::territoryWar(world);
        ASSERT_GE(war.guilds.size(), 2u);
        const int attacker = war.guilds[0].guildId, holder = war.guilds[1].guildId;
        const server::TerritoryMap map = server::TerritoryMap::of(world);
        for (const auto& [id, node] : war.nodes) {
            if (map.level(id) == 0 || node.owner != 0) continue;
            server::takeNode(world, war, id, holder);
            const server::WarArmy army{.guildId = attacker, .node = 0, .target = id};
            // The fight begins with its first bout, decided at once.
            decided.push_back(MillisecondsOf([&] { fights += server::beginTerritoryFight(world, war, army, id); }));
        }
    }));
    Report report;
    report.atLeast("territory.bouts_decided", static_cast<double>(fights), "count", 20);
    report.atMost("territory.bout_on_the_server_95th", Percentile(decided, 0.95), "ms", 20);
    report.note("territory.bout_on_the_server_median", Percentile(decided, 0.5), "ms");
    EXPECT_EQ(report.exitCode(), 0);
}

// Two rival guilds fight for a stronghold, their members' teams one after another, and the player watches every bout
// on the battle screen to the report.
TEST(Bench, TerritoryFightFrames) {
    InNewProcess([] { JoinAGuild(2); });
    InNewProcess([] {
        Driver game(Options(3));
        game.enterCity();
        game.run(2);
        int node = 0;
        game.withAccount([&](server::Account& account) {
            server::World& world = account.world();
            server::TerritoryWar& war = server::territoryWar(world);
            // Two of the war's rival guilds, those of the most members first.
            std::vector<std::pair<int, int>> rivals;
            for (const server::WarGuild& guild : war.guilds)
                if (server::guildPlayers(world, guild.guildId).empty())
                    if (const auto view = server::guildView(world, guild.guildId))
                        rivals.emplace_back(static_cast<int>(view->members.size()), guild.guildId);
            std::ranges::sort(rivals, std::greater{});
            const int attacker = rivals.size() > 1 ? rivals[0].second : 0;
            const int holder = rivals.size() > 1 ? rivals[1].second : 0;
            const server::TerritoryMap map = server::TerritoryMap::of(world);
            for (const auto& [id, held] : war.nodes)
                if (!node && map.level(id) > 0 && held.owner == 0) node = id;
            if (!attacker || !holder || !node) return;
            server::takeNode(world, war, node, holder);
            server::beginTerritoryFight(world, war, {.guildId = attacker, .target = node}, node);
        });
        ASSERT_NE(node, 0) << "two rivals of the war and a free stronghold";
        GetMainPlayer()->RequestJvdianPrepareMsg();
        game.waitUntil([] { return GetMainPlayer()->CheckJvdianPrepareMsgFinished(); });
        GetMainPlayer()->ViewJudian(node, 0);
        game.waitUntil([] { return IsShown(JuDianBattleFrame::m_pThis); });

        std::vector<double> drawn;
        std::set<uint64_t> bouts;
        // Ten bouts are shown whole once the eleventh begins, or the fight ends sooner.
        const auto shownWhole = [&] {
            return IsShown(JuDianBattleReportFrame::m_pThis) ? std::ssize(bouts) : std::ssize(bouts) - 1;
        };
        for (int frame = 0; frame < kMostFightFrames && shownWhole() < kWatchedBouts; ++frame) {
            if (!IsShown(JuDianBattleReportFrame::m_pThis))
                bouts.insert(GetDungePlayer()->GetJuDianBattleInfo().battleId);
            drawn.push_back(MillisecondsOf([&] {
                game.frame();
                engine::Runtime::draw();
                glFinish();
            }));
            if (frame == 600) game.screenshot("bench_territory_fight_1280");
        }
        Report report;
        report.atLeast("territory.fight_bouts_shown", static_cast<double>(shownWhole()), "count", kWatchedBouts);
        report.atMost("territory.fight_frame_with_software_gl_95th", Percentile(drawn, 0.95), "ms", 16.7);
        report.note("territory.fight_frame_with_software_gl_median", Percentile(drawn, 0.5), "ms");
        report.note("territory.fight_frames", static_cast<double>(drawn.size()), "count");
        EXPECT_EQ(report.exitCode(), 0);
    });
}
