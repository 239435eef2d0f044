/*
 * Checks that hero teams, kept as grids of nine cells with 0 for an empty one, follow the server's
 * answers, the stored lineups and the player's edits. Answers go in as message structs or raw
 * bytes through the dispatcher; the results are read back from CHeroTeamMgr and from the heroes,
 * which carry their own team and cell. The manager is a single shared instance, so several tests
 * begin with InitHeroTeam or Clear. Cells count from zero in the grids and in the lineup messages,
 * but from one in the login's team slots and the war lineups.
 */
#include "App/UserLocalData.h"
#include "Data/Text.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Territory.h"

namespace {

using testing::ElementsAre;

class HeroTeams : public ModelTest {
protected:
    // Adds heroes 7 and 8 to the hero 1 that the tests also use. A team can only show heroes the
    // player has, so the ids must exist before a lineup names them.
    HeroTeams() {
        for (const uint8_t id : {7, 8}) player.SetHeroListData({.baseId = 209, .heroId = id});
    }

    CHeroTeamMgr& teams = *CHeroTeamMgr::Instance();
};

TEST_F(HeroTeams, ALoginsTeamSlotsFillTheGridAndOneBeyondItIsSkipped) {
    // Heroes 1, 7 and 8 at team slots 3 (cell 2), 12 (cell 11, off the grid) and 9 (cell 8).
    MSG_RESP_EXTENDHEROINFO extend{.count = 3, .userId = player.GetUserId()};
    extend.heroes[0] = {.heroId = 1, .teamSlot = 3};
    extend.heroes[1] = {.heroId = 7, .teamSlot = 12};
    extend.heroes[2] = {.heroId = 8, .teamSlot = 9};
    Receive(extend);
    ASSERT_TRUE(teams.GetHeroTeamInfo(1));
    EXPECT_THAT(*teams.GetHeroTeamInfo(1), ElementsAre(0, 0, 1, 0, 0, 0, 0, 0, 8));
    // Team ids start at 1, so 0 has no team, and team 2 is absent because no slot filled it.
    EXPECT_EQ(teams.GetHeroTeamInfo(0), nullptr);
    EXPECT_EQ(teams.GetHeroTeamInfo(2), nullptr);
    EXPECT_EQ(teams.GetEnableHeroTeamId(), 1);
    EXPECT_TRUE(teams.IsHeroInTeam(EType_Team::Hero, player.GetHeroById(1)));
}

TEST_F(HeroTeams, AnAnswerReplacesTheTeamAndSkipsACellOffTheGrid) {
    teams.InitHeroTeam();
    // Team 1 with hero 7 in cell 4, hero 8 in cell 9 (past the grid) and hero 1 in cell 0.
    const uint8_t answer[] = {20, 0, 0xF7, 0x05, 0, 1, 3, 0, 7, 4, 0, 0, 8, 9, 0, 0, 1, 0, 0, 0};
    // After the four header bytes come result 0, team 1 and a count of 3, then four bytes for each
    // entry, hero before cell.
    NetMessage::Instance()->Dispatch(MessageBuffer(answer));
    EXPECT_THAT(*teams.GetHeroTeamInfo(1), ElementsAre(1, 0, 0, 0, 7, 0, 0, 0, 0));
    EXPECT_EQ(player.GetHeroById(7)->GetHeroTeamPosId(), 4);
    // Hero 8 was given cell 9, one past the last index 8. It must not be marked as a member
    // either, or hero and grid would disagree.
    EXPECT_EQ(player.GetHeroById(8)->GetHeroTeamId(), 0);

    // The next team takes the others out; a refusal changes nothing.
    Receive(MSG_RESP_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 8, .cell = 3}}});
    EXPECT_THAT(*teams.GetHeroTeamInfo(1), ElementsAre(0, 0, 0, 8, 0, 0, 0, 0, 0));
    // Hero 7 is missing from the new answer, so its own team id goes back to 0 along with its
    // cell.
    EXPECT_EQ(player.GetHeroById(7)->GetHeroTeamId(), 0);
    // The refusal has no entries. Taken as a lineup it would empty the team, so the result has to
    // be looked at first.
    Receive(MSG_RESP_SETHEROLINEUP{.result = 1, .team = 1});
    EXPECT_THAT(*teams.GetHeroTeamInfo(1), ElementsAre(0, 0, 0, 8, 0, 0, 0, 0, 0));
    EXPECT_EQ(Driver::toast(), GetTextInfo(34283));
}

