// The guild battle. A member meets the running war from the guild's events hub, looks at the group's ranking and the
// rules, opens an opposing guild's members, challenges the weakest, raids the city and wins: the member comes back
// greyed out, the scores and the ranking have moved, and once the challenges are spent the server refuses another.
// At the war's end the honour is claimed once. Between seasons the last season shows, and nothing is asked twice.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"

#include <algorithm>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/GuildBattle.h"
#include "Net/Messages/GuildBattle.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/GuildBattle.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/ConsortiaBattleFrame.h"
#include "UI/Guild/ConsortiaBattleMemberFrame.h"
#include "UI/Guild/ConsortiaBattleReportFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Shop/RewardAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kEmberWardens = 1;      // the content's guild that takes anyone at once
constexpr int kGuildBattleEntry = 2;  // in the hub's list
constexpr int64_t kIntoTheWar = 90;   // seconds after the world opened: the sign-up takes 60
constexpr int kFootman = 1;
constexpr int kPerBarracks = 20;  // what a first barracks houses
// With the barracks the city already has, this makes six, so a full army is 20 * (5 + 1) = 120
// footmen, the number RaidTheMember expects.
constexpr int kMoreBarracks = 5;
// Seconds to wait for the battle report. The fight's own clock starts at 180, so a fight that runs
// its full length still ends within this limit.
constexpr double kLongestFight = 240;
constexpr const char* kOpponents = "CanvasMain.ListBoxOpponents";
// A prefix: the tests append ".PersonTxt" for the player's own score or ".TeamTxt" for the
// guild's.
constexpr const char* kReward = "CanvasMain.BottomCanvas.CanvasReward";

// Dereferences without a check, so call it only once the game has a player.
Player& Me() {
    return *GetMainPlayer();
}

// Reads the pointer anew at each call, so a wait can poll it while the screen opens or closes.
ConsortiaBattleFrame* Screen() {
    return ConsortiaBattleFrame::m_pThis;
}

ConsortiaBattleMemberFrame* Members() {
    return ConsortiaBattleMemberFrame::m_pThis;
}

// A full barracks of footmen, as the game hears it.
void FillTheBarracks(Driver& game) {
    // Tops up rather than adds a fixed number: a barracks with 13 footmen gets 7, a full one gets
    // none. Calling it twice therefore never goes beyond 20 a barracks. The soldiers are sent to
    // the game once, after all barracks are filled.
    game.withAccount([](server::Account& account) {
        for (const auto& [id, building] : server::buildingsOf(account)) {
            if (building.baseId != kBarracksBase) continue;
            const int housed = server::housedSoldiers(account, id, kFootman);
            if (housed < kPerBarracks) server::returnSoldiers(account, id, kFootman, kPerBarracks - housed);
        }
        server::sendSoldiers(account, account);
    });
}

// Brings the account to the point where the war can be met: a name, a guild house, six barracks
// and membership of a guild. It runs with the caller's unshifted options, before the later stages
// move the clock into the war.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        // The ranking checks look for the player's row by this name.
        server::giveName(account, "Wren");
        // ChooseInTheHub reaches the events hub through this building's button, so without it
        // neither test could get to the war.
        PlaceBesideTheKeep(account, {.baseId = kGuildHouse, .level = 1});
        // Enough barracks for an army that razes the weaker members' cities.
        const server::Building centre = server::buildingsOf(account).begin()->second;
        for (int more = 0; more < kMoreBarracks; ++more) {
            server::Building barracks{.baseId = kBarracksBase, .level = 1};
            bool placed = false;
            // Tries offsets from -20 to 20 in steps of 2 on both axes, 21 * 21 = 441 spots,
            // starting at one corner. The flag stands in both loop conditions, so the first free
            // spot ends both and x and y keep its coordinates.
            for (int dy = -20; dy <= 20 && !placed; dy += 2) {
                for (int dx = -20; dx <= 20 && !placed; dx += 2) {
                    barracks.x = centre.x + dx;
                    barracks.y = centre.y + dy;
                    placed = server::city::standsFree(account, barracks);
                }
            }
            ASSERT_TRUE(placed);
            // Added before the next search begins, so that standsFree takes this barracks into
            // account and the next one doesn't land on it.
            server::city::addBuilding(account, barracks);
        }
    });
    RequestJoinConsortia(kEmberWardens);
    // Membership is awaited here because the later stages take it for granted and never ask to
    // join again.
    game.waitUntil([] { return Me().HasConsortia(); });
    game.run(1);
}

