#include <gmock/gmock.h>

#include <array>
#include <chrono>
#include <ranges>

#include "Net/Messages/Battle.h"
#include "Net/Messages/Instance.h"
#include "Net/Messages/Mail.h"
#include "Net/Messages/Role.h"
#include "Server/Features/City.h"
#include "Server/Features/Soldiers.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr int kSiegeAttempts = 6;       // "DefensiveBattle.xml": DungenNum
constexpr Time kAttemptSeconds = 3600;  // CD
constexpr int kTrialAttempts = 5;       // "HeroInvade.xml"
constexpr uint8_t kFootman = 1;
constexpr uint8_t kRaider = 11;    // the first level's only kind
constexpr int kFirstSoldiers = 5;  // housed in a new account's barracks
constexpr int kOwnSoldierLost = 0;
constexpr int kCaptain = 231;    // the fifth wave's hero in the first level
constexpr int kWave2Gold = 340;  // the first prize choice of battle 2
constexpr int kWave2Shards = 10;
constexpr int kWave2Crystal = 200;        // the second
constexpr int kWave2HalfGold = 170;       // with the shards, the third
constexpr Time kSessionEndSeconds = 121;  // after the link closes
constexpr int kTrial1Gold = 560;          // the first trial's prize
constexpr int kTrial2Power = 300;
constexpr int kTrial1Invader = 231;
constexpr int kTrial2Invader = 221;

// Reads the answers of the last request, oldest first.
template <class Answer>
std::vector<Answer> all(const std::vector<MessageBuffer>& inbox) {
    std::vector<Answer> found;
    for (const MessageBuffer& message : inbox)
        if (message.id() == Answer::kId) found.push_back(message.as<Answer>());
    return found;
}

class ServerSieges : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        setBalanceOf(Currency::Money, 0);
    }
    MSG_RESP_INSTANCESTART start(uint16_t battle) {
        return ask<MSG_RESP_INSTANCESTART>(MSG_REQUEST_INSTANCESTART{.instanceId = battle});
    }
    MSG_RESP_INSTANCEINFO info() {
        player.settle();
        const auto infos = all<MSG_RESP_INSTANCEINFO>(player.inbox);
        return infos.empty() ? MSG_RESP_INSTANCEINFO{} : infos.back();
    }
    // The wave's groups as the server sends them; none when it sends no wave.
    std::vector<WaveSoldiers> askWave(uint16_t battle, std::vector<InstanceHeroEntry>* heroes = nullptr) {
        answersTo(MSG_REQUEST_INSTANCEINFO{.instanceId = battle});
        std::vector<WaveSoldiers> groups;
        for (const auto& soldiers : all<MSG_RESP_INSTANCE_SOLDIER>(player.inbox))
            for (const WaveSoldiers& group : Received(soldiers, soldiers.groups, soldiers.count))
                groups.push_back(group);
        if (heroes)
            for (const auto& message : all<MSG_RESP_INSTANCE_HERO>(player.inbox))
                for (const auto& hero : Received(message, message.heroes, message.count)) heroes->push_back(hero);
        return groups;
    }
    void kill(int kind, int unitId, int times = 1) {
        for (int i = 0; i < times; ++i)
            player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = kind, .unitId = unitId});
    }
    // Fights the wave to the last attacker when `hold`, and answers how the server judged it.
    MSG_RESP_INSTANCE_STATUS fight(uint16_t battle, bool hold) {
        std::vector<InstanceHeroEntry> heroes;
        const auto groups = askWave(battle, &heroes);
        if (hold) {
            for (const WaveSoldiers& group : groups) kill(0, group.baseId, group.count);
            kill(1, 1, static_cast<int>(heroes.size()));
        }
        return ask<MSG_RESP_INSTANCE_STATUS>(MSG_REQUEST_FINISHBATTLE{});
    }
};

