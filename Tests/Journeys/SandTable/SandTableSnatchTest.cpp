// A special-resource field snatched from the rival city that holds it: the table rises to the level that opens the
// field, the team walks onto it, the field's screen names its holder and offers the attack, the battle against the
// holder's team is fought on the battle scene, the report tells the outcome, and the field is the player's on return.
#include <gmock/gmock.h>

#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Model/CHeroTeamMgr.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Server/Features/Heroes.h"
#include "Support/Driver.h"
#include "Journeys/SandTable/SandTableHudSteps.h"
#include "UI/SandTable/STL_SrResBuildFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"

namespace {

using sandtable::Table;

// Plays one capture of a rival's field from the map to the map again, once per set of driver
// options. The fixture holds one running game and a step helper that drives that game, so map
// moves go through the steps while taps on screens go through the driver. Each stage waits for the
// screen or status that the next tap needs, and the holder noted before the battle is compared
// with the one after it.
constexpr const char* kAttack = "AttackBtn";

class SandTableSnatch : public testing::TestWithParam<DriverOptions> {
protected:
    Driver game{GetParam()};
    // Members are built in the order they are declared, so the game must stay above the steps that
    // are given it.
    sandtable::Steps steps{game, GetParam().shotSuffix()};
};

TEST_P(SandTableSnatch, ARivalsFieldIsTakenInABattleWithItsHoldersTeamAndChangesHands) {
    steps.enterWithKeys();
    sandtable::FieldVeterans(game);
    steps.openTreasuresUntilLevel(2);

    // A negative cell means that no held field was found, and the test stops before it is used for
    // a lookup.
    const int cell = steps.nearestHeldField();
    ASSERT_GE(cell, 0) << "the second level opens a field that a rival city holds";
    SandTableField* field = Table().GetField(cell);
    const int64_t rival = field->GetHolder();
    EXPECT_FALSE(field->IsOwer());
    steps.walkTo(cell);
    steps.pick(cell);
    EXPECT_THAT(STMainFrame::m_pThis->ShownButtons(), testing::Contains(E_ST_BtnFuncType::Attack));
    game.tap(STMainFrame::m_pThis, "ButtomCanvas.InfoBtn");
    game.waitUntil([] { return IsShown(STL_SrResBuildFrame::m_pThis); });
    // The screen can be shown before its attack button is, so the button gets a wait of its own
    // before it is tapped.
    game.waitUntil([] { return Driver::find(STL_SrResBuildFrame::m_pThis, kAttack)->isVisible(); });
    game.run(1);
    game.screenshot(steps.shot("sandtable_snatch_field"));

    game.tap(STL_SrResBuildFrame::m_pThis, kAttack);
    game.waitUntil([] { return IsShown(SandTableMonsterBattleFrame::m_pThis); }, 30);
    EXPECT_EQ(GameLogic::Instance()->GetState(), E_Game_State::SandTablePlayer);
    EXPECT_FALSE(IsShown(STL_SrResBuildFrame::m_pThis)) << "the battle's answer closes the field's screen";
    game.waitUntil([] { return SandTableMonsterBattleFrame::m_pThis->GetStatus() == E_STMBS_Battle; }, 40);
    game.run(3);
    game.screenshot(steps.shot("sandtable_snatch_battle"));
    game.waitUntil([] { return IsShown(SandTableMonsterBattleReportFrame::m_pThis); }, 240);
    game.run(1);
    game.screenshot(steps.shot("sandtable_snatch_report"));
    // A defeat stops the test here, since the checks below hold only for a field that was won.
    ASSERT_TRUE(SandTableMonsterBattleReportFrame::m_pThis->IsVictory()) << "a veteran of level 90 beats the holder's team";
    EXPECT_TRUE(Driver::find(SandTableMonsterBattleReportFrame::m_pThis, "CanvasContent")->isVisible());

    game.tap(SandTableMonsterBattleReportFrame::m_pThis, "ExitBtn");
    game.waitUntil(sandtable::OnTheMap, 60);
    // Being back on the map does not yet prove the new ownership, so that is awaited separately.
    // The field is looked up again by its cell rather than through the pointer taken before the
    // battle.
    game.waitUntil([cell] { return Table().GetField(cell)->IsOwer(); }, 10);
    EXPECT_NE(Table().GetField(cell)->GetHolder(), rival);
    steps.pick(cell);
    EXPECT_THAT(STMainFrame::m_pThis->ShownButtons(), testing::Not(testing::Contains(E_ST_BtnFuncType::Attack)));
    game.tap(STMainFrame::m_pThis, "ButtomCanvas.InfoBtn");
    game.waitUntil([] { return IsShown(STL_SrResBuildFrame::m_pThis); });
    game.run(1);
    // The same button stays on the screen of a field the player holds, with another label.
    // Comparing with the text table keeps the check valid in both languages.
    EXPECT_EQ(Driver::text(STL_SrResBuildFrame::m_pThis, "AttackBtn.TxtLabel"), GetTextInfo(34324));
    game.screenshot(steps.shot("sandtable_snatch_held"));
}

// The suffix that names each case also goes into its screenshots' names, which keeps the two runs
// apart.
INSTANTIATE_TEST_SUITE_P(Windows, SandTableSnatch,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) { return info.param.shotSuffix(); });

}  // namespace