// The guild battle's entry of the events hub, chosen.
ConsortiaActivityFrame* ChooseInTheHub(Driver& game) {
    TapBuildingButton(game, kGuildHouse, "ButtomCanvas.ConsortiaBossBtn");
    game.waitUntil([] { return IsShown(ConsortiaActivityFrame::m_pThis); });
    ConsortiaActivityFrame* hub = ConsortiaActivityFrame::m_pThis;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(hub, "CanvasMain.ListBoxActivity"));
    game.tap(Controls(list->Data(kGuildBattleEntry)).Find("CanvasItem"));
    // Either canvas may come up: BattleCanvas when a reward waits to be claimed, BottomCanvas when
    // the way into the battle is open. The caller has to know which to expect, as ClaimTheReward
    // needs the first and EnterFromTheHub the second.
    game.waitUntil([hub] {
        return Driver::find(hub, "BattleCanvas")->isVisible() || Driver::find(hub, "BottomCanvas")->isVisible();
    });
    return hub;
}

void EnterFromTheHub(Driver& game, ConsortiaActivityFrame* hub) {
    // Expects the hub with BottomCanvas showing. The tap waits until the time label has text, so
    // the entry isn't pressed while the hub is still being filled.
    game.waitUntil([hub] { return !Driver::text(hub, "BottomCanvas.LabelTime").empty(); });
    game.tap(hub, "BottomCanvas.CanvasEnter");
    game.waitUntil([] { return IsShown(Screen()); });
}

void OpenTheGuildBattle(Driver& game) {
    EnterFromTheHub(game, ChooseInTheHub(game));
}

// The honour that waits in the hub, claimed; back in the hub after the reward's pop-up.
int ClaimTheReward(Driver& game, ConsortiaActivityFrame* hub, const std::string& shots) {
    game.waitUntil([&] { return Driver::find(hub, "BattleCanvas")->isVisible(); });
    // The amount and the present honour are both read before the tap, since they are the base of
    // the check. With 10 honour and 40 on the label, the wait below ends at exactly 50; a larger
    // or smaller payment would let it run out.
    const int reward = Driver::count(hub, "BattleCanvas.LabelHonor");
    EXPECT_EQ(Driver::text(hub, "BattleCanvas.LabelExploit"), "0");
    if (!shots.empty()) game.screenshot("guild_battle_reward_" + shots);
    const int honour = Me().GetHonorPoint();
    game.tap(hub, "BattleCanvas.CanvasReward");
    game.waitUntil([] { return IsShown(RewardAlertFrame::m_pThis); });
    game.waitUntil([&] { return Me().GetHonorPoint() == honour + reward; });
    EXPECT_EQ(Driver::text(RewardAlertFrame::m_pThis, "CanvasMain.TwoCanvas.OneLabel"), std::to_string(reward));
    game.run(1);
    if (!shots.empty()) game.screenshot("guild_battle_claimed_" + shots);
    game.tap(RewardAlertFrame::m_pThis, "SubMitCanvas");
    // The claim ends with BottomCanvas in view, which is what EnterFromTheHub needs next.
    game.waitUntil([hub] { return IsShown(hub) && Driver::find(hub, "BottomCanvas")->isVisible(); });
    return reward;
}

D_Control* OpponentCell(int index) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Screen(), kOpponents));
    // Null while the list is missing or shorter than the index, so a caller that may come early
    // has to check.
    return list && index < list->Count() ? Controls(list->Data(index)).Find("CanvasItem") : nullptr;
}

int OpponentNamed(std::string_view name) {
    // The ranking lists five guilds, the player's own among them, which leaves four opponents'
    // cells to search.
    for (int index = 0; index < 4; ++index)
        if (Controls(OpponentCell(index)).GetText("LabelName") == name) return index;
    return -1;
}

D_ListBox* List(const BaseFrame* screen, std::string_view path) {
    return dynamic_cast<D_ListBox*>(Driver::find(screen, path));
}

