/*
 * Checks the server's guild rules from the outside: the tests drive one guest client over the wire
 * and compare its answers with what the account holds on the server. The fixture owns the server,
 * the client and the record of the last login, and can rebuild them on the same options to show
 * what was saved. Requests mostly go through ask, which drops older messages first, so news that
 * follows an answer has to be awaited before the next ask. Tests reach into the account directly
 * to set or read balances, and one edits the stored records between two runs.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <optional>

#include "Net/Messages/Battle.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Server/Database.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/World.h"
#include "Support/WireClient.h"

namespace server {
namespace {

constexpr int kFoundedGuilds = 5;       // "GuildRivals.xml"
constexpr int kCreatePrice = 20000;     // "Corps.xml" CreateMoney
constexpr int kFirstLevelPrice = 2000;  // to level 2
constexpr int kPlainBanner = 1;
constexpr int kPricedBanner = 13;  // 500 gems
constexpr int kDeepPockets = 11;   // the first level of the first research
constexpr int kHeroClipGift = 1;

// GoogleTest builds a new fixture for each test, so every test starts logged in as Wren, with the
// founded guilds and whatever it adds itself.
class ServerGuild : public testing::Test {
protected:
    void SetUp() override { logIn(); }
    // The login has to come first, since with looks the account up by the user id that it sets.
    // The role record is taken before the name is given, so after a first login it does not show
    // "Wren" yet.
    void logIn() {
        role = player->logInAsGuest();
        player->settle();
        with([](Account& account) { giveName(account, "Wren"); });
    }
    // The client is built on the server, so it goes first and comes back last. Reusing the same
    // options points the new server at the same saved data, and logging in again refreshes the
    // role record.
    void restart() {
        player.reset();
        server.reset();
        server.emplace(options);
        player.emplace(*server);
        logIn();
    }
    // Runs the deed on the player's account inside the server's world. The account is dereferenced
    // unchecked, so a login must have happened. The assertion leaves only this helper when it
    // fails, not the calling test, and it needs a void function, which is why results come back
    // through captures as in held.
    void with(const std::function<void(Account&)>& deed) {
        ASSERT_TRUE(server->withWorld([&](World& world) { deed(*world.find(player->userId)); }));
    }
    int held(Currency currency) {
        int amount = 0;
        with([&](Account& account) { amount = balance(account, currency); });
        return amount;
    }
    void give(Currency currency, int amount) {
        with([&](Account& account) { setBalance(account, currency, amount); });
    }
    // Settling and clearing first makes sure the answer belongs to this request and not to an
    // earlier one of the same type. What arrives after the answer stays in the inbox until the
    // next ask, so tests can await the news that follows.
    template <class Answer, class Request>
    Answer ask(const Request& request) {
        player->settle();
        player->inbox.clear();
        return player->ask<Answer>(request);
    }
    // Pages count from 0, and the search text is sent whatever the kind, though by default it is
    // empty.
    MSG_RESP_RANKCONSORTIA list(MSG_REQUEST_RANKCONSORTIA::ListKind kind, std::string_view search = {}, int page = 0) {
        return ask<MSG_RESP_RANKCONSORTIA>(MSG_REQUEST_RANKCONSORTIA{.listKind = kind, .page = page, .search = search});
    }
    MSG_RESP_CONSORTIAMEMBER members(
        int guildId, MSG_REQUEST_CONSORTIAMEMBER::ListKind kind = MSG_REQUEST_CONSORTIAMEMBER::kMembers) {
        return ask<MSG_RESP_CONSORTIAMEMBER>(
            MSG_REQUEST_CONSORTIAMEMBER{.page = 0, .guildId = guildId, .listKind = kind});
    }
    // The asked power limit of 200000 is deliberately above what the server allows; the founding
    // test expects it back as 150000. Paying missing gold in gems must be requested, so by default
    // a short treasury is a refusal.
    MSG_RESP_CREATECONSORTIA create(std::string_view name, int banner = kPlainBanner, bool usesGems = false) {
        return ask<MSG_RESP_CREATECONSORTIA>(MSG_REQUEST_CREATECONSORTIA{.name = name,
                                                                         .proclamation = "We build.",
                                                                         .minPower = 200000,
                                                                         .bannerId = static_cast<uint8_t>(banner),
                                                                         .usesGems = usesGems});
    }
    // Looks through the first page of the ranking for the exact name, case included, and gives
    // kNoGuild when it is not there. It goes through ask, so it also empties the inbox.
    int guildNamed(std::string_view name) {
        const auto ranking = list(MSG_REQUEST_RANKCONSORTIA::kRanking);
        for (const MSG_RESP_RANKCONSORTIA_TEMP& entry : Received(ranking, ranking.entries, ranking.count))
            if (entry.name.view() == name) return entry.guildId;
        return kNoGuild;
    }
    // The guild record that the last answers carried, as a login would give it.
    MSG_RESP_CONSORTIAMYSELF recordAfterLogin() {
        restart();
        // The record is part of what a login sends, so it must be read here, before any ask clears
        // the inbox.
        return player->await<MSG_RESP_CONSORTIAMYSELF>();
    }

    // The order of these members matters: the server is built from the options and the client from
    // the server, and destruction runs in reverse, so the client never outlives its server. The
    // optionals let restart destroy and rebuild both in place.
    Options options = LocalServerOptions();
    std::optional<Server> server{options};
    std::optional<WireClient> player{*server};
    // Holds what the last login told the game and does not follow later changes, so tests restart
    // before they read it.
    MSG_DBSERVER_ROLEINFO role{};
};

TEST_F(ServerGuild, ListsTheFoundedGuildsRichestFirstAndFindsThemByPartOfTheName) {
    const auto ranking = list(MSG_REQUEST_RANKCONSORTIA::kRanking);
    // The answer repeats the kind asked for, which lets the game tell apart lists that share one
    // message: 0 for power, 2 for the ranking, 3 for a search.
    EXPECT_EQ(ranking.listKind, 2u);
    ASSERT_EQ(ranking.total, kFoundedGuilds);
    ASSERT_EQ(ranking.count, kFoundedGuilds);
    EXPECT_EQ(ranking.entries[0].name.view(), "Crimson Tide");
    EXPECT_EQ(ranking.entries[0].wealth, 16400);
    EXPECT_EQ(ranking.entries[0].members, 6);
    EXPECT_EQ(ranking.entries[0].maxMembers, 35);
    EXPECT_EQ(ranking.entries[0].minPower, 4000u);
    // Starts at 1 to compare each guild with the one before it; equal wealth is allowed. Ranks
    // count from 0, so the entry at index 1 carries rank 1.
    for (int i = 1; i < ranking.count; ++i) {
        EXPECT_GE(ranking.entries[i - 1].wealth, ranking.entries[i].wealth);
        EXPECT_EQ(ranking.entries[i].rank, i);
    }
    // The capitals and the missing first half show that a search ignores case and matches inside a
    // name.
    const auto found = list(MSG_REQUEST_RANKCONSORTIA::kSearch, "WATCH");
    EXPECT_EQ(found.listKind, 3u);
    ASSERT_EQ(found.count, 1);
    EXPECT_EQ(found.entries[0].name.view(), "Stonewatch");
    EXPECT_EQ(list(MSG_REQUEST_RANKCONSORTIA::kSearch, "nobody by that name").count, 0);
    EXPECT_EQ(list(MSG_REQUEST_RANKCONSORTIA::kSearch, "").count, 0) << "an empty search finds nothing";
    EXPECT_EQ(list(MSG_REQUEST_RANKCONSORTIA::kRanking, {}, 1).count, 0) << "a page past the end is empty";
    using enum MSG_REQUEST_RANKCONSORTIA::ListKind;
    // Multiplying the largest 32-bit page number by a page length would overflow, so the server
    // has to give an empty page without computing a wrapped start. "Stone" does match a guild, so
    // for the search it is the page, not the text, that leaves the answer empty.
    for (const auto kind : {kPower, kWealth, kRanking, kSearch})
        EXPECT_EQ(list(kind, "Stone", std::numeric_limits<int32_t>::max()).count, 0)
            << "the furthest page, kind " << kind;
}

TEST_F(ServerGuild, TheLeaderboardsRankByWealthOrByTheMembersPower) {
    give(Currency::Money, kCreatePrice);
    // The founder is the sole member, so this becomes the whole guild's power: 50000 against 32100
    // for Crimson Tide, enough for the first place.
    give(Currency::BattlePower, 50000);
    ASSERT_EQ(create("Hollow Oaks").result, 0u);
    const auto byPower = list(MSG_REQUEST_RANKCONSORTIA::kPower);
    EXPECT_EQ(byPower.listKind, 0u);
    ASSERT_EQ(byPower.count, kFoundedGuilds + 1);
    EXPECT_EQ(byPower.entries[0].name.view(), "Hollow Oaks");
    EXPECT_EQ(byPower.entries[0].power, 50000);
    EXPECT_EQ(byPower.entries[1].name.view(), "Crimson Tide");
    EXPECT_EQ(byPower.entries[1].power, 32100);
    EXPECT_EQ(byPower.entries[1].rank, 1);
    const auto byWealth = list(MSG_REQUEST_RANKCONSORTIA::kWealth);
    ASSERT_EQ(byWealth.count, kFoundedGuilds + 1);
    EXPECT_EQ(byWealth.entries[0].name.view(), "Crimson Tide");
    // A new guild has no wealth yet, so it stands last, at index 5 behind the five founded ones.
    EXPECT_EQ(byWealth.entries[kFoundedGuilds].name.view(), "Hollow Oaks");
}

TEST_F(ServerGuild, AGuildLedByNoPlayerTakesWhoeverIsStrongEnoughAndListsItsMembersLeaderFirst) {
    const int wardens = guildNamed("Ember Wardens");
    const int crimson = guildNamed("Crimson Tide");
    // Below the 4000 that Crimson Tide asks for, yet enough for Ember Wardens, so the two requests
    // differ only in the guild's own limit.
    give(Currency::BattlePower, 1000);
    EXPECT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = crimson}).result, 2u) << "too weak";
    EXPECT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    // The guild record follows the join's answer and has to be read before the next ask drops it.
    // Five members are the four founded ones and the player.
    const auto record = player->await<MSG_RESP_CONSORTIAMYSELF>();
    EXPECT_EQ(record.guildId, wardens);
    EXPECT_EQ(record.members, 5);
    EXPECT_EQ(record.leaderName.view(), "Brannoc");
    EXPECT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = crimson}).result, 4u)
        << "in one already";

    const auto page = members(wardens);
    EXPECT_EQ(page.total, 5u);
    EXPECT_EQ(page.guildId, wardens);
    ASSERT_EQ(page.count, 5);
    EXPECT_EQ(page.entries[0].name.view(), "Brannoc");
    EXPECT_EQ(page.entries[0].job, CONSORTIA_LEADER);
    EXPECT_EQ(page.entries[1].name.view(), "Ilse Marrow");
    EXPECT_EQ(page.entries[2].name.view(), "Wren");
    // Third of five, so a newcomer is not simply put at the end of the list.
    EXPECT_EQ(page.entries[2].power, 1000);

    EXPECT_EQ(
        ask<MSG_RESP_CONSORTIADELMEMBER>(MSG_REQUEST_CONSORTIADELMEMBER{.memberId = page.entries[0].userId}).reason, 3u)
        << "a member expels nobody";
    // Naming oneself in the expel request means leaving: reason 0 for a plain member, while a
    // leader who does so disbands the guild.
    EXPECT_EQ(ask<MSG_RESP_CONSORTIADELMEMBER>(MSG_REQUEST_CONSORTIADELMEMBER{.memberId = player->userId}).reason, 0u);
    EXPECT_EQ(player->await<MSG_RESP_CONSORTIACHATBRO>().kind, CHATBRO_LEFT);
    // Leaving starts a wait of 3600 seconds before the next join, even into the same guild, and
    // the answer says how many seconds remain.
    const auto again = ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens});
    EXPECT_EQ(again.result, 3u) << "too soon after leaving";
    EXPECT_EQ(again.cooldownSeconds, 3600);
    EXPECT_EQ(members(wardens).total, 4u);
}

TEST_F(ServerGuild, FoundingCostsTheTablesPriceAndRefusesWhatCannotBe) {
    // One gold short. The gems would cover it, but create does not offer them here, so the
    // founding is refused.
    give(Currency::Money, kCreatePrice - 1);
    give(Currency::Credit, 100);
    EXPECT_EQ(create("Hollow Oaks").result, 7u) << "too poor";
    // The 50 over the price make the later check exact: a founding must leave 50, and a refusal
    // must leave everything.
    give(Currency::Money, kCreatePrice + 50);
    EXPECT_EQ(create("stonewatch").result, 1u) << "taken, whatever the case";
    EXPECT_EQ(create("").result, 2u);
    // Seventeen characters, counting the space, are too long for a name; an empty one gets the
    // same result.
    EXPECT_EQ(create("Seventeen letters").result, 2u);
    EXPECT_EQ(create("Hollow Oaks", kPricedBanner).result, 7u) << "the banner's gems are missing";
    // None of the refusals above may have taken gold, not even the one that failed only on the
    // banner's gems.
    EXPECT_EQ(held(Currency::Money), kCreatePrice + 50);
    const auto made = create("Hollow Oaks");
    ASSERT_EQ(made.result, 0u);
    EXPECT_EQ(made.name.view(), "Hollow Oaks");
    EXPECT_EQ(held(Currency::Money), 50);
    // With 50 gold left this would also be too poor, but the answer is 3 and not 7, so belonging
    // to a guild is checked before the price.
    EXPECT_EQ(create("Second Home").result, 3u);

    // Read after a restart, so these values come from what the server saved and not from its
    // memory.
    const auto record = recordAfterLogin();
    EXPECT_EQ(record.guildId, made.guildId);
    EXPECT_EQ(record.leaderId, player->userId);
    EXPECT_EQ(record.leaderName.view(), "Wren");
    EXPECT_EQ(record.joinCondition, 150000) << "the limit is clamped";
    EXPECT_EQ(record.bannerId, kPlainBanner);
    EXPECT_EQ(record.maxMembers, 20);
    EXPECT_EQ(list(MSG_REQUEST_RANKCONSORTIA::kRanking).total, kFoundedGuilds + 1);
}

TEST_F(ServerGuild, AGuildAlwaysFliesABannerOfTheTable) {
    constexpr int kFoundersBanner = 37;  // the founding form's first offer
    constexpr int kUnknownBanner = 200;
    give(Currency::Money, kCreatePrice);
    // Banner 0 stands for no choice, and the server fills in the founders' banner instead of
    // refusing.
    const auto made = create("Hollow Oaks", 0);
    ASSERT_EQ(made.result, 0u);
    EXPECT_EQ(made.bannerId, kFoundersBanner) << "a founding that picked none";
    // The edit is still answered as saved, because the proclamation is accepted; only the unknown
    // banner is dropped. The search below therefore reads the banner back instead of relying on
    // the result.
    player->send(MSG_REQUEST_EDITCONSORTIA{.bannerId = kUnknownBanner, .proclamation = "We build."});
    EXPECT_EQ(player->await<MSG_RESP_EDITCONSORTIA>().result, MSG_RESP_EDITCONSORTIA::kSaved);
    const auto found = list(MSG_REQUEST_RANKCONSORTIA::kSearch, "Hollow");
    ASSERT_EQ(found.count, 1);
    EXPECT_EQ(found.entries[0].bannerId, kFoundersBanner) << "an unknown banner is none to change to";
}

// The first treasuries hold less gold than a guild costs: what they lack is paid in gems once the player agrees.
TEST_F(ServerGuild, GoldBeyondWhatTheTreasuryHoldsIsPaidInGemsWhenAsked) {
    give(Currency::Money, 10'000);
    give(Currency::Credit, 100);
    EXPECT_EQ(create("Hollow Oaks").result, 7u) << "not asked to pay in gems";
    EXPECT_EQ(held(Currency::Credit), 100);
    // The price is 20,000 and the treasury holds 10,000, so 10,000 gold is missing. Five gems pay
    // for it, which is 2,000 gold a gem, and 100 - 5 leaves 95.
    ASSERT_EQ(create("Hollow Oaks", kPlainBanner, true).result, 0u);
    EXPECT_EQ(held(Currency::Money), 0);
    EXPECT_EQ(held(Currency::Credit), 95) << "10,000 gold for 5 gems";
}

// One gem short of the five needed. The founding is all or nothing: neither the gold nor the gems
// may be touched when their sum does not reach the price.
TEST_F(ServerGuild, TooFewGemsForTheMissingGoldFoundNothing) {
    give(Currency::Money, 10'000);
    give(Currency::Credit, 4);
    EXPECT_EQ(create("Hollow Oaks", kPlainBanner, true).result, 7u);
    EXPECT_EQ(held(Currency::Money), 10'000);
    EXPECT_EQ(held(Currency::Credit), 4);
}

TEST_F(ServerGuild, DonationsFillTheFundsThatPayForLevelsAndResearchAndAllIsKept) {
    give(Currency::Money, kCreatePrice);
    const int guildId = create("Hollow Oaks").guildId;
    give(Currency::HeroClip, 3000);
    // More than the 3000 held, so it must be refused whole. Had it been cut down to what is held,
    // nothing would be left for the second gift, which leaves 3000 - 2500 = 500.
    player->send(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroClipGift, .amount = 5000});
    player->send(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroClipGift, .amount = 2500});
    // Gifts are sent without waiting for an answer, so both must be handled before the balance is
    // read.
    player->settle();
    EXPECT_EQ(held(Currency::HeroClip), 500) << "more than held is refused";
    const auto donors = members(guildId, MSG_REQUEST_CONSORTIAMEMBER::kDonations);
    ASSERT_EQ(donors.count, 1);
    EXPECT_EQ(donors.entries[0].clipsDonated, 2500);

    player->send(MSG_REQUEST_CONSORTIAUPGRADE{.kind = MSG_REQUEST_CONSORTIAUPGRADE::kLevel, .buffId = 0});
    // A gift brings the same type of news, but the members request above cleared the inbox, so the
    // next one is the level-up.
    const auto levelled = player->await<MSG_RESP_CONSORTIACHATBRO>();
    EXPECT_EQ(levelled.kind, CHATBRO_LEVEL_UP);
    // Levels count from 0 on the wire, so the step to the second level reads 1. The funds fall
    // from 2500 to 500.
    EXPECT_EQ(levelled.level, 1);
    EXPECT_EQ(levelled.funds, 2500 - kFirstLevelPrice);

    // Kind 0 is the guild buying a research out of its funds, here for 100, which takes them from
    // 500 to 400.
    const auto bought = ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 0, .buffId = kDeepPockets, .count = 5});
    EXPECT_EQ(bought.result, MSG_RESP_BUYBUFFER::Result::Bought);
    EXPECT_EQ(bought.amount, 5u);
    EXPECT_EQ(ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 0, .buffId = 21, .count = 5}).result,
              MSG_RESP_BUYBUFFER::Result::SoldOut)
        << "one research on sale at a time";
    // A refused upgrade is answered with the guild's whole record, so the game can correct what it
    // shows; hence the different answer type.
    const auto refused = ask<MSG_RESP_CONSORTIAMYSELF>(
        MSG_REQUEST_CONSORTIAUPGRADE{.kind = MSG_REQUEST_CONSORTIAUPGRADE::kResearch, .buffId = kDeepPockets});
    EXPECT_EQ(refused.funds, 2500 - kFirstLevelPrice - 100) << "refused, the guild's record is restated";
    EXPECT_EQ(refused.buffIds[0], kDeepPockets);

    // One guild coin was earned for each clip given. The 2100 that the guild has spent since come
    // out of its funds and not out of this balance.
    EXPECT_EQ(held(Currency::GuildMoney), 2500) << "the giver's own guild wealth, which the guild's spending leaves";

    // This call restarts the server, which is what makes the balance and the role record below
    // proof of saving.
    const auto record = recordAfterLogin();
    EXPECT_EQ(held(Currency::GuildMoney), 2500) << "kept with the account";
    EXPECT_EQ(role.guildMoney, 2500) << "and told at the login";
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.maxMembers, 25);
    EXPECT_EQ(record.funds, 2500 - kFirstLevelPrice - 100) << "the upgrade of the research was too dear";
    ASSERT_EQ(record.buffCount, 1);
    EXPECT_EQ(record.buffIds[0], kDeepPockets);
    EXPECT_EQ(members(guildId, MSG_REQUEST_CONSORTIAMEMBER::kDonations).entries[0].clipsDonated, 2500);
}

TEST_F(ServerGuild, AMembersOwnGuildWealthGoesWithHimFromGuildToGuild) {
    give(Currency::BattlePower, 1000);
    const int wardens = guildNamed("Ember Wardens");
    ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    const int funds = player->await<MSG_RESP_CONSORTIAMYSELF>().funds;
    EXPECT_EQ(held(Currency::GuildMoney), 0) << "a newcomer has given nothing yet, whatever the guild holds";
    give(Currency::HeroClip, 40);
    player->settle();
    // Dropping earlier news makes sure the await below finds the gift's own announcement and not
    // one from the join.
    player->inbox.clear();
    player->send(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroClipGift, .amount = 40});
    const auto news = player->await<MSG_RESP_CONSORTIACHATBRO>();
    EXPECT_EQ(news.funds, funds + 40);
    EXPECT_EQ(held(Currency::GuildMoney), 40);
    EXPECT_EQ(held(Currency::GuildPoints), 40);

    ASSERT_EQ(ask<MSG_RESP_CONSORTIADELMEMBER>(MSG_REQUEST_CONSORTIADELMEMBER{.memberId = player->userId}).reason, 0u);
    EXPECT_EQ(held(Currency::GuildMoney), 40) << "leaving keeps it";
    // A day is well past the hour that must pass between leaving one guild and joining the next.
    server->setTime(server->now() + kSecondsPerDay);
    const int crimson = guildNamed("Crimson Tide");
    // Crimson Tide asks for 4000, so the 1000 that was enough for the first guild would be
    // refused.
    give(Currency::BattlePower, 5000);
    ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = crimson}).result, 0u);
    restart();
    EXPECT_EQ(held(Currency::GuildMoney), 40) << "in the next guild, after a restart";
    EXPECT_EQ(role.guildMoney, 40);
}

// A game that counts fewer charges than it holds asks for more than the guild house keeps; the server counts them, and
// keeps them with the account through a restart until a battle uses one.
TEST_F(ServerGuild, AMembersBuffChargesAreCountedAndKeptByTheServer) {
    constexpr int kRoom = 20;          // a level-1 guild house's space
    constexpr int kChargesOnSale = 5;  // a research bought gives the members five
    constexpr int kChargePrice = 20;
    constexpr int kBuffUsed = 3;
    give(Currency::Money, kCreatePrice);
    ASSERT_EQ(create("Hollow Oaks").result, 0u);
    // The room for charges comes from the guild house, so it must stand before the first purchase.
    with([](Account& account) { city::addBuilding(account, {.baseId = kGuildHouse, .level = 1}); });
    // The gift feeds two purses with 1000 each. The guild's funds pay five researches at 100, and
    // the member's own guild wealth pays 21 charges at 20, so neither runs dry before the room
    // does.
    give(Currency::HeroClip, 1000);
    player->send(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroClipGift, .amount = 1000});
    // Kind 1 is a member buying a charge for himself, paid from his own guild wealth, and kind 0
    // below is the guild putting charges on sale.
    auto buyCharge = [&] {
        return ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 1, .buffId = kDeepPockets, .count = 1}).result;
    };
    auto restock = [&] {
        ASSERT_EQ(ask<MSG_RESP_BUYBUFFER>(MSG_REQUEST_BUYBUFFER{.kind = 0, .buffId = kDeepPockets, .count = 5}).result,
                  MSG_RESP_BUYBUFFER::Result::Bought);
    };
    // Buys 19 charges, one short of the room, with a new batch of five at charges 0, 5, 10 and 15.
    // The last batch still holds one, which the purchase after the loop takes.
    for (int charge = 0; charge < kRoom - 1; ++charge) {
        if (charge % kChargesOnSale == 0) restock();
        ASSERT_EQ(buyCharge(), MSG_RESP_BUYBUFFER::Result::Bought) << charge;
    }
    // Noted before the last charge that fits, so the later check allows for exactly one price and
    // would show a second.
    const int wealth = held(Currency::GuildMoney);
    EXPECT_EQ(buyCharge(), MSG_RESP_BUYBUFFER::Result::Bought) << "the last that fits";
    // All twenty charges put on sale are bought by now. Without a new batch the next refusal could
    // be for want of stock instead of want of room.
    restock();
    EXPECT_EQ(buyCharge(), MSG_RESP_BUYBUFFER::Result::NoRoom) << "past the room, whatever the game counted";
    const auto restated = player->await<MSG_RESP_BUYBUFFERINFO>();
    EXPECT_EQ(restated.heldIds[0], kDeepPockets);
    EXPECT_EQ(restated.heldCounts[0], kRoom) << "the game hears what it holds";
    EXPECT_EQ(held(Currency::GuildMoney), wealth - kChargePrice) << "the refused charge is not paid";

    restart();
    EXPECT_EQ(role.guildBuffIds[0], kDeepPockets) << "told at the login";
    EXPECT_EQ(role.guildBuffCounts[0], kRoom);
    player->send(MSG_REQUEST_BATTLELOSING{.extra = -1, .kind = kBuffUsed, .unitId = kDeepPockets});
    // The battle report has no answer to wait for, so it must be handled before the restart takes
    // the server down.
    player->settle();
    restart();
    EXPECT_EQ(role.guildBuffCounts[0], kRoom - 1) << "a battle used one";
    const auto offer = ask<MSG_RESP_BUYBUFFERINFO>(MSG_REQUEST_BUYBUFFERINFO{});
    EXPECT_EQ(offer.heldIds[0], kDeepPockets);
    EXPECT_EQ(offer.heldCounts[0], kRoom - 1) << "and as the buff shop opens";
    EXPECT_EQ(buyCharge(), MSG_RESP_BUYBUFFER::Result::Bought) << "room again";

    // The player leads this guild, so leaving it disbands it, and the charges held go too.
    ASSERT_EQ(ask<MSG_RESP_CONSORTIADELMEMBER>(MSG_REQUEST_CONSORTIADELMEMBER{.memberId = player->userId}).reason,
              MSG_RESP_CONSORTIADELMEMBER::kDisbanded);
    EXPECT_EQ(ask<MSG_RESP_BUYBUFFERINFO>(MSG_REQUEST_BUYBUFFERINFO{}).heldIds[0], 0) << "they go with the guild";
}

TEST_F(ServerGuild, AnAccountSavedWhenItsWealthCopiedTheFundsKeepsWhatItGave) {
    give(Currency::BattlePower, 1000);
    const int wardens = guildNamed("Ember Wardens");
    ASSERT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    give(Currency::HeroClip, 30);
    player->send(MSG_REQUEST_CONSORTIAPRESENT{.kind = kHeroClipGift, .amount = 30});
    player->settle();
    // As such an account was saved: its guild money the guild's funds, and its membership without the mark.
    give(Currency::GuildMoney, 9000);
    // Client and server are gone before the accounts file is opened, so nothing else works on it
    // while the test edits it. These are the steps of restart, taken apart to fit the edit in
    // between.
    player.reset();
    server.reset();
    {
        // The block closes the database before the new server opens the same file.
        Database database(options.data / "accounts.db");
        std::vector<Database::Record> records = database.readAll();
        std::erase_if(records, [](const Database::Record& record) { return record.key != "guildMembership"; });
        // Guards the setup: with no membership record found, nothing would be edited and the old
        // form would not be tested.
        ASSERT_FALSE(records.empty());
        for (Database::Record& record : records) record.value.removeMember("ownWealth");
        database.write(records);
    }
    server.emplace(options);
    player.emplace(*server);
    logIn();
    // Without the mark the stored 9000 is not believed, and the balance is rebuilt from the
    // member's recorded gift of 30.
    EXPECT_EQ(held(Currency::GuildMoney), 30) << "what the member gave";
    EXPECT_EQ(role.guildMoney, 30);
}

TEST_F(ServerGuild, AidGrowsEachDayAndIsPaidOnce) {
    give(Currency::BattlePower, 1000);
    const int wardens = guildNamed("Ember Wardens");
    EXPECT_EQ(ask<MSG_RESP_JOINCONSORTIA>(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens}).result, 0u);
    EXPECT_EQ(player->await<MSG_RESP_CONSORTIAMYSELF>().level, 1);
    EXPECT_EQ(ask<MSG_RESP_STORGE_MONEY>(MSG_REQUEST_STORGEMONEY{}).storage, 0u);
    // Aid grows with the server's clock, so moving it one day brings a full day's amount without
    // waiting.
    server->setTime(server->now() + kSecondsPerDay);
    player->settle();
    EXPECT_EQ(ask<MSG_RESP_STORGE_MONEY>(MSG_REQUEST_STORGEMONEY{}).storage, 600u) << "a level 2 guild";
    const int money = held(Currency::Money);
    const auto paid = ask<MSG_RESP_GET_STORGE_MONEY>(MSG_REQUEST_GETSTORGEMONEY{});
    EXPECT_EQ(paid.storage, 0u);
    // The answer carries the new total of gold and not the sum paid, so claiming again with an
    // empty store returns the same number.
    EXPECT_EQ(static_cast<int>(paid.money), held(Currency::Money));
    EXPECT_EQ(held(Currency::Money), money + 600);
    EXPECT_EQ(ask<MSG_RESP_GET_STORGE_MONEY>(MSG_REQUEST_GETSTORGEMONEY{}).money, paid.money);
}

}  // namespace
}  // namespace server

namespace server {
namespace {

TEST_F(ServerGuild, ALeaderAloneDisbandsTheGuildAndTheOthersStay) {
    give(Currency::Money, kCreatePrice);
    const int guildId = create("Hollow Oaks").guildId;
    ASSERT_EQ(list(MSG_REQUEST_RANKCONSORTIA::kRanking).total, kFoundedGuilds + 1);
    // The same request that lets a member leave ends the guild when its leader sends it, and
    // reason 4 tells the game so.
    EXPECT_EQ(ask<MSG_RESP_CONSORTIADELMEMBER>(MSG_REQUEST_CONSORTIADELMEMBER{.memberId = player->userId}).reason, 4u);
    EXPECT_EQ(list(MSG_REQUEST_RANKCONSORTIA::kRanking).total, kFoundedGuilds);
    EXPECT_EQ(members(guildId).total, 0u);
    // Compares the id found through the ranking with the one found through the search, so both
    // lists must still agree after the removal.
    EXPECT_EQ(guildNamed("Ember Wardens"), list(MSG_REQUEST_RANKCONSORTIA::kSearch, "Ember").entries[0].guildId)
        << "the other guilds stay as they were";
    // The login sends a guild record even to a player without a guild, with kNoGuild as its id.
    EXPECT_EQ(recordAfterLogin().guildId, kNoGuild);
}

}  // namespace
}  // namespace server
