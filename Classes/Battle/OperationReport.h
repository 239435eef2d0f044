// Gathers what the player does in a battle, frame by frame, and sends it to the server in stretches.
#pragma once

#include "Battle/Simulation/BattleTypes.h"
#include "Net/Messages/Battle.h"

class OperationReport {
public:
    explicit OperationReport(uint8_t framesPerReport) : m_framesPerReport(framesPerReport) {}

    // While it is off, nothing is gathered or sent.
    void SetMode(uint16_t mode) { m_on = mode == 1; }
    bool IsOn() const { return m_on; }
    bool HasFrames() const { return m_message.frames != 0; }

    void Add(uint8_t kind, int id, point place = {});
    // Something happened in this frame that has no entry of its own.
    void MarkBusy() { m_busy = true; }
    void CloseFrame();
    void AddCheck(uint16_t value) { m_message.checkSum = static_cast<uint16_t>(m_message.checkSum + value); }
    // Sends a full report, or with `force` any that is not empty.
    void Send(bool force);
    void Clear();

private:
    uint8_t m_framesPerReport;
    bool m_on = false;
    bool m_busy = false;
    MSG_REQUEST_CLIENT_OPERATION m_message{};
};