TEST_F(ServerSieges, ALevelIsStartedAtItsFirstWaveOnceItIsOpenAndCostsAnAttempt) {
    EXPECT_EQ(start(6).result, 1) << "the second level before the first is held";
    EXPECT_EQ(start(2).result, 1) << "a level starts at its first wave";
    EXPECT_EQ(start(1).result, 0);
    const auto after = info();
    EXPECT_EQ(after.attempts, kSiegeAttempts - 1);
    EXPECT_EQ(after.refreshSeconds, kAttemptSeconds);
    EXPECT_EQ(after.progress, 1);
    pass(kAttemptSeconds);
    EXPECT_EQ(start(1).result, 0) << "a new run takes the place of one left";
    EXPECT_EQ(info().attempts, kSiegeAttempts - 1) << "the first attempt came back on its clock";
}

TEST_F(ServerSieges, WavesComeFromTheTableOneAfterAnotherWhileTheCityHolds) {
    ASSERT_EQ(start(1).result, 0);
    EXPECT_TRUE(askWave(2).empty()) << "only the run's next wave is sent";
    EXPECT_EQ(info().result, MSG_RESP_INSTANCEINFO::kRefused) << "and the refusal says so";
    const auto first = fight(1, true);
    EXPECT_EQ(first.result, MSG_RESP_INSTANCE_STATUS::kPassed);
    EXPECT_EQ(first.rewardFollows, 0);
    EXPECT_EQ(info().progress, 1);

    const auto second = askWave(2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].baseId, kRaider);
    EXPECT_EQ(second[0].count, 3);
    kill(0, kRaider, 3);
    const auto passed = ask<MSG_RESP_INSTANCE_STATUS>(MSG_REQUEST_FINISHBATTLE{});
    EXPECT_EQ(passed.result, MSG_RESP_INSTANCE_STATUS::kPassed);
    EXPECT_EQ(passed.rewardFollows, 1);
    EXPECT_EQ(info().progress, 2);
    EXPECT_TRUE(askWave(2).empty()) << "a wave passed is not fought again";

    const auto prize = ask<MSG_RESP_INSTANCE_REWARD>(MSG_REQUEST_INSTANCEREWARD{.choice = 0});
    EXPECT_EQ(prize.firstKind, 0);
    EXPECT_EQ(prize.firstAmount, kWave2Gold);
    EXPECT_EQ(prize.secondAmount, 0);
    EXPECT_EQ(balanceOf(Currency::Money), kWave2Gold);
    const auto again = ask<MSG_RESP_INSTANCE_REWARD>(MSG_REQUEST_INSTANCEREWARD{.choice = 0});
    EXPECT_EQ(again.firstAmount, 0) << "a prize is drawn once; the box opens on nothing after";
    EXPECT_EQ(again.secondAmount, 0);
    EXPECT_EQ(balanceOf(Currency::Money), kWave2Gold);
}

TEST_F(ServerSieges, TheFifthWaveBringsAHeroAndALostWaveEndsTheRun) {
    ASSERT_EQ(start(1).result, 0);
    for (uint16_t battle = 1; battle <= 4; ++battle) {
        ASSERT_EQ(fight(battle, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
        answersTo(MSG_REQUEST_INSTANCEREWARD{.choice = 2});
    }
    std::vector<InstanceHeroEntry> heroes;
    const auto groups = askWave(5, &heroes);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0].baseId, kCaptain);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].baseId, kRaider);
    EXPECT_EQ(groups[0].count, 6);
    for (const WaveSoldiers& group : groups) kill(0, group.baseId, group.count);
    EXPECT_EQ(ask<MSG_RESP_INSTANCE_STATUS>(MSG_REQUEST_FINISHBATTLE{}).result, MSG_RESP_INSTANCE_STATUS::kLost)
        << "the hero still stands";
    EXPECT_EQ(info().progress, 4);
    EXPECT_TRUE(askWave(5).empty()) << "a lost run sends no more waves";
    EXPECT_EQ(start(6).result, 1) << "the next level opens only when the fifth wave is held";
}

