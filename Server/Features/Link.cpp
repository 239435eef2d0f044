// What keeps a session going: the heartbeat with the server's time, and leave to reconnect silently.
#include "Net/Messages/Login.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"

namespace server {
namespace {

void beat(Account& account, const MSG_REQUEST_ACTIVE&) {
    account.send(MSG_RESP_ACTIVE{.timeShort = account.now() % kSecondsPerDay, .timeLong = account.now()});
}

// Everything was sent with the login, so the report needs no answer.
void acceptLoadReport(Account&, const MSG_REQUEST_LOADCOMPLETED&) {}

void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.serverTimeLong = owner.now();
    role.serverTimeShort = owner.now() % kSecondsPerDay;
    role.weakNetAllowed = 1;
}

const auto kLink = Feature().handles(beat).hears(acceptLoadReport).onRoleInfo(describe);

}  // namespace
}  // namespace server
