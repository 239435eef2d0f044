// The guild's buffs on sale to its members. Nobody belongs to a guild here, so nothing is ever on sale.
#include "Net/Messages/Guild.h"
#include "Server/Feature.h"

namespace server {
namespace {

void answerOffer(Account& account, const MSG_REQUEST_BUYBUFFERINFO&) {
    account.send(MSG_RESP_BUYBUFFERINFO{.buffId = 0, .amount = 0});
}

void refuseSale(Account& account, const MSG_REQUEST_BUYBUFFER& request) {
    account.send(MSG_RESP_BUYBUFFER{.result = BuyBufferResult::SoldOut,
                                    .kind = static_cast<BuyBufferKind>(request.kind),
                                    .buffId = 0,
                                    .amount = 0});
}

const auto kGuildBuffs = Feature().handles(answerOffer).handles(refuseSale);

}  // namespace
}  // namespace server
