#include "Support/Driver.h"
#include "Support/TextFit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <thread>

#include "App/AppDelegate.h"
#include "App/CurlClient.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Engine/Accelerometer.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Engine/Keypad.h"
#include "Engine/LaunchOptions.h"
#include "Engine/Runtime.h"
#include "Engine/TextField.h"
#include "Engine/Touch.h"
#include "Model/Player.h"
#include "Net/Messages/Login.h"
#include "Server/World.h"
#include "Support/Paths.h"
#include "Support/Peers.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/MsgInfoFrame.h"

using namespace std::chrono_literals;

namespace {

constexpr int64_t kStartTime = 1'800'000'000;  // 08:00 GMT, far from the daily reset
constexpr unsigned kServerSeed = 1;
constexpr int kFramesPerSecond = 30;
constexpr double kSettleSeconds = 0.3;  // outlasts the pop of a form
constexpr auto kSharedServerFramePause = 10ms;
constexpr double kLeapPerFrame = 1;  // of the peers' leaps: well inside the heartbeat's patience
constexpr double kLeapSpeed = 12;    // virtual seconds of a leap to one of the wall clock, at the most

[[noreturn]] void Fail(const std::string& what, Driver::Place place) {
    throw std::runtime_error(std::string(place.file_name()) + ":" + std::to_string(place.line()) + ": " + what);
}

server::Options ServerOptions(int64_t now) {
    return {.resources = ResourcesDir(),
            .data = ScratchDir() / "server",
            .startTime = now,
            .seed = kServerSeed,
            .onUnknownRequest = [](uint16_t id) { ADD_FAILURE() << "the server does not know request " << id; }};
}

engine::TouchDispatcher& Touches() {
    return engine::TouchDispatcher::instance();
}

}  // namespace

Driver::Driver(DriverOptions options) : m_peer(options.peer) {
    const int64_t now = m_peer ? static_cast<int64_t>(m_peer->now()) : kStartTime + options.secondsLater;
    if (m_peer) m_peer->followed = m_peer->leaps();
    engine::Clock::drive(now);
    std::filesystem::path config = ScratchDir() / "config.xml";
    if (m_peer) {
        config = ScratchDir() / options.device / "config.xml";
        WriteFile(config, ReadFile(m_peer->config));
    } else if (options.joinsSharedServer) {
        const std::filesystem::path shared = config;
        config = ScratchDir() / options.device / "config.xml";
        WriteFile(config, ReadFile(shared));
    } else {
        std::filesystem::create_directories(ScratchDir() / "server");
        server::Options serverOptions = ServerOptions(now);
        serverOptions.interceptRequest = [this](std::span<const uint8_t> request) { return intercept(request); };
        serverOptions.battleReportMode = options.battleReportMode;
        serverOptions.rivalRaidSeconds = options.rivalRaidSeconds;
        serverOptions.tutorialFinished = !options.tutorial;
        serverOptions.activities = options.activities;
        serverOptions.news = false;          // it would open by itself at home; editServer turns it on
        serverOptions.rivalChatSeconds = 0;  // the world chat stays the journey's own unless it asks for the rivals
        if (options.editServer) options.editServer(serverOptions);
        m_server = std::make_unique<server::Server>(std::move(serverOptions));
        m_server->writeConfig(config);
    }
    if (options.editConfig) {
        std::string text = ReadFile(config);
        options.editConfig(text);
        WriteFile(config, text);
    }
    engine::setLaunchOption("config", config);
    m_host.answer("getLanguage", options.language);
    m_host.answer("getMacAddressEx", options.device);

    // What the desktop host does, in its order.
    engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
    engine::FileUtils::instance().setWritablePath((ScratchDir() / options.device).string());
    g_bFileUtilsInit = true;
    AppDelegate::Install();
    const auto failure = engine::Runtime::start({.width = options.width, .height = options.height, .headless = true});
    if (failure) throw std::runtime_error(*failure);
    GameLogic::Instance()->Pavsk_Inited();
}

