#include <gmock/gmock.h>

#include <limits>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Magic.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/Soldier.h"
#include "Server/Features/Battle.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Soldiers.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Vip.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFootman = 1;
constexpr uint16_t kMailNotice = 1112;  // the mailbox files each attack
constexpr int64_t kSearch = -1;
constexpr int64_t kFirstRival = 9'000'000'001;
// Rival n's gold store, its building 2, holds 400 n^2 + 600, half of which may be taken.
int GoldShareOf(int64_t rival) {
    const int64_t n = rival - kFirstRival + 1;
    return static_cast<int>((400 * n * n + 600) / 2);
}
constexpr uint32_t kRivalGoldStore = 2;
constexpr int kMostBuildings = 200;
constexpr uint8_t kRazedWithCentre = 100 | 0x80;

std::vector<FinishedBattle> g_finished;
const auto kListening = onBattleFinished([](Account&, const FinishedBattle& battle) { g_finished.push_back(battle); });

Options WithReportMode(uint16_t mode) {
    Options options = LocalServerOptions();
    options.battleReportMode = mode;
    return options;
}

class ServerBattle : public AccountTest {
protected:
    explicit ServerBattle(uint16_t mode = 0) : AccountTest(WithReportMode(mode)) {}

    void SetUp() override {
        g_finished.clear();
        AccountTest::SetUp();
        barracks = player.await<MSG_RESP_SOLDIERINFO>().buildingId;
        setBalanceOf(Currency::Money, 1000);
    }

    int housed() {
        return with([&](Account& account) { return housedSoldiers(account, barracks, kFootman); });
    }
    // The ids of what comes back, balances aside.
    template <class Request>
    std::vector<uint16_t> answersTo(const Request& request) {
        std::vector<uint16_t> ids = AccountTest::answersTo(request);
        std::erase_if(ids, [](uint16_t id) { return id == MSG_RESP_UPDATEMONEY::kId || id == kMailNotice; });
        return ids;
    }
    void destroyAll(int standing = 0) {
        for (int id = 1; id <= kMostBuildings; ++id)
            if (id != standing) player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = id, .kind = 2, .unitId = 1});
    }

    int barracks = 0;
};

TEST(BattleResult, PercentAndStarsAsTheGameCountsThem) {
    const struct {
        uint8_t result;
        int percent;
        int stars;
    } cases[] = {{0x80 | 60, 60, 2}, {60, 60, 1}, {0x80 | 40, 40, 0}, {100, 100, 3},
                 {90, 90, 2},        {89, 89, 1}, {49, 49, 0}};
    for (const auto& [result, percent, stars] : cases) {
        EXPECT_EQ(percentOf(result), percent) << int{result};
        EXPECT_EQ(starsOf(result), stars) << int{result};
    }
}

TEST_F(ServerBattle, ASearchPaysAndSendsTheNextRivalInTheOrderThatTheGameNeeds) {
    const int price = std::min(500, balanceOf(Currency::BattlePower) / 100 + 50);
    EXPECT_THAT(answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch}),
                ElementsAre(1018, 4602, 1044, 3625, 1501, 1535, 1547, 1410, 1303, 1401, 1336, 1342, 507));
    EXPECT_EQ(balanceOf(Currency::Money), 1000 - price);
    MSG_RESP_BATTLEPLAYER found{};
    MSG_DBSERVER_ROLEINFO rival{};
    for (const MessageBuffer& message : player.inbox) {
        if (message.id() == MSG_RESP_BATTLEPLAYER::kId) found = message.as<MSG_RESP_BATTLEPLAYER>();
        if (message.id() == MSG_DBSERVER_ROLEINFO::kId) rival = message.as<MSG_DBSERVER_ROLEINFO>();
    }
    EXPECT_EQ(found.result, 0);
    EXPECT_EQ(found.targetId, kFirstRival);
    EXPECT_GT(found.reportId, 0u);
    EXPECT_EQ(rival.userId, kFirstRival);
    EXPECT_EQ(rival.name.view(), "Hob of the Hollow");
    EXPECT_EQ(rival.plunderScale, 5000);
    EXPECT_EQ(rival.honor, 50) << "what beating the first rival gives, for the loot panel";

    answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
    for (const MessageBuffer& message : player.inbox) {
        if (message.id() == MSG_DBSERVER_ROLEINFO::kId) {
            EXPECT_EQ(message.as<MSG_DBSERVER_ROLEINFO>().name.view(), "Mother Gorse");
        }
    }
}

