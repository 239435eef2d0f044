// The modes and offers that this server does not run. The game asks about them by itself and is told the truth:
// no attempts, no progress, nothing on offer.
#include "Net/Messages/Instance.h"
#include "Server/Feature.h"

namespace server {
namespace {

template <class Request, class Answer>
void answerWithNothing(Account& account, const Request&) {
    account.send(Answer{});
}

const auto kClosedModes = Feature().handles(answerWithNothing<MSG_REQUEST_HEROBATTLEINFO, MSG_RESP_HERO_INVADE_INFO>);

}  // namespace
}  // namespace server
