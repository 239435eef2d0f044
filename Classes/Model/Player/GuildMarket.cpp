// The guild market's goods, the caravan, and the money in the guild's storage.
#include <algorithm>
#include <optional>

#include "Model/Player.h"
#include "Model/Player/GuildState.h"
#include "Net/NetCenter/Guild.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"

namespace {

constexpr int kRefreshStorage = 0;

// The goods' currency (0 guild wealth, 1 gems, 2 money) of a refusal for a short balance.
std::optional<int> ShortCurrency(uint32_t result) {
    using Answer = MSG_RESP_CONSORTIA_SHOP_BUY_ITEM;
    switch (result) {
        case Answer::kShortOfWealth: return 0;
        case Answer::kShortOfGems: return 1;
        case Answer::kShortOfMoney: return 2;
        // No currency means that the result is not a short balance, and the caller goes on to
        // check for kBought.
        default: return std::nullopt;
    }
}

}  // namespace

const MSG_RESP_CONSORTIA_SHOP_INFO& Player::GetConsortiaShopInfo() const {
    return m_guildState->market;
}

uint32_t Player::GetConsortiaStorgeMoney() const {
    return m_guildState->storageMoney;
}

int Player::GetCaravanLevel() const {
    return m_guildState->caravanLevel;
}

int Player::GetCaravanExp() const {
    return m_guildState->caravanExp;
}

int Player::GetCaravanLeftRefreshTime() const {
    // With nextRefresh at 1000 this gives 10 at server time 990 and 0 at 1005. The difference is
    // taken in 64 bits and narrowed only after it has been held at 0 or above.
    return static_cast<int>(std::max<int64_t>(0, m_guildState->market.nextRefresh - GetServerTimeLong()));
}

// Each refresh is asked for once, when its time has come.
void Player::_requestGuildShopWhenDue() {
    MSG_RESP_CONSORTIA_SHOP_INFO& market = m_guildState->market;
    // refreshAsked holds the refresh time that was last asked for. With nextRefresh 1000 the first
    // call at or after 1000 asks and notes 1000; later calls return here until a new answer
    // replaces the market.
    if (GetCaravanLeftRefreshTime() != 0 || market.refreshAsked >= market.nextRefresh) return;
    market.refreshAsked = market.nextRefresh;
    RequestConsortiaShopInfo();
}

void Player::Server_RespConsortiaShopInfo(const MSG_RESP_CONSORTIA_SHOP_INFO& msg) {
    if (msg.result != MSG_RESP_CONSORTIA_SHOP_INFO::kAccepted) return;
    // The whole message is copied, so refreshAsked is replaced along with the goods.
    m_guildState->market = msg;
    if (IsShown(GuildMarketFrame::m_pThis)) GuildMarketFrame::m_pThis->Refresh();
}

// Numbers count from 1, so number 1 marks goods[0]. A number that was used is erased from the
// caller's list, and one out of range stays in it.
void Player::_updateConsortiaShopSaleState(std::list<uint32_t>& numbers, WoodInfo (&goods)[15]) {
    for (auto number = numbers.begin(); number != numbers.end();) {
        if (*number >= 1 && *number <= kMarketGoods) {
            goods[*number - 1].sold = 1;
            // erase returns the next element, which is why the loop header does not advance the
            // iterator itself.
            number = numbers.erase(number);
        } else {
            ++number;
        }
    }
}

void Player::Server_RespConsortiaShopBuyItem(const MSG_RESP_CONSORTIA_SHOP_BUY_ITEM& msg) {
    if (const std::optional<int> currency = ShortCurrency(msg.result)) {
        // The frame is told which currency was short; the goods stay as they were.
        if (IsShown(GuildMarketFrame::m_pThis)) GuildMarketFrame::m_pThis->PurchaseRefused(*currency);
        return;
    }
    if (msg.result != MSG_RESP_CONSORTIA_SHOP_BUY_ITEM::kBought) return;
    std::list<uint32_t> numbers;
    for (const uint32_t number : Received(msg, msg.numbers)) {
        // A 0 ends the list before the array does.
        if (number == 0) break;
        numbers.push_back(number);
    }
    // The list kind comes from the server and is used as an index, so it is checked first. With an
    // unknown kind nothing is marked, but the frame is still refreshed.
    if (msg.listKind < std::size(m_guildState->market.goods))
        _updateConsortiaShopSaleState(numbers, m_guildState->market.goods[msg.listKind]);
    if (IsShown(GuildMarketFrame::m_pThis)) GuildMarketFrame::m_pThis->Refresh();
}

void Player::Server_RespConsortiaShopRefreshItem(const MSG_RESP_CONSORTIASHOPREFRESHITEM&) {}

void Player::Server_RespCaravanSync(const MSG_RESP_CARAVAN_SYNC& msg) {
    // Kept before it is overwritten, because the frame is given the old and the new experience
    // together.
    const int oldExp = m_guildState->caravanExp;
    m_guildState->caravanExp = static_cast<int>(msg.exp);
    m_guildState->caravanLevel = static_cast<int>(msg.level);
    if (IsShown(GuildMarketFrame::m_pThis))
        GuildMarketFrame::m_pThis->MarketExpChanged(m_guildState->caravanLevel, m_guildState->caravanExp, oldExp);
}

void Player::Server_RespGetStorgeMoney(const MSG_RESP_GET_STORGE_MONEY& msg) {
    if (msg.userId != GetUserId()) return;
    m_guildState->storageMoney = msg.storage;
    // This answer carries the player's own money beside the storage, while Server_RespStorgeMoney
    // changes the storage alone. Both ignore answers that name another user.
    UpdateMoney(static_cast<int>(msg.money));
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Reflash(kRefreshStorage);
}

void Player::Server_RespStorgeMoney(const MSG_RESP_STORGE_MONEY& msg) {
    if (msg.userId != GetUserId()) return;
    m_guildState->storageMoney = msg.storage;
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Reflash(kRefreshStorage);
}
