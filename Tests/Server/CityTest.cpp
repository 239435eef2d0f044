/*
 * Plays one city through a wire client: building, upgrading, moving, removing, collecting and
 * buying, with the clock moved by hand. Tests set levels and balances directly in the account,
 * which skips costs and waiting, then send real requests and compare the answers with the stored
 * state. Server and client sit in optionals so that restartAfter can tear both down and start
 * again at a later time, which shows what is kept and what went on meanwhile. Balances are often
 * expected relative to role, the snapshot taken at login.
 */
#include "Server/Features/City.h"

#include <gmock/gmock.h>

#include "Net/Messages/Building.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Gems.h"
#include "Server/World.h"
#include "Support/Hex.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Not;
using testing::Pair;

// The numbers are the baseId values that requests carry and stored buildings are compared with, so
// they cannot be renumbered freely.
enum BaseId {
    kCentre = 1,
    kBarracks = 3,
    kGoldMine = 4,
    kTreasury = 6,
    kWatchtower = 8,
    kWall = 9,
    kHeroSite = 15,
    kBallista = 17,
    kSignpost = 40,
    kFlowerBed = 42,
    kOak = 50,
    kObelisk = 119,
};

// Free ground in the starting city, where order places a building unless told otherwise.
constexpr uint16_t kFreeX = 57;
constexpr uint16_t kFreeY = 31;

// Shared by the whole process and filled by the listener below. It must be defined first, because
// globals in one file are initialised in the order of their definition.
std::vector<std::pair<int, int>> g_completions;
// Exists for its initialiser, which registers the listener once before any test runs.
const auto kListening =
    onBuildingCompleted([](Account&, const Building& done) { g_completions.emplace_back(done.baseId, done.level); });

class ServerCity : public testing::Test {
protected:
    void SetUp() override {
        g_completions.clear();  // another suite's server may have completed buildings in this process
        // Later changes do not reach role; only restartAfter refreshes it.
        role = player->logInAsGuest();
    }

    // ASSERT_TRUE works only in a function returning void, so callers carry results out through
    // captured references.
    void with(const std::function<void(Account&)>& change) {
        ASSERT_TRUE(server->withWorld([&](World& world) { change(*world.find(player->userId)); }));
    }
    // Returns copies, so a building fetched before a change still shows its old level and place.
    // Several tests rely on that for comparison.
    std::vector<Building> all(int baseId) {
        std::vector<Building> found;
        with([&](Account& account) {
            for (const auto& [id, building] : buildingsOf(account)) {
                if (building.baseId == baseId) found.push_back(building);
            }
        });
        return found;
    }
    // Throws when the city has no such building, instead of reading past an empty list.
    Building first(int baseId) { return all(baseId).at(0); }
    // Changes only the first building of the kind, at once and without cost, builder or
    // completion.
    void setLevel(int baseId, int level) {
        const int id = first(baseId).id;
        with([&](Account& account) { city::changeBuilding(account, id)->level = level; });
    }
    int held(Currency currency) {
        int amount = 0;
        with([&](Account& account) { amount = balance(account, currency); });
        return amount;
    }
    void give(Currency currency, int amount) {
        with([&](Account& account) { setBalance(account, currency, amount); });
    }
    void pass(Time seconds) {
        server->setTime(server->now() + seconds);
        player->settle();
    }
    // kNewBuilding marks a new site. An upgrade uses the same message but names an existing
    // building and leaves baseId unset.
    static MSG_REQUEST_CREATEBUILDING order(int baseId, uint16_t x = kFreeX, uint16_t y = kFreeY) {
        return {.baseId = baseId, .buildingId = kNewBuilding, .x = x, .y = y};
    }
    MSG_REQUEST_CREATEBUILDING upgrade(int baseId, bool useGems = false) {
        return {.buildingId = first(baseId).id, .useGems = useGems};
    }
    // Collects the ids of all that comes back, after older messages are cleared away.
    template <class Request>
    std::vector<uint16_t> answersTo(const Request& request) {
        player->settle();
        player->inbox.clear();
        player->send(request);
        player->settle();
        return player->inboxIds();
    }
    // Nothing but the three balances comes back, and they are as they were.
    template <class Request>
    bool isRefused(const Request& request) {
        const auto funds = [&] {
            return std::tuple(held(Currency::Money), held(Currency::Crystal), held(Currency::Credit));
        };
        // The funds are read before the request and, since && evaluates its right side last, again
        // after the answer. Exactly three balance messages must come: one more of any kind, or one
        // fewer, is no refusal.
        const auto before = funds();
        return answersTo(request) == std::vector<uint16_t>(3, MSG_RESP_UPDATEMONEY::kId) && funds() == before;
    }
    // The city arrives in pages after a login, without being asked for. Reading goes on until a
    // page is marked as the last, so cities larger than one message are gathered whole.
    std::map<int, BuildingEntry> receivedCity() {
        std::map<int, BuildingEntry> entries;
        for (bool done = false; !done;) {
            const auto page = player->await<MSG_RESP_BUILDINFO>();
            for (const BuildingEntry& entry : Received(page, page.buildings, page.count))
                entries[entry.buildingId] = entry;
            done = page.isLast == 1;
        }
        return entries;
    }
    // The start time is taken while the old server still exists, and the client goes before the
    // server it was built on. The seconds are the time spent switched off. The same device name
    // leads back to the same account, another one to a new account.
    void restartAfter(Time seconds, const std::string& device = "device") {
        options.startTime = server->now() + seconds;
        player.reset();
        server.reset();
        server.emplace(options);
        player.emplace(*server);
        role = player->logInAsGuest(device);
    }

