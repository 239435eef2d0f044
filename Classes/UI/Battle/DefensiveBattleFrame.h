// The entrance of the monster siege: three tabs of ten levels of five waves each, the player's progress, the attempts
// of the day with their refill clock, the players who got furthest, and a fourth tab with the fastest clears of one
// wave. From here the player starts the chosen level, or sweeps one already cleared.
#pragma once

#include <cstdint>
#include <vector>

#include "Net/Messages/Fwd.h"
#include "UI/Battle/SiegeEntranceFrame.h"

class D_Control;

enum class E_DefensiveBattleFrameTab { Battles1 = 1, Battles51 = 2, Battles101 = 3, ClearTimes = 4 };

class DefensiveBattleFrame : public SiegeEntranceFrame {
public:
    DefensiveBattleFrame();
    static DefensiveBattleFrame* Instance();
    static DefensiveBattleFrame* s_pThis;

    void Show() override;
    void ShowFrame(int value = 0) override;

    // The chosen battle exists in the tables.
    bool HasCurrentBattle() const;
    // Opens again by itself once the player is back with a new attempt.
    void SetResume(bool resume);
    // Start the sweep or the fight once an attempt is there.
    void _startClean();
    void _startFight();
    void UpdateBattleCount(int attempts, int refreshSeconds);
    void AppendRankItem(const MSG_RESP_INSTANCE_RANK& msg);
    // Each player tick while the refill clock runs.
    void Update();
    void UpdateAddTimeBtn();

    static constexpr int kHighestOpenBattle = 121;
    static constexpr int kWavesALevel = 5;
    static constexpr int kLevelsATab = 10;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _setFrameTab(E_DefensiveBattleFrameTab tab);
    void _btnClick(D_Control* tab);
    void _initSelectBattleId();
    void _setSelectBattleId(int battle);
    void _refreshListBoxEntrance();
    void _refreshCanvasStart();
    void _refreshListBoxTimeRankBattle();
    void _sayNoDefenders(bool answered);
    void _buildTimeRankBattleList();
    void _showBattleRank(const MSG_RESP_INSTANCE_RANK& msg);
    void _showClearTimes(const MSG_RESP_INSTANCE_RANK& msg);
    void _clickEntanceListEvt(D_Control* cell);
    void _clickTimeRankBattleListEvt(D_Control* cell);
    void _clickEvt(D_Control* button);
    bool _canStart() const;
    bool _levelCleared(int battle) const;
    int _attemptsLeft() const override;
    int _dailyMaximum() const override;

    E_DefensiveBattleFrameTab m_tab = E_DefensiveBattleFrameTab::Battles1;
    int m_selectedBattle = 1;
    int m_rankBattle = 1;
    int m_leaderBattle = 0;  // the highest battle of the first player of the battle rank
    bool m_startAfterItem = false;
    bool m_sweepAfterItem = false;
    std::vector<uint16_t> m_levels;
};