TEST_F(ServerSieges, AClearedLevelIsSweptForItsPrizesAndRankedByTheFastest) {
    EXPECT_EQ(ask<MSG_RESP_INSTANCE_RANK>(MSG_REQUEST_INSTANCERANK{.instanceId = 3, .kind = 2}).count, 0);
    ASSERT_EQ(start(1).result, 0);
    EXPECT_EQ(ask<MSG_RESP_INSTANCE_CLEAN>(MSG_REQUEST_INSTANCECLEAN{.instanceId = 1}).result, 1) << "not cleared yet";
    for (uint16_t battle = 1; battle <= 5; ++battle) {
        ASSERT_EQ(fight(battle, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
    }
    EXPECT_EQ(info().progress, 5);
    setBalanceOf(Currency::Money, 0);
    setBalanceOf(Currency::HeroClip, 0);
    const auto swept = ask<MSG_RESP_INSTANCE_CLEAN>(MSG_REQUEST_INSTANCECLEAN{.instanceId = 1});
    ASSERT_EQ(swept.result, 0);
    EXPECT_EQ(swept.rewards[0].kind, 0u);
    EXPECT_EQ(swept.rewards[0].amount, balanceOf(Currency::Money));
    EXPECT_GT(swept.rewards[0].amount, kWave2Gold);
    EXPECT_EQ(info().attempts, kSiegeAttempts - 2);

    const auto furthest = ask<MSG_RESP_INSTANCE_RANK>(MSG_REQUEST_INSTANCERANK{.instanceId = 0, .kind = 1});
    ASSERT_EQ(furthest.count, 1);
    EXPECT_EQ(furthest.entries[0].userId, player.userId);
    EXPECT_EQ(furthest.entries[0].value, 5u);
    const auto fastest = ask<MSG_RESP_INSTANCE_RANK>(MSG_REQUEST_INSTANCERANK{.instanceId = 3, .kind = 2});
    EXPECT_EQ(fastest.battleId, 3);
    ASSERT_EQ(fastest.count, 1);
    EXPECT_EQ(fastest.entries[0].value, 0u) << "a wave held within its own second";
    EXPECT_EQ(ask<MSG_RESP_INSTANCE_RANK>(MSG_REQUEST_INSTANCERANK{.instanceId = 9, .kind = 2}).count, 0);
}

// The board of the furthest defenders lists those who have held a wave: neither a guest who only logged in, counted
// his attempts and never chose a name, nor the player before his first wave held.
TEST_F(ServerSieges, TheFurthestDefendersAreThoseWhoHeldAWave) {
    WireClient guest{server};
    guest.logInAsGuest("guest");
    guest.settle();
    const auto board = [this] {
        return ask<MSG_RESP_INSTANCE_RANK>(MSG_REQUEST_INSTANCERANK{.instanceId = 0, .kind = 1});
    };
    EXPECT_EQ(board().count, 0) << "the attempts counted at a login put a player on the board";
    ASSERT_EQ(start(1).result, 0);
    ASSERT_EQ(fight(1, false).result, MSG_RESP_INSTANCE_STATUS::kLost);
    EXPECT_EQ(board().count, 0) << "a wave lost is no wave held";
    ASSERT_EQ(start(1).result, 0);
    ASSERT_EQ(fight(1, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
    const auto held = board();
    ASSERT_EQ(held.count, 1);
    EXPECT_EQ(held.entries[0].userId, player.userId);
    EXPECT_EQ(held.entries[0].value, 1u);
}

// The game takes the fallen of the city's garrison from its barracks, and so must the server, or the barracks would
// refuse the soldiers that the player trains to fill them again.
TEST_F(ServerSieges, TheCitysOwnFallenLeaveItsBarracks) {
    const auto housed = [this] {
        player.settle();
        return with([](Account& account) {
            int count = 0;
            for (const int id : std::views::keys(buildingsOf(account))) count += housedSoldiers(account, id, kFootman);
            return count;
        });
    };
    ASSERT_EQ(housed(), kFirstSoldiers);
    player.send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = kOwnSoldierLost, .unitId = kFootman});
    EXPECT_EQ(housed(), kFirstSoldiers) << "no battle, no loss";
    ASSERT_EQ(start(1).result, 0);
    askWave(1);
    player.send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = kOwnSoldierLost, .unitId = kFootman});
    EXPECT_EQ(housed(), kFirstSoldiers - 1);
}

TEST_F(ServerSieges, AFinishWithoutAWaveIsARaidsBusiness) {
    EXPECT_EQ(answersTo(MSG_REQUEST_FINISHBATTLE{}), std::vector<uint16_t>{MSG_RESP_FINISHBATTLE::kId})
        << "refused as a raid's finish, without a siege's status";
}