TEST_F(HeroTeams, OnlyAnExplicitSaveIsConfirmedAndWaysAreTakenInOrder) {
    teams.InitHeroTeam();
    const MSG_REQUEST_SETHEROLINEUP request{.team = 1, .count = 1, .entries = {{.heroId = 7, .cell = 0}}};
    // Both ways send the same request, and the answer doesn't tell which one it belongs to. The
    // manager therefore pairs answers with ways in the order of sending: Other first, then Save.
    const std::vector<MessageBuffer> sent = game.requestsOf([&] {
        teams.RequestUpdateHeroTeam(request, EReqWay_UpdateTeam::Other);
        teams.RequestUpdateHeroTeam(request, EReqWay_UpdateTeam::Save);
    });
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].length(), 92);
    EXPECT_EQ(sent[0].id(), 1526);
    // From offset 8 the request holds team 1, a count of 1, then hero 7 in cell 0.
    EXPECT_THAT(sent[0].bytes().subspan(8, 6), ElementsAre(1, 1, 7, 0, 0, 0));

    const MSG_RESP_SETHEROLINEUP taken{.team = 1, .count = 1, .entries = {{.heroId = 7, .cell = 0}}};
    Receive(taken);
    EXPECT_NE(Driver::toast(), GetTextInfo(34622)) << "the first answer belongs to the unconfirmed update";
    // The second answer meets the Save, and only now does the confirmation appear.
    Receive(taken);
    EXPECT_EQ(Driver::toast(), GetTextInfo(34622));
}

