// The fights for territory strongholds played by taps: a team marches onto a rival's stronghold, the player watches
// the bouts on the battle HUD to the report, and what the game showed is what the server decided; the team whose
// heroes all fell is down, and is revived for gems before its time at the server's price.
#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Bout/StrongholdBout.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Competition.h"
#include "Data/StaticDB.h"
#include "Journeys/Territory/TerritorySteps.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Territory.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Shrine.h"
#include "Server/Features/TerritoryFights.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedTeamFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JuDianBattleFrame.h"
#include "UI/Guild/JuDianBattleReportFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kStartingGems = 5000;
constexpr int kShrineLevel = 5;
constexpr uint8_t kFallen = 4;  // a war team's state
constexpr double kLongestBout = 140;
constexpr const char* kTeams = "OpArmyCanvas.ArmyListCanvas.ListBox";
constexpr const char* kReviveButton = "CanvasPage1.Op2Canvas.RevivalBtnCanvas";

// The war teams need gems to be revived, and the player's shrine strengthens their strikes.
void PrepareToFight(const DriverOptions& options) {
    Prepare(options, [](server::Account& account) {
        server::setBalance(account, Currency::Credit, kStartingGems);
        account.state<server::Shrine>().level = kShrineLevel;
    });
}

D_ListBox* TeamsOnTheMenu(Driver& game, int nodeId, const char* button) {
    OpenTheMenuOf(game, nodeId, true);
    game.tap(Map(), "CanvasItemMenu.CanvasMove");
    auto* teams = dynamic_cast<D_ListBox*>(Driver::find(Armies(), kTeams));
    game.waitUntil(
        [&] { return IsShown(Armies()) && teams->Count() > 0 && Controls(teams->Data(0)).Find(button)->isVisible(); });
    return teams;
}

// The rival of the second born place holds the stronghold beside the player's.
int GiveTheOutpostToARival(Driver& game, int outpost) {
    int rival = 0;
    game.withAccount([&](server::Account& account) {
        server::TerritoryWar& war = server::territoryWar(account.world());
        for (const server::WarGuild& guild : war.guilds)
            if (!rival && guild.guildId != Me().GetConsortiaId()) rival = guild.guildId;
        server::takeNode(account.world(), war, outpost, rival);
    });
    game.waitUntil([&] { return View()->GetItem(outpost)->GetOccupierConsortiaId() == rival; });
    return rival;
}

// Where a fight begins: in the city with a guild at war, the war map open, and the stronghold beside the player's held
// by a rival. The stronghold, 0 when there is none, and its holder.
std::pair<int, int> AnOutpostHeldByARival(Driver& game) {
    game.enterCity();
    FoundAGuildAndWaitForTheWar(game);
    OpenTheWarMap(game);
    const int outpost = NeighbourOfHome();
    if (outpost == 0) return {0, 0};
    return {outpost, GiveTheOutpostToARival(game, outpost)};
}

void MarchAndWatch(const DriverOptions& options);
void SaveATeam(const DriverOptions& options);
void TheTeamHolds(const DriverOptions& options);

FortifiedTeamFrame* Teams() {
    return FortifiedTeamFrame::m_pThis;
}

D_Control* CellArea(int cell) {
    return Driver::find(Teams(),
                        Format("HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam0.CellCanvas.Cell%d.TouchArea", cell));
}

void OpenTheTeams(Driver& game, const std::string& shot) {
    game.tap(Map(), "TeamCanvas");
    game.waitUntil([] { return IsShown(Teams()); });
    game.run(1);
    game.screenshot(shot);
}
void DownAndRevive(const DriverOptions& options);

class TerritoryFight : public testing::TestWithParam<DriverOptions> {};

TEST_P(TerritoryFight, AWarTeamIsSavedOnItsScreenAndHoldsAfterARestart) {
    InNewProcess([&] { PrepareToFight(GetParam()); });
    InNewProcess([&] { SaveATeam(GetParam()); });
    InNewProcess([&] { TheTeamHolds(GetParam()); });
}

// The first team's first hero moves to the grid's last cell, and the team is saved.
void SaveATeam(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    FoundAGuildAndWaitForTheWar(game);
    OpenTheWarMap(game);
    OpenTheTeams(game, "territory_teams_" + options.shotSuffix());
    EXPECT_EQ(Teams()->GetShownTeam(), 0);
    EXPECT_EQ(Driver::text(Teams(), "CanvasHomeSet.LabelTeam"), "1/5");
    const std::vector<int> team = Teams()->GetWorkingTeam(0);
    const auto first = std::ranges::find_if(team, [](int id) { return id > 0; });
    ASSERT_NE(first, team.end());
    const int from = static_cast<int>(first - team.begin()), hero = *first;
    ASSERT_NE(from, 8);
    game.tap(CellArea(from));
    game.tap(CellArea(8));
    EXPECT_EQ(Teams()->GetWorkingTeam(0)[8], hero);
    game.tap(Teams(), "BtnCanvas.BtnSave");
    game.waitUntil([&] {
        const JudianLineup* saved = Me().GetJudianLineup(0);
        return saved && std::ranges::any_of(std::span(saved->heroes).first(saved->count), [&](const JudianHero& entry) {
                   return entry.heroId == hero && entry.cell == 9;
               });
    });
    game.withAccount([&](server::Account& account) {
        const JudianLineup& saved = server::territoryFighter(account).lineups[0];
        EXPECT_TRUE(std::ranges::any_of(std::span(saved.heroes).first(saved.count), [&](const JudianHero& entry) {
            return entry.heroId == hero && entry.cell == 9;
        }));
    });
    // The next team: an empty grid.
    game.tap(Teams(), "BtnNextTeam");
    EXPECT_EQ(Driver::text(Teams(), "CanvasHomeSet.LabelTeam"), "2/5");
    game.tap(Teams(), "BtnClose");
    game.waitUntil([] { return IsShown(Map()) && !IsShown(Teams()); });
}

