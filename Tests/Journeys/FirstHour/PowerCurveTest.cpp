// How battle power grows for an ordinary player, on the server's own rules: a player who collects the mines, keeps both
// builders busy on the cheapest thing worth doing (the keep first), builds what the keep allows, posts a hero, recruits
// one, and fights the campaign's next dungeon whenever an attempt is there and the city is up to it. The first day is
// an hour and a half of play; each later day two sessions of half an hour, the jobs running on while the player is
// away. The curve is printed, so that a change of the tables shows what it does to it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <ranges>
#include <vector>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr Time kMinute = 60;
constexpr Time kHour = 60 * kMinute;
constexpr Time kDay = 24 * kHour;
constexpr int kCentre = 1, kBarracks = 3;
constexpr int kFirstHero = 211, kFodder = 503, kRecruit = 231;
constexpr int kFootmanPrice = 10;    // crystal, at the footman's first level
constexpr Time kBattleEvery = 4 * kMinute;  // as the attempts come back
constexpr int kDungeons = 24;
constexpr int64_t kFirstRival = 9'000'000'001;
constexpr int kMostBuildings = 200;

// As the server counts it: the keep and the other buildings allow so many of each kind.
bool AllowsAnother(const Account& account, int baseId) {
    int allowed = 0, standing = 0;
    for (const Building& building : std::views::values(buildingsOf(account))) {
        const Row& kind = city::kindRow(account, building.baseId);
        standing += building.baseId == baseId || kind.number("DependBaseId") == baseId;
        if (const Row* level = kind.level(building.level))
            for (const std::vector<int>& entry : level->numberGroups("Number_Of_Buildings"))
                if (entry.size() >= 2 && entry[0] == baseId) allowed += entry[1];
    }
    return standing < allowed;
}

class PowerCurve : public AccountTest {
protected:
    int power() { return balanceOf(Currency::BattlePower); }
    int keep() {
        return with([](Account& account) { return highestLevel(account, BuildingKind::Centre); });
    }

    // A minute of play: collect, spend, and now and then a battle.
    void playMinute() {
        pass(kMinute);
        collect();
        post();
        build();
        if ((m_played += kMinute) % kBattleEvery == 0) fight();
    }

    void collect() {
        const auto mines = with([](Account& account) {
            std::vector<int> ids;
            for (const auto& [id, building] : buildingsOf(account)) {
                const BuildingKind kind = kindOf(account, building);
                if (building.level > 0 && (kind == BuildingKind::MoneyMine || kind == BuildingKind::CrystalMine))
                    ids.push_back(id);
            }
            return ids;
        });
        for (const int id : mines) player.send(MSG_REQUEST_GAINRESBUILDING{.buildingId = id});
        player.settle();
    }

    // The first hero guards the hero post, fed with the fodder hero; the recruit joins at the keep's third level.
    void post() {
        with([&](Account& account) {
            if (!m_recruited && highestLevel(account, BuildingKind::Centre) >= 3) {
                addHero(account, kRecruit);
                m_recruited = true;
            }
            std::vector<int> heroes;
            for (const auto& [id, hero] : heroesOf(account)) {
                if (hero.baseId == kFodder && !m_fed) {
                    const int fodder = id;
                    for (const auto& [first, kept] : heroesOf(account))
                        if (kept.baseId == kFirstHero) changeHero(account, first)->exp += 100;
                    removeHero(account, fodder);
                    m_fed = true;
                    break;
                }
            }
            for (const auto& [id, hero] : heroesOf(account)) heroes.push_back(id);
            auto next = heroes.begin();
            for (const auto& [siteId, site] : buildingsOf(account)) {
                if (kindOf(account, site) != BuildingKind::HeroSite || site.level == 0 || next == heroes.end()) continue;
                if (site.heroId == Building::kNoHero) stationHero(account, siteId, *next);
                ++next;
            }
        });
    }

    struct Job {
        int price = 0;
        Currency currency = Currency::Money;
        MSG_REQUEST_CREATEBUILDING request;
    };

