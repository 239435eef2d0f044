// The player's balances, clocks, prices and dungeon progress.
#include "App/CmdMgr.h"
#include "Model/ModelFixture.h"
#include "Net/Messages/Dungeon.h"
#include "Model/Player/Chat.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Mail.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Gems.h"

namespace {

using testing::ElementsAre;
using PlayerState = ModelTest;

TEST(GemPrices, AreThoseThatTheServerCharges) {
    // The client shows a price and the server charges it, so both must agree for every amount. A
    // step of 37 shares no factor with 3600, so the samples fall on every remainder of an hour and
    // not just on round times.
    for (int amount = 0; amount < 2'000'000; amount += 37) {
        ASSERT_EQ(Player::TimeExchange(amount), server::gemsForTime(amount)) << amount;
        ASSERT_EQ(Player::ProduceExchange(amount, E_PayInfoType::Crystal), server::gemsForResource(amount)) << amount;
    }
    EXPECT_EQ(Player::ProduceExchange(5000, E_PayInfoType::Credit), 0);
    // Prices round up: an hour costs 20, which is one gem for 180 seconds, yet a single second
    // still costs 1 and not 0.
    EXPECT_EQ(Player::SoldierTimeExchange(1), 1);
    EXPECT_EQ(Player::SoldierTimeExchange(3600), 20);
}

TEST_F(PlayerState, PostsEveryChangeOfMoneyButNotOfItsLimit) {
    // Static, so that the listener reaches it without a capture and it still exists if money
    // changes after the test's body has ended.
    static std::vector<int> heard;
    NC::AddListener<int>(NC::Cmd::MoneyChanged, [](int money) { heard.push_back(money); });
    player.SetMoney(70);
    player.ModifyMoney(0);
    player.ModifyMaxMoney(10);
    player.ModifyMoney(-20);
    // Setting 70 posts 70, adding 0 posts 70 again, the new limit posts nothing, and taking 20
    // posts 50.
    EXPECT_THAT(heard, ElementsAre(70, 70, 50));
}

TEST_F(PlayerState, TicksItsClocksInWholeSecondsAndStopsCountdownsAtZero) {
    const int64_t before = player.GetServerTimeLong();
    player.SetProtectEndTime(5);
    // The clock gains one whole second while the countdown drops from 5 to 3, so the two do not
    // treat the fraction alike.
    player.Update(1.9f);
    EXPECT_EQ(player.GetServerTimeLong(), before + 1);
    EXPECT_EQ(player.GetProtectEndTime(), 3u);
    // Seven seconds are more than the 3 left. The value is unsigned, so going past zero would wrap
    // to a huge number.
    player.Update(7);
    EXPECT_EQ(player.GetProtectEndTime(), 0u);

    player.SetEctypeRefreshTime(100);
    player.SetEctypeNum(14);
    player.Update(1);
    EXPECT_EQ(player.GetEctypeRefreshTime(), 99u);
    // Attempts are refilled up to 15. At 14 the timer ran from 100 to 99; at 15 there is nothing
    // to wait for, so it drops to 0 and not to 98.
    player.SetEctypeNum(15);
    player.Update(1);
    EXPECT_EQ(player.GetEctypeRefreshTime(), 0u) << "the attempts are full";
}

TEST(DailyReset, ComesAtTheServersMidnight) {
    constexpr int kUntilMidnight = 16 * server::kSecondsPerHour;
    // Starts 20 seconds before the server's midnight. The fixture would start its own game with
    // the default options, hence the plain TEST.
    Driver game({.secondsLater = kUntilMidnight - 20});
    game.enterCity();
    Player& player = *GetMainPlayer();
    static int resets = 0;
    NC::AddListener(NC::Cmd::DailyReset, [] { ++resets; });
    player.SetDungenBuyCount(3);
    player.SetLeagueLevel(2);
    game.waitUntil([] { return resets == 1; });
    EXPECT_EQ(player.GetDungenBuyCount(), 0u);
    EXPECT_EQ(player.GetLeagueLevel(), 0);
}

TEST_F(PlayerState, CountsADungeonOnceAndKeepsItsBestResult) {
    constexpr uint16_t kChapter = 1;
    EXPECT_EQ(player.GetDungensStar(1), -1);
    // No result reads as -1. A result of 0 is recorded but is not a pass, so dungeon 2 stays
    // closed.
    player.SetDungensStar(1, 0);
    EXPECT_EQ(player.GetPassDungensNum(kChapter), 0);
    EXPECT_FALSE(player.IsCanAtkDungens(2));
    player.SetDungensStar(1, 2);
    // A worse result neither replaces the 2 nor counts the dungeon a second time.
    player.SetDungensStar(1, 1);
    EXPECT_EQ(player.GetDungensStar(1), 2);
    EXPECT_EQ(player.GetPassDungensNum(kChapter), 1);
    EXPECT_TRUE(player.IsCanAtkDungens(2));

    const MSG_RESP_PASSECTYPE passed{.count = 9999, .dungeons = {{1, 1}, {60000, 3}, {2, 3}, {3, 3}}};
    // Cut after three entries, although the message claims 9999. Dungeon 60000 is unknown and
    // dropped, the last entry never arrives, and 1 + 3 stars remain for dungeons 1 and 2.
    Receive(passed, offsetof(MSG_RESP_PASSECTYPE, dungeons[3]));
    EXPECT_EQ(player.GetDungensStarSum(), 4) << "the server may lower a result";
    EXPECT_EQ(player.GetPassDungensNum(kChapter), 2);
}

TEST_F(PlayerState, ForgetsCityAndHeroesButNotItsName) {
    EXPECT_TRUE(player.AddHero(200, 211, 0, 0, 0));
    // Refused because hero id 200 is taken; the next one is refused because its kind, 60000, is
    // unknown.
    EXPECT_FALSE(player.AddHero(200, 503, 0, 0, 0));
    EXPECT_FALSE(player.AddHero(201, 60000, 0, 0, 0));
    // Init must also let go of the picked building, or the player would keep a pointer to a
    // building that is gone.
    player.PickUpGameObject(player.GetCityCenter(), false);
    player.SetName("Ada");
    player.Init();
    EXPECT_FALSE(player.GetHeroById(200) || player.GetCityCenter() || player.GetPickedBuilding());
    EXPECT_EQ(player.GetMaxMoney(), 0);
    EXPECT_EQ(player.GetConsortiaId(), -2);
    EXPECT_EQ(player.GetName(), "Ada");
}

TEST_F(PlayerState, ForgetsMailBattlesNoticesAndGuildBuffsOfTheLastLogin) {
    Receive(MSG_RESP_NEWEMAILNOTICE{.count = 4});
    player.SetLeagueAttempts(3);
    player.SetConsortiaBufNum(2, 5);
    player.SetEctypeRefreshTime(100);
    player.SetDungenBuyCount(2);
    // The latest possible end time and a play left keep the notice from running out before Init.
    player.Server_RespNotice({.notice = {.endTime = UINT32_MAX, .noticeId = 1, .playsLeft = 1, .text = "old news"}});
    // Makes sure that the values were really set, since the zeros after Init would otherwise prove
    // nothing.
    ASSERT_EQ(player.GetChatState().notices.size(), 1u);
    ASSERT_EQ(player.GetUnreadEmailCount(), 4);
    ASSERT_EQ(player.GetLeagueAttempts(), 3);

    player.Init();
    EXPECT_EQ(player.GetUnreadEmailCount(), 0);
    EXPECT_EQ(player.GetLeagueAttempts(), 0);
    EXPECT_TRUE(player.GetGuildBuffs().held.empty());
    EXPECT_EQ(player.GetEctypeRefreshTime(), 0u);
    EXPECT_EQ(player.GetDungenBuyCount(), 0u);
    EXPECT_TRUE(player.GetChatState().notices.empty());
}

}  // namespace