TEST_F(HeroTeams, LocalTeamsDropHeroesThePlayerNoLongerHas) {
    LocalData_Lineup stored;
    // The player has no hero 99. Its cell becomes 0 while hero 8 keeps cell 2, and the three
    // stored ids are filled up to nine cells.
    stored.heroIds = {7, 99, 8};
    UserLocalData::Instance()->UpdateLocalLineup(E_UserLocalDataType::TeamDungeonTeam, {stored});
    // Stored first, cleared second: the manager has to start from the stored lineup and not from
    // teams it still holds.
    teams.Clear();
    EXPECT_THAT(teams.GetTeamDungeonTeam(), ElementsAre(7, 0, 8, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(teams.GetEnableTeamId(EType_Team::TeamDungeon), 1);
    EXPECT_TRUE(teams.IsHeroInTeam(EType_Team::Any, player.GetHeroById(8)));

    const std::vector<std::vector<int>> edited = {{0, 0, 0, 0, 0, 0, 0, 0, 0}};
    // Nine zeros count as an empty team. The edit is refused with a message, and the stored lineup
    // still has hero 8 at index 2.
    teams.UpdateTeam(EType_Team::TeamDungeon, &edited, true);
    EXPECT_EQ(Driver::toast(), GetTextInfo(34283)) << "an empty team is not stored";
    EXPECT_EQ(UserLocalData::Instance()->GetLocalLineup(E_UserLocalDataType::TeamDungeonTeam, 0)->heroIds[2], 8);
}

TEST_F(HeroTeams, TheSandTableTeamsAlwaysHoldTheServersTeam) {
    teams.InitHeroTeam();
    Receive(MSG_RESP_SETHEROLINEUP{.team = 1, .count = 1, .entries = {{.heroId = 7, .cell = 2}}});
    // Nothing was edited for the sand table yet, but the server's team already stands there as its
    // first team.
    EXPECT_EQ(teams.GetEnableTeamId(EType_Team::SandTable), 1);
    EXPECT_THAT(*teams.GetSandTableHomeTeam(0), ElementsAre(0, 0, 7, 0, 0, 0, 0, 0, 0));
    // Indexes on either side of the list give null, so callers must test the pointer before
    // reading a team.
    EXPECT_EQ(teams.GetSandTableHomeTeam(3), nullptr);
    EXPECT_EQ(teams.GetSandTableHomeTeam(-1), nullptr);

    // Short lists are filled up with zeros to nine cells. Two of the three teams have a hero,
    // which gives the 2 below; the empty one doesn't count.
    const std::vector<std::vector<int>> three = {{8}, {0, 0, 7}, {}};
    teams.UpdateTeam(EType_Team::SandTable, &three, false);
    EXPECT_EQ(teams.GetEnableTeamId(EType_Team::SandTable), 2);
    EXPECT_THAT(*teams.GetSandTableHomeTeam(0), ElementsAre(8, 0, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(HeroTeams, AWarTeamIsSentWithItsCellsCountedFromOne) {
    std::vector<int> cells(9);
    // Index 4 in the grid goes out as cell 5, since war lineups count their cells from one.
    cells[4] = 7;
    teams.ModifyWarHeroTeamItem(2, cells);
    EXPECT_TRUE(teams.IsWarHeroTeamDirty(2));
    EXPECT_FALSE(teams.IsWarHeroTeamEmpty(2));
    EXPECT_TRUE(teams.IsWarHeroTeamEmpty(3));
    // Sending the team also clears its dirty mark, which the edit had set.
    const std::vector<MessageBuffer> sent = game.requestsOf([&] { teams.CommitFortifiedHeamteam(2); });
    ASSERT_EQ(sent.size(), 1u);
    const auto& lineup = sent[0].as<MSG_REQUEST_JUDIANSETLINEUP>().lineup;
    EXPECT_EQ(lineup.team, 2);
    EXPECT_EQ(lineup.count, 1);
    EXPECT_EQ(lineup.heroes[0].cell, 5);
    EXPECT_EQ(lineup.heroes[0].heroId, 7);
    EXPECT_FALSE(teams.IsWarHeroTeamDirty(2));
}

TEST_F(HeroTeams, WarTeamsFollowTheirLineupsAndAFallenOneRevivesInADay) {
    // The two server clocks are set apart, because the revival time below depends on both.
    player.SetServerTimeLong(10'000);
    player.SetServerTimeShort(4'000);
    // Each answer describes a single team, so the loop answers for all of them; the ones without
    // heroes stay empty.
    for (uint8_t team = 0; team < CHeroTeamMgr::kWarTeams; ++team) {
        MSG_RESP_JUDIAN_GET_LINEUP answer{};
        answer.lineup.team = team;
        if (team == 1) {  // in a fight, both heroes down; one claims the cell 12, off the grid
            // Both heroes have fought and have no life left, so the team ends in state 4 although
            // the answer says 1. Cell 3 becomes index 2; cell 12 is skipped in the grid.
            answer.lineup.nodeId = 9;
            answer.lineup.state = 1;
            answer.lineup.count = 2;
            answer.lineup.heroes[0] = {.cell = 3, .heroId = 7, .hasFought = 1, .life = 0};
            answer.lineup.heroes[1] = {.cell = 12, .heroId = 8, .hasFought = 1, .life = 0};
        }
        if (team == 2) {  // at home and untouched
            answer.lineup.count = 1;
            answer.lineup.heroes[0] = {.cell = 1, .heroId = 8};
        }
        Receive(answer);
    }
    ASSERT_TRUE(teams.GetWarHeroTeamInfo(1));
    EXPECT_THAT(*teams.GetWarHeroTeamInfo(1), ElementsAre(0, 0, 7, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(teams.GetWarTeamStatus(1));
    EXPECT_EQ(teams.GetWarTeamStatus(1)->state, 4);
    // The team is back a day after 10,000 - 4,000 = 6,000, at 92,400. At 10,000 that leaves
    // 82,400.
    EXPECT_EQ(teams.GetWarTeamRevivalLeftTime(1), 10'000 - 4'000 + 86'400 - 10'000);
    // The clock is now 96,400, which is 4,000 past the revival; the time left stops at 0 and
    // doesn't turn negative.
    player.SetServerTimeLong(10'000 + 86'400);
    EXPECT_EQ(teams.GetWarTeamRevivalLeftTime(1), 0);
    EXPECT_EQ(teams.GetWarTeamStatus(2)->state, 0);
    EXPECT_EQ(teams.GetWarTeamRevivalLeftTime(2), 0);
    EXPECT_EQ(teams.GetJvdianFirstEmptyTeamId(), 0) << "team 0 has no hero";
}

}  // namespace