    // Each member is built from the one before it, so this order has to stay.
    Options options = LocalServerOptions();
    std::optional<Server> server{options};
    std::optional<WireClient> player{*server};
    MSG_DBSERVER_ROLEINFO role{};
};

TEST_F(ServerCity, StartsWithATownOnFreeGround) {
    const auto page = player->await<MSG_RESP_BUILDINFO>();
    EXPECT_EQ(page.userId, player->userId);
    EXPECT_THAT(BytesOf(page).subspan(16, 16), ElementsAreArray(Hex("00000000 00000000 2700 3300 0100 01 00")));
    // Indexing by id - 1 works because a new city numbers its buildings from 1 and the page lists
    // them in that order.
    EXPECT_EQ(page.buildings[first(kTreasury).id - 1].stored, role.money);
    // For a hero site, stored carries the hero: -1 while nobody is posted, and 7 after hero 7 is
    // stationed in a later test.
    EXPECT_EQ(page.buildings[first(kHeroSite).id - 1].stored, -1);
    EXPECT_EQ(role.buildQueueMax, 2);
    EXPECT_GT(role.battlePower, 0u);
    with([](Account& account) {
        for (const auto& [id, building] : buildingsOf(account)) EXPECT_TRUE(city::standsFree(account, building)) << id;
        EXPECT_EQ(highestLevel(account, BuildingKind::Barracks), 1);
        EXPECT_EQ(highestLevel(account, BuildingKind::Arena), 0);
        EXPECT_EQ(totalOf(account, BuildingKind::Barracks, "Soldiers_Total_Number"), 20);
    });
}

TEST_F(ServerCity, BuildsOnASiteAndReportsTheCompletion) {
    // At the starting level of the Keep another gold mine would exceed the limit.
    setLevel(kCentre, 2);
    const auto site = player->ask<MSG_RESP_CREATEBUILD>(order(kGoldMine));
    EXPECT_THAT(BytesOf(site), ElementsAreArray(Hex("1800 1505 0400 0000 ffffffff 31000000 05000000 3900 1f00")));
    EXPECT_EQ(player->await<MSG_RESP_UPDATEMONEY>().value, role.crystal - 120);
    // The work takes 5 seconds: nothing is reported after 4, and the completion comes with the
    // fifth.
    pass(4);
    EXPECT_THAT(player->inboxIds(), Not(Contains(MSG_RESP_BUILDCOMPLETE::kId)));
    pass(1);
    EXPECT_EQ(player->await<MSG_RESP_BUILDCOMPLETE>().buildingId, site.buildingId);
    // Exactly one completion reached the listener, with the level already raised.
    EXPECT_THAT(g_completions, ElementsAre(Pair(kGoldMine, 1)));
    EXPECT_GT(held(Currency::BattlePower), static_cast<int>(role.battlePower));
}

