// The result of a best-of-three fight: each round's outcome, the two gains, the next level, and a level-up.
#pragma once

#include <array>
#include <vector>

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class Best3BattleReportFrame : public FormBase {
public:
    static Best3BattleReportFrame* Instance();
    static Best3BattleReportFrame* m_pThis;

    Best3BattleReportFrame();

    // The consumption score and the score before the fight, and the fight's result.
    void Show(unsigned int consumption, unsigned int scoreBefore, const MSG_RESP_BEST3_BATTLE_RESULT* msg);
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override { return IsShow(); }

private:
    void _initUI() override;
    void _setText() override;
    void _doClose() override;

    void _updateRewards(unsigned int consumption, unsigned int scoreBefore, const MSG_RESP_BEST3_BATTLE_RESULT& msg);
    void _updateScoreLevel(unsigned int scoreBefore, int gained);
    void _updateRoundImg(const MSG_RESP_BEST3_BATTLE_RESULT& msg);
    void _playOutcome();
    void _exitClick();

    std::array<float, 3> m_roundX{};
    bool m_won = false;
    std::vector<int> m_outcomeEffects;
    std::vector<int> m_levelEffects;
};