    // What could be started now, the keep first and then the cheapest.
    std::vector<Job> jobs() {
        return with([](Account& account) {
            std::vector<Job> found;
            const auto priceOf = [](const Row& level, Currency& currency) {
                currency = level.number("Upgrade_Gold") > 0 ? Currency::Money : Currency::Crystal;
                return std::max(level.number("Upgrade_Gold"), level.number("Upgrade_Crystal"));
            };
            for (const auto& [id, building] : buildingsOf(account)) {
                const Row& kind = city::kindRow(account, building.baseId);
                const Row* next = kind.level(building.level + 1);
                const auto type = static_cast<city::BuildingClass>(kind.number("Type"));
                if (!next || building.doneAt || building.level == 0 ||
                    (type != city::BuildingClass::Ordinary && type != city::BuildingClass::Defence))
                    continue;
                Job job{.request = {.buildingId = id}};
                job.price = priceOf(*next, job.currency);
                found.push_back(job);
            }
            // New buildings, wherever there is room, of every kind that the shop sells and the keep allows.
            for (const Row& kind : account.world().table("Building.xml").rows) {
                const auto type = static_cast<city::BuildingClass>(kind.number("Type"));
                const int baseId = kind.number("Id");
                if (type != city::BuildingClass::Ordinary && type != city::BuildingClass::Defence) continue;
                if (baseId == kCentre || !kind.level(1) || !AllowsAnother(account, baseId)) continue;
                Currency currency = Currency::Money;
                if (priceOf(*kind.level(1), currency) > balance(account, currency)) continue;
                bool placed = false;
                for (int y = 16; y < 70 && !placed; y += 2) {
                    for (int x = 16; x < 70 && !placed; x += 2) {
                        if (!city::standsFree(account, {.baseId = baseId, .level = 1, .x = x, .y = y})) continue;
                        Job job{.request = {.baseId = baseId, .buildingId = kNewBuilding, .x = uint16_t(x), .y = uint16_t(y)}};
                        job.price = priceOf(*kind.level(1), job.currency);
                        found.push_back(job);
                        placed = true;
                    }
                }
            }
            std::ranges::stable_sort(found, [&](const Job& a, const Job& b) {
                const auto isKeep = [&](const Job& job) {
                    const Building* building = findBuilding(account, job.request.buildingId);
                    return building && building->baseId == kCentre;
                };
                if (isKeep(a) != isKeep(b)) return isKeep(a);
                return a.price < b.price;
            });
            return found;
        });
    }

    // The keep's next level is saved for: while it is out of reach, that currency goes only to small jobs.
    bool keepJob(const Job& job) {
        return job.request.buildingId != kNewBuilding &&
               with([&](Account& account) { return findBuilding(account, job.request.buildingId)->baseId == kCentre; });
    }

    void build() {
        const std::vector<Job> all = jobs();
        const bool saving = !all.empty() && keepJob(all.front()) && all.front().price > balanceOf(all.front().currency);
        for (const Job& job : all) {
            if (job.price > balanceOf(job.currency)) continue;
            if (saving && job.currency == all.front().currency && job.price * 10 > all.front().price) continue;
            const int before = balanceOf(job.currency);
            player.send(job.request);
            player.settle();
            if (balanceOf(job.currency) < before) ++m_jobs;
            const bool busy = with([](Account& account) {
                int working = 0;
                for (const Building& building : std::views::values(buildingsOf(account))) working += building.doneAt.has_value();
                return working >= city::builderCount(account);
            });
            if (busy) return;
        }
    }

    // The next dungeon, once the keep is up to it and the barracks are full again; the army is spent in it. Without
    // one, a raid on the next rival that a search finds: one no stronger than the keep is razed and robbed of all
    // that it gives, a stronger one is given up.
    void fight() {
        const bool fought = with([&](Account& account) {
            const int dungeon = m_cleared + 1;
            if (dungeon > kDungeons) return false;
            if (highestLevel(account, BuildingKind::Centre) < (dungeon + 2) / 3) return false;
            if (mayAttackDungeon(account, dungeon) != DungeonRefusal::kNone) return false;
            if (!server::spend(account, Currency::Crystal, armyPrice(account))) return false;
            std::vector<int> heroes;
            for (const Building& site : std::views::values(buildingsOf(account)))
                if (kindOf(account, site) == BuildingKind::HeroSite && site.heroId != Building::kNoHero) heroes.push_back(site.heroId);
            finishDungeonBattle(account, dungeon, 3, heroes);
            ++m_cleared;
            return true;
        });
        if (!fought) raid();
    }

