// A raid on a rival city: found by a search, fought by taps on the battle map, and settled at home.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "App/GameLogic.h"
#include "Engine/Director.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/Results.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kFootman = 1;
constexpr int kFootmanNode = 5001;
constexpr int kLaid = 3;
constexpr double kLongestBattle = 240;

struct Army {
    int housed = 0;  // footmen, as the game and the server each count them
    int money = 0;
};

class RaidGame : public testing::Test {
protected:
    explicit RaidGame(const DriverOptions& options) : options(options), game(options) { game.enterCity(); }

    Army onServer() {
        Army army;
        game.withAccount([&](server::Account& account) {
            army.money = server::balance(account, Currency::Money);
            for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList())
                army.housed += server::housedSoldiers(account, barracks, kFootman);
        });
        return army;
    }
    static Army inGame() {
        Army army{.money = GetMainPlayer()->GetMoney()};
        for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList()) {
            const auto kind = garrison.kinds.find(kFootman);
            if (kind != garrison.kinds.end()) army.housed += kind->second.count;
        }
        return army;
    }

    // The fight's first frames need not wait for the pictures of what the bar offers: every frame of every pose of
    // the footman's figure is loaded before one is laid.
    static void expectFootmanLoaded() {
        int levelIndex = GetMainPlayer()->GetBattleSoldierLevel(kFootman) - 1;
        NodeInfo* figure = NodeManager::GetInstance()->GetNodeInfo(kFootmanNode, &levelIndex);
        ASSERT_TRUE(figure);
        int frames = 0;
        int loaded = 0;
        for (const NodeStatus& pose : std::views::values(figure->statuses)) {
            frames += std::max<int>(pose.frameCount, 0);
            loaded += static_cast<int>(std::ranges::count_if(pose.frames, [](const auto& frame) { return frame; }));
        }
        EXPECT_GT(frames, 0);
        EXPECT_EQ(loaded, frames);
    }

    std::string Shot(const std::string& name) const {
        return name + "_" + options.language + std::to_string(options.width) + "_mode" +
               std::to_string(options.battleReportMode);
    }

    void raid() {
        // As the attack button does: the army is mustered first.
        ASSERT_TRUE(GetMainPlayer()->CheckBattle());
        GetMainPlayer()->AttackPlayer(-1, E_ChoosePlayerEntrance::None);
        game.waitUntil([] {
            return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
                   !IsShown(g_pInterludeFrame);
        });
        EXPECT_FALSE(GetChoosePlayer()->GetBuildingList().empty());
        for (const char* gauge :
             {"PlayerBaseInfo.AttrCanvs.SelfMoneyCanvs", "PlayerBaseInfo.AttrCanvs.SelfCrystalCanvs"}) {
            const D_Control* shown = Driver::find(g_pBattleFrame, gauge);
            EXPECT_TRUE(shown && shown->IsVisibleEx()) << "a raid shows the raider's own " << gauge;
            EXPECT_FALSE(Driver::text(g_pBattleFrame, std::string(gauge) + ".Label").empty()) << gauge;
        }
        game.screenshot(Shot("raid_prepare"));
        expectFootmanLoaded();

        const std::optional<engine::Point> drop = DropPoint();
        ASSERT_TRUE(drop);
        for (int i = 0; i < kLaid; ++i) game.tapAt(*drop);
        EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting) << "the first soldier starts the fight";
        game.run(6);
        game.screenshot(Shot("raid_fighting"));
        game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
        game.screenshot(Shot("raid_result"));
        const std::string outcome = "CanvasCenter.CanvasTitle_4.LabelContent";
        EXPECT_TRUE(Driver::find(g_pBattleReportFrame, outcome)->IsVisibleEx())
            << "won or lost, the result tells how it went";
        EXPECT_FALSE(Driver::text(g_pBattleReportFrame, outcome).empty());
        for (const std::string side : {"CanvasLeft", "CanvasRight"}) {
            const auto* units = dynamic_cast<D_ListBox*>(Driver::find(g_pBattleReportFrame, side + ".ListBoxBattle"));
            ASSERT_TRUE(units);
            EXPECT_NE(Driver::find(g_pBattleReportFrame, side + ".LabelEmpty")->isVisible(), units->Count() > 0)
                << side << " says that it lost nothing exactly when its list is empty";
        }
        ExpectEveryCardsWordsUnderItsPicture();
        game.tap(g_pBattleReportFrame, "ExitBtn");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    }

    const DriverOptions options;
    Driver game;
};

// In each window, language and reporting mode.
class Raid : public RaidGame, public testing::WithParamInterface<DriverOptions> {
protected:
    Raid() : RaidGame(GetParam()) {}
};