// A rival's posted hero stands at the level that its layout gives it, as far as the hero's star allows, not at the
// first.
TEST_F(ServerBattle, ARivalsHeroComesAtTheLevelOfItsLayout) {
    for (const auto& [rival, level] : {std::pair{kFirstRival, 2}, {kFirstRival + 1, 9}, {kFirstRival + 3, 12}}) {
        setBalanceOf(Currency::Money, 1000);
        answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = rival});
        std::vector<Hero> sent;
        for (const MessageBuffer& message : player.inbox) {
            if (message.id() != MSG_RESP_HEROINFO::kId) continue;
            const auto& page = message.as<MSG_RESP_HEROINFO>();
            for (int i = 0; i < page.count; ++i)
                sent.push_back({.baseId = page.heroes[i].baseId, .exp = page.heroes[i].exp});
        }
        ASSERT_EQ(sent.size(), 1u) << "rival " << rival - kFirstRival + 1;
        with([&, level = level](Account& account) {
            const Row* kind = account.world().table("Hero.xml").find("Id", sent[0].baseId);
            ASSERT_TRUE(kind);
            EXPECT_EQ(heroLevel(account, sent[0]), std::min(level, kind->number("MaxLvl"))) << sent[0].baseId;
        });
        answersTo(MSG_REQUEST_FINISHBATTLE{});
    }
}

// A rival city as a raid on it shows it: the levels of its buildings in their order, its soldiers, its power.
struct RivalSeen {
    std::vector<int> levels;
    int soldiers = 0;
    uint32_t power = 0;
    int centre = 0;  // the keep's level
};

class ServerRivalGrowth : public ServerBattle {
protected:
    RivalSeen look(int64_t rival) {
        setBalanceOf(Currency::Money, 1000);
        answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = rival});
        RivalSeen seen;
        for (const MessageBuffer& message : player.inbox) {
            if (message.id() == MSG_RESP_BUILDINFO::kId) {
                const auto& page = message.as<MSG_RESP_BUILDINFO>();
                for (int i = 0; i < page.count; ++i) seen.levels.push_back(page.buildings[i].levelIndex + 1);
            }
            if (message.id() == MSG_RESP_SOLDIERINFO::kId) {
                const auto& garrison = message.as<MSG_RESP_SOLDIERINFO>();
                for (int i = 0; i < garrison.count; ++i) seen.soldiers += garrison.soldiers[i].count;
            }
            if (message.id() == MSG_DBSERVER_ROLEINFO::kId) {
                seen.power = message.as<MSG_DBSERVER_ROLEINFO>().battlePower;
                seen.centre = message.as<MSG_DBSERVER_ROLEINFO>().levelIndex + 1;
            }
        }
        answersTo(MSG_REQUEST_FINISHBATTLE{});
        return seen;
    }
};

// Over the days each rival raises its keep and then its buildings to the keep's level, and trains soldiers, on the
// server's clock: the rival raided on the first day is stronger on the third, and its power on the rankings says so.
TEST_F(ServerRivalGrowth, RivalsGrowOverTheDaysBehindTheirKeeps) {
    const RivalSeen first = look(kFirstRival);
    ASSERT_FALSE(first.levels.empty());
    // The first rival's buildings stand at its keep's level, which is first of them.
    ASSERT_EQ(first.levels[0], first.centre);
    pass(kSecondsPerHour);
    EXPECT_EQ(look(kFirstRival).power, first.power) << "a rival grows a step every few hours";

    pass(3 * kSecondsPerDay);
    const RivalSeen later = look(kFirstRival);
    ASSERT_EQ(later.levels.size(), first.levels.size());
    EXPECT_GT(later.power, first.power);
    EXPECT_GT(later.centre, first.centre);
    EXPECT_EQ(later.levels[0], later.centre);
    EXPECT_GE(later.soldiers, first.soldiers);
    int raised = 0;
    for (size_t i = 0; i < later.levels.size(); ++i) {
        EXPECT_GE(later.levels[i], first.levels[i]) << i;
        EXPECT_LE(later.levels[i], std::max(later.centre, first.levels[i])) << "building " << i << " outgrew the keep";
        raised += later.levels[i] > first.levels[i];
    }
    EXPECT_GT(raised, 1) << "more than the keep grew";
    const auto standing = with([](Account& account) {
        for (const RivalStanding& rival : rivalStandings(account.world()))
            if (rival.userId == kFirstRival) return rival.power;
        return 0;
    });
    EXPECT_EQ(standing, static_cast<int>(later.power));
}

