// The HUD of a guild-battle fight on the city of an opposing guild's member. It lays heroes and soldiers, counts the
// two phases down and ends the fight as the raid's HUD does, and shows the score at stake, which shrinks with each
// star won, until the server's result opens the result screen.
#pragma once

#include "UI/Battle/BattleFrame.h"

struct MSG_RESP_CONSORTIA_BATTLE_RESULT;

class ConsortiaBattleWatchFrame : public BattleFrame {
public:
    static ConsortiaBattleWatchFrame* Instance();
    static ConsortiaBattleWatchFrame* m_pThis;

    ConsortiaBattleWatchFrame();

    // Does nothing while shown.
    void Show() override;
    // Ignored unless shown; the score at stake runs down to what the stars leave of it.
    void SetDamageStar(int percent, int stars);
    // Lays a unit where the map was tapped: 1 a soldier, 2 a hero, -1 nothing.
    int SendSoldier(int* x, int* y);
    void RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg);

    static constexpr int kLaidSoldier = 1;
    static constexpr int kLaidHero = 2;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _initRightTop() override;
    // Half a second over the whole seconds: the clock opens on 30 and on 180 and holds each a moment.
    float _prepareSeconds() const override { return 30.5f; }
    float _fightSeconds() const override { return 180.5f; }
    // Cut to the whole second, never rounded up.
    int _clockSeconds(float left) const override { return static_cast<int>(left); }

private:
    void _aimScore(int target);
    void _stepScore();
    void _stopScore();

    int m_stake = 0;  // the score that the opponent's city puts at stake
    int m_shownScore = 0;
    int m_targetScore = 0;
    int m_scoreStep = 0;  // 0 while no count runs
    int m_starsShown = 0;
};
