// A seeded monkey: random taps, drags and back keys on whatever controls are visible, with the radio link dying now
// and then. The game must not crash, every screen must let the player go back to the city, and at the end the
// balances the game shows must be the server's.
//
// EMBERHOLD_MONKEY_SEED and EMBERHOLD_MONKEY_ACTIONS replace the short run's seed and length (see ./run monkey).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

#include "App/GameLogic.h"
#include "App/PlatformImpl.h"
#include "Engine/Director.h"
#include "Engine/Keypad.h"
#include "Engine/Scene.h"
#include "Engine/TextField.h"
#include "Engine/Touch.h"
#include "Model/Player.h"
#include "Net/CNetClient.h"
#include "Net/NetMessage.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Control.h"
#include "UI/Flow/ExitFrame.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kShortRunActions = 3000;
constexpr int kActionsBetweenEscapes = 500;
constexpr int kEscapeTries = 25;
constexpr double kStallSeconds = 4;

// Keeps the connection open but lets nothing through, as a dead radio link does.
class StalledLink final : public INetClient {
public:
    void SetHost(const std::string&, uint16_t) override {}
    bool Connect(int) override { return true; }
    void DisConnect() override {}
    Status GetStatus() const override { return Status::Connected; }
    std::optional<net::CMsg> PickMsg() override { return std::nullopt; }
    bool SendMsg(std::span<const uint8_t>) override { return true; }
};

unsigned long Setting(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoul(value, nullptr, 10) : fallback;
}

engine::TouchDispatcher& Touches() {
    return engine::TouchDispatcher::instance();
}

bool AtHome() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home && !FrameManager::Instance()->IsShowPop() &&
           !IsShown(CreateRoleFrame::m_pThis);
}

class Monkey {
public:
    Monkey(Driver& game, unsigned seed) : m_game(game), m_random(seed) {}

    void play(int actions) {
        for (m_done = 1; m_done <= actions; ++m_done) {
            act();
            if (const BaseFrame* top = FrameManager::Instance()->GetTopFrame(); IsShown(top))
                m_screens.insert(typeid(*top).name());
            if (m_done % kActionsBetweenEscapes == 0) escape();
        }
        escape();
    }

    // Goes back to the city as a lost player would: with the back key, or the way out that a screen shows.
    void escape() {
        restoreLink();
        for (int tries = 0; tries < kEscapeTries && !AtHome(); ++tries) {
            if (LeavingEndsTheGame()) {
                answerTheAlert();
            } else if (IsShown(CreateRoleFrame::m_pThis) &&
                       FrameManager::Instance()->GetTopFrame() == CreateRoleFrame::m_pThis) {
                // A name is the one question that has to be answered, once nothing lies over it.
                m_game.tap(CreateRoleFrame::m_pThis, "CanvasMain.NameEditBox");
                if (engine::TextField::focused()) m_game.type("Monkey" + std::to_string(tries));
                m_game.tap(CreateRoleFrame::m_pThis, "CanvasMain.CanvsOK");
            } else {
                // The back key asks whether to quit where there is nothing to go back to, as at home or in a
                // battle; a second one takes the question back.
                const BaseFrame* before = FrameManager::Instance()->GetTopFrame();
                m_game.pressBack();
                const bool askedToQuit = before != ExitFrame::m_pThis && IsShown(ExitFrame::m_pThis);
                if (askedToQuit) m_game.pressBack();
                // A screen that keeps the back key to itself, or gives it to that question, shows a way out of
                // its own.
                if ((askedToQuit || FrameManager::Instance()->GetTopFrame() == before) && !AtHome()) tapAWayOut();
            }
            m_game.run(1);
        }
        if (!AtHome()) {
            m_game.screenshot("monkey-stuck");
            const BaseFrame* top = FrameManager::Instance()->GetTopFrame();
            throw std::runtime_error("after " + std::to_string(m_done) +
                                     " actions the back key does not lead home; the top screen is " +
                                     (top ? typeid(*top).name() : "none") + ", the link " +
                                     std::to_string(g_GameSrvConnetState) + " (see build/shots/monkey-stuck.png)");
        }
    }

private:
    void tapAWayOut() {
        static const std::set<std::string> kWaysOut = {"CanvasBack",  "CloseCanvs",  "BtnClose",    "CloseImg",
                                                       "ReturnCanvs", "CancelBtn",   "CancelCanvs", "ImgCancel",
                                                       "ExitBtn",     "BtnEndBattle"};
        for (D_Control* control : touchable()) {
            if (kWaysOut.contains(control->GetName())) return tap(Driver::centerOf(control));
        }
    }

    // Dismissed, an alert with no game behind it ends the program; a player who wants to play on answers it.
    static bool LeavingEndsTheGame() {
        return IsShown(AlertFrame::m_pThis) && AlertFrame::m_pThis->DismissingLeavesTheGame();
    }

    void answerTheAlert() {
        D_Control* ok = Driver::find(AlertFrame::m_pThis, "CanvasMain.SubMitCanvas");
        if (ok->IsVisibleEx() && ok->IsEnabled()) return tap(Driver::centerOf(ok));
        m_game.run(1);
    }

