/*
 * Keeps a player's heroes and soldiers, and ties heroes to the buildings they are posted to. A
 * posting is recorded on both sides: the building stores the hero's ID, and the hero stores the
 * building's ID as its site or its totem. _bindHeroBase makes and ends every posting here,
 * releasing the old hero before it stores the new one. Hero and soldier objects go back to
 * GameObjectManager when they are removed or reset.
 */
#include <algorithm>
#include <ranges>

#include "App/GameLogic.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"

namespace {

constexpr int kDirections = 8;
constexpr int kFlyingMoveType = 2;

}  // namespace

Hero* PlayerBase::GetHeroById(uint32_t heroId) const {
    const auto found = m_heroes.find(heroId);
    return found == m_heroes.end() ? nullptr : found->second;
}

bool PlayerBase::AddHero(int heroId, int baseId, int talentId, int exp, int skillExp) {
    // An ID that is already held yields null here, so no second object is created and the hero in
    // the map stays as it was.
    Hero* hero =
        GetHeroById(heroId) ? nullptr : GameObjectManager::Instance()->CreateHero(static_cast<uint16_t>(baseId));
    if (!hero) return false;
    hero->SetID(heroId);
    hero->SetExp(exp);
    hero->SetSkillExp(skillExp);
    hero->SetTalentID(static_cast<uint16_t>(talentId));
    m_heroes[heroId] = hero;
    return true;
}

void PlayerBase::RemoveHeroByID(int heroId) {
    // The entry leaves the map before the object is destroyed, so no lookup can find a dead hero.
    // An unknown ID gives an empty handle and nothing happens.
    if (const auto entry = m_heroes.extract(heroId)) GameObjectManager::Instance()->DestoryObject(entry.mapped());
}

int PlayerBase::GetHeroNumByBaseID(uint16_t baseId) const {
    return static_cast<int>(std::ranges::count(std::views::values(m_heroes), baseId, &Hero::GetBaseID));
}

bool PlayerBase::IsHeroAwake() const {
    return std::ranges::any_of(std::views::values(GetMainPlayer()->GetHeroes()),
                               [](const Hero* hero) { return hero->GetHeroInfo()->Awake != 0; });
}

void PlayerBase::_initHero() {
    for (const auto& [id, hero] : std::exchange(m_heroes, {})) GameObjectManager::Instance()->DestoryObject(hero);
}

// A null hero just empties the post. Without a scene or map layer nothing changes, not even the
// stored ID.
void PlayerBase::_bindHeroBase(Building* building, Hero* hero) {
    if (!building->HoldsHero() || !GetScene() || !GetScene()->GetMapLayer()) return;
    // This must come before SetStored, because the outgoing hero is found through the ID the
    // building still stores.
    _releaseHeroOf(building);
    building->SetStored(hero ? hero->GetID() : Building::kNoHero);
    if (!hero) return;
    if (building->Is(BuildingKind::HeroSite)) return _showHeroOnSite(building, hero);
    hero->SetTotemBuildingId(building->GetID());
    const bool inBattle = GameAIManager::IsSceneBattle(GameLogic::Instance()->GetState());
    if (building->node && m_view == PlayerView::Own && !inBattle) building->node->Play(1);
}

// Binds the hero already stored in the post again. With hero 7 stored, 7 is released, stored once
// more and then drawn.
void PlayerBase::_showPostedHero(Building* post) {
    if (Hero* hero = GetHeroById(post->GetStored())) _bindHeroBase(post, hero);
}

void PlayerBase::_releaseHeroOf(Building* building) {
    Hero* hero = GetHeroById(building->GetStored());
    if (!hero) return;
    if (building->Is(BuildingKind::HeroSite)) {
        hero->SetSiteBuildingId(0);
    } else {
        hero->SetTotemBuildingId(0);
        if (building->node) building->node->Play(0);
    }
    // Relies on _bindHeroBase having checked the scene and its map layer.
    GetScene()->GetMapLayer()->RemoveNodeByData(hero);
}

void PlayerBase::_showHeroOnSite(Building* site, Hero* hero) {
    hero->SetSiteBuildingId(site->GetID());
    IMap* map = GetScene()->GetMapLayer();
    // Takes away a figure drawn earlier, so the hero does not stand on the map twice.
    map->RemoveNodeByData(hero);
    INode* figure = site->node ? ActionPlayer::GetInstance()->GetHeroNode(hero, true) : nullptr;
    if (!figure) return;
    ActionPlayer::GetInstance()->RegisterRole(figure);
    ActionPlayer::GetInstance()->PlayAction(figure, ActionType::Stand, static_cast<int>(RandomIndex(kDirections)), 0,
                                            true);
    figure->setPosition(site->node->getPosition());
    map->AddNode(figure, hero,
                 hero->GetHeroInfo()->Move_Type == kFlyingMoveType ? MapLayer::kFlying : MapLayer::kSorted);
    if (hero->revivalSeconds <= 0) return;
    const auto whole = static_cast<float>(hero->GetFullRevivalSeconds());
    // The bar shows the time already served: with 600 seconds in full and 150 left, it starts at
    // 450 of 600.
    HomeScene()->CreateHpProgress(figure, whole, whole - hero->revivalSeconds);
    map->ReorderNode(figure, site->node->getZOrder() + 1);
}

uint8_t PlayerBase::GetSoldierLevel(int soldierId) const {
    const auto found = m_soldierLevels.find(soldierId);
    return found == m_soldierLevels.end() ? 1 : found->second;
}

// A kind with five entries in Levels needs training at level 4 but not at 5. A kind without a
// record counts as level 1.
bool PlayerBase::IsSoldierNeedTraining() const {
    return std::ranges::any_of(StaticDB::Instance()->GetSoldiers(), [this](const auto& kind) {
        return GetSoldierLevel(kind.first) < kind.second.Levels.size();
    });
}

void PlayerBase::_initSoldier() {
    for (const auto& [buildingId, garrison] : std::exchange(m_garrisons, {})) {
        for (Soldier* soldier : garrison.figures) GameObjectManager::Instance()->DestoryObject(soldier);
    }
}
