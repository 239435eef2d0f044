// A raid wants soldiers or a hero who can fight. A player who spent every soldier while the hero on the Hero Post is
// still recovering from a fall is told that, and when the hero is ready; with no hero posted, what to train or post.
#include <gmock/gmock.h>

#include <ranges>

#include "App/Format.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"

namespace {

constexpr int kFirstHero = 211;
constexpr int kSeasoned = 20000;  // experience

void SpendEverySoldier(server::Account& account) {
    for (const int id : std::views::keys(server::buildingsOf(account))) {
        for (const int soldierId : {1, 2}) {
            const int housed = server::housedSoldiers(account, id, soldierId);
            if (housed > 0) {
                EXPECT_TRUE(server::takeSoldiers(account, id, soldierId, housed));
            }
        }
    }
}

std::string RaidRefusal(Driver& game, const std::string& shot) {
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvs");
    game.tap(GameFrame::Instance(), "CanvasAttack.AttackCanvasPop.AttackCanvas_1");
    game.run(0.3);
    game.screenshot("want_of_troops_" + shot);
    return Driver::toast();
}

class WantOfTroops : public testing::TestWithParam<DriverOptions> {};

TEST_P(WantOfTroops, ARaidWithoutSoldiersSaysThePostedHeroIsStillRecovering) {
    InNewProcess([] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount([](server::Account& account) {
            SpendEverySoldier(account);
            // A lord with a seasoned hero has long been asked for a name.
            server::giveName(account, "Ada");
            // A fallen hero lies down only where a Hall of Heroes stands, and a seasoned one for minutes.
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
            for (const server::Hero& hero : std::views::values(server::heroesOf(account))) {
                if (hero.baseId != kFirstHero) continue;
                server::changeHero(account, hero.id)->exp = kSeasoned;
                PlaceBesideTheKeep(account, {.baseId = kHeroSiteBase, .level = 1, .heroId = hero.id});
                server::heroesFell(account, {hero.id});
            }
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    const std::string refusal = RaidRefusal(game, "recovering_" + GetParam().shotSuffix());
    EXPECT_THAT(refusal, testing::StartsWith(GetTextInfo(TextId{165801}).substr(0, 20)));
    EXPECT_NE(refusal, GetTextInfo(TextId{1509})) << "a hero stands on the post: posting one would not help";
}

TEST_P(WantOfTroops, ARaidWithoutSoldiersOrAPostedHeroSaysWhatToTrainOrPost) {
    InNewProcess([] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount(SpendEverySoldier);
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    EXPECT_EQ(RaidRefusal(game, "none_" + GetParam().shotSuffix()), GetTextInfo(TextId{1509}));
}

INSTANTIATE_TEST_SUITE_P(Windows, WantOfTroops,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
