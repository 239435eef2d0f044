// Raids through the battle HUD: the interlude before one, and a raid from the search to the loot at home.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Engine/Director.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "Model/DungePlayer.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"

namespace {

constexpr const char* kAttack = "CanvasAttack.AttackCanvs";
constexpr const char* kSearch = "CanvasAttack.AttackCanvasPop.AttackCanvas_1";

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

void Search(Driver& game) {
    game.tap(GameFrame::Instance(), kAttack);
    game.run(0.5);
    game.tap(GameFrame::Instance(), kSearch);
}

bool Visible(const BaseFrame* screen, std::string_view path) {
    const D_Control* control = Driver::find(screen, path);
    return control && control->IsVisibleEx();
}

// The scene's nodes in the order they are drawn, as a visit draws them: children below zero first, then the node.
void InDrawingOrder(engine::Node& node, std::vector<const engine::Node*>& order) {
    if (!node.isVisible()) return;
    node.sortChildren();
    const std::vector<engine::Node*> children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) InDrawingOrder(*children[i], order);
    order.push_back(&node);
    for (; i < children.size(); ++i) InDrawingOrder(*children[i], order);
}

bool Within(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// The parts of the screen that are drawn after the first shade: whatever lies over the dim layer.
std::vector<std::string> OverTheShade(const BaseFrame* screen) {
    std::vector<const engine::Node*> order;
    InDrawingOrder(*engine::Director::instance().getRunningScene(), order);
    const auto isShade = [](const engine::Node* node) {
        const auto* canvas = dynamic_cast<const D_Control*>(node);
        return canvas && canvas->GetName() == "shade" && !dynamic_cast<const D_Control*>(node->getParent());
    };
    const auto shade = std::ranges::find_if(order, isShade);
    if (shade == order.end()) return {"(no shade is drawn)"};
    std::vector<std::string> over;
    for (auto node = shade; node != order.end(); ++node) {
        const auto* control = dynamic_cast<const D_Control*>(*node);
        if (Within(*node, screen->GetFrame()->GetRoot())) over.push_back(control ? control->GetName() : "?");
    }
    return over;
}

std::string Size(const DriverOptions& options) {
    return Format("%s_%dx%d", options.language, options.width, options.height);
}

class Raids : public testing::TestWithParam<DriverOptions> {
protected:
    Raids() : game(GetParam()) { game.enterCity(); }
    Driver game;
};

}  // namespace

TEST_P(Raids, BackLeavesTheInterludeOfAServerThatDoesNotAnswer) {
    game.pauseServer(true);
    Search(game);
    game.run(1);
    InterludeFrame* interlude = InterludeFrame::Instance();
    ASSERT_TRUE(interlude->IsShow());
    game.run(6);
    game.screenshot("raid_interlude_" + Size(GetParam()));
    game.tap(interlude, "CanvasBack");
    game.run(1);
    EXPECT_FALSE(interlude->IsShow());
    EXPECT_EQ(State(), E_Game_State::Home);
    EXPECT_TRUE(IsShown(GameFrame::m_pThis));

    // The answer comes after all: it starts no battle.
    game.pauseServer(false);
    game.run(3);
    EXPECT_EQ(State(), E_Game_State::Home);
    EXPECT_FALSE(IsShown(g_pBattleFrame));
    game.screenshot("raid_back_home_" + Size(GetParam()));
}

