// The territory map as its file gives it, and the routes that an army of the player's guild may march on it.
#include <gmock/gmock.h>
#include <tinyxml.h>

#include <climits>
#include <map>

#include "Net/Messages/Territory.h"
#include "UI/Guild/JvdianMapDB.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Guild ids must differ from each other and from 0, which as an owner marks a node that nobody
// holds.
constexpr int kMine = 7;
constexpr uint32_t kRival = 9;
constexpr uint32_t kThird = 8;
constexpr int64_t kNow = 100000;

// Stands in for the live war: the map asks it for the player's guild, the time, the costs and the
// state of each node. Tests change the nodes and the clock directly, and the map sees it by
// reference.
class WarState : public IJvdianWarState {
public:
    int GuildId() const override { return kMine; }
    int64_t ServerTime() const override { return now; }
    // Null means that nothing is known about the node, which is different from a known node with
    // owner 0. The pointer leads into the map and ends with the entry.
    const HoldSimInfo* NodeState(int nodeId) const override {
        const auto node = nodes.find(nodeId);
        return node == nodes.end() ? nullptr : &node->second;
    }
    int OwnNodeCost() const override { return 2; }
    // Level 2 costs 15 and level 3 costs 20. With 2 for an own node, the expected SP totals can be
    // added up by hand.
    int LevelCost(int level) const override { return 5 + 5 * level; }

    // The whole entry is replaced, so arguments left out go back to 0 and do not keep an earlier
    // opening time, state or second guild.
    void Hold(uint32_t id, uint32_t owner, uint32_t openTime = 0, uint8_t state = 0, uint32_t second = 0) {
        nodes[id] = {.id = id, .owner = owner, .secondGuild = second, .openTime = openTime, .state = state};
    }

    int64_t now = kNow;
    std::map<int, HoldSimInfo> nodes;
};

// The caller owns the document and must keep it while using elements taken from it, since TinyXML
// nodes belong to their document.
std::unique_ptr<TiXmlDocument> Parse(const char* text) {
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text);
    return document;
}

// 1 is the born place; 2 and 4 lead from it to the level-3 keep 3; 5 hangs off 2 and 6 stands alone.
constexpr const char* kMap = R"(<Map>
  <Block>
    <Hold ID="4" X="300" Y="100" Lv="1"/><Hold ID="1" X="100" Y="100" Lv="0"/><Hold ID="2" X="200" Y="200" Lv="1"/>
    <Hold ID="3" X="300" Y="300" Lv="3"/><Hold ID="5" X="100" Y="300" Lv="2"/><Hold ID="6" X="900" Y="900" Lv="1"/>
  </Block>
  <Line>
    <Path Id0="3" Id1="2"><Point XX="1" YY="1"/></Path>
    <Path Id0="2" Id1="1"><Point XX="150" YY="150"/><Point XX="160" YY="160"/><Point XX="170" YY="170"/></Path>
    <Path Id0="1" Id1="4"><Point XX="180" YY="100"/></Path>
    <Path Id0="4" Id1="3"><Point XX="300" YY="200"/></Path>
    <Path Id0="2" Id1="5"><Point XX="150" YY="250"/></Path>
    <Path Id0="2" Id1="3"><Point XX="250" YY="250"/><Point XX="260" YY="260"/></Path>
  </Line>
  <Other><Hold ID="7" Lv="1"/></Other>
</Map>)";

class JvdianMap : public testing::Test {
protected:
    // This body runs after the members are built, so the map was constructed while no node had a
    // state. That works because a search by default reads the states afresh.
    JvdianMap() {
        state.Hold(1, kMine);
        state.Hold(2, kMine);
        state.Hold(4, kMine);
        state.Hold(3, kRival);
        state.Hold(5, 0);
        state.Hold(6, kMine);
    }

    // The declaration order matters: members are built from top to bottom, and the map takes both
    // the document's root and a reference to the state.
    WarState state;
    std::unique_ptr<TiXmlDocument> document = Parse(kMap);
    JvdianMapDB map{document->RootElement(), state};
};

}  // namespace

