// A monster of the sand table fought through the game: its team is previewed on arrival, the attack starts a real
// battle on the battle scene, the report shows what the server gave, and the field is found cleared on return.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/StaticDB_ST.h"
#include "Journeys/SandTable/SandTableHudSteps.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/SandTable.h"
#include "Net/NetCenter/Hero.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"
#include "UI/SandTable/SandTableMonsterFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"

namespace {

using sandtable::OnTheMap;
using sandtable::Table;

// Fights monsters of the sand table through the real windows and then checks the report, the field
// and the price paid. The fixture brings a fresh game to the point where it can fight; enter goes
// through the city's gate, and approachMonster walks to the closest monster until its preview
// opens. From there one test fights to the end and the other gives up and buys the pass. A last
// test hands the report made-up results directly, without a battle. Shown looks inside the report
// window, so that window must exist first.
bool Shown(const char* path) {
    return Driver::find(SandTableMonsterBattleReportFrame::m_pThis, path)->isVisible();
}

// Runs its tests once for each set of driver options. The game is a member with its own
// initializer, so it is already running when the constructor's body begins.
class SandTableFight : public testing::TestWithParam<DriverOptions> {
protected:
    SandTableFight() {
        game.enterCity();
        // The power is set at the server before the heroes are fielded, and both come before
        // enter, which needs the gate to let the player through.
        game.withAccount([](server::Account& account) {
            server::setPower(account, server::PowerSource::Buildings, sandtable::kPower);
        });
        sandtable::FieldVeterans(game);
    }
    void enter() {
        IMap& city = *HomeScene()->GetMapLayer();
        const INode* gate = city.GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
        city.CameraMoveTo(static_cast<int>(gate->getPositionX()), static_cast<int>(gate->getPositionY()), 0);
        game.run(0.2);
        // The first tap leads to the question of the name, the second goes through the gate. Both
        // places are worked out anew from the gate's node.
        game.tapAt(gate->convertToWorldSpace({}));
        game.giveName("Ada");
        game.tapAt(gate->convertToWorldSpace({}));
        game.waitUntil(OnTheMap, 60);
        game.run(2);
    }
    // The nearest monster that the points reach; -1 when none stands.
    int nearestMonster() {
        int best = -1;
        // Ways of 1000 steps or more are not considered. A way must be strictly shorter to replace
        // the best, so with ways of 7, 4 and 4 the first of the two fours is kept.
        size_t steps = 1000;
        for (const auto& [cell, field] : Table().GetFields()) {
            // Passes over fields without a monster and those already cleared.
            if (!field->IsMonster() || !field->IsActive()) continue;
            std::list<_Pos> way;
            // The way is measured by the player's own rules, so a monster beyond the points left
            // is skipped although it may be nearer on the map.
            if (Table().MeasureMovePath(field, way) != PuzzlePlayer::kMoveOk || way.size() >= steps) continue;
            steps = way.size();
            best = cell;
        }
        return best;
    }
    // Walks to the nearest monster, which the preview shows on arrival; its cell, or -1 when it does not come.
    int approachMonster() {
        const int cell = nearestMonster();
        // The callers assert that the cell is not negative, so a table without a monster in reach
        // fails there, before a field is looked up.
        if (cell < 0) return -1;
        // A tap draws the way; the walk goes it, a point a step.
        IMap& map = *SceneManager::GetInstance()->GetPuzzleScene()->GetMapLayer();
        // The cell's place is given in the map's content node, which moves with the camera, so it
        // is turned into a place in the window before the tap.
        game.tapAt(map.GetContentNode()->convertToWorldSpace(SceneManager::GetInstance()->GetPuzzleScene()->GetCellPosition(cell)));
        game.run(0.2);
        // The tap must have selected the very field that was meant; if it fell on something else,
        // the walk is not begun.
        if (Table().GetSelectedField() != Table().GetField(cell)) return -1;
        Table().MoveTo(Table().GetField(cell));
        game.waitUntil([] { return IsShown(SandTableMonsterFrame::m_pThis); }, 30);
        return cell;
    }
    std::string shot(const std::string& name) const { return name + "_" + GetParam().shotSuffix(); }
    Driver game{GetParam()};
};

TEST_P(SandTableFight, AMonsterIsPreviewedFoughtReportedAndItsFieldCleared) {
    enter();
    const int cell = approachMonster();
    ASSERT_GE(cell, 0) << "a monster of the level is reached";
    // Read from the field while the monster is still there, then compared with the team that the
    // preview shows.
    const int team = Table().GetField(cell)->GetMonsterHeamId();
    EXPECT_EQ(SandTableMonsterFrame::m_pThis->GetMonsterTeamId(), team);
    game.run(0.5);
    game.screenshot(shot("sandtable_monster_preview"));
    // Taken after the walk, so that the later fall in points is the attack's and not the way's.
    const int sp = Table().GetSP();

    ASSERT_NE(CHeroTeamMgr::Instance()->GetEnableHeroTeamId(), 0) << "the player's heroes stand in a team";
    game.tap(SandTableMonsterFrame::m_pThis, "BtnCanvas.BtnAttack");
    game.waitUntil([] { return IsShown(SandTableMonsterBattleFrame::m_pThis); }, 30);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::SandTableMonster);
    game.waitUntil([] { return SandTableMonsterBattleFrame::m_pThis->GetStatus() == E_STMBS_Battle; }, 40);
    game.run(3);
    game.screenshot(shot("sandtable_monster_battle"));
    game.waitUntil([] { return IsShown(SandTableMonsterBattleReportFrame::m_pThis); }, 240);
    game.run(1);
    game.screenshot(shot("sandtable_monster_report"));
    // The battle is real and may go either way, so the outcome is remembered and the checks below
    // follow it.
    const bool won = SandTableMonsterBattleReportFrame::m_pThis->IsVictory();