TEST_F(ServerCity, RefusesWhatTheRulesForbid) {
    EXPECT_TRUE(isRefused(order(kGoldMine))) << "the limit";
    EXPECT_TRUE(isRefused(order(kOak))) << "not for sale";
    EXPECT_TRUE(isRefused(order(200))) << "no such kind";
    EXPECT_TRUE(isRefused(order(kWall, 38, 50))) << "on the Keep's road";
    EXPECT_TRUE(isRefused(order(kWall, 0, 40))) << "off the upper edge";
    EXPECT_TRUE(isRefused(order(kWall, 40, 82))) << "off the lower edge";
    EXPECT_TRUE(isRefused(upgrade(kBarracks))) << "needs a better Keep";
    EXPECT_TRUE(isRefused(upgrade(kOak))) << "no further level";
    // Emptying the purse comes after the checks above, so that they are not refused merely for
    // want of gold.
    give(Currency::Money, 0);
    EXPECT_TRUE(isRefused(upgrade(kCentre))) << "too dear";
    EXPECT_TRUE(isRefused(MSG_REQUEST_CREATEBUILDING{.buildingId = 999}));
    // The barracks can be neither removed like a decoration nor sped up, as no work is going on
    // there.
    EXPECT_TRUE(isRefused(MSG_REQUEST_DELBUILDING{.buildingId = first(kBarracks).id}));
    EXPECT_TRUE(isRefused(MSG_REQUEST_SPEEDBUILD{.buildingId = first(kBarracks).id}));
    setLevel(kCentre, 8);
    // Refills the purse emptied above, so that the refusal does not rest on missing gold.
    give(Currency::Money, 100000);
    EXPECT_TRUE(isRefused(order(kObelisk))) << "a guild's to raise";
}

TEST_F(ServerCity, GemsMakeUpForMoneyBuildersAndTime) {
    setLevel(kCentre, 6);
    setLevel(kBarracks, 5);
    setLevel(kGoldMine, 5);
    // Just enough for the two upgrades that occupy both builders.
    give(Currency::Crystal, 36000 + 22000);
    player->ask<MSG_RESP_CREATEBUILD>(upgrade(kBarracks));
    EXPECT_TRUE(isRefused(upgrade(kBarracks, true))) << "already at work";
    // Sets the two jobs 100 seconds apart, which leaves the barracks with 1700 seconds to go.
    pass(100);
    player->ask<MSG_RESP_CREATEBUILD>(upgrade(kGoldMine));
    EXPECT_TRUE(isRefused(upgrade(kWatchtower))) << "both builders are busy";
    EXPECT_THAT(answersTo(order(kWall, 56, 30)), Contains(MSG_RESP_CREATEBUILD::kId)) << "a wall needs none";

    give(Currency::Money, 100);
    // One gem short of the five needed. The upgrade costs 600 gold, of which 100 are held, so 500
    // are missing.
    give(Currency::Credit, 4);
    EXPECT_TRUE(isRefused(upgrade(kWatchtower, true))) << "500 gold and 1700 seconds cost 1 + 4 gems";
    give(Currency::Credit, 10);
    EXPECT_THAT(answersTo(upgrade(kWatchtower, true)), Contains(MSG_RESP_CREATEBUILD::kId));
    // A builder is freed by paying for the rest of the barracks' work, so that job completes at
    // once and the watchtower can begin.
    EXPECT_EQ(player->await<MSG_RESP_BUILDCOMPLETE>().buildingId, first(kBarracks).id);
    EXPECT_EQ(held(Currency::Money), 0);
    // 10 - 1 - 4 = 5, and finishing the gold mine below takes exactly these.
    EXPECT_EQ(held(Currency::Credit), 5);

    player->ask<MSG_RESP_BUILDCOMPLETE>(MSG_REQUEST_SPEEDBUILD{.buildingId = first(kGoldMine).id});
    EXPECT_EQ(first(kGoldMine).level, 6);
    EXPECT_EQ(held(Currency::Credit), 0);
}

