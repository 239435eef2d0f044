// The entrance of the hero trial: its levels, open up to one above the highest passed, the attempts left with their
// refill clock, and the start, which checks the battle power that the level needs. A third tab ranks the fastest
// clears of each trial hero and level.
#pragma once

#include <cstdint>
#include <map>

#include "Net/Messages/Fwd.h"
#include "UI/Battle/SiegeEntranceFrame.h"

class D_Control;

enum class E_HeroBattleFrameTab { Levels1 = 1, Levels13 = 2, Ranking = 3 };

class HeroBattleFrame : public SiegeEntranceFrame {
public:
    HeroBattleFrame();
    static HeroBattleFrame* Instance();
    static HeroBattleFrame* s_pThis;

    void ShowFrame(int value = 0) override;

    void RespHeroBattleInfo(const MSG_RESP_HERO_INVADE_INFO& msg);
    void RespHeroBattleStart(const MSG_RESP_HERO_INVADE_START& msg);
    void RespHeroBattleRank(const MSG_RESP_HERO_INVADE_RANK& msg);
    // Each second while the refill clock runs.
    void Update();
    void Refresh();
    void ClearUseItemQuitFightFlag();
    // Starts the fight once an attempt is there.
    void _startFight();

    static constexpr int kSlotsARow = 6;
    static constexpr int kRows = 2;
    static constexpr int kHighestOpenLevel = 18;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _setFrameTab(E_HeroBattleFrameTab tab);
    void _btnClick(D_Control* tab);
    void _initListBoxBattle();
    void _refreshListBoxBattle();
    void _slotClick(D_Control* slot);
    void _clickEvt();
    void UpdateBattleCount(int attempts, float refillSeconds);
    void _initPage2();
    void _refreshPage2();
    void _heroClick(D_Control* cell);
    void _levelClick(D_Control* cell);
    int _attemptsLeft() const override;
    int _dailyMaximum() const override;

    E_HeroBattleFrameTab m_tab = E_HeroBattleFrameTab::Levels1;
    int m_selectedLevel = -1;
    int m_rankHero = -1;
    int m_rankLevel = -1;
    bool m_itemOffered = false;
    std::map<int, int> m_heroOrdinals;  // trial hero kind -> 1, 2, ...
};
