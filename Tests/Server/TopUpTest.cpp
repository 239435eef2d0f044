// Every spend of gold or crystal whose shortfall the game offers to make up in gems, and whose request carries no
// choice of its own: a player a little short, with gems, gets the deed done and pays the shortfall's price in gems.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Magic.h"
#include "Net/Messages/Soldier.h"
#include "Net/Messages/Task.h"
#include "Server/Credentials.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Role.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kCentre = 1;
constexpr int kSpellRoom = 12;
constexpr int kTraining = 16;
constexpr int kFootman = 1;
constexpr int kSpell = 3;
// Enough for the dearest shortfall in the table; the first test also shows that the rest is left
// over.
constexpr int kGems = 100;
constexpr int kShort = 300;  // of what the deed costs, or all of it if less

// The using declarations make the base's protected helpers public. The offers below are plain
// lambdas, not members, and reach the account only through a ServerTopUp reference.
class ServerTopUp : public AccountTest {
public:
    using AccountTest::answersTo;
    using AccountTest::ask;
    using AccountTest::balanceOf;
    using AccountTest::build;
    using AccountTest::setBalanceOf;
    using AccountTest::with;

    // Sets the level directly, without the cost or time of building.
    void raiseTheKeepTo(int level) {
        with([&](Account& account) {
            for (const auto& [id, building] : buildingsOf(account))
                if (building.baseId == kCentre) city::changeBuilding(account, id)->level = level;
        });
    }
};

bool answered(const std::vector<uint16_t>& answers, uint16_t id) {
    return std::ranges::find(answers, id) != answers.end();
}

// The tests call `ready` first, then set the balances from the price it returns, and only then
// call `ask`. Whatever `ready` spends or earns in the offer's currency or in gems is therefore
// overwritten.
struct Offer {
    const char* deed;
    Currency currency;
    // Readies the account and answers the deed's price.
    std::function<int(ServerTopUp&)> ready;
    // Asks for the deed and tells whether it was done.
    std::function<bool(ServerTopUp&)> ask;
};

// Each row is run through both tests below, so a new offer needs only a row here.
const Offer kOffers[] = {
    {"a raid's search", Currency::Money,
     [](ServerTopUp& test) {
         const int power = test.balanceOf(Currency::BattlePower);
         // The price grows with the player's battle power: 5000 gives 5000 / 100 + 50 = 100, and
         // from 45000 on it stays at 500.
         return std::min(500, power / 100 + 50);
     },
     [](ServerTopUp& test) {
         return test.ask<MSG_RESP_BATTLEPLAYER>(MSG_REQUEST_BATTLEPLAYER{.targetId = -1}).result ==
                MSG_RESP_BATTLEPLAYER::kFound;
     }},
    {"the bounty board's opening", Currency::Money,
     [](ServerTopUp& test) {
         test.raiseTheKeepTo(7);
         return 10000;
     },
     [](ServerTopUp& test) {
         return test.ask<MSG_RESP_EXTBATTLETASKINFO>(MSG_REQUEST_BATTLETASKGUIDE{}).state ==
                BountyBoardState::Running;
     }},
    {"a hero's promotion", Currency::Money,
     [](ServerTopUp& test) {
         constexpr int kLevel10Exp = 3890;
         test.with([](Account& account) {
             // The promotion's other conditions are met here, so that gold is the only thing
             // missing.
             Hero& hero = addHero(account, 211);
             hero.exp = kLevel10Exp;
             for (const int dungeon : {1, 2}) finishDungeonBattle(account, dungeon, 3, {});
             setBalance(account, Currency::Honor, 100);
         });
         return 1500;
     },
     [](ServerTopUp& test) {
         // The last entry of the heroes is taken as the one that `ready` added.
         const int id = test.with([](Account& account) { return std::prev(heroesOf(account).end())->first; });
         return test.ask<MSG_RESP_UPGRADEHEROSTAR>(MSG_REQUEST_UPGRADEHEROSTAR{.heroId = id}).baseId == 212;
     }},
    // These two have always made the shortfall up: the table covers every offer.
    {"a soldier's drill", Currency::Money,
     [](ServerTopUp& test) {
         test.build(kTraining, 1);
         return 800;
     },
     [](ServerTopUp& test) {
         // The drill and the brewing are judged by whether their answer came at all.
         return answered(test.answersTo(MSG_REQUEST_UPGRADESOLDIER{.soldierId = kFootman}),
                         MSG_RESP_UPGRADESOLDIER::kId);
     }},
    {"a spell's brewing", Currency::Money,
     [](ServerTopUp& test) {
         test.build(kSpellRoom, 2);
         // As much as kShort, so the player starts this deed with no gold and pays all of it in
         // gems.
         return 300;
     },
     [](ServerTopUp& test) {
         return answered(test.answersTo(MSG_REQUEST_BUYMAGICPROPS{.magicId = kSpell}), MSG_RESP_BUYMAGICPROPS::kId);
     }},
    {"a typed line in world chat", Currency::Crystal,
     [](ServerTopUp& test) {
         test.with([](Account& account) {
             (void)giveName(account, "Ada");
             setBalance(account, Currency::BattlePower, 5000);
             bindProvider(account, "mail", "ada");
         });
         test.setBalanceOf(Currency::Crystal, 0);
         // Uses up the ten free lines, so that the line sent by `ask` is the first to cost
         // crystal.
         for (int free = 0; free < 10; ++free)
             test.answersTo(MSG_REQUEST_CHAT{.guildId = -1, .channel = kWorldTypedChannel, .text = "free"});
         return 500;  // the first paid line
     },
     [](ServerTopUp& test) {
         return test.ask<MSG_RESP_UPDATE_WORLDCHAT>(
                           MSG_REQUEST_CHAT{.guildId = -1, .channel = kWorldTypedChannel, .text = "paid"})
                    .result == MSG_RESP_UPDATE_WORLDCHAT::kCounted;
     }},
};

