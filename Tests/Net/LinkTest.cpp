// The running game against the local server: logging in, being refused, and losing the link.
#include <gmock/gmock.h>

#include "App/AppDelegate.h"
#include "App/AuthManager.h"
#include "App/GameLogic.h"
#include "App/Settings.h"
#include "App/Globals.h"
#include "Data/Text.h"
#include "Engine/Clock.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Runtime.h"
#include "Model/Player.h"
#include "Net/NetCenter/Login.h"
#include "Net/NetCenter/Request.h"
#include "Net/NetCenter/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/Orchard.h"
#include "Server/World.h"
#include "Support/FakeHost.h"
#include "Support/FakeWeb.h"
#include "Support/Hex.h"
#include "Support/Paths.h"
#include "Support/WireClient.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"

namespace {

using testing::ElementsAre;

// Keeps a connection open but lets nothing through, as a dead radio link does.
class StalledLink final : public INetClient {
public:
    // Owning the real link keeps its socket open, so the server sees no hang-up while the game
    // talks to this object instead.
    explicit StalledLink(std::unique_ptr<INetClient> link) : m_link(std::move(link)) {}
    void SetHost(const std::string&, uint16_t) override {}
    bool Connect(int) override { return true; }
    void DisConnect() override {}
    Status GetStatus() const override { return Status::Connected; }
    std::optional<net::CMsg> PickMsg() override { return std::nullopt; }
    // Reports success for bytes that go nowhere. With the status fixed at Connected, the game can
    // notice the loss only by the answers that fail to come.
    bool SendMsg(std::span<const uint8_t>) override { return true; }

private:
    std::unique_ptr<INetClient> m_link;
};

// Runs the whole game, headless, and a local server in one thread. Both move only when a test
// steps them through within, and both follow the engine's clock, so long time-outs pass quickly
// and in a fixed order.
class Link : public testing::Test {
protected:
    void SetUp() override {
        // The game's clock starts from the server's time; from then on within copies it the other
        // way, from the game to the server.
        engine::Clock::drive(server->now());
        // The config has to be on disk and named as a launch option before the runtime starts and
        // the game looks for its server.
        server->writeConfig(ScratchDir() / "config.xml");
        engine::setLaunchOption("config", ScratchDir() / "config.xml");
        engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
        engine::FileUtils::instance().setWritablePath((ScratchDir() / "game").string());
        g_bFileUtilsInit = true;
        engine::Application::setFactory([] { return std::make_unique<AppDelegate>(); });
        // start returns an error or nothing, so an empty optional means success.
        ASSERT_EQ(engine::Runtime::start({.headless = true}), std::nullopt);
        game->Pavsk_Inited();
        ASSERT_TRUE(within(5, [&] { return game->IsInited(); }));
        game->RequestOvkIDByGuest();
        ASSERT_TRUE(within(30, [&] { return game->GetState() == E_Game_State::Home; }));
        play(1);
    }

    void TearDown() override { engine::Runtime::stop(); }

    // Counts thirty frames as a second, so 5 seconds are at most 150 frames. The condition is
    // tested before each frame and once more for the result, so it must be free of side effects;
    // if it holds at the outset, no frame runs.
    bool within(int seconds, const std::function<bool()>& condition) {
        for (int frames = seconds * 30; frames > 0 && !condition(); --frames) {
            engine::Runtime::frame(false);
            // Pages travel in real time. Waiting for them between two frames keeps the game's
            // time-outs from running meanwhile.
            while (engine::HttpClient::instance().busy())
                engine::HttpClient::instance().poll(std::chrono::milliseconds(5));
            // A server that was reset has closed its connections, while a hanging one keeps them
            // open and merely stops answering. The game's frames go on in both cases.
            if (!server || serverHangs) continue;
            server->setTime(engine::Clock::seconds());
            server->poll();
        }
        return condition();
    }

    void play(int seconds) {
        within(seconds, [] { return false; });
    }

    bool reaches(E_LinkState state, int seconds = 45) {
        return within(seconds, [state] { return g_GameSrvConnetState == state; });
    }

    void stall() { g_pNetClient = std::make_unique<StalledLink>(std::move(g_pNetClient)); }
    static bool showsLinkLost() { return AlertFrame::Instance()->IsShowing(E_AlertType::LinkLost); }
    // Hands a message straight to the dispatcher, past the socket. In the hex, the first two bytes
    // are the length and the next two the id, low byte first, and @n fills with zeros up to offset
    // n: 3002 is 0x0230, or 560 bytes, hence the closing @560.
    static void receive(std::string_view hex) { NetMessage::Instance()->Dispatch(MessageBuffer(Hex(hex))); }

    // Reads the server's own world, so the list shows which requests arrived, how often and in
    // what order.
    std::vector<int> plantedSeeds() {
        std::vector<int> seeds;
        server->withWorld([&](server::World& world) { seeds = world.find(OwnUserId())->state<Orchard>().seeds; });
        return seeds;
    }

