// The HUD of a torch battle: the player's hero against a runner of another guild. It places the two, counts in,
// lets the simulation fight for up to three minutes, shows the outcome, reports it once and takes the player home.
#pragma once

#include <array>
#include <vector>

#include "Net/Messages/Flame.h"
#include "UIKit/BaseFrame.h"

class Hero;

enum class E_Flame_STATUS { CountIn = 1, Fight = 2, End = 3 };

class FlameBattleFrame : public BaseFrame {
public:
    static FlameBattleFrame* Instance();
    static FlameBattleFrame* m_pThis;

    FlameBattleFrame();

    void Close(bool animate = true) override;
    // The go-ahead of an interception, after the game has entered the torch battle.
    void SetFlameDefendInfo(const MSG_RESP_FLAME_DEFEND* msg);
    void Update(float dt);
    // The simulation has decided the battle; only the first outcome of a battle counts.
    void BattleEnd(bool won);
    void SetStatus(E_Flame_STATUS status);

    E_Flame_STATUS GetStatus() const { return m_status; }
    // Whether the outcome of this battle has gone to the server.
    bool HasReported() const { return m_reported; }

private:
    void _initUI() override;
    void _setText() override;

    void _frameTheField();
    void _sendHero();
    void _placeOwnHero();
    void _placeRunner();
    void _showOutcome(bool won);
    void _report(bool won);
    void _stopCountDown();
    void _stopEffects();
    void _forgetHeroes();
    void _exitClick();
    void _reportExitClick();

    MSG_RESP_FLAME_DEFEND m_defend = Stamped<MSG_RESP_FLAME_DEFEND>();
    E_Flame_STATUS m_status = E_Flame_STATUS::End;
    float m_countDown = 0;
    int m_step = 0;
    bool m_reported = false;
    std::array<int, 4> m_effects{-1, -1, -1, -1};
    std::vector<Hero*> m_heroes;  // the two made for this battle
};
