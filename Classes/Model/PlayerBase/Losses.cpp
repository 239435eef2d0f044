// What each side of a battle loses, and how the server hears of it.
#include "App/GameLogic.h"
#include "Battle/SceneBattleInterface.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Battle.h"
#include "UI/Battle/BattleFrame.h"

namespace {

enum LossKind { kSoldier = 0, kHero = 1, kBuilding = 2 };
constexpr int kNoSite = -1;

}  // namespace

void PlayerBase::BattleLosing(int kind, int id, int extra) {
    if (SceneBattleInterface::Instance()->GetSceneBattleMode()) return;
    if (this == GetMainPlayer()) {
        if (!StepManager::Instance()->IsStepRunning()) RequesBattleLosing(kind, id, extra);
    } else {
        RequesDefenderBattleLosing(kind, id, extra);
    }
}

// A soldier whose barracks is not known is taken from the one that holds the most of that kind.
void PlayerBase::BattleLosingSoldier(int soldierId, int barracksId) {
    // The tutorial's battle is fought with an army of its own: none of the barracks' soldiers falls in it, and the
    // server, which hears of no loss there, keeps them housed.
    if (this == GetMainPlayer() && StepManager::Instance()->IsStepRunning())
        return BattleLosing(kSoldier, soldierId, barracksId);
    Garrison* garrison = nullptr;
    if (auto found = m_garrisons.find(barracksId); found != m_garrisons.end() && found->second.kinds.contains(soldierId)) {
        garrison = &found->second;
    } else {
        int most = 0;
        for (auto& [id, candidate] : m_garrisons) {
            const auto kind = candidate.kinds.find(soldierId);
            if (kind == candidate.kinds.end() || kind->second.count <= most) continue;
            most = kind->second.count;
            garrison = &candidate;
            barracksId = id;
        }
    }
    if (!garrison) return;
    T_CompleteSoldierInfo& housed = garrison->kinds.at(soldierId);
    if (housed.count > 0) --housed.count;
    BattleLosing(kSoldier, soldierId, barracksId);
}

void PlayerBase::BattleLosingHero(int heroId) {
    using enum E_Game_State;
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (IsOneOf(state, TorchDefence, SandTablePlayer, SandTableBoss, Best3, TerritoryBattle)) {
        BattleLosing(kHero, heroId, kNoSite);
        return;
    }
    Hero* hero = state == TeamDungeon          ? GetDungePlayer()->getTeamDungeHero(heroId)
                 : state == TeamDefendBattle ? GetChoosePlayer()->getTeamDungeHero(heroId)
                                             : GetHeroById(static_cast<uint32_t>(heroId));
    if (!hero) return;
    if (state == League) hero->fellInLeague = true;
    if (this == GetMainPlayer() && IsShown(g_pBattleFrame)) g_pBattleFrame->HeroDead(heroId);
    BattleLosing(kHero, heroId, hero->GetSiteBuildingId());
}

void PlayerBase::BattleLosingBuilding(int buildingId, int fullHp) {
    if (GetBuilding(buildingId)) BattleLosing(kBuilding, fullHp, buildingId);
}
