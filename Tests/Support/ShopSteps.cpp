/*
 * Reaches the shop by taps and finds cards in its lists by row. BuildingCard joins the parts: it
 * opens the tab, looks for the building's row, drags the list until that card is near the middle
 * and returns it. The other helpers expect the shop to be open already.
 */
#include "Support/ShopSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr const char* kBuildings = "SubCanvas.SubListBox";
constexpr const char* kTreasures = "SubCanvas.SubListBox_1";

}  // namespace

void OpenShopTab(Driver& game, int tab) {
    game.tap(GameFrame::Instance(), "CanvasShop.ShopCanvs");
    game.waitUntil([] { return IsShown(ShopFrame::Instance()); });
    game.run(0.5);
    game.tap(ShopFrame::Instance(), "MainCanvas.MainCanvas_" + std::to_string(tab));
    game.run(0.5);
}

Controls ShopCard(int row) {
    // The row must be below the list's Count(), which BuildingCard checks before it asks.
    return Controls(ShopFrame::Instance()->ui().Find<D_ListBox>(kBuildings)->Data(row)).In("ItemCanvas_1");
}

Controls FirstTreasurePack() {
    auto* treasures = ShopFrame::Instance()->ui().Find<D_ListBox>(kTreasures);
    if (!treasures || treasures->Count() == 0) return {};
    return Controls(treasures->Data(0)).In("ItemCanvas_1");
}

// Calls `item` anew for each measurement, so a control that the list replaces while it moves is
// not held on to. With a list 1000 wide and the item 500 to the right, one pull runs from 150
// right of the middle to 150 left of it; if the list follows by 300, the item is 200 off, under
// the 300 allowed, and the pulls end.
void DragAcrossTo(Driver& game, const D_Control* list, const std::function<D_Control*()>& item) {
    constexpr float kLongestStep = 300;
    for (int pull = 0; pull < 8; ++pull) {
        const float off = Driver::centerOf(item()).x - Driver::centerOf(list).x;
        if (std::abs(off) < list->Width() * 0.3f) return;
        const engine::Point middle = Driver::centerOf(list);
        const float step = std::clamp(off, -kLongestStep, kLongestStep);
        game.drag(middle + engine::Point(step / 2, 0), middle - engine::Point(step / 2, 0));
    }
}

D_Control* BuildingCard(Driver& game, uint16_t baseId, int tab) {
    OpenShopTab(game, tab);
    auto* cards = ShopFrame::Instance()->ui().Find<D_ListBox>(kBuildings);
    int row = 0;
    while (row < cards->Count() && ShopCard(row).Find("ItemCreateCanvas")->getTag() != baseId) ++row;
    EXPECT_LT(row, cards->Count()) << "no card of building " << baseId << " on tab " << tab;
    // The expectation above does not stop the function, and a row equal to Count() has no card to
    // read.
    if (row == cards->Count()) return nullptr;
    DragAcrossTo(game, cards, [row] { return ShopCard(row).Find("ItemCreateCanvas"); });
    return ShopCard(row).Find("ItemCreateCanvas");
}