void TheTeamHolds(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.run(kPreparation);  // the restarted server's clock stands at the preparation again
    OpenTheWarMap(game);
    OpenTheTeams(game, "territory_teams_again_" + options.shotSuffix());
    const std::vector<int> team = Teams()->GetWorkingTeam(0);
    EXPECT_GT(team[8], 0) << "the hero stands on the last cell still";
}

TEST_P(TerritoryFight, ATeamMarchesOntoARivalsStrongholdAndTheBoutsShownAreTheServers) {
    InNewProcess([&] { PrepareToFight(GetParam()); });
    InNewProcess([&] { MarchAndWatch(GetParam()); });
}

void MarchAndWatch(const DriverOptions& options) {
    Driver game(options);
    const std::string shots = options.shotSuffix();
    const std::pair<int, int> held = AnOutpostHeldByARival(game);
    const int outpost = held.first, rival = held.second;
    ASSERT_NE(outpost, 0);

    // The march onto the rival's stronghold begins a fight there rather than taking it.
    D_ListBox* teams = TeamsOnTheMenu(game, outpost, kMoveButton);
    game.tap(Controls(teams->Data(0)).Find(kMoveButton));
    game.waitUntil([] { return Driver::find(Armies(), "PopCanvas")->isVisible(); });
    game.tap(Armies(), "PopCanvas.CanvasMain.CanvsOK");
    game.waitUntil([] { return !IsShown(Armies()) && IsShown(Map()); });
    game.waitUntil([&] {
        const HoldSimInfo* node = Me().GetHoldSimInfo(outpost);
        return node && node->state == 2;
    });
    EXPECT_EQ(Me().GetHoldSimInfo(outpost)->owner, static_cast<uint32_t>(rival)) << "not taken without a fight";

    // Watching it: the HUD lets the heroes walk in, prepares and fights the bout that the server sent.
    OpenTheMenuOf(game, outpost, true);
    game.tap(Map(), "CanvasItemMenu.CanvasView");
    game.waitUntil([] { return IsShown(JuDianBattleFrame::m_pThis); });
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::TerritoryBattle);
    const MSG_RESP_TERRITORY_BATTLE_INFO bout = GetDungePlayer()->GetJuDianBattleInfo();
    EXPECT_EQ(Driver::text(JuDianBattleFrame::m_pThis, "RightCanvs.CorpsNameLabel"), "Hollow Oaks");
    EXPECT_EQ(bout.attackerShrine, kShrineLevel) << "the player's shrine strengthens the team's strikes";
    game.waitUntil([] { return JuDianBattleFrame::m_pThis->GetStatus() == JuDianBattle; }, 30);
    game.waitUntil([] { return JuDianBattleFrame::m_pThis->GetStrikesShown() > 3; }, 30);
    game.screenshot("territory_fight_bout_" + shots);
    EXPECT_EQ(SceneBattleProcessor::Instance()->GetGameState(), E_Game_State::None)
        << "the field shows the decided bout alone: no battle simulation runs beside it";

    // The bout as the game decided it from the same heroes and seed is the server's: the attackers' life left is
    // what the server keeps of the team, and so is the winner.
    const bout::Outcome shown = GetDungePlayer()->GetJuDianBout();
    ASSERT_FALSE(shown.strikes.empty());
    game.withAccount([&](server::Account& account) {
        const JudianLineup& team = server::territoryFighter(account).lineups[0];
        std::vector<int> kept;
        for (const JudianHero& hero : std::span(team.heroes).first(team.count)) kept.push_back(hero.life);
        EXPECT_EQ(kept, shown.lifeLeft[0]) << "the heroes' life after the bout";
    });

    // A re-run of the bout's seed over the heroes on the field gives the same strikes.
    std::array<bout::Side, 2> sides;
    for (int side = 0; side < 2; ++side)
        for (int index = 0; Hero* hero = GetDungePlayer()->GetJuDianFighter(side, index); ++index) {
            const JudianLineupView& view = side == 0 ? bout.attackers : bout.defenders;
            const JudianHero& entry = view.heroes[index];
            sides[side].fighters.push_back({.heroId = hero->GetID(),
                                            .cell = entry.cell,
                                            .maxLife = hero->GetMaxHP(),
                                            .life = entry.hasFought ? entry.life : hero->GetMaxHP(),
                                            .attack = hero->GetAttack(),
                                            .defence = hero->GetDefend()});
            sides[side].weakenPercent = StaticDB::Instance()->GetJuDianDeBuff(view.debuffLevel);
            sides[side].boostPercent =
                StaticDB::Instance()->GetShrineGain(side == 0 ? bout.attackerShrine : bout.defenderShrine) / 100;
        }
    const bout::Outcome again =
        bout::Decide(sides, bout.randomSeed, StaticDB::Instance()->GetBest3Settings().BattleTime);
    EXPECT_EQ(again.strikes.size(), shown.strikes.size());
    EXPECT_EQ(again.lifeLeft, shown.lifeLeft);
    EXPECT_EQ(again.winner, shown.winner);

    // To the fight's end: the report names the winner, who holds the stronghold on the server and on the map.
    game.waitUntil([] { return IsShown(JuDianBattleReportFrame::m_pThis); }, 4 * kLongestBout);
    game.run(1);
    game.screenshot("territory_fight_report_" + shots);
    int owner = 0;
    game.withAccount(
        [&](server::Account& account) { owner = server::territoryWar(account.world()).nodes.at(outpost).owner; });
    EXPECT_THAT(owner, testing::AnyOf(rival, Me().GetConsortiaId()));
    EXPECT_EQ(GetDungePlayer()->GetJuDianBattleInfo().hudValue, static_cast<uint32_t>(owner));
    EXPECT_EQ(JuDianBattleReportFrame::m_pThis->IsWin(), owner == Me().GetConsortiaId());
    EXPECT_EQ(Driver::text(JuDianBattleReportFrame::m_pThis, "CorpsCanvas.Name"), "Hollow Oaks")
        << "the player's guild fought";

    game.tap(JuDianBattleReportFrame::m_pThis, "ExitBtn");
    game.waitUntil([] { return IsShown(Map()) && !IsShown(JuDianBattleFrame::m_pThis); });
    game.waitUntil([&] { return View()->GetItem(outpost)->GetOccupierConsortiaId() == owner; });
    EXPECT_NE(Me().GetHoldSimInfo(outpost)->state, 2);
}

