// The controller and the main tick on a driven clock, against a web service and login servers that only listen.
#include "App/GameLogic.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "App/AppDelegate.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Stage.h"
#include "Data/StaticDB.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Engine/LaunchOptions.h"
#include "Model/Player.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetMessage.h"
#include "Support/FakeWeb.h"
#include "Support/Paths.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/AnnounceFrame.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Takes connections and never answers.
class SilentServer {
public:
    // The address leaves its port at zero, so the kernel picks a free one and getsockname reads it
    // back. The kernel completes connections into the backlog without an accept, so a client sees
    // a successful connect followed by silence.
    SilentServer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        bind(m_socket, reinterpret_cast<sockaddr*>(&address), size);
        listen(m_socket, SOMAXCONN);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SilentServer() { close(m_socket); }

    // Empties the backlog, so each call counts just the connections made since the previous call.
    // The socket is non-blocking, which makes accept return -1 instead of waiting once the backlog
    // is empty.
    int CountNewConnections() {
        int count = 0;
        while (accept(m_socket, nullptr, nullptr) >= 0) ++count;
        return count;
    }

    int port = 0;

private:
    int m_socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

// Builds the application anew for each test. Paths, clock and configuration have to be in place
// before onLaunch, and the web server is declared ahead of the application because its address
// goes into that configuration.
struct Launched : testing::Test {
    Launched() {
        engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
        engine::FileUtils::instance().setWritablePath(ScratchDir().string());
        engine::Clock::drive(1'800'000'000);
        // The positional %1$s puts the one server address into all four URLs. RsVersion 1.0.0 is
        // what the package_version of a server list is measured against in the resource test
        // below.
        const std::string config = Format(
            R"(<r><c Url1="%1$s/1" Url2="%1$s/2" Url3="%1$s/3" RsVersion="1.0.0" CashShopUrl="%1$s/shop?a"/></r>)",
            web.url());
        engine::setLaunchOption("config", WriteFile(ScratchDir() / "config.xml", config));
        application.onLaunch();
    }

    // Moves the driven clock and the director by the same amount, then lets outstanding web
    // requests finish. A request sent during a frame is therefore answered before the next frame
    // begins, and no real time has to pass for the game's timers.
    static void Frames(int count, double seconds = 1.0 / 30) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Clock::advance(seconds);
            engine::Director::instance().step(static_cast<float>(seconds));
            AwaitWeb();
        }
    }
    static void AwaitWeb() {
        while (engine::HttpClient::instance().busy()) engine::HttpClient::instance().poll(50ms);
    }

    // The server-configuration addresses that are not named fail.
    void Serve(const std::map<std::string, std::string>& pages) {
        // The 404s are laid down first so that the pages given by the test replace them.
        for (const char* path : {"/1", "/2", "/3"}) web.serve(path, "", 404);
        for (const auto& [path, body] : pages) web.serve(path, body);
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> paths;
        // The query is cut off for comparison. Without a '?', find returns npos and substr keeps
        // the whole target.
        for (const auto& request : web.requests()) paths.push_back(request.target.substr(0, request.target.find('?')));
        return paths;
    }

    FakeWeb web;
    AppDelegate application;
    GameLogic& game = *GameLogic::Instance();
};

TEST_F(Launched, StartUpWaitsForTheHostsFilesAndThenForItsSdk) {
    EXPECT_EQ(g_Lang, kLangEnglish);
    Frames(10);
    g_bFileUtilsInit = true;
    // These four frames show that the ten before the flag did not count. Fourteen frames after the
    // flag are enough to create g_pNetMessage, so if the earlier ten had counted it would exist by
    // now.
    Frames(4);
    EXPECT_EQ(g_pNetMessage, nullptr) << "one step a frame";
    Frames(10);
    EXPECT_NE(g_pNetMessage, nullptr);
    EXPECT_FALSE(game.IsInited());

    game.Pavsk_Inited();
    Frames(1);
    EXPECT_EQ(game.GetState(), E_Game_State::Login);
}