class EachOffer : public ServerTopUp, public testing::WithParamInterface<Offer> {};

TEST_P(EachOffer, IsDoneForTheGemsThatMakeUpTheShortfall) {
    const Offer& offer = GetParam();
    const int price = offer.ready(*this);
    // A price of 800 leaves the player 500 and 300 short. A price of 100 is below kShort, so he
    // has nothing and is short of all 100.
    const int shortfall = std::min(kShort, price);
    // Set after `ready`, which may have changed the balance by building or fighting.
    setBalanceOf(offer.currency, price - shortfall);
    setBalanceOf(Currency::Credit, kGems);
    EXPECT_TRUE(offer.ask(*this)) << offer.deed;
    // What the player had goes in full, and gems cover only the rest.
    EXPECT_EQ(balanceOf(offer.currency), 0) << offer.deed;
    EXPECT_EQ(balanceOf(Currency::Credit), kGems - gemsForResource(shortfall)) << offer.deed;
}

TEST_P(EachOffer, IsRefusedWithoutGemsEnoughAndTakesNothing) {
    const Offer& offer = GetParam();
    const int price = offer.ready(*this);
    const int shortfall = std::min(kShort, price);
    setBalanceOf(offer.currency, price - shortfall);
    // One gem below the price of the shortfall, the closest case that must still be refused.
    setBalanceOf(Currency::Credit, gemsForResource(shortfall) - 1);
    EXPECT_FALSE(offer.ask(*this)) << offer.deed;
    // A refusal must not take the part that the player could have paid.
    EXPECT_EQ(balanceOf(offer.currency), price - shortfall) << offer.deed;
    EXPECT_EQ(balanceOf(Currency::Credit), gemsForResource(shortfall) - 1) << offer.deed;
}

// Test names may hold only letters, digits and underscores and must differ from each other, so the
// deed is joined into one word: "a raid's search" becomes "ARaidsSearch".
INSTANTIATE_TEST_SUITE_P(Offers, EachOffer, testing::ValuesIn(kOffers), [](const auto& info) {
    std::string name;
    bool wordStarts = true;
    for (const char c : std::string(info.param.deed)) {
        // The cast is needed because isalnum and toupper are undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        // Only a space starts a new word, so the letter after an apostrophe stays small.
        wordStarts = c == ' ';
    }
    return name;
});

}  // namespace
}  // namespace server
