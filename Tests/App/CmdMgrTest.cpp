/*
 * Exercises the command bus: listeners register for a command, Notify() calls them with its
 * arguments, and each writes what it heard into `heard`. The order of the entries there shows the
 * order of the calls. The bus is a single shared object whose listeners hold on to the fixture, so
 * they have to be removed before the fixture goes.
 */
#include "App/CmdMgr.h"

#include <gmock/gmock.h>

#include "Engine/Log.h"

namespace {

using NC::Cmd;
using testing::ElementsAre;

struct CommandBus : testing::Test {
    void ListenAs(const std::string& name, Cmd id) {
        // The name is copied into the listener, because the reference ends with this call.
        NC::AddListener<int>(id, [this, name](int value) { heard.push_back(name + std::to_string(value)); });
    }
    void HearPurchase(float amount, const std::string& what) { heard.push_back(what + std::to_string(int(amount))); }

    std::vector<std::string> heard;
};

TEST_F(CommandBus, CallsListenersInOrderUntilTheyAreRemoved) {
    ListenAs("a", Cmd::MoneyChanged);
    ListenAs("b", Cmd::MoneyChanged);
    NC::AddListener(Cmd::GemsSpent, this, &CommandBus::HearPurchase);
    NC::Notify(Cmd::MoneyChanged, 1);

    NC::CmdMgr::GetInstance()->RemoveListeners(Cmd::MoneyChanged);
    NC::Notify(Cmd::MoneyChanged, 2);
    // Removal by command leaves the listeners of other commands in place, so this one is still
    // heard.
    NC::Notify(Cmd::GemsSpent, 3.0f, "gems");

    NC::CmdMgr::GetInstance()->RemoveAllListeners();
    NC::Notify(Cmd::GemsSpent, 4.0f, "gems");
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "gems3"));
}

TEST_F(CommandBus, SkipsOnlyTheListenersWhoseArgumentsDoNotFit) {
    std::string log;
    engine::observeLog([&log](std::string_view line) { log += line; });
    // The two misfits are added first, to show that a skipped listener does not keep the later
    // ones from being called.
    NC::AddListener<int, int>(Cmd::MoneyChanged, [this](int, int) { heard.push_back("too many"); });
    NC::AddListener<unsigned>(Cmd::MoneyChanged, [this](unsigned) { heard.push_back("wrong type"); });
    ListenAs("a", Cmd::MoneyChanged);

    NC::Notify(Cmd::MoneyChanged, 5);
    // Ends the observation before the local `log` it refers to is gone.
    engine::observeLog({});
    EXPECT_THAT(heard, ElementsAre("a5"));
    EXPECT_THAT(log, testing::ContainsRegex("2001.*CmdMgrTest.cpp.*bad any cast"));
}

TEST_F(CommandBus, AListenerMayNotifyAndRemoveWithoutDisturbingTheNext) {
    NC::AddListener(Cmd::MoneyChanged, [] {
        NC::Notify(Cmd::CrystalChanged, 9);
        // "money" is still heard after this, so a notification under way finishes with the
        // listeners it began with. "crystal9" comes first because the inner Notify() returns
        // before the outer one goes on.
        NC::CmdMgr::GetInstance()->RemoveAllListeners();
    });
    ListenAs("money", Cmd::MoneyChanged);
    ListenAs("crystal", Cmd::CrystalChanged);

    NC::Notify(Cmd::MoneyChanged, 1);
    EXPECT_THAT(heard, ElementsAre("crystal9", "money1"));
}

}  // namespace

TEST_F(CommandBus, AScreensListenersGoTogetherAndLeaveTheOthers) {
    ListenAs("other", Cmd::MoneyChanged);
    {
        NC::Listening screen;
        for (int build = 0; build < 3; ++build) {  // as a screen that builds its controls again
            // Without this, three builds would leave three sets of listeners and "screen1" would
            // be heard three times.
            screen.Clear();
            screen.Add<int>(Cmd::MoneyChanged, [this](int value) { heard.push_back("screen" + std::to_string(value)); });
            screen.Add(Cmd::GemsSpent, this, &CommandBus::HearPurchase);
        }
        NC::Notify(Cmd::MoneyChanged, 1);
        NC::Notify(Cmd::GemsSpent, 2.0f, "gems");
    }
    // The end of the block destroyed `screen` and its listeners with it; "other" was added outside
    // and remains.
    NC::Notify(Cmd::MoneyChanged, 3);
    NC::Notify(Cmd::GemsSpent, 4.0f, "gems");
    EXPECT_THAT(heard, ElementsAre("other1", "screen1", "gems2", "other3"));
    NC::CmdMgr::GetInstance()->RemoveAllListeners();
}
