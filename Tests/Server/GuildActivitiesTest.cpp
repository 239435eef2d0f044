// The guild's market and its boss on the server: what each costs and who may do it.
#include <gmock/gmock.h>

#include "Net/Messages/Battle.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Guild.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

// found() sets the gold to exactly this before founding, so a founding that asked for more would
// fail its assertion.
constexpr int kCreatePrice = 20000;
// The gift kind that is paid in hero clips. One clip adds one to the guild's funds and one to the
// giver's own wealth, so amounts of clips, funds and wealth can be compared directly.
constexpr int kHeroClipGift = 1;
constexpr int kContentGuild = 1;  // "Ember Wardens", led by no player, takes anyone at once
// The tabs count from 0 both in shop.goods and in the buy request, unlike the slots, which are
// sent counting from 1.
constexpr int kCommon = 0, kRare = 1, kReward = 2;
// What WoodInfo::currency holds. In the balances of these tests, wealth is Currency::GuildMoney,
// gems are Currency::Credit and money is Currency::Money.
constexpr int kWealth = 0, kGems = 1, kMoney = 2;
// Caravan level 1: five common slots, one rare, two rewards, one refresh for 20 gems.
constexpr int kCommonSlots = 5, kRareSlots = 1, kRewardSlots = 2;
constexpr int kFirstRefreshPrice = 20;
// The first boss: woken for 500 of the guild's funds, 400000 hit points, 30 minutes, 10 to fight again at once; the
// best fighter wins 500 honour and 250 merit.
constexpr uint8_t kFirstBoss = 1;
constexpr int kWakePrice = 500;
constexpr int kBossHp = 400000;
constexpr int kFightSeconds = 30 * 60;
constexpr int kSkipPrice = 10;
constexpr int kFirstPrize = 500;
// Seconds that a fighter waits between two fights, unless he pays kSkipPrice from his own wealth.
constexpr Time kRest = 15;
// Half hours count from midnight, so 24 is 12:00 and kNoon + 1 is 12:30, half an hour ahead of the
// clock at the start of a test.
constexpr uint8_t kNoon = 24;  // the half hour of the test clock