TEST(JvdianPathKey, JoinsBothOrdersAndSplitsIntoTheSmallerAndTheLargerEnd) {
    // The key is the smaller id times 1000 plus the larger: 7 * 1000 + 12 = 7012 in either order.
    EXPECT_EQ(GenJvdianPathKey(12, 7), 7012);
    EXPECT_EQ(GenJvdianPathKey(7, 12), 7012);
    EXPECT_EQ(GenJvdianPathKey(5, 5), 5005);
    EXPECT_EQ(GenJvdianPathKey(998, 999), 998999);
    int first = 0, second = 0;
    ParserJvdianPathKey(7012, first, second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 12);
    EXPECT_TRUE(IsContainJvdianPoint(7012, 12));
    EXPECT_TRUE(IsContainJvdianPoint(7012, 7));
    // Membership is decided by the two ends, 7 and 12, so a digit that merely occurs in the key
    // does not count.
    EXPECT_FALSE(IsContainJvdianPoint(7012, 1));
}

TEST_F(JvdianMap, ReadsNodesPathsAndBornPlacesFromTheirOwnElements) {
    EXPECT_EQ(map.GetJvdianNodeInfoSize(), 6) << "only Block elements give nodes";
    ASSERT_NE(map.GetJvdianNodeInfo(4), nullptr);
    EXPECT_EQ(map.GetJvdianNodeInfo(4)->position.x, 300.f);
    EXPECT_EQ(map.GetJvdianLevel(3), 3);
    EXPECT_EQ(map.GetJvdianLevel(7), -1);
    EXPECT_EQ(map.GetJvdianNodeInfo(7), nullptr);
    // Level 0 is what makes a node a born place, and only node 1 has it.
    EXPECT_THAT(map.GetBornPoints(), ElementsAre(1));

    std::vector<int> keys;
    for (auto path = map.GetJvdianPathInfoBegin(); path != map.GetJvdianPathInfoEnd(); ++path)
        keys.push_back(path->first);
    // Six Path elements give five keys, because 3-2 and 2-3 both become 2003. The order is that of
    // the keys, not of the file.
    EXPECT_THAT(keys, ElementsAre(1002, 1004, 2003, 2005, 3004));
    const SJvdianPathInfo* later = map.GetJvdianPathInfo(3, 2);
    ASSERT_NE(later, nullptr);
    // The lookup accepts the ends in either order, while the stored id0 and id1 keep the order
    // written in the file.
    EXPECT_EQ(later->id0, 2) << "the later of two paths between the same nodes stays";
    EXPECT_EQ(later->wayPoints.size(), 2u);
    ASSERT_NE(map.GetJvdianPathInfo(1002), nullptr);
    EXPECT_EQ(map.GetJvdianPathInfo(1002)->wayPoints[2].y, 170.f) << "way points in file order";
    EXPECT_EQ(map.GetJvdianPathInfo(1, 3), nullptr);
}

TEST(JvdianMapFile, BornPlacesAreSortedAndThoseOfTheLastBlock) {
    const auto document = Parse(R"(<Map><Block><Hold ID="9" Lv="0"/><Hold ID="3" Lv="0"/></Block>
        <Block><Hold ID="8" Lv="0"/><Hold ID="2" Lv="0"/><Hold ID="5" Lv="2"/></Block></Map>)");
    const WarState state;
    const JvdianMapDB map(document->RootElement(), state);
    // The born places start over with each Block, so 9 and 3 are gone although they have level 0,
    // and 5 is left out for its level 2. Nodes add up over the blocks, 2 + 3 = 5.
    EXPECT_THAT(map.GetBornPoints(), ElementsAre(2, 8));
    EXPECT_EQ(map.GetJvdianNodeInfoSize(), 5);
}