TEST_F(ServerBattle, RefusesAnAttackWithoutMoneyOrTarget) {
    const struct {
        int64_t target;
        int money;
        int32_t result;
    } cases[] = {{kSearch, 0, MSG_RESP_BATTLEPLAYER::kTooPoor},
                 {0, 1000, MSG_RESP_BATTLEPLAYER::kNobody},
                 {12345678, 1000, MSG_RESP_BATTLEPLAYER::kNobody},
                 {std::numeric_limits<int64_t>::min(), 1000, MSG_RESP_BATTLEPLAYER::kNobody},
                 {std::numeric_limits<int64_t>::max(), 1000, MSG_RESP_BATTLEPLAYER::kNobody}};
    setBalanceOf(Currency::Credit, 0);  // nor gems to make the search's gold up
    for (const auto& [target, money, result] : cases) {
        setBalanceOf(Currency::Money, money);
        const int64_t id = target == 0 ? player.userId : target;
        EXPECT_THAT(answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = id}), ElementsAre(1018)) << target;
        EXPECT_EQ(player.inbox.front().as<MSG_RESP_BATTLEPLAYER>().result, result) << target;
        EXPECT_EQ(balanceOf(Currency::Money), money);
    }
}

// A search, an attack on a rival named by the rankings or a mail, and one on a player cost the same price, the price
// the game shows: gold, gems for the part that gold does not cover, and nothing when neither does.
TEST_F(ServerBattle, EveryAttackPaysThePriceOfASearch) {
    WireClient other{server};
    other.logInAsGuest("other");
    other.settle();
    EXPECT_TRUE(server.withWorld([&](World& world) { endProtection(*world.find(other.userId)); }));
    const int price = std::min(500, balanceOf(Currency::BattlePower) / 100 + 50);
    constexpr int kShort = 40;
    constexpr int kGems = 100;
    const struct {
        const char* wallet;
        int money;
        int gems;
        bool found;
        int moneyLeft;
        int gemsLeft;
    } wallets[] = {{"enough gold", price + 5, kGems, true, 5, kGems},
                   {"short, with gems", price - kShort, kGems, true, 0, kGems - gemsForResource(kShort)},
                   {"short, without gems", price - kShort, 0, false, price - kShort, 0}};
    const struct {
        const char* path;
        int64_t target;
    } paths[] = {{"search", kSearch}, {"rival", kFirstRival + 2}, {"player", other.userId}};
    for (const auto& [path, target] : paths) {
        for (const auto& wallet : wallets) {
            setBalanceOf(Currency::Money, wallet.money);
            setBalanceOf(Currency::Credit, wallet.gems);
            const auto answer = ask<MSG_RESP_BATTLEPLAYER>(MSG_REQUEST_BATTLEPLAYER{.targetId = target});
            EXPECT_EQ(answer.result, wallet.found ? MSG_RESP_BATTLEPLAYER::kFound : MSG_RESP_BATTLEPLAYER::kTooPoor)
                << path << ", " << wallet.wallet;
            EXPECT_EQ(balanceOf(Currency::Money), wallet.moneyLeft) << path << ", " << wallet.wallet;
            EXPECT_EQ(balanceOf(Currency::Credit), wallet.gemsLeft) << path << ", " << wallet.wallet;
            player.send(MSG_REQUEST_FINISHBATTLE{});
            player.settle();
        }
    }
    // A shielded player is refused before anything is taken.
    EXPECT_TRUE(server.withWorld([&](World& world) {
        world.find(other.userId)->state<city::City>().protectedUntil = world.find(other.userId)->now() + 3600;
    }));
    setBalanceOf(Currency::Money, price);
    EXPECT_EQ(ask<MSG_RESP_BATTLEPLAYER>(MSG_REQUEST_BATTLEPLAYER{.targetId = other.userId}).result,
              MSG_RESP_BATTLEPLAYER::kShielded);
    EXPECT_EQ(balanceOf(Currency::Money), price);
}