// A test takes one of two roles: found() makes the player the leader of a new guild with known
// funds, joinAsMember() makes him a plain member of a guild he does not lead. The helpers talk to
// the server by messages, while balances and funds are set or read directly in the account, so a
// check does not rest on the answer alone.
class ServerGuildActivities : public AccountTest {
protected:
    // Leaves the guild's funds and the player's own wealth both at `funds`. It must run on an
    // account without a guild and without guild wealth, since both are compared with the bare
    // donation. A failed ASSERT leaves this helper alone; the calling test goes on.
    void found(int funds) {
        setBalanceOf(Currency::Money, kCreatePrice);
        ASSERT_EQ(ask<MSG_RESP_CREATECONSORTIA>(MSG_REQUEST_CREATECONSORTIA{.name = "Hollow Oaks", .bannerId = 1}).result,
                  0u);
        donate(funds);
        ASSERT_EQ(guildFunds(), funds);
        ASSERT_EQ(ownWealth(), funds) << "a donation raises both";
    }
    int guildFunds() {
        return with([](Account& account) { return guildFundsOf(account); });
    }
    int ownWealth() { return balanceOf(Currency::GuildMoney); }
    // Overwrites the clips held with just the amount given, then settles, because no answer is
    // awaited and the next read of the funds must already see the gift. Gifts add up: 499 and then
    // 21 make 520.
    void donate(int clips) {
        setBalanceOf(Currency::HeroClip, clips);
        player.send(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroClipGift, .amount = clips});
        player.settle();
    }
    // The guild takes anyone at once, so result 0 already means membership and no leader has to
    // accept.
    void joinAsMember() {
        ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = kContentGuild}).result, 0u);
    }

    MSG_RESP_CONSORTIA_SHOP_INFO market() { return ask<MSG_RESP_CONSORTIA_SHOP_INFO>(MSG_REQUEST_CONSORTIASHOPINFO{}); }
    int stocked(const MSG_RESP_CONSORTIA_SHOP_INFO& shop, int tab) {
        // An itemId of 0 marks an empty place in the tab's fixed array, which is longer than the
        // goods it holds.
        return static_cast<int>(std::ranges::count_if(shop.goods[tab], [](const WoodInfo& goods) { return goods.itemId != 0; }));
    }
    // The first slot of a tab, from 0, whose goods are in this currency; -1 without.
    int slotIn(const MSG_RESP_CONSORTIA_SHOP_INFO& shop, int tab, int currency) {
        // The itemId has to be checked beside the currency: an empty place whose currency reads 0
        // would otherwise pass for goods priced in kWealth.
        for (int slot = 0; slot < static_cast<int>(kMarketGoods); ++slot)
            if (shop.goods[tab][slot].itemId != 0 && shop.goods[tab][slot].currency == currency) return slot;
        return -1;
    }
    // Takes the slot from 0, as slotIn() gives it, and sends it from 1: slot 0 goes out as 1. With
    // `all` the request asks for the whole tab, and the tests pass slot 0 along.
    MSG_RESP_CONSORTIA_SHOP_BUY_ITEM buy(int tab, int slot, bool all = false) {
        return ask<MSG_RESP_CONSORTIA_SHOP_BUY_ITEM>(MSG_REQUEST_CONSORTIASHOPBUYITEM{
            .wholeTab = static_cast<uint8_t>(all), .tab = static_cast<uint32_t>(tab), .slot = static_cast<uint32_t>(slot + 1)});
    }

    MSG_RESP_CONSORTIABOSSINFO boss() { return ask<MSG_RESP_CONSORTIABOSSINFO>(MSG_REQUEST_CONSORTIABOSSINFO{}); }
    // The same request as boss() sends, but waiting for the second message it brings, the player's
    // own rank. The inbox is cleared first because every earlier boss() call has brought such a
    // message too, and await() could return that old one.
    MSG_RESP_CONSORTIABOSSINFO_SELF ownRank() {
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_CONSORTIABOSSINFO{});
        return player.await<MSG_RESP_CONSORTIABOSSINFO_SELF>();
    }
    // A refusal shows as openBossId 0 in the usual boss information, not as an error of its own.
    MSG_RESP_CONSORTIABOSSINFO wake(uint8_t bossId) {
        return ask<MSG_RESP_CONSORTIABOSSINFO>(MSG_REQUEST_OPENCONSORTIABOSS{.bossId = bossId});
    }
    // Drops the answer, so a test reads the outcome from boss().startTimeSet. Boss 0 with half
    // hour 0 takes the choice back.
    void chooseHour(uint8_t bossId, uint8_t halfHour) {
        ask<MSG_RESP_CONSORTIABOSSSETTIME>(MSG_REQUEST_CONSORTIABOSSSETTIME{.bossId = bossId, .halfHour = halfHour});
    }
    // The free and the paid entry are separate requests with the same answer. A granted one
    // carries the boss's remaining hit points, a refused one carries 0 and a reason.
    MSG_RESP_ENTERCONSORTIABOSS entry(bool paying = false) {
        return paying ? ask<MSG_RESP_ENTERCONSORTIABOSS>(MSG_REQUEST_REENTERCONSORTIABOSS{})
                      : ask<MSG_RESP_ENTERCONSORTIABOSS>(MSG_REQUEST_ENTERCONSORTIABOSS{});
    }
    int enter(bool paying = false) { return entry(paying).bossHp; }
    // The reason of a refused entry, whose boss has no hit points.
    int refusalOf(bool paying = false) {
        const auto answer = entry(paying);
        EXPECT_EQ(answer.bossHp, 0);
        return answer.refusal;
    }
    // Reports the damage, as the game does before its finish, and answers the finish's result.
    uint8_t fight(int damage) {
        player.send(MSG_REQUEST_ATTACKCONSORTIABOSSHP{.damage = damage, .bossId = kFirstBoss});
        return ask<MSG_RESP_FINISHBATTLE>(MSG_REQUEST_FINISHBATTLE{}).result;
    }
};

