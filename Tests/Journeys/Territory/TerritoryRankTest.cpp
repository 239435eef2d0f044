// The territory war's rankings and rewards. From the war map the rankings open on the players; after a fight the
// player's kills and score, and his guild's score, show in the three rankings; a guild of the world ranking opens its
// members, and one of them is visited in his city. The rewards' preview lists each group's rank ranges, and at the
// war's end the season's reward is taken from the city, once.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Journeys/Territory/TerritorySteps.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/NetCenter/Territory.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/TerritoryMap.h"
#include "Server/Features/TerritoryRanking.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedRankFrame.h"
#include "UI/Guild/FortifiedRewardFrame.h"
#include "UI/Guild/FortifiedRewardPreviewFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int64_t kShortWar = 4 * 60;  // the journeys' war
constexpr int kFightKills = 3;
constexpr double kLongestFight = 60 * 100;  // sixty bouts at most
constexpr double kLookAgain = 5 * 60;
constexpr const char* kPeople = "CanvsMain.CanvasScore";
constexpr const char* kGuilds = "CanvsMain.CanvasGroup";
constexpr const char* kWorld = "CanvsMain.CanvasWorld";
constexpr const char* kMembers = "CanvsMember.MemberListBox";

FortifiedRankFrame* Ranks() {
    return FortifiedRankFrame::m_pThis;
}

FortifiedRewardPreviewFrame* Preview() {
    return FortifiedRewardPreviewFrame::m_pThis;
}

D_ListBox* List(const BaseFrame* screen, const char* path) {
    return dynamic_cast<D_ListBox*>(Driver::find(screen, path));
}

DriverOptions ShortWar(DriverOptions options) {
    options.editServer = [](server::Options& server) { server.territorySeason.war = kShortWar; };
    return options;
}

// A fight on the server alone that the player's guild wins over a stronghold, in which the player fells `kills`
// heroes and a member of a rival guild fells one.
void WinAFight(Driver& game, int kills) {
    game.withAccount([&](server::Account& account) {
        server::World& world = account.world();
        const server::TerritoryWar& war = server::territoryWar(world);
        int rival = 0;
        int64_t member = 0;
        for (const server::WarGuild& guild : war.guilds)
            if (auto view = server::guildView(world, guild.guildId);
                guild.guildId != Me().GetConsortiaId() && view && !view->members.empty() && rival == 0) {
                rival = guild.guildId;
                member = view->members.front().userId;
            }
        int node = 0;
        for (const auto& [id, hold] : war.nodes)
            if (node == 0 && hold.owner == 0 && server::TerritoryMap::of(world).level(id) == 1) node = id;
        server::scoreTerritoryFight(world, node, Me().GetConsortiaId(),
                                    {{.player = account.id(), .guildId = Me().GetConsortiaId(), .kills = kills},
                                     {.player = member, .guildId = rival, .kills = 1}});
    });
}

