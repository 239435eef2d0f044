// Watching the battle over a territory stronghold.
#include "App/GameState.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Model/Player/Territory.h"
#include "Net/NetCenter/Territory.h"

namespace {

constexpr int kJuDianRequest = 10;
constexpr int kLastNode = -1;
constexpr uint64_t kNoBattleShown = UINT64_MAX;

}  // namespace

void Player::ViewJudian(int nodeId, int buffId) {
    // One battle request at a time: a second call is ignored until an answer resets
    // requestInFlight.
    if (m_battle->requestInFlight != BattleState::kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::TerritoryBattle);
    // With kLastNode the node from the previous call is requested again, and the buffs and the
    // shown battle id stay as that call left them.
    if (nodeId != kLastNode) {
        m_viewedJudianNode = nodeId;
        if (const JvdianBuffInfo* buffs = GetJvdianBuffInfo(buffId)) {
            SceneBattleProcessor::Instance()->SetTerritoryBuff(static_cast<int>(buffs->first));
            SceneBattleProcessor::Instance()->SetTerritoryRewardBuff(static_cast<int>(buffs->second));
        }
        // Another node was chosen, so the battle shown last no longer counts as shown.
        GetDungePlayer()->SetShowJuDianBattleId(kNoBattleShown);
    }
    RequestJuDianBattle(m_viewedJudianNode);
    m_battle->requestInFlight = kJuDianRequest;
    m_battle->entrance = 0;
}

void Player::Server_RespJuDianBattle(const MSG_RESP_TERRITORY_BATTLE_INFO& msg) {
    // Released before the answer is passed on, so that a new request is possible again.
    m_battle->requestInFlight = BattleState::kNoRequest;
    GetDungePlayer()->Server_RespJuDianBattleInfo(msg);
}
