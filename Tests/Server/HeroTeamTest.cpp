/*
 * Checks that a team is saved as a whole, replaced by the next one and told again at login. A team
 * is a list of heroes with grid cells, and the server answers with the team that it now keeps, so
 * a refusal brings back the old one. Cells count from 0, whereas a hero's team slot is the cell
 * plus 1, which leaves 0 for a hero in no team.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Teams.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

// A new account owns hero 1 (line 211) and hero 2 (fodder 503).
class ServerHeroTeam : public AccountTest {
protected:
    int slotOf(int heroId) {
        return with([&](Account& account) { return teamSlotOf(account, heroId); });
    }
    // The copy does not check lengths, so the entries must fit the array of the request. The inbox
    // is cleared so that the answer of an earlier save cannot be taken for this one.
    MSG_RESP_SETHEROLINEUP save(std::vector<HeroLineupEntry> entries, uint8_t team = 1) {
        MSG_REQUEST_SETHEROLINEUP request{.team = team, .count = static_cast<uint8_t>(entries.size())};
        std::ranges::copy(entries, request.entries);
        player.inbox.clear();
        return player.ask<MSG_RESP_SETHEROLINEUP>(request);
    }
};

TEST_F(ServerHeroTeam, ATeamIsTakenWholeAndTheHeroesCannotBeConsumed) {
    const int other = newHero(209);
    // Cell 4 is sent ahead of cell 0 on purpose, so that the answer shows whether the server
    // sorts.
    const MSG_RESP_SETHEROLINEUP answer = save({{.heroId = 1, .cell = 4}, {.heroId = static_cast<uint8_t>(other), .cell = 0}});
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.team, 1);
    ASSERT_EQ(answer.count, 2);
    EXPECT_EQ(answer.entries[0].heroId, other);  // in cell order
    EXPECT_EQ(answer.entries[0].cell, 0);
    EXPECT_EQ(answer.entries[1].heroId, 1);
    EXPECT_EQ(answer.entries[1].cell, 4);
    EXPECT_EQ(slotOf(1), 5);
    // The lambda returns nothing, so the inner check is the one on the hero and the outer one is
    // on withWorld itself.
    EXPECT_TRUE(server.withWorld([&](World& world) { EXPECT_TRUE(heroInUse(*world.find(player.userId), 1)); }));

    // The next team replaces it.
    EXPECT_EQ(save({{.heroId = 1, .cell = 8}}).count, 1);
    EXPECT_EQ(slotOf(other), 0);
    EXPECT_EQ(slotOf(1), 9);
}

TEST_F(ServerHeroTeam, ABrokenTeamIsRefusedAndTheOldOneRestated) {
    const int sameLine = newHero(212);
    // None of the broken teams uses cell 2, so finding it in an answer proves that the old team
    // was restated.
    ASSERT_EQ(save({{.heroId = 1, .cell = 2}}).result, 0);
    const std::vector<std::vector<HeroLineupEntry>> broken = {
        {{.heroId = 2, .cell = 0}},                                  // fodder does not fight
        {{.heroId = 99, .cell = 0}},                                 // not owned
        {{.heroId = 1, .cell = 9}},                                  // off the grid
        {{.heroId = 1, .cell = 0}, {.heroId = 1, .cell = 1}},         // one hero twice
        {{.heroId = 1, .cell = 0}, {.heroId = static_cast<uint8_t>(sameLine), .cell = 1}},  // one character twice
    };
    for (const auto& entries : broken) {
        const MSG_RESP_SETHEROLINEUP answer = save(entries);
        EXPECT_NE(answer.result, 0);
        ASSERT_EQ(answer.count, 1);
        EXPECT_EQ(answer.entries[0].cell, 2);
    }
    EXPECT_NE(save({{.heroId = 1, .cell = 0}}, 2).result, 0) << "only team 1 is kept";
    std::vector<HeroLineupEntry> six;
    for (uint8_t cell = 0; cell < 6; ++cell)
        six.push_back({.heroId = static_cast<uint8_t>(newHero(209 + 2 * cell)), .cell = cell});
    EXPECT_NE(save(six).result, 0) << "at most five";
    EXPECT_EQ(slotOf(1), 3);
}

TEST_F(ServerHeroTeam, TheLoginTellsEachHerosTeamSlot) {
    ASSERT_EQ(save({{.heroId = 1, .cell = 6}}).result, 0);
    // Logging in as a guest once more reaches the same account, as the saved team in its hero list
    // shows.
    WireClient again{server};
    again.logInAsGuest();
    again.settle();
    const MSG_RESP_EXTENDHEROINFO extend = again.await<MSG_RESP_EXTENDHEROINFO>();
    ASSERT_EQ(extend.count, 2);
    EXPECT_EQ(extend.heroes[0].heroId, 1);
    // Cell 6 is slot 7; hero 2 was left out of the team and has slot 0.
    EXPECT_EQ(extend.heroes[0].teamSlot, 7);
    EXPECT_EQ(extend.heroes[1].teamSlot, 0);
}

}  // namespace
}  // namespace server
