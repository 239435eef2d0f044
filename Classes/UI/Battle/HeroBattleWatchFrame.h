// The HUD of a hero trial: the invaders of one level attack the player's own city. A trial passed reveals its prize
// from a treasure box; either way a return button leads home and back to the entrance.
#pragma once

#include "Net/Messages/Fwd.h"
#include "UI/Battle/SiegeWatchFrame.h"
#include "UIKit/EffectSlot.h"

class HeroBattleWatchFrame : public SiegeWatchFrame {
public:
    HeroBattleWatchFrame();
    static HeroBattleWatchFrame* Instance();

    void Show() override;
    bool onBackMenuClick() override { return false; }
    void RespHeroBattleResult(const MSG_RESP_HERO_INVADE_RESULT& msg);
    void RespHeroBattleReward(const MSG_RESP_HERO_INVADE_REWARD& msg);
    // The invaders are on the field.
    void BattleBegin(int units);
    void TryStartBattle(int heroKind, int level);
    // Leaves the result for the city.
    void ReturnHome();

private:
    void _initUI() override;
    void _initData() override;
    void _timeUp(E_DefensiveBattleStatus status) override;
    void _entered(E_DefensiveBattleStatus status) override;

    std::string _trialName() const;
    void StartNextBattle();
    void BattleFail();
    void BattleComplete();
    void ShowReward();
    void _boxShowFinish();
    void _boxOpened();
    void ShowRewardDone(bool withoutPrize);
    void _reshowEntrance(float);
    void _placeAtCentre(const char* path, float offset);

    bool m_heroesAsked = false;
    EffectSlot m_outcome;
};

extern HeroBattleWatchFrame* g_pHeroBattleWatchFrame;
