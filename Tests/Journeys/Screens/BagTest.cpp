// The bag, the gift packs that open in it, the reward reveal, and the item shop's lottery.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "App/Format.h"
#include "App/Settings.h"
#include "Data/Records/Building.h"
#include "Data/Records/Item.h"
#include "Data/Text.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/ItemRules.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Vip.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/ShopSteps.h"
#include "Support/Store.h"
#include "Support/TextFit.h"
#include "UI/City/BagFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/GiftBagFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/RewardRoom.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Shop/VipLeveUpFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kGoldPouch = 10;
constexpr int kTome = 2;
constexpr int kNameScroll = 48;
constexpr int kSettlersPack = 101;
constexpr int kBuildersPack = 102;
constexpr uint8_t kJewelHouseId = 26;
constexpr int kGemsOfAnOldBuyer = 10'000'000;

// A new city with an item house beside its keep, and a few things in the bag.
void SetUpTheHouse(const DriverOptions& options, bool jewelHouse, bool oldBuyer) {
    Driver game(options);
    game.enterCity();
    game.withAccount([jewelHouse, oldBuyer](server::Account& account) {
        server::Building house;
        house.baseId = kItemHouse;
        house.level = 1;
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        house.x = centre.x;
        house.y = centre.y;
        while (!server::city::standsFree(account, house)) ++house.x;
        server::city::addBuilding(account, house);
        if (jewelHouse) {  // with the item house, what rewards of items need
            server::Building jewels = house;
            jewels.baseId = kJewelHouseId;
            while (!server::city::standsFree(account, jewels)) ++jewels.x;
            server::city::addBuilding(account, jewels);
        }
        EXPECT_TRUE(server::giveItems(
            account, {{kGoldPouch, 30}, {kTome, 3}, {kNameScroll, 1}, {kSettlersPack, 12}, {kBuildersPack, 1}}));
        // A buyer of old, at the top VIP level: a purchase here raises no level, whose pop-up would take the screen.
        if (oldBuyer) server::countPurchase(account, kGemsOfAnOldBuyer);
    });
    game.run(1);
}

class Bag : public testing::Test {
protected:
    void enter(DriverOptions options = {}, bool jewelHouse = false, bool oldBuyer = true) {
        m_options = options;
        InNewProcess([&] { SetUpTheHouse(options, jewelHouse, oldBuyer); });
        game = std::make_unique<Driver>(options);
        game->enterCity();
    }

    void tap(const BaseFrame* screen, std::string_view path) {
        game->tap(screen, path);
        game->run(0.5);
    }

    void openBag() {
        const Building* house = GetMainPlayer()->GetBuildingByBaseId(kItemHouse);
        ASSERT_TRUE(house);
        game->tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + 1, house->GetPosY() + 1));
        game->run(1);
        tap(GameFrame::Instance(), "ButtomCanvas.FunctionBtn");
        bag = BagFrame::m_pThis;
        ASSERT_TRUE(IsShown(bag));
    }

    // The cell of the grid that shows the item.
    D_ItemCanvas* cellOf(uint16_t itemId) {
        auto* list = bag->ui().Find<D_ListBox>("Body.Grid.ListBoxItem");
        for (int row = 0; list && row < list->Count(); ++row) {
            for (int column = 1; column <= 4; ++column) {
                auto* cell = Controls(list->Data(row)).Find<D_ItemCanvas>("CanvasItem_" + std::to_string(column));
                if (cell && cell->isVisible() && cell->GetItemId() == itemId) return cell;
            }
        }
        return nullptr;
    }

    void select(uint16_t itemId) {
        D_ItemCanvas* cell = cellOf(itemId);
        ASSERT_TRUE(cell) << itemId;
        game->tap(cell);
        game->run(0.3);
        ASSERT_EQ(bag->GetSelectedItem(), itemId);
    }

    void completePurchase() { CompletePurchase(*game); }

    std::string shot(const std::string& name) {
        return name + "_" + m_options.language + "_" + std::to_string(m_options.width);
    }

    DriverOptions m_options;
    std::unique_ptr<Driver> game;
    BagFrame* bag = nullptr;
};

// The shops' words in the window's language, as a buyer reads them.
struct ShopWindow {
    DriverOptions options;
    std::string giftBagPrice, crate, cratePrice, leftToBuy, newPacksIn, pack;
};

class Bought : public Bag, public testing::WithParamInterface<ShopWindow> {};

TEST_F(Bag, SellingAStackPaysForEveryItem) {
    enter();
    openBag();
    game->screenshot(shot("bag"));
    select(kGoldPouch);
    const int64_t moneyBefore = GetMainPlayer()->GetMoney();
    tap(bag, "Body.InfoCanvas.SellCanvas");
    ASSERT_TRUE(bag->ui().Find("CanvasPop")->isVisible());
    // Every button of the dialog says what it does.
    EXPECT_EQ(Driver::text(bag, "CanvasPop.CanvasMain.tomaxBtn.Label"), GetTextInfo(TextId{173940}));
    tap(bag, "CanvasPop.CanvasMain.tomaxBtn");
    EXPECT_EQ(Driver::text(bag, "CanvasPop.CanvasMain.haveNum"), "30");
    game->screenshot(shot("bag_sell"));
    tap(bag, "CanvasPop.CanvasMain.ComfirmBtn");
    game->waitUntil([] { return CItemMgr::Instance()->GetItemNumByID(kGoldPouch) == 0; });
    EXPECT_EQ(GetMainPlayer()->GetMoney(), moneyBefore + 30 * 100);
    ASSERT_TRUE(IsShown(ItemInfoAlertFrame::m_pThis));
    game->screenshot(shot("bag_sold"));
}

