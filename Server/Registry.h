// What the features have registered. It is complete before main() and never changes after.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "Server/Feature.h"

namespace server {

struct Registry {
    std::map<uint16_t, RequestHandler> requests;
    std::set<uint16_t> unanswered;  // requests that are heard and never answered, by design
    std::map<std::string, WebRoute> routes;
    std::multimap<LoginStep, AccountHook> login;
    std::vector<RoleInfoHook> roleInfo;
    std::vector<AccountHook> created;
    std::vector<AccountHook> time;
    std::vector<AccountHook> newDay;
    std::vector<AccountHook> changed;
    std::vector<AccountHook> logout;
    std::vector<WorldHook> worldTime;
};

const Registry& registry();

}  // namespace server