// The cell of the member of this battle power on the members' first page.
D_Control* MemberCell(int power) {
    // Looks at the first page only, which is enough because OpenMembers waits until there is
    // exactly one.
    D_ListBox* pages = List(Members(), "ListBoxMember");
    if (!pages || pages->Count() == 0) return nullptr;
    const Controls page(pages->Data(0));
    for (int number = 1; number <= ConsortiaBattleMemberFrame::kPerPage; ++number) {
        D_Control* cell = page.Find("CanvasItem" + std::to_string(number));
        // The label holds formatted text, so the power is put through the same FormatCount before
        // comparing. Hidden cells are passed over. The first match wins, so two members of equal
        // power in one guild could not be told apart.
        if (cell && cell->isVisible() && Controls(cell).GetText("LabelPower") == FormatCount(power)) return cell;
    }
    return nullptr;
}

// Opens an opponent's member list from the battle screen. The member count must be exact, because
// the wait at the end compares for equality.
void OpenMembers(Driver& game, std::string_view guild, size_t members) {
    const int index = OpponentNamed(guild);
    ASSERT_GE(index, 0) << guild;
    // A guild already chosen opens at the first tap.
    game.tap(OpponentCell(index));
    // Gives the first tap time to open the list by itself. Only if it hasn't is the second tap
    // sent, as the cell would otherwise be tapped under an open list.
    game.run(1.2);
    if (!IsShown(Members())) game.tap(OpponentCell(index));
    game.waitUntil([] { return IsShown(Members()); });
    game.waitUntil([&] {
        D_ListBox* pages = List(Members(), "ListBoxMember");
        if (!pages || pages->Count() != 1) return false;
        // Counts the visible cells, so the caller goes on only when this guild's members are
        // drawn, not merely when the screen is up.
        size_t shown = 0;
        for (int number = 1; number <= ConsortiaBattleMemberFrame::kPerPage; ++number)
            shown += Controls(pages->Data(0)).Find("CanvasItem" + std::to_string(number))->isVisible() ? 1 : 0;
        return shown == members;
    });
}

// What a raid came to. The defaults, a loss with no points, are also what RaidTheMember returns
// when it could not start the fight.
struct Fight {
    bool won = false;
    int gained = 0;
};

// Challenges the member of this power in the open member list, lays the whole barracks and waits for the result.
Fight RaidTheMember(Driver& game, int power, const std::string& shots = "") {
    D_Control* cell = MemberCell(power);
    if (!cell) {
        // ASSERT_ macros need a void function, so a failure here is recorded by hand and an empty
        // result returned.
        ADD_FAILURE() << "no member of power " << power;
        return {};
    }
    game.tap(cell);
    game.tap(Members(), "BtnCanvas.BtnChallenge");
    // All three must hold: the state has changed, the battle's display is up and the interlude is
    // gone. Otherwise the taps that lay soldiers could come before the city is there to take them.
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::GuildBattle &&
               IsShown(ConsortiaBattleWatchFrame::m_pThis) && !IsShown(g_pInterludeFrame);
    });
    if (!shots.empty()) game.screenshot("guild_battle_hud_" + shots);
    const std::optional<engine::Point> drop = DropPoint();
    if (!drop) {
        ADD_FAILURE() << "nowhere to land";
        return {};
    }
    // Footmen are the only soldiers the tests hand out, so the first entry is the whole army.
    const int army = Me().GetBattleSoldiers().begin()->second.count;
    EXPECT_EQ(army, kPerBarracks * (kMoreBarracks + 1));
    ConsortiaBattleWatchFrame* hud = ConsortiaBattleWatchFrame::m_pThis;
    if (!shots.empty()) {
        // Left alone, the laying lasts 30.5 s and the fight then begins by itself, its clock on 180 s.
        game.run(30.2f);
        EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Prepare) << "30 s are not yet up";
        game.run(0.5f);
        EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Fighting);
        EXPECT_EQ(Driver::text(hud, "CanvasCenter.CanvasTime.LabelTime"), FormateTime(180, E_FormateTimeType::Second));
    }
    // Without shots the fight is still being prepared and this tap starts it. With shots the clock
    // above has already done so.
    game.tapAt(*drop);
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Fighting) << "the first soldier starts it";
    // Starts at 1 because the first soldier is already down. It stops early if the display goes
    // away, since the fight can end before all 120 are laid.
    for (int i = 1; i < army && IsShown(ConsortiaBattleWatchFrame::m_pThis); ++i) game.tapAt(*drop);
    if (!shots.empty()) {
        game.run(5);
        game.screenshot("guild_battle_fight_" + shots);
    }
    game.waitUntil([] { return IsShown(ConsortiaBattleReportFrame::m_pThis); }, kLongestFight);
    ConsortiaBattleReportFrame* report = ConsortiaBattleReportFrame::m_pThis;
    Fight fight{.won = Driver::find(report, "CanvasWinFlag.CanvasPlay")->isVisible()};
    const std::string points = Driver::text(report, "CanvasCenter.CanvasIntegra.LabelNum");
    EXPECT_EQ(points.front(), '+');
    // The sign is cut off before reading, so "+35" gives 35.
    fight.gained = std::stoi(points.substr(1));
    if (!shots.empty()) {
        game.run(1);
        game.screenshot("guild_battle_result_" + shots);
    }
    game.tap(report, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home && IsShown(Members()); });
    return fight;
}

