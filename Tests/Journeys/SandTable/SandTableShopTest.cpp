// The sand table's advanced events played by taps: the first brings a chest whose three boxes are opened with blue
// essence, the next the merchant, whose goods are bought; the bag and the balances end as the server has them.
#include <gmock/gmock.h>

#include <optional>

#include "Journeys/SandTable/SandTableHudSteps.h"
#include "Net/Messages/BuildingBases.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "UI/SandTable/ST_EventShopFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"

namespace {

using sandtable::Table;

// Plays two advanced events in one run, a chest and then a merchant, and after the purchases
// compares the client's bag and balances with the server's account. The fixture first prepares the
// account in a separate process, then starts the driver and the steps that the test uses. Both
// events begin with walkToAdvancedEvent, which ends with the notice on screen; the test checks the
// notice's tab and submits it to reach the event's own screen. The chest must come first, since
// the test expects the tabs in that order.
constexpr const char* kBoxes[] = {"OneCanvas", "TwoCanvas", "ThreeCanvas"};
constexpr int kBlueEssencePrice = 2;
constexpr int kGoldPrice = 4;

// The Trading Post holds the bag that the chest's and the merchant's goods go to.
class SandTableShop : public testing::TestWithParam<DriverOptions> {
protected:
    // The building is placed by a driver of its own in another process, which is done before this
    // one starts its driver. That order is why both members are optional: they are filled in here
    // and not in their initialisers. The steps keep a reference to the driver, so the driver is
    // made first.
    SandTableShop() {
        InNewProcess([] {
            Driver first(GetParam());
            first.enterCity();
            first.withAccount([](server::Account& account) {
                PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
            });
            first.run(1);
        });
        game.emplace(GetParam());
        steps.emplace(*game, GetParam().shotSuffix());
    }

    // Gives -1 while no event waits to be triggered or the team can't reach one, which is what the
    // wait in walkToAdvancedEvent relies on.
    int nearestAdvancedEvent() const {
        return steps->nearest([](const SandTableField& field) {
            return field.GetAdvancedEvent() == SandTableField::kTrigger;
        });
    }
    // Waits for the next advanced event on the board and walks onto it, which sets it off.
    void walkToAdvancedEvent() {
        game->waitUntil([this] { return nearestAdvancedEvent() >= 0; }, 400);
        steps->walkTo(nearestAdvancedEvent());
        game->waitUntil([] { return IsShown(STAlertFrame::m_pThis); }, 10);
        game->run(0.5);
    }
    // The server's numbers are taken first and the client then gets a second to catch up, so call
    // this only once the purchase has gone through on the server.
    void expectBagAsOnServer(int item) {
        int held = 0;
        int essence = 0;
        game->withAccount([&](server::Account& account) {
            held = server::itemCount(account, item);
            essence = server::balance(account, Currency::BlueEssence);
        });
        game->run(1);
        EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(static_cast<uint16_t>(item)), held) << "item " << item;
        EXPECT_EQ(static_cast<int>(GetMainPlayer()->GetBlueEssence()), essence);
    }

    std::optional<Driver> game;
    std::optional<sandtable::Steps> steps;
};