TEST_F(Bag, ANameScrollFromTheShopIsPaidForInGemsAndLandsInTheBag) {
    constexpr uint16_t kNameScroll = 48;
    enter();
    GetMainPlayer()->SetName("Ada");  // only a named player is offered one
    OpenShopTab(*game, kShopTreasure);
    auto* list = ShopFrame::m_pThis->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
    std::optional<Controls> scroll;
    for (int row = 0; list && row < list->Count() && !scroll; ++row) {
        for (const char* half : {"ItemCanvas_1", "ItemCanvas_2"}) {
            const Controls cell = Controls(list->Data(row)).In(half).In("ItemCreateCanvas_2");
            if (cell.Find("")->IsVisibleEx() && cell.GetText("Canvs_Top.Label_1") == "Name Scroll") scroll = cell;
        }
        if (scroll) list->AdjustViewAtPos(row);
    }
    ASSERT_TRUE(scroll);
    game->run(0.5);

    const int gems = GetMainPlayer()->GetCredit();
    const int held = CItemMgr::Instance()->GetItemNumByID(kNameScroll);
    game->tap(scroll->Find(""));
    game->run(0.5);
    if (PayAlertFrame::Instance()->IsShowing(E_PayAlertType::FillStorageByItem))
        tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game->waitUntil([&] { return CItemMgr::Instance()->GetItemNumByID(kNameScroll) == held + 1; });
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems - 200);
    game->screenshot(shot("shop_name_scroll"));
}

TEST_P(Bought, GemsAndAGiftBagComeFromTheLocalStore) {
    const ShopWindow& window = GetParam();
    enter(window.options);
    const int gems = GetMainPlayer()->GetCredit();
    OpenShopTab(*game, kShopTreasure);
    const Controls pack = FirstTreasurePack();
    ASSERT_TRUE(pack);
    game->tap(pack.Find("ItemCreateCanvas_1"));
    completePurchase();
    game->waitUntil([&] { return GetMainPlayer()->GetCredit() == gems + 100; });  // the cheapest pack
    tap(ShopFrame::m_pThis, "CloseImg");
    // Back home, the purchase is confirmed.
    game->waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice); });
    tap(AlertFrame::m_pThis, "CloseImg");

    game->waitUntil([] { return Driver::find(GameFrame::Instance(), "GiftBagCanvas")->IsVisibleEx(); });
    game->screenshot(shot("hud_gift_bag"));
    tap(GameFrame::Instance(), "GiftBagCanvas");
    GiftBagFrame* bag = GiftBagFrame::m_pThis;
    ASSERT_TRUE(IsShown(bag));
    EXPECT_EQ(Driver::text(bag, "MainCanvas.ButtomCanvas.BtnCanvas.Label_2"), window.giftBagPrice);
    auto* goods = bag->ui().Find<D_ListBox>("MainCanvas.Goods.ListBox");
    ASSERT_EQ(goods->Count(), 2);  // the gems and three packs
    // Each is named on its face, before the player turns it over.
    const std::vector<std::string> faces = ShownTexts(bag->GetFrame()->GetRoot());
    for (const uint16_t item : {uint16_t{3001}, uint16_t{kSettlersPack}, uint16_t{kBuildersPack}})
        EXPECT_THAT(faces, testing::Contains(GetTextInfo(CItemMgr::GetItemDBInfo(item)->NameId))) << item;
    game->screenshot(shot("gift_bag_faces"));
    tap(bag, "MainCanvas.Goods.ListBox");
    game->tap(Controls(goods->Data(0)).Find("ItemCanvas_2.ItemCanvas"));
    game->run(0.5);
    EXPECT_TRUE(Controls(goods->Data(0)).Find("ItemCanvas_2.InfoCanvas")->isVisible());
    game->screenshot(shot("gift_bag"));
    const int packs = CItemMgr::Instance()->GetItemNumByID(kSettlersPack);
    tap(bag, "MainCanvas.ButtomCanvas.BtnCanvas");
    completePurchase();
    game->waitUntil([&] { return CItemMgr::Instance()->GetItemNumByID(kSettlersPack) == packs + 2; });
    game->waitUntil([] { return !Driver::find(GameFrame::Instance(), "GiftBagCanvas")->IsVisibleEx(); });
    // What the bag brought is revealed, its gems and its packs by name, before the thanks for the gems.
    GetRewardFrame* reward = nullptr;
    game->waitUntil([&] {
        reward = GetRewardFrame::m_pThis;
        return reward && reward->IsShow() && reward->GetState() == GetRewardFrame::State::AllShown;
    });
    const std::vector<std::string> shown = ShownTexts(reward->GetFrame()->GetRoot());
    for (const uint16_t item : {uint16_t{3001}, uint16_t{kSettlersPack}})
        EXPECT_THAT(shown, testing::Contains(GetTextInfo(CItemMgr::GetItemDBInfo(item)->NameId))) << item;
    EXPECT_FALSE(AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::CountNotice)) << "over the reveal";
    game->screenshot(shot("gift_bag_reward"));
    tap(reward, "ExitBtn");
    game->waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice); });
    game->screenshot(shot("gift_bag_thanks"));
    tap(AlertFrame::m_pThis, "CloseImg");
}

