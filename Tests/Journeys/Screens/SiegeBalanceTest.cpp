// How hard the monster siege is for the city that a new player has: the city as the first hour leaves it, with its
// one watchtower, its hero on the hero post and its barracks full, holds the first levels; without its garrison the
// same city falls in the third.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ranges>
#include <utility>
#include <vector>

#include "App/GameLogic.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/NetCenter/Soldier.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "SiegeSteps.h"
#include "Support/Driver.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kOpeningPower = 1500;  // the siege opens to a city this strong
constexpr int kFootman = 1;
constexpr int kFirstHero = 211;      // posted on the hero site from the start of the first hour
constexpr int kFirstHeroExp = 2690;  // level 8, as the first chapter of the campaign leaves her
constexpr int kRecruited = 231;      // the first hour's recruit, who has no post
constexpr int kFodder = 503;         // fed to the first hero in the first hour
constexpr int kWavesALevel = 5;
constexpr double kLevelSeconds = kWavesALevel * 200;
constexpr double kTrainingSeconds = 900;
constexpr const char* kLevels = "CanvsMain.CanvasPage_1";

struct Placed {
    int baseId;
    int level;
    int x;
    int y;
};

// What the first hour changes in the city that the server gives a new account: the keep to level 4, the barracks
// and the gold mine to level 3, and five buildings from the shop, where the game suggests them.
constexpr std::pair<int, int> kUpgraded[] = {{1, 4}, {3, 3}, {4, 3}};  // kind, level
constexpr Placed kBought[] = {{16, 1, 45, 63}, {2, 1, 33, 61}, {3, 1, 56, 68}, {6, 1, 53, 45}, {7, 1, 31, 69}};

void BuildTheFirstHoursCity(server::Account& account) {
    server::giveName(account, "Ada");
    for (const auto& [kind, level] : kUpgraded) {
        const auto given = std::ranges::find_if(server::buildingsOf(account),
                                                [kind](const auto& entry) { return entry.second.baseId == kind; });
        server::city::changeBuilding(account, given->first)->level = level;
    }
    for (const Placed& bought : kBought)
        server::city::addBuilding(account,
                                  {.baseId = bought.baseId, .level = bought.level, .x = bought.x, .y = bought.y});
    server::city::recountPower(account);
    for (const auto& [id, hero] : server::heroesOf(account)) {
        if (hero.baseId == kFodder) {
            server::removeHero(account, id);
            break;
        }
    }
    server::addHero(account, kRecruited);
    for (const auto& [id, hero] : server::heroesOf(account)) {
        if (hero.baseId != kFirstHero) continue;
        server::changeHero(account, id)->exp = kFirstHeroExp;
        for (const auto& [siteId, site] : server::buildingsOf(account))
            if (server::kindOf(account, site) == server::BuildingKind::HeroSite)
                server::city::changeBuilding(account, siteId)->heroId = id;
    }
    server::setBalance(account, Currency::Money, 20000);
    server::setBalance(account, Currency::Crystal, 20000);
}

int Housed() {
    int count = 0;
    for (const auto& [barracks, garrison] : GetMainPlayer()->GetSoldiersList())
        for (const auto& [kind, soldiers] : garrison.kinds) count += soldiers.count;
    return count;
}

int BarracksRoom() {
    int room = 0;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->Is(BuildingKind::Barracks)) room += building->GetLvlInfo()->Soldiers_Total_Number;
    return room;
}

// Fills every barracks with footmen, as the first hour does before each battle.
void FillTheBarracks(Driver& game) {
    game.run(1);
    game.withAccount([](server::Account& account) {
        int housed = 0;
        for (const int id : std::views::keys(server::buildingsOf(account)))
            housed += server::housedSoldiers(account, id, kFootman);
        EXPECT_EQ(Housed(), housed)
            << "the barracks show the soldiers that the server holds, the fallen gone from both";
    });
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (!building->Is(BuildingKind::Barracks)) continue;
        int housed = 0;
        if (const auto garrison = GetMainPlayer()->GetSoldiersList().find(id);
            garrison != GetMainPlayer()->GetSoldiersList().end())
            for (const auto& [kind, soldiers] : garrison->second.kinds) housed += soldiers.count;
        const int room = building->GetLvlInfo()->Soldiers_Total_Number - housed;
        for (int each = 0; each < room; ++each) RequestCreateSoldier(id, kFootman, 0, 1);
    }
    game.waitUntil([] { return Housed() == BarracksRoom(); }, kTrainingSeconds);
}

void SendTheGarrisonAway(Driver& game) {
    for (const auto& [id, garrison] : GetMainPlayer()->GetSoldiersList())
        for (const auto& [kind, soldiers] : garrison.kinds)
            for (int each = 0; each < soldiers.count; ++each) RequestDeleteSoldier(id, kind);
    game.waitUntil([] { return Housed() == 0; });
}

