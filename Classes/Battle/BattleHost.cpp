/*
 * Links a running battle to the game: the default host passes each event or question on to the
 * player model, a screen or the server link, and keeps no data of its own. BattleHost::Current
 * hands out this host unless Replace has set another. Screens held in global pointers may not
 * exist, so those calls are skipped while the pointer is null; screens reached through Instance()
 * are called directly.
 */
#include "Battle/BattleHost.h"

#include "App/GameLogic.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Racing.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Guild/FlameBattleFrame.h"

namespace {

// The attacker's camp maps to the main player whatever the mode, any other camp to the battle
// player. The result can be null, so the callers test it and drop the loss if there is nobody to
// record it for.
PlayerBase* playerOf(Camp owner) {
    return owner == Camp::Attacker ? GetMainPlayer() : GameLogic::Instance()->GetBattlePlayer();
}

// Each of the two heeds only its own mode.
void tellWatchScreens(auto tell) {
    // The two screens are of different types, so `tell` has to accept either; the callers pass
    // lambdas with an auto& parameter.
    tell(*DefendsiveBattleWatchFrame::Instance());
    tell(*HeroBattleWatchFrame::Instance());
}

class GameHost : public BattleHost {
public:
    E_Game_State GetGameState() const override { return GameLogic::Instance()->GetState(); }
    void SendReport(const MSG_REQUEST_CLIENT_OPERATION& report) override { SendStamped(BytesOf(report)); }

    Showing GetShowing() const override {
        // With no battle frame the status counts as Prepare, which ends up as Nothing, like every
        // status other than Fighting and FinishRequested.
        const E_BattleStatus status = g_pBattleFrame ? g_pBattleFrame->GetStatus() : E_BattleStatus::Prepare;
        if (status == E_BattleStatus::Fighting) return Showing::Fight;
        return status == E_BattleStatus::FinishRequested ? Showing::Finish : Showing::Nothing;
    }

    void SoldierLost(Camp owner, int soldierId, int barracksId) override {
        if (PlayerBase* player = playerOf(owner)) player->BattleLosingSoldier(soldierId, barracksId);
    }
    void HeroLost(Camp owner, int heroId) override {
        if (PlayerBase* player = playerOf(owner)) player->BattleLosingHero(heroId);
    }
    void BuildingLost(Camp owner, int buildingId, int fullHp) override {
        if (PlayerBase* player = playerOf(owner)) player->BattleLosingBuilding(buildingId, fullHp);
    }
    void ShowDestruction(int percent, int stars) override {
        // The two screens are tested separately, since the presence of one says nothing about the
        // other.
        if (g_pBattleFrame) g_pBattleFrame->SetDamageStar(percent, stars);
        if (ConsortiaBattleWatchFrame::m_pThis) ConsortiaBattleWatchFrame::m_pThis->SetDamageStar(percent, stars);
    }
    void CheckFinishAttack() override { GetMainPlayer()->CheckFinishAttack(); }
    void FinishAttack() override { GetMainPlayer()->FinishAttack(0); }
    void FinishTorchBattle(bool won) override { FlameBattleFrame::Instance()->BattleEnd(won); }

    const std::vector<MonsterRush>& GetTeamDefendWaves() const override {
        return TeamDefendFrame::Instance()->GetMonsterRushes();
    }
    // An arriving wave goes to the one screen of its own mode, unlike the deaths and the finish
    // below, which go to both.
    void WaveArrived(int units) override { DefendsiveBattleWatchFrame::Instance()->BattleBegin(units); }
    void TrialWaveArrived(int heroes) override { HeroBattleWatchFrame::Instance()->BattleBegin(heroes); }
    void MonsterSoldierDead(int soldierId) override {
        tellWatchScreens([=](auto& screen) { screen.MonsterSoldierDead(soldierId); });
    }
    void MonsterHeroDead(int heroId) override {
        tellWatchScreens([=](auto& screen) { screen.MonsterHeroDead(heroId); });
    }
    // Asks both watch screens to finish and then the battle frame, if there is one.
    void FinishDefence() override {
        tellWatchScreens([](auto& screen) { screen.RequestFinishBattle(); });
        if (g_pBattleFrame) g_pBattleFrame->RequestFinishBattle();
    }

    // The opponent's power is kept in different places: in a friend arena with the main player's
    // friend record, otherwise with the racing screen. The game state therefore has to be checked
    // before either is read.
    int GetArenaBattlePower(Camp camp) const override {
        if (camp == Camp::Attacker) return static_cast<int>(GetMainPlayer()->GetBattlePower());
        if (GetGameState() == E_Game_State::FriendArena) return GetMainPlayer()->GetFriendRacingEnemy().battlePower;
        // The braces give the record defined values, so the power is not indeterminate if the call
        // fills nothing in.
        RacingEnemyInfo3 opponent{};
        RacingFrame::Instance()->GetRacingEnemyInfo(opponent);
        return opponent.battlePower;
    }
    GameObject* GetArenaBase(int side) const override {
        return SceneManager::GetInstance()->GetArenaScene()->GetMainBuilding(side);
    }
    // Still true while the result is on display, not only during the fight; false without an arena
    // frame.
    bool IsArenaShown() const override {
        return g_pArenaFrame && IsOneOf(g_pArenaFrame->GetStatus(), E_ARANA_STATUS::Fight, E_ARANA_STATUS::Result);
    }
    void InitArenaBar(int side, int maxHp) override {
        if (g_pArenaFrame) g_pArenaFrame->InitProgressMax(side, maxHp);
    }
    void SetArenaBar(int side, int hp) override {
        if (g_pArenaFrame) g_pArenaFrame->SetProgress(side, hp);
    }
    void FinishArena(int honour, int winner) override {
        if (g_pArenaFrame) g_pArenaFrame->BattleEnd(honour, winner, true);
    }
};

// Whoever sets a replacement must keep it alive until another call to Replace takes it out.
BattleHost* g_replacement = nullptr;

}  // namespace

// The game's host is built on the first call and lives until the program ends. A reference
// obtained earlier does not follow a later Replace, so fetch the host anew after replacing it.
BattleHost& BattleHost::Current() {
    static GameHost game;
    return g_replacement ? *g_replacement : game;
}

void BattleHost::Replace(BattleHost* host) {
    g_replacement = host;
}