TEST(JvdianMapFile, WithoutADocumentTheMapIsEmptyAndAnswersNothing) {
    WarState state;
    JvdianMapDB map(nullptr, state);
    // The list starts with an entry so that the check below shows it being emptied even when there
    // is no answer.
    std::list<int> neighbours{1};
    EXPECT_EQ(map.GetJvdianNodeInfoSize(), 0);
    EXPECT_EQ(map.GetJvdianLevel(1), -1);
    EXPECT_FALSE(map.GetNeighbours(neighbours, 1));
    EXPECT_THAT(neighbours, IsEmpty());
    int sp = -5;
    EXPECT_THAT(map.FindWayPoint(1, 2, &sp), IsEmpty());
    // A search that finds no route still writes the SP, here over the -5.
    EXPECT_EQ(sp, 0);
}

TEST_F(JvdianMap, NeighboursComeInPathKeyOrder) {
    std::list<int> neighbours;
    EXPECT_TRUE(map.GetNeighbours(neighbours, 2));
    // Node 2 lies on the paths 1002, 2003 and 2005, which gives 1, 3, 5. The next call reuses the
    // list and must replace these, not add to them.
    EXPECT_THAT(neighbours, ElementsAre(1, 3, 5));
    EXPECT_TRUE(map.GetNeighbours(neighbours, 3));
    EXPECT_THAT(neighbours, ElementsAre(2, 4));
    EXPECT_FALSE(map.GetNeighbours(neighbours, 6));
    EXPECT_THAT(neighbours, IsEmpty());
}

TEST_F(JvdianMap, TheCheapestRouteAndItsSpFollowTheNodeStates) {
    // Each case changes a copy of the fixture's war state and then gives the ends, the route
    // expected and its SP. An empty route goes with 0.
    struct Case {
        const char* what;
        std::function<void(WarState&)> change;
        int from, to;
        std::list<int> route;
        int sp;
    };
    // A step onto an own node costs 2, onto any other the cost of its level. So 1 to 3 is 2 + 20 =
    // 22 through either 2 or 4, and 1 to 5 is 2 + 15 = 17. With equal costs, closing node 2 moves
    // the route to 4 without changing the sum, so the route shows which node was barred. A
    // progress end equal to the current time no longer bars.
    const std::vector<Case> cases = {
        {"between two own nodes: sta_move", {}, 1, 2, {1, 2}, 2},
        {"onto a rival's level 3: its sta; the tie goes to the path found first", {}, 1, 3, {1, 2, 3}, 22},
        {"onto an unheld level 2", {}, 2, 5, {2, 5}, 15},
        {"through own nodes only", {}, 1, 5, {1, 2, 5}, 17},
        {"not from a node held by another", {}, 3, 2, {}, 0},
        {"not to a node without paths", {}, 1, 6, {}, 0},
        {"not past a node held by another", [](WarState& s) { s.Hold(2, kRival); }, 1, 5, {}, 0},
        {"a node still in progress bars the step off our ground",
         [](WarState& s) { s.Hold(2, kMine, kNow + 1); },
         1,
         3,
         {1, 4, 3},
         22},
        {"from the second its progress ends", [](WarState& s) { s.Hold(2, kMine, kNow); }, 1, 3, {1, 2, 3}, 22},
        {"a progress end above 2^31 is later, not earlier",
         [](WarState& s) { s.Hold(2, kMine, 0xF0000000u), s.Hold(4, kMine, 0xF0000000u); },
         1,
         3,
         {},
         0},
        {"a battle admits neither guild but its two",
         [](WarState& s) { s.Hold(3, kRival, 0, 2, kThird); },
         1,
         3,
         {},
         0},
        {"a battle admits its attacker", [](WarState& s) { s.Hold(3, kRival, 0, 2, kMine); }, 1, 3, {1, 2, 3}, 22},
        {"a node without a state bars it", [](WarState& s) { s.nodes.erase(2); }, 1, 3, {1, 4, 3}, 22},
        {"onto an own keep, sta_move at each step",
         [](WarState& s) { s.Hold(3, kMine), s.Hold(5, kRival); },
         1,
         3,
         {1, 2, 3},
         4},
    };
    for (const Case& entry : cases) {
        WarState changed = state;
        // The first cases have no change, and calling an empty std::function would throw.
        if (entry.change) entry.change(changed);
        // A new map for each case keeps a graph or cached route from one case out of the next.
        JvdianMapDB fresh(document->RootElement(), changed);
        // Starting at -1 shows that the search itself writes the 0 expected where there is no
        // route.
        int sp = -1;
        EXPECT_EQ(fresh.FindWayPoint(entry.from, entry.to, &sp), entry.route) << entry.what;
        EXPECT_EQ(sp, entry.sp) << entry.what;
    }
}

