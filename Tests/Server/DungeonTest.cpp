/*
 * Checks the dungeon camps and the rules for fighting them: which dungeon is open, how attempts
 * are spent, regained and bought, what a victory pays and when a dungeon may be swept without a
 * battle. The layout tests read the world's tables directly, while the others end battles through
 * the server's own functions and sweep or buy through client requests. Both ways change the same
 * account, so a test can win a battle on the server and then read the effect from the messages in
 * the client's inbox. Since those messages pile up, helpers and tests settle the client before
 * reading and clear the inbox where older messages would confuse the result.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <tuple>
#include <vector>

#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kAttempts = 15;          // "DungenNum"
constexpr Time kAttemptSeconds = 240;  // "CD"
constexpr int kFirstSweepPrice = 475;  // half of the first dungeon's 950 money
constexpr int kBarracks = 3;

class ServerDungeons : public AccountTest {
protected:
    DungeonRefusal mayAttack(int dungeonId) {
        return with([&](Account& account) { return mayAttackDungeon(account, dungeonId); });
    }
    // Ends a battle without fighting it: 0 stars stand for a defeat, more for a victory. It
    // settles the client before returning, so the messages the battle caused are in the inbox when
    // the caller looks.
    DungeonOutcome finish(int dungeonId, int stars, std::vector<int> heroes = {}) {
        DungeonOutcome outcome = with([&](Account& account) { return finishDungeonBattle(account, dungeonId, stars, heroes); });
        player.settle();
        return outcome;
    }
    int firstHero() {
        return with([](Account& account) { return heroesOf(account).begin()->first; });
    }
    int expOf(int heroId) {
        return with([&](Account& account) { return heroesOf(account).at(heroId).exp; });
    }
    // The last attempts the client heard of.
    MSG_RESP_ADDECTYPENUM lastAttempts() {
        player.settle();
        MSG_RESP_ADDECTYPENUM last{};
        // Walks the whole inbox and overwrites the earlier finds, so the newest message wins. If
        // there is none, the answer stays zeroed. Clearing the inbox afterwards makes the next
        // call see only what came later.
        for (const MessageBuffer& message : player.inbox) {
            if (message.id() == MSG_RESP_ADDECTYPENUM::kId) last = message.as<MSG_RESP_ADDECTYPENUM>();
        }
        player.inbox.clear();
        return last;
    }
    MSG_RESP_ECTYPE_CLEAN sweep(uint16_t dungeonId, std::vector<uint32_t> heroes) {
        MSG_REQUEST_ECTYPECLEAN request{.dungeonId = dungeonId};
        // The ids fill the request from its first slot on, and the slots after them keep their
        // default value.
        for (size_t i = 0; i < heroes.size(); ++i) request.heroIds[i] = heroes[i];
        return ask<MSG_RESP_ECTYPE_CLEAN>(request);
    }
    std::vector<int> sweepHeroes(uint32_t kind) {
        const auto answer = ask<MSG_RESP_CLEAN_HERO_INFO>(MSG_REQUEST_CLEANHEROINFO{.kind = kind});
        std::vector<int> ids;
        for (const int32_t id : answer.heroIds) ids.push_back(id);
        // Zeros in the fixed array are empty slots, not heroes. A refused request becomes {-1}, so
        // that a test can tell it from a granted one that names no hero, which gives an empty
        // list.
        std::erase(ids, 0);
        return answer.result == 0 ? ids : std::vector<int>{-1};
    }
};

TEST_F(ServerDungeons, LayoutsHoldWhatTheirBattlesNeed) {
    constexpr int kMiddle = 41;           // the cell where the first dungeon's guide lays the hero
    constexpr int kClearOfTheMiddle = 4;  // cells between it and the first camp's nearest footprint
    // Set inside the first world callback and used again in a later one, so the test relies on the
    // layout staying in place between the two.
    const DungeonLayout* first = nullptr;
    int heroesSeen = 0;
    server.withWorld([&](World& world) {
        first = dungeonLayout(world, 1);
        EXPECT_EQ(dungeonLayout(world, 99), nullptr);
        // Both ends count: 0 is the tutorial's dungeon and 1 to 24 are the chapters' dungeons.
        for (int id = 0; id <= 24; ++id) {
            const DungeonLayout* layout = dungeonLayout(world, id);
            ASSERT_NE(layout, nullptr) << id;
            EXPECT_EQ(layout->buildings.front().baseId, 1) << "a keep first in " << id;
            // Building ids are positions counted from 1, so id 1 is the element at index 0. An id
            // outside the list makes at() throw instead of reading past the end.
            for (const DungeonSoldiers& garrison : layout->soldiers)
                EXPECT_EQ(layout->buildings.at(garrison.buildingId - 1).baseId, kBarracks) << id;
            for (const DungeonHero& hero : layout->heroes) {
                EXPECT_EQ(layout->buildings.at(hero.siteBuildingId - 1).baseId, 15) << id;
                const Row* kind = world.table("Hero.xml").find("Id", hero.baseId);
                ASSERT_NE(kind, nullptr) << hero.baseId;
                EXPECT_LE(hero.level, kind->number("MaxLvl")) << "within its grade in " << id;
            }
            heroesSeen += static_cast<int>(layout->heroes.size());
        }
    });
    // A fatal assertion inside the callback leaves only the callback, and the test goes on after
    // it. The pointer is therefore checked again here before it is used.
    ASSERT_NE(first, nullptr);
    // Without a single hero in the layouts, the hero checks above would pass without having
    // checked anything.
    EXPECT_GT(heroesSeen, 0);
    EXPECT_TRUE(std::ranges::any_of(first->buildings, [](const EctypeBuilding& b) { return b.baseId == kBarracks; }));
    // The first drop lands on the middle of the map, so nothing of the first camp comes near it, road included.
    server.withWorld([&](World& world) {
        for (const EctypeBuilding& building : first->buildings) {
            const Row* kind = world.table("Building.xml").find("Id", building.baseId);
            ASSERT_NE(kind, nullptr) << building.baseId;
            // The road runs along both sides of the building, so it counts twice: a building 3
            // cells wide with a road of 1 takes up 5.
            const int road = kind->number("Lattice2"), width = kind->number("Lattice1") + 2 * road;
            // Gives the gap between the middle and the footprint along one axis, or zero or less
            // when the middle lies within its span. With a road of 1 and a width of 5, a building
            // at 46 covers 45 to 49: 45 - 41 = 4 on the near side and 41 - 49 = -8 on the other,
            // so the gap is 4.
            const auto away = [&](int from) {
                return std::max(from - road - kMiddle, kMiddle - (from - road + width - 1));
            };
            // A wide enough gap on one axis is enough to keep a building clear, hence the larger
            // of the two.
            EXPECT_GE(std::max(away(building.x), away(building.y)), kClearOfTheMiddle)
                << "building " << building.baseId;
        }
    });
}

// A player sees a camp as what stands where: no two dungeons share one, and each chapter walls its camps more than the
// one before.
TEST_F(ServerDungeons, EveryDungeonHasACampOfItsOwnAndEachChapterWallsMore) {
    constexpr int kDungeons = 24, kPerChapter = 8, kWall = 9;
    // Keyed by the camp itself, with the dungeon that first had it as the value, so a failure can
    // name both dungeons.
    std::map<std::vector<std::tuple<int, int, int>>, int> seen;
    std::array<std::pair<int, int>, kDungeons / kPerChapter> walls;  // the fewest and most in each chapter
    // Extremes that the first count of a chapter replaces, whatever it is.
    walls.fill({INT_MAX, 0});
    server.withWorld([&](World& world) {
        for (int id = 0; id <= kDungeons; ++id) {
            const DungeonLayout* layout = dungeonLayout(world, id);
            ASSERT_NE(layout, nullptr) << id;
            std::vector<std::tuple<int, int, int>> places;
            for (const EctypeBuilding& building : layout->buildings)
                places.emplace_back(int{building.baseId}, int{building.x}, int{building.y});
            // Sorting makes two camps equal when the same buildings stand on the same cells, even
            // if their layouts list them in another order.
            std::ranges::sort(places);
            // emplace keeps an existing entry, so on a duplicate the iterator points to the
            // earlier dungeon.
            const auto [same, fresh] = seen.emplace(places, id);
            EXPECT_TRUE(fresh) << "dungeon " << id << " is laid out as dungeon " << same->second;
            // The tutorial's camp must be unlike the others but belongs to no chapter. Integer
            // division would turn (0 - 1) / 8 into 0 and count its walls in the first chapter.
            if (id == 0) continue;
            const int count = static_cast<int>(
                std::ranges::count(places, kWall, [](const auto& place) { return std::get<0>(place); }));
            // Dungeons 1 to 8 fall in index 0, 9 to 16 in index 1 and 17 to 24 in index 2: for
            // example, (9 - 1) / 8 = 1.
            auto& [fewest, most] = walls.at((id - 1) / kPerChapter);
            fewest = std::min(fewest, count);
            most = std::max(most, count);
        }
    });
    // Compares the least walled camp of a chapter with the most walled one of the chapter before,
    // so the ranges may not even touch.
    for (size_t chapter = 1; chapter < walls.size(); ++chapter)
        EXPECT_GT(walls[chapter].first, walls[chapter - 1].second) << "chapter " << chapter + 1;
}

TEST_F(ServerDungeons, AttemptsAreFullAtFirstAndComeBackOneAPeriod) {
    EXPECT_EQ(role.dungeonAttempts, kAttempts);
    EXPECT_EQ(role.dungeonRefreshSeconds, 0u);
    finish(1, 3);
    EXPECT_EQ(lastAttempts().attempts, kAttempts - 1);
    // A defeat costs an attempt just as the victory before it did.
    finish(1, 0);
    const auto twoDown = lastAttempts();
    EXPECT_EQ(twoDown.attempts, kAttempts - 2);
    EXPECT_EQ(twoDown.refreshSeconds, kAttemptSeconds);

    // 250 seconds cover one period of 240 and 10 seconds of the next, so one attempt is back and
    // 230 seconds remain.
    pass(kAttemptSeconds + 10);
    const auto oneBack = lastAttempts();
    EXPECT_EQ(oneBack.attempts, kAttempts - 1);
    EXPECT_EQ(oneBack.refreshSeconds, kAttemptSeconds - 10);
    // Five more periods for the single attempt still missing: the count stops at the maximum and
    // the countdown at 0.
    pass(kAttemptSeconds * 5);
    const auto full = lastAttempts();
    EXPECT_EQ(full.attempts, kAttempts);
    EXPECT_EQ(full.refreshSeconds, 0u);
}

TEST_F(ServerDungeons, AVictoryOpensTheNextDungeonAndPaysItsRewards) {
    EXPECT_EQ(mayAttack(1), DungeonRefusal::kNone);
    EXPECT_EQ(mayAttack(2), DungeonRefusal::kLocked);
    EXPECT_EQ(mayAttack(99), DungeonRefusal::kUnknown);

    const int hero = firstHero();
    const int crystal = balanceOf(Currency::Crystal);
    const DungeonOutcome lost = finish(1, 0, {hero});
    EXPECT_EQ(lost.crystal, 0);
    EXPECT_EQ(mayAttack(2), DungeonRefusal::kLocked);
    EXPECT_EQ(expOf(hero), 0);

    player.inbox.clear();
    // The hero is named twice and 250 is not one of the player's, yet one entry with 150
    // experience must come out. Paying per name would give the hero 300.
    const DungeonOutcome won = finish(1, 2, {hero, hero, 250});
    EXPECT_EQ(won.honor, 40);
    EXPECT_EQ(won.heroClips, 2);
    EXPECT_EQ(balanceOf(Currency::Crystal), crystal + won.crystal);
    EXPECT_GT(won.crystal, 0);
    ASSERT_EQ(won.heroes.size(), 1u) << "each owned hero once";
    EXPECT_EQ(won.heroes[0].exp, 150);
    EXPECT_EQ(won.experience, 150) << "as the result shows it";
    EXPECT_EQ(lost.experience, 0);
    EXPECT_EQ(expOf(hero), 150);
    const auto passes = player.await<MSG_RESP_PASSECTYPE>();
    ASSERT_EQ(passes.count, 1);
    EXPECT_EQ(passes.dungeons[0].id, 1);
    EXPECT_EQ(passes.dungeons[0].stars, 2);
    EXPECT_EQ(mayAttack(2), DungeonRefusal::kNone);

    // The tutorial's dungeon counts in no chapter, so it leaves no record.
    finish(0, 3);
    // Fewer stars later keep the best.
    finish(1, 1);
    player.inbox.clear();
    // Logging in again makes the server send its whole record. One entry means that dungeon 0 left
    // none, and 2 stars mean that the later win with 1 star did not lower the best.
    player.logIn();
    const auto again = player.await<MSG_RESP_PASSECTYPE>();
    EXPECT_EQ(again.count, 1);
    EXPECT_EQ(again.dungeons[0].stars, 2);
}

TEST_F(ServerDungeons, NoBattleWithoutAttemptsUntilMoreAreBought) {
    // Defeats use up the attempts without opening or paying anything.
    for (int i = 0; i < kAttempts; ++i) finish(1, 0);
    EXPECT_EQ(mayAttack(1), DungeonRefusal::kNoAttempts);

    const int gems = balanceOf(Currency::Credit);
    // One purchase for 20 gems fills the attempts from 0 to 15 and stops the countdown.
    const auto bought = ask<MSG_RESP_ADDECTYPENUM>(MSG_REQUEST_ADDECTYPENUM{});
    EXPECT_EQ(bought.attempts, kAttempts);
    EXPECT_EQ(bought.refreshSeconds, 0u);
    EXPECT_EQ(player.await<MSG_UPDATE_BUY_ECTYPE_NUM>().boughtToday, 1u);
    EXPECT_EQ(balanceOf(Currency::Credit), gems - 20);
    EXPECT_EQ(mayAttack(1), DungeonRefusal::kNone);

    // Full attempts are not sold again.
    EXPECT_EQ(ask<MSG_RESP_ADDECTYPENUM>(MSG_REQUEST_ADDECTYPENUM{}).attempts, kAttempts);
    EXPECT_EQ(balanceOf(Currency::Credit), gems - 20);
}

TEST_F(ServerDungeons, SweepsNeedThreeStarsAndPayLikeAVictory) {
    const int hero = firstHero();
    EXPECT_EQ(sweep(1, {static_cast<uint32_t>(hero)}).result, 1) << "not yet won with three stars";
    finish(1, 3);
    // Three stars are there but no sweep has been made, so the request is granted with an empty
    // list.
    EXPECT_EQ(sweepHeroes(1), std::vector<int>{});

    // Enough for the price of 475, so this sweep needs no gems.
    setBalanceOf(Currency::Money, 1000);
    const int crystal = balanceOf(Currency::Crystal);
    const auto swept = sweep(1, {250, static_cast<uint32_t>(hero)});
    EXPECT_EQ(swept.result, 0);
    EXPECT_EQ(swept.dungeonId, 1);
    EXPECT_EQ(swept.heroClips, 2);
    ASSERT_EQ(swept.count, 1) << "only the heroes that the player owns";
    EXPECT_EQ(swept.heroes[0].heroId, hero);
    EXPECT_EQ(swept.heroes[0].experience, 150);
    EXPECT_GT(balanceOf(Currency::Crystal), crystal);
    // One attempt went to the victory and one to the sweep. The sweep refused at the start cost
    // none.
    EXPECT_EQ(lastAttempts().attempts, kAttempts - 2);
    EXPECT_EQ(sweepHeroes(1), std::vector<int>{hero});
    EXPECT_EQ(sweepHeroes(2), std::vector<int>{});
    // Kind 1 remembers the heroes just sent, kind 2 has a list of its own that is still empty, and
    // kind 3 is refused.
    EXPECT_EQ(sweepHeroes(3), std::vector<int>{-1});

    // Without heroes named, the last choice goes again; short of money, gems make up for it.
    setBalanceOf(Currency::Money, 0);
    const int gems = balanceOf(Currency::Credit);
    const auto paidInGems = sweep(1, {});
    EXPECT_EQ(paidInGems.result, 0);
    ASSERT_EQ(paidInGems.count, 1);
    EXPECT_EQ(paidInGems.heroes[0].heroId, hero);
    EXPECT_LT(balanceOf(Currency::Credit), gems);

    setBalanceOf(Currency::Credit, 0);
    // 474 money and no gems is one short of the price with nothing to make up for it, and the
    // refusal must leave the money untouched.
    setBalanceOf(Currency::Money, kFirstSweepPrice - 1);
    EXPECT_EQ(sweep(1, {}).result, 1);
    EXPECT_EQ(balanceOf(Currency::Money), kFirstSweepPrice - 1);
}

}  // namespace
}  // namespace server
