/*
 * Checks the rules of the item bag and the shops through the single CItemMgr. Most tests put items
 * in the bag with hold, which plays the server's update message, while the first changes the
 * server's account and waits for the client to catch up. Limits depend on the player's money and
 * honour and on the slots in use, so a test sets these before it asks for a verdict. Steps within
 * a test build on the bag left by the earlier ones.
 */
#include "Data/Records/Item.h"
#include "Data/Text.h"
#include "Model/CItemMgr.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Bag.h"
#include "UIKit/AlertFrame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

enum ItemId : uint16_t {
    kPrimer = 1,
    kGoldPouch = 10,
    kHonorMedal = 14,  // 200 honour
    kTalentCard = 51,
    kHourglass = 54,
    kPatronsChest = 70,  // a hero, and more
    kRations = 86,
    kSettlersPack = 101,  // two primers, and more
    kRune = 1111,
    kHeroCard = 20211,
};

class Items : public ModelTest {
protected:
    // The message carries the total held, not a gain: a second call for the same item overwrites
    // its count, and a count of 0 removes the item.
    static void hold(uint16_t itemId, uint16_t count) { Receive(MSG_RESP_UPDATE_ITEM{.item = {itemId, count}}); }
    // Every pass uses a new id, so each item takes a slot of its own instead of joining a stack.
    // Items that a test needs must be held before this, since no slot is left afterwards.
    void fillBag() {
        for (uint16_t unknown = 60000; items.GetEmptyItemGridNum() > 0; ++unknown) hold(unknown, 1);
    }

    CItemMgr& items = *CItemMgr::Instance();
};

TEST_F(Items, UsingOneGoesThroughTheServer) {
    game.withAccount([](server::Account& account) { ASSERT_TRUE(server::giveItems(account, {{kHonorMedal, 3}})); });
    game.waitUntil([&] { return items.GetItemNumByID(kHonorMedal) == 3; });
    items.BatchUseItem(kHonorMedal, 2);
    // Two medals at 200 honour each give 400 and leave one of three. The reply comes later, so
    // both values are waited for together.
    game.waitUntil([&] { return player.GetHonorPoint() == 400 && items.GetItemNumByID(kHonorMedal) == 1; });
}

TEST_F(Items, StacksAreCutAndNewOnesMarked) {
    hold(kPrimer, 5000);
    EXPECT_EQ(items.GetItemNumByID(kPrimer), 999);
    EXPECT_THAT(items.GetNewItems(), ElementsAre(kPrimer));
    EXPECT_TRUE(items.CheckItemIsFull(kPrimer, 1, nullptr));
    // The whole stack of 999 takes a single slot, which leaves 39 of 40.
    EXPECT_EQ(items.GetEmptyItemGridNum(), 39);
    hold(kPrimer, 0);
    EXPECT_THAT(items.GetItems(), IsEmpty());
    EXPECT_THAT(items.GetNewItems(), IsEmpty());
}

TEST_F(Items, FiveSlotsMaySpanTwoPriceSteps) {
    // Each row gives the slots already unlocked, the price and the slots offered. The first five
    // cost 5 each and the next ones 10, so from 3 unlocked it is two at 5 and three at 10, or 40.
    // At 58 only two remain before the end at 60.
    for (const auto& [unlocked, price, slots] :
         {std::array{0, 25, 5}, {3, 2 * 5 + 3 * 10, 5}, {58, 120, 2}, {60, 0, 0}}) {
        items.SetUnlockedItemGridNum(unlocked);
        int offered = -1;
        EXPECT_EQ(items.GetUnlockedItemGridCost(offered), price);
        EXPECT_EQ(offered, slots);
    }
    items.ReqUnLockItemGrid(nullptr);
    EXPECT_EQ(game.toast(), GetTextInfo(42058));
}

TEST_F(Items, UseIsCheckedAgainstEveryLimit) {
    using enum ItemUseError;
    player.SetMoney(player.GetMaxMoney());
    const std::pair<uint16_t, ItemUseError> cases[] = {
        {kHonorMedal, None},
        {kGoldPouch, MoneyFull},
        {kHeroCard, HeroSlotsFull},
        {kRations, SandTableClosed},
        {kRune, BagFull},
        {59999, UnknownItem},
        {kPatronsChest, ItemUseError{103}},
        {kSettlersPack, ItemUseError{104}},
    };
    // The cases go in before the bag is filled, or they would find no slot. The medal still passes
    // with full money and a full bag, because its use needs neither.
    for (const auto& [itemId, error] : cases) hold(itemId, 1);
    fillBag();
    for (const auto& [itemId, error] : cases) EXPECT_EQ(items.CheckUseItemValid(itemId), error) << itemId;
    EXPECT_EQ(items.CheckUseItemValid(kPrimer), NotHeld);
}

