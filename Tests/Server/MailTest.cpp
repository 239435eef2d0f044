/*
 * Checks a player's mailbox end to end: state is changed straight in the server's world, and the
 * outcome is read back through wire messages or the web service. The first fixture files battle
 * outcomes and gifts with server functions, then pages, opens and claims them as the game would.
 * The second logs the player out, moves the server's clock and logs him in again, so that raids
 * made meanwhile show in the login notice, the balances and the mailbox. Both read player.inbox,
 * which gathers messages until it is cleared, so the moment of clearing decides what a helper
 * sees.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include "Net/Messages/Mail.h"
#include "Net/Messages/Role.h"
#include "Server/Features/Battle/Outcome.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Mail.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

using testing::ElementsAre;

class ServerMail : public AccountTest {
protected:
    // Runs the deed inside the world and then settles, so that the messages it caused are in the
    // inbox on return. The player's account must exist, since the result of find is dereferenced.
    void change(const std::function<void(Account&)>& deed) {
        EXPECT_TRUE(server.withWorld([&](World& world) { deed(*world.find(player.userId)); }));
        player.settle();
    }
    // The values come back in the mailbox: battleId as replayId, opponent as attackerId, money and
    // crystal as the amounts lost.
    void raid(uint32_t battleId, uint8_t result, int money) {
        change([&](Account& account) {
            battle::tellFinished(account, {.battleId = battleId,
                                           .opponent = 77,
                                           .opponentName = "Rival",
                                           .result = result,
                                           .money = money,
                                           .crystal = 5,
                                           .soldiersLost = {{1, 3}},
                                           .detail = ";1,3;;",
                                           .at = account.now()});
        });
    }
    // Later notices overwrite earlier ones, so the newest count wins. Zero means either a notice
    // of zero or no notice in the inbox.
    uint32_t unread() {
        player.settle();
        uint32_t count = 0;
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == MSG_RESP_NEWEMAILNOTICE::kId) count = message.as<MSG_RESP_NEWEMAILNOTICE>().count;
        return count;
    }
    httplib::Client web() {
        httplib::Client client(server.webUrl());
        return client;
    }
};

TEST_F(ServerMail, ARaidIsFiledAsAReportThatPagesInNewestFirst) {
    // Compared with both bits, because a plain non-zero test would pass with one of them set.
    EXPECT_EQ(role.optionBits & (RoleOption::kBattlesRecorded | RoleOption::kMailReplays),
              RoleOption::kBattlesRecorded | RoleOption::kMailReplays);
    // Eleven reports fill a page of nine and leave two for the next. Money is ten times the
    // battle's number, so the newest, battle 11, must show 110.
    for (uint32_t battle = 1; battle <= 11; ++battle) raid(battle, 0x80 | 60, static_cast<int>(battle * 10));
    EXPECT_EQ(unread(), 11u);

    const auto first = ask<MSG_RESP_EMAILINFO>(MSG_REQUEST_EMAILINFO{.page = 0});
    EXPECT_EQ(first.count, 9);
    EXPECT_EQ(first.total, 11);
    EXPECT_EQ(first.entries[0].replayId, 11u);
    EXPECT_EQ(first.entries[0].attackerName.view(), "Rival");
    EXPECT_EQ(first.entries[0].attackerId, 77);
    EXPECT_EQ(first.entries[0].moneyLost, 110);
    EXPECT_EQ(first.entries[0].crystalLost, 5);
    EXPECT_EQ(first.entries[0].result, 0x80 | 60);
    // The page shows a report as it stood before this listing, which then marks it read.
    EXPECT_EQ(first.entries[0].read, 0);

    const auto report = ask<MSG_RESP_READEMAIL>(MSG_REQUEST_READEMAIL{.mailId = first.entries[0].mailId});
    EXPECT_EQ(report.mailId, first.entries[0].mailId);
    EXPECT_EQ(report.detail.view(), ";1,3;;");
    // 11 - 9 = 2: opening a report that was already listed takes nothing further off.
    EXPECT_EQ(unread(), 2u) << "the reports listed on the first page are no longer new, opened or not";
    // Entry 8 was listed but never opened, so its mark comes from the first listing.
    EXPECT_EQ(ask<MSG_RESP_EMAILINFO>(MSG_REQUEST_EMAILINFO{.page = 0}).entries[8].read, 1);
    const auto second = ask<MSG_RESP_EMAILINFO>(MSG_REQUEST_EMAILINFO{.page = 1});
    EXPECT_EQ(second.page, 1);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(second.entries[1].replayId, 1u);
    EXPECT_EQ(second.entries[1].read, 0) << "new when first listed";
    EXPECT_THAT(answersTo(MSG_REQUEST_READEMAIL{.mailId = -1}), testing::ElementsAre(MSG_RESP_NEWEMAILNOTICE::kId))
        << "a report not kept restates the unread count alone";
    // Listing page 1 took off the last two.
    EXPECT_EQ(unread(), 0u);
}

// The mailbox tells of cities attacked: the tutorial's practice fight, dungeon 0, and the campaign's file nothing.
TEST_F(ServerMail, ThePracticeFightAndTheCampaignFileNoReport) {
    for (const int dungeon : {0, 1})
        change([&](Account& account) {
            // The kind sets these apart from raid(), which leaves it at its default and is filed.
            battle::tellFinished(account, {.kind = BattleKind::Dungeon, .opponent = dungeon, .result = 100, .at = account.now()});
        });
    EXPECT_EQ(unread(), 0u);
    // The total would also show a report that had been filed as already read, which the unread
    // count would miss.
    EXPECT_EQ(ask<MSG_RESP_EMAILINFO>(MSG_REQUEST_EMAILINFO{.page = 0}).total, 0);
    raid(1, 100, 10);
    EXPECT_EQ(unread(), 1u) << "a raid is";
}

TEST_F(ServerMail, GiftsComeInMessagesOfThreeAndAreClaimedOnce) {
    change([](Account& account) {
        // The first of the five amounts is paid in crystal. The gifts are worth 100, 200, 300 and
        // 400, so the balance after a claim tells which one was claimed.
        for (int gift = 1; gift <= 4; ++gift) mailResources(account, "Thanks", {100 * gift, 0, 0, 0, 0});
        setBalance(account, Currency::Crystal, 0);
    });
    player.inbox.clear();
    // Sent by hand rather than with ask, since two messages answer it and both are needed.
    player.send(MSG_REQUEST_GOODSEMAILINFO{});
    player.settle();
    std::vector<int> counts;
    int mailId = 0;
    for (const MessageBuffer& message : player.inbox) {
        if (message.id() != MSG_RESP_GOODSEMAILINFO::kId) continue;
        const auto& gifts = message.as<MSG_RESP_GOODSEMAILINFO>();
        counts.push_back(gifts.count);
        // Both messages carry the total of 4, not the number of gifts they hold.
        EXPECT_EQ(gifts.goodsMailCount, 4);
        // Taken from the first message, because the second holds a single gift. The oldest gift
        // comes first, so entry 1 is the one worth 200.
        if (!mailId) mailId = gifts.entries[1].mailId;
    }
    EXPECT_THAT(counts, ElementsAre(3, 1));

    const auto claimed = ask<MSG_RESP_EMAILGOODS>(MSG_REQUEST_EMAILGOODS{.mailId = mailId});
    EXPECT_EQ(claimed.result, MSG_RESP_EMAILGOODS::kTaken);
    EXPECT_EQ(claimed.mailId, static_cast<uint32_t>(mailId));
    int money = 0;
    change([&](Account& account) { money = balance(account, Currency::Crystal); });
    EXPECT_EQ(money, 200);
    // The claimed mail is gone, so the same id finds nothing, though the answer still names it.
    const auto again = ask<MSG_RESP_EMAILGOODS>(MSG_REQUEST_EMAILGOODS{.mailId = mailId});
    EXPECT_EQ(again.result, MSG_RESP_EMAILGOODS::kNoSuchMail);
    EXPECT_EQ(again.mailId, static_cast<uint32_t>(mailId));
    change([&](Account& account) { money = balance(account, Currency::Crystal); });
    EXPECT_EQ(money, 200) << "claimed once";
}

TEST_F(ServerMail, TheReplayServiceKeepsWhatIsUploadedUnderItsOwnName) {
    const std::string replay = "\xce\xfa\x00\x01 a packed replay";
    httplib::Client client = web();
    // Each item is a field name, content, file name and content type. The replay is kept under the
    // file name, which the download then asks for.
    const httplib::MultipartFormDataItems form = {{"g_id", "1001", "", ""},
                                                  {"video", replay, "t_42.gz", "application/octet-stream"}};
    const auto upload = client.Post("/replays/upload?g_id=1001", form);
    // The result is empty when no answer came, so it is checked before the status is read.
    ASSERT_TRUE(upload);
    EXPECT_EQ(upload->status, 200);
    const auto download = client.Get("/replays/download?video=t_42.gz&g_id=1001");
    ASSERT_TRUE(download);
    EXPECT_EQ(download->status, 200);
    EXPECT_EQ(download->body, replay);

    // A path before or after the name, a missing ending, a letter among the digits: each is turned
    // away on upload and on download alike.
    for (const char* name : {"../t_42.gz", "t_42", "t_4x.gz", "42.gz/.."}) {
        const auto refused =
            client.Post("/replays/upload", httplib::MultipartFormDataItems{{"video", replay, name, ""}});
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404) << name;
        const auto missing = client.Get("/replays/download", httplib::Params{{"video", name}}, httplib::Headers{});
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404) << name;
    }
    // A name of the accepted form still gives 404 when nothing was uploaded under it.
    EXPECT_EQ(client.Get("/replays/download?video=t_43.gz")->status, 404);
}

Options WithRivalRaids() {
    Options options = LocalServerOptions();
    // One raid falls due for each 600 seconds away, and the tests below count in this unit.
    options.rivalRaidSeconds = 600;
    return options;
}

class RivalRaids : public AccountTest {
protected:
    RivalRaids() : AccountTest(WithRivalRaids()) {}

    // The order matters. The clock moves after the logout, as time spent logged in brings no
    // raids, and the inbox is emptied before the login, so that a notice found afterwards belongs
    // to this login.
    void awayFor(Time seconds) {
        server.withWorld([&](World& world) { world.logOut(player.userId); });
        server.setTime(server.now() + seconds);
        player.inbox.clear();
        player.logIn();
        player.settle();
    }
    std::optional<MSG_RESP_BATTLEEMAILNOTICE> notice() const {
        for (const MessageBuffer& message : player.inbox)
            if (message.id() == MSG_RESP_BATTLEEMAILNOTICE::kId) return message.as<MSG_RESP_BATTLEEMAILNOTICE>();
        return std::nullopt;
    }
};

// Three at most, each a tenth of what the city holds, in the mailbox as raids on the player, and told once at login.
TEST_F(RivalRaids, RivalsRaidTheCityWhileThePlayerIsAwayAndTheLoginTellsOfThem) {
    setBalanceOf(Currency::Money, 1000);
    setBalanceOf(Currency::Crystal, 1000);
    awayFor(599);
    EXPECT_FALSE(notice()) << "not a whole interval";

    awayFor(5 * 600);
    const auto told = notice();
    ASSERT_TRUE(told);
    ASSERT_EQ(told->count, 3);
    EXPECT_EQ(told->entries[0].attackerName.view(), "Hob of the Hollow");
    EXPECT_EQ(told->entries[0].battlePower, 450);
    // Counted from the second the player left, at the end of the short visit.
    EXPECT_EQ(told->entries[0].secondsAgo, 4 * 600);
    // The notice starts with the oldest raid. They fell 600, 1200 and 1800 seconds after the
    // player left, so at 3000 the first is 2400 seconds old and the third 1200.
    EXPECT_EQ(told->entries[2].secondsAgo, 2 * 600);
    EXPECT_EQ(balanceOf(Currency::Money), 729);  // 1000, 900, 810, 729
    EXPECT_EQ(balanceOf(Currency::Crystal), 729);

    player.send(MSG_REQUEST_EMAILINFO{.page = 0});
    const auto page = player.await<MSG_RESP_EMAILINFO>();
    ASSERT_EQ(page.count, 3);
    EXPECT_EQ(page.entries[0].ownAttack, 0) << "the rival attacked the player";
    // The mailbox runs the other way, newest first: the third raid took a tenth of 810, the first
    // a tenth of 1000.
    EXPECT_EQ(page.entries[0].moneyLost, 81);
    EXPECT_EQ(page.entries[2].moneyLost, 100);

    // Emptied so that the notice of the earlier login is not found again.
    player.inbox.clear();
    player.logIn();
    player.settle();
    EXPECT_FALSE(notice()) << "told once";
}

TEST_F(RivalRaids, NobodyRaidsWhileThePlayerIsHereOrTheCityIsShielded) {
    const int money = balanceOf(Currency::Money);
    server.setTime(server.now() + 3 * 600);
    player.settle();
    EXPECT_EQ(balanceOf(Currency::Money), money);

    // The shield outlasts the 1200 seconds away, which would otherwise be time enough for two
    // raids.
    with([&](Account& account) { account.state<city::City>().protectedUntil = account.now() + 10'000; });
    awayFor(2 * 600);
    EXPECT_FALSE(notice());
    EXPECT_EQ(balanceOf(Currency::Money), money);
}

}  // namespace
}  // namespace server