// End pressed while the next wave is being prepared, before the game asks for it: the run ends there with that wave
// lost, where a finish that nobody answered left the game waiting for a verdict for ever.
TEST_F(ServerSieges, AFinishBetweenTheWavesOfARunEndsItLost) {
    for (const bool firstWave : {true, false}) {
        SCOPED_TRACE(firstWave ? "before the first wave" : "after a wave held");
        ASSERT_EQ(start(1).result, 0);
        if (!firstWave) {
            ASSERT_EQ(fight(1, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
        }
        answersTo(MSG_REQUEST_FINISHBATTLE{});
        const auto ended = all<MSG_RESP_INSTANCE_STATUS>(player.inbox);
        ASSERT_EQ(ended.size(), 1u) << "the finish went unanswered";
        EXPECT_EQ(ended[0].result, MSG_RESP_INSTANCE_STATUS::kLost);
        EXPECT_TRUE(askWave(firstWave ? 1 : 2).empty()) << "an ended run sends no more waves";
        EXPECT_EQ(answersTo(MSG_REQUEST_FINISHBATTLE{}), std::vector<uint16_t>{MSG_RESP_FINISHBATTLE::kId})
            << "a second finish ends nothing more";
    }
    ASSERT_EQ(start(1).result, 0) << "a new run starts after one ended";
    EXPECT_EQ(info().progress, 1);
}

// A player who quits mid-siege, or whose game starts anew, has left the run: it ends there, lost, so that the cleared
// level can be swept and a new run started, where the run stayed open and every sweep was refused. Leaving takes
// nothing away: the next game finds the level held and the crystals and gold as the run left them.
TEST_F(ServerSieges, ARunThatThePlayerLeavesEndsLost) {
    ASSERT_EQ(start(1).result, 0);
    for (uint16_t battle = 1; battle <= 5; ++battle) {
        ASSERT_EQ(fight(battle, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
    }
    for (const bool midWave : {true, false}) {
        SCOPED_TRACE(midWave ? "left while a wave marched" : "left between two waves");
        ASSERT_EQ(start(1).result, 0);
        ASSERT_EQ(fight(1, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
        if (midWave) {
            ASSERT_FALSE(askWave(2).empty());
        }
        const int crystals = balanceOf(Currency::Crystal);
        const int gold = balanceOf(Currency::Money);
        const MSG_DBSERVER_ROLEINFO back = player.logIn();
        EXPECT_EQ(back.crystal, crystals) << "the next game finds the crystals that the run left";
        EXPECT_EQ(back.money, gold);
        player.settle();
        EXPECT_EQ(answersTo(MSG_REQUEST_FINISHBATTLE{}), std::vector<uint16_t>{MSG_RESP_FINISHBATTLE::kId})
            << "the run is over: a finish is a raid's business again";
        EXPECT_TRUE(askWave(2).empty()) << "a left run sends no more waves";
        EXPECT_EQ(ask<MSG_RESP_INSTANCE_CLEAN>(MSG_REQUEST_INSTANCECLEAN{.instanceId = 1}).result, 0)
            << "the cleared level is swept";
    }
    EXPECT_EQ(info().progress, 5) << "leaving takes nothing held away";
}

// A wave held and its prize not drawn when the game left the run (it quit, or was started anew, while the box was
// still closed): the prize is drawn for the player and comes in the mail, a gift for each of its parts, naming the
// wave. A prize drawn in the run is not paid twice.
TEST_F(ServerSieges, APrizeWonAndNotDrawnWhenTheGameLeftTheRunComesInTheMail) {
    using Values = std::array<int, 5>;  // a gift's: crystal, gold, honour, hero clips, gems
    const std::vector<std::vector<Values>> choices = {{{0, kWave2Gold, 0, 0, 0}},
                                                      {{kWave2Crystal, 0, 0, 0, 0}},
                                                      {{0, kWave2HalfGold, 0, 0, 0}, {0, 0, 0, kWave2Shards, 0}}};
    // The gifts waiting, each claimed once read.
    const auto takeGifts = [&] {
        player.settle();
        player.inbox.clear();
        player.send(MSG_REQUEST_GOODSEMAILINFO{});
        player.settle();
        std::vector<Values> found;
        for (const auto& message : all<MSG_RESP_GOODSEMAILINFO>(player.inbox)) {
            for (const auto& gift : Received(message, message.entries, message.count)) {
                EXPECT_EQ(gift.comment.view(),
                          "\x03"
                          "2")
                    << "the words name the wave";
                std::ranges::copy(gift.values, found.emplace_back().begin());
                player.send(MSG_REQUEST_EMAILGOODS{.mailId = gift.mailId});
            }
        }
        return found;
    };
    const auto holdTheSecondWave = [&] {
        ASSERT_EQ(start(1).result, 0);
        ASSERT_EQ(fight(1, true).result, MSG_RESP_INSTANCE_STATUS::kPassed);
        ASSERT_EQ(fight(2, true).rewardFollows, 1);
    };
    for (const bool quit : {true, false}) {
        SCOPED_TRACE(quit ? "the game quit" : "the game was started anew");
        holdTheSecondWave();
        if (quit) {
            player.connect();
            server.poll(std::chrono::seconds(1));
            server.setTime(server.now() + kSessionEndSeconds);
            server.poll();
        }
        player.logIn();
        EXPECT_THAT(choices, Contains(takeGifts()));
        EXPECT_EQ(ask<MSG_RESP_INSTANCE_REWARD>(MSG_REQUEST_INSTANCEREWARD{.choice = 0}).firstAmount, 0)
            << "the prize is drawn once";
    }
    holdTheSecondWave();
    EXPECT_EQ(ask<MSG_RESP_INSTANCE_REWARD>(MSG_REQUEST_INSTANCEREWARD{.choice = 0}).firstAmount, kWave2Gold);
    player.logIn();
    EXPECT_THAT(takeGifts(), IsEmpty()) << "a prize drawn in the run";
}

class ServerHeroTrials : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        setBalanceOf(Currency::Money, 0);
        setBalanceOf(Currency::BattlePower, 0);
    }
    MSG_RESP_HERO_INVADE_INFO info() { return ask<MSG_RESP_HERO_INVADE_INFO>(MSG_REQUEST_HEROBATTLEINFO{}); }
    MSG_RESP_HERO_INVADE_START start(uint16_t level) {
        return ask<MSG_RESP_HERO_INVADE_START>(MSG_REQUEST_STARTHEROBATTLE{.level = level});
    }
    MSG_RESP_HERO_INVADE_RESULT fight(bool win) {
        const auto invaders = ask<MSG_RESP_HERO_INVADE_HERO>(MSG_REQUEST_HEROBATTLEHERO{});
        if (win)
            for (int i = 0; i < invaders.count; ++i)
                player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = 1, .unitId = i});
        return ask<MSG_RESP_HERO_INVADE_RESULT>(MSG_REQUEST_FINISHBATTLE{});
    }
};

TEST_F(ServerHeroTrials, ATrialNeedsItsLevelOpenItsPowerAndAnAttempt) {
    const auto fresh = info();
    EXPECT_EQ(fresh.attemptsLeft, kTrialAttempts);
    EXPECT_EQ(fresh.highestLevel, 0);
    EXPECT_EQ(start(2).status, 1) << "level 2 before level 1 is passed";
    EXPECT_EQ(start(19).status, 1);
    const auto started = start(1);
    EXPECT_EQ(started.status, 0);
    EXPECT_EQ(started.level, 1);
    EXPECT_EQ(started.heroKind, kTrial1Invader);
    EXPECT_EQ(info().attemptsLeft, kTrialAttempts - 1);
    EXPECT_EQ(fight(false).result, MSG_RESP_HERO_INVADE_RESULT::kFailed);
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_REWARD>(MSG_REQUEST_HEROBATTLEREWARD{}).status, 1)
        << "a failed trial pays nothing";
    EXPECT_EQ(info().highestLevel, 0);
}

TEST_F(ServerHeroTrials, APassedTrialPaysItsPrizeOnceAndOpensTheNextLevel) {
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_RANK>(MSG_REQUEST_HEROBATTLERANK{.level = 1, .heroKind = kTrial1Invader}).count,
              0);
    ASSERT_EQ(start(1).status, 0);
    const auto invaders = ask<MSG_RESP_HERO_INVADE_HERO>(MSG_REQUEST_HEROBATTLEHERO{});
    ASSERT_EQ(invaders.result, 0);
    ASSERT_EQ(invaders.count, 1);
    EXPECT_EQ(invaders.heroes[0].baseId, kTrial1Invader);
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_HERO>(MSG_REQUEST_HEROBATTLEHERO{}).result, 1) << "the invaders come once";
    player.send(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = -1, .kind = 1, .unitId = 7});
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_RESULT>(MSG_REQUEST_FINISHBATTLE{}).result,
              MSG_RESP_HERO_INVADE_RESULT::kPassed);
    const auto prize = ask<MSG_RESP_HERO_INVADE_REWARD>(MSG_REQUEST_HEROBATTLEREWARD{});
    EXPECT_EQ(prize.status, 0);
    EXPECT_EQ(prize.kind, 0);
    EXPECT_EQ(prize.value, static_cast<uint32_t>(kTrial1Gold));
    EXPECT_EQ(balanceOf(Currency::Money), kTrial1Gold);
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_REWARD>(MSG_REQUEST_HEROBATTLEREWARD{}).status, 1);
    EXPECT_EQ(info().highestLevel, 1);

    EXPECT_EQ(start(2).status, 2) << "level 2 needs more battle power";
    setBalanceOf(Currency::BattlePower, kTrial2Power);
    EXPECT_EQ(start(2).heroKind, kTrial2Invader);

    const auto ranking =
        ask<MSG_RESP_HERO_INVADE_RANK>(MSG_REQUEST_HEROBATTLERANK{.level = 1, .heroKind = kTrial1Invader});
    ASSERT_EQ(ranking.count, 1);
    EXPECT_EQ(ranking.entries[0].userId, player.userId);
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_RANK>(MSG_REQUEST_HEROBATTLERANK{.level = 1, .heroKind = kTrial2Invader}).count,
              0);
}