TEST_P(Bought, ARefillPackFromTheGiftShopIsRevealedAndItsPacksOpenSeveralAtOnce) {
    const ShopWindow& window = GetParam();
    enter(window.options, true);
    game->waitUntil([] { return GetMainPlayer()->GetRefillpacksActivityEndTime() > 0; });
    tap(GameFrame::Instance(), "GiftShopCanvas");
    GiftShopFrame* shop = GiftShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    auto* packs = shop->ui().Find<D_ListBox>("CanvasGift.ListBox");
    ASSERT_EQ(packs->Count(), 4);
    const auto title = [&](int row) { return Controls(packs->Data(row)).GetText("GiftItem.LabelTitle"); };
    EXPECT_EQ(title(0), window.crate);  // the cheapest first
    EXPECT_EQ(Controls(packs->Data(0)).GetText("GiftItem.CanvasBtn.Label"), window.cratePrice);
    EXPECT_EQ(Controls(packs->Data(0)).GetText("GiftItem.LabelRemainCount"), window.leftToBuy + "3");
    EXPECT_TRUE(Driver::text(shop, "LabelUpdate").starts_with(window.newPacksIn));
    game->screenshot(shot("gift_shop"));

    game->tap(Controls(packs->Data(0)).Find("GiftItem.CanvasItems.ItemCanvs_2"));
    game->run(0.5);
    ASSERT_TRUE(shop->ui().Find("ItemInfoAlert")->isVisible());
    EXPECT_EQ(Driver::text(shop, "ItemInfoAlert.CanvasMain.NameLabel"), window.pack);
    // Read from the right, the held count and the limit in its words run as one, the held count first.
    const std::string atMost = Format(GetTextInfo(TextId{175560}), 999);
    EXPECT_THAT(Driver::text(shop, "ItemInfoAlert.CanvasMain.haveNum"),
                testing::HasSubstr(window.options.language == "ar" ? "12 " + atMost : "12"));
    game->screenshot(shot("gift_shop_item"));
    tap(shop, "ItemInfoAlert.CloseImg");
    EXPECT_FALSE(shop->ui().Find("ItemInfoAlert")->isVisible());

    const int gems = GetMainPlayer()->GetCredit();
    game->tap(Controls(packs->Data(0)).Find("GiftItem.CanvasBtn"));
    completePurchase();
    GetRewardFrame* reward = nullptr;
    game->waitUntil([&] {
        reward = GetRewardFrame::m_pThis;
        return reward && reward->GetState() == GetRewardFrame::State::AllShown;
    });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 15);
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems + 100);
    game->screenshot(shot("gift_shop_reward"));
    tap(reward, "ExitBtn");
    game->waitUntil([&] { return !reward->IsShow(); });
    // The shop comes back, to buy another; the thanks waits for the city.
    ASSERT_TRUE(IsShown(shop));
    EXPECT_FALSE(AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::CountNotice));
    EXPECT_EQ(Controls(packs->Data(0)).GetText("GiftItem.LabelRemainCount"), window.leftToBuy + "2");
    game->screenshot(shot("gift_shop_after_purchase"));
    tap(shop, "CloseImg");
    game->waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice); });
    tap(AlertFrame::m_pThis, "CloseImg");

    openBag();
    select(kSettlersPack);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    tap(bag, "CanvasPop.CanvasOpenGift.BtnMult");
    game->run(0.5);
    if (AlertFrame::m_pThis && AlertFrame::m_pThis->IsShowing(E_AlertType::OpenPacksPastStores))
        tap(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
    game->waitUntil([&] { return reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 5);
    // The packs are revealed over the bag they were opened in, which comes back after the reveal.
    ExpectDrawnBeneath(*game, bag, reward);
    game->screenshot(shot("bag_packs_reward"));
    tap(reward, "MultGiftExitCa.ExitBtn");
    game->waitUntil([&] { return !reward->IsShow(); });
    EXPECT_TRUE(IsShown(bag)) << "the reveal left the bare city";
}

// A crate that raises the VIP level: the reveal and then the news of the level come over the shop, which comes back
// after both to buy another.
TEST_P(Bought, ACrateThatRaisesTheVipLevelBringsTheShopBackAfterTheNews) {
    const ShopWindow& window = GetParam();
    enter(window.options, true, false);
    ASSERT_EQ(GetMainPlayer()->GetVipLevel(), 0);
    game->waitUntil([] { return GetMainPlayer()->GetRefillpacksActivityEndTime() > 0; });
    tap(GameFrame::Instance(), "GiftShopCanvas");
    GiftShopFrame* shop = GiftShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    auto* packs = shop->ui().Find<D_ListBox>("CanvasGift.ListBox");
    ASSERT_GT(packs->Count(), 0);
    game->tap(Controls(packs->Data(0)).Find("GiftItem.CanvasBtn"));
    completePurchase();
    game->waitUntil([] { return GetMainPlayer()->GetVipLevel() > 0; });
    GetRewardFrame* reward = nullptr;
    game->waitUntil([&] {
        reward = GetRewardFrame::m_pThis;
        return reward && reward->IsShow() && reward->GetState() == GetRewardFrame::State::AllShown;
    });
    ExpectDrawnBeneath(*game, shop, reward);
    tap(reward, "ExitBtn");
    game->waitUntil([] { return IsShown(VipLeveUpFrame::m_pThis); });
    game->run(0.5);
    ExpectDrawnBeneath(*game, shop, VipLeveUpFrame::m_pThis);
    game->screenshot(shot("crate_vip_level_over_the_shop"));
    tap(VipLeveUpFrame::m_pThis, "CanvasInfo.MulBtnCanvas.BtnCanvas2");
    game->run(0.5);
    ASSERT_TRUE(IsShown(shop)) << "the news of the level left the bare city";
    EXPECT_EQ(Controls(packs->Data(0)).GetText("GiftItem.LabelRemainCount"), window.leftToBuy + "2");
    game->screenshot(shot("crate_shop_after_the_news"));
    // The thanks waits for the city.
    tap(shop, "CloseImg");
    game->waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::CountNotice); });
}

// The shop's words in English, in a window of this size.
ShopWindow InEnglish(DriverOptions window) {
    return {window, "USD: 4.99", "Settler's Crate", "USD: 1.99", "Left to buy: ", "New packs in: ", "Settler's Pack"};
}

INSTANTIATE_TEST_SUITE_P(Windows, Bought,
                         testing::Values(InEnglish({.width = 1024, .height = 768}),
                                         InEnglish({.width = 1280, .height = 720}),
                                         ShopWindow{{.width = 1024, .height = 768, .language = "ar"},
                                                    "دولار: 4.99",
                                                    "صندوق المستوطن",
                                                    "دولار: 1.99",
                                                    "المتبقي للشراء: ",
                                                    "حزم جديدة بعد: ",
                                                    "حزمة المستوطن"}),
                         [](const auto& info) { return info.param.options.shotSuffix(); });

TEST_F(Bag, PacksOpenSeveralAtOnceAndARewardTellsWhatItIs) {
    enter({.width = 1280, .height = 720, .language = "ar"});
    openBag();
    select(kSettlersPack);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    EXPECT_EQ(Driver::text(bag, "CanvasPop.CanvasOpenGift.haveNum"), "x12");
    // The dialog names the pack that it opens.
    EXPECT_EQ(Driver::text(bag, "CanvasPop.CanvasOpenGift.NameLabel"), "حزمة المستوطن");
    EXPECT_THAT(ShrunkTexts(Driver::find(bag, "CanvasPop.CanvasOpenGift")), testing::IsEmpty());
    game->screenshot(shot("bag_open_packs"));
    // Ten packs hold more gold and crystal than the stores have room for: a question names what would be left
    // behind before anything is opened, and closing it opens nothing.
    const Player& player = *GetMainPlayer();
    const int goldRoom = player.GetMaxMoney() - player.GetMoney();
    const int crystalRoom = player.GetMaxCrystal() - player.GetCrystal();
    constexpr int kEachOfTen = 10 * 4000;  // gold, and as much crystal, in ten packs
    tap(bag, "CanvasPop.CanvasOpenGift.BtnMult");
    AlertFrame* alert = AlertFrame::m_pThis;
    game->waitUntil([&] { return alert && alert->IsShowing(E_AlertType::OpenPacksPastStores); });
    EXPECT_EQ(Driver::text(alert, "CanvasMain.TipLabel"),
              Format(GetTextInfo(TextId{173770}), 10, std::string("حزمة المستوطن"), Grouped{kEachOfTen - goldRoom},
                     Grouped{kEachOfTen - crystalRoom}));
    game->screenshot(shot("bag_packs_past_stores"));
    tap(alert, "CloseImg");
    game->run(0.5);
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 12);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    tap(bag, "CanvasPop.CanvasOpenGift.BtnMult");
    game->waitUntil([&] { return alert->IsShowing(E_AlertType::OpenPacksPastStores); });
    tap(alert, "CanvasMain.SubMitCanvas");

    GetRewardFrame* reward = GetRewardFrame::m_pThis;
    game->waitUntil([&] { return reward && reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 2);
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(1), 20);  // two small tomes in each
    EXPECT_TRUE(Driver::find(reward, "LeftBehindLabel")->IsVisibleEx());
    EXPECT_EQ(Driver::text(reward, "LeftBehindLabel"),
              Format(GetTextInfo(TextId{166002}), Grouped{kEachOfTen - goldRoom}, Grouped{kEachOfTen - crystalRoom}));
    EXPECT_EQ(player.GetMoney(), player.GetMaxMoney());
    // The gold and crystal of ten packs are grouped as every count is.
    std::vector<std::string> amounts;
    for (int cell = 1; cell <= GetRewardFrame::kCells; ++cell)
        if (const Controls parts = reward->ui().In("AllItem.CanvasItem_" + std::to_string(cell));
            parts.Find("ResCanvs")->IsVisibleEx())
            amounts.push_back(parts.GetText("ResCanvs.LabelNum"));
    EXPECT_THAT(amounts, testing::ElementsAre("40,000", "40,000"));
    game->screenshot(shot("reward_packs"));
    tap(reward, "AllItem.CanvasItem_1");
    ASSERT_TRUE(reward->ui().Find("ItemInfoAlert")->isVisible());
    game->screenshot(shot("reward_details"));
    game->pressBack();
    game->run(0.3);
    EXPECT_FALSE(reward->ui().Find("ItemInfoAlert")->isVisible());
    EXPECT_TRUE(reward->IsShow());

    tap(reward, "MultGiftExitCa.BtnOnce");
    game->waitUntil([&] { return alert->IsShowing(E_AlertType::OpenPacksPastStores); });
    tap(alert, "CanvasMain.SubMitCanvas");
    game->waitUntil([&] { return reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 1);
    EXPECT_EQ(Driver::text(reward, "LeftBehindLabel"),
              Format(GetTextInfo(TextId{166002}), Grouped{4000}, Grouped{4000}));
    ASSERT_TRUE(Driver::find(reward, "UseExitCa")->IsVisibleEx());  // one left cannot be opened in bulk
    tap(reward, "UseExitCa.ExitBtn");
    game->waitUntil([&] { return IsShown(bag) && !reward->IsShow(); });
}

// Gold that the Treasury cannot hold is named before an item is used, one or several at once, and from the result's
// "Use another"; closing the question uses nothing, and a Treasury with room asks nothing more.
TEST_F(Bag, GoldPastTheTreasuryIsNamedBeforeAPouchIsUsed) {
    constexpr int kPouchGold = 2000;
    enter({.language = "ar"});
    const auto roomFor = [&](int room) {
        game->withAccount([room](server::Account& account) {
            server::setBalance(account, Currency::Money, server::storageCapacity(account, Currency::Money) - room);
        });
        game->run(1);
    };
    roomFor(2500);
    openBag();
    select(kGoldPouch);
    AlertFrame* alert = AlertFrame::Instance();
    const auto question = [&](int count, int lost) {
        return Format(GetTextInfo(TextId{174640}), count, std::string("كيس ذهب"), Grouped{lost});
    };

    // Several at once, from the bag's count dialog.
    tap(bag, "Body.InfoCanvas.GoCanvas");
    ASSERT_TRUE(bag->ui().Find("CanvasPop.CanvasMain")->isVisible());
    tap(bag, "CanvasPop.CanvasMain.plusBtn");
    tap(bag, "CanvasPop.CanvasMain.ComfirmBtn");
    game->waitUntil([&] { return alert->IsShowing(E_AlertType::UseItemPastStore); });
    EXPECT_EQ(Driver::text(alert, "CanvasMain.TipLabel"), question(2, 2 * kPouchGold - 2500));
    EXPECT_EQ(Driver::text(alert, "CanvasMain.SubMitCanvas.Label"), "استخدم رغم ذلك");
    game->screenshot(shot("bag_pouch_past_store"));
    tap(alert, "CloseImg");
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kGoldPouch), 30);

    roomFor(500);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    tap(bag, "CanvasPop.CanvasMain.ComfirmBtn");
    game->waitUntil([&] { return alert->IsShowing(E_AlertType::UseItemPastStore); });
    EXPECT_EQ(Driver::text(alert, "CanvasMain.TipLabel"), question(1, kPouchGold - 500));
    tap(alert, "CanvasMain.SubMitCanvas");
    game->waitUntil([] { return CItemMgr::Instance()->GetItemNumByID(kGoldPouch) == 29; });
    EXPECT_EQ(GetMainPlayer()->GetMoney(), GetMainPlayer()->GetMaxMoney());

    // With the Treasury full, "Use another" is not offered; with room for part, it asks first.
    ItemInfoAlertFrame* result = ItemInfoAlertFrame::m_pThis;
    game->waitUntil([&] { return IsShown(result); });
    // The result says what the Treasury took, not what the pouch holds.
    const auto got = [](int gold) { return Format(GetTextInfo(TextId{42081}), Grouped{gold}); };
    EXPECT_EQ(Driver::text(result, "CanvasInfo.TipLabel"), got(500));
    EXPECT_FALSE(Driver::find(result, "CanvasInfo.ContinueBtn")->isVisible());
    tap(result, "CanvasInfo.ComfirmBtn");
    // Room enough: the pouch is used at once.
    roomFor(5000);
    game->waitUntil([&] { return IsShown(bag); });
    select(kGoldPouch);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    tap(bag, "CanvasPop.CanvasMain.ComfirmBtn");
    game->waitUntil([&] { return IsShown(result) && CItemMgr::Instance()->GetItemNumByID(kGoldPouch) == 28; });
    EXPECT_FALSE(alert->IsShowing(E_AlertType::UseItemPastStore));
    EXPECT_EQ(Driver::text(result, "CanvasInfo.TipLabel"), got(kPouchGold));
    game->screenshot(shot("bag_pouch_used"));
    roomFor(700);
    // The result was written while the Treasury had room; by the next use it has less, and that use asks.
    ASSERT_TRUE(Driver::find(result, "CanvasInfo.ContinueBtn")->isVisible());
    tap(result, "CanvasInfo.ContinueBtn");
    game->waitUntil([&] { return alert->IsShowing(E_AlertType::UseItemPastStore); });
    EXPECT_EQ(Driver::text(alert, "CanvasMain.TipLabel"), question(1, kPouchGold - 700));
    tap(alert, "CloseImg");
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kGoldPouch), 28);
    EXPECT_TRUE(Driver::find(result, "CanvasInfo.ContinueBtn")->IsTouchEnable());

    roomFor(5000);
    tap(result, "CanvasInfo.ContinueBtn");
    game->waitUntil([] { return CItemMgr::Instance()->GetItemNumByID(kGoldPouch) == 27; });
    EXPECT_FALSE(alert->IsShowing(E_AlertType::UseItemPastStore));
}

// The bag is the Trading Post's, and says so; an empty one says what will fill it where an item's details would be.
class EmptyBag : public Bag, public testing::WithParamInterface<DriverOptions> {};

TEST_P(EmptyBag, SaysWhatWillFillIt) {
    enter(GetParam());
    game->withAccount([](server::Account& account) {
        for (const int itemId : {kGoldPouch, kTome, kNameScroll, kSettlersPack, kBuildersPack})
            EXPECT_TRUE(server::takeItem(account, itemId, server::itemCount(account, itemId)));
    });
    game->run(1);
    openBag();
    EXPECT_EQ(Driver::text(bag, "TitleLabel"), GetParam().language == "ar" ? "دار التجارة" : "Trading Post");
    EXPECT_FALSE(Driver::find(bag, "Body.InfoCanvas")->isVisible());
    EXPECT_TRUE(Driver::find(bag, "Body.EmptyLabel")->IsVisibleEx());
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    // The line stands in the column beside the grid, its longest row clear of the grid's frame.
    constexpr float kClear = 8;
    const engine::Rect grid = Driver::find(bag, "Body.Grid")->getWorldBoundingBox();
    const engine::Rect words =
        dynamic_cast<D_Label*>(Driver::find(bag, "Body.EmptyLabel"))->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(words.maxX() + kClear <= grid.minX() || words.minX() >= grid.maxX() + kClear)
        << "the words reach " << words.minX() << "-" << words.maxX() << " beside the grid at " << grid.minX() << "-"
        << grid.maxX();
    game->screenshot(shot("bag_empty"));
}

// A kind's tab emptied while it is open says that it holds nothing of its kind, though the bag holds other things.
TEST_P(EmptyBag, AnEmptiedTabSaysItHoldsNothingOfItsKind) {
    enter(GetParam());
    game->withAccount([](server::Account& account) {
        for (const int itemId : {kGoldPouch, kNameScroll, kSettlersPack})
            EXPECT_TRUE(server::takeItem(account, itemId, server::itemCount(account, itemId)));
    });
    game->run(1);
    openBag();
    // The chosen item's details stand beside the grid, clear of its frame.
    const engine::Rect grid = Driver::find(bag, "Body.Grid")->getWorldBoundingBox();
    const engine::Rect details = Driver::find(bag, "Body.InfoCanvas")->getWorldBoundingBox();
    ASSERT_TRUE(Driver::find(bag, "Body.InfoCanvas")->IsVisibleEx());
    EXPECT_FALSE(details.intersects(grid)) << "the details from " << details.minX() << " to " << details.maxX()
                                           << " over the grid from " << grid.minX() << " to " << grid.maxX();
    tap(bag, "CanvasTab_3");  // the packs
    ASSERT_TRUE(cellOf(kBuildersPack));
    game->withAccount([](server::Account& account) { EXPECT_TRUE(server::takeItem(account, kBuildersPack)); });
    game->waitUntil([&] { return Driver::find(bag, "Body.EmptyLabel")->IsVisibleEx(); });
    EXPECT_EQ(Driver::text(bag, "Body.EmptyLabel"), GetTextInfo(TextId{34548}));
    EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    game->screenshot(shot("bag_packs_emptied"));
    tap(bag, "CanvasTab_1");  // all: the tomes are still there
    EXPECT_FALSE(Driver::find(bag, "Body.EmptyLabel")->IsVisibleEx());
    EXPECT_TRUE(cellOf(kTome));
    // The emptied tab now says so when tapped, in words that stand inside the grid or beside it, not across its frame.
    tap(bag, "CanvasTab_3");
    game->run(0.3);
    EXPECT_GT(ExpectToastsOffTheFrameOf(bag, "Body.Grid"), 0) << "the empty tab says so";
    game->screenshot(shot("bag_empty_tab_said"));
}

INSTANTIATE_TEST_SUITE_P(Windows, EmptyBag,
                         testing::Values(DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

// An item that the bag does not use itself says where it is used, over the button that leads there.
class UsedElsewhere : public Bag, public testing::WithParamInterface<DriverOptions> {};

TEST_P(UsedElsewhere, AnItemThatTheBagDoesNotUseSaysWhereItIsUsed) {
    enter(GetParam());
    openBag();
    const auto where = [&] { return Driver::text(bag, "Body.InfoCanvas.WhereLabel"); };
    const auto shown = [&] { return Driver::find(bag, "Body.InfoCanvas.WhereLabel")->IsVisibleEx(); };
    select(kTome);
    EXPECT_TRUE(shown());
    EXPECT_EQ(where(), Format(GetTextInfo(TextId{175582}), GetTextInfo(TextId{10002}))) << "a hero reads it";
    EXPECT_THAT(ShrunkTexts(Driver::find(bag, "Body.InfoCanvas.WhereLabel")), testing::IsEmpty());
    game->screenshot(shot("bag_used_elsewhere"));
    select(kGoldPouch);
    EXPECT_FALSE(shown()) << "the bag uses a pouch itself";
}

INSTANTIATE_TEST_SUITE_P(Windows, UsedElsewhere,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

TEST_F(Bag, TheNameScrollRenames) {
    enter();
    openBag();
    select(kNameScroll);
    tap(bag, "Body.InfoCanvas.GoCanvas");
    ASSERT_TRUE(Driver::find(bag, "CanvasPop.CanvasChangeName")->IsVisibleEx());
    game->tapAt(Driver::centerOf(Driver::find(bag, "CanvasPop.CanvasChangeName.NameEditBox")));
    game->type("Lady Ember");
    game->screenshot(shot("bag_rename"));
    tap(bag, "CanvasPop.CanvasChangeName.CanvsOK");
    game->waitUntil([] { return GetMainPlayer()->GetName() == "Lady Ember"; });
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kNameScroll), 0);
}

TEST_F(Bag, RegionalTheLotteryDrawsForFreeThenForGems) {
    enter();
    Settings().halvexEdition = true;  // the only edition with the lottery; its login differs, so it starts here
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kItemHouse);
    game->tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + 1, house->GetPosY() + 1));
    game->run(1);
    tap(GameFrame::Instance(), "ButtomCanvas.ItemShopBtn");
    ItemShopFrame* shop = ItemShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    EXPECT_EQ(shop->GetTab(), E_ItemShopFrameTab::Lottery);
    game->waitUntil([] { return CItemMgr::Instance()->GetLotteryTime() == 0; });
    game->run(1.5);
    game->screenshot(shot("lottery"));
    const size_t held = CItemMgr::Instance()->GetItems().size();
    tap(shop, "LotteryCanvas.OnceCanvs.BtnCanvs");

    GetRewardFrame* reward = GetRewardFrame::m_pThis;
    game->waitUntil([&] { return reward && reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_FALSE(shop->IsShow());
    game->screenshot(shot("lottery_reward"));
    EXPECT_GT(CItemMgr::Instance()->GetLotteryTime(), 0);
    const int gems = GetMainPlayer()->GetCredit();
    tap(reward, "ShopExitCa.BuyBtn");
    game->waitUntil([&] { return GetMainPlayer()->GetCredit() == gems - 50; });
    game->waitUntil([&] { return reward->GetState() == GetRewardFrame::State::AllShown; });
    EXPECT_GE(CItemMgr::Instance()->GetItems().size(), held);
    tap(reward, "ShopExitCa.ExitBtn");
    game->waitUntil([&] { return IsShown(shop) && !reward->IsShow(); });

    // The merit shop refuses what the player cannot pay for.
    tap(shop, "CanvasTab_2");
    EXPECT_EQ(shop->GetTab(), E_ItemShopFrameTab::Merit);
    auto* goods = shop->ui().Find<D_ListBox>("SubCanvas.Goods.SubListBox_1");
    ASSERT_TRUE(goods && goods->Count() > 0);
    game->screenshot(shot("merit_shop"));
    game->tap(Controls(goods->Data(0)).Find("ItemCanvas_1"));
    game->run(0.5);
    ASSERT_TRUE(Driver::find(shop, "CanvasPop")->IsVisibleEx());
    game->screenshot(shot("merit_shop_offer"));
    const auto sent = game->requestsOf([&] { game->tap(shop, "CanvasPop.CanvasMain.ComfirmBtn"); });
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Driver::toast(), "You have too little merit.");
    Settings().halvexEdition = false;
}

// The gift bag is an offer, not something waiting to be taken: its button glows as it comes, for a few seconds, and
// then rests while it stays; shown anew when the display comes back, it glows once more.
TEST_F(Bag, TheGiftBagsButtonGlowsAsItComesAndThenRests) {
    game = std::make_unique<Driver>(m_options);
    game->enterCity();
    GameFrame* hud = GameFrame::Instance();
    game->waitUntil([&] { return Driver::find(hud, "GiftBagCanvas")->IsVisibleEx(); });
    EXPECT_TRUE(hud->IsGiftBagGlowing());
    game->run(6);
    EXPECT_TRUE(Driver::find(hud, "GiftBagCanvas")->IsVisibleEx());
    EXPECT_FALSE(hud->IsGiftBagGlowing());
    // A window opened over the city and closed again leaves it at rest.
    tap(hud, "GiftBagCanvas");
    ASSERT_TRUE(IsShown(GiftBagFrame::m_pThis));
    tap(GiftBagFrame::m_pThis, "CloseImg");
    game->run(1);
    EXPECT_FALSE(hud->IsGiftBagGlowing());
    game->screenshot(shot("hud_gift_bag_at_rest"));
    // Shown anew when the display comes back, it glows once more.
    hud->Close(false);
    hud->Show();
    game->run(0.5);
    EXPECT_TRUE(hud->IsGiftBagGlowing());
}

// A first purchase raises the VIP level: its window waits while the bag's reveal is shown, which it would close.
TEST_F(Bag, AGiftBagThatRaisesTheVipLevelIsRevealedBeforeTheLevelIsCelebrated) {
    game = std::make_unique<Driver>(m_options);  // a newcomer, with no purchase and no VIP level yet
    game->enterCity();
    ASSERT_EQ(GetMainPlayer()->GetVipLevel(), 0);
    game->waitUntil([] { return Driver::find(GameFrame::Instance(), "GiftBagCanvas")->IsVisibleEx(); });
    tap(GameFrame::Instance(), "GiftBagCanvas");
    ASSERT_TRUE(IsShown(GiftBagFrame::m_pThis));
    tap(GiftBagFrame::m_pThis, "MainCanvas.ButtomCanvas.BtnCanvas");
    completePurchase();
    game->waitUntil([] { return GetMainPlayer()->GetVipLevel() > 0; });
    GetRewardFrame* reward = nullptr;
    game->waitUntil([&] {
        reward = GetRewardFrame::m_pThis;
        return reward && reward->IsShow() && reward->GetState() == GetRewardFrame::State::AllShown;
    });
    game->run(1);
    EXPECT_TRUE(reward->IsShow()) << "the level-up closed the reveal";
    EXPECT_FALSE(IsShown(VipLeveUpFrame::m_pThis));
    EXPECT_THAT(ShownTexts(reward->GetFrame()->GetRoot()),
                testing::Contains(GetTextInfo(CItemMgr::GetItemDBInfo(kSettlersPack)->NameId)));
    tap(reward, "ExitBtn");
    game->waitUntil([] { return IsShown(VipLeveUpFrame::m_pThis); });
}

// A row's two offers fill the list's width about its middle, each named beside its picture on the side its words are
// read from, its words a gap's width from the picture's drawn edge and nearer their own picture than the other's, with
// no empty band between them nor at the list's ends.
void ExpectEachOfferNamedBesideItsPicture(ItemShopFrame& shop, bool rightToLeft) {
    constexpr float kWordsGap = 20;  // design points between a picture's drawn edge and its name's letters, at most
    auto* goods = shop.ui().Find<D_ListBox>("SubCanvas.Goods.SubListBox_1");
    ASSERT_TRUE(goods && goods->Count() > 0);
    const Controls row(goods->Data(0));
    const D_Control* first = row.Find("ItemCanvas_1");
    const D_Control* second = row.Find("ItemCanvas_2");
    ASSERT_TRUE(first && second && first->IsVisibleEx() && second->IsVisibleEx());
    const engine::Rect list = goods->getWorldBoundingBox();
    const std::vector<ShopItem>& entries = *CItemMgr::Instance()->GetShopItems(PROPS_SHOP_TYPE::Item);
    const float scale = D_UI::Instance()->GetScale();
    float least = list.maxX(), most = list.minX();
    for (int column = 1; column <= 2; ++column) {
        SCOPED_TRACE(column);
        D_Control* cell = row.Find(Format("ItemCanvas_%d", column));
        D_Control* other = row.Find(Format("ItemCanvas_%d", 3 - column));
        const auto* name = row.Find<D_Label>(Format("NameLabel_%d", column));
        ASSERT_TRUE(name->IsVisibleEx());
        const uint16_t itemId = entries[column - 1].itemId;
        EXPECT_EQ(name->GetText(), GetTextInfo(CItemMgr::GetItemDBInfo(itemId)->NameId));
        // The cell keeps an empty margin round its picture, which its name's box may take.
        const engine::Rect picture = cell->getWorldBoundingBox(), words = name->getWorldBoundingBox();
        const engine::Rect drawn = Controls(cell).Find("ImgBkg")->getWorldBoundingBox();
        const engine::Rect letters = name->GetTextNode()->getWorldBoundingBox();
        EXPECT_FALSE(words.intersects(drawn));
        if (rightToLeft) {
            EXPECT_LT(words.maxX(), drawn.minX() + 1) << "the name follows the picture from the right in Arabic";
        } else {
            EXPECT_GT(words.minX(), drawn.maxX() - 1) << "the name follows the picture from the left";
        }
        const float gap = rightToLeft ? drawn.minX() - letters.maxX() : letters.minX() - drawn.maxX();
        EXPECT_TRUE(gap >= 0 && gap <= kWordsGap * scale) << "the name stands " << gap << " pixels from its picture";
        const engine::Rect theOther = Controls(other).Find("ImgBkg")->getWorldBoundingBox();
        const float toTheOther =
            std::min(std::abs(theOther.minX() - letters.maxX()), std::abs(letters.minX() - theOther.maxX()));
        EXPECT_LT(gap, toTheOther) << "the name stands nearer the other offer's picture";
        least = std::min({least, picture.minX(), words.minX()});
        most = std::max({most, picture.maxX(), words.maxX()});
    }
    EXPECT_LT(least - list.minX(), 0.05f * list.size.width);
    EXPECT_NEAR(least - list.minX(), list.maxX() - most, 4.0f);
}

TEST_F(Bag, TheItemShopNamesEachOfferBesideItsPicture) {
    enter();
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kItemHouse);
    game->tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + 1, house->GetPosY() + 1));
    game->run(1);
    tap(GameFrame::Instance(), "ButtomCanvas.ItemShopBtn");
    ItemShopFrame* shop = ItemShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    ExpectEachOfferNamedBesideItsPicture(*shop, false);
    game->screenshot(shot("merit_shop"));
}

TEST_F(Bag, TheItemShopsAndTheGiftBagInArabic) {
    enter({.width = 1280, .height = 720, .language = "ar"});
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kItemHouse);
    game->tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + 1, house->GetPosY() + 1));
    game->run(1);
    tap(GameFrame::Instance(), "ButtomCanvas.ItemShopBtn");
    ItemShopFrame* shop = ItemShopFrame::m_pThis;
    ASSERT_TRUE(IsShown(shop));
    EXPECT_EQ(shop->GetTab(), E_ItemShopFrameTab::Merit);
    game->screenshot(shot("merit_shop"));
    ExpectEachOfferNamedBesideItsPicture(*shop, true);
    tap(shop, "CanvasTab_3");
    EXPECT_EQ(shop->GetTab(), E_ItemShopFrameTab::Crystal);
    game->waitUntil([] { return CItemMgr::Instance()->GetCrystalShopScore() >= 0; });
    game->screenshot(shot("crystal_shop"));
    tap(shop, "CloseImg");

    game->waitUntil([] { return Driver::find(GameFrame::Instance(), "GiftBagCanvas")->IsVisibleEx(); });
    game->screenshot(shot("hud_gift_bag"));
    {
        // Days spelt out in Arabic words take two lines, at full size.
        auto* countDown = static_cast<D_Label*>(Driver::find(GameFrame::Instance(), "GiftBagCanvas.TimeLabel"));
        const engine::Node* text = countDown->GetTextNode();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getScale(), 1.0f);
        EXPECT_LE(text->getContentSize().height, countDown->getContentSize().height);
    }
    tap(GameFrame::Instance(), "GiftBagCanvas");
    ASSERT_TRUE(IsShown(GiftBagFrame::m_pThis));
    game->screenshot(shot("gift_bag"));
    tap(GiftBagFrame::m_pThis, "CloseImg");

    tap(GameFrame::Instance(), "GiftShopCanvas");
    ASSERT_TRUE(IsShown(GiftShopFrame::m_pThis));
    auto* packs = GiftShopFrame::m_pThis->ui().Find<D_ListBox>("CanvasGift.ListBox");
    ASSERT_EQ(packs->Count(), 4);
    game->screenshot(shot("gift_shop"));
    game->tap(Controls(packs->Data(1)).Find("GiftItem.CanvasItems.ItemCanvs_1"));
    game->run(0.5);
    ASSERT_TRUE(GiftShopFrame::m_pThis->ui().Find("ItemInfoAlert")->isVisible());
    game->screenshot(shot("gift_shop_item"));
}

TEST_F(Bag, RewardsAreCheckedForRoomAndForTheirBuildings) {
    enter();
    using enum ERROR_MULT_OPENGIFT;
    EXPECT_EQ(checkEnoughBag({{kGoldPouch, 969}, {3001, 5000}}), None);  // gems take no slot
    EXPECT_EQ(checkEnoughBag({{kGoldPouch, 970}}), StackFull);
    std::vector<ItemInfo> manyKinds;
    for (uint16_t itemId : {3,  4,  5,  6,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 49, 50,  51,  52, 53,
                            54, 55, 56, 57, 67, 71, 72, 73, 86, 87, 88, 89, 91, 92, 97, 104, 105, 106})
        manyKinds.push_back({itemId, 1});
    ASSERT_GT(std::ssize(manyKinds), CItemMgr::Instance()->GetEmptyItemGridNum());
    EXPECT_EQ(checkEnoughBag(manyKinds), BagFull);
    EXPECT_EQ(getOpenErrorTip(BagFull), 34616);
    EXPECT_EQ(getOpenErrorTip(NoPacks), 0);
    EXPECT_FALSE(hasBuilding());  // the Trading Post stands, the Forge not
    EXPECT_EQ(Driver::toast(), "Build the Forge first.");
}

TEST(BagCounts, HoldingMinusTakesBigStepsWhileTheCountIsLarge) {
    const std::pair<int, int> steps[] = {{600, 550}, {501, 451}, {500, 480}, {101, 81},
                                         {100, 95},  {6, 1},     {3, 1},     {1, 1}};
    for (const auto& [count, next] : steps) EXPECT_EQ(BagCountAfterHeldMinus(count), next) << count;
}

TEST_F(Bag, ClosingTheRevealLeavesNoOpenedPackInTheBag) {
    enter();
    GetRewardFrame* reward = GetRewardFrame::Instance();
    const auto opened = [](uint16_t pack, uint16_t left) {
        MSG_RESP_GETITEM_GIFT gift{};
        gift.head = {sizeof gift, MSG_RESP_GETITEM_GIFT::kId};
        gift.packId = pack;
        gift.packsLeft = left;
        gift.itemCount = 30;  // more than the message holds: only ten are read
        for (ItemInfo& item : gift.items) item = {1, 1};
        return gift;
    };
    reward->GoShowItem(opened(kSettlersPack, 11));
    reward->GoShowItem(opened(kBuildersPack, 0));
    reward->GoShowItem(opened(kSettlersPack, 10));
    game->run(0.5);
    ASSERT_EQ(reward->GetState(), GetRewardFrame::State::Revealing);
    EXPECT_EQ(reward->QueuedSets(), 2u);
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 11);
    game->pressBack();
    game->run(0.5);
    EXPECT_FALSE(reward->IsShow());
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kBuildersPack), 0);
    EXPECT_EQ(CItemMgr::Instance()->GetItemNumByID(kSettlersPack), 10);
}

}  // namespace
