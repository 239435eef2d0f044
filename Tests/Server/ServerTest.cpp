#include "Server/Server.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <utility>

#include "App/Format.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Instance.h"
#include "Net/Messages/Mail.h"
#include "Net/Messages/Racing.h"
#include "Server/Database.h"
#include "Server/Feature.h"
#include "Server/Features/Wallet.h"
#include "Server/Orchard.h"
#include "Support/Hex.h"
#include "Support/Paths.h"
#include "Support/WireClient.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

void plant(Account& account, const PlantRequest& request) {
    if (!spend(account, Currency::Credit, request.price)) return account.send(PlantAnswer{.refused = 1});
    Orchard& orchard = account.state<Orchard>();
    orchard.seeds.push_back(request.seed);
    orchard.ripeAt = account.now() + Orchard::kGrowingSeconds;
    account.send(PlantAnswer{});
    if (request.seed < 0) throw std::runtime_error("bad seed");
}

void ripen(Account& account) {
    const Orchard& growing = std::as_const(account).state<Orchard>();
    if (!growing.ripeAt || *growing.ripeAt > account.now()) return;
    Orchard& orchard = account.state<Orchard>();
    orchard.ripeAt.reset();
    ++orchard.harvests;
    account.send(RipeNotice{});
}

const auto kOrchard =
    Feature().handles(plant).onTime(ripen).onNewDay([](Account& account) { ++account.state<Orchard>().days; });

class LocalServer : public testing::Test {
protected:
    Orchard orchard() {
        Orchard copy;
        server.withWorld([&](World& world) { copy = world.find(player.userId)->state<Orchard>(); });
        return copy;
    }

    MSG_RESP_WEAKNETLOGIN relogIn(const LinkKey& key) {
        player.connect();
        player.sendPlain(BytesOf(Stamped(MSG_REQUEST_WEAKNETLOGIN{.userId = player.userId, .linkKey = key})));
        return player.await<MSG_RESP_WEAKNETLOGIN>();
    }

    void pass(Time seconds) {
        server.setTime(server.now() + seconds);
        server.poll();
    }

    Server server{LocalServerOptions()};
    WireClient player{server};
};

TEST_F(LocalServer, EndsTheLoginWithTheRoleRecord) {
    const auto role = player.logInAsGuest();
    EXPECT_EQ(role.userId, player.userId);
    EXPECT_EQ(role.serverTimeLong, server.now());
    EXPECT_EQ(role.serverTimeShort, 12 * 3600);
    EXPECT_EQ(player.await<MSG_RESP_CONSORTIAMYSELF>().guildId, -1);
    player.inbox.clear();
    player.settle();
    EXPECT_THAT(player.inboxIds(), IsEmpty());
}

TEST_F(LocalServer, RefusesWrongSignatureKeyAndTicket) {
    EXPECT_FALSE(player.signUp("device", "another signing key"));
    ASSERT_TRUE(player.signUp());
    WireClient thief(server);
    ASSERT_TRUE(thief.signUp("other device"));
    for (const std::string& key : {thief.accessKey, std::string()}) {
        thief.connect();
        thief.sendPlain(BytesOf(Stamped(MSG_REQUEST_LOGINSERVER{.userId = player.userId, .accessKey = key})));
        EXPECT_EQ(thief.await<MSG_CLIENT_LOGINTOLRESP>().result, 1);
    }

    LoginTicket ticket = player.fetchTicket();
    EXPECT_EQ(player.presentTicket(thief.fetchTicket()), MSG_RESP_GAMESERVERLOGIN::Result::BadTicket);
    EXPECT_EQ(player.presentTicket(ticket), MSG_RESP_GAMESERVERLOGIN::Result::Accepted);
    const LinkKey firstKey = player.linkKey;
    EXPECT_EQ(player.presentTicket(ticket), MSG_RESP_GAMESERVERLOGIN::Result::BadTicket) << "used before";
    ticket = player.fetchTicket();
    pass(61);
    EXPECT_EQ(player.presentTicket(ticket), MSG_RESP_GAMESERVERLOGIN::Result::BadTicket) << "expired";

    player.presentTicket(player.fetchTicket());
    EXPECT_NE(player.linkKey, firstKey);
    player.sendPlain(BytesOf(Stamped(MSG_REQUEST_ENTERGAME{.userId = player.userId})));
    player.await<MSG_RESP_CONNECTCLOSE>();
    EXPECT_THAT(player.inboxIds(), IsEmpty()) << "nothing for a client without the link key";
}