    FakeHost host;
    // Optional, so that a test can destroy the server in the middle of a game.
    std::optional<server::Server> server{LocalServerOptions()};
    bool serverHangs = false;
    GameLogic* game = GameLogic::Instance();
};

TEST_F(Link, LogsInNamesTheRoleAndFollowsBalances) {
    EXPECT_TRUE(GetMainPlayer()->IsLogined());
    EXPECT_TRUE(g_WeakNetSwitch);
    const int gems = GetMainPlayer()->GetCredit();
    EXPECT_GT(gems, 30);
    RequestCreateRole("Ada");
    SendRequest(PlantRequest{.price = 30});
    play(1);
    EXPECT_EQ(GetMainPlayer()->GetName(), "Ada");
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems - 30);

    play(100);
    EXPECT_EQ(g_GameSrvConnetState, kLinkConnected) << "the heartbeats were answered";
    EXPECT_FALSE(AlertFrame::Instance()->IsShow());
}

TEST_F(Link, ReadsTheRoleRecordAtItsOffsets) {
    // The id has to match the bytes 0201 at offset 8 of the records below.
    GetMainPlayer()->SetUserId(0x0102);
    receive("3002 fb01 @8 0201 @24 426561 @60 07000000 08000000 @72 09000000 @436 0a000000 @560");
    const Player& player = *GetMainPlayer();
    EXPECT_EQ(player.GetName(), "Bea");
    EXPECT_THAT((std::array{player.GetCredit(), player.GetMoney(), player.GetCrystal(), player.GetConsortiaPoint()}),
                ElementsAre(7, 8, 9, 10));
    EXPECT_FALSE(g_WeakNetSwitch);

    // The same message id in a record of 99 bytes, whose last byte bars the role. Its name, Eve,
    // must not replace Bea.
    receive("6300 fb01 @8 0201 @24 457665 @98 01");
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::AccountBanned));
    EXPECT_EQ(game->GetState(), E_Game_State::Login);
    EXPECT_EQ(player.GetName(), "Bea");
}

TEST_F(Link, TheRegionalEditionShowsWhyTheRoleIsBarred) {
    // The settings outlive this test, so the switch is turned back at the end.
    Settings().halvexEdition = true;
    GetMainPlayer()->SetUserId(0x0102);
    receive("1c01 9413 @8 e282ac20 6368656174 @280 ffffffff");
    EXPECT_EQ(GetMainPlayer()->GetBanNotice(), "\u20ac cheat");
    receive("6300 fb01 @8 0201 @98 01");
    ASSERT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::AccountBanned));
    EXPECT_EQ(AlertFrame::Instance()->ui().GetText("CanvasMain.TipLabel"), "\u20ac cheat");

    AlertFrame::Instance()->Close(false);
    receive("1c01 9413 @284");
    receive("6300 fb01 @8 0201 @98 01");
    EXPECT_EQ(AlertFrame::Instance()->ui().GetText("CanvasMain.TipLabel"), GetTextInfo(75)) << "a record without words keeps the stock notice";
    Settings().halvexEdition = false;
}

TEST_F(Link, ReconnectsSilentlyWithNoRequestLostOrRepeated) {
    // Delivery::Now puts seed 1 on the real link before it is stalled. Seeds 2 and 3 vanish in the
    // stalled link and have to be sent again after the reconnect, while a second seed 1 would show
    // up in the list.
    SendRequest(PlantRequest{.seed = 1}, Delivery::Now);
    stall();
    SendRequest(PlantRequest{.seed = 2});
    SendRequest(PlantRequest{.seed = 3});
    ASSERT_TRUE(reaches(kLinkWeak));
    SendRequest(PlantRequest{.seed = 99});  // dropped, as every unforced request in the city now is
    ASSERT_TRUE(reaches(kLinkConnected, 5));
    SendRequest(PlantRequest{.seed = 4});
    play(1);
    EXPECT_THAT(plantedSeeds(), ElementsAre(1, 2, 3, 4));
    EXPECT_FALSE(AlertFrame::Instance()->IsShow());
}

TEST_F(Link, GivesUpWhenMoreWasLostThanItKeeps) {
    stall();
    // One loss too many must rule out a partial replay as well: the server ends up with none of
    // the 51 seeds.
    for (int seed = 0; seed < 51; ++seed) SendRequest(PlantRequest{.seed = seed});
    EXPECT_TRUE(within(45, showsLinkLost));
    EXPECT_THAT(plantedSeeds(), testing::IsEmpty());
}

