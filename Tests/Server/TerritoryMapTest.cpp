// The server's reading of the territory map agrees with the game's: the same nodes, neighbours, born places, and the
// same cheapest route at the same stamina for any holding of the map.
#include <gmock/gmock.h>
#include <tinyxml.h>

#include <map>
#include <random>

#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Engine/FileUtils.h"
#include "Net/Messages/Territory.h"
#include "Server/Features/TerritoryMap.h"
#include "Support/Paths.h"
#include "UI/Guild/JvdianMapDB.h"

namespace {

using testing::ElementsAre;

constexpr int kMine = 3;
// A fixed time, so that the random opening times below can fall on either side of it.
constexpr int64_t kNow = 5000;

// The node states, shared by the game's graph and the server's, with the shipped stamina rules.
class Holdings : public IJvdianWarState {
public:
    int GuildId() const override { return kMine; }
    int64_t ServerTime() const override { return kNow; }
    // Null for a node without a recorded state. Otherwise the pointer leads into the map and holds
    // only while that entry stays.
    const HoldSimInfo* NodeState(int nodeId) const override {
        const auto node = nodes.find(nodeId);
        return node == nodes.end() ? nullptr : &node->second;
    }
    int OwnNodeCost() const override { return 2; }
    // Level 3 gives 5 + 5 * 3 = 20, the figure that the server's stepCost() must reach from its
    // own tables.
    int LevelCost(int level) const override { return 5 + 5 * level; }

    std::map<int, HoldSimInfo> nodes;
};

class TerritoryMapAgreement : public testing::Test {
protected:
    // The resource root has to be set before Init() and OpenDataFile(), which read the game's
    // data.
    TerritoryMapAgreement() {
        engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
        engine::FileUtils::instance().setWritablePath(ScratchDir().string());
        StaticDB::Instance()->Init();  // the index of the enciphered tables
        document = OpenDataFile("zt_data/Judian_map.xml");
    }

    // Declared before map, which is built from it; members are initialised in the order of their
    // declaration.
    server::Tables tables{ResourcesDir()};
    server::TerritoryMap map{tables.get("Judian_map.xml"), tables.get("Judian_config.xml")};
    XmlDocumentPtr document;
};

}  // namespace

TEST_F(TerritoryMapAgreement, ReadsTheSameNodesPathsAndBuffs) {
    ASSERT_TRUE(document);
    const Holdings none;
    const JvdianMapDB game(document->RootElement(), none);
    ASSERT_EQ(static_cast<int>(map.levels().size()), game.GetJvdianNodeInfoSize());
    EXPECT_EQ(map.bornPlaces(), game.GetBornPoints());
    for (const auto& [id, level] : map.levels()) {
        EXPECT_EQ(level, game.GetJvdianLevel(id)) << id;
        std::list<int> neighbours;
        game.GetNeighbours(neighbours, id);
        // Compared as sequences, so the neighbours must also come in the same order.
        EXPECT_EQ(map.neighbours(id), std::vector<int>(neighbours.begin(), neighbours.end())) << id;
    }
    EXPECT_EQ(map.buffs(1), std::pair(0u, 1u));
    EXPECT_EQ(map.buffs(9), std::pair(0u, 0u));
    const HoldSimInfo mine{.owner = kMine}, rival{.owner = 4};
    const int keep = std::ranges::find_if(map.levels(), [](const auto& node) { return node.second == 3; })->first;
    EXPECT_EQ(map.stepCost(
                  kMine, kNow, [&](int id) { return id == keep ? &rival : &mine; }, 1, keep),
              20)
        << "a level-3 stronghold's sta";
    // With every node in the guild's own hands, the same step costs the flat 2 and the level no
    // longer counts.
    EXPECT_EQ(map.stepCost(
                  kMine, kNow, [&](int) { return &mine; }, 1, keep),
              2)
        << "sta_move";
}

TEST_F(TerritoryMapAgreement, FindsTheRouteAndStaminaThatTheGameOffersWhateverIsHeld) {
    ASSERT_TRUE(document);
    // A fixed seed, so every run draws the same 20 holdings with 30 pairs each, 600 routes in all.
    std::minstd_rand dice(29);
    int routes = 0;
    for (int holding = 0; holding < 20; ++holding) {
        Holdings held;
        for (const auto& [id, level] : map.levels()) {
            // The own guild is listed twice, so about half the nodes are its own, a quarter a
            // rival's and a quarter nobody's.
            const uint32_t owners[] = {static_cast<uint32_t>(kMine), static_cast<uint32_t>(kMine), 4, 0};
            held.nodes[id] = {.id = static_cast<uint32_t>(id),
                              .owner = owners[dice() % 4],
                              .secondGuild = dice() % 3 == 0 ? static_cast<uint32_t>(kMine) : 0u,
                              .openTime = static_cast<uint32_t>(kNow - 50 + dice() % 100),
                              .state = static_cast<uint8_t>(dice() % 5 == 0 ? 2 : 0)};
        }
        JvdianMapDB game(document->RootElement(), held);
        const auto states = [&](int id) { return held.NodeState(id); };
        for (int pair = 0; pair < 30; ++pair) {
            auto from = map.levels().begin(), to = map.levels().begin();
            // Both ends are drawn independently, so a route from a node to itself can come up too.
            std::advance(from, dice() % map.levels().size());
            std::advance(to, dice() % map.levels().size());
            int sp = 0;
            const std::list<int> offered = game.FindWayPoint(from->first, to->first, &sp);
            const server::TerritoryMap::Route spent = map.cheapest(kMine, kNow, states, from->first, to->first);
            ASSERT_EQ(spent.nodes, std::vector<int>(offered.begin(), offered.end())) << from->first << " " << to->first;
            // Where the game offers no route, the server's cost must be 0, whatever the game left
            // in sp.
            EXPECT_EQ(spent.sp, offered.empty() ? 0 : sp);
            routes += !offered.empty();
        }
    }
    // Two empty routes agree as well, so without this the test could pass while comparing nothing.
    EXPECT_GT(routes, 50) << "enough of the cases march somewhere";
}