// A rival guild takes the stronghold beside the born place, and the player's first team marches onto it by taps and
// fights for it on the server's clock until the fight is over. Answers the rival guild.
int FightARival(Driver& game) {
    const int outpost = NeighbourOfHome();
    int rival = 0;
    game.withAccount([&](server::Account& account) {
        server::TerritoryWar& war = server::territoryWar(account.world());
        for (const server::WarGuild& guild : war.guilds)
            if (guild.guildId != Me().GetConsortiaId() && rival == 0) rival = guild.guildId;
        server::takeNode(account.world(), war, outpost, rival);
    });
    EXPECT_NE(rival, 0);
    game.waitUntil([&] { return View()->GetItem(outpost)->GetOccupierConsortiaId() == rival; });
    View()->GotoJvdian(outpost, true);
    game.run(0.5);
    OpenTheMenuOf(game, outpost);
    game.tap(Map(), "CanvasItemMenu.CanvasMove");
    auto* teams = dynamic_cast<D_ListBox*>(Driver::find(Armies(), "OpArmyCanvas.ArmyListCanvas.ListBox"));
    game.waitUntil([&] {
        return IsShown(Armies()) && teams->Count() > 0 && Controls(teams->Data(0)).Find(kMoveButton)->isVisible();
    });
    game.tap(Controls(teams->Data(0)).Find(kMoveButton));
    game.run(0.5);
    if (IsShown(Armies()) && Driver::find(Armies(), "PopCanvas")->isVisible())
        game.tap(Armies(), "PopCanvas.CanvasMain.CanvsOK");
    game.waitUntil([] { return !IsShown(Armies()) && IsShown(Map()); });
    // Over once a guild holds the stronghold again and the fight's scores are in. The player looks on, touching the
    // screen now and then as a watcher does, so that the game does not take him for gone.
    const auto over = [&] {
        bool ended = false;
        game.withAccount([&](server::Account& account) {
            const server::TerritoryWar& war = server::territoryWar(account.world());
            int scored = 0;
            for (const server::WarGuild& guild : war.guilds) scored += guild.score;
            ended = war.nodes.at(outpost).state != server::NodeState::Battle && scored > 0;
        });
        return ended;
    };
    for (double waited = 0; waited < kLongestFight && !over(); waited += kLookAgain) {
        game.run(kLookAgain);
        game.tapAt(Driver::centerOf(Driver::find(Map(), "TimeCanvas")));
    }
    EXPECT_TRUE(over()) << "the fight ended";
    return rival;
}

void OpenTheRankings(Driver& game) {
    game.tap(Map(), "RankCanvas.BtnImg");
    game.waitUntil([] { return IsShown(Ranks()) && List(Ranks(), kPeople)->Count() > 0; });
    game.run(0.5);
}

void CloseTheRankings(Driver& game) {
    game.tap(Ranks(), "CloseImg");
    game.waitUntil([] { return !IsShown(Ranks()) && IsShown(Map()); });
}

void ShowTheKind(Driver& game, const char* tab, const char* list) {
    game.tap(Ranks(), tab);
    game.waitUntil([&] { return List(Ranks(), list)->isVisible() && List(Ranks(), list)->Count() > 0; });
    game.run(0.5);
}

void SeeTheRankingsMove(const DriverOptions& options);
void TakeTheSeasonsReward(const DriverOptions& options);

class TerritoryRank : public testing::TestWithParam<DriverOptions> {};

TEST_P(TerritoryRank, TheRankingsMoveAfterAFightAndAMembersCityIsVisited) {
    InNewProcess([&] { Prepare(GetParam()); });
    InNewProcess([&] { SeeTheRankingsMove(GetParam()); });
}

TEST_P(TerritoryRank, ThePreviewListsEveryGroupAndTheSeasonsRewardIsTakenOnce) {
    InNewProcess([&] { Prepare(ShortWar(GetParam())); });
    InNewProcess([&] { TakeTheSeasonsReward(ShortWar(GetParam())); });
}

