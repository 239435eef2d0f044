/*
 * Plays a logged-in account's requests against the server and checks the answers together with the
 * balances, items and hero talents they leave behind. Rolled talents wait in ten slots until the
 * hero takes one or they are sold. A talent on the hero can be raised with pearls, and one at the
 * top level can be stored in bought places and put back later. The tests set balances, items and
 * talents directly on the account, then act through messages alone.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kCard = 51;
constexpr int kPearl = 88;
constexpr int kRefreshPrice = 300;

// A new account owns hero 1 (line 211) and hero 2 (fodder 503). Talent ids are 10 x kind + level, to level 8.
class ServerTalents : public AccountTest {
protected:
    int talentOf(int heroId) {
        return with([&](Account& account) { return heroesOf(account).at(heroId).talentId; });
    }
    int gems() { return balanceOf(Currency::Credit); }
    // Leaving replace at its default asks for a new talent, while replace = 1 moves a waiting one
    // onto the hero. An answer with slot 0 means that nothing was rolled or taken.
    MSG_RESP_REFRESHHEROTALENT2 roll(uint32_t heroId = 1) {
        return ask<MSG_RESP_REFRESHHEROTALENT2>(MSG_REQUEST_REFRESHHEROTALENT{.heroId = heroId});
    }
};

TEST_F(ServerTalents, RollsFillTheTenSlotsForGemsAndAHeroTakesOne) {
    // One price more than the ten slots need: the eleventh roll is then refused for want of a
    // slot, not of gems, and the 300 left over show that a refusal is free.
    with([](Account& account) { setBalance(account, Currency::Credit, 11 * kRefreshPrice); });
    std::vector<int> rolled;
    for (int slot = 1; slot <= 10; ++slot) {
        const MSG_RESP_REFRESHHEROTALENT2 answer = roll();
        EXPECT_EQ(answer.replaced, 0);
        EXPECT_EQ(answer.slot, slot);
        EXPECT_GE(answer.talentId % 10, 1);
        EXPECT_LE(answer.talentId % 10, 7) << "the top level is only reached by upgrading";
        rolled.push_back(answer.talentId);
    }
    EXPECT_EQ(roll().slot, 0) << "all ten are full";
    EXPECT_EQ(gems(), kRefreshPrice);
    EXPECT_EQ(roll(2).slot, 0) << "fodder takes no talent";

    const auto taken = ask<MSG_RESP_REFRESHHEROTALENT2>(MSG_REQUEST_REFRESHHEROTALENT{.replace = 1, .heroId = 1, .slot = 4});
    EXPECT_EQ(taken.replaced, 1);
    // Slots count from 1 and the vector from 0, so slot 4 holds rolled[3].
    EXPECT_EQ(taken.talentId, rolled[3]);
    EXPECT_EQ(talentOf(1), rolled[3]);
    EXPECT_EQ(ask<MSG_RESP_REFRESHHEROTALENT2>(MSG_REQUEST_REFRESHHEROTALENT{.replace = 1, .heroId = 1, .slot = 4}).slot, 0)
        << "the slot is empty now";
    // The last 300 gems pay for this roll, which fills the gap at slot 4.
    EXPECT_EQ(roll().slot, 4);
}

TEST_F(ServerTalents, ACardRollsForTheHeroItIsUsedOn) {
    with([](Account& account) { ASSERT_TRUE(giveItems(account, {{kCard, 1}})); });
    MSG_REQUEST_USEITEM use{.target = 1, .count = 1};
    use.items[0] = {kCard, 1};
    const auto answer = ask<MSG_RESP_REFRESHHEROTALENT2>(use);
    EXPECT_EQ(answer.heroId, 1);
    EXPECT_EQ(answer.slot, 1);
    with([](Account& account) { EXPECT_EQ(itemCount(account, kCard), 0); });
}

TEST_F(ServerTalents, ASaleEmptiesEachRolledSlotOnce) {
    with([](Account& account) { setBalance(account, Currency::Credit, 2 * kRefreshPrice); });
    roll();
    roll();
    MSG_REQUEST_SELLTALENT sale{};
    // The answer lists only what was sold: 2, 11, 2 comes back as 2, 0.
    sale.slots[0] = 2;
    sale.slots[1] = 11;  // no such slot
    sale.slots[2] = 2;   // sold already
    const auto sold = ask<MSG_RESP_SELL_TALENT>(sale);
    EXPECT_EQ(sold.result, 0);
    EXPECT_EQ(static_cast<int>(sold.slots[0]), 2);
    EXPECT_EQ(static_cast<int>(sold.slots[1]), 0);
    EXPECT_NE(ask<MSG_RESP_SELL_TALENT>(sale).result, 0) << "nothing left to sell there";
}

TEST_F(ServerTalents, PearlsRaiseATalentFromLevelFiveUntilTheTop) {
    // Kind 1 at level 5. Without pearls the upgrade answers 3 and changes nothing.
    with([](Account& account) { changeHero(account, 1)->talentId = 15; });
    EXPECT_EQ(ask<MSG_RESP_HERO_TALENT_LEVEL_UP>(MSG_REQUEST_UPGRADEHEROTALENT{.heroId = 1}).result, 3);
    // The three steps to level 8 use up exactly these 30 pearls. The fourth request therefore
    // comes with none left and still answers 1, not 3: the top level is checked before the pearls.
    with([](Account& account) { ASSERT_TRUE(giveItems(account, {{kPearl, 5 + 10 + 15}})); });
    for (const int next : {16, 17, 18}) {
        const auto answer = ask<MSG_RESP_HERO_TALENT_LEVEL_UP>(MSG_REQUEST_UPGRADEHEROTALENT{.heroId = 1});
        EXPECT_EQ(answer.result, 0);
        EXPECT_EQ(answer.talentId, next);
    }
    EXPECT_EQ(ask<MSG_RESP_HERO_TALENT_LEVEL_UP>(MSG_REQUEST_UPGRADEHEROTALENT{.heroId = 1}).result, 1) << "the end of the line";
    with([](Account& account) { EXPECT_EQ(itemCount(account, kPearl), 0); });
}

TEST_F(ServerTalents, AHeroRemembersTopTalentsInThePlacesItBought) {
    with([](Account& account) {
        changeHero(account, 1)->talentId = 18;
        setBalance(account, Currency::HeroClip, 200);
        setBalance(account, Currency::Credit, 200);
    });
    // A talent that is stored answers with MSG_RESP_MEMORY_TALENT. This helper waits for the whole
    // record instead, which is what comes back when nothing new is stored.
    const auto stored = [&] { return ask<MSG_RESP_QUERY_HERO_MEMORY_TALENT>(MSG_REQUEST_MEMORYTALENT{.heroId = 1, .talentId = 18}); };
    EXPECT_EQ(stored().unlockedPlaces, 0) << "no place yet: the record is restated";
    EXPECT_EQ(ask<MSG_RESP_ADD_MEMORY_LOCK_NUM>(MSG_REQUEST_ADDMEMORYLOCKNUM{.heroId = 1}).unlockedPlaces, 1);
    EXPECT_EQ(ask<MSG_RESP_ADD_MEMORY_LOCK_NUM>(MSG_REQUEST_ADDMEMORYLOCKNUM{.heroId = 1}).unlockedPlaces, 2);
    EXPECT_EQ(gems(), 0) << "the first place costs fragments, the second 200 gems";
    EXPECT_EQ(ask<MSG_RESP_MEMORY_TALENT>(MSG_REQUEST_MEMORYTALENT{.heroId = 1, .talentId = 18}).talentId, 18);
    EXPECT_EQ(stored().talentIds[0], 18) << "stored once only";

    // Kind 2 at level 7, one short of the top. It also replaces 18 on the hero, so the change
    // below has a visible effect.
    with([](Account& account) { changeHero(account, 1)->talentId = 27; });
    EXPECT_EQ(ask<MSG_RESP_QUERY_HERO_MEMORY_TALENT>(MSG_REQUEST_MEMORYTALENT{.heroId = 1, .talentId = 27}).talentIds[1], 0)
        << "below the top level";
    EXPECT_EQ(ask<MSG_RESP_CHANGE_MEMORY_TALENT>(MSG_REQUEST_CHANGEMEMORYTALENT{.heroId = 1, .talentId = 18}).talentId, 18);
    EXPECT_EQ(talentOf(1), 18);
    EXPECT_EQ(ask<MSG_RESP_DELETE_MEMORY_TALENT>(MSG_REQUEST_DELETEMEMORYTALENT{.heroId = 1, .talentId = 18}).talentId, 18);
    const auto left = ask<MSG_RESP_QUERY_HERO_MEMORY_TALENT>(MSG_REQUEST_QUERYHEROMEMORYTALENT{.heroId = 1});
    // Deleting empties the place but keeps it bought.
    EXPECT_EQ(left.unlockedPlaces, 2);
    EXPECT_EQ(left.talentIds[0], 0);
}

}  // namespace
}  // namespace server