TEST_F(ServerGuildActivities, TheMarketStocksTheCaravansSlotsAndSellsEachOfItsGoodsOnce) {
    // Has to come before found(), while the player is still outside any guild.
    EXPECT_NE(market().result, 0) << "no guild, no market";
    found(1000);
    // Sets the ground for the rewards at the end of the test, whose first purchase must fail for
    // want of points.
    setBalanceOf(Currency::GuildPoints, 0);
    const auto shop = market();
    ASSERT_EQ(shop.result, 0);
    EXPECT_EQ(stocked(shop, kCommon), kCommonSlots);
    EXPECT_EQ(stocked(shop, kRare), kRareSlots);
    EXPECT_EQ(stocked(shop, kReward), kRewardSlots);
    EXPECT_GT(shop.nextRefresh, server.now());

    const int slot = slotIn(shop, kCommon, kMoney);
    // Stops the test when no common slot costs money, since -1 would index in front of the array
    // below.
    ASSERT_GE(slot, 0);
    const WoodInfo goods = shop.goods[kCommon][slot];
    // One coin short and then the exact price test both sides of the limit. The second purchase
    // also shows that the refused one did not use up the slot.
    setBalanceOf(Currency::Money, goods.price - 1);
    EXPECT_NE(buy(kCommon, slot).result, 0u) << "too little money";
    setBalanceOf(Currency::Money, goods.price);
    const auto bought = buy(kCommon, slot);
    ASSERT_EQ(bought.result, 0u);
    EXPECT_EQ(bought.listKind, static_cast<uint32_t>(kCommon));
    // The answer repeats the slot as it was sent, counting from 1.
    EXPECT_EQ(bought.numbers[0], static_cast<uint32_t>(slot + 1));
    EXPECT_EQ(balanceOf(Currency::Money), 0);
    EXPECT_EQ(held(goods.itemId), goods.count);
    EXPECT_EQ(market().goods[kCommon][slot].sold, 1);
    // The price is put back in the purse so that the next refusal can come from the sold slot and
    // not from an empty purse.
    setBalanceOf(Currency::Money, goods.price);
    EXPECT_NE(buy(kCommon, slot).result, 0u) << "sold out until the restock";
    // Goes out as kMarketGoods + 1, the first number behind the last slot.
    EXPECT_EQ(buy(kCommon, kMarketGoods).result, 1u) << "a slot past the goods";

    // The rewards ask for guild points, which are not spent.
    const WoodInfo reward = market().goods[kReward][1];
    // Without a demand for points the refusal below would prove nothing, as the player stands at 0
    // points here.
    ASSERT_GT(reward.pointsNeeded, 0);
    EXPECT_NE(buy(kReward, 1).result, 0u) << "too few guild points";
    setBalanceOf(Currency::GuildPoints, reward.pointsNeeded);
    EXPECT_EQ(buy(kReward, 1).result, 0u);
    EXPECT_EQ(balanceOf(Currency::GuildPoints), reward.pointsNeeded);
}

TEST_F(ServerGuildActivities, AllTheRareGoodsGoTogetherAndRefreshesAreCountedAndPaid) {
    found(1000);
    const auto shop = market();
    const int rare = slotIn(shop, kRare, kGems);
    // The tab's single slot is expected to cost gems; its price is what the purchase of the whole
    // tab is measured by.
    ASSERT_GE(rare, 0);
    setBalanceOf(Currency::Credit, 1000);
    EXPECT_NE(buy(kCommon, 0, true).result, 0u) << "only the rare tab is bought whole";
    ASSERT_EQ(buy(kRare, 0, true).result, 0u);
    // The tab holds one good, so the price of the whole is the price of that slot.
    EXPECT_EQ(balanceOf(Currency::Credit), 1000 - shop.goods[kRare][rare].price);
    EXPECT_NE(buy(kRare, 0, true).result, 0u) << "nothing left";

    // The answer to a refresh is the restocked market itself, so the new goods and the count of
    // refreshes are read from one message.
    player.send(MSG_REQUEST_CONSORTIASHOPREFRESHITEM{});
    const auto refreshed = player.await<MSG_RESP_CONSORTIA_SHOP_INFO>();
    EXPECT_EQ(refreshed.refreshesUsed, 1);
    EXPECT_EQ(refreshed.goods[kRare][0].sold, 0) << "new goods";
    const int gems = balanceOf(Currency::Credit);
    // With a rare good of 300 gems, for example, 1000 - 300 - 20 = 680 remain.
    EXPECT_EQ(gems, 1000 - shop.goods[kRare][rare].price - kFirstRefreshPrice);
    // A refused refresh also brings the market. The refusal shows in the count, which stays at 1,
    // and in the gems, which stay as they were.
    player.send(MSG_REQUEST_CONSORTIASHOPREFRESHITEM{});
    EXPECT_EQ(player.await<MSG_RESP_CONSORTIA_SHOP_INFO>().refreshesUsed, 1) << "the day's one refresh is used";
    EXPECT_EQ(balanceOf(Currency::Credit), gems);
}