TEST_F(Link, GivesUpWhenTheReloginIsNeverAnswered) {
    serverHangs = true;
    ASSERT_TRUE(reaches(kLinkConnecting));
    int waitedMs = 0;
    // Feeds the waiting time in by hand, a second per call, without running frames; the limit of
    // 60 seconds ends the loop if the alert never comes.
    for (; !showsLinkLost() && waitedMs < 60'000; waitedMs += 1000) NetMessage::Instance()->CheckWeakNet(1000);
    // The game's own tick has counted the second it took to get here.
    EXPECT_NEAR(waitedMs, 20'000, 1000);
    EXPECT_EQ(g_GameSrvConnetState, kLinkIdle);
}

TEST_F(Link, GivesUpAfterTwentyFailedTries) {
    // The stall comes first because it hides the server's end from the game. A close that the game
    // sees brings the alert at once, and there would be no tries to count.
    stall();
    server.reset();
    ASSERT_TRUE(reaches(kLinkWeak));
    // Forgets the tries made while the frames ran, so that the twenty calls below are the whole
    // count and the next one gives up.
    g_ReConnectNum = 0;
    for (int effort = 0; effort < 20; ++effort) NetMessage::Instance()->CheckWeakNet(30);
    EXPECT_FALSE(showsLinkLost());
    NetMessage::Instance()->CheckWeakNet(30);
    EXPECT_TRUE(showsLinkLost());
}

TEST_F(Link, TellsThePlayerOfARealCloseAtOnce) {
    server.reset();
    EXPECT_TRUE(within(1, showsLinkLost));
}

TEST_F(Link, AnswersEachRefusalWithItsAlert) {
    using enum E_AlertType;
    // The order matters, since the game remembers earlier refusals: 01 brings the plain alert at
    // first, the countdown on the fifth entry, and the plain alert again on the sixth. 02 brings
    // the countdown directly.
    const std::pair<const char*, E_AlertType> refusals[] = {
        {"01", LoginRefused},       {"01", LoginRefused}, {"07", LoginRefused},   {"01", LoginRefused},
        {"01", ReconnectCountdown}, {"01", LoginRefused}, {"08", LoginForbidden}, {"02", ReconnectCountdown}};
    for (const auto& [result, alert] : refusals) {
        AlertFrame::Instance()->Close(false);
        receive(std::string("0500 f901") + result);
        EXPECT_TRUE(AlertFrame::Instance()->IsShowing(alert)) << result;
    }
    EXPECT_EQ(g_btReConnectTime, 5);
}

// The login server answers the first try only after the game has given up on it, while the second try still waits
// for its server list; that answer must not start a game connection which the second try would then cut.
TEST_F(Link, ALateAnswerToAnAbandonedLoginLeavesTheNextTryAlone) {
    engine::HttpClient& pages = engine::HttpClient::instance();
    // Like one step of within, but pages and logins can be held back separately, which lets the
    // two tries overlap.
    const auto frame = [&](bool answersPages, bool answersLogins) {
        engine::Runtime::frame(false);
        while (answersPages && pages.busy()) pages.poll(std::chrono::milliseconds(5));
        if (!answersLogins) return;
        server->setTime(engine::Clock::seconds());
        server->poll();
    };
    game->ReloadGame();
    game->RestartLogin();
    // The first try gets its server list and then waits for a login server that is not being
    // polled.
    frame(true, false);

    // From now on the first address of the server list keeps the game waiting until its read time-out.
    FakeWeb web;
    web.serveStalling("/slow", "<r></r>", 1);
    const std::filesystem::path config = ScratchDir() / "config.xml";
    const std::string shipped = ReadFile(config);
    const size_t first = shipped.find("Url1=\"");
    ASSERT_NE(first, std::string::npos);
    // Puts the slow address in front and turns the old first one into the second: Url1="old"
    // becomes Url1="slow" Url2="old".
    WriteFile(config, shipped.substr(0, first) + "Url1=\"" + web.url("/slow") + "\" Url2=\"" +
                          shipped.substr(first + std::string_view("Url1=\"").size()));
    ASSERT_TRUE(game->LoadConfigFile());

    int frames = 0;
    // Pages are not polled here, so the second try's request stays pending and ends the loop. It
    // must come after 5 seconds, or 150 frames, and before 7.
    for (; frames < 7 * 30 && !pages.busy(); ++frames) frame(false, false);
    ASSERT_TRUE(pages.busy()) << "the login gave up and asked for the server list again";
    EXPECT_GE(frames, 5 * 30);

    // The login server now answers the first try, while the second still waits for its page.
    for (int late = 0; late < 30; ++late) frame(false, true);
    play(3);
    EXPECT_EQ(game->GetState(), E_Game_State::Home);
    EXPECT_EQ(g_GameSrvConnetState, kLinkConnected);
    SendRequest(PlantRequest{.seed = 5});
    play(1);
    EXPECT_THAT(plantedSeeds(), ElementsAre(5));
    EXPECT_FALSE(AlertFrame::Instance()->IsShow());
    // A single request to the slow address shows that no third try was started.
    EXPECT_EQ(web.requests().size(), 1);
}

TEST_F(Link, GetsANewKeyWhenItsOwnIsRefused) {
    const int64_t user = OwnUserId();
    // Planted before the reload, so that the new login starts with a key the server refuses.
    AuthManager::Instance()->SetAccessKey("stale", false);
    game->ReloadGame();
    game->RestartLogin();
    ASSERT_TRUE(within(40, [&] { return game->GetState() == E_Game_State::Home; }));
    EXPECT_EQ(OwnUserId(), user);
    EXPECT_NE(AuthManager::Instance()->GetAccessKey(), "stale");
}

}  // namespace