TEST_F(ServerBattle, AVisitToAnIdOfNobodyEndsAtHome) {
    for (const int64_t target :
         {int64_t{12345678}, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        answersTo(MSG_REQUEST_CHOOSEPLAYER{.targetId = target});
        ASSERT_EQ(player.inbox.size(), 1u) << target;
        EXPECT_EQ(player.inbox.front().as<MSG_DBSERVER_ROLEINFO>().userId, player.userId) << target;
    }
}

TEST_F(ServerBattle, SettlesARaidFromTheReportedLossesAndLootOnce) {
    answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
    const int64_t rival = player.inbox.front().as<MSG_RESP_BATTLEPLAYER>().targetId;
    const int share = GoldShareOf(rival);
    const int money = balanceOf(Currency::Money);
    const int honour = balanceOf(Currency::Honor);
    const int before = housed();
    player.send(MSG_REQUEST_BEGINBATTLE{});
    player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    player.send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = 0, .unitId = kFootman});
    // The first rival houses two footmen: a third that falls is not counted.
    for (int fallen = 0; fallen < 3; ++fallen)
        player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = 5, .kind = 0, .unitId = kFootman});
    // Nobody holds a guild buff here, so a reported Deep Pockets adds nothing: the game, which counts only the buffs
    // it holds, shows the same loot.
    constexpr int kDeepPockets = 11;
    player.send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = 3, .unitId = kDeepPockets});
    // Reported twice and more than it holds: a store gives its share once.
    MSG_REQUEST_GETBATTLERESOURCE loot{.count = 2, .entries = {{kRivalGoldStore, 400}, {kRivalGoldStore, 50'000}}};
    player.send(loot);
    destroyAll();

    const std::vector<uint16_t> answers = answersTo(MSG_REQUEST_FINISHBATTLE{});
    EXPECT_THAT(answers, Contains(1020).Times(1));
    ASSERT_EQ(answers.front(), 1020) << "the goals that the raid moved come after";
    const auto result = player.inbox.front().as<MSG_RESP_FINISHBATTLE>();
    EXPECT_EQ(result.result, kRazedWithCentre);
    EXPECT_EQ(result.money, share);
    EXPECT_EQ(result.detail.view(), "1,2;1,2;;") << "the rival's fallen, then the raider's";
    EXPECT_EQ(balanceOf(Currency::Money), money + share);
    EXPECT_EQ(result.honor, 50) << "the honour that the rival offered";
    EXPECT_EQ(balanceOf(Currency::Honor), honour + 50);
    EXPECT_EQ(housed(), before - 2);

    ASSERT_EQ(g_finished.size(), 1u);
    EXPECT_EQ(g_finished[0].stars, 3);
    EXPECT_EQ(g_finished[0].opponent, rival);
    EXPECT_EQ(g_finished[0].money, share);
    EXPECT_THAT(g_finished[0].soldiersLost, ElementsAre(testing::Field(&BattleLoss::count, 2)));

    // A second finish is refused, and it and losses after it change nothing.
    EXPECT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), ElementsAre(1020));
    EXPECT_EQ(player.inbox.front().as<MSG_RESP_FINISHBATTLE>().refused, MSG_RESP_FINISHBATTLE::kRefused);
    player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    player.settle();
    EXPECT_EQ(housed(), before - 2);
    EXPECT_EQ(g_finished.size(), 1u);
}

// A raid pays what the game reported taking from the stores as they were hit, won or lost: the game's loot panel
// counts it down as it is taken, and its gauges count it up.
TEST_F(ServerBattle, ARaidPaysWhatItTookFromTheStoresItHitWonOrLost) {
    const int share = GoldShareOf(kFirstRival);
    const struct {
        const char* name;
        bool razed;    // or else only the treasury falls, well short of a star
        int reported;  // from the treasury
        int paid;
        int stars;
    } cases[] = {
        {"razed, the treasury emptied", true, share, share, 3},
        {"razed, a part of the treasury taken", true, share / 3, share / 3, 3},
        {"lost, the treasury emptied", false, share, share, 0},
        {"lost, the treasury hit once", false, 57, 57, 0},
        {"lost, no store hit", false, 0, 0, 0},
        {"lost, more reported than the treasury holds", false, 10 * share, share, 0},
    };
    for (const auto& [name, razed, reported, paid, stars] : cases) {
        pass(kSecondsPerDay);  // the rival's mines make good what the last raid took
        setBalanceOf(Currency::Money, 1000);
        answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kFirstRival});
        const int money = balanceOf(Currency::Money);
        player.send(MSG_REQUEST_BEGINBATTLE{});
        if (reported > 0)
            player.send(MSG_REQUEST_GETBATTLERESOURCE{.count = 1,
                                                      .entries = {{kRivalGoldStore, static_cast<uint32_t>(reported)}}});
        if (razed) {
            destroyAll();
        } else {
            player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = kRivalGoldStore, .kind = 2, .unitId = 1});
        }
        const auto result = ask<MSG_RESP_FINISHBATTLE>(MSG_REQUEST_FINISHBATTLE{});
        EXPECT_EQ(starsOf(result.result), stars) << name;
        EXPECT_EQ(result.money, paid) << name;
        EXPECT_EQ(balanceOf(Currency::Money), money + paid) << name;
    }
}