TEST_F(ServerGuildActivities, TheCaravanAndABuffsChargeTakeTheBuyersOwnGuildWealthAndLeaveTheFunds) {
    found(1000);
    int slot = slotIn(market(), kCommon, kWealth);
    // The first stock may hold no common goods priced in guild wealth. The loop waits day by day
    // for a restock that does, and after 30 days without one the assertion below fails.
    for (int day = 0; day < 30 && slot < 0; ++day) {
        pass(kSecondsPerDay);  // the evening's restock draws again
        slot = slotIn(market(), kCommon, kWealth);
    }
    ASSERT_GE(slot, 0);
    const WoodInfo goods = market().goods[kCommon][slot];
    // Purchases are checked by the difference to this count, as the player may already hold some
    // of the item.
    const int before = held(goods.itemId);

    // One below the price, while the funds of 1000 stay untouched: wealth and funds start out
    // equal, so setting them apart shows which of the two a purchase looks at.
    setBalanceOf(Currency::GuildMoney, goods.price - 1);
    EXPECT_EQ(buy(kCommon, slot).result, MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kShortOfWealth);
    const auto restated = player.await<MSG_RESP_UPDATEMONEY>();
    EXPECT_EQ(restated.kind, Currency::GuildMoney) << "the game hears what the server holds";
    EXPECT_EQ(restated.value, goods.price - 1);
    EXPECT_EQ(ownWealth(), goods.price - 1);
    EXPECT_EQ(guildFunds(), 1000);
    EXPECT_EQ(held(goods.itemId), before);
    // The refusal must not mark the slot as sold, because the same slot is bought next.
    EXPECT_EQ(market().goods[kCommon][slot].sold, 0);

    // The odd 7 left over proves that exactly the price was taken, and it differs from the funds,
    // so the two cannot be mistaken for each other.
    setBalanceOf(Currency::GuildMoney, goods.price + 7);
    ASSERT_EQ(buy(kCommon, slot).result, MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kBought);
    EXPECT_EQ(ownWealth(), 7);
    EXPECT_EQ(guildFunds(), 1000) << "what every member sees stays";
    EXPECT_EQ(held(goods.itemId), before + goods.count);

    // The leader buys a research's charges from the funds; a member buys one of them from his own wealth, and keeps it
    // in his guild house.
    build(kGuildHouse, 1);
    // The research costs the guild 100 for five charges and a member pays 20 for one, so five
    // members' purchases would equal the price of the research.
    constexpr int kDeepPockets = 11, kResearchPrice = 100, kChargePrice = 20, kCharges = 5;
    // Kind 0 is the purchase for the guild: the funds fall from 1000 to 900 and the leader's own 7
    // stay. Kind 1, below, takes one of those charges for the buyer himself.
    const auto research =
        ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 0, .buffId = kDeepPockets, .count = kCharges});
    ASSERT_EQ(research.result, MSG_RESP_BUYBUFFER::Result::Bought);
    EXPECT_EQ(guildFunds(), 1000 - kResearchPrice);
    EXPECT_EQ(ownWealth(), 7);
    const int money = balanceOf(Currency::Money);
    setBalanceOf(Currency::GuildMoney, kChargePrice - 1);
    const auto poor = ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 1, .buffId = kDeepPockets, .count = 1});
    EXPECT_EQ(poor.result, MSG_RESP_BUYBUFFER::Result::TooPoor);
    // A refusal still states how many charges the guild has left. It stays at 5 here and falls to
    // 4 with the purchase that succeeds.
    EXPECT_EQ(poor.amount, static_cast<uint32_t>(kCharges));
    EXPECT_EQ(ownWealth(), kChargePrice - 1);
    setBalanceOf(Currency::GuildMoney, kChargePrice);
    const auto charge = ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 1, .buffId = kDeepPockets, .count = 1});
    EXPECT_EQ(charge.result, MSG_RESP_BUYBUFFER::Result::Bought);
    EXPECT_EQ(charge.amount, static_cast<uint32_t>(kCharges - 1));
    EXPECT_EQ(ownWealth(), 0);
    EXPECT_EQ(balanceOf(Currency::Money), money) << "not paid in gold";
    EXPECT_EQ(guildFunds(), 1000 - kResearchPrice);
}