    // The exit button of a defeat lies in another canvas than that of a victory.
    game.tap(SandTableMonsterBattleReportFrame::m_pThis, won ? "ExitBtn" : "FailButtonCanvas.ExitBtn");
    game.waitUntil(OnTheMap, 60);
    game.run(2);
    EXPECT_LT(Table().GetSP(), sp) << "the attack cost its points";
    // Holds for both outcomes: after a victory the field is no longer active, after a defeat the
    // monster still stands.
    EXPECT_EQ(Table().GetField(cell)->IsActive(), !won) << "a beaten monster leaves its field";
    game.screenshot(shot("sandtable_monster_after"));
}

// A battle given up is lost; the pass bought on its report strikes the monsters down, each vanishing where it stood,
// and the report that follows is a victory; the field is cleared for the pass's gems.
TEST_P(SandTableFight, ALostBattlesPassStrikesTheMonstersDownAndClearsTheField) {
    enter();
    const int cell = approachMonster();
    ASSERT_GE(cell, 0) << "a monster of the level is reached";
    // The price depends on the monster's team, so it is read from the field before the fight.
    const int price = StaticDB_ST::Instance()->GetGodKillSTMosterCost(Table().GetField(cell)->GetMonsterHeamId());
    ASSERT_GT(price, 0);
    constexpr int kGems = 500;
    // A known balance is set, not added to, so that the exact remainder can be checked at the end:
    // at a price of 40, 460 would be left.
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Credit, kGems); });
    game.tap(SandTableMonsterFrame::m_pThis, "BtnCanvas.BtnAttack");
    game.waitUntil([] { return IsShown(SandTableMonsterBattleFrame::m_pThis) &&
                               SandTableMonsterBattleFrame::m_pThis->GetStatus() == E_STMBS_Battle; }, 60);
    game.run(1);
    // Ended after a single second of battle, so that the monsters are still standing.
    game.tap(SandTableMonsterBattleFrame::m_pThis, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return IsShown(SandTableMonsterBattleReportFrame::m_pThis); }, 60);
    game.run(1);
    ASSERT_FALSE(SandTableMonsterBattleReportFrame::m_pThis->IsVictory()) << "a battle given up is lost";
    game.screenshot(shot("sandtable_monster_lost"));
    const std::vector<Hero*> monsters = GetDungePlayer()->GetOpposingHeroes();
    // Counts afresh at each call. A hero whose node is gone counts as fallen, the same as one
    // whose node is hidden.
    const auto standing = [&monsters] {
        return std::ranges::count_if(monsters, [](const Hero* hero) { return hero->node && hero->node->isVisible(); });
    };
    // Some must stand before the pass is bought; otherwise the wait for none would be over at once
    // and show nothing.
    ASSERT_GT(standing(), 0) << "the monsters that won still stand";

    game.tap(SandTableMonsterBattleReportFrame::m_pThis, "FailButtonCanvas.PassBtn");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); }, 10);
    game.screenshot(shot("sandtable_pass_price"));
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    // A short run on purpose, so that the picture catches the blades before they have struck.
    game.run(0.15);
    game.screenshot(shot("sandtable_pass_blades"));
    // The blades fall, then each monster is gone and gold dust rises where it stood; the report waits for them.
    game.waitUntil([&standing] { return standing() == 0; }, 10);
    // Asked right after the last monster has vanished, with no run between, since the report opens
    // soon afterwards.
    EXPECT_FALSE(IsShown(SandTableMonsterBattleReportFrame::m_pThis)) << "the report waits for the strikes";
    game.run(0.2);
    game.screenshot(shot("sandtable_pass_strike"));
    game.waitUntil([] { return IsShown(SandTableMonsterBattleReportFrame::m_pThis); }, 10);
    game.run(1);
    EXPECT_TRUE(SandTableMonsterBattleReportFrame::m_pThis->IsVictory());
    EXPECT_TRUE(Shown("RewardCanvas.ResourceRewardCanvas.CanvasReward_0")) << "the essence that the pass brought";
    EXPECT_TRUE(Shown("RewardCanvas.ResourceRewardCanvas.CanvasExp"));
    game.screenshot(shot("sandtable_pass_report"));

    game.tap(SandTableMonsterBattleReportFrame::m_pThis, "ExitBtn");
    game.waitUntil(OnTheMap, 60);
    game.run(2);
    EXPECT_FALSE(Table().GetField(cell)->IsActive()) << "the monster passed leaves its field";
    // The game's own balance and the server's are both compared, so a price taken on one side
    // alone would be noticed.
    EXPECT_EQ(GetMainPlayer()->GetCredit(), kGems - price);
    game.withAccount([price](server::Account& account) { EXPECT_EQ(server::balance(account, Currency::Credit), kGems - price); });
}