TEST(JvdianRoute, AmongEqualCostsTheEarlierEdgeAndTheEarlierOpenNodeWin) {
    // 10 reaches 40 through 20 or 30 at the same cost; the path to 20 has the lower key, so 20 is tried first.
    // From 40 the two ways to 50, through 60 or 70, tie again: 60's edge comes first.
    const auto document = Parse(R"(<Map><Block><Hold ID="10" Lv="0"/><Hold ID="20" Lv="1"/><Hold ID="30" Lv="1"/>
        <Hold ID="40" Lv="1"/><Hold ID="50" Lv="1"/><Hold ID="60" Lv="1"/><Hold ID="70" Lv="1"/></Block>
        <Line><Path Id0="30" Id1="10"/><Path Id0="40" Id1="30"/><Path Id0="20" Id1="10"/><Path Id0="40" Id1="20"/>
        <Path Id0="70" Id1="40"/><Path Id0="60" Id1="40"/><Path Id0="50" Id1="70"/><Path Id0="60" Id1="50"/>
        </Line></Map>)");
    WarState state;
    // With every node our own, each step costs the same 2, so only the tie rules can decide.
    for (uint32_t id : {10, 20, 30, 40, 50, 60, 70}) state.Hold(id, kMine);
    JvdianMapDB map(document->RootElement(), state);
    int sp = 0;
    // The file lists the paths by way of 30 and 70 first, yet the route takes 20 and 60: key 10020
    // comes before 10030, and 40060 before 40070.
    EXPECT_THAT(map.FindWayPoint(10, 50, &sp), ElementsAre(10, 20, 40, 60, 50));
    // Four steps onto own nodes at 2 each.
    EXPECT_EQ(sp, 8);
}

TEST_F(JvdianMap, TheCacheRepeatsTheLastSearchOnlyForTheSameEnds) {
    int sp = 0;
    EXPECT_THAT(map.GetCachedWayPoint(1, 3, &sp), IsEmpty()) << "nothing searched yet";
    EXPECT_THAT(map.FindWayPoint(1, 3, &sp), ElementsAre(1, 2, 3));
    // Node 2 changes hands only after the search, so a new search would have to avoid it and the
    // cached answer can be told apart.
    state.Hold(2, kRival);
    int cached = 0;
    EXPECT_THAT(map.GetCachedWayPoint(1, 3, &cached), ElementsAre(1, 2, 3)) << "no new search";
    EXPECT_EQ(cached, 22);
    cached = -3;
    // The cache is tied to the direction as well: 3 to 1 is not answered by the route from 1 to 3.
    EXPECT_THAT(map.GetCachedWayPoint(3, 1, &cached), IsEmpty());
    EXPECT_EQ(cached, -3) << "other ends leave the SP alone";

    // False as the last argument skips the rebuild, so node 2 still counts as ours. The default
    // call after it reads the states again and goes round by 4. Swapping the two calls would leave
    // no old graph to show.
    EXPECT_THAT(map.FindWayPoint(1, 3, &sp, false), ElementsAre(1, 2, 3)) << "the graph of the last build";
    EXPECT_THAT(map.FindWayPoint(1, 3, &sp), ElementsAre(1, 4, 3)) << "rebuilt from the states of now";

    sp = -7;
    // Equal ends return before the SP is written, unlike an unreachable target, which sets it to
    // 0. A caller cannot rely on the SP being set here.
    EXPECT_THAT(map.FindWayPoint(2, 2, &sp), IsEmpty());
    EXPECT_THAT(map.GetCachedWayPoint(2, 2, &sp), IsEmpty());
    EXPECT_EQ(sp, -7) << "equal ends leave the SP alone";
}