TEST_F(LocalServer, TakesASessionUpAgainOnlyWithItsLinkKey) {
    player.logInAsGuest();
    player.ask<PlantAnswer>(PlantRequest{});
    pass(Orchard::kGrowingSeconds - 1);
    EXPECT_NE(relogIn({}).result, 0u);
    pass(1);

    const auto accepted = relogIn(player.linkKey);
    EXPECT_EQ(accepted.result, 0u);
    EXPECT_EQ(accepted.lastSequence, 2);
    EXPECT_NO_THROW(player.await<RipeNotice>()) << "held back while there was no connection";

    player.connect();
    server.poll(std::chrono::seconds(1));
    pass(121);
    EXPECT_NE(relogIn(player.linkKey).result, 0u);
}

TEST_F(LocalServer, ASecondLoginEndsTheFirst) {
    player.logInAsGuest("phone,tablet");
    WireClient second(server);
    EXPECT_EQ(second.logInAsGuest("tablet").userId, player.userId);
    EXPECT_NO_THROW(player.await<MSG_RESP_CONNECTCLOSE>());
}

TEST_F(LocalServer, ChecksNames) {
    WireClient other(server);
    other.logInAsGuest("other");
    other.ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = "Ada"});
    player.logInAsGuest();
    const std::pair<const char*, NameResult> tries[] = {
        {"", NameResult::Refused},     {"a\nb", NameResult::Refused},
        {"\xD8", NameResult::Refused}, {"seventeen letters", NameResult::TooLong},
        {"Ada", NameResult::Taken},    {"حارس القلعة", NameResult::Accepted},
        {"Bea", NameResult::Refused}};
    for (const auto& [name, expected] : tries) {
        EXPECT_EQ(player.ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = name}).result, expected) << name;
    }
    EXPECT_EQ(player.logIn().name.view(), "حارس القلعة");
}

TEST_F(LocalServer, AnnouncesABalanceAfterTheAnswerAndNeverOverdraws) {
    const int gems = player.logInAsGuest().credit;
    player.inbox.clear();
    for (const int price : {gems + 1, -5}) {
        EXPECT_EQ(player.ask<PlantAnswer>(PlantRequest{.price = price}).refused, 1);
        EXPECT_EQ(player.await<MSG_RESP_UPDATEMONEY>().value, gems);
    }
    player.send(PlantRequest{.price = 30});
    player.settle();
    ASSERT_THAT(player.inboxIds(), ElementsAre(PlantAnswer::kId, 1006));
    EXPECT_EQ(player.await<MSG_RESP_UPDATEMONEY>().value, gems - 30);

    server.withWorld([&](World& world) {
        Account& account = *world.find(player.userId);
        EXPECT_FALSE(spend(account, {{Currency::Credit, 1}, {Currency::RainbowStone, 1}}));
        EXPECT_EQ(earn(account, Currency::Credit, 100, gems), 30);
    });
}

TEST_F(LocalServer, AFailingHandlerLeavesNoTrace) {
    const int gems = player.logInAsGuest().credit;
    player.send(PlantRequest{.seed = -1, .price = 10});
    player.await<MSG_RESP_CONNECTCLOSE>();
    EXPECT_THAT(player.inboxIds(), Not(Contains(PlantAnswer::kId)));
    EXPECT_EQ(player.logIn().credit, gems);
    EXPECT_THAT(orchard().seeds, IsEmpty());
}

TEST_F(LocalServer, JobsAndDaysPassWhileThePlayerIsAway) {
    player.logInAsGuest();
    player.ask<PlantAnswer>(PlantRequest{});
    player.connect();
    server.poll(std::chrono::seconds(1));
    pass(121);
    pass(3 * kSecondsPerDay);

    player.logIn();
    EXPECT_THAT(player.inboxIds(), Not(Contains(RipeNotice::kId)));
    EXPECT_EQ(orchard().harvests, 1);
    EXPECT_EQ(orchard().days, 1);
    pass(kSecondsPerDay);
    EXPECT_EQ(player.await<MSG_RESP_INITDAILYDATA>().timeLong, server.now());
    EXPECT_EQ(orchard().days, 2);
}