// A trial that the player leaves, by quitting or starting the game anew, is over, failed: left open, it took the next
// raid's finish for its own.
// A trial passed and its prize not drawn when the game left: the prize comes in the mail, naming the level, once.
TEST_F(ServerHeroTrials, APrizeWonAndNotDrawnWhenTheGameLeftTheTrialComesInTheMail) {
    ASSERT_EQ(start(1).status, 0);
    ASSERT_EQ(fight(true).result, MSG_RESP_HERO_INVADE_RESULT::kPassed);
    player.logIn();
    player.settle();
    player.inbox.clear();
    player.send(MSG_REQUEST_GOODSEMAILINFO{});
    player.settle();
    const auto mail = all<MSG_RESP_GOODSEMAILINFO>(player.inbox);
    ASSERT_EQ(mail.size(), 1u);
    ASSERT_EQ(mail[0].count, 1);
    EXPECT_EQ(mail[0].entries[0].comment.view(),
              "\x04"
              "1");
    EXPECT_EQ(mail[0].entries[0].values[1], kTrial1Gold);
    EXPECT_EQ(ask<MSG_RESP_HERO_INVADE_REWARD>(MSG_REQUEST_HEROBATTLEREWARD{}).status, 1) << "the prize is drawn once";
    EXPECT_EQ(balanceOf(Currency::Money), 0) << "until the gift is claimed";
}

TEST_F(ServerHeroTrials, ATrialThatThePlayerLeavesIsOver) {
    ASSERT_EQ(start(1).status, 0);
    ASSERT_EQ(ask<MSG_RESP_HERO_INVADE_HERO>(MSG_REQUEST_HEROBATTLEHERO{}).result, 0);
    player.logIn();
    player.settle();
    EXPECT_EQ(answersTo(MSG_REQUEST_FINISHBATTLE{}), std::vector<uint16_t>{MSG_RESP_FINISHBATTLE::kId})
        << "a finish is a raid's business again";
    EXPECT_EQ(info().highestLevel, 0);
    EXPECT_EQ(info().attemptsLeft, kTrialAttempts - 1) << "the attempt was spent";
    EXPECT_EQ(start(1).status, 0) << "a new trial starts";
}

}  // namespace
}  // namespace server