TEST(ServerGems, ChargeWhatTheGameShows) {
    // Up to 300 seconds cost nothing and the next second costs a gem. The price does not grow
    // evenly: 3900 seconds cost 10, but a whole day 201.
    for (const auto& [seconds, gems] : {std::pair{300, 0}, {301, 1}, {3900, 10}, {86400, 201}}) {
        EXPECT_EQ(gemsForTime(seconds), gems) << seconds;
    }
    // Resources have no free part: a single missing unit already costs one gem.
    for (const auto& [amount, gems] : {std::pair{0, 0}, {1, 1}, {100000, 46}}) EXPECT_EQ(gemsForResource(amount), gems);
}

TEST_F(ServerCity, CancellingReturnsHalfOnceAndClearsASite) {
    setLevel(kCentre, 2);
    const int site = player->ask<MSG_RESP_CREATEBUILD>(order(kGoldMine)).buildingId;
    const int barracks = player->ask<MSG_RESP_CREATEBUILD>(upgrade(kBarracks)).buildingId;
    // The second attempt on the same id must fail, or the refund could be drawn twice.
    for (const int id : {site, barracks}) {
        EXPECT_EQ(player->ask<MSG_RESP_CANCELBUILD>(MSG_REQUEST_CANCELBUILD{.buildingId = id}).result, 0);
        EXPECT_NE(player->ask<MSG_RESP_CANCELBUILD>(MSG_REQUEST_CANCELBUILD{.buildingId = id}).result, 0);
    }
    // Long enough to show that a cancelled job does not finish later after all.
    pass(60);
    // Half of each price stays spent: 60 of 120 for the site and 300 of 600 for the barracks.
    EXPECT_EQ(held(Currency::Crystal), role.crystal - 60 - 300);
    EXPECT_EQ(all(kGoldMine).size(), 1u);
    EXPECT_EQ(first(kBarracks).level, 1);
}

TEST_F(ServerCity, MinesFillByTheClockAndKeepWhatDoesNotFit) {
    const MSG_REQUEST_GAINRESBUILDING collect{.buildingId = first(kGoldMine).id};
    // Collecting every second is the hard case: each time only half a coin has been added.
    // Dropping fractions would yield 0 after ten seconds instead of 5.
    for (int second = 0; second < 10; ++second) {
        pass(1);
        player->ask<MSG_RESP_GAINRESBUILDING>(collect);
    }
    EXPECT_EQ(held(Currency::Money), role.money + 5) << "half a coin a second, and no fraction lost";

    pass(10 * kSecondsPerHour);
    int full = 0, mineHolds = 0;
    const Building mine = first(kGoldMine);
    with([&](Account& account) {
        full = storageCapacity(account, Currency::Money);
        mineHolds = levelRowOf(account, mine)->number("Resources_Stored");
    });
    // Leaves room for 500, so the mine, full after ten hours, gives up 500 and keeps the rest.
    give(Currency::Money, full - 500);
    EXPECT_EQ(player->ask<MSG_RESP_GAINRESBUILDING>(collect).stored, mineHolds - 500);
    EXPECT_EQ(held(Currency::Money), full);

    const MSG_REQUEST_GAINRESBUILDING noMine{.buildingId = first(kTreasury).id};
    const auto refused = player->ask<MSG_RESP_GAINRESBUILDING>(noMine);
    EXPECT_EQ(refused.buildingId, noMine.buildingId);
    EXPECT_EQ(refused.stored, 0) << "what is no mine holds nothing to collect";
}