TEST_F(Items, DailyItemsReturnWithTheNewDay) {
    hold(kHourglass, 9);
    for (int i = 0; i < 3; ++i) {
        // The result is the number held, not the uses left today: it is still nine before the
        // third and last use.
        EXPECT_EQ(items.CanUseItem(kHourglass), 9);
        items.ConfirmUseFromAlert({-1, kHourglass});
    }
    EXPECT_EQ(items.CheckUseItemValid(kHourglass), ItemUseError::UsedUpToday);
    items.RespItemUseLimit(1);
    Receive(MSG_RESP_INITDAILYDATA{});
    EXPECT_EQ(items.CanUseItem(kHourglass), 9);
    EXPECT_TRUE(items.IsItemUseUnLimit(53));
}

TEST_F(Items, BatchesStopAtAFullStore) {
    hold(kHonorMedal, 50);
    player.SetHonorPoint(4'999'300);
    // Three medals bring the honour to 4,999,900 and the fourth to 5,000,100. The batch includes
    // the use that reaches the limit and stops there, far below the 50 held.
    EXPECT_EQ(items.CheckBatchUseItem(kHonorMedal), 4);
    player.SetMoney(player.GetMaxMoney());
    EXPECT_EQ(items.CheckBatchSoldItem(kHonorMedal, true), CItemMgr::kNo);
    EXPECT_THAT(game.toast(), HasSubstr(GetTextInfo(1643)));
}

TEST_F(Items, PacksOpenTenAtATimeWhenTheirContentsFit) {
    hold(kSettlersPack, 25);
    EXPECT_EQ(items.CheckBatchOpenGift(kSettlersPack), 10);
    hold(kPrimer, 990);
    // Ten packs would add 20 primers to 990 and pass the stack limit of 999. The whole batch is
    // refused, not cut down to the four packs that would fit.
    EXPECT_EQ(items.CheckBatchOpenGift(kSettlersPack), CItemMgr::kNo);
    Receive(MSG_RESP_GETITEM_GIFTEX{
        .itemCount = 1, .heroCount = 1, .items = {{kPrimer, 2}}, .heroes = {{.baseId = 211, .heroId = 9}}});
    // Gifts are added to what is held, 990 + 2, unlike the update message that hold sends, which
    // sets the total.
    EXPECT_EQ(items.GetItemNumByID(kPrimer), 992);
    EXPECT_NE(player.GetHeroById(9), nullptr);
}

TEST_F(Items, ShopsKeepTheirOwnOffersAndTerms) {
    using enum PROPS_SHOP_TYPE;
    Receive(MSG_RESP_SHOPITEMINFO{
        .offerCount = 1, .refreshCost = 20, .offers = {{kPrimer, 4}}, .best3OfferCount = 1, .best3Offers = {{2, 1}}});
    // The 4 is the index carried by the offer, not its place in the list, where it comes first.
    // Best3 has only an offer with index 1, so the same index finds nothing there.
    EXPECT_EQ(items.GetShopItemByIndex(Item, 4)->itemId, kPrimer);
    EXPECT_EQ(items.GetShopItemByIndex(Best3, 4), nullptr);
    EXPECT_EQ(items.GetRefreshCreditNum(Item), 20);
    EXPECT_EQ(items.GetGoodsDBInfo(Item, kPrimer)->price, 10);
    EXPECT_EQ(items.GetGoodsDBInfo(Crystal, kPrimer)->price, 1000);
    EXPECT_FALSE(items.GetGoodsDBInfo(Best3, kPrimer));
    EXPECT_FALSE(items.IsShopPropsNumLimit(Best3));
    Receive(MSG_RESP_UPDATE_WATER_SHOP{.score = 1499});
    EXPECT_EQ(items.GetCrystalShopPickHeroCount(), 2);
}

TEST_F(Items, HelpOffersAnItemBeforeGems) {
    hold(kTalentCard, 1);
    // With one card held, a list of two opens no alert while a list of one does.
    FunctionHelp::WantToDo(FHELP_TYPE::RefreshTalent, std::vector{1, 2}, nullptr);
    EXPECT_FALSE(IsShown(AlertFrame::m_pThis));
    FunctionHelp::WantToDo(FHELP_TYPE::RefreshTalent, std::vector{1}, nullptr);
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::UseItem));
    // The alert closes only for the item it is offering, so the hourglass leaves it open for the
    // next call.
    EXPECT_FALSE(items.CloseUseItemAlertFrame(kHourglass));
    EXPECT_TRUE(items.CloseUseItemAlertFrame(kTalentCard));
}

}  // namespace