void SeeTheRankingsMove(const DriverOptions& options) {
    Driver game(options);
    const std::string shots = options.shotSuffix();
    game.enterCity();
    FoundAGuildAndWaitForTheWar(game);
    OpenTheWarMap(game);

    // Before any fight: the player alone on the players' page, with nothing scored.
    OpenTheRankings(game);
    const Controls own(Driver::find(Ranks(), "CanvsMain.SelfInfoCanvs.CanvasScore"));
    game.waitUntil([&] { return own.Root()->isVisible() && own.GetText("LabelIndex") == "1"; });
    EXPECT_EQ(own.GetText("CanvasScore.LabelNum"), "0");
    EXPECT_EQ(Driver::text(Ranks(), "CanvsMain.PageCanvsScore.PageLabel"), "1 / 1");
    game.screenshot("territory_rank_before_" + shots);
    CloseTheRankings(game);

    // A real fight over a stronghold, and what the server made of it.
    const int rival = FightARival(game);
    ASSERT_NE(rival, 0);
    int guildScore = 0, rivalScore = 0;
    server::TerritoryStanding mine;
    game.withAccount([&](server::Account& account) {
        server::World& world = account.world();
        const server::TerritoryWar& war = server::territoryWar(world);
        guildScore = server::warGuildOf(war, Me().GetConsortiaId())->score;
        rivalScore = server::warGuildOf(war, rival)->score;
        mine = server::territoryStandingOf(world, account.id());
    });
    EXPECT_GT(guildScore + rivalScore, 0);

    // The players: the player with his kills and score, as the server has them, in the row of his place.
    OpenTheRankings(game);
    auto* people = List(Ranks(), kPeople);
    game.waitUntil([&] { return people->Count() >= 1; });
    int ownRow = -1;
    for (int row = 0; row < people->Count(); ++row)
        if (Controls(people->Data(row)).GetText("CanvasItem.LabelName") == Me().GetName()) ownRow = row;
    ASSERT_GE(ownRow, 0);
    const Controls first(Controls(people->Data(ownRow)).In("CanvasItem"));
    EXPECT_EQ(first.GetText("LabelIndex"), std::to_string(ownRow + 1));
    EXPECT_EQ(first.GetText("CanvasKill.LabelNum"), std::to_string(mine.kills));
    EXPECT_EQ(first.GetText("CanvasScore.LabelNum"), std::to_string(mine.score));
    EXPECT_EQ(own.GetText("CanvasScore.LabelNum"), std::to_string(mine.score));
    EXPECT_EQ(own.GetText("LabelIndex"), std::to_string(ownRow + 1));
    game.screenshot("territory_rank_people_" + shots);

    // The war's guilds, the better score first, with the two guilds' scores as the server has them.
    ShowTheKind(game, "CanvasTab_2", kGuilds);
    auto* guilds = List(Ranks(), kGuilds);
    EXPECT_LE(guilds->Count(), 4);
    const auto scoreOf = [&](D_ListBox* list, const std::string& name) {
        for (int row = 0; row < list->Count(); ++row)
            if (const Controls item(Controls(list->Data(row)).In("CanvasItem"));
                item.GetText("CanvasConsortia.Label") == name)
                return item.GetText("CanvasScore.LabelNum");
        return std::string("absent");
    };
    EXPECT_EQ(scoreOf(guilds, Me().GetConsortia().name.str()), std::to_string(guildScore));
    const std::string topScore = Controls(guilds->Data(0)).GetText("CanvasItem.CanvasScore.LabelNum");
    EXPECT_EQ(topScore, std::to_string(std::max(guildScore, rivalScore))) << "the best first";
    game.screenshot("territory_rank_guilds_" + shots);

    // The world: every guild, the best first; the page box shows the page.
    ShowTheKind(game, "CanvasTab_3", kWorld);
    auto* world = List(Ranks(), kWorld);
    EXPECT_GE(world->Count(), guilds->Count());
    EXPECT_EQ(Controls(world->Data(0)).GetText("CanvasItem.CanvasScore.LabelNum"), topScore);
    EXPECT_EQ(scoreOf(world, Me().GetConsortia().name.str()), std::to_string(guildScore));
    EXPECT_EQ(Driver::text(Ranks(), "CanvsMain.PageCanvsWorld.CanvasPage.CanvasPageWorld.EditPage"), "1");
    game.screenshot("territory_rank_world_" + shots);

    // Back to the players without asking again: the list is kept.
    game.tap(Ranks(), "CanvasTab_1");
    game.run(0.5);
    EXPECT_GE(people->Count(), 1);
    EXPECT_FALSE(Driver::find(Ranks(), "CanvsMain.LabelLoading")->isVisible());
    ShowTheKind(game, "CanvasTab_3", kWorld);

    // The rival's members, from its row of the world ranking.
    int rivalRow = -1;
    for (int row = 0; row < world->Count(); ++row)
        if (Controls(world->Data(row)).Find("CanvasItem")->getTag() == rival) rivalRow = row;
    ASSERT_GE(rivalRow, 0);
    game.tap(Controls(world->Data(rivalRow)).Find("CanvasItem"));
    auto* members = List(Ranks(), kMembers);
    game.waitUntil([&] { return Driver::find(Ranks(), "CanvsMember")->isVisible() && members->Count() > 1; });
    game.run(0.5);
    EXPECT_LE(members->Count(), 11) << "ten members at most, and the blank row";
    EXPECT_EQ(Driver::text(Ranks(), "CanvsMember.PageCanvs.PageLabel").substr(0, 2), "1/");
    game.screenshot("territory_rank_members_" + shots);

    // A visit to the first member's city.
    const int64_t host = [&] {
        int64_t id = 0;
        game.withAccount([&](server::Account& account) {
            const auto view = server::guildView(account.world(), rival);
            ASSERT_TRUE(view);
            id = view->members.front().userId;
        });
        return id;
    }();
    ASSERT_NE(host, 0);
    game.tap(Controls(members->Data(0)).In("ItemCanvs").Find("ViewCanvs"));
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::Visit && IsShown(g_pVisitFrame) &&
               Driver::find(g_pVisitFrame, "CanvasExit")->IsVisibleEx();
    });
    EXPECT_EQ(GetChoosePlayer()->GetUserId(), host);
    game.run(1);
    game.screenshot("territory_rank_visit_" + shots);
    game.tap(g_pVisitFrame, "CanvasExit");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
}