// The footman's first upgrade, which the drill yard's guide leads to in the first hour; and the battle power that
// opens the siege, which the first hour's city has not yet reached.
void Prepare(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount(BuildTheFirstHoursCity);
    game.run(1);
    RequestUpgradeSoldier(kFootman);
    game.waitUntil([] { return GetMainPlayer()->GetSoldierLevel(kFootman) == 2; }, kTrainingSeconds);
    game.withAccount([](server::Account& account) {
        server::setBalance(account, Currency::Money, 0);
        const int power = server::balance(account, Currency::BattlePower);
        server::setPower(account, server::PowerSource::Spells, std::max(0, kOpeningPower - power));
    });
    game.run(1);
}

struct Outcome {
    int wavesHeld = 0;
    int buildingsLost = 0;
};

int BuildingsStanding() {
    return SceneBattleProcessor::Instance()->GetPolicy().GetBuildingNum(Camp::Defender);
}

// From the monster camp on the city map, the level that the entrance chooses, to the result and back home.
// `watch` looks at the battle on each frame of a wave.
Outcome PlayTheChosenLevel(Driver& game, int level, const std::string& shot, const std::function<void()>& watch = {}) {
    OpenTheSiege(game);
    // Five levels to a row of the list; a cleared level starts from the smaller of two buttons, beside the sweep.
    auto* levels = dynamic_cast<D_ListBox*>(
        Driver::find(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".ListBoxEntrance"));
    const int row = (level - 1) / kWavesALevel;
    const Controls cell =
        Controls(levels->Data(row)).In("ListRow.CanvasItem_" + std::to_string((level - 1) % kWavesALevel + 1));
    if (!cell.Find("SelectBattleCanvas")->isVisible()) game.tap(cell.Find("OpenBattleCanvas"));
    const std::string start =
        std::string(kLevels) +
        (Driver::find(DefensiveBattleFrame::s_pThis, std::string(kLevels) + ".ButtonStart")->isVisible()
             ? ".ButtonStart"
             : ".SmallStart");
    const int first = kWavesALevel * (level - 1) + 1;
    game.tap(DefensiveBattleFrame::s_pThis, start);
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::DefensiveBattle; });
    EXPECT_EQ(GetMainPlayer()->GetSieges().currentBattle, first) << "the entrance chose the level after the last held";
    int before = 0;
    int standing = 0;
    game.waitUntil(
        [&] {
            const E_DefensiveBattleStatus status = g_pDefensiveBattleWatchFrame->GetSiegeStatus();
            if (status == E_DefensiveBattleStatus::Battle && watch) watch();
            if (status == E_DefensiveBattleStatus::Battle || status == E_DefensiveBattleStatus::WaitingStatus) {
                standing = BuildingsStanding();
                before = std::max(before, standing);
            }
            return status == E_DefensiveBattleStatus::BattleReport && IsShown(BattleReportFrame::Instance());
        },
        kLevelSeconds);
    const bool defeat = Driver::find(BattleReportFrame::Instance(), "CanvasWinFlag.ImageWinBkg")->isVisible();
    const Outcome outcome{.wavesHeld = GetMainPlayer()->GetDefensiveBattleWave() - first + (defeat ? 0 : 1),
                          .buildingsLost = before - standing};
    game.run(2);
    game.screenshot(shot);
    game.tap(BattleReportFrame::Instance(), "ExitBtn");
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    game.run(1);
    return outcome;
}

TEST(SiegeBalance, TheFirstHoursCityHoldsTheFirstLevelsAndNeedsItsGarrisonForTheThird) {
    const DriverOptions english{.width = 1280, .height = 720};
    InNewProcess([&] { Prepare(english); });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        for (int level = 1; level <= 2; ++level) {
            FillTheBarracks(game);
            const Outcome held = PlayTheChosenLevel(game, level, "siege_balance_" + std::to_string(level));
            EXPECT_EQ(held.wavesHeld, kWavesALevel) << "level " << level;
            EXPECT_GT(held.buildingsLost, 0) << "level " << level << " is no walk-over";
        }
        SendTheGarrisonAway(game);
        EXPECT_EQ(PlayTheChosenLevel(game, 1, "siege_balance_1_alone").wavesHeld, kWavesALevel)
            << "the tower and the hero alone hold the first level";
        const Outcome alone = PlayTheChosenLevel(game, 3, "siege_balance_3_alone");
        EXPECT_LT(alone.wavesHeld, kWavesALevel) << "but not the third";
        FillTheBarracks(game);
        const Outcome garrisoned = PlayTheChosenLevel(game, 3, "siege_balance_3");
        EXPECT_EQ(garrisoned.wavesHeld, kWavesALevel) << "with the garrison they do";
    });
}

// A barracks that falls in a siege, as its garrison and the attackers near it stand at that moment.
struct BarracksFall {
    int garrisonStanding = 0;
    int attackersInReach = 0;
};

