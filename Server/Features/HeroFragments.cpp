// Joining hero fragments: the fragments of a line (item first hero id + 30000), as many as the global value
// "suipian_hero", become that line's hero card in the bag.
#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"

namespace server {
namespace {

constexpr int kFragmentItemBase = 30000;

int fragmentsNeeded(const Account& account) {
    for (const Row& value : account.world().table("Global.xml").rows)
        if (value.text("Key") == "suipian_hero") return value.number("Value");
    return 0;
}

int cardOf(const Account& account, int baseId) {
    const Row* cards = account.world().table("HeroMatchProps.xml").level(1);
    const Row* card = cards ? cards->find("Id", baseId) : nullptr;
    return card ? card->number("PropsId") : 0;
}

void join(Account& account, const MSG_REQUEST_CLIPEXCHANGEHERO& request) {
    const int fragment = kFragmentItemBase + request.baseId;
    const int needed = fragmentsNeeded(account);
    const int card = cardOf(account, request.baseId);
    if (needed < 1 || card == 0 || !itemRow(account, fragment) || !takeItem(account, fragment, needed))
        return account.refuse(MSG_RESP_CLIP_EXCHANGE_HERO{.result = MSG_RESP_CLIP_EXCHANGE_HERO::kRefused},
                              "too few fragments of the hero");
    if (!giveItems(account, {{card, 1}})) {
        (void)giveItems(account, {{fragment, needed}});
        return account.refuse(MSG_RESP_CLIP_EXCHANGE_HERO{.result = MSG_RESP_CLIP_EXCHANGE_HERO::kBagFull}, "the bag is full");
    }
    // The bag's new counts go out ahead, so that the screens that hear the answer read them.
    announceItems(account);
    account.send(MSG_RESP_CLIP_EXCHANGE_HERO{});
}

const auto kHeroFragments = Feature().handles(join);

}  // namespace
}  // namespace server
