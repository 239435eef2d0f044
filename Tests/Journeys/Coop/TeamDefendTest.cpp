// The team defence by taps: a layout built in the editor holds through a restart; a player who queues alone is
// matched with rival players, whose layouts stand beside the player's on the room map, and the room starts by itself;
// the monster waves come, and the result shows every member's reward.
#include <gtest/gtest.h>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/UserLocalData.h"
#include "CoopSteps.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Server/Options.h"
#include "Support/Driver.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kRoomPower = 30'000;
constexpr int kRallyPost = 74, kBallista = 17;

DriverOptions Options(const DriverOptions& base) {
    DriverOptions options = base;
    options.editServer = [](server::Options& server) {
        server.coopMatchSeconds = 3;
        server.coopStartSeconds = 3;
    };
    return options;
}

void Strong(Driver& game) {
    game.enterCity();
    game.withAccount(
        [](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kRoomPower); });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kRoomPower); }, 60);
    // So strong a player is asked for a name first.
    game.giveName("Ada");
    game.run(1);
}

int Placed(int baseId) {
    const auto& placed = TeamDefendFrame::Instance()->GetPlacedBuildings();
    return static_cast<int>(std::ranges::count(placed, static_cast<uint16_t>(baseId), &Building::GetBaseID));
}

class TeamDefend : public testing::TestWithParam<DriverOptions> {};