// The second's pass takes the online players a few at a time, so that no turn waits for all of them, and reaches
// every one of them without a request of theirs.
TEST_F(LocalServer, TheSecondsPassReachesEveryOnlinePlayerAFewAtATime) {
    constexpr int kPlayers = 40;
    std::vector<std::unique_ptr<WireClient>> players;
    for (int number = 0; number < kPlayers; ++number) {
        WireClient& planter = *players.emplace_back(std::make_unique<WireClient>(server));
        planter.logInAsGuest(Format("planter %d", number));
        planter.ask<PlantAnswer>(PlantRequest{});
        planter.inbox.clear();
    }
    const auto ripe = [&] {
        return std::ranges::count_if(players, [](const std::unique_ptr<WireClient>& planter) {
            planter->pickArrived();
            return std::ranges::count(planter->inboxIds(), RipeNotice::kId) == 1;
        });
    };
    pass(Orchard::kGrowingSeconds);
    EXPECT_GT(ripe(), 0);
    EXPECT_LT(ripe(), kPlayers);
    for (int turn = 0; turn < kPlayers; ++turn) server.poll();
    EXPECT_EQ(ripe(), kPlayers);
}

// Every feature's hooks look at an idle player and at the world each second; only what is due may be written back. A
// player who is here costs nothing more: the world's one record of the last second with anyone here is all it writes.
TEST_F(LocalServer, AQuietSecondWritesNothing) {
    player.logInAsGuest();
    player.ask<PlantAnswer>(PlantRequest{});
    // A player who has been to the modes whose attempts come back on the clock.
    player.ask<MSG_RESP_RACINGINFO3>(MSG_REQUEST_RACINGINFO{});
    player.ask<MSG_RESP_HERO_INVADE_INFO>(MSG_REQUEST_HEROBATTLEINFO{});
    pass(1);
    for (int second = 0; second < 3; ++second) {
        pass(1);
        server.withWorld([](World& world) {
            EXPECT_THAT(world.idleWrites(), IsEmpty());
            EXPECT_THAT(world.writes(), ElementsAre("0/sighting"));
        });
    }
    pass(Orchard::kGrowingSeconds);
    EXPECT_EQ(orchard().harvests, 1) << "what is due still happens";
}

// A guest who played on a server that has stopped since: the keys to log in with again, and the second at which the
// server stopped.
struct StoppedGuest {
    int64_t userId = 0;
    std::string accessKey;
    Time stoppedAt = 0;

    WireClient backOn(Server& server) const {
        WireClient back(server);
        back.userId = userId;
        back.accessKey = accessKey;
        return back;
    }
};

// A guest logs in on a server of these options and `play`s, and the server stops while the guest is still there.
StoppedGuest PlayUntilTheServerStops(const Options& options, const std::function<void(Server&, WireClient&)>& play) {
    Server first(options);
    WireClient player(first);
    player.logInAsGuest();
    play(first, player);
    return {.userId = player.userId, .accessKey = player.accessKey, .stoppedAt = first.now()};
}

