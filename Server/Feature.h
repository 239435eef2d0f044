// How a feature joins the server. Each has one source in Features/ that ends with its registration, and nothing else
// needs to know of it:
//
//     struct Orchard {
//         int apples = 0;
//         Time ripeAt = 0;
//         SAVED_AS("orchard", apples, ripeAt)
//     };
//
//     void plant(Account& account, const MSG_REQUEST_PLANT& request) {
//         if (!spend(account, Currency::Money, kSeedPrice))
//             return account.refuse(MSG_RESP_PLANT{.result = MSG_RESP_PLANT::kTooPoor}, "cannot pay for the seed");
//         account.state<Orchard>().ripeAt = account.now() + kGrowingSeconds;
//         account.send(MSG_RESP_PLANT{.result = MSG_RESP_PLANT::kPlanted});
//     }
//
//     const auto kOrchard = Feature().handles(plant).onTime(ripen).onLogin(LoginStep::Late, sendOrchard);
//
// Every request that a feature handles gets exactly one answer, whatever its body: the game waits for it. A
// refusal is that answer with a result that names why, from the enum in the answer's structure, and it goes through
// Account::refuse(), which logs the reason. Where the answer has no result, a refusal sends what the game must
// believe instead (the balances, the list as it stands). What is never answered by design, a report of what the
// game did, a notice or a heartbeat, is registered with hears(), so that the rule and its exceptions are stated in
// one place.
//
// Hooks never run at the same time, and each runs inside a transaction (World::transact). What other features may
// call goes into a header beside the source, as in Features/Wallet.h.
#pragma once

#include <functional>
#include <string>

#include "Server/Web.h"
#include "Server/World.h"

namespace server {

// The order of the messages that answer a login. Soldiers and heroes need their buildings to stand in.
enum class LoginStep { Early, Buildings, Heroes, Soldiers, Late };

using AccountHook = std::function<void(Account&)>;
using RequestHandler = std::function<void(Account&, const MessageBuffer&)>;
using RoleInfoHook = std::function<void(Account& owner, MSG_DBSERVER_ROLEINFO& role)>;
using WorldHook = std::function<void(World&)>;
using WebRoute = std::function<WebResponse(World&, const WebRequest&)>;

class Feature {
public:
    // A request of a logged-in player; the handler's parameter tells which. Every field is the client's word.
    template <WireMessage Request>
    Feature& handles(void (*handler)(Account&, const Request&), uint16_t id = Request::kId) {
        return handles(
            id, [handler](Account& account, const MessageBuffer& message) { handler(account, message.as<Request>()); });
    }
    Feature& handles(uint16_t id, RequestHandler handler);

    // A message that the game sends and never waits on an answer for: a report, a notice, a heartbeat.
    template <WireMessage Report>
    Feature& hears(void (*handler)(Account&, const Report&), uint16_t id = Report::kId) {
        handles(handler, id);
        return heardWithoutAnswer(id);
    }

    // Gives a new account what it starts with.
    Feature& onCreate(AccountHook hook);

    // Sends the feature's data to a player who logs in. The role record follows after all steps.
    Feature& onLogin(LoginStep step, AccountHook hook);

    // Adds the feature's fields to a role record, which may be on its way to a visitor.
    Feature& onRoleInfo(RoleInfoHook hook);

    // Finishes what is due by account.now(). Runs each second while the player is here, and otherwise before anyone
    // gets the account from World::find(), so it must cope with any gap. It looks through std::as_const(account) and
    // takes a state to change only for what is due: every state taken is written out and hooked after the second.
    Feature& onTime(AccountHook hook);

    // The daily reset: once, however many midnights (UTC) have passed.
    Feature& onNewDay(AccountHook hook);

    // Some state of the account may have changed. What this sends follows the answers.
    Feature& afterChange(AccountHook hook);

    // The session is over, and no relogin will take it up.
    Feature& onLogout(AccountHook hook);

    // Each second, for what belongs to no single account.
    Feature& onWorldTime(WorldHook hook);

    // GET and POST of this path; one that ends in "/" also takes everything below it.
    Feature& serves(const std::string& path, WebRoute route);

private:
    Feature& heardWithoutAnswer(uint16_t id);
};

}  // namespace server
