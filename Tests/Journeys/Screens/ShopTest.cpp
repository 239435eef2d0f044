// Browsing the shop and buying from it.
#include <gtest/gtest.h>

#include "Model/Player.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"

namespace {

class Shop : public testing::Test {
protected:
    Shop() {
        game.enterCity();
        shop = ShopFrame::Instance();
        tap(Driver::find(GameFrame::Instance(), "CanvasShop.ShopCanvs"));
    }

    void tap(const D_Control* control) {
        game.tap(control);
        game.run(0.5);
    }
    void openTab(int tab) { tap(Driver::find(shop, "MainCanvas.MainCanvas_" + std::to_string(tab))); }
    Controls card(int row) {
        return Controls(shop->ui().Find<D_ListBox>("SubCanvas.SubListBox")->Data(row)).In("ItemCanvas_1");
    }

    Driver game;
    ShopFrame* shop = nullptr;
};

TEST_F(Shop, CardsFlipAndAnAvailableBuildingLeavesForTheMap) {
    game.screenshot("shop_tabs");
    openTab(kShopMilitary);
    game.screenshot("shop_buildings");
    tap(card(0).Find("ItemCreateCanvas.InfoImage"));
    EXPECT_TRUE(card(0).Find("ItemInfoCanvas")->IsVisibleEx());
    EXPECT_NE(card(0).GetText("ItemInfoCanvas.ContentLabel"), "");
    tap(card(0).Find("ItemInfoCanvas"));

    for (int row = 0; row < 4 && shop->IsShow(); ++row) {
        const bool refused = card(row).Find("ItemCreateCanvas.TipLabel_1")->IsVisibleEx();
        tap(card(row).Find("ItemCreateCanvas"));
        EXPECT_EQ(shop->IsShow(), refused) << row << ": " << Driver::toast();
    }
    EXPECT_FALSE(shop->IsShow());
    game.screenshot("shop_placing");
}

TEST_F(Shop, BackReturnsToTheTabsAndAShieldAsksForGems) {
    openTab(kShopTreasure);
    game.screenshot("shop_treasures");
    game.pressBack();
    openTab(kShopProtection);
    game.screenshot("shop_shields");
    tap(card(0).Find("ItemCreateCanvas"));
    EXPECT_FALSE(shop->IsShow());
    EXPECT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::BuyProtection));
}

}  // namespace