// A held Deep Pockets charge used in a raid adds its share to the loot taken after it, as the game adds it to the
// raider's gauges in the battle: the raid pays what they showed, and the rival loses only what was taken.
TEST_F(ServerGuildActivities, ADeepPocketsChargeUsedInARaidPaysTheShareThatTheGameShowed) {
    found(1000);
    build(kGuildHouse, 1);
    constexpr int kDeepPockets = 11, kChargePrice = 20;
    constexpr uint32_t kGoldStore = 2, kCrystalStore = 3;  // of every rival
    ASSERT_EQ(ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 0, .buffId = kDeepPockets, .count = 5}).result,
              MSG_RESP_BUYBUFFER::Result::Bought);
    setBalanceOf(Currency::GuildMoney, kChargePrice);
    ASSERT_EQ(ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 1, .buffId = kDeepPockets, .count = 1}).result,
              MSG_RESP_BUYBUFFER::Result::Bought);
    // The share is read from the server's own table, as a percentage turned into a fraction, so
    // the test follows the data when it changes. A missing group or buff gives 0, which the
    // assertion below catches.
    const float bonus = static_cast<float>(with([](Account& account) {
                            constexpr int kResearch = 1;  // the group of the guild's research
                            for (const Row& group : account.world().table("Corps.xml").rows)
                                if (group.number("KindID") == kResearch)
                                    if (const Row* buff = group.find("ID", kDeepPockets))
                                        return buff->number("ResourcesAddition");
                            return 0;
                        })) / 100.0f;
    ASSERT_GT(bonus, 0);
    // The fraction is cut off for each entry taken, not once for the sum. At a share of 5 percent,
    // 150, 33 and 10 become 157, 34 and 10, together 201, while their sum of 193 would become 202.
    // The sum has to be worked out in the same steps as the game's gauges.
    const auto shown = [bonus](int taken) { return static_cast<int>(static_cast<float>(taken) + static_cast<float>(taken) * bonus); };

    setBalanceOf(Currency::Money, 1000);
    setBalanceOf(Currency::Crystal, 0);
    ASSERT_EQ(ask<MSG_RESP_BATTLEPLAYER>(MSG_REQUEST_BATTLEPLAYER{.targetId = -1}).result, MSG_RESP_BATTLEPLAYER::kFound);
    // Read once the rival is found, so that a price of the search itself would not disturb the
    // comparison at the end.
    const int money = balanceOf(Currency::Money);
    player.send(MSG_REQUEST_BEGINBATTLE{});
    // Taken before the charge is used: no share on it.
    player.send(MSG_REQUEST_GETBATTLERESOURCE{.count = 1, .entries = {{kGoldStore, 100}}});
    // Kind 3 reports a used charge, named by its buff in unitId. Its place in the order matters:
    // the 100 gold before it stay plain, and what follows carries the share.
    player.send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = 3, .unitId = kDeepPockets});
    player.send(MSG_REQUEST_GETBATTLERESOURCE{.count = 2, .entries = {{kGoldStore, 150}, {kCrystalStore, 77}}});
    player.send(MSG_REQUEST_GETBATTLERESOURCE{.count = 1, .entries = {{kGoldStore, 33}}});
    // A second use of a charge no longer held adds nothing.
    player.send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = 3, .unitId = kDeepPockets});
    // The share from the first use still counts here, once and not twice.
    player.send(MSG_REQUEST_GETBATTLERESOURCE{.count = 1, .entries = {{kGoldStore, 10}}});
    const auto result = ask<MSG_RESP_FINISHBATTLE>(MSG_REQUEST_FINISHBATTLE{});
    // At a share of 5 percent this is 100 + 157 + 34 + 10 = 301 gold, and the 77 crystal become
    // 80.
    const int gold = 100 + shown(150) + shown(33) + shown(10);
    EXPECT_EQ(result.money, gold) << "what the gauges showed in the battle";
    EXPECT_EQ(result.crystal, shown(77));
    EXPECT_EQ(balanceOf(Currency::Money), money + gold);
    EXPECT_EQ(balanceOf(Currency::Crystal), shown(77));
}