TEST_P(Raids, PayForTheNextRivalFightAndCarryTheLootHome) {
    const std::string size = Size(GetParam());
    const int moneyAtHome = GetMainPlayer()->GetMoney();
    Search(game);
    game.waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
    BattleFrame* hud = BattleFrame::Instance();
    const int price = GetMainPlayer()->GetFindBattleMoney();
    game.run(5);
    // Affordable, the next rival needs no confirmation: this battle ends and the search starts again.
    game.tap(hud, "CanvasNext");
    EXPECT_FALSE(hud->IsShow());
    game.waitUntil([] { return IsShown(g_pBattleFrame); });
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Prepare);
    EXPECT_EQ(Driver::text(hud, "CanvasCenter.CanvasTime.LabelTime"), FormateTime(30, E_FormateTimeType::Second));
    game.screenshot("raid_prepare_" + size);

    const int housed = GetMainPlayer()->GetHousedSoldierCount();
    game.run(31);  // the count-down starts the fight
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Fighting);
    const int soldiers = GetMainPlayer()->GetBattleSoldiers().begin()->second.count;
    for (int i = 0; i < soldiers; ++i) {
        game.tapAt({GetParam().width * 0.12f, GetParam().height * 0.55f});
        game.run(0.3);
    }
    game.run(8);
    game.screenshot("raid_fighting_" + size);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, 240);
    game.run(1);
    game.screenshot("raid_result_" + size);
    const int plunder = std::stoi(Driver::text(BattleReportFrame::Instance(), "CanvasCenter.CanvasRes.CanvasMoney.LabelNum"));
    EXPECT_GT(plunder, 0);
    game.tap(BattleReportFrame::Instance(), "ExitBtn");
    game.waitUntil([] { return State() == E_Game_State::Home && IsShown(GameFrame::m_pThis); });
    game.run(2);
    EXPECT_EQ(GetMainPlayer()->GetMoney(), moneyAtHome - 2 * price + plunder);  // two searches
    EXPECT_LT(GetMainPlayer()->GetHousedSoldierCount(), housed);  // the fallen are gone
    game.screenshot("raid_home_" + size);
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Ended);
}

TEST_P(Raids, ADungeonLeftWhileScoutingGoesBackToTheMapWithoutAResult) {
    GetMainPlayer()->AttackDungen(1);
    game.waitUntil([] { return State() == E_Game_State::Dungeon && IsShown(g_pBattleFrame); });
    BattleFrame* hud = BattleFrame::Instance();
    EXPECT_EQ(Driver::text(hud, "CanvasRightTop.LabelName"), GetDungePlayer()->GetName());
    EXPECT_FALSE(Visible(hud, "CanvasNext"));
    EXPECT_FALSE(Visible(hud, "CanvasCenter.BtnFastAttack"));
    EXPECT_FALSE(Visible(hud, "CanvasRightTop.DefeatHonorCanvas"));
    game.run(10);
    game.screenshot("raid_dungeon_" + Size(GetParam()));
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Prepare);

    game.tap(hud, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return State() == E_Game_State::Home && IsShown(DungenMainFrame::m_pThis); });
    EXPECT_EQ(hud->GetStatus(), E_BattleStatus::Ended);
    EXPECT_FALSE(IsShown(g_pBattleFrame));
    game.run(3);
    EXPECT_FALSE(IsShown(g_pBattleReportFrame));
}

TEST_P(Raids, ALinkLostMidBattleEndsInTheAlertAndACleanNewLogin) {
    Search(game);
    game.waitUntil([] { return State() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame); });
    game.run(31);  // the count-down starts the fight
    ASSERT_EQ(BattleFrame::Instance()->GetStatus(), E_BattleStatus::Fighting);
    game.pauseServer(true);
    game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::LinkLost); }, 120);
    game.screenshot("raid_link_lost_" + Size(GetParam()));
    EXPECT_THAT(OverTheShade(BattleFrame::Instance()), testing::IsEmpty()) << "the HUD lies under the alert's dim layer";
    game.pauseServer(false);
    game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.enterCity();
    EXPECT_EQ(State(), E_Game_State::Home);
    EXPECT_FALSE(IsShown(g_pBattleFrame));
    EXPECT_FALSE(InterludeFrame::Instance()->IsShow());
}

INSTANTIATE_TEST_SUITE_P(Displays, Raids,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) {
                             return info.param.language + "_" + std::to_string(info.param.width);
                         });
