/*
 * Puts one soldier into the running battle. A node for its kind and level is readied with the
 * action player and set at the cell, then a game object is made for it, and the pair is entered in
 * the map and the battle. The battle scene must already exist, since the map is taken from it
 * first.
 */
#include "Bench/Support/Troops.h"

#include "App/GameLogic.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"

namespace {

// Kind 1, for example, has node 5001.
constexpr int kSoldierNodeBase = 5000;  // a soldier kind's node id is this plus its id

}  // namespace

void DropSoldier(int soldierId, int level, int cellX, int cellY) {
    IMap* map = SceneManager::GetInstance()->GetBattleScene()->GetMapLayer();
    const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId));
    INode* node = NodeManager::GetInstance()->GetNode(kSoldierNodeBase + soldierId, level);
    // An unknown kind or a missing node ends the call before the map or the battle hears of it.
    if (!info || !node) return;
    ActionPlayer::GetInstance()->RegisterRole(node);
    ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, static_cast<int>(RandomIndex(8)), 0, true);
    node->setPosition(map->GetMapPositionByCell(0, cellX, cellY, true));
    auto* soldier = dynamic_cast<::Soldier*>(
        GameObjectManager::Instance()->CreateObject(E_GameObjectType::Soldier, static_cast<uint16_t>(soldierId)));
    GameLogic::Instance()->PushNodeObjectCache(soldier);
    map->AddNode(node, soldier, info->Move_Type, info->Move_Speed);
    SceneBattleInterface::Instance()->AddAttackerSoldier(node, soldier);
}
