// What the HUDs of the two battles on the player's own city share, the monster siege's and the hero trial's: a short
// preparation, then a fight against the clock that ends when the last attacker falls, then the server's verdict and
// perhaps a prize. The clock runs on the once-a-second tick of the battle view.
#pragma once

#include <string>

#include "App/GameState.h"
#include "UI/Battle/BattleFrame.h"
#include "UIKit/PlayerInfoFrame.h"

class D_Control;

enum class E_DefensiveBattleStatus {
    NotStarted = -1,
    Prepare = 0,
    Battle = 1,
    WaitingStatus = 2,
    WaitReward = 3,
    BattleDelay = 4,
    Reward = 5,
    BattleReport = 6
};

class SiegeWatchFrame : public PlayerInfoFrame {
public:
    void MonsterSoldierDead(int soldierId);
    void MonsterHeroDead(int heroId);
    void RequestFinishBattle();
    // Fighting while the attackers are on the field, for the rules of the player's own losses.
    E_BattleStatus GetStatus() const;
    E_DefensiveBattleStatus GetSiegeStatus() const { return m_status; }
    // The player pressed End during the wave under way or just over, rather than its attackers getting through.
    bool EndedByPlayer() const { return m_endedByPlayer; }
    // Once a second while shown.
    void Update(float dt);

    static constexpr float kPrepareSeconds = 1.5f;
    static constexpr float kBattleSeconds = 180.5f;
    static constexpr float kPauseSeconds = 1.5f;

protected:
    SiegeWatchFrame(std::string layoutFile, E_Game_State state);

    void _initUI() override;
    // The resource bar shows what the player's own stores hold, which the prizes fill.
    void _initData() override;
    void _setStatus(E_DefensiveBattleStatus status);
    // What a state does when its clock runs out.
    virtual void _timeUp(E_DefensiveBattleStatus status) = 0;
    // A state's own entry, after the shared one.
    virtual void _entered(E_DefensiveBattleStatus) {}
    // Whether the kills of this game state count here.
    virtual bool _countsKillsIn(E_Game_State state) const { return state == m_state; }
    // Shows the battle's name in "LabelBattleBegin", fading out.
    void _announce(const std::string& name);
    void _attackerFell(int kind, int unitId);
    void _btnEndBattle();
    bool _inOwnState() const;

    E_Game_State m_state;
    E_DefensiveBattleStatus m_status = E_DefensiveBattleStatus::NotStarted;
    float m_timer = 0;
    int m_remaining = 0;
    int m_rewardKind = -1;
    int m_rewardValue = 0;
    bool m_finished = true;  // the last finish went through, or none is pending
    bool m_endedByPlayer = false;

private:
    void _showClock();
    void _lastSeconds();
    // Tells the battle's scene where the HUD stands over the map, so that the city is framed clear of it.
    void _frameCity();
};