TEST_F(ServerCity, MovesOntoFreeGroundOnly) {
    // The answer tells where the building stands after the request, so a refused move returns the
    // old place. The unary plus turns each field into a plain int.
    const auto moveTo = [&](const Building& building, uint16_t x, uint16_t y) {
        const auto answer =
            player->ask<MSG_RESP_BUILDMOVE>(MSG_REQUEST_MOVEBUILD{.buildingId = building.id, .x = x, .y = y});
        return std::pair<int, int>(+answer.x, +answer.y);
    };
    const Building mine = first(kGoldMine);
    const Building oak = first(kOak);
    EXPECT_THAT(moveTo(mine, 39, 39), Pair(mine.x, mine.y));
    // The ground is free, but an obstacle cannot be moved.
    EXPECT_THAT(moveTo(oak, kFreeX, kFreeY), Pair(oak.x, oak.y));
    // A step of two overlaps the mine's present place, so a building must not count as being in
    // its own way.
    EXPECT_THAT(moveTo(mine, mine.x - 2, mine.y), Pair(mine.x - 2, mine.y)) << "partly onto its own ground";
    EXPECT_EQ(first(kGoldMine).x, mine.x - 2);

    // A building that the city has not is answered with none, which moves nothing in the game.
    const auto stray = player->ask<MSG_RESP_BUILDMOVE>(MSG_REQUEST_MOVEBUILD{.buildingId = 9999, .x = 40, .y = 40});
    EXPECT_EQ(stray.buildingId, MSG_RESP_BUILDMOVE::kNoBuilding);
    EXPECT_EQ(first(kGoldMine).x, mine.x - 2);
}

TEST_F(ServerCity, SlidesARowOfWallsAlongItself) {
    std::vector<Building> row = all(kWall);
    std::erase_if(row, [](const Building& wall) { return wall.x != 36; });
    ASSERT_EQ(row.size(), 6u);
    // All six moves go out before any answer is read, and a wall may be sent onto ground that its
    // neighbour has yet to leave. The copies in row keep the old places for the final comparison.
    for (const Building& wall : row) {
        player->send(MSG_REQUEST_MOVEBUILD{.buildingId = wall.id, .x = 36, .y = static_cast<uint16_t>(wall.y + 2)});
    }
    player->settle();
    with([&](Account& account) {
        for (const Building& wall : row) EXPECT_EQ(findBuilding(account, wall.id)->y, wall.y + 2);
    });
}

TEST_F(ServerCity, TakesAnArrangementWholeOrNotAtAll) {
    const Building mine = first(kGoldMine);
    const Building store = first(kTreasury);
    // Builds one page of a two-page arrangement, moving one building to the place of another.
    const auto page = [](uint8_t number, const Building& moved, const Building& to) {
        const BuildingPosEntry place{static_cast<uint16_t>(moved.id), static_cast<uint8_t>(to.x),
                                     static_cast<uint8_t>(to.y)};
        return MSG_REQUEST_CHANGEBUILDINGPOS{.part = number, .partCount = 2, .count = 1, .entries = {place}};
    };
    // Puts the mine on the store while the store stays, so the arrangement overlaps. Nothing may
    // move, not even the building from the first page.
    player->send(page(1, mine, store));
    EXPECT_NE(player->ask<MSG_RESP_CHANGEBUILDINGPOS>(page(2, store, store)).result, 0);
    EXPECT_EQ(first(kGoldMine).y, mine.y);
    // A straight swap: each building lands where the other still stands, so it can only be judged
    // once both pages are in. The first page is sent again after the refusal.
    player->send(page(1, mine, store));
    EXPECT_EQ(player->ask<MSG_RESP_CHANGEBUILDINGPOS>(page(2, store, mine)).result, 0);
    EXPECT_EQ(first(kGoldMine).y, store.y);
}

