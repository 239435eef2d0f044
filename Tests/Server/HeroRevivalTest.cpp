/*
 * Covers how long a fallen hero lies down and how gems end the wait early. Heroes are felled
 * directly in the account, and the wait is read both there and from the hero page that the client
 * receives, since the two should agree. Without a hall there is no wait at all, so a test that
 * needs a hero lying down builds one first.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kHeroHall = 2;         // "Resurrection" 48, 56, 64 at levels 1 to 3
constexpr int kLevel40Exp = 164270;  // the experience that ends level 39
constexpr int kFirstHero = 1;        // 211, of level 1
constexpr int kTallHero = 214;       // reaches level 40

class ServerHeroRevival : public AccountTest {
protected:
    void buildHall(int level) { build(kHeroHall, level); }
    // The seconds that the hero lies down, as the server counts them and as the client hears them.
    std::pair<Time, uint32_t> fall(int heroId) {
        // Settling and then clearing leaves only the messages that the fall itself brings about.
        player.settle();
        player.inbox.clear();
        const Time down = with([&](Account& account) {
            heroesFell(account, {heroId});
            // revivesAt is a moment on the account's clock, so the present is subtracted; a moment
            // that is past or was never set counts as 0 and not as a negative wait.
            return std::max<Time>(heroesOf(account).at(heroId).revivesAt - account.now(), 0);
        });
        player.settle();
        // Stays 0 when no page names the hero; if several do, the last one counts.
        uint32_t told = 0;
        for (const MessageBuffer& message : player.inbox) {
            if (message.id() != MSG_RESP_HEROINFO::kId) continue;
            const auto& page = message.as<MSG_RESP_HEROINFO>();
            for (int i = 0; i < page.count; ++i)
                if (page.heroes[i].heroId == heroId) told = page.heroes[i].revivalSeconds;
        }
        return {down, told};
    }
};

TEST_F(ServerHeroRevival, AFallenHeroLiesDownByItsLevelLessWhatTheHallTakesOff) {
    EXPECT_EQ(fall(kFirstHero), (std::pair<Time, uint32_t>(0, 0))) << "without a hall nobody lies down";

    buildHall(1);
    // 10 x 0.52 is 5.2, which comes out as 5 whole seconds.
    EXPECT_EQ(fall(kFirstHero), (std::pair<Time, uint32_t>(5, 5))) << "10 x level 1 x (1 - 48%)";

    const int tall = newHero(kTallHero, kLevel40Exp);
    // 15 x 40 x 0.52 is exactly 312, so rounding plays no part here.
    EXPECT_EQ(fall(tall).first, 312) << "15 x level 40 x (1 - 48%)";
}

TEST_F(ServerHeroRevival, GemsRaiseAFallenHeroAndOnlyAFallenOne) {
    buildHall(1);
    const auto revive = [&](int heroId) {
        return answersTo(MSG_REQUEST_REVIVEHERO{.heroId = static_cast<uint32_t>(heroId)});
    };
    const auto gems = [&] { return balanceOf(Currency::Credit); };

    setBalanceOf(Currency::Credit, 25);
    // Exactly one message is expected: nothing is charged, so no balance update may come with it.
    EXPECT_THAT(revive(kFirstHero), testing::ElementsAre(MSG_RESP_RELIVEHERO::kId)) << "standing, and restated so";
    EXPECT_EQ(gems(), 25);

    fall(kFirstHero);
    // The price is 10 gems, so 9 is short by one.
    setBalanceOf(Currency::Credit, 9);
    EXPECT_THAT(revive(kFirstHero), testing::AllOf(testing::Not(testing::Contains(MSG_RESP_RELIVEHERO::kId)),
                                                   testing::Contains(MSG_RESP_UPDATEMONEY::kId)))
        << "short of gems, the balance is restated";
    EXPECT_GT(with([](Account& account) { return heroesOf(account).at(kFirstHero).revivesAt; }), 0);

    // 25 would pay for two revivals. A second charge for a hero already standing would therefore
    // show as 5 instead of 15.
    setBalanceOf(Currency::Credit, 25);
    EXPECT_THAT(revive(kFirstHero), testing::Contains(MSG_RESP_RELIVEHERO::kId));
    EXPECT_EQ(gems(), 15);
    EXPECT_EQ(with([](Account& account) { return heroesOf(account).at(kFirstHero).revivesAt; }), 0);
    EXPECT_THAT(revive(kFirstHero), testing::ElementsAre(MSG_RESP_RELIVEHERO::kId)) << "once only";
    EXPECT_EQ(gems(), 15);
}

}  // namespace
}  // namespace server
