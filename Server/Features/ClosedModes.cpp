// The modes and offers that this server does not run. The game asks about them by itself and is told the truth:
// no attempts, no progress, nothing on offer.
#include "Net/Messages/Activity.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "Net/Messages/SandTable.h"
#include "Net/Messages/Task.h"
#include "Net/Messages/Territory.h"
#include "Server/Feature.h"

namespace server {
namespace {

template <class Request, class Answer>
void answerWithNothing(Account& account, const Request&) {
    account.send(Answer{});
}

const auto kClosedModes =
    Feature()
        .handles(answerWithNothing<MSG_REQUEST_SANDSHOPINFO, MSG_RESP_SANDSHOPINFO>);

}  // namespace
}  // namespace server