TEST_P(TeamDefend, ALayoutHoldsARestartAndAQueuedPlayerHoldsTheWavesWithRivals) {
    const DriverOptions options = Options(GetParam());
    const std::string suffix = options.shotSuffix();
    InNewProcess([&] {
        Driver game(options);
        Strong(game);
        OpenTheTeamDefence(game);
        TeamDefendFrame* screen = TeamDefendFrame::m_pThis;
        // Without a layout only the way to the editor is offered.
        EXPECT_TRUE(Driver::find(screen, "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs")->isVisible());
        EXPECT_FALSE(Driver::find(screen, "DungeonSelectCanvas.BottomCanvs.JionCanvs")->isVisible());
        game.screenshot("team_defend_choice_empty_" + suffix);
        ExpectCentredRow(Driver::find(screen, "DungeonSelectCanvas.BottomCanvs"));
        game.tap(screen, "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit; });
        // The empty first layout names itself among the three and says what it is for, until a building stands.
        EXPECT_EQ(Driver::text(screen, "EditCanvas.TopCanvas.LabelName"), Format(GetTextInfo(TextId{154010}), 1));
        const D_Control* empty = Driver::find(screen, "EditCanvas.EmptyCanvas.EmptyLabel");
        EXPECT_TRUE(empty->IsVisibleEx());
        EXPECT_EQ(Driver::text(screen, "EditCanvas.EmptyCanvas.EmptyLabel"), GetTextInfo(TextId{175031}));
        game.run(0.5);
        game.screenshot("team_defend_editor_empty_" + suffix);
        game.tap(screen, "EditCanvas.BuildCanvas");
        game.run(0.5);
        ASSERT_TRUE(PaletteItem(kRallyPost));
        ASSERT_TRUE(PaletteItem(kBallista));
        game.tap(PaletteItem(kRallyPost));
        game.run(0.3);
        game.tap(PaletteItem(kBallista));
        game.run(0.3);
        game.tap(PaletteItem(kBallista));
        game.run(0.3);
        // The ballista's limit is two.
        game.tap(PaletteItem(kBallista));
        game.run(0.3);
        EXPECT_EQ(Placed(kRallyPost), 1);
        EXPECT_EQ(Placed(kBallista), 2);
        EXPECT_FALSE(empty->IsVisibleEx()) << "the words of an empty layout over a laid one";
        game.screenshot("team_defend_editor_" + suffix);

        // The ballista is raised a level, priced by the mode's own table, apart from the city's towers.
        game.withAccount([](server::Account& account) {
            for (const Currency currency : {Currency::Money, Currency::Crystal, Currency::Honor}) {
                server::setBalance(account, currency, 1'000'000);
                server::restateBalance(account, currency);
            }
        });
        game.run(0.5);
        game.tap(Controls(PaletteRow(kBallista)).Find("LvlUpImg"));
        game.waitUntil([] { return IsShown(g_pBuildUpgradeFrame); });
        game.run(0.5);
        game.screenshot("team_defend_upgrade_" + suffix);
        game.tap(g_pBuildUpgradeFrame, "CanvasMain.CanvsTop.InfoCanvs.CanvasUpgrade.TeamDefendUpgradeBtn");
        game.waitUntil([] {
            const Building* upgrading = TeamDefendFrame::Instance()->GetUpgradeBuilding();
            return upgrading && upgrading->GetBaseID() == kBallista;
        });
        EXPECT_LT(GetMainPlayer()->GetMoney(), 1'000'000u) << "paid";
        game.tap(g_pBuildUpgradeFrame, "CloseImg");
        game.waitUntil([] { return !IsShown(g_pBuildUpgradeFrame); });
        game.run(0.5);
        if (!Driver::find(screen, "EditCanvas.CanvasBuild")->isVisible()) game.tap(screen, "EditCanvas.BuildCanvas");
        game.run(0.5);
        EXPECT_TRUE(Controls(PaletteRow(kBallista)).Find("ProLvl")->isVisible()) << "the palette shows the work";
        game.tap(screen, "EditCanvas.TopCanvas.IsDefaultCanvas");
        game.run(0.5);
        EXPECT_TRUE(Driver::find(screen, "EditCanvas.TopCanvas.IsDefaultCanvas.TickImg")->isVisible());
        game.tap(screen, "BtnClose");
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendChoice; });
        EXPECT_TRUE(Driver::find(screen, "DungeonSelectCanvas.BottomCanvs.JionCanvs")->isVisible());
    });

    Driver game(options);
    game.enterCity();
    OpenTheTeamDefence(game);
    TeamDefendFrame* screen = TeamDefendFrame::m_pThis;
    // The layout came back from the device.
    game.tap(screen, "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendEdit; });
    EXPECT_EQ(Placed(kRallyPost), 1);
    EXPECT_EQ(Placed(kBallista), 2);
    game.tap(screen, "BtnClose");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendChoice; });
    game.screenshot("team_defend_choice_" + suffix);
    ExpectCentredRow(Driver::find(screen, "DungeonSelectCanvas.BottomCanvs"));
    EXPECT_FALSE(Driver::find(screen, "DungeonSelectCanvas.EntriesCanvas.LabelTime")->isVisible()) << "all held";
    ExpectCentredRow(Driver::find(screen, "DungeonSelectCanvas.EntriesCanvas"));

    // Alone in the queue, then matched with rivals into a room without a master, which starts by itself.
    game.tap(screen, "DungeonSelectCanvas.BottomCanvs.JionCanvs");
    game.waitUntil([&] { return screen->Room().queued; });
    game.waitUntil([&] { return screen->GetTab() == E_TeamDefendFrameTab_Room && screen->Room().slots[3] != 0; }, 60);
    EXPECT_FALSE(screen->IsRoomMaster());
    EXPECT_FALSE(Driver::find(screen, "RoomCanvas.BottomCanvs.BeginBattleCanvs")->isVisible());
    const TeamDefendPlayerInfo* own = screen->GetPlayerInfo(GetMainPlayer()->GetUserId());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->layout.count, 3);
    EXPECT_GT(TeamDefendFrame::GetTeamDefendPower(own), 0);
    game.run(0.5);
    game.screenshot("team_defend_room_" + suffix);
    // The chat's handle drops in this room; the pause button, shown while the panel is open, stays in the panel's tab
    // row, clear of it.
    const D_Control* handle = Driver::find(ChatFrame::m_pThis, "CanvasTip");
    const D_Control* pause = Driver::find(ChatFrame::m_pThis, "CanvasPause");
    EXPECT_FALSE(handle->getBoundingBox().intersects(pause->getBoundingBox())) << "the pause button over the handle";

    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::TeamDefendBattle; }, 60);
    EXPECT_EQ(TeamDefendFrame::Instance()->GetMembersBattleData().size(), 4u);
    const std::vector<MonsterRush>& waves = TeamDefendFrame::Instance()->GetMonsterRushes();
    ASSERT_EQ(waves.size(), 5u);
    EXPECT_TRUE(std::ranges::is_sorted(waves, {}, [](const MonsterRush& wave) { return wave.step; }));
    EXPECT_FALSE(waves.back().heroes.empty()) << "the boss comes with the last wave";
    game.run(15);
    game.screenshot("team_defend_battle_" + suffix);
    game.waitUntil([] { return IsShown(TeamDungeonBattleReportFrame::m_pThis); }, 900);
    game.run(7);
    game.screenshot("team_defend_result_" + suffix);
}

INSTANTIATE_TEST_SUITE_P(Windows, TeamDefend,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}, DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace
