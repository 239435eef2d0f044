/*
 * Collects what the features register into one Registry, which other code reads through
 * registry(). Each method of Feature files its argument there and returns the same object, so a
 * registration reads as one chain; the Feature itself holds no data. A request id or a web path
 * can be claimed once, while hook lists such as those for time or logout simply grow.
 */
#include "Server/Feature.h"

#include <stdexcept>

#include "Server/Registry.h"

namespace server {
namespace {

// Built on the first call, so features can register from the initialisers of their own sources,
// whose order across sources C++ leaves open.
Registry& entries() {
    static Registry instance;
    return instance;
}

}  // namespace

const Registry& registry() {
    return entries();
}

Feature& Feature::handles(uint16_t id, RequestHandler handler) {
    // emplace() keeps the handler already there and reports false, so without this test a second
    // claim would be lost silently.
    if (!entries().requests.emplace(id, std::move(handler)).second) {
        throw std::logic_error("two features handle request " + std::to_string(id));
    }
    return *this;
}

Feature& Feature::heardWithoutAnswer(uint16_t id) {
    entries().unanswered.insert(id);
    return *this;
}

Feature& Feature::serves(const std::string& path, WebRoute route) {
    if (!entries().routes.emplace(path, std::move(route)).second) throw std::logic_error("two features serve " + path);
    return *this;
}

Feature& Feature::onLogin(LoginStep step, AccountHook hook) {
    entries().login.emplace(step, std::move(hook));
    return *this;
}

Feature& Feature::onCreate(AccountHook hook) {
    entries().created.push_back(std::move(hook));
    return *this;
}

Feature& Feature::onRoleInfo(RoleInfoHook hook) {
    entries().roleInfo.push_back(std::move(hook));
    return *this;
}

Feature& Feature::onTime(AccountHook hook) {
    entries().time.push_back(std::move(hook));
    return *this;
}

Feature& Feature::onNewDay(AccountHook hook) {
    entries().newDay.push_back(std::move(hook));
    return *this;
}

Feature& Feature::afterChange(AccountHook hook) {
    entries().changed.push_back(std::move(hook));
    return *this;
}

Feature& Feature::onLogout(AccountHook hook) {
    entries().logout.push_back(std::move(hook));
    return *this;
}

Feature& Feature::onWorldTime(WorldHook hook) {
    entries().worldTime.push_back(std::move(hook));
    return *this;
}

}  // namespace server