// Two windows, so each test of the fixture runs twice: with the default options, and wide in
// Arabic.
INSTANTIATE_TEST_SUITE_P(Windows, SandTableFight,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace

// ---- The report reads what the result holds, and no further

namespace {

TEST(SandTableFightReport, ReadsItsRewardsToTheResultsEndAndShowsFourBesidesTheExperience) {
    Driver game;
    game.enterCity();
    // A count of 255 over the seven entries that fit: experience last, in the place that a boss's mark takes.
    MSG_RESP_SAND_TABLE_BATTLE_RESULT result = Stamped(MSG_RESP_SAND_TABLE_BATTLE_RESULT{.won = 1, .rewardCount = 255});
    // Six entries with the amounts 10 to 15. Four slots are expected to show, so the last one
    // reads 13, while 14 and 15 have no slot.
    for (int entry = 0; entry < 6; ++entry)
        result.rewards[entry] = {.kind = SandTableReward::kRedEssence, .amount = static_cast<uint16_t>(10 + entry)};
    // The seventh entry lies beyond the rewards array, in the fields that follow it, so it is
    // written through those fields.
    result.kind = SandTableReward::kExp;  // the seventh entry's kind, then its amount
    result.reserved41[1] = 60;
    SandTableMonsterBattleReportFrame::Instance()->Show(result);
    game.run(0.5);
    const std::string slots = "RewardCanvas.ResourceRewardCanvas.CanvasReward_%d";
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(Shown(Format(slots, slot).c_str())) << slot;
    EXPECT_EQ(Driver::text(SandTableMonsterBattleReportFrame::m_pThis, Format(slots, 3) + ".LabelNum"), "13");
    EXPECT_TRUE(Shown("RewardCanvas.ResourceRewardCanvas.CanvasExp"));
    // The experience has a canvas of its own and takes none of the four slots, which is why it
    // shows although it comes seventh.
    EXPECT_EQ(Driver::text(SandTableMonsterBattleReportFrame::m_pThis, "RewardCanvas.ResourceRewardCanvas.CanvasExp.LabelNum"),
              GetTextInfo(8) + "60");
    EXPECT_FALSE(Shown("RewardCanvas.PropRewardCanvas")) << "no item";
    game.screenshot("sandtable_report_seven_rewards");

    // A defeat offers the pass, priced by the monster.
    SandTableMonsterBattleReportFrame::Instance()->Close(false);
    // Without a value for won the result is zero, a defeat. The team id is given because the price
    // of the pass is looked up by it.
    SandTableMonsterBattleReportFrame::Instance()->Show(Stamped(MSG_RESP_SAND_TABLE_BATTLE_RESULT{.monsterTeamId = 1}));
    game.run(0.5);
    // The window is the same one that has just shown a victory, so this also tells that the
    // rewards of the earlier result are hidden again.
    EXPECT_FALSE(Shown("RewardCanvas"));
    EXPECT_TRUE(Shown("FailButtonCanvas"));
    EXPECT_EQ(Driver::text(SandTableMonsterBattleReportFrame::m_pThis, "FailButtonCanvas.PassBtn.CostCanvas.NumLabel"),
              Format("%d", StaticDB_ST::Instance()->GetGodKillSTMosterCost(1)));
}

}  // namespace