// Every building of the rival but its treasury falls: the treasury counts towards the destruction, so the raid falls
// short of all of it and of the third star.
TEST_F(ServerBattle, ARaidWithTheTreasuryStandingIsNotRazed) {
    answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
    player.send(MSG_REQUEST_BEGINBATTLE{});
    destroyAll(kRivalGoldStore);
    answersTo(MSG_REQUEST_FINISHBATTLE{});
    const auto result = player.inbox.front().as<MSG_RESP_FINISHBATTLE>();
    EXPECT_LT(percentOf(result.result), 100);
    EXPECT_GE(percentOf(result.result), 50) << "the keep and the rest fell";
    ASSERT_EQ(g_finished.size(), 1u);
    EXPECT_LT(g_finished[0].stars, 3);
}

// Honour comes with a win on a city that a search found: a lost raid and a raid struck back at a named city pay none.
TEST_F(ServerBattle, OnlyAWonSearchPaysTheRivalsHonour) {
    const struct {
        int64_t target;
        bool won;
        int honour;
    } cases[] = {{kSearch, false, 0}, {kFirstRival, true, 0}, {kSearch, true, 80}};
    for (const auto& raid : cases) {
        setBalanceOf(Currency::Money, 1000);
        const int honour = balanceOf(Currency::Honor);
        answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = raid.target});
        player.send(MSG_REQUEST_BEGINBATTLE{});
        if (raid.won) destroyAll();
        answersTo(MSG_REQUEST_FINISHBATTLE{});
        EXPECT_EQ(player.inbox.front().as<MSG_RESP_FINISHBATTLE>().honor, raid.honour)
            << raid.target << " " << raid.won;
        EXPECT_EQ(balanceOf(Currency::Honor), honour + raid.honour);
    }
}

// A VIP wins a prepared raid on a weak enough rival at once: all its loot, nothing lost, one of the day's uses spent.
TEST_F(ServerBattle, AQuickRaidTakesAVipUseAndWinsEverythingAtOnce) {
    const auto quickRaid = [&] {
        answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
        const std::vector<uint16_t> answers = answersTo(MSG_REQUEST_CLEANROBPLAYER{});
        EXPECT_THAT(answers, Contains(1020).Times(1));
        return player.inbox.front().as<MSG_RESP_FINISHBATTLE>();
    };
    EXPECT_EQ(quickRaid().refused, MSG_RESP_FINISHBATTLE::kRefused) << "without VIP";

    with([](Account& account) { countPurchase(account, 100); });  // VIP 1: two a day, on rivals up to 55 %
    setBalanceOf(Currency::BattlePower, 1'000'000);
    const int money = balanceOf(Currency::Money);
    const int before = housed();
    g_finished.clear();
    const MSG_RESP_FINISHBATTLE won = quickRaid();
    EXPECT_EQ(won.refused, MSG_RESP_FINISHBATTLE::kAccepted);
    EXPECT_EQ(won.result, kRazedWithCentre);
    EXPECT_GT(won.money, 0);
    const int price = std::min(500, 1'000'000 / 100 + 50);
    EXPECT_EQ(balanceOf(Currency::Money), money - price + won.money);
    EXPECT_EQ(housed(), before);
    ASSERT_EQ(g_finished.size(), 1u);
    EXPECT_EQ(g_finished[0].stars, 3);
    player.inbox.clear();
    EXPECT_EQ(player.logIn().vipRobTimes, 1);

    // Once the fight has begun it is fought out.
    answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
    player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    EXPECT_EQ(answersTo(MSG_REQUEST_CLEANROBPLAYER{}), std::vector<uint16_t>{1020});
    EXPECT_EQ(player.inbox.front().as<MSG_RESP_FINISHBATTLE>().refused, MSG_RESP_FINISHBATTLE::kRefused);

    // A rival above the level's limit is too strong, and the use is kept.
    setBalanceOf(Currency::BattlePower, 1);
    EXPECT_EQ(quickRaid().refused, MSG_RESP_FINISHBATTLE::kRefused);
    setBalanceOf(Currency::BattlePower, 1'000'000);
    EXPECT_EQ(quickRaid().refused, MSG_RESP_FINISHBATTLE::kAccepted);
    EXPECT_EQ(quickRaid().refused, MSG_RESP_FINISHBATTLE::kRefused) << "both of the day's are used";
    EXPECT_EQ(g_finished.size(), 2u);
}

