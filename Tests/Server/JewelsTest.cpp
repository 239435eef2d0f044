/*
 * Checks the jewels that lie in the bag or are worn by heroes, and the runes that are composed and
 * melted into others. Requests go through the client, while counts and balances are mostly read
 * from the account, so the answer and its effect are both compared. Jewels take up a limited
 * number of cells, and much of the code tests what happens when these run out. Slots open with a
 * hero's level, which is why heroes are given plenty of experience before they put on more than
 * one jewel.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Equipment.h"
#include "Net/Messages/Hero.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Jewels.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

// Jewels are 5000 + 100 * slot + 10 * quality + level; 5111 costs 10 steel clips to strengthen and sells for 150
// blue essence. Runes are 1000 + 100 * family + 10 * position + level; composing into level 2 costs 75 red essence.
constexpr int kArmour = 5111;
// One level above kArmour: by the formula above, 5112 is slot 1, quality 1, level 2.
constexpr int kArmourNext = 5112;
// Quality 2 for the same slot as kArmour, so that one can take the place of the other.
constexpr int kOtherArmour = 5121;
// For slot 2, so it can be worn beside kArmour, but only by a hero of level 3 or more.
constexpr int kHelm = 5211;
constexpr int kRune = 1111;
constexpr int kRuneNext = 1112;
// Position 2 but the same level as kRune, which is what lets the two be melted as a pair.
constexpr int kOtherRune = 1121;
constexpr int kSeasoned = 100000;  // experience past the highest level of any hero

// A new account owns hero 1 (line 211) and hero 2 (fodder 503), and 30 jewel cells. Slots open at levels 1, 3, 6 and 9.
class ServerJewels : public AccountTest {
protected:
    // The base set-up goes first, because hero 1 has to exist before its experience can be
    // changed.
    void SetUp() override {
        AccountTest::SetUp();
        with([](Account& account) { return changeHero(account, 1)->exp = kSeasoned; });
    }
    int seasoned(int baseId) { return newHero(baseId, kSeasoned); }

    // A failed ASSERT leaves only this helper and not the test that called it, though the test is
    // still marked as failed.
    void giveJewel(int jewelId, int count = 1) {
        ASSERT_TRUE(with([&](Account& account) { return giveJewels(account, jewelId, count); }));
    }
    int jewelsHeld(int jewelId) {
        return with([&](Account& account) { return jewelCount(account, jewelId); });
    }
    // Fills every free cell with kinds that the tests do not use.
    void fillTheBag() {
        // 4 qualities x 5 levels x 2 slots make 40 kinds for 30 cells, so the later gifts are
        // expected to fail and their results are dropped. Slots 3 and 4 keep these kinds apart
        // from the armour and helms that the tests count.
        with([&](Account& account) {
            for (int quality = 1; quality <= 4; ++quality)
                for (int level = 1; level <= 5; ++level)
                    for (int slot = 3; slot <= 4; ++slot)
                        (void)giveJewels(account, 5000 + 100 * slot + 10 * quality + level);
            return 0;
        });
    }
    // Asks the server as a client would. A hero missing from the page gives four zeros, the same
    // as one that wears nothing.
    std::array<uint32_t, 4> wornBy(int heroId) {
        player.inbox.clear();
        player.send(MSG_REQUEST_HEROEQUIP{});
        const auto page = player.await<MSG_RESP_HERO_EQUIP>();
        for (const HeroJewelryEntry& entry : std::span(page.heroes, page.count))
            if (entry.heroId == heroId)
                return {entry.jewelIds[0], entry.jewelIds[1], entry.jewelIds[2], entry.jewelIds[3]};
        return {};
    }
};

TEST_F(ServerJewels, WearingChangingAndTakingOffMoveJewelsBetweenTheBagAndTheSlots) {
    // Two, so that one is still in the bag when the second attempt to wear it is refused for the
    // taken slot.
    giveJewel(kArmour, 2);
    giveJewel(kOtherArmour);
    giveJewel(kHelm);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kArmour, .heroId = 1}).result, 0);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kHelm, .heroId = 1}).result, 0);
    EXPECT_EQ(jewelsHeld(kArmour), 1);
    EXPECT_EQ(jewelsHeld(kHelm), 0);
    EXPECT_THAT(wornBy(1), testing::ElementsAre(kArmour, kHelm, 0, 0));
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kArmour, .heroId = 1}).result, 1)
        << "the slot is taken";

    // A change swaps: the worn armour joins the one in the bag, making 2, and the other armour
    // leaves it.
    const auto changed = ask<MSG_RESP_JEWELRY_CHANGE>(MSG_REQUEST_JEWELRYCHANGE{.jewelId = kOtherArmour, .heroId = 1});
    EXPECT_EQ(changed.result, 0);
    EXPECT_EQ(jewelsHeld(kArmour), 2);
    EXPECT_EQ(jewelsHeld(kOtherArmour), 0);
    EXPECT_THAT(wornBy(1), testing::ElementsAre(kOtherArmour, kHelm, 0, 0));

    EXPECT_EQ(ask<MSG_RESP_JEWELRY_UNEQUIP>(MSG_REQUEST_JEWELRYUNEQUIP{.jewelId = kHelm, .heroId = 1}).result, 0);
    EXPECT_EQ(jewelsHeld(kHelm), 1);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_ALL_UNEQUIP>(MSG_REQUEST_JEWELRYALLUNEQUIP{.heroId = 1}).result, 0);
    EXPECT_EQ(jewelsHeld(kOtherArmour), 1);
    EXPECT_THAT(wornBy(1), testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(ServerJewels, RefusalsChangeNothing) {
    giveJewel(kArmour);
    giveJewel(kHelm);
    // Added without the extra experience, so only the first slot is open and the helm, for slot 2,
    // must be refused.
    const int newcomer = with([](Account& account) { return addHero(account, 209).id; });
    const struct {
        const char* why;
        MSG_REQUEST_JEWELRYEQUI request;
    } cases[] = {
        {"a jewel not in the bag", {.jewelId = kOtherArmour, .heroId = 1}},
        {"a slot that the hero's level has not opened", {.jewelId = kHelm, .heroId = newcomer}},
        {"an unknown jewel", {.jewelId = 42, .heroId = 1}},
        {"an unknown hero", {.jewelId = kArmour, .heroId = 77}},
    };
    for (const auto& [why, request] : cases) {
        EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(request).result, 1) << why;
        EXPECT_EQ(jewelsHeld(kArmour), 1) << why;
        EXPECT_EQ(jewelsHeld(kHelm), 1) << why;
    }
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kArmour, .heroId = newcomer}).result, 0)
        << "the first slot is open from level 1";
    // The newcomer now wears the only armour. Another goes into the bag, so the requests below
    // fail because hero 1 wears nothing and not for want of a jewel.
    giveJewel(kArmour);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_UNEQUIP>(MSG_REQUEST_JEWELRYUNEQUIP{.jewelId = kArmour, .heroId = 1}).result, 1);
    // 0 is also what an empty slot holds, so a plain comparison would find a match on this bare
    // hero. It has to be refused all the same.
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_UNEQUIP>(MSG_REQUEST_JEWELRYUNEQUIP{.jewelId = 0, .heroId = 1}).result, 1);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_CHANGE>(MSG_REQUEST_JEWELRYCHANGE{.jewelId = kArmour, .heroId = 1}).result, 1)
        << "nothing to change";
    EXPECT_EQ(jewelsHeld(kArmour), 1);
}

TEST_F(ServerJewels, AFullBagRefusesWhatWouldOverfillIt) {
    // One armour stays in the bag and keeps its cell when the other is worn. The single helm
    // leaves the bag, so its cell is free to be taken by something else.
    giveJewel(kArmour, 2);
    giveJewel(kHelm);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kArmour, .heroId = 1}).result, 0);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kHelm, .heroId = 1}).result, 0);
    // Has to follow the wearing, or the helm would still hold a cell to return to.
    fillTheBag();
    EXPECT_FALSE(with([](Account& account) { return giveJewels(account, kOtherArmour); }));
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_UNEQUIP>(MSG_REQUEST_JEWELRYUNEQUIP{.jewelId = kHelm, .heroId = 1}).result, 1);
    // The armour alone could join its stack, but the helm has nowhere to go. Taking off all is
    // therefore refused as a whole, and both stay on.
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_ALL_UNEQUIP>(MSG_REQUEST_JEWELRYALLUNEQUIP{.heroId = 1}).result, 1);
    EXPECT_THAT(wornBy(1), testing::ElementsAre(kArmour, kHelm, 0, 0));
    EXPECT_EQ(jewelsHeld(kHelm), 0);
    EXPECT_EQ(jewelsHeld(kArmour), 1);

    // A stack that stays below 1000 takes one more without a cell.
    giveJewel(kArmour, 997);
    // Ten times the price, so that the refusal can only be about the cell: taking one from a stack
    // of 998 does not free any.
    setBalanceOf(Currency::SteelClip, 100);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_STRENGH>(MSG_REQUEST_JEWELRYSTRENGH{.heroId = 0, .jewelId = kArmour}).result, 1)
        << "the next level needs a cell of its own";
    EXPECT_EQ(jewelsHeld(kArmour), 998);
    EXPECT_EQ(balanceOf(Currency::SteelClip), 100);
    // The worn armour fits on its stack, 998 + 1, although every cell is taken.
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_UNEQUIP>(MSG_REQUEST_JEWELRYUNEQUIP{.jewelId = kArmour, .heroId = 1}).result, 0);
    EXPECT_EQ(jewelsHeld(kArmour), 999);
}

TEST_F(ServerJewels, StrengtheningTurnsAJewelIntoItsNextLevelForSteelClips) {
    giveJewel(kArmour, 2);
    setBalanceOf(Currency::SteelClip, 25);
    // Hero 0 means a jewel in the bag. One of the two becomes 5112, and 25 clips less 10 leave 15.
    const auto inBag = ask<MSG_RESP_JEWELRY_STRENGH>(MSG_REQUEST_JEWELRYSTRENGH{.heroId = 0, .jewelId = kArmour});
    EXPECT_EQ(inBag.result, 0);
    EXPECT_EQ(inBag.oldJewelId, kArmour);
    EXPECT_EQ(inBag.newJewelId, kArmourNext);
    EXPECT_EQ(jewelsHeld(kArmour), 1);
    EXPECT_EQ(jewelsHeld(kArmourNext), 1);
    EXPECT_EQ(balanceOf(Currency::SteelClip), 15);

    EXPECT_EQ(ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kArmour, .heroId = 1}).result, 0);
    // With a hero named, the jewel is changed in its slot. The bag keeps the single 5112 from
    // before, and 15 clips less 10 leave 5.
    const auto worn = ask<MSG_RESP_JEWELRY_STRENGH>(MSG_REQUEST_JEWELRYSTRENGH{.heroId = 1, .jewelId = kArmour});
    EXPECT_EQ(worn.result, 0);
    EXPECT_EQ(worn.heroId, 1);
    EXPECT_THAT(wornBy(1), testing::ElementsAre(kArmourNext, 0, 0, 0));
    EXPECT_EQ(jewelsHeld(kArmourNext), 1);
    EXPECT_EQ(balanceOf(Currency::SteelClip), 5);

    // Going from level 2 to 3 costs more than the first step, and only 5 clips remain.
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_STRENGH>(MSG_REQUEST_JEWELRYSTRENGH{.heroId = 0, .jewelId = kArmourNext}).result, 1)
        << "20 steel clips are needed";
    EXPECT_EQ(jewelsHeld(kArmourNext), 1);
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_STRENGH>(MSG_REQUEST_JEWELRYSTRENGH{.heroId = 0, .jewelId = 5115}).result, 1)
        << "the top level";
}

TEST_F(ServerJewels, SellingPaysBlueEssenceAndCellsCostAFifthOfTheUnlockPriceEach) {
    giveJewel(kArmour, 3);
    // Sales are compared with this starting balance, so the test does not depend on what a new
    // account holds.
    const int essence = balanceOf(Currency::BlueEssence);
    const auto sold = ask<MSG_RESP_JEWELRY_SELL>(MSG_REQUEST_JEWELRYSELL{.jewelId = kArmour, .count = 2});
    EXPECT_EQ(sold.count, 2);
    EXPECT_EQ(jewelsHeld(kArmour), 1);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), essence + 300);
    // One is left and two are offered: nothing is sold in part, and the answer is the plain count
    // message instead of a sale.
    EXPECT_EQ(ask<MSG_RESP_UPDATE_JEWELRY>(MSG_REQUEST_JEWELRYSELL{.jewelId = kArmour, .count = 2}).count, 1)
        << "refused, the count held is restated";
    EXPECT_EQ(balanceOf(Currency::BlueEssence), essence + 300);

    // Five cells are bought at once for 50 gems, 10 each: 60 leaves 10 and the bag grows from 30
    // to 35. With 49 the next purchase is refused.
    setBalanceOf(Currency::Credit, 60);
    const auto bought = ask<MSG_RESP_ADD_JEWELRY_GIRD>(MSG_REQUEST_ADDJEWELRYGIRD{});
    EXPECT_EQ(bought.result, 0);
    EXPECT_EQ(bought.slots, 35);
    EXPECT_EQ(balanceOf(Currency::Credit), 10);
    setBalanceOf(Currency::Credit, 49);
    EXPECT_EQ(ask<MSG_RESP_ADD_JEWELRY_GIRD>(MSG_REQUEST_ADDJEWELRYGIRD{}).result, 1);
    EXPECT_EQ(with([](Account& account) { return jewelCells(account); }), 35);
}

TEST_F(ServerJewels, AConsumedHeroGivesItsJewelsBackToTheBag) {
    // Given experience so that its second slot is open for the helm.
    const int material = seasoned(209);
    giveJewel(kArmour);
    giveJewel(kHelm);
    ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kArmour, .heroId = material});
    ask<MSG_RESP_JEWELRY_EQUIP>(MSG_REQUEST_JEWELRYEQUI{.jewelId = kHelm, .heroId = material});
    // Every cell is now taken, yet both jewels must come back below. Consuming a hero may overfill
    // the bag, unlike taking a jewel off by hand.
    fillTheBag();
    MSG_REQUEST_UPGRADEHERO feed{.heroId = 1, .count = 1};
    feed.materialIds[0] = static_cast<uint32_t>(material);
    // The answers to the two equip requests are let in and dropped, so that the waits below see
    // only what the feeding brings.
    player.settle();
    player.inbox.clear();
    player.send(feed);
    EXPECT_EQ(player.await<MSG_RESP_JEWELRY_ALL_UNEQUIP>().heroId, material);
    EXPECT_EQ(player.await<MSG_RESP_UPGRADEHERO>().consumedCount, 1);
    EXPECT_EQ(jewelsHeld(kArmour), 1);
    EXPECT_EQ(jewelsHeld(kHelm), 1);
    EXPECT_THAT(wornBy(material), testing::ElementsAre(0, 0, 0, 0));
}

// Adds helpers for runes, which are ordinary items and not jewels: they are given and counted as
// items and do not go through the jewel bag.
class ServerRunes : public ServerJewels {
protected:
    void hold(int runeId, int count) {
        ASSERT_TRUE(with([&](Account& account) { return giveItems(account, {{runeId, count}}); }));
    }
    int runes(int runeId) {
        return with([&](Account& account) { return itemCount(account, runeId); });
    }
};

TEST_F(ServerRunes, FourRunesComposeIntoOneOfTheNextLevelForRedEssence) {
    hold(kRune, 5);
    setBalanceOf(Currency::RedEssence, 100);
    // Four runes and 75 essence are used up: 5 leaves 1 and 100 leaves 25.
    EXPECT_EQ(ask<MSG_RESP_COMPOSEHEROPOSY>(MSG_REQUEST_COMPOSEHEROPOSY{.posyId = kRune}).result, 0);
    EXPECT_EQ(runes(kRune), 1);
    EXPECT_EQ(runes(kRuneNext), 1);
    EXPECT_EQ(balanceOf(Currency::RedEssence), 25);
    EXPECT_EQ(ask<MSG_RESP_COMPOSEHEROPOSY>(MSG_REQUEST_COMPOSEHEROPOSY{.posyId = kRune}).result, 1) << "one held";
    // Back to four runes, so that essence is the only thing missing, 25 of 75.
    hold(kRune, 3);
    EXPECT_EQ(ask<MSG_RESP_COMPOSEHEROPOSY>(MSG_REQUEST_COMPOSEHEROPOSY{.posyId = kRune}).result, 1) << "25 essence";
    EXPECT_EQ(runes(kRune), 4);
    EXPECT_EQ(runes(kRuneNext), 1);
}

TEST_F(ServerRunes, PairsOfOneLevelMeltIntoNewRunesForBlueEssence) {
    hold(kRune, 3);
    hold(kOtherRune, 1);
    hold(kRuneNext, 1);
    setBalanceOf(Currency::BlueEssence, 30000);
    // The places not filled below stay 0. Neighbours form the pairs: indexes 0 and 1, then 2 and
    // 3.
    MSG_REQUEST_SMELTHEROPOSYMULTI request{};
    for (const auto& [index, id] : {std::pair{0, kRune}, {1, kRune}, {2, kRune}, {3, kOtherRune}})
        request.posyIds[index] = static_cast<uint16_t>(id);
    const auto melted = ask<MSG_RESP_SMELTHEROPOSYMULTI>(request);
    ASSERT_EQ(melted.result, 0);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), 0);
    // Each pair gives one rune, so two places of the answer are filled and the third stays 0.
    EXPECT_NE(static_cast<int>(melted.itemIds[0]), 0);
    EXPECT_NE(static_cast<int>(melted.itemIds[1]), 0);
    EXPECT_EQ(static_cast<int>(melted.itemIds[2]), 0);
    // Which runes come out is not fixed, so the total is checked instead. Five were held, four are
    // melted and two come back, which makes 3. Results of the three kinds already counted in the
    // bag add nothing here; others add 1.
    int gained = 0;
    for (const int id : {static_cast<int>(melted.itemIds[0]), static_cast<int>(melted.itemIds[1])}) {
        // The last digit is the level: a pair of level 1 gives a rune of level 1 or 2.
        EXPECT_THAT(id % 10, testing::AnyOf(1, 2)) << id;
        gained += id == kRune || id == kOtherRune || id == kRuneNext ? 0 : 1;
    }
    EXPECT_EQ(runes(kRune) + runes(kOtherRune) + runes(kRuneNext) + gained, 3);

    const struct {
        const char* why;
        uint16_t first, second;
        int essence;
    } refusals[] = {
        {"levels differ", 1212, 1313, 100000},
        {"not held twice", 1313, 1313, 100000},
        {"too little essence", 1212, 1212, 29999},
    };
    // The stock leaves one reason for each refusal: 1212 and 1313 are both held but differ in
    // level, 1313 is held once and asked for twice, and the pair of 1212 is complete and lacks
    // only essence.
    hold(1212, 2);
    hold(1313, 1);
    for (const auto& [why, first, second, essence] : refusals) {
        setBalanceOf(Currency::BlueEssence, essence);
        const int before = runes(first);
        const auto answer =
            ask<MSG_RESP_SMELTHEROPOSY>(MSG_REQUEST_MELTINGHEROPOSY{.firstPosyId = first, .secondPosyId = second});
        EXPECT_NE(answer.result, 0) << why;
        EXPECT_EQ(runes(first), before) << why;
        EXPECT_EQ(balanceOf(Currency::BlueEssence), essence) << why;
    }
}

}  // namespace
}  // namespace server
