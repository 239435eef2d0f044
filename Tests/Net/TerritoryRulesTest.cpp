// The territory rules that the game and the server share: a step's stamina and the cheapest route.
#include <gmock/gmock.h>

#include "Net/Messages/Territory.h"
#include "Net/Messages/TerritoryRules.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(TerritoryRules, AStepCostsByWhoHoldsItsEndsAndWhenTheStartOpens) {
    constexpr int kGuild = 7;
    const HoldSimInfo mine{.owner = kGuild}, opening{.owner = kGuild, .openTime = 500}, rival{.owner = 9},
        fought{.owner = 9, .secondGuild = 8, .state = 2}, attacked{.owner = 9, .secondGuild = kGuild, .state = 2};
    struct Case {
        const HoldSimInfo* from;
        const HoldSimInfo* to;
        int64_t now;
        int cost;
    };
    // A step costs 2 onto the guild's own hold and 20 onto another's, and -1 bars it. The start's
    // openTime holds back attacks alone: from opening to rival, time 499 gives -1 and 500 gives
    // 20, while opening to mine costs 2 even at 0. In state 2 the hold's secondGuild decides: 8
    // bars guild 7, and 7 lets it pay the usual 20.
    const Case cases[] = {
        {&mine, &mine, 0, 2},        {&mine, &rival, 0, 20},  {&rival, &mine, 0, -1},  {&opening, &rival, 499, -1},
        {&opening, &rival, 500, 20}, {&opening, &mine, 0, 2}, {&mine, &fought, 0, -1}, {&mine, &attacked, 0, 20},
        {nullptr, &mine, 0, -1},     {&mine, nullptr, 0, -1},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(JvdianStepCost(entry.from, entry.to, kGuild, entry.now, 2, 20), entry.cost) << &entry - cases;
}

TEST(TerritoryRules, TheCheapestRouteKeepsTheFirstOfEqualWaysAndIgnoresWhatIsNotOnTheMap) {
    // 0 -> 1 -> 3 and 0 -> 2 -> 3 both cost 4; 0 -> 3 directly costs 5; 4 is cut off; a step to 9 leads nowhere.
    const std::vector<std::vector<JvdianEdge>> edges = {
        {{1, 2}, {2, 2}, {3, 5}, {9, 1}}, {{3, 2}}, {{3, 2}}, {}, {{0, 1}}};
    const auto reach = JvdianCheapestRoutes(edges, 0);
    EXPECT_THAT(JvdianRouteTo(reach, 3), ElementsAre(0, 1, 3));
    EXPECT_EQ(reach[3].cost, 4);
    // Row 4 has a step to 0, but no row leads to 4: steps count one way.
    EXPECT_THAT(JvdianRouteTo(reach, 4), IsEmpty());
    EXPECT_THAT(JvdianRouteTo(reach, 0), IsEmpty()) << "the start is no destination";
    EXPECT_THAT(JvdianRouteTo(reach, 12), IsEmpty());
    // Row 7 does not exist, so the search has no start and may reach nothing.
    for (const JvdianReach& place : JvdianCheapestRoutes(edges, 7)) EXPECT_EQ(place.cost, kJvdianUnreached);
}

}  // namespace
