// The top bar's battle power counts every hero the player owns, from the moment the hero joins, by the power that the
// hero screens show for it: a new hero raises it by that much, whether or not the hero is posted yet. A wisp, there
// only to be fed, is worth nothing, so that feeding it never lowers the total.
#include <gmock/gmock.h>

#include "App/TextUtil.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"

namespace {

constexpr int kKessa = 211;
constexpr int kFlameSpirit = 503;
constexpr int kOfTheSecondQuality = 311;
constexpr const char* kPowerLabel = "ForceCanvs.ForceLabel";

class HeroPower : public testing::TestWithParam<DriverOptions> {};

TEST_P(HeroPower, ANewHeroRaisesTheTopBarByThePowerItsScreensShow) {
    Driver game(GetParam());
    game.enterCity();
    for (const int baseId : {kKessa, kOfTheSecondQuality, kFlameSpirit}) {
        const std::string before = Driver::text(GameFrame::Instance(), kPowerLabel);
        int heroId = 0, heroPower = 0, total = 0;
        game.withAccount([&](server::Account& account) {
            const server::Hero& hero = server::addHero(account, baseId);
            heroId = hero.id;
            heroPower = server::heroPower(account, hero);
            server::sendHeroes(account, account);
        });
        game.waitUntil([&] { return GetMainPlayer()->GetHeroById(heroId) != nullptr; });
        game.run(1);
        game.withAccount([&](server::Account& account) { total = server::balance(account, Currency::BattlePower); });
        if (baseId == kFlameSpirit) {
            EXPECT_EQ(heroPower, 0) << "a wisp is worth only what it gives when fed";
        } else {
            ASSERT_GT(heroPower, 0) << baseId;
        }
        EXPECT_EQ(GetMainPlayer()->GetHeroById(heroId)->GetPower(), heroPower) << "as the hero screens show it";
        EXPECT_EQ(Driver::text(GameFrame::Instance(), kPowerLabel), FormatThousandsSeparator(total, ' '));
        EXPECT_EQ(std::stoi(before) + heroPower, total) << "hero " << baseId << " counts at once, before it is posted";
    }
    game.screenshot("hero_power_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, HeroPower,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
