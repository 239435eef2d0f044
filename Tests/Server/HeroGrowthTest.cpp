/*
 * Exercises the ways in which a hero grows: promotion, awakening, feeding, books and the rune
 * board. The tests put heroes, items and balances straight into the account, send the request as a
 * client would, and compare the answer with what the account then holds. Refusals matter as much
 * as successes, because the client is still told something while nothing may be spent. State
 * carries over from step to step within a test, so later checks often rest on what earlier ones
 * left behind.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Building.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kHeroSite = 15;
constexpr int kLevel10Exp = 3890;
constexpr int kLevel90Exp = 1647570;  // the experience that ends level 89
constexpr int kHeartEmber = 89;
constexpr int kChronicle = 3;
constexpr int kPrimer = 1;  // 500 experience
constexpr int kCard211 = 20211;
constexpr int kFirstRune = 1111;  // family 1, slot 1, level 1
constexpr int kSecondSlotRune = 1121;

// A new account owns hero 1 (211: one star, highest level 10) and hero 2 (fodder 503).
class ServerHeroGrowth : public AccountTest {
protected:
    // Gives a copy, so the result stays usable after the account is let go. A hero that is not
    // owned comes back as a default one with id 0, which is how the tests see that a hero was
    // consumed.
    Hero hero(int heroId) {
        return with([&](Account& account) {
            return heroesOf(account).contains(heroId) ? heroesOf(account).at(heroId) : Hero{};
        });
    }
    // Replaces the balances instead of adding to them, so whatever was paid out earlier no longer
    // counts.
    void setBalances(std::initializer_list<std::pair<Currency, int>> balances) {
        for (const auto& [currency, amount] : balances)
            with([&](Account& account) { return setBalance(account, currency, amount), true; });
    }
    // Builds the site first, because the hero is stationed at the building id that build hands
    // back.
    void post(int heroId) {
        const int site = build(kHeroSite, 1);
        with([&](Account& account) { return stationHero(account, site, heroId); });
    }
    void winDungeons(int count) {
        with([&](Account& account) {
            for (int dungeon = 1; dungeon <= count; ++dungeon) finishDungeonBattle(account, dungeon, 3, {});
            return true;
        });
    }
};

TEST_F(ServerHeroGrowth, APromotionAtTheHighestLevelTakesMoneyAndGivesTheNextStar) {
    // The order of the rows matters. They share one account, and finished dungeons stay finished,
    // so the row that is short of dungeon stars has to come before those that finish two.
    const struct {
        const char* why;
        int exp;
        int money;
        int honour;
        int dungeons;
    } refusals[] = {
        {"short of dungeon stars", kLevel10Exp, 2000, 100, 1},
        {"below the highest level", kLevel10Exp - 1, 2000, 100, 2},
        {"short of money", kLevel10Exp, 1499, 100, 2},
        {"short of honour", kLevel10Exp, 2000, 99, 2},
    };
    setBalances({{Currency::Credit, 0}});  // nor gems to make the money up
    for (const auto& [why, exp, money, honour, dungeons] : refusals) {
        // A new hero for each row keeps the experience of one case out of the next.
        const int id = newHero(211, exp);
        winDungeons(dungeons);  // which pays money and honour
        // Set only after the dungeons are won, or their pay would lift an amount that is meant to
        // be one short.
        setBalances({{Currency::Money, money}, {Currency::Honor, honour}});
        const auto answer = ask<MSG_RESP_UPGRADEHEROSTAR>(MSG_REQUEST_UPGRADEHEROSTAR{.heroId = id});
        EXPECT_EQ(answer.heroId, id) << why;
        EXPECT_EQ(answer.baseId, 211) << why;
        EXPECT_EQ(hero(id).baseId, 211) << why;
        EXPECT_EQ(balanceOf(Currency::Money), money) << why;
    }
    // No dungeon is won here: the two finished in the loop still count for the account.
    const int id = newHero(211, kLevel10Exp);
    setBalances({{Currency::Money, 2000}, {Currency::Honor, 100}});
    const auto answer = ask<MSG_RESP_UPGRADEHEROSTAR>(MSG_REQUEST_UPGRADEHEROSTAR{.heroId = id});
    EXPECT_EQ(answer.baseId, 212);
    EXPECT_EQ(answer.consumedCount, 0);
    EXPECT_EQ(hero(id).baseId, 212);
    // The price is 1500, so 2000 leaves 500, and the 1499 in the table was short by one.
    EXPECT_EQ(balanceOf(Currency::Money), 500);
    // Honour is a threshold and not a price: 99 is refused, 100 is enough and is still there
    // afterwards.
    EXPECT_EQ(balanceOf(Currency::Honor), 100) << "honour is only shown";
}

TEST_F(ServerHeroGrowth, AwakeningConsumesItsPriceAndRefundsTheSurplusExperience) {
    const int id = newHero(449, kLevel90Exp + 60000);
    const int posted = newHero(441);
    const int material = newHero(442);
    post(posted);
    give(kHeartEmber, 20);
    setBalances({{Currency::RedEssence, 2000}});
    // Hero ids travel as single bytes in this request, hence the casts.
    MSG_REQUEST_HERO_AWAKE request{.heroId = static_cast<uint8_t>(id), .materialCount = 1};
    request.materialIds[0] = static_cast<uint8_t>(posted);
    // Embers and essence are already held in full, and the same request goes through below once
    // the material is changed.
    EXPECT_EQ(ask<MSG_RESP_HERO_AWAKE>(request).result, 1) << "a hero on a post is never consumed";
    EXPECT_EQ(hero(posted).baseId, 441);

    request.materialIds[0] = static_cast<uint8_t>(material);
    const auto answer = ask<MSG_RESP_HERO_AWAKE>(request);
    EXPECT_EQ(answer.result, 0);
    ASSERT_EQ(answer.consumedCount, 1);
    EXPECT_EQ(answer.consumedIds[0], material);
    // Awakening adds 10000 to the base id, so 449 becomes 10449, and experience starts again from
    // 0.
    EXPECT_EQ(hero(id).baseId, 10449);
    EXPECT_EQ(hero(id).exp, 0);
    EXPECT_EQ(hero(material).id, 0);
    EXPECT_EQ(held(kHeartEmber), 0);
    EXPECT_EQ(balanceOf(Currency::RedEssence), 0);
    // Rounding down would return a single book, so a surplus of 60000 tells the two ways of
    // rounding apart.
    EXPECT_EQ(held(kChronicle), 2) << "60000 above the threshold, 50000 a book, rounded up";
}

TEST_F(ServerHeroGrowth, HeroClipsStandInForAMissingHeroAndTooFewAreRefused) {
    const int id = newHero(449, kLevel90Exp);
    give(kHeartEmber, 20);
    setBalances({{Currency::RedEssence, 2000}, {Currency::HeroClip, 1499}});
    // No material is named; clipCount asks for one missing hero to be paid for in clips, at 1500
    // each.
    const MSG_REQUEST_HERO_AWAKE request{.heroId = static_cast<uint8_t>(id), .clipCount = 1};
    EXPECT_EQ(ask<MSG_RESP_HERO_AWAKE>(request).result, 1);
    EXPECT_EQ(ask<MSG_RESP_HERO_AWAKE>(MSG_REQUEST_HERO_AWAKE{.heroId = static_cast<uint8_t>(id)}).result, 1)
        << "the missing hero is not replaced";
    // Embers and essence are not given again, so the success that follows also shows that the two
    // refusals took neither.
    setBalances({{Currency::HeroClip, 1500}});
    EXPECT_EQ(ask<MSG_RESP_HERO_AWAKE>(request).result, 0);
    EXPECT_EQ(balanceOf(Currency::HeroClip), 0);
    EXPECT_EQ(hero(id).baseId, 10449);
}

TEST_F(ServerHeroGrowth, BooksRaiseExperienceOnlyWhenAllOfThemAreHeld) {
    give(kPrimer, 3);
    // Kind 1 spends items on experience and kind 4 on the skill, each with its own answer type.
    // The outer count tells how many entries of items are filled, while the count inside an entry
    // tells how many of that item to use.
    MSG_REQUEST_USEITEM request{.target = 1, .useKind = 1, .count = 1};
    request.items[0] = {static_cast<uint16_t>(kPrimer), 4};
    EXPECT_EQ(ask<MSG_RESP_UPGRADE_HEROEXP>(request).exp, 0) << "refused, the hero is restated";
    EXPECT_EQ(hero(1).exp, 0);
    EXPECT_EQ(held(kPrimer), 3);
    request.items[0].count = 2;
    // Two books of 500 give 1000 and leave one of the three.
    EXPECT_EQ(ask<MSG_RESP_UPGRADE_HEROEXP>(request).exp, 1000);
    EXPECT_EQ(held(kPrimer), 1);
    request.useKind = 4;
    request.items[0].count = 1;
    player.send(request);
    // There is no typed answer to wait for here, so the exchange is left to settle before the bag
    // is read.
    player.settle();
    EXPECT_EQ(held(kPrimer), 1) << "an experience book does not train the skill";

    // The request still has kind 4 and target 1. The doubling depends on that target, since hero 1
    // is of base 211, the character on the card.
    give(kCard211, 1);
    request.items[0] = {static_cast<uint16_t>(kCard211), 1};
    EXPECT_EQ(ask<MSG_RESP_UPGRADE_HEROSKILLEXP>(request).skillExp, 80u)
        << "twice the card's 40 for the same character";
    EXPECT_EQ(held(kCard211), 0);
}

// A refusal restates what the game shows of it, changing nothing.
TEST_F(ServerHeroGrowth, ARefusalRestatesTheHeroOrWhatTheScreenJudgesBy) {
    constexpr int kNoSuchHero = 99;
    const auto promoted = ask<MSG_RESP_UPGRADEHEROSTAR>(MSG_REQUEST_UPGRADEHEROSTAR{.heroId = kNoSuchHero});
    EXPECT_EQ(promoted.heroId, kNoSuchHero);
    EXPECT_EQ(promoted.baseId, 0);
    EXPECT_EQ(promoted.consumedCount, 0);
    const auto fed = ask<MSG_RESP_UPGRADEHERO>(MSG_REQUEST_UPGRADEHERO{.heroId = kNoSuchHero, .count = 1});
    EXPECT_EQ(fed.heroId, kNoSuchHero);
    EXPECT_EQ(fed.consumedCount, 0);
    // 257 does not fit into a byte and wraps to 1, so the answer speaks of a hero that the request
    // did not name.
    EXPECT_EQ(ask<MSG_RESP_UPGRADEHERO>(MSG_REQUEST_UPGRADEHERO{.heroId = 256 + 1}).baseId, hero(1).baseId)
        << "the byte of the answer names hero 1, which is restated";
    EXPECT_EQ(ask<MSG_RESP_ADDHEROGRID>(MSG_REQUEST_ADDHEROGRID{.count = 0}).unlockedSlots, 0);
    // There is no board to restate for an unknown hero, so two balance updates are sent instead,
    // as many as the currencies that the rune board test below sets for this upgrade.
    EXPECT_THAT(answersTo(MSG_REQUEST_UPGRADEPOSY{.heroId = kNoSuchHero}),
                testing::ElementsAre(MSG_RESP_UPDATEMONEY::kId, MSG_RESP_UPDATEMONEY::kId));
    EXPECT_EQ(
        ask<MSG_RESP_QUERY_HERO_MEMORY_TALENT>(MSG_REQUEST_ADDMEMORYLOCKNUM{.heroId = kNoSuchHero}).unlockedPlaces, 0);
    // The refusal repeats the one building asked about, with no heroes bound to it.
    const auto bound = ask<MSG_RESP_BUILDINGBINDHERO>(MSG_REQUEST_BUILDINGBINDHERO{.buildingId = 999, .count = 1});
    ASSERT_EQ(bound.count, 1);
    EXPECT_EQ(bound.towers[0].buildingId, 999);
    EXPECT_EQ(bound.towers[0].count, 0);
    // None of the lookups above may have created the hero that they were asked for.
    EXPECT_EQ(hero(kNoSuchHero).id, 0);
}

TEST_F(ServerHeroGrowth, ARuneBoardTakesRunesOfItsSlotAndKeepsItsHeroFromBeingConsumed) {
    const int id = newHero(214);
    give(kFirstRune, 1);
    give(kSecondSlotRune, 1);
    // Mode 0 puts a rune in and mode 1 takes one out; slots count from 1. When taking out, the
    // rune is passed as 0 and the answer names the one that left.
    const auto inlay = [&](int mode, int rune, int slot) {
        return ask<MSG_RESP_INLAYHEROPOSY>(
            MSG_REQUEST_INLAYHEROPOSY{.mode = mode, .heroId = id, .posyId = rune, .slot = slot});
    };
    EXPECT_EQ(inlay(0, kFirstRune, 1).error, 1) << "the board is locked";
    EXPECT_THAT(answersTo(MSG_REQUEST_UPGRADEPOSY{.heroId = id}),
                testing::ElementsAre(MSG_RESP_UPDATEMONEY::kId, MSG_RESP_UPDATEMONEY::kId))
        << "too poor, the balances are restated";
    setBalances({{Currency::Crystal, 8000}, {Currency::BlueEssence, 1000}});
    // The first upgrade opens the board at level 1 and uses up the 8000 crystal.
    EXPECT_EQ(ask<MSG_RESP_UPGRADEPOSYLEVEL>(MSG_REQUEST_UPGRADEPOSY{.heroId = id}).level, 1);
    EXPECT_EQ(balanceOf(Currency::Crystal), 0);
    // The tens digit of a rune is its slot: 1121 belongs to slot 2 and is refused in slot 1, where
    // 1111 fits.
    EXPECT_EQ(inlay(0, kSecondSlotRune, 1).error, 1) << "a rune of the second slot";
    EXPECT_EQ(inlay(0, kFirstRune, 1).error, 0);
    EXPECT_EQ(held(kFirstRune), 0);

    // The same request is sent twice, refused while the rune is in the board and accepted at the
    // end once it is out. That shows that the rune is what protects the hero.
    MSG_REQUEST_UPGRADEHERO feeding{.heroId = 1, .count = 1};
    feeding.materialIds[0] = static_cast<uint32_t>(id);
    EXPECT_EQ(ask<MSG_RESP_UPGRADEHERO>(feeding).consumedCount, 0);
    EXPECT_EQ(hero(id).id, id);

    // Cleared first, so that the wait below cannot pick up a hero message from an earlier step.
    player.inbox.clear();
    player.send(MSG_REQUEST_HEROINFO{});
    const auto extended = player.await<MSG_RESP_EXTENDHEROINFO>();
    // Only the first count entries of the array carry heroes, so the search must stop there.
    const auto entries = std::span(extended.heroes, extended.count);
    const auto entry = std::ranges::find(entries, static_cast<uint8_t>(id), &HeroExtendEntry::heroId);
    ASSERT_NE(entry, entries.end());
    EXPECT_EQ(entry->posyLevel, 1);
    // The array starts at 0 while slots start at 1, so slot 1 is found at index 0.
    EXPECT_EQ(static_cast<uint16_t>(entry->posyIds[0]), kFirstRune);

    const auto out = inlay(1, 0, 1);
    EXPECT_EQ(out.error, 0);
    EXPECT_EQ(out.posyId, kFirstRune);
    EXPECT_EQ(held(kFirstRune), 1);
    EXPECT_EQ(ask<MSG_RESP_UPGRADEHERO>(feeding).consumedCount, 1);
}

}  // namespace
}  // namespace server
