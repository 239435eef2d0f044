// A monster of the sand table fought through the game: its team is previewed on arrival, the attack starts a real
// battle on the battle scene, the report shows what the server gave, and the field is found cleared on return.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/StaticDB_ST.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/DungePlayer.h"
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
#include "Support/Driver.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"
#include "UI/SandTable/SandTableMonsterFrame.h"
#include "UIKit/Controls.h"

namespace {

constexpr int kPower = 20000;
constexpr int kStarterHero = 1;
constexpr int kSeasoned = 1'647'570;  // level 90
constexpr int kVeteranKind = 449;

PuzzlePlayer& Table() {
    return *GetPuzzlePlayer();
}
bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap && PuzzlePlayer::Existing() &&
           Table().GetState() == PuzzlePlayer::kRunning;
}

class SandTableFight : public testing::TestWithParam<DriverOptions> {
protected:
    SandTableFight() {
        game.enterCity();
        // A seasoned starter hero and a veteran beside it, who beat the first monsters.
        int veteran = 0;
        game.withAccount([&veteran](server::Account& account) {
            server::setPower(account, server::PowerSource::Buildings, kPower);
            server::changeHero(account, kStarterHero)->exp = kSeasoned;
            server::Hero& joined = server::addHero(account, kVeteranKind);
            joined.exp = kSeasoned;
            veteran = joined.id;
        });
        game.run(1);
        // The starter hero in the hero team, as the team editor saves it.
        MSG_REQUEST_SETHEROLINEUP team{.team = 1, .count = 2};
        team.entries[0] = {.heroId = kStarterHero, .cell = 4};
        team.entries[1] = {.heroId = static_cast<uint8_t>(veteran), .cell = 1};
        RequestSetHeroLineup(team);
        game.waitUntil([] { return CHeroTeamMgr::Instance()->GetEnableHeroTeamId() != 0; });
    }
    void enter() {
        IMap& city = *HomeScene()->GetMapLayer();
        const INode* gate = city.GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
        city.CameraMoveTo(static_cast<int>(gate->getPositionX()), static_cast<int>(gate->getPositionY()), 0);
        game.run(0.2);
        game.tapAt(gate->convertToWorldSpace({}));
        game.giveName("Ada");
        game.tapAt(gate->convertToWorldSpace({}));
        game.waitUntil(OnTheMap, 60);
        game.run(2);
    }
    // The nearest monster that the points reach; -1 when none stands.
    int nearestMonster() {
        int best = -1;
        size_t steps = 1000;
        for (const auto& [cell, field] : Table().GetFields()) {
            if (!field->IsMonster() || !field->IsActive()) continue;
            std::list<_Pos> way;
            if (Table().MeasureMovePath(field, way) != PuzzlePlayer::kMoveOk || way.size() >= steps) continue;
            steps = way.size();
            best = cell;
        }
        return best;
    }
    std::string shot(const std::string& name) const { return name + "_" + GetParam().shotSuffix(); }
    Driver game{GetParam()};
};

TEST_P(SandTableFight, AMonsterIsPreviewedFoughtReportedAndItsFieldCleared) {
    enter();
    const int cell = nearestMonster();
    ASSERT_GE(cell, 0) << "the level's monsters stand on the board";
    SandTableField* field = Table().GetField(cell);
    const int team = field->GetMonsterHeamId();
    // A tap draws the way; the walk goes it, a point a step.
    IMap& map = *SceneManager::GetInstance()->GetPuzzleScene()->GetMapLayer();
    game.tapAt(map.GetContentNode()->convertToWorldSpace(SceneManager::GetInstance()->GetPuzzleScene()->GetCellPosition(cell)));
    game.run(0.2);
    ASSERT_EQ(Table().GetSelectedField(), field);
    Table().MoveTo(field);
    game.waitUntil([] { return IsShown(SandTableMonsterFrame::m_pThis); }, 30);
    EXPECT_EQ(SandTableMonsterFrame::m_pThis->GetMonsterTeamId(), team);
    game.run(0.5);
    game.screenshot(shot("sandtable_monster_preview"));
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
    const bool won = SandTableMonsterBattleReportFrame::m_pThis->IsVictory();

    game.tap(SandTableMonsterBattleReportFrame::m_pThis, won ? "ExitBtn" : "FailButtonCanvas.ExitBtn");
    game.waitUntil(OnTheMap, 60);
    game.run(2);
    EXPECT_LT(Table().GetSP(), sp) << "the attack cost its points";
    EXPECT_EQ(Table().GetField(cell)->IsActive(), !won) << "a beaten monster leaves its field";
    game.screenshot(shot("sandtable_monster_after"));
}

INSTANTIATE_TEST_SUITE_P(Windows, SandTableFight,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace

// ---- The report reads what the result holds, and no further

namespace {

bool Shown(const char* path) {
    return Driver::find(SandTableMonsterBattleReportFrame::m_pThis, path)->isVisible();
}

TEST(SandTableFightReport, ReadsItsRewardsToTheResultsEndAndShowsFourBesidesTheExperience) {
    Driver game;
    game.enterCity();
    // A count of 255 over the seven entries that fit: experience last, in the place that a boss's mark takes.
    MSG_RESP_SAND_TABLE_BATTLE_RESULT result = Stamped(MSG_RESP_SAND_TABLE_BATTLE_RESULT{.won = 1, .rewardCount = 255});
    for (int entry = 0; entry < 6; ++entry)
        result.rewards[entry] = {.kind = SandTableReward::kRedEssence, .amount = static_cast<uint16_t>(10 + entry)};
    result.kind = SandTableReward::kExp;  // the seventh entry's kind, then its amount
    result.reserved41[1] = 60;
    SandTableMonsterBattleReportFrame::Instance()->Show(result);
    game.run(0.5);
    const std::string slots = "RewardCanvas.ResourceRewardCanvas.CanvasReward_%d";
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(Shown(Format(slots, slot).c_str())) << slot;
    EXPECT_EQ(Driver::text(SandTableMonsterBattleReportFrame::m_pThis, Format(slots, 3) + ".LabelNum"), "13");
    EXPECT_TRUE(Shown("RewardCanvas.ResourceRewardCanvas.CanvasExp"));
    EXPECT_EQ(Driver::text(SandTableMonsterBattleReportFrame::m_pThis, "RewardCanvas.ResourceRewardCanvas.CanvasExp.LabelNum"),
              GetTextInfo(8) + "60");
    EXPECT_FALSE(Shown("RewardCanvas.PropRewardCanvas")) << "no item";
    game.screenshot("sandtable_report_seven_rewards");

    // A defeat offers the pass, priced by the monster.
    SandTableMonsterBattleReportFrame::Instance()->Close(false);
    SandTableMonsterBattleReportFrame::Instance()->Show(Stamped(MSG_RESP_SAND_TABLE_BATTLE_RESULT{.monsterTeamId = 1}));
    game.run(0.5);
    EXPECT_FALSE(Shown("RewardCanvas"));
    EXPECT_TRUE(Shown("FailButtonCanvas"));
    EXPECT_EQ(Driver::text(SandTableMonsterBattleReportFrame::m_pThis, "FailButtonCanvas.PassBtn.CostCanvas.NumLabel"),
              Format("%d", StaticDB_ST::Instance()->GetGodKillSTMosterCost(1)));
}

}  // namespace