// The local game's server stops with its window, while the player is here. Running again, it knows the last second at
// which the player was here: the absence and the rivals' raids count from then, not from the login.
TEST(ServerRestart, APlayerHereWhenTheServerStoppedLeftAtItsLastSecond) {
    Options options = LocalServerOptions();
    options.rivalRaidSeconds = 600;
    const StoppedGuest before = PlayUntilTheServerStops(options, [](Server& first, WireClient& player) {
        first.withWorld([&](World& world) { setBalance(*world.find(player.userId), Currency::Money, 1000); });
        first.setTime(first.now() + 3 * kSecondsPerDay);
        for (int second = 0; second < 30; ++second) {
            first.setTime(first.now() + 1);
            player.settle();
        }
    });
    const Time stoppedAt = before.stoppedAt;
    options.startTime = stoppedAt + 599;
    Server second(options);
    WireClient back = before.backOn(second);
    const MSG_DBSERVER_ROLEINFO role = back.logIn();
    EXPECT_EQ(role.daysAway, 0) << "away for 599 seconds, where the login was three days before";
    EXPECT_EQ(role.logoutTime, stoppedAt) << "the role record's last logout is the second the server stopped";
    back.settle();
    EXPECT_THAT(back.inboxIds(), Not(Contains(MSG_RESP_BATTLEEMAILNOTICE::kId))) << "no raid within 600 seconds";
    second.withWorld([&](World& world) { EXPECT_EQ(balance(*world.find(back.userId), Currency::Money), 1000); });

    // What is due still comes, a whole interval after the player leaves.
    back.connect();
    second.poll(std::chrono::seconds(1));
    second.setTime(second.now() + 121);
    second.poll();  // the session is over
    const Time sessionOver = second.now();
    second.setTime(second.now() + 600);
    EXPECT_EQ(back.logIn().logoutTime, sessionOver) << "and the next, from the session's own end";
    back.settle();
    EXPECT_THAT(back.inboxIds(), Contains(MSG_RESP_BATTLEEMAILNOTICE::kId)) << "a raid a whole interval after";
}

// The first second after the restart fails and is put back: the players who were here when the server stopped are
// still known to have left then, as the stored record says, and not at the login of the session before.
TEST(ServerRestart, AFirstSecondThatIsPutBackLeavesTheLastRunToBeSettledAgain) {
    Options options = LocalServerOptions();
    const StoppedGuest before = PlayUntilTheServerStops(options, [](Server& first, WireClient& player) {
        first.setTime(first.now() + kSecondsPerDay);
        first.poll();
        player.settle();
    });
    const Time stoppedAt = before.stoppedAt;
    options.startTime = stoppedAt + 60;
    Server second(options);
    const bool kept = second.withWorld([](World& world) {
        world.passTime();
        throw std::runtime_error("the disk is full");
    });
    EXPECT_FALSE(kept);
    EXPECT_EQ(before.backOn(second).logIn().logoutTime, stoppedAt);
}

TEST_F(LocalServer, DropsOnlyTheClientThatSendsRubbish) {
    player.logInAsGuest();
    WireClient vandal(server);
    std::mt19937 dice(1);
    for (const char* opening : {"0300 f601", "0104 f601", "0400 0000", "0800 eb03 @8", "0500 f601 00"}) {
        vandal.connect();
        vandal.sendPlain(Hex(opening));
        EXPECT_NO_THROW(vandal.await<MSG_RESP_CONNECTCLOSE>()) << opening;
    }
    vandal.logInAsGuest("vandal");
    for (int piece = 0; piece < 200; ++piece) {
        std::vector<uint8_t> noise(1 + dice() % 40);
        std::ranges::generate(noise, std::ref(dice));
        vandal.sendPlain(noise);
        server.poll();
    }
    EXPECT_NO_THROW(vandal.await<MSG_RESP_CONNECTCLOSE>());
    EXPECT_NO_THROW(player.settle());
}

TEST(ServerStart, ReportsAnUnknownRequestAndDoesNotAnswerIt) {
    std::vector<uint16_t> unknown;
    Options options = LocalServerOptions();
    options.onUnknownRequest = [&](uint16_t id) { unknown.push_back(id); };
    Server server(options);
    WireClient player(server);
    player.logInAsGuest();
    player.inbox.clear();
    player.sendPlain(Hex("0800 0f27 @8"));
    player.settle();
    EXPECT_THAT(unknown, ElementsAre(9999));
    EXPECT_THAT(player.inboxIds(), IsEmpty());
}

// So that the server cases of one process pass in any order.
TEST(ServerStart, EachTestServerOfAProcessBeginsWithoutTheLastOnesAccounts) {
    {
        Server first(LocalServerOptions());
        WireClient player(first);
        player.logInAsGuest();
        ASSERT_EQ(player.ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = "Ada"}).result, NameResult::Accepted);
        EXPECT_EQ(player.logIn().name.view(), "Ada");
    }
    Server second(LocalServerOptions());
    WireClient player(second);
    EXPECT_EQ(player.logInAsGuest().name.view(), "") << "the same device is a new guest";
}

