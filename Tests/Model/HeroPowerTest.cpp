// The battle power that the server counts against what the game works out on its hero screens.
#include <ranges>

#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Server/Features/Heroes.h"

namespace {

class HeroPower : public ModelTest {};

TEST_F(HeroPower, EveryHeroCountsWhatTheGameShowsForIt) {
    // Every kind, at rising experience and skill experience, each with the talent that the server draws.
    std::vector<int> added;
    // The heroes are made in the server's account and then sent, so both sides work from the same
    // experience and talents.
    game.withAccount([&](server::Account& account) {
        int step = 0;
        for (const auto& [baseId, kind] : StaticDB::Instance()->GetHeroes()) {
            if (added.size() == 200) break;
            server::Hero& hero = server::addHero(account, baseId);
            // Squares spread the levels: step 10 gives 97,700 experience and 33,100 skill
            // experience. With at most 200 heroes the last step is 199 and the experience
            // 38,690,177, which still fits an int.
            hero.exp = 977 * step * step;
            hero.skillExp = 331 * step * step;
            added.push_back(hero.id);
            ++step;
        }
        server::sendHeroes(account, added);
    });
    // Lets the game take in the sent heroes before their powers are compared.
    game.run(1);

    std::map<int, int> counted;  // by hero id
    game.withAccount([&](server::Account& account) {
        // Takes in the heroes the account already had as well as the added ones, because the total
        // below needs them all.
        for (const auto& [id, hero] : server::heroesOf(account)) counted[id] = server::heroPower(account, hero);
    });
    int heroes = 0;
    int withPower = 0;
    for (const auto& [id, power] : counted) {
        const Hero* shown = player.GetHeroById(id);
        ASSERT_NE(shown, nullptr) << id;
        EXPECT_EQ(power, shown->GetPower()) << "hero " << id << " of kind " << shown->GetBaseID() << " at level "
                                            << shown->GetLvl() << ", skill level " << shown->GetSkillLvl();
        heroes += shown->GetPower();
        withPower += power > 0;
    }
    // Two sides that both answered 0 would agree on every hero, so more than ten must have a real
    // power.
    EXPECT_GT(withPower, 10);

    int buildings = 0;
    // A building without level info adds nothing. The player's battle power has to be exactly
    // these buildings plus the heroes summed above.
    for (const Building* building : std::views::values(player.GetBuildingList()))
        if (building->GetLvlInfo()) buildings += building->GetLvlInfo()->Fighting_Power;
    EXPECT_EQ(player.GetBattlePower(), static_cast<uint32_t>(buildings + heroes));
    EXPECT_EQ(player.GetCurrentBattlePower(), buildings + heroes);
}

}  // namespace
