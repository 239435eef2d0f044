// The arena ladder: the opponents near the player's rank, his last fights with their replays, the honour that his
// place earns by the hour and the challenges left today. It keeps the last ladder answer, from which the fight reads
// the chosen opponent.
#pragma once

#include <cstdint>
#include <map>

#include "Net/Messages/Racing.h"
#include "UIKit/FormBase.h"

class D_Control;

class RacingFrame : public FormBase {
public:
    RacingFrame();
    static RacingFrame* Instance();

    using FormBase::Show;
    void Show(const MSG_RESP_RACINGINFO3* msg);
    void Update(float dt);
    void SetRacingRewardTime(int seconds);
    void UpdateRacingNum(const MSG_RESP_ADDRACINGNUM& msg);
    // The opponent of the fight that the server granted; no heroes when he is no longer on the kept ladder.
    void GetRacingEnemyInfo(RacingEnemyInfo3& opponent) const;
    const RacingReportInfo& GetRacingReportInfo() const { return m_report; }
    // 0: a replay has ended; 1: it could not be fetched.
    void ReplayBack(int failed);
    // A new list of opponents, once the player has confirmed it.
    void RefreshEnemy();
    void BattleGuide();
    void BattleClickGuide(D_Control* item);
    // The honour shown is the hourly rate, which a change of balance does not touch.
    void ReSetHonorPoint() {}

    static constexpr int kMostAttemptsForClock = 4;  // with more the restore clock shows that they are full

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _close();

    void _fillOpponents(const MSG_RESP_RACINGINFO3& msg);
    void _fillReports(const MSG_RESP_RACINGINFO3& msg);
    void _showAttackButton(bool enabled);
    void _battleClick(D_Control* item);
    void _changeSelCanvas(D_Control* item);
    void _doBattle();
    void _setClick();
    void _refreshClick();
    void _addCountUp();
    void _reportBtnClick(D_Control* button);
    void _updateAddTimeBtn();
    int _attemptsLeft() const;

    MSG_RESP_RACINGINFO3 m_answer{};
    bool m_hasAnswer = false;
    std::map<D_Control*, int64_t> m_opponentItems;
    std::map<D_Control*, RacingReportInfo> m_reportItems;
    int64_t m_selectedId = -1;
    D_Control* m_selectedItem = nullptr;
    RacingReportInfo m_report{};
    float m_honourSeconds = 0;
    float m_attemptSeconds = 0;
};

extern RacingFrame* g_pRacingFrame;
