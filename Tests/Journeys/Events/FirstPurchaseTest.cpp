// A first purchase of gems: VIP rises with it and its pop-up leads to the VIP screen, which shows the way to the next
// level and the privileges of each; the first-purchase gift is offered in the activities and claimed once; a second
// purchase that stays within the level brings neither the pop-up nor the gift again.
#include <gmock/gmock.h>

#include "Data/Records/Building.h"
#include "Data/Records/Item.h"
#include "Data/Text.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Server/Features/Bag.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/ShopSteps.h"
#include "Support/Store.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/FirstTopupFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Shop/VipFrame.h"
#include "UI/Shop/VipLeveUpFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr uint8_t kFirstPurchase = 2;
constexpr int kWelcomeChest = 70;

void BuyTheFirstPack(Driver& game) {
    OpenShopTab(game, kShopTreasure);
    const Controls pack = FirstTreasurePack();
    ASSERT_TRUE(pack);
    game.tap(pack.Find("ItemCreateCanvas_1"));
    CompletePurchase(game);
    game.run(1);
}

// The notices of a purchase and the shop give way to the city.
void BackToTheCity(Driver& game) {
    if (AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice)) game.tap(AlertFrame::m_pThis, "CloseImg");
    if (IsShown(ShopFrame::m_pThis)) game.tap(ShopFrame::m_pThis, "CloseImg");
    game.run(4);  // until the toasts of the purchase have faded
    if (AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice)) game.tap(AlertFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return IsShown(GameFrame::m_pThis) && !IsShown(ShopFrame::m_pThis); });
}

D_Control* FirstRow() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(InternalActivityFrame::m_pThis, "CanvasActivity.ListBox"));
    return list && list->Count() > 0 ? Controls(list->Data(0)).Find("CanvasItem") : nullptr;
}

class FirstPurchase : public testing::TestWithParam<DriverOptions> {};