TEST_F(ServerBattle, AStrayFinishIsRefusedAndChangesNothing) {
    const int money = balanceOf(Currency::Money);
    EXPECT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), ElementsAre(1020));
    const auto answer = player.inbox.front().as<MSG_RESP_FINISHBATTLE>();
    EXPECT_EQ(answer.refused, MSG_RESP_FINISHBATTLE::kRefused);
    EXPECT_EQ(answer.money, 0);
    EXPECT_EQ(balanceOf(Currency::Money), money);
    EXPECT_TRUE(g_finished.empty());
}

// A city left while it is scouted was never raided: the finish is answered, and nothing is filed or counted. Left once
// its fight began, with or without troops landed, it is a lost raid.
TEST_F(ServerBattle, ARaidLeftWhileScoutingIsNoRaidAndOneLeftOnceBegunIsLost) {
    for (const bool begun : {false, true}) {
        answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
        const int money = balanceOf(Currency::Money);
        if (begun) player.send(MSG_REQUEST_BEGINBATTLE{});
        EXPECT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), Contains(1020).Times(1)) << begun;
        const auto result = player.inbox.front().as<MSG_RESP_FINISHBATTLE>();
        EXPECT_EQ(result.refused, 0) << begun;
        EXPECT_EQ(result.result, 0) << begun;
        EXPECT_EQ(result.money, 0) << begun;
        EXPECT_EQ(balanceOf(Currency::Money), money) << begun;
        EXPECT_EQ(g_finished.size(), begun ? 1u : 0u) << begun;
        EXPECT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), ElementsAre(1020)) << "the battle is over";
        EXPECT_EQ(player.inbox.front().as<MSG_RESP_FINISHBATTLE>().refused, MSG_RESP_FINISHBATTLE::kRefused);
    }
    ASSERT_EQ(g_finished.size(), 1u);
    EXPECT_EQ(g_finished[0].stars, 0);
}

TEST_F(ServerBattle, ADungeonBattleComesInTheOrderThatTheGameNeeds) {
    EXPECT_THAT(answersTo(MSG_REQUEST_ECTYPEINFO{.dungeonId = 1}),
                ElementsAre(4602, 1044, 1806, 1804, 1805, 1809, 1801));
    const auto& go = player.inbox.back().as<MSG_RESP_ECTYPEINFO>();
    EXPECT_EQ(go.dungeonId, 1);
    EXPECT_EQ(go.refused, 0);

    EXPECT_THAT(answersTo(MSG_REQUEST_ECTYPEINFO{.dungeonId = 999}), ElementsAre(1801));
    EXPECT_NE(player.inbox.back().as<MSG_RESP_ECTYPEINFO>().refused, 0);
}

TEST_F(ServerBattle, AWonDungeonsLootCountsTowardTheLootGoalsAsARaidsDoes) {
    answersTo(MSG_REQUEST_ECTYPEINFO{.dungeonId = 1});
    destroyAll();
    answersTo(MSG_REQUEST_FINISHBATTLE{});
    ASSERT_EQ(g_finished.size(), 1u);
    const FinishedBattle& won = g_finished.back();
    ASSERT_GT(won.stars, 0);
    ASSERT_GT(won.money, 0);
    with([&](Account& account) {
        EXPECT_EQ(deedsDone(account, Feat::GoldLooted), won.money);
        EXPECT_EQ(deedsDone(account, Feat::CrystalLooted), won.crystal);
        EXPECT_EQ(deedsDone(account, Feat::DungeonsWon), 1);
        EXPECT_EQ(deedsDone(account, Feat::RaidsWon), 0);
    });
}