TEST_F(ServerCity, RefusesAnArrangementThatPlacesOneBuildingTwice) {
    const Building mine = first(kGoldMine);
    const BuildingPosEntry here{static_cast<uint16_t>(mine.id), static_cast<uint8_t>(mine.x),
                                static_cast<uint8_t>(mine.y)};
    const BuildingPosEntry there{static_cast<uint16_t>(mine.id), static_cast<uint8_t>(mine.x - 2),
                                 static_cast<uint8_t>(mine.y)};
    const MSG_REQUEST_CHANGEBUILDINGPOS request{.part = 1, .partCount = 1, .count = 2, .entries = {here, there}};
    EXPECT_NE(player->ask<MSG_RESP_CHANGEBUILDINGPOS>(request).result, 0);
    EXPECT_EQ(first(kGoldMine).x, mine.x);
    // The same move on its own is accepted, which leaves the duplicate as the reason for the
    // refusal above.
    const MSG_REQUEST_CHANGEBUILDINGPOS once{.part = 1, .partCount = 1, .count = 1, .entries = {there}};
    EXPECT_EQ(player->ask<MSG_RESP_CHANGEBUILDINGPOS>(once).result, 0);
    EXPECT_EQ(first(kGoldMine).x, mine.x - 2);
}

TEST_F(ServerCity, UpgradesEachWallOfARowOnceAndNothingElse) {
    const std::vector<Building> walls = all(kWall);
    // The count claims 5000 although four ids are filled in: one wall twice, a second wall and the
    // barracks. Only two upgrades may come of it, at 48 gold each, 96 in all.
    MSG_REQUEST_UPGRADEWALL request{.count = 5000};
    FillEntries(request.wallIds, std::vector<uint16_t>{uint16_t(walls[0].id), uint16_t(walls[0].id),
                                                       uint16_t(walls[1].id), uint16_t(first(kBarracks).id)});
    EXPECT_TRUE(isRefused(request)) << "needs a better Keep";
    setLevel(kCentre, 2);
    EXPECT_EQ(player->ask<MSG_RESP_UPGRADEWALL>(request).count, 2);
    EXPECT_THAT(g_completions, ElementsAre(Pair(kWall, 2), Pair(kWall, 2)));
    EXPECT_EQ(held(Currency::Money), role.money - 2 * 48);
}

TEST_F(ServerCity, AConvertedTowerStillCountsAsAWatchtower) {
    const MSG_REQUEST_CHANGEBUILDING request{.buildingId = first(kWatchtower).id, .newBaseId = kBallista};
    // Ample gold, so the first refusal comes from the tower's level and not from the price.
    give(Currency::Money, 5000);
    EXPECT_TRUE(isRefused(request));
    setLevel(kWatchtower, 3);
    // levelIndex is one below the level: a tower of level 3 keeps its level and reports 2.
    EXPECT_EQ(player->ask<MSG_RESP_CHANGEBUILDING>(request).levelIndex, 2);
    EXPECT_EQ(first(kBallista).id, request.buildingId);
    EXPECT_LT(held(Currency::Money), 5000);
    // The ballista still takes up a watchtower's place within the limit.
    EXPECT_TRUE(isRefused(order(kWatchtower)));
}

TEST_F(ServerCity, RemovesDecorationsAtOnceAndObstaclesWithWork) {
    const auto remove = [&](int baseId) {
        return player->ask<MSG_RESP_DELETEBUILDING>(MSG_REQUEST_DELBUILDING{.buildingId = first(baseId).id});
    };
    EXPECT_EQ(remove(kFlowerBed).jobSeconds, 0);
    EXPECT_EQ(all(kFlowerBed).size(), 1u);

    const auto felling = remove(kOak);
    EXPECT_EQ(held(Currency::Crystal), role.crystal - 200);
    // The oak stays in the city until the work is done, although it was paid for at the start.
    EXPECT_EQ(first(kOak).id, felling.buildingId);
    pass(felling.jobSeconds);
    EXPECT_EQ(player->await<MSG_RESP_DELBUILDCOMPLETE>().gems + role.credit, held(Currency::Credit));
    // The felled oak is gone, so the first one found is now a different one.
    EXPECT_NE(first(kOak).id, felling.buildingId);
}