TEST_F(Launched, TheRegionalEditionShowsItsSplashInsteadOfWaiting) {
    Settings().halvexEdition = true;
    g_bFileUtilsInit = true;
    // A single DoInit(true) call gets through the start-up that otherwise takes several frames.
    // Pavsk_Inited is deliberately not called here, yet the state moves on.
    game.DoInit(true);
    EXPECT_EQ(game.GetState(), E_Game_State::AccountSplash);
}

// Starts where the login can begin: host files present, Pavsk_Inited called and the whole start-up
// run in one call. No server configuration has been requested yet; that is left to LogIn.
struct AtLogin : Launched {
    AtLogin() {
        g_bFileUtilsInit = true;
        game.Pavsk_Inited();
        game.DoInit(true);
        GetMainPlayer()->SetUserId(7);
    }

    // Later fields of "Update" replace earlier ones.
    std::string ServerList(const std::string& update = "", const std::string& moreServers = "") const {
        return Format(
            "<r><Update><version>1.4.0</version><version_prompt>1.0</version_prompt>%s</Update>"
            "<LoginServer>%s%s</LoginServer></r>",
            update, Entry(loginServer), moreServers);
    }
    static std::string Entry(const SilentServer& server) {
        return Format("<s><ip>127.0.0.1</ip><port>%d</port></s>", server.port);
    }
    // The pages must be served before the restart, which sends the request. The wait covers the
    // whole chain, since a rejected answer leads to a request to the next address while the client
    // is still busy.
    void LogIn(const std::map<std::string, std::string>& pages) {
        Serve(pages);
        game.RestartLogin();
        AwaitWeb();
    }
    static bool Alerts(E_AlertType type) { return AlertFrame::Instance()->IsShowing(type); }

    SilentServer loginServer;
    const std::filesystem::path cache = ScratchDir() / "server.cfg";
};

