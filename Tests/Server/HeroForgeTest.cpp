/*
 * Checks the jewel forge, the hallows and the hero shrine by sending the game's requests and
 * reading back the answers, the balances and the account. The fixture funds a new account so that
 * the prices come out as exact differences. The forge tests follow a jewel from the smith into a
 * tray of twelve places and on to the bag or a sale. The hallow and shrine tests add heroes to the
 * account first and then check which of them are accepted, and what an accepted request uses up.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Equipment.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Jewels.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kApprentice = 1;  // the first smith's id, 500 blue essence a forge
constexpr int kForgeMaster = 5;  // the fifth, 230 gems a forge while the hammer has not reached him

// A new account, with blue essence and gems for the forge, merit for the hallows.
class ServerHeroForge : public AccountTest {
protected:
    // The base class has to set up first, since the balances are written to the account it
    // creates. The gems pay for four forges by the fifth smith with 80 left over, and the battle
    // power of 30000 is above the 25000 that opens the crown.
    void SetUp() override {
        AccountTest::SetUp();
        with([](Account& account) {
            setBalance(account, Currency::BlueEssence, 100000);
            setBalance(account, Currency::Credit, 1000);
            setBalance(account, Currency::MeritWealth, 5000);
            setBalance(account, Currency::BattlePower, 30000);
        });
    }
};

TEST_F(ServerHeroForge, ASmithForgesForEssenceAndTheTrayStopsAtTwelve) {
    const MSG_UPDATE_FORGED_STATUS first = ask<MSG_UPDATE_FORGED_STATUS>(MSG_REQUEST_EQUIPMENTFORGED{.workerId = kApprentice});
    EXPECT_GT(first.jewelId, 5000);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), 100000 - 500);
    // The series forges until the tray is full.
    const MSG_RESP_ONEKEY_FORGED series = ask<MSG_RESP_ONEKEY_FORGED>(MSG_REQUEST_ONEKEYFORGED{.option = 1});
    // One piece already lies in the tray of twelve, so the series can add eleven.
    EXPECT_EQ(series.count, 11);
    for (int i = 0; i < series.count; ++i) EXPECT_GE(static_cast<int>(series.workerNumbers[i]), 1);
    // A full tray forges nothing more and costs nothing.
    const int essence = balanceOf(Currency::BlueEssence);
    // With no place left the request is answered by the contents of the tray instead of a forge
    // result, so a different message type is awaited.
    const MSG_RESP_JEWELRY_IDS tray = ask<MSG_RESP_JEWELRY_IDS>(MSG_REQUEST_EQUIPMENTFORGED{.workerId = kApprentice});
    EXPECT_EQ(tray.count, 12);
    EXPECT_EQ(balanceOf(Currency::BlueEssence), essence);
}

// Gems are spent one piece at a time: the first forge leaves 770, and three more at 230 leave 80,
// too few for another. The series therefore stops at three because of the balance, well before the
// tray is full.
TEST_F(ServerHeroForge, TheFifthSmithWorksForGemsAndLeavesTheChain) {
    const MSG_UPDATE_FORGED_STATUS forged = ask<MSG_UPDATE_FORGED_STATUS>(MSG_REQUEST_EQUIPMENTFORGED{.workerId = kForgeMaster});
    EXPECT_EQ(forged.workerNumber, 5);
    EXPECT_EQ(forged.promoted, 0);
    EXPECT_EQ(balanceOf(Currency::Credit), 1000 - 230);
    // Gems for four more: the series forges what they pay for.
    const MSG_RESP_ONEKEY_FORGED series = ask<MSG_RESP_ONEKEY_FORGED>(MSG_REQUEST_ONEKEYFORGED{.option = 2});
    EXPECT_EQ(series.option, 2);
    EXPECT_EQ(series.count, 3);
    EXPECT_EQ(balanceOf(Currency::Credit), 1000 - 4 * 230);
}

TEST_F(ServerHeroForge, CollectingFillsTheBagAndSellingPays) {
    // The two pieces take places 0 and 1. Their ids are kept because the forge decides what it
    // makes.
    const int jewelId = ask<MSG_UPDATE_FORGED_STATUS>(MSG_REQUEST_EQUIPMENTFORGED{.workerId = kApprentice}).jewelId;
    const int second = ask<MSG_UPDATE_FORGED_STATUS>(MSG_REQUEST_EQUIPMENTFORGED{.workerId = kApprentice}).jewelId;
    // Mode 1 moves the piece at the place into the bag, and mode 2 sells it from the tray.
    const MSG_REP_JEWELRY_OPERATE collected = ask<MSG_REP_JEWELRY_OPERATE>(MSG_REQUEST_EQUIPMENTOPERATE{.mode = 1, .place = 0});
    EXPECT_EQ(collected.operation, 1);
    EXPECT_EQ(collected.place, 0);
    EXPECT_EQ(with([&](Account& account) { return jewelCount(account, jewelId); }), 1);
    // The second piece moved up to place 0; a place past the tray restates the tray.
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_IDS>(MSG_REQUEST_EQUIPMENTOPERATE{.mode = 2, .place = 5}).count, 1);
    const int essence = balanceOf(Currency::BlueEssence);
    ask<MSG_REP_JEWELRY_OPERATE>(MSG_REQUEST_EQUIPMENTOPERATE{.mode = 2, .place = 0});
    // The price is read from the sold jewel's own row, since the test cannot know beforehand which
    // jewel was forged.
    const int paid = with([&](Account& account) { return jewelRow(account, second)->number("Sellbluecrystal"); });
    EXPECT_EQ(balanceOf(Currency::BlueEssence), essence + paid);
}

TEST_F(ServerHeroForge, SellingAllAnswersEachOldPlace) {
    ask<MSG_RESP_ONEKEY_FORGED>(MSG_REQUEST_ONEKEYFORGED{.option = 1});
    const MSG_UPDATE_JEWELRY_INFO sold = ask<MSG_UPDATE_JEWELRY_INFO>(MSG_REQUEST_ONEKEYSALE{.option = 3});
    EXPECT_EQ(sold.operation, 3);
    // Zero marks an emptied place, so after a full tray is sold the whole answer must be zeros.
    for (const int place : sold.tray) EXPECT_EQ(place, 0);
    // Collecting from the empty tray is a place past its end, which is answered by restating the
    // tray with a count of 0.
    EXPECT_EQ(ask<MSG_RESP_JEWELRY_IDS>(MSG_REQUEST_EQUIPMENTOPERATE{.mode = 1, .place = 0}).count, 0);
}

TEST_F(ServerHeroForge, ClipsBuyAnOfferedJewelOrNothing) {
    constexpr int kOffered = 5131;  // a moonsilver cuirass, 160 clips
    EXPECT_EQ(ask<MSG_RESP_EXCHANGEE_EQUIP>(MSG_REQUEST_EXCHANGEEQUIPMENTCLIP{.jewelId = kOffered}).result, 1);
    // Lacking clips and asking for an unoffered jewel both give result 1, so the clips are granted
    // before the second case. The accepted trade then leaves 200 - 160 = 40.
    with([](Account& account) { setBalance(account, Currency::EquipClip, 200); });
    EXPECT_EQ(ask<MSG_RESP_EXCHANGEE_EQUIP>(MSG_REQUEST_EXCHANGEEQUIPMENTCLIP{.jewelId = 5111}).result, 1);  // not offered
    EXPECT_EQ(ask<MSG_RESP_EXCHANGEE_EQUIP>(MSG_REQUEST_EXCHANGEEQUIPMENTCLIP{.jewelId = kOffered}).result, 0);
    EXPECT_EQ(balanceOf(Currency::EquipClip), 40);
    EXPECT_EQ(with([&](Account& account) { return jewelCount(account, kOffered); }), 1);
}

// ---- Hallows

constexpr uint8_t kCrown = 4;   // opens at a battle power of 25000
constexpr uint8_t kLantern = 1;  // three stars in dungeon 8

TEST_F(ServerHeroForge, AHallowOpensOnceItsConditionIsMet) {
    // A new account has not earned the stars for this one, so the answer is 2, condition not met.
    // The crown opens at once, and asking again gives 3 because it is already open.
    EXPECT_EQ(ask<MSG_RESP_HALLOW_UNLOCK>(MSG_REQUEST_HALLOWUNLOCK{.hallowId = kLantern}).result, 2);
    EXPECT_EQ(ask<MSG_RESP_HALLOW_UNLOCK>(MSG_REQUEST_HALLOWUNLOCK{.hallowId = kCrown}).result, 0);
    EXPECT_EQ(ask<MSG_RESP_HALLOW_UNLOCK>(MSG_REQUEST_HALLOWUNLOCK{.hallowId = kCrown}).result, 3);
    const MSG_RESP_HALLOW_INFO owned = ask<MSG_RESP_HALLOW_INFO>(MSG_REQUEST_HALLOWINFO{});
    ASSERT_EQ(owned.count, 1);
    // Hallows are listed by level id and not by hallow id: 41 is hallow 4 as it opens, and a
    // level-up turns it into 42.
    EXPECT_EQ(owned.hallowIds[0], 41);
    // The role record, which the game reads last at login, lists it too.
    const MSG_DBSERVER_ROLEINFO role = with([](Account& account) { return account.world().roleInfo(account); });
    EXPECT_EQ(role.hallowIds[0], 41);
    // Unused places in the record stay 0, so this also shows that nothing else is listed.
    EXPECT_EQ(role.hallowIds[1], 0);
}

TEST_F(ServerHeroForge, OnlyAwakenedHeroesStandInAHallowAndARefusalRestatesThem) {
    ask<MSG_RESP_HALLOW_UNLOCK>(MSG_REQUEST_HALLOWUNLOCK{.hallowId = kCrown});
    const int awakened = with([](Account& account) { return addHero(account, 10449).id; });
    MSG_REQUEST_HALLOWEQUIP plain{.levelId = 41, .count = 1};
    plain.heroIds[0] = 1;  // the starter, never awakened
    EXPECT_EQ(ask<MSG_RESP_HALLOW_EQUIP>(plain).result, 1);
    // After the refusal the server sends the heroes that really stand in the hallow, here none, so
    // the game can undo its own change.
    EXPECT_EQ(player.await<MSG_RESP_EXTEND_HERO_INFO2>().count, 0);
    MSG_REQUEST_HALLOWEQUIP sited{.levelId = 41, .count = 1};
    // This message carries hero ids as single bytes, so the cast holds only while the id is below
    // 256, as it is on a new account.
    sited.heroIds[0] = static_cast<uint8_t>(awakened);
    const MSG_RESP_HALLOW_EQUIP accepted = ask<MSG_RESP_HALLOW_EQUIP>(sited);
    EXPECT_EQ(accepted.result, 0);
    EXPECT_EQ(accepted.heroIds[0], awakened);
    // The level-up takes its merit and the hero along.
    EXPECT_EQ(ask<MSG_RESP_HALLOW_LEVEL_UP>(MSG_REQUEST_HALLOWLEVELUP{.levelId = 41}).result, 0);
    EXPECT_EQ(balanceOf(Currency::MeritWealth), 5000 - 500);
    EXPECT_EQ(ask<MSG_RESP_HALLOW_INFO>(MSG_REQUEST_HALLOWINFO{}).hallowIds[0], 42);
    // Even an empty list of heroes is refused, because the request names level 41 and the hallow
    // now stands at 42.
    MSG_REQUEST_HALLOWEQUIP old{.levelId = 41, .count = 0};
    EXPECT_EQ(ask<MSG_RESP_HALLOW_EQUIP>(old).result, 1);  // that level is gone
}

// ---- The shrine

TEST_F(ServerHeroForge, OfferingsRaiseTheLineAndRefuseWhatIsHeldOrOfAnotherLine) {
    const auto add = [&](int baseId) { return with([&](Account& account) { return addHero(account, baseId).id; }); };
    const int kept = add(443);
    const int first = add(441);
    const int second = add(441);
    const int other = add(481);
    (void)kept;
    // The ids are copied without a bounds check, so a list must fit the request's fixed array; the
    // offers here hold two.
    const auto offer = [&](std::vector<int> heroes) {
        MSG_REQUEST_HEROACTIVE request{.heroCount = static_cast<int32_t>(heroes.size())};
        for (size_t i = 0; i < heroes.size(); ++i) request.heroIds[i] = heroes[i];
        return ask<MSG_RESP_HERO_ACTIVE>(request);
    };
    // Both refusals come before the valid offer and use the same hero, so they also show that a
    // refused offering takes nothing: the first hero is still there to be given.
    EXPECT_EQ(offer({first, other}).count, 0);  // two lines
    EXPECT_EQ(offer({first, first}).count, 0);  // repeated
    const MSG_RESP_HERO_ACTIVE answer = offer({first, second});
    EXPECT_EQ(answer.count, 2);
    EXPECT_EQ(answer.uses, 2);
    // The shrine's new state comes as a separate message after the answer.
    const MSG_UPDATE_HERO_SHRINE shrine = player.await<MSG_UPDATE_HERO_SHRINE>();
    EXPECT_EQ(shrine.level, 1);
    EXPECT_EQ(shrine.power, 6000 - 5000);
    EXPECT_FALSE(with([&](Account& account) { return heroesOf(account).contains(first); }));
    // The table comes in pages from 1.
    const MSG_RESP_HERO_SHRINE table = ask<MSG_RESP_HERO_SHRINE>(MSG_REQUEST_HEROSHRINE{});
    EXPECT_EQ(table.page, 1);
    ASSERT_EQ(table.count, 1);
    // The table repeats the two uses from the answer, so the offering was recorded and not just
    // reported.
    EXPECT_EQ(table.entries[0].uses, 2);
}

}  // namespace
}  // namespace server
