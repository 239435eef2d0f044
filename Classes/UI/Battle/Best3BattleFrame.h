// The HUD of a best-of-three fight: the heroes enter, a short preparation and the round's time count down, each
// round's winner gets a cup, and the next round is set up until one side has two.
#pragma once

#include <array>
#include <vector>

#include "Net/Messages/Best3.h"
#include "UIKit/PlayerInfoFrame.h"

// 0 heroes entering, 1 prepare, 2 battle, 3 round end, 4 battle end.
enum class E_Best3BattleStatus { Entering = 0, Prepare = 1, Battle = 2, RoundEnd = 3, End = 4 };

class Best3BattleFrame : public PlayerInfoFrame {
public:
    static Best3BattleFrame* Instance();
    static Best3BattleFrame* m_pThis;

    Best3BattleFrame();

    // Does nothing while shown.
    void Show() override;
    void Close(bool animate = true) override;
    // Once a second while shown.
    void Update(float dt);
    // A round was fought: shows its result; the next one is set up from it when the round's end has been shown.
    void ShowBattleRoundReport(const MSG_RESP_BEST3_BATTLE_ROUND* msg);
    // Before the player model counts the score gained.
    void ShowBattleReport(const MSG_RESP_BEST3_BATTLE_RESULT* msg);
    // The round under way has ended, by time or on the field: true the first time in a round, when the finish is
    // to be sent.
    bool TakeRoundEnd();

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _setStatus(E_Best3BattleStatus status);
    void _sendHeroes();
    void _roundEnd();
    bool _decided() const;
    void _showTime();
    void _playNobilityEffect(int round);
    void _openReport();
    void _clearBattleData();
    void _endClick();

    E_Best3BattleStatus m_status = E_Best3BattleStatus::End;
    bool m_statusSet = false;  // false until the first change
    float m_timer = 0;
    int m_roundIndex = 0;      // of the last round whose answer came
    int m_fighting = 0;        // the round under way
    bool m_roundEnded = false;  // the finish of the round under way was sent
    bool m_roundAnswered = false;
    bool m_resultArrived = false;
    std::array<int, 3> m_results{};
    MSG_RESP_BEST3_BATTLE_ROUND m_round = Stamped<MSG_RESP_BEST3_BATTLE_ROUND>();
    MSG_RESP_BEST3_BATTLE_RESULT m_result = Stamped<MSG_RESP_BEST3_BATTLE_RESULT>();
    uint32_t m_scoreBefore = 0;
    uint32_t m_consumption = 0;
    int m_flightEffect = -1;
    std::vector<int> m_cupEffects;
};