TEST_P(SandTableShop, AChestIsOpenedBoxByBoxAndTheMerchantSellsItsGoodsAsTheServerCounts) {
    // These references hide the members of the same names; the fixture's helpers still work on the
    // same two objects.
    Driver& game = *this->game;
    sandtable::Steps& steps = *this->steps;
    steps.enterWithKeys();

    // The first advanced event: a chest.
    walkToAdvancedEvent();
    EXPECT_EQ(STAlertFrame::m_pThis->GetTab(), E_STAlertFrameTab::Chest);
    game.screenshot(steps.shot("sandtable_alert_chest"));
    game.tap(STAlertFrame::m_pThis, "SubMitCanvas");
    game.waitUntil([] { return IsShown(ST_StreasureChestFrame::m_pThis); }, 10);
    game.run(0.5);
    game.screenshot(steps.shot("sandtable_chest"));
    // A reference, not a copy: the wait in the loop sees a box open through it.
    const ChestInfo& chest = Table().GetAdvancedEvent().chest;
    for (int box = 0; box < 3; ++box) {
        // Price and balance are read anew for each box before the tap, so the check holds even if
        // the price changes with the boxes already opened.
        const uint32_t price = ST_StreasureChestFrame::PriceFor(chest, false);
        const uint32_t essence = GetMainPlayer()->GetBlueEssence();
        game.tap(ST_StreasureChestFrame::m_pThis, std::string(kBoxes[box]) + ".BuyBtn");
        game.waitUntil([&chest, box] { return chest.boxes[box].opened == 1; }, 10);
        game.run(1.5);
        EXPECT_EQ(GetMainPlayer()->GetBlueEssence(), essence - price);
        expectBagAsOnServer(chest.boxes[box].itemId);
    }
    game.screenshot(steps.shot("sandtable_chest_opened"));
    // What a box held, over the window's shade, which a tap on it closes.
    game.tap(ST_StreasureChestFrame::m_pThis, std::string(kBoxes[0]) + ".CanvasItem");
    game.run(0.5);
    ASSERT_TRUE(Driver::find(ST_StreasureChestFrame::m_pThis, "CanvasPop")->isVisible());
    sandtable::Steps::expectShadeCoversWindow(ST_StreasureChestFrame::m_pThis);
    game.screenshot(steps.shot("sandtable_chest_item"));
    // A point in the window's corner, away from the item's panel, so the tap lands on the shade.
    game.tapAt({5, 5});
    game.run(0.3);
    EXPECT_FALSE(Driver::find(ST_StreasureChestFrame::m_pThis, "CanvasPop")->isVisible());
    game.tap(ST_StreasureChestFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(ST_StreasureChestFrame::m_pThis); }, 10);

    // The next one, the merchant, turns up where the team is not: it goes to a well.
    steps.walkTo(steps.nearestWell());
    walkToAdvancedEvent();
    EXPECT_EQ(STAlertFrame::m_pThis->GetTab(), E_STAlertFrameTab::Shop);
    game.screenshot(steps.shot("sandtable_alert_shop"));
    game.tap(STAlertFrame::m_pThis, "SubMitCanvas");
    game.waitUntil([] { return IsShown(ST_EventShopFrame::m_pThis); }, 10);
    game.run(1);
    game.screenshot(steps.shot("sandtable_shop"));
    EXPECT_GT(GetMainPlayer()->GetSTShopRemainTime(), 0);

    const MSG_RESP_UPDATERANDOMSHOPINFO& goods = Table().GetEventShop();
    int slot = -1;
    // No break, so the last unbought slot priced in blue essence wins; -1 remains if there is
    // none.
    for (int index = 0; index < goods.count; ++index)
        if (goods.slots[index].priceKind == kBlueEssencePrice && !goods.slots[index].bought) slot = index;
    ASSERT_GE(slot, 0) << "the merchant sells for blue essence";
    auto* list = Controls(ST_EventShopFrame::m_pThis->GetFrame()).Find<D_ListBox>("MainCanvas.SubListBox");
    ASSERT_NE(list, nullptr);
    // A list row holds two goods, the even slot in ItemCanvas_2 and the odd one in ItemCanvas_1.
    // Slot 4 is ItemCanvas_2 of row 2, slot 5 is ItemCanvas_1 of the same row.
    game.tap(Controls(list->Data(slot / 2)).Find(slot % 2 == 0 ? "ItemCanvas_2" : "ItemCanvas_1"));
    game.run(0.5);
    game.screenshot(steps.shot("sandtable_shop_item"));
    sandtable::Steps::expectShadeCoversWindow(ST_EventShopFrame::m_pThis);
    const int item = goods.slots[slot].itemId;
    const uint32_t essence = GetMainPlayer()->GetBlueEssence();
    // The slot's price is for one piece: 3 pieces at 20 cost 60.
    const uint32_t price = static_cast<uint32_t>(goods.slots[slot].price) * goods.slots[slot].count;
    game.tap(ST_EventShopFrame::m_pThis, "CanvasPop.ComfirmBtn");
    game.run(1.5);
    EXPECT_EQ(goods.slots[slot].bought, 1);
    EXPECT_EQ(GetMainPlayer()->GetBlueEssence(), essence - price);
    expectBagAsOnServer(item);
    game.screenshot(steps.shot("sandtable_shop_bought"));

    // A good for gold, with too little gold: the spend dialog prices the shortfall in gems, and the server takes both.
    int gold = -1;
    for (int index = 0; index < goods.count; ++index)
        if (goods.slots[index].priceKind == kGoldPrice) gold = index;
    ASSERT_GE(gold, 0) << "the merchant always sells for gold";
    // Half the cost, rounded down, is less than any cost above zero: for 4001 the account gets
    // 2000 and is 2001 short. The gems are set to a known 500 so that spending them shows below.
    const int goldPrice = goods.slots[gold].price * goods.slots[gold].count;
    game.withAccount([goldPrice](server::Account& account) {
        server::setBalance(account, Currency::Money, goldPrice / 2);
        server::setBalance(account, Currency::Credit, 500);
    });
    // Gives the client time to learn the new balances before the good is opened, as the label's
    // colour is checked against them.
    game.run(1);
    game.tap(Controls(list->Data(gold / 2)).Find(gold % 2 == 0 ? "ItemCanvas_2" : "ItemCanvas_1"));
    game.run(0.5);
    EXPECT_EQ(Controls(ST_EventShopFrame::m_pThis->GetFrame()).Find<D_Label>("CanvasPop.ComfirmBtn.NumLabel")->GetColor(), engine::kRed)
        << "too little gold";
    game.tap(ST_EventShopFrame::m_pThis, "CanvasPop.ComfirmBtn");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); }, 10);
    game.run(0.5);
    game.screenshot(steps.shot("sandtable_shop_gold_short"));
    game.tap(PayAlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    // The purchase is complete only when the slot is marked as bought; the balances are read after
    // that.
    game.waitUntil([&goods, gold] { return goods.slots[gold].bought == 1; }, 10);
    game.run(1.5);
    // Starts at -1 so that the check for zero gold can't pass on an unread balance.
    int money = -1;
    int gems = -1;
    game.withAccount([&](server::Account& account) {
        money = server::balance(account, Currency::Money);
        gems = server::balance(account, Currency::Credit);
    });
    // All the gold held goes into the purchase and gems cover the rest, so nothing is left of it.
    EXPECT_EQ(money, 0);
    EXPECT_LT(gems, 500);
    EXPECT_EQ(GetMainPlayer()->GetMoney(), money);
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems);
    expectBagAsOnServer(goods.slots[gold].itemId);
}

// The suffix names the test instance as well as its screenshots, so it has to differ between the
// two option sets and suit a test name.
INSTANTIATE_TEST_SUITE_P(Windows, SandTableShop,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) { return info.param.shotSuffix(); });

}  // namespace
