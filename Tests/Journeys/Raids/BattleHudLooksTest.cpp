// The battle HUD's look in the game states that no journey reaches yet. The state is entered as its own screen
// would enter it once the battle's answer has come, and the HUD is checked as the player would see it.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UIKit/D_Control.h"

namespace {

struct Look {
    E_Game_State state;
    std::optional<E_BattleStatus> status;  // none where the HUD waits for something else to set it
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << "state " << static_cast<int>(look.state);
}

// The player's own money and crystal on the resource bar.
constexpr const char* kMoneyGauge = "PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs";
constexpr const char* kCrystalGauge = "PlayerBaseInfo.AttrCanvs.SelfCrystalCanvs";

bool Visible(std::string_view path) {
    const D_Control* control = Driver::find(BattleFrame::Instance(), path);
    return control && control->IsVisibleEx();
}

// A shown panel of rows ends under its last shown row, so that no hidden row leaves empty ground at its foot.
void ExpectItsFootUnderItsLastRow(std::string_view path) {
    const D_Control* panel = Driver::find(BattleFrame::Instance(), path);
    if (!panel || !panel->IsVisibleEx()) return;
    float lowest = panel->getWorldBoundingBox().maxY();
    for (const engine::Node* child : panel->getChildren())
        if (dynamic_cast<const D_Control*>(child) && child->isVisible())
            lowest = std::min(lowest, child->getWorldBoundingBox().minY());
    const float ground = lowest - panel->getWorldBoundingBox().minY();
    EXPECT_LT(ground, 12.0f) << path << " has empty ground under its last row";
}

class HudLooks : public testing::TestWithParam<Look> {};

TEST_P(HudLooks, TheHudSetsUpTheLookOfItsState) {
    const Look& look = GetParam();
    Driver game(DriverOptions{});
    game.enterCity();
    GetMainPlayer()->SetLeagueAttempts(3);
    GameLogic::Instance()->SetGameState(look.state);
    game.run(0.5);
    ASSERT_TRUE(IsShown(g_pBattleFrame));
    if (look.status) {
        EXPECT_EQ(BattleFrame::Instance()->GetStatus(), *look.status);
    }
    for (const std::string& path : look.shown) EXPECT_TRUE(Visible(path)) << path << " is shown";
    for (const std::string& path : look.hidden) {
        EXPECT_NE(Driver::find(BattleFrame::Instance(), path), nullptr) << path << " is in the layout";
        EXPECT_FALSE(Visible(path)) << path << " is hidden";
    }
    ExpectItsFootUnderItsLastRow("CanvasRightTop");
    game.screenshot(Format("hud_look_%d", static_cast<int>(look.state)));
}

using enum E_Game_State;
using enum E_BattleStatus;

INSTANTIATE_TEST_SUITE_P(
    States, HudLooks,
    testing::Values(
        // A guild boss: no loot to win and no home gauges; soldiers and spells are laid as in a raid.
        Look{GuildBoss,
             Prepare,
             {"CanvasSoldier", "CanvasMagic", "CanvasCenter.BtnEndBattle"},
             {"CanvasRightTop", kMoneyGauge, kCrystalGauge, "BtnSpeed", "CanvasNext", "CanvasBosses",
              "CanvasFortified"}},
        // The league wins honour and points, not money, and changes its opponent for free a few times.
        Look{League,
             Prepare,
             {"CanvasRightTop.MoneyCanvas", "CanvasRightTop.CrystalCanvas", "CanvasNext", "CanvasNext.LabelNum_1"},
             {"CanvasRightTop.HonorCanvas", "CanvasNext.ProduceImage", "CanvasNext.LabelNum", kMoneyGauge,
              kCrystalGauge, "BtnSpeed", "CanvasFortified"}},
        // Team battles fight at once, show their opponent's name alone and lay no spells.
        Look{TeamDungeon,
             Fighting,
             {"CanvasSoldier", "CanvasRightTop.LabelName", "CanvasBosses"},
             {"CanvasMagic", "CanvasDamage", "CanvasNext", "CanvasRightTop.MoneyCanvas", "CanvasRightTop.LabelLoot",
              kMoneyGauge, kCrystalGauge}},
        Look{TeamDefendBattle,
             Fighting,
             {"CanvasSoldier", "CanvasRightTop.LabelName"},
             {"CanvasMagic", "CanvasDamage", "CanvasNext", "CanvasRightTop.MoneyCanvas", "CanvasBosses", kMoneyGauge,
              kCrystalGauge}},
        // The territory boss counts the damage done against the best so far.
        Look{TerritoryBoss,
             Prepare,
             {"CanvasFortified", "CanvasFortified.LabelMaxDamage", "CanvasFortifiedTip", "CanvasSoldier"},
             {"CanvasRightTop", kMoneyGauge, kCrystalGauge, "CanvasBosses", "CanvasNext"}},
        // A playback lays nothing: it offers its speed and a way out. Its status follows the recorded events.
        Look{Replay,
             std::nullopt,
             {"BtnSpeed", "CanvasCenter.BtnEndBattle"},
             {"CanvasSoldier", "CanvasMagic", "CanvasRightTop", "CanvasRoom", kMoneyGauge, kCrystalGauge,
              "CanvasFortified"}}),
    [](const testing::TestParamInfo<Look>& info) { return std::to_string(static_cast<int>(info.param.state)); });

}  // namespace
