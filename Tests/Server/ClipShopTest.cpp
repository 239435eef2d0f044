/*
 * Checks the shop that trades hero clips for heroes or hero cards, in batches and one at a time.
 * The tests set the clip balance directly on the account, send a purchase through the client, then
 * compare the answer with what the account holds afterwards: heroes, cards in the bag and clips
 * left. A refused purchase must leave the balance and the goods as they were, so the tests read
 * the state again after a refusal as well as after a success.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kLine = 211;   // a common line, in exchange group 0
constexpr int kPrice = 30;   // its price in hero clips
constexpr int kCard = 20211;

class ServerClipShop : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // Heroes need free slots to arrive in, so without this step the hero purchases below could
        // be refused for lack of room instead of the reason under test.
        with([](Account& account) { unlockHeroSlots(account, 5); });  // there is no hero hall
    }

    int clips() { return balanceOf(Currency::HeroClip); }
    int heroes() {
        return with([](Account& account) { return static_cast<int>(heroesOf(account).size()); });
    }
    int cards() { return held(kCard); }

    // The caller names the answer type it expects: a granted hero batch comes back as the EX2 form
    // with the new ids, while refusals and card orders come back as the plain EX form with a
    // result code.
    template <class Answer>
    Answer order(uint32_t asCards, int kind, int count) {
        return ask<Answer>(MSG_REQUEST_BATCHEXCHANGEHEROCHIP{.asCards = asCards, .kind = kind, .count = count});
    }
};

TEST_F(ServerClipShop, ABatchOfHeroesCostsItsPriceEachAndArrivesWithTheirIds) {
    // Three heroes cost 3 * 30 = 90 of these 95 clips, so the 5 left at the end show that the
    // exact price was taken.
    with([](Account& account) { setBalance(account, Currency::HeroClip, 3 * kPrice + 5); });
    const int before = heroes();
    const auto answer = order<MSG_RESP_EXCHANGEHEROCHIPEX2>(0, kLine, 3);
    ASSERT_EQ(answer.count, 3);
    for (const ExchangedHero& hero : std::span(answer.heroes, 3)) {
        EXPECT_EQ(hero.baseId, kLine);
        EXPECT_GT(hero.heroId, 0);
    }
    EXPECT_NE(answer.heroes[0].heroId, answer.heroes[1].heroId);
    EXPECT_EQ(heroes(), before + 3);
    EXPECT_EQ(clips(), 5);
}

TEST_F(ServerClipShop, AnOrderThatCannotBePaidOrHasNoRoomOrNoPriceIsRefusedWhole) {
    struct Case {
        const char* what;
        int clips;
        int kind;
        int count;
    };
    // Read once before the loop, which holds for each case because a refused order adds no hero.
    const int slots = with([](Account& account) { return freeHeroSlots(account); });
    // Two lines cost 60 clips and this balance is 59, the largest that must still be refused.
    for (const Case& refused : {Case{"too few clips", 2 * kPrice - 1, kLine, 2},
                                Case{"more than the free slots", 100 * kPrice, kLine, slots + 1},
                                Case{"a hero no group offers", 100 * kPrice, 12345, 1},
                                Case{"no hero at all", 100 * kPrice, kLine, 0},
                                Case{"a negative count", 100 * kPrice, kLine, -3}}) {
        // The balance is set anew for each case, so that no case depends on the one before it.
        with([&](Account& account) { setBalance(account, Currency::HeroClip, refused.clips); });
        const int before = heroes();
        EXPECT_EQ(order<MSG_RESP_EXCHANGEHEROCHIPEX>(0, refused.kind, refused.count).result, 1) << refused.what;
        EXPECT_EQ(heroes(), before) << refused.what;
        EXPECT_EQ(clips(), refused.clips) << refused.what;
    }
}

TEST_F(ServerClipShop, InCardModeTheCardsGoToTheBagAndAFullStackCostsNothing) {
    with([](Account& account) { setBalance(account, Currency::HeroClip, 4 * kPrice); });
    const int before = heroes();
    EXPECT_EQ(order<MSG_RESP_EXCHANGEHEROCHIPEX>(1, kLine, 3).result, 0);
    EXPECT_EQ(cards(), 3);
    EXPECT_EQ(heroes(), before);
    EXPECT_EQ(clips(), kPrice);

    EXPECT_EQ(order<MSG_RESP_EXCHANGEHEROCHIPEX>(1, kLine, 2).result, 1);  // one price short
    EXPECT_EQ(cards(), 3);
    EXPECT_EQ(clips(), kPrice);

    // With the 3 cards already bought this makes 999, the full stack. The 30 clips left would pay
    // for one more card, so the refusal comes from the bag, and result 2 tells it apart from the 1
    // for too few clips.
    with([](Account& account) { EXPECT_TRUE(giveItems(account, {{kCard, 999 - 3}})); });
    EXPECT_EQ(order<MSG_RESP_EXCHANGEHEROCHIPEX>(1, kLine, 1).result, 2);
    EXPECT_EQ(clips(), kPrice);
}

TEST_F(ServerClipShop, TheSingleFormsBuyOneHeroOrOneCard) {
    with([](Account& account) { setBalance(account, Currency::HeroClip, 2 * kPrice); });
    player.settle();
    player.inbox.clear();
    const auto hero = player.ask<MSG_RESP_EXCHANGEHEROCHIP>(MSG_REQUEST_EXCHANGEHEROCHIP{.kind = kLine});
    EXPECT_EQ(hero.baseId, kLine);
    EXPECT_TRUE(with([&](Account& account) { return heroesOf(account).contains(hero.heroId) ? 1 : 0; }));
    player.settle();
    player.inbox.clear();
    // The 60 clips at the start paid 30 for the hero, and this card takes the other 30, which
    // brings the balance to 0.
    EXPECT_EQ(player.ask<MSG_RESP_EXCHANGEHEROCHIPEX>(MSG_REQUEST_EXCHANGEHEROCHIPEX{.kind = kLine}).result, 0);
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(clips(), 0);
}

}  // namespace
}  // namespace server