TEST_F(ServerGuildActivities, OnlyTheLeaderOrADeputyWakesTheBossOrChoosesItsHour) {
    joinAsMember();
    const int funds = guildFunds();
    // The funds would cover the waking, so the refusals below come from the player's standing in
    // the guild and not from its purse.
    ASSERT_GE(funds, kWakePrice);
    EXPECT_EQ(wake(kFirstBoss).openBossId, 0);
    chooseHour(kFirstBoss, kNoon + 1);
    EXPECT_EQ(boss().startTimeSet, 0);
    EXPECT_EQ(guildFunds(), funds);
    EXPECT_EQ(refusalOf(), MSG_RESP_ENTERCONSORTIABOSS::kAsleep) << "no boss awake";
}

TEST_F(ServerGuildActivities, TheWokenBossIsFoughtInTurnsUntilItFallsAndRewardsTheBest) {
    found(kWakePrice - 1);
    EXPECT_EQ(wake(kFirstBoss).openBossId, 0) << "the guild's funds fall short";
    // The funds go from 499 to 520. Waking takes 500 and leaves 20, while the giver's own wealth
    // keeps the full 520.
    donate(2 * kSkipPrice + 1);
    const auto awake = wake(kFirstBoss);
    ASSERT_EQ(awake.openBossId, kFirstBoss);
    EXPECT_EQ(awake.bossHp, kBossHp);
    EXPECT_EQ(awake.fightSeconds, kFightSeconds);
    EXPECT_EQ(guildFunds(), 2 * kSkipPrice);
    EXPECT_EQ(ownWealth(), kWakePrice + 2 * kSkipPrice) << "the guild's funds wake it";

    // The first entry is free and finds the boss unhurt.
    ASSERT_EQ(enter(), kBossHp);
    EXPECT_EQ(fight(1000), 0) << "the boss stands";
    EXPECT_EQ(refusalOf(), MSG_RESP_ENTERCONSORTIABOSS::kResting) << "a rest between fights";
    setBalanceOf(Currency::GuildMoney, kSkipPrice - 1);
    EXPECT_EQ(refusalOf(true), MSG_RESP_ENTERCONSORTIABOSS::kShortOfWealth)
        << "too little of the fighter's own wealth to skip it";
    const auto restated = player.await<MSG_RESP_UPDATEMONEY>();
    EXPECT_EQ(restated.kind, Currency::GuildMoney) << "the game hears what the server holds";
    EXPECT_EQ(restated.value, kSkipPrice - 1);
    EXPECT_EQ(ownWealth(), kSkipPrice - 1);
    setBalanceOf(Currency::GuildMoney, kSkipPrice + 5);
    // The boss keeps its wounds between fights: 399000 of the 400000 hit points are left. Of the
    // fighter's 15 wealth, 10 are taken.
    ASSERT_EQ(enter(true), kBossHp - 1000) << "or his own guild wealth skips it";
    EXPECT_EQ(ownWealth(), 5);
    EXPECT_EQ(guildFunds(), 2 * kSkipPrice) << "the funds pay nothing of it";
    // Taken before the last blow, because the prize is already in the balance once the boss has
    // fallen.
    const int honour = balanceOf(Currency::Honor);
    // Of the 800000 reported, 399000 count. With the 1000 of the first fight the player's total is
    // 400000, exactly the boss's hit points, as the ranking shows below.
    EXPECT_EQ(fight(kBossHp * 2), 100 | 0x80) << "the damage is bounded by what is left";

    const auto fallen = boss();
    EXPECT_EQ(fallen.openBossId, 0);
    EXPECT_EQ(fallen.done, 1) << "the guild's boss rests for the day";
    ASSERT_EQ(fallen.count, 1);
    EXPECT_EQ(fallen.entries[0].damage, kBossHp);
    const auto own = ownRank();
    // Ranks count from 0, so this is the first place.
    EXPECT_EQ(own.rank, 0);
    EXPECT_EQ(own.damage, kBossHp);
    EXPECT_EQ(own.reward, kFirstPrize);
    EXPECT_EQ(balanceOf(Currency::Honor), honour + kFirstPrize);
    EXPECT_EQ(wake(kFirstBoss).openBossId, 0) << "not again today";
    // Once the rest is over, the refusal can no longer be kResting and must come from the boss
    // being done for the day.
    pass(kRest);
    EXPECT_EQ(refusalOf(), MSG_RESP_ENTERCONSORTIABOSS::kGoneForToday);
}