TEST_F(AtLogin, TriesEachAddressAndCachesTheFirstGoodAnswer) {
    const std::string good = ServerList("<GemShowFlag>0</GemShowFlag>");
    // The first answer has no login servers. The second is a good list padded with 10,240 spaces,
    // so it is turned down for its size. The third is accepted and has to reach the cache byte for
    // byte.
    LogIn({{"/1", "<r><Update/></r>"}, {"/2", ServerList(std::string(10'240, ' '))}, {"/3", good}});
    EXPECT_THAT(Asked(), ElementsAre("/1", "/2", "/3"));
    EXPECT_EQ(loginServer.CountNewConnections(), 1);
    EXPECT_EQ(ReadFile(cache), good);
    EXPECT_FALSE(g_bShowGemBuy);
}

TEST_F(AtLogin, FallsBackOnTheCacheAndThenGivesUp) {
    WriteFile(cache, ServerList());
    // The truncated answer from the second address must neither be used nor overwrite the good
    // cache, so the connection comes from the cached list.
    LogIn({{"/2", "<r><LoginSer"}});
    EXPECT_EQ(loginServer.CountNewConnections(), 1);
    EXPECT_EQ(ReadFile(cache), ServerList());

    // With the cache damaged as well and every address failing, there is no list left to use and
    // the player gets the alert.
    WriteFile(cache, "<r><Upd");
    LogIn({});
    EXPECT_TRUE(Alerts(E_AlertType::LoginFailed));
}

TEST_F(AtLogin, NoticesAndNewResourcesComeBeforeConnecting) {
    // The rows fix the precedence. At the default version 1.4.0, maintenance wins over isUpdate. A
    // listed version of 1.5 makes the update forced with isUpdate, but optional with isMaintain. A
    // version_prompt of 1.4.1 forces the update by itself.
    const std::pair<const char*, E_AnnounceType> notices[] = {
        {"<isMaintain>1</isMaintain><isUpdate>1</isUpdate>", E_AnnounceType::Maintenance},
        {"<version>1.5</version><isUpdate>1</isUpdate>", E_AnnounceType::ForcedUpdate},
        {"<version>1.5</version><isMaintain>1</isMaintain>", E_AnnounceType::OptionalUpdate},
        {"<version_prompt>1.4.1</version_prompt>", E_AnnounceType::ForcedUpdate},
    };
    for (const auto& [update, type] : notices) {
        LogIn({{"/1", ServerList(update)}});
        EXPECT_EQ(AnnounceFrame::Instance()->GetType(), type) << update;
    }
    LogIn({{"/1", ServerList("<package_version>1.0.1</package_version><package_url>none</package_url>")}});
    EXPECT_EQ(game.GetState(), E_Game_State::HotUpdate);
    // The count has not been read before, so zero covers all five logins above: neither a notice
    // nor a resource update lets the game connect.
    EXPECT_EQ(loginServer.CountNewConnections(), 0);
}

TEST_F(AtLogin, RetriesGoRoundTheLoginServers) {
    SilentServer second;
    SilentServer third;
    LogIn({{"/1", ServerList("", Entry(second) + Entry(third))}});
    // The login makes the first attempt and the loop five more. Six attempts over three servers
    // give two each, and the list is not requested again.
    for (int retry = 1; retry < 6; ++retry) {
        game.SetConSrvStep(E_ConSrvStep::Idle, false);
        game.ConnectLoginSrv();
    }
    EXPECT_THAT(Asked(), ElementsAre("/1"));
    for (SilentServer* server : {&loginServer, &second, &third}) EXPECT_EQ(server->CountNewConnections(), 2);
}

TEST_F(AtLogin, ARestartedLoginConnectsOnce) {
    Serve({{"/1", ServerList()}});
    // This request is left unanswered when LogIn restarts the login. Its answer must not open a
    // connection of its own beside that of the second request.
    game.RestartLogin();
    LogIn({{"/1", ServerList()}});
    EXPECT_EQ(loginServer.CountNewConnections(), 1);
}

TEST_F(AtLogin, AnUnreachableGameServerEndsTheLogin) {
    LogIn({{"/1", ServerList()}});
    g_strGameSrvIP = "127.0.0.1";
    // The temporary server closes its socket at the end of this statement, which leaves a port
    // where nobody listens, so the connection is refused instead of left hanging.
    g_nGameSrvPort = SilentServer().port;
    game.ConnectGameSrv();
    EXPECT_EQ(game.GetConSrvStep(), E_ConSrvStep::Idle);
    EXPECT_TRUE(Alerts(E_AlertType::LinkLost));
}

// The regional edition does not give up on its game server: it counts down and tries again.
TEST_F(AtLogin, TheRegionalEditionRetriesAnUnreachableGameServer) {
    LogIn({{"/1", ServerList()}});
    Settings().halvexEdition = true;
    g_strGameSrvIP = "127.0.0.1";
    g_nGameSrvPort = SilentServer().port;
    game.ConnectGameSrv();
    EXPECT_TRUE(Alerts(E_AlertType::ReconnectCountdown));
    EXPECT_FALSE(Alerts(E_AlertType::LinkLost));
    // The countdown starts from ten.
    EXPECT_EQ(g_btReConnectTime, 10);
    Settings().halvexEdition = false;
}

TEST_F(AtLogin, ALoginThatStallsForFiveSecondsStartsAgain) {
    LogIn({{"/1", ServerList()}});
    // Five one-second frames bring no second connection. The next two short frames cross the
    // limit, and since counting empties the backlog, the second 1 is a new connection.
    Frames(5, 1);
    EXPECT_EQ(loginServer.CountNewConnections(), 1);
    Frames(2);
    EXPECT_EQ(loginServer.CountNewConnections(), 1);
}

TEST_F(AtLogin, TheShopIsAskedOnceAMinuteAndADamagedAnswerChangesNothing) {
    Serve({{"/shop", R"([{"pc_id":"5","pc_name":"Pouch"}])"}});
    // The checks fall at 0, 30 and 60 seconds. The first gets the good answer, the second is too
    // early to ask, and the third gets the truncated one. Item 5 from the first answer must still
    // be there afterwards.
    for (int second = 0; second <= 60; second += 30) {
        game.CheckShopInfoInfo();
        Frames(1, 30);
        Serve({{"/shop", "[{"}});
    }
    EXPECT_THAT(Asked(), ElementsAre("/shop", "/shop"));
    EXPECT_NE(StaticDB::Instance()->GetCashShopInfo(5), nullptr);
}

// A player in the game with an open connection to a server that stays silent. Because no login
// answer can arrive, the logged-in mark is set by hand.
struct Playing : AtLogin {
    Playing() {
        LogIn({{"/1", ServerList()}});
        g_strGameSrvIP = "127.0.0.1";
        g_nGameSrvPort = gameServer.port;
        game.ConnectGameSrv();
        GetMainPlayer()->SetLogined(true);
    }

    // Plays time in ten-second frames and marks a request as active after each, which stands in
    // for the server's answers. Ten seconds is well under the forty that an unanswered link
    // survives, so only the idle limit can act.
    static void AnsweredSeconds(int seconds) {
        for (int second = 0; second < seconds; second += 10) {
            Frames(1, 10);
            Stage::Instance()->SetRequestActive();
        }
    }

    SilentServer gameServer;
};

TEST_F(Playing, ALongPauseReloadsTheGame) {
    // The limit for one frame lies between 48.9 and 48.93 seconds. Beyond it the game reloads and
    // logs the player out without any alert.
    Frames(1, 48.9);
    EXPECT_TRUE(GetMainPlayer()->IsLogined());
    Frames(1, 48.93);
    EXPECT_FALSE(GetMainPlayer()->IsLogined());
    EXPECT_FALSE(AlertFrame::Instance()->IsShow());
}

TEST_F(Playing, AnUnansweredHeartbeatLosesTheLink) {
    // Forty silent seconds are tolerated; the forty-first loses the link.
    Frames(40, 1);
    EXPECT_TRUE(GetMainPlayer()->IsLogined());
    Frames(1, 1);
    EXPECT_TRUE(Alerts(E_AlertType::LinkLost));
}

TEST_F(Playing, AWeakNetworkReconnectsSilently) {
    g_WeakNetSwitch = true;
    // One second past the point where the link would be lost. The two connections are the one from
    // the fixture and the silent reconnect.
    Frames(42, 1);
    EXPECT_EQ(gameServer.CountNewConnections(), 2);
    EXPECT_TRUE(GetMainPlayer()->IsLogined());
}

// The edition's game server is reached again by the name that the login server gave, not by its first address.
TEST_F(Playing, TheRegionalEditionReconnectsToTheGameServersName) {
    SilentServer named;
    g_strGameSrvDNS = "127.0.0.1";
    // Both servers share the loopback address, so the port alone tells which of the two was
    // reached.
    g_nGameSrvDNSPort = named.port;
    g_WeakNetSwitch = true;
    Settings().halvexEdition = true;
    Frames(42, 1);
    Settings().halvexEdition = false;
    EXPECT_EQ(named.CountNewConnections(), 1);
    EXPECT_EQ(gameServer.CountNewConnections(), 1) << "only the first connection";
}

TEST_F(Playing, HalfAnHourWithoutATouchClosesTheLink) {
    AnsweredSeconds(1000);
    // The touch at 1000 seconds restarts the idle time. At 2790 seconds only 1790 have passed
    // since it, and the last ten make up the 1800 that close the link.
    Stage::Instance()->onTouchBegan({});
    AnsweredSeconds(1790);
    EXPECT_TRUE(GetMainPlayer()->IsLogined());
    AnsweredSeconds(10);
    EXPECT_TRUE(Alerts(E_AlertType::IdleTooLong));
}

}  // namespace