TEST_F(ServerCity, SellsBuildersShieldsAndResources) {
    give(Currency::Credit, 3000);
    // The city starts with two builders, so three purchases reach the maximum of five and a fourth
    // is refused.
    for (const int builders : {3, 4, 5}) {
        EXPECT_EQ(player->ask<MSG_RESP_ADDBUILDINGQUEUE>(MSG_REQUEST_ADDBUILDINGQUEUE{}).queueMax, builders);
    }
    EXPECT_TRUE(isRefused(MSG_REQUEST_ADDBUILDINGQUEUE{}));

    const auto shield = [&](int index) {
        return player->ask<MSG_RESP_BUILDINGSHOPING>(MSG_REQUEST_BUILDINGSHOPING{.goodsId = index});
    };
    EXPECT_NE(shield(3).result, 0);
    EXPECT_EQ(shield(0).protectionSeconds, kSecondsPerDay);
    // Protection adds up: one day is already running, and the second shield brings the total to
    // three. A day switched off later leaves two.
    EXPECT_EQ(shield(1).protectionSeconds, 3 * kSecondsPerDay);

    EXPECT_TRUE(isRefused(MSG_REQUEST_FILLSTORAGECREDIT{.kind = 1, .amount = -5}));
    int full = 0;
    with([&](Account& account) { full = storageCapacity(account, Currency::Crystal); });
    // Measured before the refill, because the price follows what is missing and not the 1000000
    // asked for.
    const int missing = full - held(Currency::Crystal);
    player->ask<MSG_RESP_FILLSTORAGECREDIT>(MSG_REQUEST_FILLSTORAGECREDIT{.kind = 1, .amount = 1000000});
    restartAfter(kSecondsPerDay);
    EXPECT_EQ(role.crystal, full) << "no more than fits";
    EXPECT_EQ(role.credit, 3000 - 1700 - 140 - gemsForResource(missing));
    EXPECT_EQ(role.protectionSeconds, 2 * kSecondsPerDay);
    EXPECT_EQ(role.buildQueueMax, 5);
}

TEST_F(ServerCity, SellsEachGiftPackOnceAndTellsEveryRefillWhichAreGone) {
    constexpr int kGiftPack = 2, kSettlers = 1, kBuilders = 2, kNotForSale = 8;
    give(Currency::Credit, 1000);
    const auto buy = [&](int pack) {
        return player->ask<MSG_RESP_FILLSTORAGECREDIT>(
            MSG_REQUEST_FILLSTORAGECREDIT{.kind = kGiftPack, .amount = pack});
    };
    // Pack n sets bit n - 1: the first gives 0b01, and the second makes it 0b11.
    EXPECT_EQ(buy(kSettlers).shopStatus, 0b01);
    EXPECT_EQ(held(Currency::Credit), 1000 - 60);
    EXPECT_TRUE(isRefused(MSG_REQUEST_FILLSTORAGECREDIT{.kind = kGiftPack, .amount = kSettlers})) << "sold out";
    EXPECT_TRUE(isRefused(MSG_REQUEST_FILLSTORAGECREDIT{.kind = kGiftPack, .amount = kNotForSale}));
    EXPECT_TRUE(isRefused(MSG_REQUEST_FILLSTORAGECREDIT{.kind = kGiftPack, .amount = 0}));
    EXPECT_EQ(buy(kBuilders).shopStatus, 0b11);
    // Kind 0 is an ordinary refill, whose answer carries the same status field and so has to
    // repeat the packs already bought.
    EXPECT_EQ(
        player->ask<MSG_RESP_FILLSTORAGECREDIT>(MSG_REQUEST_FILLSTORAGECREDIT{.kind = 0, .amount = 100}).shopStatus,
        0b11)
        << "a refill keeps the packs sold out";
    restartAfter(0);
    EXPECT_EQ(role.shopStatus, 0b11);
}

