// The sand-table answers that must wait while the hero team walks, the level-up plays or the mode is not running.
// They are kept in arrival order and replayed through the controller's handlers once it can act again.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include "Net/Messages/Wire.h"

class PuzzlePlayer;

class PlayerMsgCache {
public:
    // Hands a held message to its handler of the controller.
    using Handler = void (*)(PuzzlePlayer& owner, const MessageBuffer& msg);

    explicit PlayerMsgCache(PuzzlePlayer* owner);
    ~PlayerMsgCache();

    // Keeps a copy of the message, as long as its head says and never more than a message may be.
    template <WireMessage T>
    void Save(const T& msg) {
        SaveBytes(BytesOf(msg));
    }
    void SaveBytes(std::span<const uint8_t> bytes);
    // Replays the oldest message and drops it.
    void ProcessMsg();
    // Frees what is held; the emptied entries are dropped by later replays without running anything.
    void Clear();
    bool IsEmpty() const { return m_messages.empty(); }
    size_t Size() const { return m_messages.size(); }

private:
    struct Record {
        uint32_t id;
        Handler handler;
    };
    using Buffer = std::array<uint8_t, kMaxMessageSize>;

    void _registerHandle(uint32_t id, Handler handler);
    Handler _getHandle(uint32_t id) const;

    PuzzlePlayer* m_owner;
    std::list<std::unique_ptr<Buffer>> m_messages;
    std::vector<Record> m_handlers;
};