TEST_P(TerritoryFight, ATeamWhoseHeroesAllFellIsDownAndRevivedForGemsAtTheServersPrice) {
    InNewProcess([&] { PrepareToFight(GetParam()); });
    InNewProcess([&] { DownAndRevive(GetParam()); });
}

void DownAndRevive(const DriverOptions& options) {
    Driver game(options);
    const std::string shots = options.shotSuffix();
    const int outpost = AnOutpostHeldByARival(game).first;
    ASSERT_NE(outpost, 0);
    // The first team is one hero against the rival's five teams.
    game.withAccount([&](server::Account& account) {
        JudianLineup& team = server::territoryFighter(account).lineups[0];
        team.count = 1;
    });

    D_ListBox* teams = TeamsOnTheMenu(game, outpost, kMoveButton);
    game.tap(Controls(teams->Data(0)).Find(kMoveButton));
    game.waitUntil([] { return Driver::find(Armies(), "PopCanvas")->isVisible(); });
    game.tap(Armies(), "PopCanvas.CanvasMain.CanvsOK");
    game.waitUntil([] { return !IsShown(Armies()) && IsShown(Map()); });
    // The fight is decided on the server's clock; the team comes home down.
    game.waitUntil(
        [] {
            const CHeroTeamMgr::WarTeamStatus* status = CHeroTeamMgr::Instance()->GetWarTeamStatus(0);
            return status && status->state == kFallen;
        },
        2 * kLongestBout);
    EXPECT_GT(CHeroTeamMgr::Instance()->GetWarTeamRevivalLeftTime(0), 0) << "until the next server day";

    // Revived at once from its row, at the price the server asks.
    int price = 0;
    game.withAccount([&](server::Account& account) { price = server::territoryRevivePrice(account, 0); });
    ASSERT_GT(price, 0);
    EXPECT_EQ(Me().GetRetriveJvdianHeroTeamCost(0), price) << "the game shows the server's price";
    teams = TeamsOnTheMenu(game, outpost, kReviveButton);
    game.waitUntil([&] {
        const D_Control* panel = Controls(teams->Data(0)).Find("CanvasPage1.Op2Canvas");
        return panel && panel->isVisible();
    });
    game.screenshot("territory_fight_down_" + shots);
    EXPECT_EQ(Controls(teams->Data(0)).GetText("CanvasPage1.Op2Canvas.CostCanvas.Label"), std::to_string(price));
    const int64_t gems = Me().GetCredit();
    game.tap(Controls(teams->Data(0)).Find(kReviveButton));
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.waitUntil([] {
        const CHeroTeamMgr::WarTeamStatus* status = CHeroTeamMgr::Instance()->GetWarTeamStatus(0);
        return status && status->state != kFallen;
    });
    game.waitUntil([&] { return Me().GetCredit() == gems - price; });
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Credit), gems - price);
        EXPECT_EQ(server::territoryFighter(account).lineups[0].state, 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, TerritoryFight,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
