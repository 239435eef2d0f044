// A fresh local server with a guest logged in, for the tests of one server feature. The test reaches into the
// guest's account directly to set a scene up or to check it, and speaks to the server over the wire for the rest:
//
//     class ServerOrchard : public server::AccountTest {};
//     TEST_F(ServerOrchard, APlantingIsPaidFor) {
//         setBalanceOf(Currency::Money, 500);
//         EXPECT_EQ(ask<PlantAnswer>(PlantRequest{.seed = 1, .price = 200}).refused, 0);
//         EXPECT_EQ(balanceOf(Currency::Money), 300);
//     }
#pragma once

#include <gmock/gmock.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "Server/Features/Bag.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {

class AccountTest : public testing::Test {
protected:
    explicit AccountTest(Options options = LocalServerOptions()) : server(std::move(options)) {}

    // What the login sends is in `player.inbox` when the test begins.
    void SetUp() override {
        role = player.logInAsGuest();
        player.settle();
    }

    // Runs `deed` on the guest's account inside the world and returns a copy of what it returns.
    template <class Deed>
    auto with(Deed deed) {
        using Result = std::remove_cvref_t<std::invoke_result_t<Deed, Account&>>;
        if constexpr (std::is_void_v<Result>) {
            EXPECT_TRUE(server.withWorld([&](World& world) { deed(*world.find(player.userId)); }));
        } else {
            Result result{};
            EXPECT_TRUE(server.withWorld([&](World& world) { result = deed(*world.find(player.userId)); }));
            return result;
        }
    }

    int balanceOf(Currency currency) {
        return with([&](Account& account) { return balance(account, currency); });
    }
    void setBalanceOf(Currency currency, int amount) {
        with([&](Account& account) { setBalance(account, currency, amount); });
    }
    int held(int itemId) {
        return with([&](Account& account) { return itemCount(account, itemId); });
    }
    void give(int itemId, int count) {
        EXPECT_TRUE(with([&](Account& account) { return giveItems(account, {{itemId, count}}); }));
    }
    // The new hero's id.
    int newHero(int baseId, int exp = 0) {
        return with([&](Account& account) {
            Hero& hero = addHero(account, baseId);
            hero.exp = exp;
            return hero.id;
        });
    }
    // The new building's id.
    int build(int baseId, int level) {
        return with(
            [&](Account& account) { return city::addBuilding(account, {.baseId = baseId, .level = level}).id; });
    }

    // Moves the server's clock on and waits for what that sets off.
    void pass(Time seconds) {
        server.setTime(server.now() + seconds);
        player.settle();
    }
    // The answer to this request, not to an earlier one.
    template <class Answer, class Request>
    Answer ask(const Request& request) {
        player.settle();
        player.inbox.clear();
        return player.ask<Answer>(request);
    }
    // The ids of all that comes back to this request, in the order it comes.
    template <class Request>
    std::vector<uint16_t> answersTo(const Request& request) {
        player.settle();
        player.inbox.clear();
        player.send(request);
        player.settle();
        return player.inboxIds();
    }

    Server server;
    WireClient player{server};
    MSG_DBSERVER_ROLEINFO role{};
};

}  // namespace server
