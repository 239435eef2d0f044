// The HUD of a fight for a territory stronghold, watched bout by bout: the heroes walk in, a short preparation, the
// bout for its fixed time, a pause, and the next bout asked for, until the server says the fight is over and the
// report shows the winning guild.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UIKit/PlayerInfoFrame.h"

// Held as an int, -1 before the first change.
enum E_JuDianBattleStatus {
    JuDianWaitNext = 0,
    JuDianHeroesEnter = 1,
    JuDianPrepare = 2,
    JuDianBattle = 3,
    JuDianRoundEnd = 4,
    JuDianOver = 5,
};

class JuDianBattleFrame : public PlayerInfoFrame {
public:
    static JuDianBattleFrame* Instance();
    static JuDianBattleFrame* m_pThis;

    JuDianBattleFrame();

    // Nothing when shown already.
    void Show() override;
    // Never animated.
    void Close(bool animate = false) override;
    // Once a second while shown.
    void Update(float dt);
    // A new bout is set up in the opponent view.
    void BattleInit();
    // The bout's simulation ended it, or its time ran out.
    void BattleRoundEnd();
    void ShowBattleReport(const MSG_RESP_TERRITORY_BATTLE_INFO* msg);
    void ChangeStatus(E_JuDianBattleStatus status);

    int GetStatus() const { return m_status; }
    float GetCountDown() const { return m_countDown; }
    // The strikes of the bout shown so far.
    int GetStrikesShown() const { return m_strikesShown; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _enterHeroes();
    void _redraw();
    void _fillSide(const char* canvas, int side);
    void _endClick();
    void _leave();
    // Each frame while the bout runs: the strikes whose time has come land.
    void _playStrikes(float dt);
    void _stopStrikes();

    int m_status = -1;
    float m_countDown = 0;
    float m_boutClock = 0;  // seconds since the bout began
    int m_strikesShown = 0;
    bool m_striking = false;
};
