#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kHeroSite = 15;

// A new account owns hero 1 (line 211) and hero 2 (fodder 503, worth 300).
class ServerHeroFeeding : public AccountTest {
protected:
    bool owns(int heroId) {
        return with([&](Account& account) { return heroesOf(account).contains(heroId); });
    }
    MSG_RESP_UPGRADEHERO feed(uint32_t heroId, std::vector<uint32_t> materials) {
        MSG_REQUEST_UPGRADEHERO request{.heroId = heroId, .count = static_cast<int32_t>(materials.size())};
        for (size_t i = 0; i < materials.size() && i < 5; ++i) request.materialIds[i] = materials[i];
        return ask<MSG_RESP_UPGRADEHERO>(request);
    }
};

TEST_F(ServerHeroFeeding, FeedingAddsEachMaterialsWorthAndTwiceForTheSameCharacter) {
    const int sameLine = newHero(212);  // worth 80, of the same character
    const MSG_RESP_UPGRADEHERO answer = feed(1, {2, static_cast<uint32_t>(sameLine)});
    EXPECT_EQ(answer.heroId, 1);
    EXPECT_EQ(answer.baseId, 211);
    EXPECT_EQ(answer.skillExp, 300u + 2 * 80u);
    ASSERT_EQ(answer.consumedCount, 2);
    EXPECT_EQ(static_cast<int>(answer.consumedIds[0]), 2);
    EXPECT_EQ(static_cast<int>(answer.consumedIds[1]), sameLine);
    EXPECT_FALSE(owns(2));
    EXPECT_FALSE(owns(sameLine));
    EXPECT_EQ(with([](Account& account) { return heroesOf(account).at(1).skillExp; }), 460);
}

TEST_F(ServerHeroFeeding, ARefusalConsumesNothingAndRestatesTheHero) {
    const int posted = newHero(501);
    const int site = build(kHeroSite, 1);
    with([&](Account& account) { return stationHero(account, site, posted); });
    const struct {
        const char* why;
        std::vector<uint32_t> materials;
    } cases[] = {
        {"a material on a post", {2, static_cast<uint32_t>(posted)}},
        {"the fed hero itself", {1}},
        {"a material twice", {2, 2}},
        {"an unknown material", {2, 99}},
        {"no material", {}},
    };
    for (const auto& [why, materials] : cases) {
        const MSG_RESP_UPGRADEHERO answer = feed(1, materials);
        EXPECT_EQ(answer.consumedCount, 0) << why;
        EXPECT_EQ(answer.skillExp, 0u) << why;
        EXPECT_TRUE(owns(2)) << why;
    }
    EXPECT_TRUE(owns(posted));
    EXPECT_EQ(feed(2, {1}).consumedCount, 0) << "fodder has no skill to train";
    EXPECT_TRUE(owns(1));
}

// A hero made stronger never shows a smaller total: a wisp of any kind, fed to a hero of any quality at its first
// level or a later one, leaves the battle power as it was or raises it, and raises it whenever the skill grows.
TEST_F(ServerHeroFeeding, EveryWispFedRaisesTheBattlePowerItDoesNotLower) {
    const int wisps[] = {501, 502, 503, 504};
    const int fedLines[] = {213, 311, 441};  // of each quality
    const int levels[] = {0, 1000};          // the first level's experience and the fifth's
    for (const int wisp : wisps) {
        for (const int line : fedLines) {
            for (const int exp : levels) {
                const int fed = newHero(line, exp);
                const int material = newHero(wisp);
                feed(static_cast<uint32_t>(fed), {});  // refused, but the city's total is counted again
                const int before = balanceOf(Currency::BattlePower);
                const int skillBefore =
                    with([&](Account& account) { return heroSkillLevel(account, heroesOf(account).at(fed)); });
                ASSERT_EQ(feed(static_cast<uint32_t>(fed), {static_cast<uint32_t>(material)}).consumedCount, 1);
                const int after = balanceOf(Currency::BattlePower);
                const int skillAfter =
                    with([&](Account& account) { return heroSkillLevel(account, heroesOf(account).at(fed)); });
                const std::string what = "wisp " + std::to_string(wisp) + " into " + std::to_string(line) + " with " +
                                         std::to_string(exp) + " experience";
                EXPECT_GE(after, before) << what;
                if (skillAfter > skillBefore) {
                    EXPECT_GT(after, before) << what;
                }
                // The wisp that every account begins with, and the greater ones, lift a fresh skill a level.
                if (wisp >= 503) {
                    EXPECT_GT(skillAfter, skillBefore) << what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace server
