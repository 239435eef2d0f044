/*
 * Collects operations and frame marks in one message, which Send() copies out and empties once it
 * has enough frames or entries.
 */
#include "Battle/OperationReport.h"

#include <utility>

#include "Battle/BattleHost.h"

void OperationReport::Add(uint8_t kind, int id, point place) {
    if (!m_on) return;
    m_busy = true;
    // Send() below empties a message whose entries are full, so this index stays inside the array.
    m_message.entries[m_message.count++] = {static_cast<uint16_t>(id), static_cast<uint16_t>(place.x),
                                            static_cast<uint16_t>(place.y),
                                            static_cast<uint8_t>(kind & OperationEntry::kKindMask)};
    Send(false);
}

void OperationReport::CloseFrame() {
    if (!m_on) return;
    const size_t byte = m_message.frames / 8;
    if (std::exchange(m_busy, false) && byte < std::size(m_message.busyFrames)) {
        // One bit per frame, lowest first: frame 10 sets bit 2 of byte 1.
        m_message.busyFrames[byte] |= static_cast<uint8_t>(1 << m_message.frames % 8);
        if (m_message.count != 0) m_message.entries[m_message.count - 1].kindAndMarks |= OperationEntry::kLastOfFrame;
    }
    ++m_message.frames;
}

void OperationReport::Send(bool force) {
    const bool full = m_message.frames >= m_framesPerReport || m_message.count == std::size(m_message.entries);
    if (!m_on || !(full || (force && (HasFrames() || m_message.count != 0)))) return;
    MSG_REQUEST_CLIENT_OPERATION report = Stamped(m_message);
    // Only the entries in use count towards the length, not the whole array.
    report.head.length =
        static_cast<uint16_t>(offsetof(MSG_REQUEST_CLIENT_OPERATION, entries) + report.count * sizeof(OperationEntry));
    Clear();
    BattleHost::Current().SendReport(report);
}

void OperationReport::Clear() {
    m_busy = false;
    m_message = {};
}
