// The world's record of the last second at which anyone was here, and of who was here when the server last stopped.
#include "Server/Features/Presence.h"

#include <algorithm>
#include <map>
#include <random>
#include <ranges>
#include <utility>

#include "Server/Feature.h"

namespace server {
namespace {

struct Sighting {
    Time at = 0;  // the last second of the server's clock with anyone here
    SAVED_AS("sighting", at)
};

// Kept by the players themselves, written as they come and go.
struct Visit {
    bool here = false;  // since the last login, and no leaving was noted
    SAVED_AS("visit", here)
};

// The players who were here when the server stopped, and the second at which it last ran with them here; each is
// forgotten as their next session ends. `settledRun` names the run that settled the one before it, and is written
// with what it settled: a change that is put back puts it back too, and the next change settles the last run again.
struct Stopped {
    std::map<UserId, Time> leftAt;
    uint64_t settledRun = 0;
    SAVED_AS("stoppedWhileHere", leftAt, settledRun)
};

// Never saved: this run's name, drawn as it first looks at who left when.
struct ThisRun {
    uint64_t name = 0;
};

uint64_t thisRun(World& world) {
    uint64_t& name = world.transient<ThisRun>().name;
    if (name == 0) {
        std::random_device device;
        name = std::uniform_int_distribution<uint64_t>(1)(device);
    }
    return name;
}

// Before anything of this run looks at who left when.
void settleLastRun(World& world) {
    const uint64_t run = thisRun(world);
    if (std::as_const(world).state<Stopped>().settledRun == run) return;
    world.state<Stopped>().settledRun = run;
    const Time lastSighting = std::as_const(world).state<Sighting>().at;
    for (Account& account : world.accounts()) {
        if (account.isOnline() || !std::as_const(account).state<Visit>().here) continue;
        account.state<Visit>().here = false;
        world.state<Stopped>().leftAt[account.id()] = lastSighting;
    }
}

void notePresence(World& world) {
    settleLastRun(world);
    if (std::as_const(world).state<Sighting>().at == world.now()) return;
    if (std::ranges::any_of(world.accounts(), &Account::isOnline)) world.state<Sighting>().at = world.now();
}

void noteComing(Account& account) {
    settleLastRun(account.world());
    account.state<Visit>().here = true;
}

void noteLeaving(Account& account) {
    account.state<Visit>().here = false;
    if (std::as_const(account.world()).state<Stopped>().leftAt.contains(account.id()))
        account.world().state<Stopped>().leftAt.erase(account.id());
}

const auto kPresence = Feature().onWorldTime(notePresence).onLogin(LoginStep::Early, noteComing).onLogout(noteLeaving);

}  // namespace

Time lastLeft(Account& account, Time notedLeaving) {
    World& world = account.world();
    settleLastRun(world);
    const std::map<UserId, Time>& stopped = std::as_const(world).state<Stopped>().leftAt;
    const auto found = stopped.find(account.id());
    return found == stopped.end() ? notedLeaving : std::max(notedLeaving, found->second);
}

}  // namespace server