// A signpost takes twelve characters of any script, which its field holds.
TEST_F(ServerCity, KeepsTheLongestTextASignpostTakes) {
    setLevel(kCentre, 3);
    give(Currency::Money, 5000);
    const auto sign = player->ask<MSG_RESP_CREATEBUILD>(order(kSignpost));
    EXPECT_EQ(sign.levelIndex, 0) << "finished at once";
    const auto write = [&](int id, const std::string& text) {
        return player
            ->ask<MSG_RESP_BUILDING_SET_STR>(MSG_REQUEST_CHANGEBUILDINGSTR{.buildingId = uint16_t(id), .text = text})
            .result;
    };
    std::string longest;
    // This sign takes four bytes in UTF-8, so the twelve make 48 bytes, the longest form such a
    // text can have.
    for (int letter = 0; letter < 12; ++letter) longest += "\U0001F600";
    // Two refusals: the Keep is no signpost, and the byte 0xff never occurs in valid UTF-8.
    EXPECT_NE(write(first(kCentre).id, "Keep out"), 0);
    EXPECT_NE(write(sign.buildingId, "\xff"), 0);
    EXPECT_EQ(write(sign.buildingId, longest), 0);
    restartAfter(0);
    const auto texts = player->await<MSG_RESP_DECORATIONS>();
    ASSERT_EQ(texts.count, 1);
    EXPECT_EQ(texts.signs[0].text.str(), longest);
}

TEST_F(ServerCity, GoesOnWhileTheServerIsOffAndBelongsToOneAccount) {
    const size_t startingCount = receivedCity().size();
    setLevel(kCentre, 2);
    // x runs from 4 to 42 in steps of 2, which makes 20 walls.
    for (uint16_t x = 4; x < 44; x += 2) player->ask<MSG_RESP_CREATEBUILD>(order(kWall, x, 4));
    const int mine = player->ask<MSG_RESP_CREATEBUILD>(upgrade(kGoldMine)).buildingId;
    const int post = first(kHeroSite).id;
    with([&](Account& account) {
        // Only the hero site takes a hero; the mine refuses one.
        EXPECT_FALSE(stationHero(account, mine, 7));
        EXPECT_TRUE(stationHero(account, post, 7));
    });

    restartAfter(10);
    // The upgrade takes 15 seconds, of which 10 passed while the server was off.
    EXPECT_EQ(receivedCity().at(mine).jobSeconds, 5);
    restartAfter(405);
    const auto city = receivedCity();
    EXPECT_EQ(city.size(), startingCount + 20) << "more than one message holds";
    EXPECT_EQ(city.at(mine).levelIndex, 1);
    EXPECT_EQ(city.at(mine).jobSeconds, 0);
    // 15 * 1800 / 3600 = 7.5 and 400 * 2700 / 3600 = 300, together 307 whole coins. The new rate
    // counts from the moment the upgrade was due, not from the restart.
    EXPECT_EQ(city.at(mine).stored, 307) << "15 seconds at 1800 an hour, then 400 at 2700";
    EXPECT_EQ(city.at(post).stored, 7);

    restartAfter(0, "another device");
    EXPECT_EQ(receivedCity().size(), startingCount);
}

TEST_F(ServerCity, AnswersWhatTheFirstHudAsks) {
    // Each id is sent with an empty message as its body, and the answer is expected under the next
    // id, such as 2804 for 2803.
    for (const uint16_t id : {2803, 2154, 3600, 3228, 3529, 2525, 3300, 3302, 3342}) {
        player->inbox.clear();
        player->send(MSG_REQUEST_ACTIVE{}, id);
        player->settle();
        EXPECT_THAT(player->inboxIds(), Contains(id + 1));
    }
}

}  // namespace
}  // namespace server
