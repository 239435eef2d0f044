// The outcome of a guild-battle fight: victory with its stars or defeat, the points that it scored, and on a victory
// the heroes and soldiers that it cost. Its button takes the player home, where the opponent guild's members return.
#pragma once

#include <array>

#include "UIKit/BaseFrame.h"

struct MSG_RESP_CONSORTIA_BATTLE_RESULT;

class ConsortiaBattleReportFrame : public BaseFrame {
public:
    static ConsortiaBattleReportFrame* Instance();
    static ConsortiaBattleReportFrame* m_pThis;

    ConsortiaBattleReportFrame();

    // Stops the lights, and closes at once.
    void Close(bool animate = true) override;
    void ShowConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _showOutcome(int stars);
    void _showLosses();
    void _stopEffects();
    void _exitClick();

    std::array<int, 4> m_effects{-1, -1, -1, -1};
};
