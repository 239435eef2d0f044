// The first main task sends a new player to the gold mine: the row of buttons that it brings up collects whatever the
// mine holds, however little, where a tap on the mine waits for a fifth of it; where it cannot collect, it says why.
#include <gmock/gmock.h>

#include "Data/Text.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "Server/Features/City.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/MainTaskFrame.h"

namespace {

constexpr int kFirstTask = 101;  // collect gold from the gold mine
constexpr const char* kCollect = "ButtomCanvas.CollectBtn";
constexpr TextId kTreasuryFull{174240}, kMineEmpty{174242};

class MineCollect : public testing::TestWithParam<DriverOptions> {};

TEST_P(MineCollect, TheTasksGoLeadsToAMineThatTheRowCollectsOrSaysWhyNot) {
    Driver game(GetParam());
    game.enterCity();
    game.withAccount([](server::Account& account) { server::giveName(account, "Tester"); });
    game.waitUntil([] { return GetMainPlayer()->GetMainTask().id == kFirstTask; });
    Building* mine = GetMainPlayer()->FindBuilding(BuildingKind::MoneyMine);
    ASSERT_TRUE(mine && mine->node);
    game.waitUntil([&] { return mine->GetStored() >= 20; }, 3600);
    ASSERT_LT(mine->GetStored(), mine->GetCapacity() / 5) << "the mine is past the fifth that a tap on it waits for";

    game.tap(GameFrame::Instance(), "MainTaskCanvas");
    game.waitUntil([] { return IsShown(MainTaskFrame::m_pThis); });
    game.tap(MainTaskFrame::Instance(), "CanvasMain.ButtomCanvas.GoBtn");
    game.waitUntil([&] { return !IsShown(MainTaskFrame::m_pThis) && GetMainPlayer()->GetPickedBuilding() == mine; });
    game.run(0.5);
    const int before = GetMainPlayer()->GetMoney();
    const int stored = mine->GetStored();
    game.tap(GameFrame::Instance(), kCollect);
    game.run(1);
    EXPECT_NEAR(GetMainPlayer()->GetMoney(), before + stored, 3) << "the row's Collect took nothing";
    EXPECT_LT(mine->GetStored(), 3);
    game.waitUntil([] { return GetMainPlayer()->IsMainTaskCompleted(); });
    game.screenshot("firsthour_mine_collected_" + GetParam().shotSuffix());

    // Emptied, the mine says so.
    ASSERT_EQ(GetMainPlayer()->GetPickedBuilding(), mine);
    if (mine->GetStored() >= 1) game.tap(GameFrame::Instance(), kCollect);
    game.run(0.2);
    game.tap(GameFrame::Instance(), kCollect);
    game.run(0.5);
    EXPECT_EQ(Driver::toast(), GetTextInfo(kMineEmpty));

    // With the treasury full the gold stays in the mine, and the player hears why.
    game.withAccount([](server::Account& account) { server::store(account, Currency::Money, 1'000'000); });
    game.waitUntil([] { return GetMainPlayer()->GetMoney() >= GetMainPlayer()->GetMaxMoney(); });
    game.waitUntil([&] { return mine->GetStored() >= 5; }, 3600);
    const int kept = mine->GetStored();
    game.tap(GameFrame::Instance(), kCollect);
    game.run(0.5);
    EXPECT_EQ(Driver::toast(), GetTextInfo(kTreasuryFull));
    EXPECT_GE(mine->GetStored(), kept);
    game.screenshot("firsthour_mine_treasury_full_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, MineCollect,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