// Notes each barracks as it falls, from the frame after which it no longer stands.
class BarracksWatch {
public:
    void operator()() {
        SceneBattleProcessor& battle = *SceneBattleProcessor::Instance();
        const SceneBattlePolicy& policy = battle.GetPolicy();
        for (const auto& [id, garrison] : policy.GetBarrack()) {
            const bool standing = std::ranges::any_of(policy.GetFortification(Camp::Defender), [id](const auto* unit) {
                return unit->unitId == id && unit->HasHP();
            });
            if (!std::exchange(m_stood[id], standing) || standing) continue;
            BarracksFall fall{.garrisonStanding = static_cast<int>(std::ranges::count_if(
                                  garrison, [](const auto* soldier) { return soldier->HasHP(); }))};
            const T_BarrackParameter* area = policy.GetGuardArea(id);
            for (const auto* attackers : {&policy.GetHumanList(Camp::Attacker), &policy.GetHeroList(Camp::Attacker)})
                for (const CBaseSoldier* attacker : *attackers)
                    if (area && attacker->HasHP() &&
                        SceneBattlePolicy::getObjectRange(battle.GetStage().GetNodeCellPostion(*attacker),
                                                          area->centre()) <= area->reach)
                        ++fall.attackersInReach;
            falls.push_back(fall);
        }
    }

    std::vector<BarracksFall> falls;

private:
    std::map<uint16_t, bool> m_stood;
};

constexpr int kArcher = 2;

// The garrisons a raid leaves: a handful of archers in the first barracks, more in the second.
void HouseWhatARaidLeft(Driver& game) {
    constexpr int kFirstBarracksArchers = 6;
    constexpr int kSecondBarracksArchers = 13;
    SendTheGarrisonAway(game);
    int barracks = 0;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        if (!building->Is(BuildingKind::Barracks)) continue;
        const int archers = barracks++ == 0 ? kFirstBarracksArchers : kSecondBarracksArchers;
        for (int each = 0; each < archers; ++each) RequestCreateSoldier(id, kArcher, 0, 1);
    }
    game.waitUntil([] { return Housed() == kFirstBarracksArchers + kSecondBarracksArchers; }, kTrainingSeconds);
}

// The first hour's city with two barracks, the keep between them, after a raid has thinned the garrisons: the first
// level holds, and where the first barracks falls, its own archers came out against the wave and fell before it, to
// an attacker within its guard reach. Its neighbours fall with it while the second barracks' archers stay home, as
// soldiers guard only the ground round their barracks.
TEST(SiegeBalance, ABarracksFallsOnlyOnceItsOwnGarrisonHasFallenDefendingIt) {
    const DriverOptions english{.width = 1280, .height = 720};
    InNewProcess([&] { Prepare(english); });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        size_t falls = 0;
        for (int attempt = 1; attempt <= 6; ++attempt) {
            HouseWhatARaidLeft(game);
            BarracksWatch watch;
            const Outcome held =
                PlayTheChosenLevel(game, 1, "siege_thinned_" + std::to_string(attempt), std::ref(watch));
            EXPECT_EQ(held.wavesHeld, kWavesALevel) << "attempt " << attempt;
            for (const BarracksFall& fall : watch.falls) {
                EXPECT_EQ(fall.garrisonStanding, 0) << "attempt " << attempt << ": a barracks fell by its own soldiers";
                EXPECT_GT(fall.attackersInReach, 0) << "attempt " << attempt << ": razed from beyond its guard reach";
            }
            falls += watch.falls.size();
        }
        EXPECT_GT(falls, 0u) << "a thinned garrison lets its barracks fall";
    });
}

// The first hour's city as a stranger lays it out: its mines and stores on the far side from the barracks and the hero
// post, out of their reach, and both watchtowers at the town's edge where their offers put them. The raiders of the
// first level raze what stands out of reach before they run into it; each wave of the level comes from an edge drawn
// anew, and every draw of the six a day's attempts give is held.
void SpreadTheCityOut(server::Account& account) {
    constexpr int kWatchtower = 8;
    int far = 0;
    for (const auto& [id, building] : server::buildingsOf(account)) {
        auto* moved = server::city::changeBuilding(account, id);
        if (building.baseId == kWatchtower) {
            moved->x = 58;
            moved->y = 74;
        }
        if (building.baseId >= 4 && building.baseId <= 7) {  // the mines and the stores
            moved->x = 62 + 6 * (far % 2);
            moved->y = 40 + 6 * (far / 2);
            ++far;
        }
    }
    server::city::addBuilding(account, {.baseId = kWatchtower, .level = 1, .x = 66, .y = 74});
    server::city::recountPower(account);
}

TEST(SiegeBalance, TheFirstLevelHoldsFromEveryEdgeWithTheStoresOutOfReachAndTheTowersAtTheTownsEdge) {
    const DriverOptions english{.width = 1280, .height = 720};
    InNewProcess([&] { Prepare(english); });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        game.withAccount(SpreadTheCityOut);
    });
    InNewProcess([&] {
        Driver game(english);
        game.enterCity();
        for (int attempt = 1; attempt <= 6; ++attempt) {
            FillTheBarracks(game);
            const Outcome held = PlayTheChosenLevel(game, 1, "siege_balance_spread_" + std::to_string(attempt));
            EXPECT_EQ(held.wavesHeld, kWavesALevel) << "attempt " << attempt;
            EXPECT_GT(held.buildingsLost, 0) << "attempt " << attempt << ": what stands out of reach falls";
        }
    });
}

}  // namespace