Driver::~Driver() {
    engine::Runtime::stop();
}

server::Server& Driver::server() {
    if (!m_server) throw std::runtime_error("this game plays against another process's server");
    return *m_server;
}

void Driver::frame() {
    if (m_peer && m_peer->owed() > 0) {
        // The frame's own interval is part of the step. Steps keep to a pace of the wall clock, so that the server,
        // in another process, answers a heartbeat before the game gives up on it.
        const double step = std::min(kLeapPerFrame, m_peer->owed());
        engine::Clock::advance(std::max(0.0, step - engine::Director::instance().getFrameInterval()));
        m_peer->followed += step;
        std::this_thread::sleep_for(std::chrono::duration<double>(step / kLeapSpeed));
    }
    engine::Runtime::frame(false);
    if (m_peer) {
        // The game keeps to the peers' clock: never ahead of it, and behind only while its frames are slow.
        while (m_peer->now() < static_cast<double>(engine::Clock::microseconds()) / 1e6)
            std::this_thread::sleep_for(1ms);
        return awaitTransfers();
    }
    if (!m_server) {
        // The server lives in another process, which answers on the wall clock: this game's frames keep a pace that
        // lets it, so that a wait's virtual seconds still mean a few real ones.
        std::this_thread::sleep_for(kSharedServerFramePause);
        return awaitTransfers();
    }
    m_server->setTime(engine::Clock::seconds());
    if (m_serverPaused) return;
    m_server->poll();
    awaitTransfers();
}

// HTTP takes real time, so the virtual clock stands still for it.
void Driver::awaitTransfers() {
    while (engine::HttpClient::instance().busy() || CurlClient::getInstance()->busy()) {
        engine::HttpClient::instance().poll();
        if (m_server) {
            m_server->poll(1ms);
        } else {
            std::this_thread::sleep_for(1ms);  // the server's own process answers
        }
        CurlClient::getInstance()->dispatchResponseCallbacks(0);
    }
}

void Driver::run(double seconds) {
    for (int count = 0; count < seconds * kFramesPerSecond; ++count) frame();
}

void Driver::waitUntil(const std::function<bool()>& done, double seconds, Place place) {
    for (int count = 0; !done(); ++count) {
        if (count > seconds * kFramesPerSecond) {
            screenshot("stuck");
            Fail("waited in vain; see build/shots/stuck.png", place);
        }
        frame();
    }
}

void Driver::enterCity() {
    waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    run(kSettleSeconds + 2);
}

void Driver::giveName(const std::string& name) {
    waitUntil([] { return IsShown(CreateRoleFrame::m_pThis); });
    run(kSettleSeconds);
    tap(CreateRoleFrame::m_pThis, "CanvasMain.NameEditBox");
    type(name);
    tap(CreateRoleFrame::m_pThis, "CanvasMain.CanvsOK");
    waitUntil([] { return !IsShown(CreateRoleFrame::m_pThis); });
    run(kSettleSeconds);
}

std::vector<MessageBuffer> Driver::requestsOf(const std::function<void()>& deed) {
    run(kSettleSeconds);
    m_intercepted.emplace();
    deed();
    run(kSettleSeconds);
    return *std::exchange(m_intercepted, std::nullopt);
}

bool Driver::intercept(std::span<const uint8_t> request) {
    const MessageBuffer message(request);
    if (!m_intercepted || message.id() == MSG_REQUEST_ACTIVE::kId) return false;
    m_intercepted->push_back(message);
    return true;
}

D_Control* Driver::find(const BaseFrame* screen, std::string_view path, Place place) {
    if (!IsShown(screen)) Fail("the screen of " + std::string(path) + " is not shown", place);
    D_Control* control = screen->ui().FindOptional(path);
    if (!control) Fail("there is no " + std::string(path), place);
    return control;
}

engine::Point Driver::centerOf(const D_Control* control) {
    return control->convertToWorldSpace({control->Width() / 2.0f, control->Height() / 2.0f});
}