    static int armyPrice(const Account& account) {
        return totalOf(account, BuildingKind::Barracks, "Soldiers_Total_Number") * kFootmanPrice;
    }

    void raid() {
        if (with([](Account& account) { return balance(account, Currency::Crystal) < armyPrice(account); })) return;
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_BATTLEPLAYER{.targetId = -1});
        player.settle();
        const auto found = std::ranges::find_if(player.inbox, [](const auto& message) { return message.id() == MSG_RESP_BATTLEPLAYER::kId; });
        if (found == player.inbox.end() || found->as<MSG_RESP_BATTLEPLAYER>().targetId <= 0) return;
        const int64_t rival = found->as<MSG_RESP_BATTLEPLAYER>().targetId;
        const int level = with([rival](Account& account) {
            const Row* row = account.world().table("Rivals.xml").find("Id", static_cast<int>(rival - kFirstRival + 1));
            return row ? row->number("Level") : 99;
        });
        with([](Account& account) { return server::spend(account, Currency::Crystal, armyPrice(account)); });
        player.send(MSG_REQUEST_BEGINBATTLE{});
        if (level <= keep()) {
            player.send(MSG_REQUEST_GETBATTLERESOURCE{
                .count = 4, .entries = {{2, 1'000'000}, {3, 1'000'000}, {4, 1'000'000}, {5, 1'000'000}}});
            for (int id = 1; id <= kMostBuildings; ++id)
                player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = id, .kind = 2, .unitId = 1});
            ++m_raids;
        }
        player.send(MSG_REQUEST_FINISHBATTLE{});
        player.settle();
    }

    void playFor(Time seconds) {
        for (Time played = 0; played < seconds; played += kMinute) playMinute();
    }

    Time m_played = 0;
    int m_cleared = 0;
    int m_jobs = 0;
    int m_raids = 0;
    bool m_recruited = false;
    bool m_fed = false;
};

TEST_F(PowerCurve, AnOrdinaryPlayerOpensTheFirstGatesInTheFirstHoursAndTheExpeditionInAFewDays) {
    with([](Account& account) { giveName(account, "Ada"); });
    struct Point {
        std::string when;
        int power = 0;
        int keep = 0;
        int dungeons = 0;
        int heroes = 0;
        int raids = 0;
    };
    std::vector<Point> curve;
    const auto note = [&](std::string when) {
        const int heroes = with([](Account& account) {
            int sum = 0;
            for (const Hero& hero : std::views::values(heroesOf(account))) sum += heroPower(account, hero);
            return sum;
        });
        curve.push_back({std::move(when), power(), keep(), m_cleared, heroes, m_raids});
    };
    for (const int minutes : {30, 60, 90}) {
        playFor(30 * kMinute);
        note(std::to_string(minutes) + " min");
    }
    const int firstHalfHour = curve[0].power, firstNinety = curve[2].power;
    for (int day = 2; day <= 5; ++day) {
        pass(8 * kHour);
        playFor(30 * kMinute);
        pass(8 * kHour);
        playFor(30 * kMinute);
        pass(kDay - 16 * kHour - kHour);
        note("day " + std::to_string(day));
    }
    for (const Point& point : curve)
        std::printf("battle power after %-7s %6d, %5d of it the heroes'  (keep %d, %d dungeons, %d raids)\n",
                    point.when.c_str(), point.power, point.heroes, point.keep, point.dungeons, point.raids);

    EXPECT_GE(firstNinety, 1500) << "the defensive battle opens within the first ninety minutes";
    EXPECT_LT(firstHalfHour, 1500) << "but not at once";
    const auto fifth = std::ranges::find_if(curve, [](const Point& point) { return point.power >= 5000; });
    ASSERT_NE(fifth, curve.end()) << "the expedition opens within a few days";
    EXPECT_NE(fifth->when, "day 2") << "though not on the second day";
    EXPECT_LT(curve.back().power, 10000) << "the lost realm waits longer";
}

}  // namespace
}  // namespace server
