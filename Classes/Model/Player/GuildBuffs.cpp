/*
 * Keeps the guild buff on offer, the charges the player holds and the guild magics for boss
 * battles, all in m_guildBuffs. Server answers fill the offer and the held charges; battle code
 * then spends them through UsingBuff and UsingConsortiaMagic, which count down locally and report
 * the loss unless a tutorial step is running. A purchase answer updates the model before it
 * refreshes the shop or the guild screen, and a screen that is not shown is skipped.
 * ResetConsortiaMagicNum has to run before the magics can be found, since it creates their
 * records.
 */
#include "Model/Player/GuildBuffs.h"

#include <algorithm>

#include "Data/Lookup.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Battle.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kBought{36126};
constexpr TextId kSoldOut{36128};
constexpr TextId kTooPoor{36127};
constexpr TextId kNoRoom{36158};
constexpr int kRefreshOffer = 1;
constexpr int kRefreshAll = 0;
constexpr int kGuildBuffsChanged = 4;
constexpr int kLossOfBuff = 3;
constexpr int kLossOfGuildMagic = 4;

void RefreshShop(int what) {
    if (IsShown(g_pBuyBuffFrame)) g_pBuyBuffFrame->Refresh(what);
}

void RefreshGuildScreen(int what) {
    if (IsShown(g_pMyConsortiaFrame)) g_pMyConsortiaFrame->Reflash(what);
}

}  // namespace

uint32_t Player::GetBuyBuffId() const {
    return m_guildBuffs->onSaleId;
}

uint32_t Player::GetBuyBuffAmount() const {
    return m_guildBuffs->onSaleAmount;
}

// Id 0 is ignored. Setting 0 charges removes the entry, which keeps the rule that held has no buff
// with 0 charges.
void Player::SetConsortiaBufNum(uint8_t buffId, uint8_t charges) {
    if (buffId == 0) return;
    T_ConsortiaBufNumInfo& held = m_guildBuffs->held[buffId];
    held.buffId = buffId;
    held.SetNum(charges);
    if (charges == 0) m_guildBuffs->held.erase(buffId);
}

// A charge used in battle is reported, except in the tutorial's scripted battle; the battle forgets the buff in any
// case.
void Player::UsingBuff(int buffId) {
    if (const auto held = m_guildBuffs->held.find(buffId); held != m_guildBuffs->held.end()) {
        held->second.SetNum(held->second.count - 1);
        // Dropping the entry at 0 keeps held free of spent buffs: with 1 charge left the count
        // falls to 0 and the buff goes. The iterator is invalid from here on, so the lines below
        // use buffId.
        if (held->second.count <= 0) m_guildBuffs->held.erase(held);
        if (!StepManager::Instance()->IsStepRunning()) RequesBattleLosing(kLossOfBuff, buffId, -1);
    }
    m_battle->buffs.erase(buffId);
}

// Every guild magic is cast once a battle. The first reset makes one record for each guild magic of the tables.
void Player::ResetConsortiaMagicNum() {
    auto& magics = m_guildBuffs->magics;
    if (magics.empty()) {
        for (const uint8_t id : StaticDB::Instance()->GetConsortiaSettings().MagicIds)
            magics.try_emplace(id, T_ConsortiaMagicInfo{.count = 1, .magicId = id, .level = 1});
    }
    // Just the count is restored; magic id and level stay as they were.
    for (auto& [id, magic] : magics) magic.count = 1;
}

void Player::UsingConsortiaMagic(int magicId) {
    const auto found = m_guildBuffs->magics.find(static_cast<uint8_t>(magicId));
    if (found == m_guildBuffs->magics.end()) return;
    // The count is unsigned, so taking 1 from 0 would wrap round to 65535.
    if (found->second.count > 0) --found->second.count;
    if (!StepManager::Instance()->IsStepRunning()) RequesBattleLosing(kLossOfGuildMagic, magicId, -1);
}

const T_ConsortiaMagicInfo* Player::GetBossMagic(uint8_t magicId) const {
    return Find(m_guildBuffs->magics, magicId);
}

