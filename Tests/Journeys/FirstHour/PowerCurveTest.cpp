// How battle power grows for an ordinary player, on the server's own rules, played as the players whom we watched play
// their first hours did: it looks in every other minute to keep two builders busy on the cheapest thing worth doing
// (the keep first) and collects its mines now and then; it builds what the keep allows but for the walls and towers,
// of which it adds a few with each level of the keep and which it raises only from the second day; it claims the
// achievements' gems and hires a third builder with them from the second day; it posts a hero, recruits one, promotes
// a hero who stands at the highest level of its star, drills its footmen, fights the campaign's next dungeon whenever
// an attempt is there, and raids twice an hour. Its battles are the game's own, fought by the real game on an account
// that holds the player's city of that moment: it wins a dungeon only when its army does, and tries a lost one again
// once the army has grown. The first day is an hour and a half of play; each later day two sessions of half an hour,
// the jobs running on while the player is away. Four such players are measured: one who never spends the gems that a
// new account starts with, one who spends them at the hour on the hall's draw of three, with the day's free draw, one
// who pays with them what gold the keep's next level lacks, as the players whom we watched did, and one who never
// spends them and looks in only every fourth minute, as a player who reads every window does, and fights as often as
// its attempts allow or, as the players whom we watched did between guides, shops and chat, only every twelfth minute.
// The curve and each battle are printed, so that a change of the tables shows what it does to them.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ranges>
#include <vector>

#include "DungeonTrial.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Soldier.h"
#include "Net/Messages/Task.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Wallet.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr Time kMinute = 60;
constexpr Time kHour = 60 * kMinute;
constexpr Time kDay = 24 * kHour;
constexpr int kCentre = 1, kBarracks = 3;
constexpr int kFirstHero = 211, kFodder = 503, kRecruit = 231;
constexpr int kFootman = 1;
constexpr Time kBattleEvery = 4 * kMinute;  // as the attempts come back
constexpr Time kLookEvery = 2 * kMinute;    // a player does not start each job the moment it can be paid
constexpr Time kUnhurried = 4 * kMinute;    // as often as a player who reads every window looks in
// As often as the players whom we watched fought, between the guides, the shops, the guild and the chat.
constexpr Time kSeldomFights = 12 * kMinute;
constexpr Time kBattleTakes = 2 * kMinute;  // to scout, lay the army, watch it fight and read the report
constexpr Time kClaimEvery = 10 * kMinute;
constexpr Time kCollectEvery = 10 * kMinute;  // as a look over the city finds a mine's bubble
constexpr Time kRaidEvery = 30 * kMinute;
constexpr Time kFirstDay = 90 * kMinute;  // played with the two builders that a city starts with
constexpr int kWallsAKeepLevel = 5;       // about twenty walls by the fourth keep
constexpr int kLastAchievementKind = 17;  // counted from 1
constexpr int kDungeons = 24;
constexpr int64_t kFirstRival = 9'000'000'001;
constexpr int kFirstGate = 1500;  // the defensive battle's battle power
// A player who fights whenever an attempt is there wins five dungeons in the first half hour; the gate waits for
// those first battles, and for the keep's third level, all the same.
constexpr Time kNotAtOnce = 25 * kMinute;
// When the players whom we watched spent the gems that a new account starts with, all on the hall's draw of three,
// with the day's free draw beside it.
constexpr Time kStartingGemsSpentAt = 60 * kMinute;
constexpr uint32_t kGemDraw = 0;
constexpr uint8_t kDrawOfThree = 3;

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

// What the player does with the gems that a new account starts with: never spends them, spends them on the hall's draw
// of three at the hour, or pays with them whatever gold the keep's next level still lacks, as each spend offers.
enum class StartingGems { Kept, OnTheHallsDraw, OnTheKeepsShortfall };

// A player: what it does with the starting gems, and how often it looks in to collect and spend.
struct Habits {
    StartingGems gems = StartingGems::Kept;
    Time lookEvery = kLookEvery;
    Time battleEvery = kBattleEvery;
};