void BackToTheBattleScreen(Driver& game) {
    game.tap(Members(), "BtnClose");
    game.waitUntil([] { return IsShown(Screen()) && !IsShown(Members()); });
}

// An empty label gives -1, which keeps "nothing shown yet" apart from a true score of 0 and never
// equals an expected score.
int Number(const BaseFrame* screen, std::string_view path) {
    return Driver::text(screen, path).empty() ? -1 : Driver::count(screen, path);
}

// Takes the options by value, so the caller's own keep their clock for the stages that set a
// different time.
DriverOptions AtWar(DriverOptions options) {
    options.secondsLater = kIntoTheWar;
    return options;
}

// With a full barracks, into the guild battle from the hub, where the opponents have come.
void MeetTheWar(Driver& game) {
    game.enterCity();
    FillTheBarracks(game);
    OpenTheGuildBattle(game);
    // A cell's tag stays 0 until an opponent is put in it, so a valid war alone isn't enough: the
    // names must be there before OpponentNamed searches them.
    game.waitUntil([] { return Me().IsConsortiaBattleValid() && OpponentCell(0)->getTag() != 0; });
}

// Each test runs once for every set of options at the end of the file.
class GuildBattle : public testing::TestWithParam<DriverOptions> {};

TEST_P(GuildBattle, AMemberChallengesRaidsWinsAndSeesTheScoresMove) {
    const DriverOptions options = GetParam();
    const std::string shots = options.shotSuffix();
    // Each stage starts the game afresh, so what one stage sees of another is what was kept for
    // the account, not what was left in memory.
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        // The running total of points from won fights, compared with the player's own score on the
        // screen.
        int scored = 0;
        Driver game(AtWar(options));
        MeetTheWar(game);
        game.run(1);
        game.screenshot("guild_battle_" + shots);
        EXPECT_EQ(Driver::text(Screen(), "CanvasMain.BottomCanvas.LabelTimes"), "5/5");
        EXPECT_EQ(Driver::text(Screen(), std::string(kReward) + ".PersonTxt"), "0");

        // The rules, and back.
        game.tap(Screen(), "CanvasHelp");
        EXPECT_TRUE(Driver::find(Screen(), "HelpCanvs")->isVisible());
        game.screenshot("guild_battle_help_" + shots);
        game.pressBack();
        EXPECT_TRUE(Driver::find(Screen(), "CanvasMain")->isVisible()) << "the back key returns to the opponents";

        // The weakest member of the weakest guild; a gate opens on the first tap and the members show on the second.
        OpenMembers(game, "قناديل الذهب", 2);
        game.run(0.5);
        game.screenshot("guild_battle_members_" + shots);
        // The guild's other member has power 1500, so 700 belongs in the second cell.
        EXPECT_EQ(MemberCell(700), Controls(List(Members(), "ListBoxMember")->Data(0)).Find("CanvasItem2"))
            << "strongest first";
        const Fight first = RaidTheMember(game, 700, shots);
        ASSERT_TRUE(first.won);
        EXPECT_GT(first.gained, 0);
        scored = first.gained;
        // Back from the fight, the member just beaten is grey and cannot be chosen.
        D_Control* beaten = MemberCell(700);
        ASSERT_TRUE(beaten);
        EXPECT_FALSE(beaten->IsTouchEnable());
        EXPECT_TRUE(Controls(beaten).Find<D_Image>("ImgBkg")->IsGray());
        EXPECT_EQ(Driver::text(Members(), "BtnCanvas.BtnChallenge.LabelTimes"), "4/5");
        game.screenshot("guild_battle_members_after_" + shots);
        BackToTheBattleScreen(game);
        // Waited for rather than checked at once, so the screen has time to take up the new score.
        game.waitUntil([&] { return Number(Screen(), std::string(kReward) + ".PersonTxt") == scored; });
        EXPECT_GE(Number(Screen(), std::string(kReward) + ".TeamTxt"), scored) << "the guild scored too";
        EXPECT_EQ(Driver::text(Screen(), "CanvasMain.BottomCanvas.LabelTimes"), "4/5");

        // The ranking opens on the player's own guild, where the player's score stands.
        game.tap(Screen(), "CanvasTab_3");
        game.waitUntil([] {
            return !Driver::find(Screen(), "CanvasRank.LabelLoading")->isVisible() &&
                   List(Screen(), "CanvasRank.MemberListBox")->Count() == 5;
        });
        D_ListBox* rows = List(Screen(), "CanvasRank.MemberListBox");
        bool found = false;
        for (int row = 0; row < rows->Count(); ++row) {
            const Controls line(rows->Data(row));
            if (line.GetText("ItemCanvs.Name") != "Wren") continue;
            found = true;
            EXPECT_EQ(line.GetText("ItemCanvs.ScoreCanvas.LabelNum"), FormatCount(scored));
            EXPECT_EQ(row, 0) << "the only one who scored leads";
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(Driver::text(Screen(), "CanvasRank.PageCanvs.PageLabel"), "1/1");
        game.screenshot("guild_battle_ranking_" + shots);
        // Another guild of the group, by a tap on its row.
        D_ListBox* guilds = List(Screen(), "CanvasRank.ConsortiaListBox");
        ASSERT_EQ(guilds->Count(), 5);
        int crimson = -1;
        for (int row = 0; row < guilds->Count(); ++row)
            if (Controls(guilds->Data(row)).GetText("CanvasItem.LabelName") == "Crimson Tide") crimson = row;
        ASSERT_GE(crimson, 0);
        game.tap(Controls(guilds->Data(crimson)).Find("CanvasItem"));
        // The player's own guild has five members and this one six, so the count alone shows that
        // the page has changed.
        game.waitUntil([] { return List(Screen(), "CanvasRank.MemberListBox")->Count() == 6; });
        EXPECT_TRUE(Controls(guilds->Data(crimson)).Find("CanvasItem.Bkg_Select")->isVisible());
        game.tap(Screen(), "BackImg");

        // Four more wins spend the war's challenges; a lost fight would spend none.
        int wins = 1;
        // Six targets for the four wins still needed, so two fights may be lost. If 1400 and 2100
        // both fail, then 1100, 1500, 2600 and 3000 still bring the total to five. The member of
        // power 700 is left out, being already beaten.
        const std::pair<const char*, int> targets[] = {{"أهل الموقد", 1100}, {"قناديل الذهب", 1500},
                                                       {"Stonewatch", 1400}, {"Stonewatch", 2100},
                                                       {"Stonewatch", 2600}, {"Crimson Tide", 3000}};
        for (const auto& [guild, power] : targets) {
            if (wins == 5) break;
            // The exact size of each guild, which OpenMembers waits to see.
            const size_t members = std::string_view(guild) == "أهل الموقد"     ? 1
                                   : std::string_view(guild) == "قناديل الذهب" ? 2
                                   : std::string_view(guild) == "Stonewatch"   ? 5
                                                                               : 6;
            // Soldiers laid in one fight are missing from the next, and RaidTheMember expects all
            // 120 each time.
            FillTheBarracks(game);
            OpenMembers(game, guild, members);
            // Read before the raid, so a win must raise it by one and a loss must leave it alone.
            const int usedBefore = Me().GetConsortiaBattle().info.wins;
            const Fight fight = RaidTheMember(game, power);
            EXPECT_EQ(Me().GetConsortiaBattle().info.wins, usedBefore + (fight.won ? 1 : 0));
            if (fight.won) {
                ++wins;
                scored += fight.gained;
            }
            BackToTheBattleScreen(game);
        }
        ASSERT_EQ(wins, 5);
        game.waitUntil([&] { return Number(Screen(), std::string(kReward) + ".PersonTxt") == scored; });
        EXPECT_EQ(Driver::text(Screen(), "CanvasMain.BottomCanvas.LabelTimes"), "0/5");
        game.screenshot("guild_battle_spent_" + shots);
        // The screen refuses a sixth, and so does the server when asked.
        FillTheBarracks(game);
        game.run(0.5);
        const int crimsonCell = OpponentNamed("Crimson Tide");
        game.tap(OpponentCell(crimsonCell));
        game.run(1.2);
        game.tap(OpponentCell(crimsonCell));
        EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{143000}));
        EXPECT_FALSE(IsShown(Members()));
        // The server is asked by number, so the guild's name is turned into its id here. 0 means
        // no opponent has that name, which the check below catches.
        const int64_t target = [] {
            for (const auto& guild : Me().GetConsortiaBattle().info.opponents)
                if (guild.name.view() == "Crimson Tide") return static_cast<int64_t>(guild.guildId);
            return int64_t{0};
        }();
        ASSERT_NE(target, 0);
        int64_t member = 0;
        game.withAccount([&](server::Account& account) {
            // The member's id is taken from the server's own view of the guild, since the member
            // list on the screen stays shut. The last member will do, as any challenge should be
            // refused.
            for (const auto& view : {server::guildView(account.world(), static_cast<int>(target))})
                if (view && !view->members.empty()) member = view->members.back().userId;
        });
        Me().RecoverConsortiaBattleTime();  // as the extra challenge's item does before the server has had its say
        Me().AttackConsortiaBattle(member);
        game.waitUntil([] { return Me().GetConsortiaBattle().info.wins == 5 && !IsShown(g_pInterludeFrame); });
        EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::Home) << "no city follows a refusal";
        EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{143000}));
    });

    // The war is over: the reward waits in the hub, and it is claimed once.
    DriverOptions after = options;
    // 90 + 10800 = 10890 seconds after the world opened.
    after.secondsLater = kIntoTheWar + 3 * 3600;
    Driver game(after);
    game.enterCity();
    ConsortiaActivityFrame* hub = ChooseInTheHub(game);
    const int reward = ClaimTheReward(game, hub, shots);
    EXPECT_GT(reward, 0) << "the score, and the bonus of the guild's place";
    const int honour = Me().GetHonorPoint();
    EXPECT_FALSE(Me().IsConsortiaBattleHasReward());
    // Sent directly because the hub no longer offers the claim. The honour is then compared both
    // in the game and in the server's books, so a payment that only one of them knew of would
    // show.
    RequestConsortiaBattleReward();  // a second claim, past the screen
    game.run(1);
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{44023})) << "refused";
    EXPECT_EQ(Me().GetHonorPoint(), honour);
    game.withAccount([&](server::Account& account) { EXPECT_EQ(server::balance(account, Currency::Honor), honour); });
}

