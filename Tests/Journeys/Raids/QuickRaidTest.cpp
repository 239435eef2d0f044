// A VIP's quick raid: gems bought in the shop raise the VIP level, and the raid's quick button then wins a weak
// rival's city at once, with its loot.
#include <gtest/gtest.h>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/ShopSteps.h"
#include "Support/Store.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Shop/VipLeveUpFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_UI.h"

namespace {

constexpr const char* kQuickButton = "CanvasCenter.BtnFastAttack";
constexpr int kStrongCity = 5000;  // the first rival's strength is well below the limit of VIP 1
constexpr int kWeakCity = 20;      // and far above it

class QuickRaid : public testing::TestWithParam<DriverOptions> {
protected:
    QuickRaid() : game(GetParam()) {
        game.enterCity();
        GetMainPlayer()->SetName("Ada");  // a newcomer is asked for a name after a first raid
    }

    std::string shot(const std::string& name) const { return name + "_" + GetParam().shotSuffix(); }

    void buyGems() {
        OpenShopTab(game, kShopTreasure);
        const Controls pack = FirstTreasurePack();
        ASSERT_TRUE(pack);
        game.tap(pack.Find("ItemCreateCanvas_1"));
        CompletePurchase(game);
        game.waitUntil([] { return GetMainPlayer()->GetVipLevel() == 1; });
        game.run(0.5);
        if (IsShown(VipLeveUpFrame::m_pThis)) game.tap(VipLeveUpFrame::m_pThis, "CanvasInfo.MulBtnCanvas.BtnCanvas2");
        game.run(0.5);
        if (IsShown(ShopFrame::m_pThis)) game.tap(ShopFrame::m_pThis, "CloseImg");
        game.run(0.5);
        if (AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice)) game.tap(AlertFrame::m_pThis, "CloseImg");
        game.run(4);  // until the toasts of the purchase have faded
    }

    void prepareRaid() {
        ASSERT_TRUE(GetMainPlayer()->CheckBattle());
        GetMainPlayer()->AttackPlayer(-1, E_ChoosePlayerEntrance::None);
        game.waitUntil([] {
            return GameLogic::Instance()->GetState() == E_Game_State::AttackPlayer && IsShown(g_pBattleFrame) &&
                   !IsShown(g_pInterludeFrame);
        });
    }

    bool quickButtonGrey() const {
        const auto* ground = Driver::find(g_pBattleFrame, std::string(kQuickButton) + ".BkImg");
        return ground && static_cast<const D_Image*>(ground)->IsGray();
    }

    Driver game;
};

TEST_P(QuickRaid, BoughtVipWinsAWeakRivalAtOnceWithItsLoot) {
    game.withAccount([](server::Account& account) {
        server::setPower(account, server::PowerSource::Buildings, kStrongCity);
        server::setBalance(account, Currency::Money, 1000);
    });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kStrongCity); });

    // Before any purchase the button is there but grey, and says so.
    prepareRaid();
    ASSERT_TRUE(Driver::find(g_pBattleFrame, kQuickButton)->IsVisibleEx());
    EXPECT_TRUE(quickButtonGrey());
    game.tap(g_pBattleFrame, "CanvasCenter.BtnEndBattle");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);

    buyGems();
    EXPECT_EQ(GetMainPlayer()->GetVipRobTimes(), 2);

    prepareRaid();
    EXPECT_FALSE(quickButtonGrey());
    EXPECT_FALSE(Driver::find(g_pBattleFrame, std::string(kQuickButton) + ".TipLabel")->isVisible());
    game.screenshot(shot("quick_raid_ready"));
    const int money = GetMainPlayer()->GetMoney();
    game.tap(g_pBattleFrame, kQuickButton);
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); });
    game.run(1);
    game.screenshot(shot("quick_raid_result"));
    const MSG_RESP_FINISHBATTLE& result = *GetMainPlayer()->GetFinishBattle();
    EXPECT_EQ(result.refused, MSG_RESP_FINISHBATTLE::kAccepted);
    EXPECT_EQ(Player::GetWinFlag(result.result).stars, 3);
    EXPECT_GT(result.money, 0);
    game.waitUntil([&] { return GetMainPlayer()->GetMoney() == money + result.money; });
    EXPECT_EQ(GetMainPlayer()->GetVipRobTimes(), 1);
    game.tap(g_pBattleReportFrame, "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    int onServer = 0;
    game.withAccount([&](server::Account& account) { onServer = server::balance(account, Currency::Money); });
    EXPECT_EQ(onServer, GetMainPlayer()->GetMoney()) << "the game and the server agree on the loot";
}

// A VIP whose rival is far stronger sees the quick button grey, with the reason over it inside the window, and a tap
// says it again.
TEST_P(QuickRaid, SaysOverTheButtonThatTheRivalIsTooStrong) {
    game.withAccount([](server::Account& account) {
        server::setPower(account, server::PowerSource::Buildings, kStrongCity);
        server::setBalance(account, Currency::Money, 1000);
    });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kStrongCity); });
    buyGems();
    game.withAccount(
        [](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kWeakCity); });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() < static_cast<uint32_t>(kStrongCity); });

    prepareRaid();
    EXPECT_TRUE(quickButtonGrey());
    const std::string tip = std::string(kQuickButton) + ".TipLabel";
    ASSERT_TRUE(Driver::find(g_pBattleFrame, tip)->isVisible());
    EXPECT_EQ(Driver::text(g_pBattleFrame, tip), GetTextInfo(TextId{910}));
    const engine::Rect drawn = Driver::find(g_pBattleFrame, tip)->getWorldBoundingBox();
    EXPECT_GE(drawn.minX(), 0);
    EXPECT_LE(drawn.maxX(), D_UI::GetScreenSize().width);
    // On a dark ground of its own, as it stands over the field and whatever the camp shows there.
    EXPECT_FALSE(Driver::find(g_pBattleFrame, tip)->GetBackgroundFile().empty());
    game.screenshot(shot("quick_raid_too_strong"));
    game.tap(g_pBattleFrame, kQuickButton);
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{913}));
}

INSTANTIATE_TEST_SUITE_P(Windows, QuickRaid,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace
