// The regional edition's purchase: the shop hands a gem pack to the edition's store with its price in yuan, the store
// takes the payment from the messenger's player and the local server grants the gems, and the balance that the host
// then asks for is the server's.
#include <gmock/gmock.h>
#include <httplib.h>
#include <jni.h>

#include <algorithm>

#include "Edition/MessengerSteps.h"
#include "Data/Records/Building.h"
#include "Model/Player.h"
#include "Server/Credentials.h"
#include "Server/Messengers.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Server/Features/Products.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/ShopSteps.h"
#include "Support/Store.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopConfig.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

// Declared by hand so that the test can call it as a plain function. With C linkage only the name
// ties it to its definition, so both must change together.
extern "C" JNIEXPORT void Java_com_InvokeHelper_RefreshCash(JNIEnv*, jclass);

namespace {

TEST(RegionalPurchase, AGemPackIsPaidInYuanAndItsGemsComeWithTheBalance) {
    const Edition edition;
    Driver game;
    ReachTheButtons(game);
    AnswerMessengerLogins(game, "zub-cy");
    TapIntoTheCity(game, kZubButton);
    CloseTheDaysNotice(game);
    // Taken after the notice is closed and before the shop opens, as the starting point for what
    // the purchase adds.
    const int before = GetMainPlayer()->GetCredit();

    OpenShopTab(game, kShopTreasure);
    const Controls pack = FirstTreasurePack();
    ASSERT_TRUE(pack);
    game.tap(pack.Find("ItemCreateCanvas_1"));
    const std::vector<FakeHost::Call>& orders = game.host().calls("buyItem");
    ASSERT_EQ(orders.size(), 1u);
    const FakeHost::Call& order = orders.back();
    ASSERT_EQ(order.size(), 3u);  // product, buyer, amount
    // The order names its product by number, and the shop and the server must agree on it. The
    // entry found here gives the expected price and gems below.
    const auto bought = std::ranges::find(server::kGemPacks, std::stoi(order[0]), &server::GemPack::id);
    ASSERT_NE(bought, std::end(server::kGemPacks));
    EXPECT_EQ(order[1], std::to_string(GetMainPlayer()->GetUserId()));
    EXPECT_EQ(order[2], bought->yuan);

    CompleteRegionalPurchase(game);
    int after = 0;
    game.withAccount([&](server::Account& account) { after = server::balance(account, Currency::Credit); });
    // A lower bound, so other gems granted in the meantime do no harm. The game must then reach
    // the server's figure exactly.
    EXPECT_GE(after, before + bought->gems + bought->freeGems);
    game.waitUntil([&] { return GetMainPlayer()->GetCredit() == after; });

    // The host's refresh brings the server's balance, whatever the game counted.
    GetMainPlayer()->SetCredit(0);
    // With the counter at 0 beforehand, the wait below can end only when the balance has arrived
    // anew.
    Java_com_InvokeHelper_RefreshCash(nullptr, nullptr);
    game.waitUntil([&] { return GetMainPlayer()->GetCredit() == after; });
}

TEST(RegionalPurchase, ARefillPackOfTheGiftShopIsPaidInYuanToo) {
    const Edition edition;
    Driver game;
    ReachTheButtons(game);
    // The messenger's player has been here before, and built the item house and the forge that the gift shop asks for.
    game.server().withWorld([](server::World& world) {
        // The account must be bound before the button is tapped, so that the login finds it and
        // its buildings instead of starting a new player.
        server::Account& account = world.createAccount();
        server::bindProvider(account, server::Messengers::providerOf(kNarviLogin), "narvi-ed");
        PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
        PlaceBesideTheKeep(account, {.baseId = kJewelHouse, .level = 1});
    });
    AnswerMessengerLogins(game, "narvi-ed");
    TapIntoTheCity(game, kNarvoButton);
    CloseTheDaysNotice(game);
    // The end time is 0 until the activity is known to the game, so the gift shop is opened only
    // after that.
    game.waitUntil([] { return GetMainPlayer()->GetRefillpacksActivityEndTime() > 0; });
    game.tap(GameFrame::Instance(), "GiftShopCanvas");
    game.run(0.5);
    ASSERT_TRUE(IsShown(GiftShopFrame::m_pThis));
    auto* packs = GiftShopFrame::m_pThis->ui().Find<D_ListBox>("CanvasGift.ListBox");
    // The list must hold a row before Data(0) is asked for below.
    ASSERT_TRUE(packs && packs->Count() > 0);
    const int gems = GetMainPlayer()->GetCredit();
    ASSERT_GT(GetMainPlayer()->GetBuildingNumByID(kItemHouse), 0);
    game.tap(Controls(packs->Data(0)).Find("GiftItem.CanvasBtn"));

    const std::vector<FakeHost::Call>& orders = game.host().calls("buyItem");
    ASSERT_EQ(orders.size(), 1u) << Driver::toast();
    ASSERT_EQ(orders.back().size(), 3u);
    const auto pack = std::ranges::find(server::kRefillPacks, std::stoi(orders.back()[0]), &server::RefillPack::id);
    ASSERT_NE(pack, std::end(server::kRefillPacks));
    // The server keeps this price in cents while the host is given yuan as text, so it is
    // converted before the two are compared.
    EXPECT_EQ(orders.back()[2], std::to_string(server::yuanOfCents(pack->cents)));
    CompleteRegionalPurchase(game);
    game.waitUntil([&] { return GetMainPlayer()->GetCredit() >= gems + pack->gems; });
}

TEST(RegionalPurchase, TheEditionStoreTakesOnlyThePriceFromTheMessengersPlayer) {
    const Edition edition;
    Driver game;
    ReachTheButtons(game);
    AnswerMessengerLogins(game, "zub-di");
    TapIntoTheCity(game, kZubButton);
    const std::string user = std::to_string(GetMainPlayer()->GetUserId());
    const std::string token = GetMainPlayer()->GetHalvexAccessToken();
    // The price is kept as text, so the wrong amount below is worked out as a number first: "6"
    // would become "5".
    const server::GemPack& pack = server::kGemPacks[0];

    struct Case {
        const char* what;
        std::string product, payload, amount, loginType, token;
        int status;
    };
    const std::string product = std::to_string(pack.id);
    // The refused orders each spoil one part of the good one, except that the unknown product also
    // has a price of its own. The good order comes last and shows that the shared values are
    // valid. Another buyer is made by appending a digit, so user 42 becomes 421. A wrong price
    // answers 409, a wrong token, messenger or buyer 403, and an unknown product 404.
    const Case cases[] = {
        {"another amount", product, user, std::to_string(std::stoi(pack.yuan) - 1), "1", token, 409},
        {"a token that the messenger never gave", product, user, pack.yuan, "1", "forged", 403},
        {"the other messenger", product, user, pack.yuan, "2", token, 403},
        {"another buyer", product, user + "1", pack.yuan, "1", token, 403},
        {"an unknown product", "99999", user, "1", "1", token, 404},
        {"the price from the player", product, user, pack.yuan, "1", token, 200},
    };
    httplib::Client store(game.server().webUrl());
    for (const Case& c : cases) {
        const auto answer =
            store.Get("/edition_store?product=" + c.product + "&payload=" + c.payload + "&amount=" + c.amount +
                      "&login_type=" + c.loginType + "&openid=zub-di&token=" + c.token);
        // A request that got no answer has no status to read, so the test stops here instead of
        // going on to the comparison.
        ASSERT_TRUE(answer) << c.what;
        EXPECT_EQ(answer->status, c.status) << c.what << ": " << answer->body;
    }
}

}  // namespace
