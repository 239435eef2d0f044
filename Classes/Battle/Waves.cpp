/*
 * Creates the soldiers and heroes of a wave one by one and enters them into the running battle.
 * Each new object goes to GameLogic's cache first, then gets a place near the edge cell, a node on
 * the map if a battle scene has one, and at last its entry in the simulation through
 * SceneBattleInterface. The simulation part does not depend on the scene, so a wave also arrives
 * where nothing is drawn. PointViewAt only moves the view and does nothing without a map.
 */
#include "Battle/Waves.h"

#include "App/GameLogic.h"
#include "Battle/BattleHost.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"

namespace waves {
namespace {

constexpr float kCameraSeconds = 0.5f;

IMap* battleMap() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    return scene ? scene->GetMapLayer() : nullptr;
}

point arrivalPlace(point edge) {
    return WholePoint(SceneBattleProcessor::Instance()->GetStage().GetRandomPositionByCell(Region::GetRandPos2(edge)));
}

// Callers must have checked battleMap(), which is used here without a test. A null node leaves the
// unit off the map, but it still joins the battle.
void putOnMap(INode* node, GameObject& object, point place, const auto& row) {
    if (!node) return;
    ActionPlayer::GetInstance()->RegisterRole(node);
    node->setPosition(place.x, place.y);
    battleMap()->AddNode(node, &object, row.Move_Type, static_cast<float>(row.Move_Speed));
}

}  // namespace

int Spawn(const WaveSoldiers& group, point edge) {
    for (int index = 0; index < group.count; ++index) {
        Soldier* soldier = GameObjectManager::Instance()->CreateSoldier(group.baseId);
        if (!soldier) return 0;
        GameLogic::Instance()->PushNodeObjectCache(soldier);
        // Drawn once for each unit and used for both the node and the simulation, so the two start
        // from the same spot.
        const point place = arrivalPlace(edge);
        if (battleMap())
            putOnMap(ActionPlayer::GetInstance()->GetSoldierNode(soldier, group.level), *soldier, place,
                     *soldier->GetSoldierInfo());
        SceneBattleInterface::Instance()->AddMonsterAttackSoldier(place, *soldier, group.level);
    }
    return group.count;
}

int Spawn(const WaveHeroes& group, point edge) {
    for (int index = 0; index < group.count; ++index) {
        Hero* hero = GameObjectManager::Instance()->CreateHero(group.baseId);
        if (!hero) return 0;
        GameLogic::Instance()->PushNodeObjectCache(hero);
        // Ids run on from firstId: 100 with a count of 3 gives 100, 101 and 102. This and the
        // values below are set before the node and the battle entry are made, as both are given
        // only the hero to read from.
        hero->SetID(group.firstId + index);
        hero->SetLvl(group.level);
        hero->SetSkillLvl(group.skillLevel);
        hero->SetTalentID(group.talentId);
        const point place = arrivalPlace(edge);
        if (battleMap())
            putOnMap(ActionPlayer::GetInstance()->GetHeroNode(hero, true), *hero, place, *hero->GetHeroInfo());
        SceneBattleInterface::Instance()->AddMonsterAttackHero(place, *hero);
    }
    return group.count;
}

// The view turns towards where the wave arrives as far as the city stays in sight, clear of the HUD: the city is what
// the player holds, and the attackers walk into it.
void PointViewAt(point edge) {
    const point place = WholePoint(SceneBattleProcessor::Instance()->GetStage().GetMapPositionByCell(edge));
    if (BattleScene* scene = SceneManager::GetInstance()->GetBattleScene(); scene && scene->GetMapLayer())
        scene->FrameCampToward(engine::Point(static_cast<float>(place.x), static_cast<float>(place.y)), kCameraSeconds);
}

}  // namespace waves