class PowerCurve : public AccountTest, public testing::WithParamInterface<Habits> {
protected:
    // What a battle's outcome depends on: the room in the barracks, and the line and level of each hero that marches.
    struct Army {
        int room = 0;
        int drilled = 1;  // the footmen's level
        std::vector<std::pair<int, int>> heroes;

        // Worth another try where the other lost: a fifth more soldiers, a drill, a hero more or a hero's level more.
        bool outgrows(const Army& lost) const {
            if (room * 5 >= lost.room * 6 || drilled > lost.drilled || heroes.size() > lost.heroes.size()) return true;
            for (size_t i = 0; i < heroes.size() && i < lost.heroes.size(); ++i)
                if (heroes[i].second > lost.heroes[i].second) return true;
            return false;
        }
        std::string described() const {
            std::string text = std::to_string(room) + " soldiers at level " + std::to_string(drilled);
            for (const auto& [line, level] : heroes)
                text += ", hero " + std::to_string(line) + " at level " + std::to_string(level);
            return text;
        }
    };

    int power() { return balanceOf(Currency::BattlePower); }
    int keep() {
        return with([](Account& account) { return highestLevel(account, BuildingKind::Centre); });
    }

    // A minute of play: every other minute the player looks in to collect and spend, and now and then fights a battle,
    // during which it does nothing else.
    void playMinute() {
        pass(kMinute);
        m_played += kMinute;
        if (!m_firstGateAt && power() >= kFirstGate) m_firstGateAt = m_played;
        if (m_played < m_busyUntil || m_played % GetParam().lookEvery != 0) return;
        if (m_played % kCollectEvery == 0) collect();
        if (m_played % kClaimEvery == 0) claim();
        if (GetParam().gems == StartingGems::OnTheHallsDraw && !m_drawn && m_played >= kStartingGemsSpentAt) recruit();
        post();
        promote();
        build();
        drill();
        if (m_played % GetParam().battleEvery == 0) fight();
    }

    // The achievements' gems, and with them the next builder once they pay for one, as the city's builder offers.
    void claim() {
        for (int kind = 1; kind <= kLastAchievementKind; ++kind)
            player.send(MSG_REQUEST_GAINACHIEVEAWARD{.achievementId = kind});
        player.settle();
        if (m_played <= kFirstDay) return;
        const bool affordable = with([](Account& account) {
            const Row& prices = account.world().table("Building.xml");
            const std::string next = "Thread" + std::to_string(account.state<city::City>().buildersBought + 1);
            return prices.has(next) && balance(account, Currency::Credit) >= prices.number(next);
        });
        if (!affordable) return;
        player.send(MSG_REQUEST_ADDBUILDINGQUEUE{});
        player.settle();
    }