// The dungeon's own rules need one window, language and mode.
class FirstDungeon : public RaidGame {
protected:
    FirstDungeon() : RaidGame({}) {}
};

TEST_P(Raid, TheLootArrivesAndTheFallenStayBehind) {
    game.withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 600); });
    game.waitUntil([] { return GetMainPlayer()->GetMoney() == 600; });
    const Army before = onServer();
    ASSERT_GE(before.housed, kLaid);

    raid();
    game.run(2);
    const Army after = onServer();
    const Army shown = inGame();
    const MSG_RESP_FINISHBATTLE& result = *GetMainPlayer()->GetFinishBattle();
    const int searchPrice = GetMainPlayer()->GetFindBattleMoney();
    EXPECT_LT(shown.housed, before.housed) << "soldiers fell";
    EXPECT_GE(shown.housed, before.housed - kLaid) << "only laid soldiers can fall";
    EXPECT_GT(shown.money, before.money - searchPrice) << "the footmen plundered something";
    if (GetParam().battleReportMode == 0) {
        EXPECT_EQ(shown.money, after.money) << "the game and the server agree on the loot";
        EXPECT_EQ(shown.housed, after.housed) << "and on the soldiers left";
        EXPECT_EQ(after.money, before.money - searchPrice + result.money);
    } else {
        // Reporting every operation, the game reports no losses or loot: the server, which does not fight the
        // battle, takes every soldier laid and pays no loot of its own.
        EXPECT_EQ(after.housed, before.housed - kLaid);
        EXPECT_EQ(after.money, before.money - searchPrice);
    }
}

// Home from a raid, the city opens as the player left it: the same zoom, and the same ground in the window's middle,
// moved no further than takes what the player left under the display out from under it (here the keep, dragged under
// the chat's tab), less than two fifths of the window; not scrolled off to a corner.
TEST_P(Raid, TheCityOpensAsItWasLeft) {
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    game.drag(middle, middle + engine::Point(160, -90));
    game.run(1);
    IMap* map = HomeScene()->GetMapLayer();
    const auto looked = [map, middle] {
        engine::Point point = middle;
        map->ScenePointToMapPoint(point);
        return point;
    };
    const engine::Point before = looked();
    const float zoom = map->GetZoomScale();
    game.screenshot(Shot("raid_city_left"));
    raid();
    game.run(2);
    ASSERT_EQ(HomeScene()->GetMapLayer(), map);
    EXPECT_FLOAT_EQ(map->GetZoomScale(), zoom);
    const engine::Point moved = (looked() - before) * zoom;
    EXPECT_LT(std::hypot(moved.x / window.width, moved.y / window.height), 0.4f) << moved.x << ", " << moved.y;
    game.screenshot(Shot("raid_city_again"));
}

// The first dungeon, fought the same way: its stars are kept and the next dungeon opens.
TEST_F(FirstDungeon, KeepsItsStarsAndTakesAnAttempt) {
    ASSERT_TRUE(GetMainPlayer()->CheckBattle());
    GetMainPlayer()->AttackDungen(1);
    game.waitUntil([] {
        return GameLogic::Instance()->GetState() == E_Game_State::Dungeon && IsShown(g_pBattleFrame) &&
               !IsShown(g_pInterludeFrame);
    });
    EXPECT_EQ(GetDungePlayer()->GetUserId(), 1);
    EXPECT_FALSE(GetDungePlayer()->GetBuildingList().empty());
    const std::optional<engine::Point> drop = DropPoint();
    ASSERT_TRUE(drop);
    for (int i = 0; i < kLaid; ++i) game.tapAt(*drop);
    game.run(6);
    game.screenshot(Shot("dungeon_fighting"));
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    const int stars = Player::GetWinFlag(GetMainPlayer()->GetFinishBattle()->result).stars;
    EXPECT_EQ(GetMainPlayer()->GetDungensStar(1), stars);
    EXPECT_EQ(GetMainPlayer()->GetEctypeNum(), 14) << "the battle took an attempt";
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
}

// A battle that the server refuses to settle ends in an alert; before the first soldier it leads home.
TEST_P(Raid, TheBattleEndAlertLeadsHomeBeforeTheFight) {
    ASSERT_TRUE(GetMainPlayer()->CheckBattle());
    GetMainPlayer()->AttackPlayer(-1, E_ChoosePlayerEntrance::None);
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    ASSERT_FALSE(g_pBattleFrame->IsBattleBegun());
    AlertFrame::Instance()->Show(E_AlertType::EndBattle);
    game.run(0.3);
    game.tap(AlertFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    EXPECT_FALSE(IsShown(g_pBattleReportFrame));
}

INSTANTIATE_TEST_SUITE_P(Modes, Raid,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.battleReportMode = 1}));

}  // namespace