void TakeTheSeasonsReward(const DriverOptions& options) {
    Driver game(options);
    const std::string shots = options.shotSuffix();
    game.enterCity();
    FoundAGuildAndWaitForTheWar(game);
    OpenTheWarMap(game);

    // The preview: every group's rows from rank 1 on, in ranges that join up; the first and last groups end there.
    game.tap(Map(), "AwardBtnCanvas");
    auto* rows = List(Preview(), "CanvasMain.ListBox");
    game.waitUntil([&] { return IsShown(Preview()) && rows->Count() > 0; });
    game.run(0.5);
    game.screenshot("territory_reward_preview_" + shots);
    game.tap(Preview(), "PageCanvsScore.PreCanvs");
    game.run(0.5);
    EXPECT_EQ(Preview()->GetGroup(), 1) << "no group before the first";
    for (int group = 1; group <= 4; ++group) {
        game.waitUntil([&] { return Preview()->GetGroup() == group && rows->Count() > 0; });
        EXPECT_EQ(Driver::text(Preview(), "PageCanvsScore.PageLabel"), Format(GetTextInfo(31957), group));
        int next = 1;
        for (int row = 0; row < rows->Count(); ++row) {
            const std::string name = Controls(rows->Data(row)).GetText("LabelName");
            const bool one = name == Format(GetTextInfo(31955), next);
            bool range = false;
            for (int last = next + 1; last <= 100 && !one && !range; ++last)
                if (name == Format(GetTextInfo(31956), next, last)) {
                    range = true;
                    next = last;
                }
            EXPECT_TRUE(one || range) << "group " << group << " row " << row << ": " << name;
            ++next;
        }
        EXPECT_GT(next, 10) << group;
        if (group < 4) game.tap(Preview(), "PageCanvsScore.NextCanvs");
    }
    game.screenshot("territory_reward_preview_last_" + shots);
    game.tap(Preview(), "PageCanvsScore.NextCanvs");
    game.run(0.5);
    EXPECT_EQ(Preview()->GetGroup(), 4) << "no group after the last";
    // An item's details.
    game.tap(Controls(rows->Data(0)).In("CanvasItem_2").Find("CanvasItem"));
    game.waitUntil([] { return Driver::find(Preview(), "CanvasPop")->isVisible(); });
    EXPECT_FALSE(Driver::text(Preview(), "CanvasPop.CanvasMain.NameLabel").empty());
    game.screenshot("territory_reward_item_" + shots);
    game.tap(Preview(), "CanvasPop.CloseImg");
    game.waitUntil([] { return !Driver::find(Preview(), "CanvasPop")->isVisible(); });
    game.tap(Preview(), "CloseImg");
    game.waitUntil([] { return !IsShown(Preview()) && IsShown(Map()); });

    // A fight won on the server alone, and home before the war ends.
    WinAFight(game, kFightKills);
    game.tap(Map(), "CloseImg");
    game.waitUntil([] { return IsShown(Hub()) && !IsShown(Map()); });
    game.tap(Hub(), "CloseImg");
    game.waitUntil([] { return IsShown(GameFrame::Instance()) && !IsShown(Hub()); });
    game.run(kShortWar);
    game.waitUntil([] { return !Me().GetLastFortifiedReward().empty(); }, 60);

    // The reward of the guild's rank in its group, as the server has it.
    TapTheGuildHouse(game, "ConsortiaRewardBtn");
    auto* claim = List(FortifiedRewardFrame::m_pThis, "CanvasMain.ListBox");
    game.waitUntil([&] { return IsShown(FortifiedRewardFrame::m_pThis) && claim->Count() == 1; });
    game.run(1.5);
    EXPECT_FALSE(Driver::find(FortifiedRewardFrame::m_pThis, "CanvasMain.LabelEmpty")->isVisible());
    EXPECT_EQ(Controls(claim->Data(0)).GetText("LabelTime").find(GetTextInfo(40081)) != std::string::npos, true);
    game.screenshot("territory_reward_claim_" + shots);
    game.tap(FortifiedRewardFrame::m_pThis, "ImgHelp");
    game.waitUntil([] { return Driver::find(FortifiedRewardFrame::m_pThis, "CanvasRule")->isVisible(); });
    game.screenshot("territory_reward_rules_" + shots);
    game.tap(FortifiedRewardFrame::m_pThis, "CanvasRule.CloseImg");
    game.waitUntil([] { return !Driver::find(FortifiedRewardFrame::m_pThis, "CanvasRule")->isVisible(); });

    const auto reward = Me().GetLastFortifiedReward();
    ASSERT_FALSE(reward.empty());
    ASSERT_EQ(reward.front().first, 3001u) << "the gems first";
    int gemsBefore = 0;
    game.withAccount([&](server::Account& account) { gemsBefore = server::balance(account, Currency::Credit); });
    game.tap(Controls(claim->Data(0)).Find("CanvasGet"));
    game.waitUntil([] { return IsShown(GetRewardFrame::m_pThis); });
    game.waitUntil([] { return GetRewardFrame::m_pThis->GetState() == GetRewardFrame::State::AllShown; });
    game.screenshot("territory_reward_taken_" + shots);
    game.tap(GetRewardFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return !IsShown(GetRewardFrame::m_pThis); });
    int gemsAfter = 0;
    game.withAccount([&](server::Account& account) { gemsAfter = server::balance(account, Currency::Credit); });
    EXPECT_EQ(gemsAfter, gemsBefore + static_cast<int>(reward.front().second));
    game.waitUntil([&] { return Me().GetCredit() == gemsAfter; });
    EXPECT_TRUE(Me().GetLastFortifiedReward().empty());
    EXPECT_EQ(Me().GetTerrirotyRewardFlag(), 1u);

    // Once: the screen has nothing more, and a claim that the game sends anyway is refused.
    if (IsShown(FortifiedRewardFrame::m_pThis)) game.tap(FortifiedRewardFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(FortifiedRewardFrame::m_pThis); });
    TapTheGuildHouse(game, "ConsortiaRewardBtn");
    game.waitUntil([] { return IsShown(FortifiedRewardFrame::m_pThis); });
    EXPECT_TRUE(Driver::find(FortifiedRewardFrame::m_pThis, "CanvasMain.LabelEmpty")->isVisible());
    EXPECT_EQ(claim->Count(), 0);
    game.screenshot("territory_reward_empty_" + shots);
    RequestFortifiedReward();
    game.run(1);
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Credit), gemsAfter) << "taken once";
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, TerritoryRank,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
