/*
 * Sets up an army for tests that drive the game. Soldiers are counted from the client's player,
 * while crystal, names and heroes are set directly in the server's account. Filling the barracks
 * joins the two: the server's balance is raised, the client orders the training, and the wait ends
 * when the client's own count is full.
 */
#include "Support/ArmySteps.h"

#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Net/NetCenter/Soldier.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"

namespace {

constexpr int kFootman = 1;
constexpr int kFirstHero = 211;
constexpr int kFirstHeroExp = 2690;  // level 8
constexpr int kCrystalForTraining = 5000;

// A barracks without a garrison entry counts as empty.
int HousedIn(int barracks) {
    int count = 0;
    const auto& garrisons = GetMainPlayer()->GetSoldiersList();
    if (const auto garrison = garrisons.find(barracks); garrison != garrisons.end())
        for (const auto& [kind, soldiers] : garrison->second.kinds) count += soldiers.count;
    return count;
}

}  // namespace

int Housed() {
    int count = 0;
    for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList())
        for (const auto& [kind, soldiers] : garrison.kinds) count += soldiers.count;
    return count;
}

int ToLay() {
    int left = 0;
    for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
    return left;
}

void FillTheBarracks(Driver& game) {
    // Drilled footmen cost more to train.
    const int crystal = kCrystalForTraining * GetMainPlayer()->GetSoldierLevel(kFootman);
    // Replaces the balance, not adds to it: at soldier level 2 it becomes 10000.
    game.withAccount([crystal](server::Account& account) { server::setBalance(account, Currency::Crystal, crystal); });
    game.run(1);
    int room = 0;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (!building->Is(BuildingKind::Barracks)) continue;
        room += building->GetLvlInfo()->Soldiers_Total_Number;
        // Orders only what is missing, one footman at a time: with 4 of 10 housed, six requests.
        for (int each = HousedIn(id); each < building->GetLvlInfo()->Soldiers_Total_Number; ++each)
            RequestCreateSoldier(id, kFootman, 0, 1);
    }
    // `room` is the full capacity, soldiers already housed included, as Housed() counts those too.
    game.waitUntil([room] { return Housed() == room; }, 900);
}

// Without a hero of kFirstHero in the account, only the name is set.
void PostTheFirstHero(server::Account& account) {
    server::giveName(account, "Ada");
    for (const auto& [id, hero] : server::heroesOf(account)) {
        if (hero.baseId != kFirstHero) continue;
        server::changeHero(account, id)->exp = kFirstHeroExp;
        for (const auto& [siteId, site] : server::buildingsOf(account))
            if (server::kindOf(account, site) == server::BuildingKind::HeroSite) server::stationHero(account, siteId, id);
    }
}