    // The day's free draw and the draw of three for the starting gems, each hero on a post as soon as one stands free.
    void recruit() {
        m_drawn = true;
        const size_t before = with([](Account& account) { return heroesOf(account).size(); });
        player.send(MSG_REQUEST_CREATEHERO{.drawKind = kFreeHeroDraw, .count = 1});
        player.send(MSG_REQUEST_CREATEHERO{.drawKind = kGemDraw, .count = kDrawOfThree});
        player.settle();
        const std::vector<std::pair<int, int>> heroes = with([](Account& account) {
            std::vector<std::pair<int, int>> lines;  // and their levels
            for (const Hero& hero : std::views::values(heroesOf(account)))
                lines.emplace_back(hero.baseId, heroLevel(account, hero));
            return lines;
        });
        EXPECT_EQ(heroes.size(), before + 1 + kDrawOfThree) << "the hall refused a draw";
        std::printf("minute %4d: the heroes after the draws:", static_cast<int>(m_played / kMinute));
        for (const auto& [line, level] : heroes) std::printf(" %d at level %d", line, level);
        std::printf("\n");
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
                if (kindOf(account, site) != BuildingKind::HeroSite || site.level == 0 || next == heroes.end())
                    continue;
                if (site.heroId == Building::kNoHero) stationHero(account, siteId, *next);
                ++next;
            }
        });
    }

    // A hero who stands at the highest level of its star is promoted as soon as the city has what the next star asks.
    void promote() {
        const std::vector<std::pair<int, int>> ready = with([](Account& account) {
            std::vector<std::pair<int, int>> ids;  // and the star that each stands at
            for (const auto& [id, hero] : heroesOf(account)) {
                const Row* kind = account.world().table("Hero.xml").find("Id", hero.baseId);
                if (kind && kind->number("NextID") != 0 && kind->numbers("NeedHero").empty() &&
                    heroLevel(account, hero) >= kind->number("MaxLvl") &&
                    balance(account, Currency::Money) >= kind->number("NeedGold") &&
                    balance(account, Currency::Honor) >= kind->number("NeedHonor") &&
                    dungeonStarTotal(account) >= kind->number("DungeonStar"))
                    ids.emplace_back(id, hero.baseId);
            }
            return ids;
        });
        for (const auto& [id, star] : ready) player.send(MSG_REQUEST_UPGRADEHEROSTAR{.heroId = id});
        player.settle();
        with([&](Account& account) {
            for (const auto& [id, star] : ready) m_promotions += heroesOf(account).at(id).baseId != star;
        });
    }

    // Walls and towers come a few with each level of the keep, as a player adds them.
    static bool WouldAdd(const Account& account, const Row& kind) {
        const auto isWall = [](const Row& row) {
            return row.number("Type") * 100 + row.number("SubType") == static_cast<int>(BuildingKind::Wall);
        };
        if (static_cast<city::BuildingClass>(kind.number("Type")) != city::BuildingClass::Defence) return true;
        int standing = 0;
        for (const Building& building : std::views::values(buildingsOf(account))) {
            const Row& other = city::kindRow(account, building.baseId);
            standing += static_cast<city::BuildingClass>(other.number("Type")) == city::BuildingClass::Defence &&
                        isWall(other) == isWall(kind);
        }
        const int keep = highestLevel(account, BuildingKind::Centre);
        return standing < (isWall(kind) ? kWallsAKeepLevel * keep : (keep + 1) / 2);
    }

    struct Job {
        int price = 0;
        Currency currency = Currency::Money;
        MSG_REQUEST_CREATEBUILDING request;
    };

    // What could be started now, the keep first and then the cheapest.
    std::vector<Job> jobs() {
        const bool raisesDefences = m_played > kFirstDay;
        return with([raisesDefences](Account& account) {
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
                    (type != city::BuildingClass::Ordinary && type != city::BuildingClass::Defence) ||
                    (type == city::BuildingClass::Defence && !raisesDefences))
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
                if (baseId == kCentre || !kind.level(1) || !AllowsAnother(account, baseId) || !WouldAdd(account, kind))
                    continue;
                Currency currency = Currency::Money;
                if (priceOf(*kind.level(1), currency) > balance(account, currency)) continue;
                bool placed = false;
                for (int y = 16; y < 70 && !placed; y += 2) {
                    for (int x = 16; x < 70 && !placed; x += 2) {
                        if (!city::standsFree(account, {.baseId = baseId, .level = 1, .x = x, .y = y})) continue;
                        Job job{.request = {
                                    .baseId = baseId, .buildingId = kNewBuilding, .x = uint16_t(x), .y = uint16_t(y)}};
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

    // Whether gems pay what the keep's next level still lacks, as the spend offers it, marking the request so.
    bool topsUp(Job& job) {
        if (GetParam().gems != StartingGems::OnTheKeepsShortfall || !keepJob(job)) return false;
        const int shortfall = job.price - balanceOf(job.currency);
        if (gemsForResource(shortfall) > balanceOf(Currency::Credit)) return false;
        job.request.useGems = 1;
        return true;
    }

    void build() {
        const std::vector<Job> all = jobs();
        const bool saving = !all.empty() && keepJob(all.front()) && all.front().price > balanceOf(all.front().currency);
        m_savingGold = saving && all.front().currency == Currency::Money ? all.front().price : 0;
        for (Job job : all) {
            if (job.price > balanceOf(job.currency) && !topsUp(job)) continue;
            if (saving && !job.request.useGems && job.currency == all.front().currency &&
                job.price * 10 > all.front().price)
                continue;
            const int before = balanceOf(job.currency);
            player.send(job.request);
            player.settle();
            if (balanceOf(job.currency) < before) ++m_jobs;
            const bool busy = with([](Account& account) {
                int working = 0;
                for (const Building& building : std::views::values(buildingsOf(account)))
                    working += building.doneAt.has_value();
                return working >= city::builderCount(account);
            });
            if (busy) return;
        }
    }

    // The next dungeon, when the army of the moment is ready again and has outgrown the one that last lost there. The
    // battle is the game's own, fought on an account that holds this city; its stars stand as the player's, a loss
    // taking the attempt and the army as a won battle does. While the army is the one that lost, or the campaign is
    // shut, a raid.
    void fight() {
        const int dungeon = m_cleared + 1;
        const Army marching = army();
        const bool tried = m_lostWith.contains(dungeon) && !marching.outgrows(m_lostWith[dungeon]);
        const bool open = with([&](Account& account) {
            return dungeon <= kDungeons && mayAttackDungeon(account, dungeon) == DungeonRefusal::kNone &&
                   balance(account, Currency::Crystal) >= armyPrice(account);
        });
        if (tried || !open) return raid();
        const int stars = StarsOf(with([](Account& account) { return FightingCity::Of(account); }), dungeon);
        ASSERT_GE(stars, 0) << "the battle in dungeon " << dungeon << " came to no end";
        ++m_battles;
        with([&](Account& account) {
            EXPECT_TRUE(server::spend(account, Currency::Crystal, armyPrice(account)));
            finishDungeonBattle(account, dungeon, stars, postedHeroes(account));
        });
        std::printf("minute %4d: dungeon %2d, %d stars with %s\n", static_cast<int>(m_played / kMinute), dungeon, stars,
                    marching.described().c_str());
        if (stars > 0) {
            ++m_cleared;
        } else {
            m_lostWith[dungeon] = marching;
        }
        m_busyUntil = m_played + kBattleTakes;
    }

    static std::vector<int> postedHeroes(const Account& account) {
        std::vector<int> heroes;
        for (const Building& site : std::views::values(buildingsOf(account)))
            if (kindOf(account, site) == BuildingKind::HeroSite && site.heroId != Building::kNoHero)
                heroes.push_back(site.heroId);
        return heroes;
    }

    Army army() {
        return with([](Account& account) {
            Army army{.room = totalOf(account, BuildingKind::Barracks, "Soldiers_Total_Number"),
                      .drilled = soldierLevel(account, kFootman)};
            for (const int id : postedHeroes(account)) {
                const Hero& hero = heroesOf(account).at(id);
                army.heroes.emplace_back(hero.baseId, heroLevel(account, hero));
            }
            return army;
        });
    }

    static const Row* footmanLevel(const Account& account) {
        const Row* kind = account.world().table("Soldier.xml").find("Id", kFootman);
        return kind ? kind->level(soldierLevel(account, kFootman)) : nullptr;
    }

    static int armyPrice(const Account& account) {
        const Row* level = footmanLevel(account);
        return totalOf(account, BuildingKind::Barracks, "Soldiers_Total_Number") *
               (level ? level->number("BuildCrystal") : 0);
    }

    // The footmen's next level, once the drill yard is free, from gold that the keep's next level does not wait for.
    void drill() {
        if (m_played < m_drilledAt) return;
        const auto [price, seconds] = with([](Account& account) {
            const Row* level = footmanLevel(account);
            return highestLevel(account, BuildingKind::Training) > 0 && level
                       ? std::pair(level->number("UpgradeMoney"), static_cast<Time>(level->number("UpgradeTime")))
                       : std::pair(0, Time{0});
        });
        if (price <= 0 || price > balanceOf(Currency::Money) || (m_savingGold && price * 10 > m_savingGold)) return;
        player.send(MSG_REQUEST_UPGRADESOLDIER{.soldierId = kFootman});
        player.settle();
        m_drilledAt = m_played + seconds;
    }

    // A raid on the next rival that a search finds, fought by the game as the dungeons are, on an account that holds
    // this city: what the army brought down and carried off there is told to the player's own server, which books the
    // raid as it would the game's, capping the loot at what the rival holds now.
    void raid() {
        if (m_lastRaid && m_played - *m_lastRaid < kRaidEvery) return;
        if (with([](Account& account) { return balance(account, Currency::Crystal) < armyPrice(account); })) return;
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_BATTLEPLAYER{.targetId = -1});
        player.settle();
        const auto found = std::ranges::find_if(
            player.inbox, [](const auto& message) { return message.id() == MSG_RESP_BATTLEPLAYER::kId; });
        if (found == player.inbox.end() || found->as<MSG_RESP_BATTLEPLAYER>().targetId <= 0) return;
        const int64_t rival = found->as<MSG_RESP_BATTLEPLAYER>().targetId;
        const Army marching = army();
        const RaidTrial trial = RaidOf(with([](Account& account) { return FightingCity::Of(account); }), rival);
        ASSERT_GE(trial.stars, 0) << "the raid on " << rival << " came to no end";
        with([](Account& account) { EXPECT_TRUE(server::spend(account, Currency::Crystal, armyPrice(account))); });
        player.send(MSG_REQUEST_BEGINBATTLE{});
        for (const int hero : with([](Account& account) { return postedHeroes(account); }))
            player.send(MSG_REQUEST_BATTLELAYHERO{.heroId = hero});
        for (const MessageBuffer& told : trial.told) {
            if (told.id() == MSG_REQUEST_DEFENDERBATTLELOSING::kId)
                player.send(told.as<MSG_REQUEST_DEFENDERBATTLELOSING>());
            if (told.id() == MSG_REQUEST_GETBATTLERESOURCE::kId) player.send(told.as<MSG_REQUEST_GETBATTLERESOURCE>());
        }
        const int gold = balanceOf(Currency::Money), crystal = balanceOf(Currency::Crystal);
        player.send(MSG_REQUEST_FINISHBATTLE{});
        player.settle();
        std::printf("minute %4d: raid on rival %d, %d stars, %d gold and %d crystal, with %s\n",
                    static_cast<int>(m_played / kMinute), static_cast<int>(rival - kFirstRival + 1), trial.stars,
                    balanceOf(Currency::Money) - gold, balanceOf(Currency::Crystal) - crystal,
                    marching.described().c_str());
        m_raids += trial.stars > 0;
        m_lastRaid = m_played;
        m_busyUntil = m_played + kBattleTakes;
    }

    void playFor(Time seconds) {
        for (Time played = 0; played < seconds; played += kMinute) playMinute();
    }

    Time m_played = 0;
    Time m_busyUntil = 0;
    int m_cleared = 0;
    int m_battles = 0;
    std::map<int, Army> m_lostWith;  // by dungeon: the army that last lost there
    int m_jobs = 0;
    int m_raids = 0;
    std::optional<Time> m_lastRaid;
    int m_promotions = 0;
    int m_savingGold = 0;  // the price of the keep's next level while it is out of reach
    Time m_drilledAt = 0;  // when the running drill ends
    bool m_recruited = false;
    bool m_fed = false;
    bool m_drawn = false;               // the starting gems spent
    std::optional<Time> m_firstGateAt;  // when the battle power first reached the first gate
};

TEST_P(PowerCurve, AnOrdinaryPlayerOpensTheFirstGatesInTheFirstHoursAndTheExpeditionInAFewDays) {
    with([](Account& account) { giveName(account, "Ada"); });
    struct Point {
        std::string when;
        int power = 0;
        int keep = 0;
        int dungeons = 0;
        int heroes = 0;
        int raids = 0;
        int battles = 0;
        int promotions = 0;
        int gems = 0;
    };
    std::vector<Point> curve;
    const auto note = [&](std::string when) {
        const int heroes = with([](Account& account) {
            int sum = 0;
            for (const Hero& hero : std::views::values(heroesOf(account))) sum += heroPower(account, hero);
            return sum;
        });
        curve.push_back({std::move(when), power(), keep(), m_cleared, heroes, m_raids, m_battles, m_promotions,
                         balanceOf(Currency::Credit)});
    };
    for (const int minutes : {10, 30, 60, 90}) {
        playFor(minutes * kMinute - m_played);
        note(std::to_string(minutes) + " min");
    }
    const int firstNinety = curve[3].power;
    for (int day = 2; day <= 5; ++day) {
        pass(8 * kHour);
        playFor(30 * kMinute);
        pass(8 * kHour);
        playFor(30 * kMinute);
        pass(kDay - 16 * kHour - kHour);
        note("day " + std::to_string(day));
    }
    for (const Point& point : curve)
        std::printf(
            "battle power after %-7s %6d, %5d of it the heroes'  (keep %d, %d dungeons won in %d battles, %d raids, "
            "%d promotions, %d gems held)\n",
            point.when.c_str(), point.power, point.heroes, point.keep, point.dungeons, point.battles, point.raids,
            point.promotions, point.gems);

    if (m_firstGateAt)
        std::printf("battle power %d first reached at minute %d\n", kFirstGate,
                    static_cast<int>(*m_firstGateAt / kMinute));
    EXPECT_GE(firstNinety, kFirstGate) << "the defensive battle opens within the first ninety minutes";
    ASSERT_TRUE(m_firstGateAt);
    EXPECT_GE(*m_firstGateAt, kNotAtOnce) << "but not at once";
    const bool seldom = GetParam().battleEvery == kSeldomFights;
    EXPECT_GE(curve[2].dungeons, seldom ? 3 : 5) << "the first hour's armies win the first dungeons";
    EXPECT_LT(curve[3].dungeons, 12) << "but the second chapter's elite camp asks for more than the first day brings";
    const auto fifth = std::ranges::find_if(curve, [](const Point& point) { return point.power >= 5000; });
    ASSERT_NE(fifth, curve.end()) << "the expedition opens within a few days";
    // The three heroes that the starting gems draw may bring it on the second day.
    if (GetParam().gems != StartingGems::OnTheHallsDraw) {
        EXPECT_NE(fifth->when, "day 2") << "though not on the second day";
    }
    EXPECT_NE(fifth->when, "day 5") << "but by the fourth";
    EXPECT_LT(curve.back().power, 10000) << "the lost realm waits longer";
}

INSTANTIATE_TEST_SUITE_P(Gems, PowerCurve,
                         testing::Values(Habits{StartingGems::Kept}, Habits{StartingGems::OnTheHallsDraw},
                                         Habits{StartingGems::OnTheKeepsShortfall},
                                         Habits{StartingGems::Kept, kUnhurried},
                                         Habits{StartingGems::Kept, kUnhurried, kSeldomFights}),
                         [](const auto& info) {
                             if (info.param.battleEvery == kSeldomFights)
                                 return "NeverSpendingTheStartingGemsFightingSeldom";
                             if (info.param.lookEvery == kUnhurried) return "NeverSpendingTheStartingGemsUnhurried";
                             switch (info.param.gems) {
                                 case StartingGems::OnTheHallsDraw: return "SpendingTheStartingGemsOnTheHallsDraw";
                                 case StartingGems::OnTheKeepsShortfall:
                                     return "PayingTheKeepsShortfallWithTheStartingGems";
                                 default: return "NeverSpendingTheStartingGems";
                             }
                         });

}  // namespace
}  // namespace server
