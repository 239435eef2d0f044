// The sand table's merchant, which every other advanced event brings, and its fields' upgrades: the goods arrive
// before the news, each is sold once for its count times its price while the merchant stays, and a refused purchase
// restates the goods; a field grows no higher than the table.
#include <algorithm>

#include "Net/Messages/SandTable.h"
#include "Server/Features/Gems.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kWell = 2;  // a resource field of the first ring
constexpr uint8_t kShopCloses = 3;

class ServerSandTableShop : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        answersTo(MSG_REQUEST_SANDTABLEINFO{});
    }
    // The next advanced event, walked onto; the answers to setting it off.
    std::vector<uint16_t> setOffAdvancedEvent() {
        player.inbox.clear();
        pass(with([](Account& account) { return account.world().options().sandTableAdvancedEventSeconds; }) + 1);
        const auto event = player.await<MSG_RESP_UPDATEADVANCEDEVENT>();
        ask<MSG_RESP_SP_INFO>(MSG_REQUEST_MOVEPLOTPOINT{.cellId = event.eventCellId});
        return answersTo(MSG_REQUEST_ADVANCEDEVENTTRIGGER{.kind = 0, .cellId = event.eventCellId});
    }
    // Past the chest that the first advanced event brings, opened whole, and onto the merchant.
    void meetTheMerchant() {
        setOffAdvancedEvent();
        setBalanceOf(Currency::BlueEssence, 10000);
        for (uint8_t box = 0; box < 3; ++box) ask<MSG_RESP_CHESTOPEN>(MSG_REQUEST_CHESTOPEN{.box = box});
        ask<MSG_RESP_SP_INFO>(MSG_REQUEST_MOVEPLOTPOINT{.cellId = kWell});
        arrival = setOffAdvancedEvent();
        goods = player.await<MSG_RESP_UPDATERANDOMSHOPINFO>();
    }
    int slotPricedIn(uint16_t kind) const {
        for (int slot = 0; slot < goods.count; ++slot)
            if (goods.slots[slot].priceKind == kind) return slot;
        return -1;
    }

    std::vector<uint16_t> arrival;
    MSG_RESP_UPDATERANDOMSHOPINFO goods{};
};

TEST_F(ServerSandTableShop, TheMerchantComesAfterTheChestWithItsGoodsBeforeTheNews) {
    meetTheMerchant();
    std::erase_if(arrival, [](uint16_t id) { return id < 2100 || id > 2199; });
    EXPECT_EQ(arrival, (std::vector<uint16_t>{2155, 2140, 2137, 2139}));
    EXPECT_EQ(goods.count, 6);
    const auto trigger = player.await<MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER>();
    EXPECT_EQ(trigger.result, 2) << "bit 1: the merchant";
    const auto info = ask<MSG_RESP_SANDSHOPINFO>(MSG_REQUEST_SANDSHOPINFO{});
    EXPECT_GT(info.endTime, 0u);
    EXPECT_EQ(info.goods[0].itemId, goods.slots[0].itemId);
}

