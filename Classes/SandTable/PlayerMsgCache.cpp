/*
 * Keeps byte copies of server answers in arrival order and runs them later, one per ProcessMsg
 * call, against the owning controller. The constructor fills a table from message id to handler;
 * SaveBytes appends to the queue, and ProcessMsg takes its front, reads length and id from the
 * first four bytes and looks the handler up in that table. The controller's tick decides when
 * replaying may go on, so nothing here checks its state.
 */
#include "SandTable/PlayerMsgCache.h"

#include <algorithm>
#include <cstring>

#include "SandTable/PuzzlePlayer.h"

namespace {

// The member function is a template argument, so each pair gives a plain function that fits
// Handler and needs no stored state.
template <WireMessage T, void (PuzzlePlayer::*Handle)(const T&)>
void Replay(PuzzlePlayer& owner, const MessageBuffer& msg) {
    (owner.*Handle)(msg.as<T>());
}

}  // namespace

PlayerMsgCache::PlayerMsgCache(PuzzlePlayer* owner) : m_owner(owner) {
    // Map information has run its first half on arrival; only the rest waits.
    _registerHandle(MSG_RESP_SP_INFO::kId, Replay<MSG_RESP_SP_INFO, &PuzzlePlayer::Server_RespSandTableInfoCache>);
    _registerHandle(MSG_RESP_SANDTABLEBUILDINFO::kId,
                    Replay<MSG_RESP_SANDTABLEBUILDINFO, &PuzzlePlayer::Server_RespSandTableBuildInfo>);
    _registerHandle(MSG_RESP_SANDTABLEVENT::kId, Replay<MSG_RESP_SANDTABLEVENT, &PuzzlePlayer::Server_RespSandTableEvent>);
    _registerHandle(MSG_RESP_SANDTABLEECTYPE::kId,
                    Replay<MSG_RESP_SANDTABLEECTYPE, &PuzzlePlayer::Server_RespSandTableEctype>);
    _registerHandle(MSG_RESP_SANDTABLEPVPFIELD::kId,
                    Replay<MSG_RESP_SANDTABLEPVPFIELD, &PuzzlePlayer::Server_RespSandTablePvpField>);
    _registerHandle(MSG_RESP_UPDATEADVANCEDEVENT::kId,
                    Replay<MSG_RESP_UPDATEADVANCEDEVENT, &PuzzlePlayer::Server_RespUpdateAdvancedEvent>);
    _registerHandle(MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER::kId,
                    Replay<MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER, &PuzzlePlayer::Server_RespEventTrigger>);
    _registerHandle(MSG_RESP_UPDATECHESTINFO::kId,
                    Replay<MSG_RESP_UPDATECHESTINFO, &PuzzlePlayer::Server_RespUpdateChestInfo>);
    _registerHandle(MSG_RESP_UPDATERANDOMSHOPINFO::kId,
                    Replay<MSG_RESP_UPDATERANDOMSHOPINFO, &PuzzlePlayer::Server_RespUpdateShopInfo>);
    _registerHandle(MSG_RESP_SAND_TABLE_BATTLE_RESULT::kId,
                    Replay<MSG_RESP_SAND_TABLE_BATTLE_RESULT, &PuzzlePlayer::Server_RespSandTableBattleResult>);
}

PlayerMsgCache::~PlayerMsgCache() {
    Clear();
    m_messages.clear();
    m_handlers.clear();
}

void PlayerMsgCache::SaveBytes(std::span<const uint8_t> bytes) {
    auto buffer = std::make_unique<Buffer>();
    buffer->fill(0);
    // Bytes beyond the buffer's size are cut off; a shorter message leaves zeros behind it.
    std::copy_n(bytes.begin(), std::min(bytes.size(), buffer->size()), buffer->begin());
    m_messages.push_back(std::move(buffer));
}

void PlayerMsgCache::ProcessMsg() {
    if (m_messages.empty()) return;
    // The entry leaves the queue before its handler runs, so a handler that saves or clears
    // messages cannot disturb the one being replayed.
    std::unique_ptr<Buffer> held = std::move(m_messages.front());
    m_messages.pop_front();
    if (!held) return;
    uint16_t length = 0;
    uint16_t id = 0;
    std::memcpy(&length, held->data(), sizeof length);
    std::memcpy(&id, held->data() + 2, sizeof id);
    if (id == 0) return;
    const Handler handler = _getHandle(id);
    if (!handler) return;
    // The length in the head is held between 4 and the buffer's size: 2 gives a view of 4 bytes,
    // an oversized one the whole buffer.
    const MessageBuffer msg(std::span<const uint8_t>(held->data(), std::clamp<size_t>(length, 4, held->size())));
    handler(*m_owner, msg);
}

void PlayerMsgCache::Clear() {
    for (std::unique_ptr<Buffer>& buffer : m_messages) buffer.reset();
}

void PlayerMsgCache::_registerHandle(uint32_t id, Handler handler) {
    m_handlers.push_back({id, handler});
}

PlayerMsgCache::Handler PlayerMsgCache::_getHandle(uint32_t id) const {
    const auto found = std::ranges::find(m_handlers, id, &Record::id);
    return found == m_handlers.end() ? nullptr : found->handler;
}