void Driver::tap(const BaseFrame* screen, std::string_view path, Place place) {
    tap(find(screen, path, place), place);
}

void Driver::tap(const D_Control* control, Place place) {
    const engine::Rect window({}, engine::Director::instance().getWinSize());
    if (!control->IsVisibleEx() || !control->isRunning()) Fail(control->GetName() + " is hidden", place);
    if (!window.contains(centerOf(control))) Fail(control->GetName() + " is outside the window", place);
    tapAt(centerOf(control));
}

void Driver::tapAt(engine::Point point) {
    holdAt(point, 1.0 / kFramesPerSecond);
}

void Driver::holdAt(engine::Point point, double seconds) {
    Touches().press(point);
    run(seconds);
    Touches().lift(point);
    run(kSettleSeconds);
}

void Driver::drag(engine::Point from, engine::Point to, double seconds) {
    const int steps = std::max(1, static_cast<int>(seconds * kFramesPerSecond));
    Touches().press(from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        Touches().move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
    }
    frame();
    Touches().lift(to);
    run(kSettleSeconds);
}

void Driver::wheel(engine::Point at, float notches) {
    Touches().turnWheel(at, notches);
    run(kSettleSeconds);
}

void Driver::tilt(float x, float y) {
    engine::Accelerometer::instance().setReading({.x = x, .y = y});
}

void Driver::type(const std::string& text) {
    engine::TextField* field = engine::TextField::focused();
    if (!field) throw std::runtime_error("no text field has the focus");
    field->insertText(text);
    frame();
}

void Driver::pressBack() {
    engine::Keypad::instance().pressBack();
    run(kSettleSeconds);
}

std::string Driver::text(const BaseFrame* screen, std::string_view path) {
    return screen->ui().GetText(path);
}

int Driver::count(const BaseFrame* screen, std::string_view path) {
    std::string shown = text(screen, path);
    std::erase(shown, ',');
    return std::stoi(shown);
}

std::string Driver::toast() {
    return MsgInfoFrame::Instance()->GetNewestMsg();
}

void Driver::screenshot(const std::string& name) {
    EXPECT_TRUE(engine::Runtime::saveScreenshot(ShotsDir() / (name + ".png")));
    // What the player sees must keep within its boxes, in every window and language that a journey shows.
    for (const std::string& text : OverflowingTexts())
        ADD_FAILURE() << name << ": words run out of their box: " << text;
}

void Driver::withAccount(const std::function<void(server::Account&)>& change) {
    EXPECT_TRUE(server().withWorld([&](server::World& world) {
        server::Account* account = world.find(GetMainPlayer()->GetUserId());
        if (!account) throw std::runtime_error("the player has no account");
        change(*account);
    }));
}

void InNewProcess(const std::function<void()>& life) {
    InNewProcessKeeping(life, {});
}

void InNewProcessKeeping(const std::function<void()>& life, std::span<const std::span<std::byte>> kept) {
    ScratchDir();  // made now, so that both processes share it
    std::fflush(nullptr);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0) << "no pipe to the next life";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        try {
            life();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        std::fflush(nullptr);
        const bool failed = testing::Test::HasFailure();
        for (const std::span<std::byte> value : kept) {
            for (std::span<const std::byte> left = value; !failed && !left.empty();) {
                const ssize_t sent = write(ends[1], left.data(), left.size());
                if (sent <= 0) _exit(1);
                left = left.subspan(static_cast<size_t>(sent));
            }
        }
        _exit(failed ? 1 : 0);
    }
    close(ends[1]);
    bool whole = true;
    for (const std::span<std::byte> value : kept) {
        for (size_t got = 0; whole && got < value.size();) {
            const ssize_t read = ::read(ends[0], value.data() + got, value.size() - got);
            whole = read > 0;
            got += whole ? static_cast<size_t>(read) : 0;
        }
    }
    close(ends[0]);
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "a life of the game failed";
    ASSERT_TRUE(whole) << "the life's values did not come back";
}