TEST_F(ServerBattle, ADungeonResultListsTheGarrisonThatFell) {
    answersTo(MSG_REQUEST_ECTYPEINFO{.dungeonId = 1});
    // The first dungeon's barracks houses two footmen: a third that falls is not counted.
    for (int fallen = 0; fallen < 3; ++fallen)
        player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = 2, .kind = 0, .unitId = kFootman});
    player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    answersTo(MSG_REQUEST_FINISHBATTLE{});
    const auto result = std::ranges::find_if(
        player.inbox, [](const auto& answer) { return answer.id() == MSG_RESP_FINISHBATTLE::kId; });
    ASSERT_NE(result, player.inbox.end());
    EXPECT_EQ(result->template as<MSG_RESP_FINISHBATTLE>().detail.view(), "1,2;1,1;;")
        << "the garrison's fallen, then the raider's";
}

// The defender's heroes that fell stand among its losses, after its soldiers, each once and by its kind and level.
TEST_F(ServerBattle, AResultListsTheDefendersFallenHeroes) {
    constexpr int64_t kFirstRivalWithAHero = kFirstRival + 3;
    const auto [baseId, level] = with([](Account& account) {
        const Row* city = account.world().table("Rivals.xml").find("Id", 4);
        for (const Row& part : city ? city->rows : std::vector<Row>{}) {
            if (part.name != "Hero") continue;
            // As the game shows the hero: no higher than its kind's highest level.
            const Row* kind = account.world().table("Hero.xml").find("Id", part.number("BaseId"));
            return std::pair{part.number("BaseId"), std::min(part.number("Level"), kind ? kind->number("MaxLvl") : 0)};
        }
        return std::pair{0, 0};
    });
    ASSERT_GT(baseId, 0) << "the fourth rival posts a hero";
    answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kFirstRivalWithAHero});
    ASSERT_EQ(player.inbox.front().as<MSG_RESP_BATTLEPLAYER>().result, MSG_RESP_BATTLEPLAYER::kFound);
    player.send(MSG_REQUEST_BEGINBATTLE{});
    player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = 1, .unitId = 1});
    player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = 1, .unitId = 1});
    player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = 1, .unitId = 77});  // a hero it does not hold
    player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = 5, .kind = 0, .unitId = kFootman});
    destroyAll();
    answersTo(MSG_REQUEST_FINISHBATTLE{});
    const auto result = std::ranges::find_if(
        player.inbox, [](const auto& answer) { return answer.id() == MSG_RESP_FINISHBATTLE::kId; });
    ASSERT_NE(result, player.inbox.end());
    EXPECT_EQ(result->template as<MSG_RESP_FINISHBATTLE>().detail.view(),
              "1,1#" + std::to_string(baseId) + ',' + std::to_string(level) + ";;;");
}

class ServerBattleReported : public ServerBattle {
protected:
    ServerBattleReported() : ServerBattle(1) {}
};

TEST_F(ServerBattleReported, EverySoldierLaidIsSpentAndLossReportsAreNotCounted) {
    answersTo(MSG_REQUEST_BATTLEPLAYER{.targetId = kSearch});
    EXPECT_EQ(player.inbox[1].as<MSG_RESP_BATTLE_OPERATION>().reportMode, 1);
    const int before = housed();
    MSG_REQUEST_CLIENT_OPERATION report{.frames = 1, .count = 2};
    report.entries[0] = {.id = kFootman, .x = 3, .y = 4, .kindAndMarks = OperationEntry::kSoldierDropped};
    report.entries[1] = {.id = kFootman, .x = 3, .y = 5, .kindAndMarks = OperationEntry::kSoldierDropped | 0x10};
    player.send(report);
    player.send(MSG_REQUEST_BATTLELOSING{.extra = barracks, .kind = 0, .unitId = kFootman});
    EXPECT_THAT(answersTo(MSG_REQUEST_FINISHBATTLE{}), ElementsAre(1020));
    EXPECT_EQ(housed(), before - 2);
}

}  // namespace
}  // namespace server