    void act() {
        if (LeavingEndsTheGame()) return answerTheAlert();
        if (ExitFrame::m_pThis && ExitFrame::m_pThis->IsShow()) {
            // Its confirmation ends the program; a player who did not mean it goes back.
            m_game.pressBack();
            ASSERT_FALSE(ExitFrame::m_pThis->IsShow())
                << "after " << m_done << " actions the back key does not close the question to quit";
            return;
        }
        const int roll = std::uniform_int_distribution(0, 999)(m_random);
        if (roll < 5) return stall();
        if (roll < 80) return m_game.pressBack();
        if (roll < 100 && engine::TextField::focused()) return m_game.type("Monkey");
        std::vector<D_Control*> controls = touchable();
        if (controls.empty()) return m_game.run(0.2);
        D_Control* control = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(m_random)];
        const engine::Point at = Driver::centerOf(control);
        if (roll < 250) return drag(at);
        tap(at);
    }

    void tap(engine::Point at) {
        Touches().press(at);
        m_game.frame();
        Touches().lift(at);
        settle();
    }

    void drag(engine::Point from) {
        const engine::Size window = engine::Director::instance().getWinSize();
        const engine::Point to{std::uniform_real_distribution(0.0f, window.width)(m_random),
                               std::uniform_real_distribution(0.0f, window.height)(m_random)};
        constexpr int kSteps = 6;
        Touches().press(from);
        for (int step = 1; step <= kSteps; ++step) {
            m_game.frame();
            Touches().move(from + (to - from) * (static_cast<float>(step) / kSteps));
        }
        Touches().lift(to);
        settle();
    }

    void settle() {
        for (int count = 0; count < 4; ++count) m_game.frame();
    }

    // The link dies for a while and comes back, as on a train through a tunnel.
    void stall() {
        if (g_GameSrvConnetState != kLinkConnected || m_stalled) return;
        m_stalled = std::exchange(g_pNetClient, std::make_unique<StalledLink>());
        m_game.run(kStallSeconds);
        restoreLink();
    }

    void restoreLink() {
        // A reconnection replaces the stalled link with a new one of its own, and this one is then dropped.
        if (m_stalled && dynamic_cast<StalledLink*>(g_pNetClient.get())) g_pNetClient = std::move(m_stalled);
        m_stalled.reset();
    }

    // Visible controls that take touches, with their middle inside the window.
    std::vector<D_Control*> touchable() const {
        std::vector<D_Control*> found;
        const engine::Rect window({}, engine::Director::instance().getWinSize());
        const auto visit = [&](const auto& self, engine::Node* node) -> void {
            if (!node->isVisible() || !node->isRunning()) return;
            if (auto* control = dynamic_cast<D_Control*>(node);
                control && control->IsEnabled() && control->IsTouchEnable() && Touches().getPriority(control) &&
                window.contains(Driver::centerOf(control)))
                found.push_back(control);
            for (engine::Node* child : node->getChildren()) self(self, child);
        };
        if (engine::Scene* scene = engine::Director::instance().getRunningScene()) visit(visit, scene);
        return found;
    }

public:
    std::set<std::string> m_screens;  // that it has seen on top

private:
    Driver& m_game;
    std::mt19937 m_random;
    std::unique_ptr<INetClient> m_stalled;
    int m_done = 0;
};

void ExpectBalancesOfTheServer(Driver& game) {
    game.run(3);
    const IPlayer& player = *GetMainPlayer();
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(player.GetMoney(), server::balance(account, Currency::Money));
        EXPECT_EQ(player.GetCrystal(), server::balance(account, Currency::Crystal));
        EXPECT_EQ(player.GetCredit(), server::balance(account, Currency::Credit));
        EXPECT_EQ(player.GetHonorPoint(), server::balance(account, Currency::Honor));
    });
}

void Play(unsigned seed, int actions) {
    Driver game;
    // The player reads the page and closes it, as the desktop host reports at once.
    game.host().on("openBrowserSkip", [](const FakeHost::Call&) { PlatformImpl::getInstance()->WebColosedNotice(); });
    game.enterCity();
    Monkey monkey(game, seed);
    monkey.play(actions);
    std::string screens;
    for (const std::string& name : monkey.m_screens) screens += " " + name;
    std::printf("the monkey saw %zu screens:%s\n", monkey.m_screens.size(), screens.c_str());
    ExpectBalancesOfTheServer(game);
}

TEST(Monkey, PlaysAtRandomWithoutCrashOrDeadEndAndKeepsTheServersBalances) {
    const auto seed = static_cast<unsigned>(Setting("EMBERHOLD_MONKEY_SEED", 1));
    const auto actions = static_cast<int>(Setting("EMBERHOLD_MONKEY_ACTIONS", kShortRunActions));
    SCOPED_TRACE("seed " + std::to_string(seed));
    Play(seed, actions);
}

}  // namespace