// The ranking counts every member who plays, those who fought first, and a place shows its prize only where someone
// won it: the leader and a member who has not fought are both listed before anyone fights, the member after.
TEST_F(ServerGuildActivities, TheRankingListsEveryMemberAndTheFightersFirst) {
    // The ranking is compared by name, so both players need a known one before they are listed.
    with([](Account& account) { EXPECT_EQ(giveName(account, "Wren"), NameResult::Accepted); });
    found(kWakePrice);
    // A second player on the same server, with a connection and an inbox of his own.
    WireClient member{server};
    member.logInAsGuest("member");
    ASSERT_TRUE(server.withWorld(
        [&](World& world) { EXPECT_EQ(giveName(*world.find(member.userId), "Rimal"), NameResult::Accepted); }));
    const int guildId = with([](Account& account) { return guildIdOf(account); });
    EXPECT_EQ(member.ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = guildId}).result, 0u);
    // The new guild does not take anyone at once: the join above left an application, which the
    // leader accepts here. Both clients then settle, so that the membership stands before the
    // ranking is read.
    player.send(MSG_REQUEST_DEALCONSORTIAAUTHUSER{.applicantId = member.userId, .accept = 1});
    player.settle();
    member.settle();
    // Reduces the ranking to names and damage, reading no more entries than the message's count.
    const auto names = [](const MSG_RESP_CONSORTIABOSSINFO& info) {
        std::vector<std::pair<std::string, int>> listed;
        for (const ConsortiaBossRankEntry& entry : Received(info, info.entries, info.count))
            listed.emplace_back(entry.name.str(), entry.damage);
        return listed;
    };
    using Listed = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(names(boss()), (Listed{{"Wren", 0}, {"Rimal", 0}})) << "asleep, nobody has fought";
    EXPECT_EQ(ownRank().rewardedRanks, 0) << "no prize is shown beside a member who has not fought";

    ASSERT_EQ(wake(kFirstBoss).openBossId, kFirstBoss);
    member.settle();
    // Clears the member's inbox of messages from before, so that the entry's answer is the one
    // that gets read.
    member.inbox.clear();
    ASSERT_GT(member.ask<MSG_RESP_ENTERCONSORTIABOSS>(MSG_REQUEST_ENTERCONSORTIABOSS{}).bossHp, 0);
    member.send(MSG_REQUEST_ATTACKCONSORTIABOSSHP{.damage = 700, .bossId = kFirstBoss});
    member.ask<MSG_RESP_FINISHBATTLE>(MSG_REQUEST_FINISHBATTLE{});
    // The order turns round: 700 damage puts the member in front of the leader, who was listed
    // first while nobody had fought.
    EXPECT_EQ(names(boss()), (Listed{{"Rimal", 700}, {"Wren", 0}}));
    const auto own = ownRank();
    EXPECT_EQ(own.rank, 1) << "the leader stands second, after the one who fought";
    EXPECT_EQ(own.damage, 0);
    EXPECT_EQ(own.reward, 0);
    // One member has fought, so one place shows a prize. It is the first place's 500, although the
    // leader, who asks, wins nothing.
    EXPECT_EQ(own.rewardedRanks, 1);
    EXPECT_EQ(own.rankRewards[0], kFirstPrize);
}

TEST_F(ServerGuildActivities, TheChosenHourWakesTheBossAndItsTimeRunsOut) {
    // The funds hold exactly the price, so the 0 found later shows that a waking by the clock is
    // paid for as well.
    found(kWakePrice);
    chooseHour(kFirstBoss, kNoon + 1);
    auto chosen = boss();
    EXPECT_EQ(chosen.startTimeSet, 1);
    EXPECT_EQ(chosen.startSlot, kNoon + 1);
    EXPECT_EQ(chosen.openBossId, 0);
    // Moves the clock from 12:00 to the chosen 12:30. Nobody sends a request to wake the boss.
    pass(kSecondsPerHour / 2);
    EXPECT_EQ(boss().openBossId, kFirstBoss) << "half past twelve";
    EXPECT_EQ(guildFunds(), 0);
    // The boss has not been fought, yet the end of its time closes it for the day just as its fall
    // does.
    pass(kFightSeconds);
    const auto over = boss();
    EXPECT_EQ(over.openBossId, 0);
    EXPECT_EQ(over.done, 1);
    // Boss 0 names no boss and so clears the chosen hour.
    chooseHour(0, 0);
    EXPECT_EQ(boss().startTimeSet, 0) << "the hour forgotten";
}

}  // namespace
}  // namespace server