TEST(ServerStart, SaysWhatIsInUseAndLeavesAnUnreadableDatabaseAlone) {
    const auto failsWith = [](const Options& options, const char* reason) {
        EXPECT_THAT([&] { Server second(options); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    };
    const Options options = LocalServerOptions();
    Server first(options);
    const auto webPort = static_cast<uint16_t>(std::stoi(first.webUrl().substr(first.webUrl().rfind(':') + 1)));
    failsWith(options, "locked");
    failsWith({.data = ScratchDir() / "second", .port = first.port()}, "cannot listen on port");
    failsWith({.data = ScratchDir() / "second", .webPort = webPort}, "cannot listen on web port");

    const std::string rubbish(5000, 'x');
    const auto file = WriteFile(ScratchDir() / "damaged/accounts.db", rubbish);
    failsWith({.data = file.parent_path()}, "cannot use the database");
    EXPECT_EQ(ReadFile(file), rubbish);
}

// A server stopped with players on both ports comes back on the same ports at once, though the connections it
// closed still wait out their time on them.
TEST(ServerStart, ComesBackOnTheSamePortsAtOnceAfterItStops) {
    const auto connectTo = [](uint16_t port) {
        const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return descriptor;
    };
    Options options = LocalServerOptions();
    uint16_t webPort = 0;
    std::vector<int> heldOpen;
    {
        Server first(options);
        webPort = static_cast<uint16_t>(std::stoi(first.webUrl().substr(first.webUrl().rfind(':') + 1)));
        options.port = first.port();
        options.webPort = webPort;
        WireClient player(first);
        player.logInAsGuest();
        WireClient other(first);
        other.logInAsGuest("another device");
        heldOpen = {connectTo(options.port), connectTo(webPort)};
        first.poll();
    }
    Server again(options);
    EXPECT_EQ(again.port(), options.port);
    EXPECT_THAT(again.webUrl(), EndsWith(":" + std::to_string(webPort)));
    WireClient player(again);
    EXPECT_NO_THROW(player.logInAsGuest());
    for (const int descriptor : heldOpen) close(descriptor);
}

TEST(ServerProgram, KeepsWhatItAnsweredWhenItIsKilled) {
    const Options options = LocalServerOptions();
    const std::string command =
        Format("echo $$; exec '%s' --resources '%s' --data '%s' --port 0 --web-port 0",
               (BuildDir() / "bin/emberhold-server").string(), options.resources.string(), options.data.string());
    FILE* output = popen(command.c_str(), "r");
    int process = 0;
    uint16_t port = 0;
    char webUrl[64];
    ASSERT_EQ(fscanf(output, "%d login 127.0.0.1:%hu web %63s", &process, &port, webUrl), 3);
    WireClient before(port, webUrl);
    EXPECT_NO_THROW({
        before.logInAsGuest();
        before.ask<MSG_RESP_CREATEROLE>(MSG_REQUEST_CREATEROLE{.name = "Ada"});
    });
    kill(process, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(pclose(output)));

    Server restarted(options);
    WireClient after(restarted);
    after.userId = before.userId;
    after.accessKey = before.accessKey;
    EXPECT_EQ(after.logIn().name.view(), "Ada");
    for (const auto& file : std::filesystem::directory_iterator(options.data)) {
        EXPECT_THAT(ReadFile(file), Not(HasSubstr(before.accessKey)));
    }
}

// Checkpoints run beside the writer, which never waits for one to find the log all copied: the log must start again
// all the same, and what was written last is what is read.
TEST(ServerDatabase, KeepsItsLogShortThoughTheWritingNeverPauses) {
    constexpr int kCheckpointPages = 10;
    constexpr int kWrites = 3000;
    constexpr int kOwners = 7;
    const std::filesystem::path file = ScratchDir() / "busy/accounts.db";
    {
        Database database(file, kCheckpointPages);
        for (int write = 0; write < kWrites; ++write) {
            Database::Record record{write % kOwners, "count", Json::Value(Json::objectValue)};
            record.value["written"] = write;
            database.write({&record, 1});
        }
        // Each write adds a page of 4 KiB to a log that never starts again.
        EXPECT_LT(std::filesystem::file_size(file.string() + "-wal"), kWrites / 2 * 4096);
    }
    std::vector<int> last(kOwners);
    for (const Database::Record& record : Database(file).readAll())
        last.at(record.owner) = record.value["written"].asInt();
    EXPECT_THAT(last, ElementsAre(2996, 2997, 2998, 2999, 2993, 2994, 2995));
}

// A process that forks while its server writes (as the journeys that fight a battle in a game of its own do) leaves
// the child no lock of the checkpoints' thread, which the child does not have: the child opens a database of its own.
TEST(ServerDatabase, AProcessForkedWhileCheckpointsRunOpensADatabaseOfItsOwn) {
    constexpr int kForks = 150;
    constexpr unsigned kChildSeconds = 10;  // a child that opens and writes a small database takes milliseconds
    const std::filesystem::path file = ScratchDir() / "forking/accounts.db";
    Database database(file, 1);  // a checkpoint after every write
    // The checkpoints' thread takes memory of the sanitizers' allocator as it starts, and a fork in that moment would
    // leave the child that allocator's lock held for good (the plain allocator takes its locks round a fork). The
    // server never forks, and the journeys fork beside a server only while its threads sleep; here the forks wait for
    // the thread's first checkpoint, which copies the log into the file, and then come while checkpoints run.
    const std::uintmax_t opened = std::filesystem::file_size(file);
    Database::Record first{0, "count", Json::Value(Json::objectValue)};
    database.write({&first, 1});
    const auto checkpointed = [&] { return std::filesystem::file_size(file) > opened; };
    for (int waited = 0; !checkpointed() && waited < 10'000; ++waited) usleep(1000);
    ASSERT_TRUE(checkpointed()) << "the checkpoints never began";
    int stuck = 0;
    for (int fork = 0; fork < kForks; ++fork) {
        Database::Record record{fork % 5, "count", Json::Value(Json::objectValue)};
        record.value["written"] = fork;
        database.write({&record, 1});
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(kChildSeconds);
            {
                Database own(ScratchDir() / ("forked" + std::to_string(fork)) / "accounts.db", 1);
                own.write({&record, 1});
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        stuck += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    EXPECT_EQ(stuck, 0) << "children whose database never opened";
}

struct Nested {
    std::string text;
    std::array<double, 2> pair{};
    SAVED_FIELDS(text, pair)
    bool operator==(const Nested&) const = default;
};

struct Everything {
    std::map<Currency, Nested> byKind;
    std::set<uint64_t> flags;
    TeamDefendLevel record{};
    int addedLater = 7;
    SAVED_FIELDS(byKind, flags, record, addedLater)
};

TEST(SavedState, SurvivesTheRoundTripAndDefaultsNewFields) {
    const Everything written{{{Currency::Crystal, {"é", {0.5, -2}}}}, {1, UINT64_MAX}, {3, 200}, 9};
    Json::Value stored = saved::write(written);
    stored.removeMember("addedLater");
    Everything read;
    saved::read(stored, read);
    EXPECT_EQ(read.byKind, written.byKind);
    EXPECT_EQ(read.flags, written.flags);
    EXPECT_EQ(read.record.level, 200);
    EXPECT_EQ(read.addedLater, 7);
}

TEST(ServerTables, ReadsTheShippedTablesAndTheirLists) {
    Tables shipped(ResourcesDir());
    EXPECT_FALSE(shipped.get("Building.xml").rows.empty());
    EXPECT_THROW(shipped.get("Missing.xml"), std::runtime_error);

    WriteFile(ScratchDir() / "zt_data/T.xml", R"(<r><a ID="4" Gift="1,10;2,20"><l Cost="5"/></a></r>)");
    Tables small(ScratchDir());
    const Row* row = small.get("T.xml").find("ID", 4);
    ASSERT_TRUE(row);
    EXPECT_THAT(row->numberGroups("Gift"), ElementsAre(ElementsAre(1, 10), ElementsAre(2, 20)));
    EXPECT_EQ(row->level(1)->number("Cost"), 5);
    EXPECT_FALSE(row->level(0) || row->level(2));
}

}  // namespace
}  // namespace server