// Gold and crystal that the player lacks are made up with gems, at the price the spend dialog shows, or nothing is
// bought.
TEST_F(ServerSandTableShop, TheMerchantTakesGoldAndCrystalAndGemsMakeUpTheShortfall) {
    meetTheMerchant();
    struct Case {
        Currency currency;
        uint16_t priceKind;
    };
    for (const Case c : {Case{Currency::Money, 4}, Case{Currency::Crystal, 5}}) {
        const int slot = slotPricedIn(c.priceKind);
        ASSERT_GE(slot, 0) << "the merchant always brings a good for each";
        const EventShopSlot good = goods.slots[slot];
        const int price = good.price * good.count;
        const int short_ = price / 4;
        const int gems = with([&](Account&) { return gemsForResource(short_); });
        ASSERT_GT(gems, 0);

        // Too few gems for the shortfall: nothing changes hands.
        setBalanceOf(c.currency, price - short_);
        setBalanceOf(Currency::Credit, gems - 1);
        const int held = this->held(good.itemId);
        EXPECT_EQ(ask<MSG_RESP_UPDATERANDOMSHOPINFO>(MSG_REQUEST_RANDOMSHOPBUYITEM{.slot = slot}).slots[slot].bought, 0);
        EXPECT_EQ(balanceOf(c.currency), price - short_);
        EXPECT_EQ(this->held(good.itemId), held);

        setBalanceOf(Currency::Credit, gems + 10);
        EXPECT_EQ(ask<MSG_RESP_UPDATERANDOMSHOPINFO>(MSG_REQUEST_RANDOMSHOPBUYITEM{.slot = slot}).slots[slot].bought, 1);
        EXPECT_EQ(balanceOf(c.currency), 0);
        EXPECT_EQ(balanceOf(Currency::Credit), 10);
        EXPECT_EQ(this->held(good.itemId), held + good.count);
    }
}

TEST_F(ServerSandTableShop, AGoodIsSoldOnceForItsCountTimesItsPriceAndOnlyWhileTheMerchantStays) {
    meetTheMerchant();
    const int slot = slotPricedIn(2);
    ASSERT_GE(slot, 0);
    const EventShopSlot good = goods.slots[slot];
    const int price = good.price * good.count;
    const int before = held(good.itemId);

    struct Case {
        const char* what;
        int essence;
        bool sold;
    };
    for (const Case& c : {Case{"too little essence", price - 1, false}, Case{"enough", price, true},
                          Case{"sold already", price, true}}) {
        setBalanceOf(Currency::BlueEssence, c.essence);
        const auto after = ask<MSG_RESP_UPDATERANDOMSHOPINFO>(MSG_REQUEST_RANDOMSHOPBUYITEM{.slot = slot});
        EXPECT_EQ(after.slots[slot].bought, c.sold) << c.what;
    }
    EXPECT_EQ(held(good.itemId), before + good.count) << "once";
    EXPECT_EQ(balanceOf(Currency::BlueEssence), price) << "the second purchase took nothing";

    // No slot past the goods, and nothing once the merchant has gone.
    EXPECT_EQ(ask<MSG_RESP_UPDATERANDOMSHOPINFO>(MSG_REQUEST_RANDOMSHOPBUYITEM{.slot = 6}).count, 6);
    const int other = (slot + 1) % 6;
    const int otherHeld = held(goods.slots[other].itemId);
    answersTo(MSG_REQUEST_ADVANCEDEVENTTRIGGER{.kind = kShopCloses, .cellId = 0xFFFF});
    setBalanceOf(Currency::Credit, 10000);
    setBalanceOf(Currency::RedEssence, 10000);
    setBalanceOf(Currency::BlueEssence, 10000);
    const auto closed = ask<MSG_RESP_UPDATERANDOMSHOPINFO>(MSG_REQUEST_RANDOMSHOPBUYITEM{.slot = other});
    EXPECT_EQ(closed.count, 0);
    EXPECT_EQ(held(goods.slots[other].itemId), otherHeld);
}

TEST_F(ServerSandTableShop, AFieldGrowsNoHigherThanTheTableNorWithoutItsRedEssence) {
    setBalanceOf(Currency::RedEssence, 10000);
    struct Case {
        int cell;
        const char* why;
    };
    for (const Case& c : {Case{kWell, "the table is at level 1"}, Case{4, "no resource field there"},
                          Case{80, "not open yet"}}) {
        const auto after = ask<MSG_RESP_UPGRADESANDTABLERESBUILD>(MSG_REQUEST_UPGRADESANDTABLEBUILDING{.cellId = c.cell});
        EXPECT_EQ(after.cellId, c.cell) << c.why;
        EXPECT_EQ(after.level, c.cell == kWell ? 1 : 0) << c.why;
    }
    EXPECT_EQ(balanceOf(Currency::RedEssence), 10000);
}

}  // namespace
}  // namespace server