TEST_P(FirstPurchase, RaisesVipOnceAndEarnsTheGiftThatIsClaimedOnce) {
    const DriverOptions options = GetParam();
    const bool arabic = options.language == "ar";
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1}); });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    GetMainPlayer()->SetName("Ada");
    ASSERT_EQ(GetMainPlayer()->GetVipLevel(), 0);

    // Before a purchase the gift leads to the gem shop.
    game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
    game.run(0.5);
    EXPECT_FALSE(Controls(FirstRow()).Find("CanvasTip")->isVisible());
    // The offer promises the chest and nothing more: the first pack brings the gems that every purchase of it does.
    EXPECT_EQ(Controls(FirstRow()).GetText("LabelDes"),
              arabic ? "صندوق هدايا مع أول شراء للجواهر" : "A gift chest for your first purchase of gems");
    game.tap(FirstRow());
    game.waitUntil([] { return IsShown(g_pFirstTopupFrame); });
    game.run(0.5);
    EXPECT_EQ(Driver::text(g_pFirstTopupFrame, "SubMitCanvas.Label"), arabic ? "اشترِ جواهر" : "Buy gems");
    game.screenshot("first_purchase_before_" + options.shotSuffix());
    game.tap(g_pFirstTopupFrame, "CloseImg");
    game.run(0.5);

    const int gemsBefore = GetMainPlayer()->GetCredit(), goldBefore = GetMainPlayer()->GetMoney();
    BuyTheFirstPack(game);
    game.waitUntil([] { return IsShown(VipLeveUpFrame::m_pThis); });
    const int firstPack = GetMainPlayer()->GetCredit() - gemsBefore;
    EXPECT_GT(firstPack, 0);
    EXPECT_EQ(GetMainPlayer()->GetMoney(), goldBefore) << "a gem pack brings no gold";
    game.run(0.5);
    EXPECT_EQ(Driver::text(VipLeveUpFrame::m_pThis, "CanvasInfo.LvLab"), "1");
    game.screenshot("vip_level_up_" + options.shotSuffix());
    game.tap(VipLeveUpFrame::m_pThis, "CanvasInfo.MulBtnCanvas.BtnCanvas1");
    game.waitUntil([] { return IsShown(VipFrame::m_pThis); });
    game.run(0.5);
    VipFrame* vip = VipFrame::m_pThis;
    EXPECT_EQ(Driver::text(vip, "MainCanvas.ContCanvas.TopCanvas.LvLab"), "1");
    EXPECT_EQ(Driver::text(vip, "MainCanvas.ContCanvas.NexCanvas.NexLvLab"), "2");
    const uint32_t bought = GetMainPlayer()->GetTotalChargeCredit();
    EXPECT_EQ(Driver::text(vip, "MainCanvas.ContCanvas.TopCanvas.CashLabel1"), std::to_string(bought) + "/500");
    EXPECT_EQ(Driver::text(vip, "MainCanvas.BtmCanvas.CashLabel"), std::to_string(500 - bought));
    const auto* privileges = dynamic_cast<D_ListBox*>(Driver::find(vip, "MainCanvas.ContCanvas.AttListBox"));
    ASSERT_EQ(privileges->Count(), 2);
    // The list is as tall as the two privileges that a level grants: no part of it stands empty.
    const engine::Rect box = privileges->getWorldBoundingBox();
    const engine::Rect lowest = privileges->Data(1)->getWorldBoundingBox();
    EXPECT_GE(lowest.minY(), box.minY() - 1) << "the second privilege is cut";
    EXPECT_LT(lowest.minY() - box.minY(), lowest.size.height / 2) << "an empty band under the privileges";
    game.screenshot("vip_" + options.shotSuffix());
    // Browsing changes the privileges shown, never the way to the player's next level.
    game.tap(vip, "MainCanvas.ContCanvas.NexCanvas.NexImg");
    EXPECT_EQ(Driver::text(vip, "MainCanvas.ContCanvas.TopCanvas.LvLab"), "2");
    EXPECT_EQ(Driver::text(vip, "MainCanvas.ContCanvas.TopCanvas.CashLabel1"), std::to_string(bought) + "/500");
    game.tap(vip, "MainCanvas.ContCanvas.PreCanvas.PreImg");
    game.tap(vip, "MainCanvas.ContCanvas.PreCanvas.PreImg");
    EXPECT_EQ(Driver::text(vip, "MainCanvas.ContCanvas.TopCanvas.LvLab"), "0");
    EXPECT_FALSE(Driver::find(vip, "MainCanvas.ContCanvas.PreCanvas")->isVisible());
    ASSERT_TRUE(privileges->GetEmptyLine());
    EXPECT_TRUE(privileges->GetEmptyLine()->IsVisibleEx()) << "level 0 says that it grants nothing";
    game.screenshot("vip_level_0_" + options.shotSuffix());
    game.tap(vip, "HelpImg");
    game.run(0.3);
    game.screenshot("vip_rules_" + options.shotSuffix());
    game.pressBack();
    EXPECT_TRUE(Driver::find(vip, "MainCanvas")->isVisible());
    game.tap(vip, "CloseImg");
    BackToTheCity(game);

    // The gift is offered first in the activities, and claimed once.
    game.waitUntil([] { return GetMainPlayer()->GetRewardStatus(kFirstPurchase) == 1; });
    game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
    game.run(0.5);
    // The window bears the name of the button that opens it.
    EXPECT_EQ(Driver::text(InternalActivityFrame::m_pThis, "TitleLabel"),
              Driver::text(GameFrame::m_pThis, "NewActivityExCanvas.TxtLabel"));
    EXPECT_TRUE(Controls(FirstRow()).Find("CanvasTip")->isVisible());
    game.tap(FirstRow());
    game.waitUntil([] { return IsShown(g_pFirstTopupFrame); });
    game.run(0.5);
    EXPECT_EQ(Driver::text(g_pFirstTopupFrame, "SubMitCanvas.Label"), arabic ? "استلم" : "Claim");
    auto* gifts = dynamic_cast<D_ListBox*>(Driver::find(g_pFirstTopupFrame, "CanvasReward.ListBoxReward"));
    ASSERT_TRUE(gifts && gifts->Count() == 2) << "four lines, three to a row";
    EXPECT_TRUE(Controls(gifts->Data(0)).Find("ItemCanvs1.HeroCanvs")->isVisible()) << "the hero comes first";
    game.screenshot("first_purchase_" + options.shotSuffix());
    game.tap(Controls(gifts->Data(0)).Find("ItemCanvs1"));
    game.run(0.3);
    EXPECT_TRUE(Driver::find(g_pFirstTopupFrame, "ItemInfoAlert")->isVisible());
    EXPECT_FALSE(Driver::find(g_pFirstTopupFrame, "ItemInfoAlert.CanvasMain.haveNum")->isVisible());
    // The hero's head says its stars, its kind and its level, as the gift's first look at a hero should.
    for (const char* part : {"StarCanvs", "CareerImg"})
        EXPECT_TRUE(
            Driver::find(g_pFirstTopupFrame, std::string("ItemInfoAlert.CanvasMain.HeroHead.HeroCanvas.") + part)
                ->isVisible())
            << part;
    game.screenshot("first_purchase_hero_" + options.shotSuffix());
    game.pressBack();
    EXPECT_FALSE(Driver::find(g_pFirstTopupFrame, "ItemInfoAlert")->isVisible());
    game.tap(g_pFirstTopupFrame, "SubMitCanvas");
    game.waitUntil([] { return GetMainPlayer()->GetRewardStatus(kFirstPurchase) == 2; });
    game.waitUntil([] { return !IsShown(g_pFirstTopupFrame); });
    game.withAccount([](server::Account& account) { EXPECT_EQ(server::itemCount(account, kWelcomeChest), 1); });
    // The claim says what it gave: the chest, by name, as every bought reward is revealed.
    GetRewardFrame* reward = nullptr;
    game.waitUntil([&] {
        reward = GetRewardFrame::m_pThis;
        return reward && reward->IsShow() && reward->GetState() == GetRewardFrame::State::AllShown;
    });
    const std::string chest = GetTextInfo(CItemMgr::GetItemDBInfo(kWelcomeChest)->NameId);
    EXPECT_THAT(ShownTexts(reward->GetFrame()->GetRoot()), testing::Contains(chest));
    game.screenshot("first_purchase_claimed_" + options.shotSuffix());
    game.tap(reward, "ExitBtn");
    game.waitUntil([&] { return !reward->IsShow(); });

    // A second purchase within the level: no pop-up, and the gift is gone from the list.
    game.run(1);
    const int gemsBeforeSecond = GetMainPlayer()->GetCredit();
    BuyTheFirstPack(game);
    game.waitUntil([&] { return GetMainPlayer()->GetTotalChargeCredit() == 2 * bought; });
    EXPECT_EQ(GetMainPlayer()->GetCredit() - gemsBeforeSecond, firstPack) << "the first purchase is not doubled";
    game.run(1);
    EXPECT_FALSE(IsShown(VipLeveUpFrame::m_pThis));
    BackToTheCity(game);
    game.tap(GameFrame::m_pThis, "NewActivityExCanvas");
    game.waitUntil([] { return IsShown(InternalActivityFrame::m_pThis); });
    game.run(0.5);
    EXPECT_NE(Controls(FirstRow()).GetText("LabelTitle"), arabic ? "أول شراء" : "First Purchase");
    game.withAccount([](server::Account& account) { EXPECT_EQ(server::itemCount(account, kWelcomeChest), 1); });
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstPurchase,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