// Between seasons: the last war's ranking shows from what the game kept when it ended, and a page once seen is not
// asked for again.
TEST_P(GuildBattle, BetweenSeasonsTheLastSeasonShowsAndNothingIsAskedTwice) {
    const DriverOptions options = GetParam();
    const std::string shots = options.shotSuffix();
    InNewProcess([&] { Prepare(options); });
    InNewProcess([&] {
        Driver game(AtWar(options));
        MeetTheWar(game);
        OpenMembers(game, "قناديل الذهب", 2);
        // One win is enough here: it gives the player a score to find in the last season's ranking
        // and a reward to claim in the hub.
        ASSERT_TRUE(RaidTheMember(game, 700).won);
    });
    DriverOptions after = options;
    after.secondsLater = kIntoTheWar + 3 * 3600;
    Driver game(after);
    game.enterCity();
    // Both are needed: the season must be over, and the kept ranking must have arrived, because it
    // is dereferenced further down.
    game.waitUntil([] { return Me().IsConsortiaBattleNotStart() && Me().GetSelfLastSeasonRankInfo(); });
    ConsortiaActivityFrame* hub = ChooseInTheHub(game);
    // Claimed first because the waiting reward stands in the hub in place of the entry to the
    // battle screen.
    ClaimTheReward(game, hub, "");
    EnterFromTheHub(game, hub);
    EXPECT_FALSE(Me().IsConsortiaBattleValid());
    EXPECT_EQ(OpponentCell(0)->getTag(), 0) << "no opponents to fight between seasons";
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.BottomCanvas.LabelTimes"), "");
    // rfind with position 0 finds the text only at the very start, so this checks the opening
    // words and leaves the remaining time free to vary.
    EXPECT_EQ(Driver::text(Screen(), "CanvasMain.BottomCanvas.BattleTime").rfind(GetTextInfo(TextId{34585}), 0), 0u)
        << "the next war starts in";
    game.screenshot("guild_battle_between_" + shots);
    game.tap(OpponentCell(0));
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{34601}));

    // The last season's page of the own guild, drawn from what was kept: nothing is asked.
    EXPECT_TRUE(game.requestsOf([&] { game.tap(Screen(), "CanvasTab_3"); }).empty());
    D_ListBox* rows = List(Screen(), "CanvasRank.MemberListBox");
    ASSERT_EQ(rows->Count(), 5);
    const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& kept = *Me().GetSelfLastSeasonRankInfo();
    bool listed = false;
    for (int row = 0; row < rows->Count(); ++row) {
        const Controls line(rows->Data(row));
        // Row by row, so the order must match the kept ranking as well as the names.
        EXPECT_EQ(line.GetText("ItemCanvs.Name"), kept.members[row].name.str());
        if (line.GetText("ItemCanvs.Name") != "Wren") continue;
        listed = true;
        EXPECT_GT(std::stoi(line.GetText("ItemCanvs.ScoreCanvas.LabelNum")), 0) << "the last war's score";
    }
    EXPECT_TRUE(listed);
    EXPECT_FALSE(Driver::find(Screen(), "CanvasRank.LabelLoading")->isVisible());
    game.screenshot("guild_battle_last_season_" + shots);

    // Another guild's page is asked for the first time only.
    D_ListBox* guilds = List(Screen(), "CanvasRank.ConsortiaListBox");
    // Searches the list again at each call, so a cell is never held across a redraw. The typed
    // null at the end gives both returns the same type, which the lambda's deduced return type
    // requires.
    const auto rowOf = [&](std::string_view name) {
        for (int row = 0; row < guilds->Count(); ++row)
            if (Controls(guilds->Data(row)).GetText("CanvasItem.LabelName") == name)
                return Controls(guilds->Data(row)).Find("CanvasItem");
        return static_cast<D_Control*>(nullptr);
    };
    ASSERT_TRUE(rowOf("Stonewatch"));
    game.tap(rowOf("Stonewatch"));
    // Both guilds have five members, so the count can't tell one page from the other, and the
    // loading label has to be gone as well.
    game.waitUntil([] {
        return List(Screen(), "CanvasRank.MemberListBox")->Count() == 5 &&
               !Driver::find(Screen(), "CanvasRank.LabelLoading")->isVisible();
    });
    // Goes back to the own guild's page, so that the Stonewatch tap measured below is a real
    // change of page.
    game.tap(rowOf(Me().GetConsortia().name.view()));
    game.waitUntil([] {
        return List(Screen(), "CanvasRank.MemberListBox")->Count() == 5 &&
               !Driver::find(Screen(), "CanvasRank.LabelLoading")->isVisible();
    });
    // Leaving the ranking, opening it again and choosing Stonewatch are measured together, so a
    // request from any of the three steps would fail the check.
    EXPECT_TRUE(game.requestsOf([&] {
                        game.tap(Screen(), "BackImg");
                        game.tap(Screen(), "CanvasTab_3");
                        game.tap(rowOf("Stonewatch"));
                    })
                    .empty())
        << "both pages were kept";
    EXPECT_EQ(List(Screen(), "CanvasRank.MemberListBox")->Count(), 5);
    EXPECT_TRUE(Controls(rowOf("Stonewatch")).Find("Bkg_Select")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sizes, GuildBattle,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) {
                             // The names follow the order of the values above. GoogleTest wants
                             // each name in a suite to be unique, so a third set of options would
                             // need its own name here; as it stands every index but 0 becomes
                             // "Arabic".
                             return info.index == 0 ? std::string("English") : std::string("Arabic");
                         });

}  // namespace