int Player::GetBossMagicLevel(uint8_t magicId) const {
    const T_ConsortiaMagicInfo* magic = GetBossMagic(magicId);
    // A magic without a record, as before the first reset, counts as level 1.
    return magic ? magic->level : 1;
}

const std::map<uint8_t, T_ConsortiaMagicInfo>& Player::GetConsortiaMagics() const {
    return m_guildBuffs->magics;
}

// The guild sells the level of a research that it owns, which may be newer than the one the server names. The
// charges held are the server's, whatever the game counted.
void Player::Server_RespBuyBufferInfo(const MSG_RESP_BUYBUFFERINFO& msg) {
    m_guildBuffs->onSaleId = msg.buffId;
    m_guildBuffs->onSaleAmount = msg.amount;
    // Emptied first, so that a buff missing from the message does not keep its old charges.
    // Entries with id 0 are skipped by SetConsortiaBufNum, and when an id comes twice the later
    // one wins.
    m_guildBuffs->held.clear();
    for (size_t i = 0; i < std::size(msg.heldIds); ++i) SetConsortiaBufNum(msg.heldIds[i], msg.heldCounts[i]);
    StaticDB& db = *StaticDB::Instance();
    const T_BuffInfo* offered = msg.buffId ? db.GetBuffInfo(static_cast<int>(msg.buffId)) : nullptr;
    if (offered && HasConsortia()) {
        const MSG_RESP_CONSORTIAMYSELF& guild = GetConsortia();
        for (const uint8_t owned : Received(guild, guild.buffIds, guild.buffCount)) {
            const T_BuffInfo* other = db.GetBuffInfo(owned);
            // Two buffs with the same GroupID are levels of one research. If buff 5 is offered and
            // the guild owns 7 of the same group, 7 goes on sale; with several matches the last
            // one listed stays.
            if (other && other->GroupID == offered->GroupID && owned != offered->ID) m_guildBuffs->onSaleId = owned;
        }
    }
    RefreshShop(kRefreshOffer);
}

void Player::Server_RespBuyBuffer(const MSG_RESP_BUYBUFFER& msg) {
    // The offer is taken over whatever the result, so the screens refreshed below show the new
    // amount after a refusal too.
    m_guildBuffs->onSaleId = msg.buffId;
    m_guildBuffs->onSaleAmount = msg.amount;
    if (msg.result == MSG_RESP_BUYBUFFER::Result::SoldOut) {
        if (IsShown(g_pMyConsortiaFrame)) Toast(kSoldOut);
        return RefreshGuildScreen(kGuildBuffsChanged);
    }
    if (msg.result == MSG_RESP_BUYBUFFER::Result::TooPoor || msg.result == MSG_RESP_BUYBUFFER::Result::NoRoom) {
        Toast(msg.result == MSG_RESP_BUYBUFFER::Result::NoRoom ? kNoRoom : kTooPoor);
        return RefreshShop(kRefreshAll);
    }
    if (msg.result != MSG_RESP_BUYBUFFER::Result::Bought) return;
    Toast(kBought);
    if (msg.kind == BuyBufferKind::MemberCharge) {
        const auto buffId = static_cast<uint8_t>(msg.buffId);
        const auto held = m_guildBuffs->held.find(buffId);
        // The message does not bring the new total, so it is counted here: none held becomes 1, 2
        // held become 3.
        const int charges = held == m_guildBuffs->held.end() ? 0 : held->second.count;
        T_ConsortiaBufNumInfo& entry = m_guildBuffs->held[buffId];
        entry.buffId = buffId;
        entry.SetNum(charges + 1);
        return RefreshShop(kRefreshAll);
    }
    if (msg.kind != BuyBufferKind::GuildResearch) return;
    // The price comes from the tables, not from the message. The funds stop at 0 if the local
    // figure was lower than the cost, and a buff unknown to the tables leaves them unchanged.
    if (const T_BuffInfo* buff = StaticDB::Instance()->GetBuffInfo(static_cast<int>(msg.buffId)))
        m_guild->funds = std::max(0, m_guild->funds - buff->CostMoney);
    if (ChatFrame::m_pThis) ChatFrame::m_pThis->updateWorldChat();
    RefreshGuildScreen(kGuildBuffsChanged);
}
