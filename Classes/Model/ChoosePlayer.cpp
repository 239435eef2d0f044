/*
 * Holds another player's city, fills it from the server's messages and, when it is the target of
 * an attack, hands the same objects to the battle simulation. Buildings look up their heroes by
 * id, and soldiers need their barracks, their levels and a loaded map, so heroes and levels have
 * to arrive before what refers to them. CreateTeamDefendBattle takes another path: it puts one
 * city together from the layouts of all the room's members and then starts the battle itself.
 * Objects come from GameObjectManager, and one that is refused or replaced goes back to it.
 */
#include "Model/ChoosePlayer.h"

#include <algorithm>
#include <ranges>

#include "App/Arithmetic.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/TeamModes.h"
#include "Data/StaticDB.h"
#include "Model/LineupHero.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/NewBuilding.h"
#include "Model/Objects/TowerBinding.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Soldier.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/TeamDefend.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Social/VisitFrame.h"

namespace {

constexpr int kSoldierNodeBase = 5000;
constexpr int kFacings = 8;
constexpr int kTeamDefendMap = 7;

// The level that a member's layout gives a kind of building; 0 when it names none.
int LevelIn(const TeamDefendBuilding& layout, uint8_t baseId) {
    // The first matching entry wins. A base id of 0 never matches, so unused entries are not taken
    // for a level.
    for (const TeamDefendLevel& entry : layout.levels)
        if (entry.baseId == baseId && baseId != 0) return entry.level;
    return 0;
}

// Null when either the scene or its map is missing, so callers can use the map layer after one
// test.
BattleScene* BattleSceneWithMap() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    return scene && scene->GetMapLayer() ? scene : nullptr;
}

}  // namespace

ChoosePlayer* GetChoosePlayer() {
    static ChoosePlayer instance;
    return &instance;
}

ChoosePlayer::~ChoosePlayer() = default;

// The map's nodes were added with pointers to this player's objects, so the scene is cleared
// before the data behind it.
void ChoosePlayer::ResetAll() {
    if (BattleScene* scene = SceneManager::GetInstance()->GetBattleScene()) scene->ResetAll();
    PlayerBase::ResetAll();
}

void ChoosePlayer::Update(float seconds) {
    if (IsShown(g_pBattleFrame)) g_pBattleFrame->Update(seconds);
    if (IsShown(g_pDefensiveBattleWatchFrame)) g_pDefensiveBattleWatchFrame->Update(seconds);
    if (IsShown(g_pHeroBattleWatchFrame)) g_pHeroBattleWatchFrame->Update(seconds);
    if (IsShown(ConsortiaBattleWatchFrame::m_pThis)) ConsortiaBattleWatchFrame::m_pThis->Update(seconds);
}

// Figures on the battle screen matter only while this player is being attacked; during a visit a
// change is ignored here.
void ChoosePlayer::UpdatePlayerData(E_UpdatePlayerType changed) {
    if (!IsAttackTarget() || !IsShown(g_pBattleFrame)) return;
    g_pBattleFrame->UpdatePlayerInfoData(changed, true);
    g_pBattleFrame->UpdatePlayerStorage(changed, true);
}

// The `moving` argument is deliberately not passed on: the base always gets false, so a visitor
// can select an object but not move it. During an attack nothing can be picked up.
void ChoosePlayer::PickUpGameObject(GameObject* object, bool moving) {
    if (IsAttackTarget()) return;
    PlayerBase::PickUpGameObject(object, false);
    if (VisitFrame* visit = VisitFrame::Instance(); IsShown(visit)) visit->RefreshTipBtn();
}

void ChoosePlayer::SetGuildIdentity(const std::string& name, uint8_t bannerId) {
    m_guild->name = name;
    m_guild->bannerId = bannerId;
}

// What an attacker may take: each storage's and mine's share at this scale.
void ChoosePlayer::SetPlunderSacle(float scale) {
    PlayerBase::SetPlunderSacle(scale);
    int money = 0;
    int crystal = 0;
    for (const Building* building : std::views::values(m_buildings)) {
        if (!building->GetBuildInfo()) break;
        // The share is turned into a whole number for each building and then summed. At a scale of
        // 0.5, a mine with 1000 and a storage with 3000 give 500 + 1500 = 2000. Other kinds of
        // building add nothing.
        const int share = SaturatingCast<int>(static_cast<float>(building->GetStored()) * scale);
        switch (building->GetKind()) {
            case BuildingKind::MoneyMine:
            case BuildingKind::MoneyStorage: money = SaturatingAdd(money, share); break;
            case BuildingKind::CrystalMine:
            case BuildingKind::CrystalStorage: crystal = SaturatingAdd(crystal, share); break;
            default: break;
        }
    }
    ModifyStorageMoney(money);
    ModifyStorageCrystal(crystal);
}

// Searches only the heroes that _seatTeamDefender placed; any other id gives null, even if the
// city has such a hero.
Hero* ChoosePlayer::getTeamDungeHero(int heroId) const {
    const auto found = std::ranges::find(m_teamDefenders, static_cast<uint32_t>(heroId), &Hero::GetID);
    return found == m_teamDefenders.end() ? nullptr : *found;
}

// ---- The city, as the server sends it

void ChoosePlayer::Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg) {
    for (const BuildingEntry& entry : Received(msg, msg.buildings, msg.count)) {
        // The message counts levels from 0 and the objects from 1, so index 4 makes a building of
        // level 5.
        Building* building = NewBuilding(entry.baseId, entry.buildingId, entry.levelIndex + 1, entry.x, entry.y);
        if (!building) continue;
        building->StartJob(entry.jobSeconds);
        building->SetStored(entry.stored);
        // Until _addBuilding accepts the building nothing else holds it, so a refused one is
        // destroyed here and must not reach the simulation below.
        if (!_addBuilding(building, true)) {
            GameObjectManager::Instance()->DestoryObject(building);
            continue;
        }
        if (!IsAttackTarget()) continue;
        SceneBattleProcessor::Instance()->PushDefenderBuilding(entry, building);
        // For a hero site or a totem the stored value is a hero's id, not an amount. The heroes
        // must therefore be known before this message; otherwise the building stands without one.
        // For other kinds a hero found by chance is ignored by the tests below.
        Hero* hero = entry.stored > 0 ? GetHeroById(static_cast<uint32_t>(entry.stored)) : nullptr;
        if (!hero) continue;
        if (building->Is(BuildingKind::HeroSite)) {
            SceneBattleInterface::Instance()->PushDefenderHero(hero, building->GetID());
        } else if (building->Is(BuildingKind::Totem)) {
            // A totem replaces the hero's skill level with one worked out from its own level and
            // the hero's present skill. This has to happen before the hero is pushed, so that the
            // battle gets the new value.
            hero->SetSkillLvl(StaticDB::Instance()->GetHeroTotemSkillLv(building->GetLvl(),
                                                                         static_cast<uint8_t>(hero->GetSkillLvl())));
            SceneBattleInterface::Instance()->PushHeroBindBuild(hero, building->GetID());
        }
    }
}

void ChoosePlayer::Server_RespHeroInfo(const MSG_RESP_HEROINFO& msg) {
    for (const MSG_RESP_HEROINFO_TEMP& entry : Received(msg, msg.heroes, msg.count)) {
        Hero* hero = GameObjectManager::Instance()->CreateHero(entry.baseId);
        if (!hero) continue;
        hero->SetID(entry.heroId);
        hero->SetExp(entry.exp);
        hero->SetSkillExp(entry.skillExp);
        hero->SetTalentID(entry.talentId);
        hero->SetPlayerId(static_cast<int64_t>(msg.userId));
        // A hero sent again under the same id takes the place of the old object, which is then
        // destroyed. A new id makes an empty entry first, so there is nothing to destroy. What the
        // extending messages had set on the old object is not carried over.
        if (Hero* former = std::exchange(m_heroes[entry.heroId], hero))
            GameObjectManager::Instance()->DestoryObject(former);
    }
}

// Adds to heroes that Server_RespHeroInfo has already made; an id without a hero is skipped and
// not kept for later.
void ChoosePlayer::Server_RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO& msg) {
    for (const HeroExtendEntry& entry : Received(msg, msg.heroes, msg.count)) {
        Hero* hero = GetHeroById(entry.heroId);
        if (!hero) continue;
        hero->fellInLeague = entry.fellInLeague != 0;
        hero->SetPosyInfo(entry.posyLevel, PosysOf(entry.posyIds));
        // The jewels are not in this message: the main player keeps them by user and hero, so they
        // must have been stored there before.
        if (const HeroJewelry* jewels = GetMainPlayer()->GetUserBattleHeroJewelry(GetUserId(), entry.heroId))
            hero->SetJewelryInfo(jewels->jewelIds);
    }
}

void ChoosePlayer::Server_RespExtendHeroinfo2(const MSG_RESP_EXTEND_HERO_INFO2& msg) {
    for (const HeroHallowEntry& entry : Received(msg, msg.heroes, msg.count)) {
        if (Hero* hero = GetHeroById(entry.heroId)) hero->SetHallowId(entry.hallowId);
    }
}

void ChoosePlayer::Server_RespSoldierLevel(const MSG_RESP_SOLDIERLEVEL& msg) {
    for (const SoldierLevelEntry& entry : Received(msg, msg.levels, msg.count))
        m_soldierLevels[entry.soldierId] = static_cast<uint8_t>(entry.levelIndex + 1);
}

void ChoosePlayer::Server_RespSoldierInfo(const MSG_RESP_SOLDIERINFO& msg) {
    for (const SoldierCount& entry : Received(msg, msg.soldiers, msg.count)) {
        // The count is recorded even when _addSoldierNodes can show no figures, for instance
        // without a map.
        T_CompleteSoldierInfo& housed = m_garrisons[msg.buildingId].kinds[entry.soldierId];
        housed.soldierId = entry.soldierId;
        housed.count = entry.count;
        _addSoldierNodes(msg.buildingId, entry.soldierId, entry.count);
    }
}

void ChoosePlayer::_addSoldierNodes(int buildingId, int soldierId, int count) {
    const Building* barracks = GetBuilding(buildingId);
    const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId));
    BattleScene* scene = BattleSceneWithMap();
    IMap* map = scene ? scene->GetMapLayer() : nullptr;
    INode* home = map && barracks ? map->GetNodeByData(barracks) : nullptr;
    // Without a map, the barracks on it or a soldier record there is nowhere to put a figure, so
    // nothing is made. The level is read once below, and levels that arrive later do not change
    // figures already standing.
    if (!home || !info || count < 1) return;
    const uint8_t level = GetSoldierLevel(soldierId);
    for (int i = 0; i < count; ++i) {
        // The node's id is the soldier's id on top of the base: soldier 3 uses node 5003. If no
        // node comes back for this kind and level, the rest are given up as well.
        INode* figure = NodeManager::GetInstance()->GetNode(kSoldierNodeBase + soldierId, level);
        if (!figure) return;
        ActionPlayer::GetInstance()->RegisterRole(figure);
        ActionPlayer::GetInstance()->PlayAction(figure, ActionType::Stand, static_cast<NodeDir>(RandomIndex(kFacings)),
                                                0, true);
        figure->setPosition(map->GetRandomPositionByNode(home));
        Soldier* soldier = GameObjectManager::Instance()->CreateSoldier(info->Id);
        soldier->SetBuildingId(buildingId);
        if (IsAttackTarget()) {
            // In an attack the simulation decides where the soldier stands and faces, and the
            // figure is moved to match. If it gives no unit, the random place and facing chosen
            // above remain.
            if (const CBaseSoldier* unit = SceneBattleProcessor::Instance()->PushSoldier(
                    static_cast<uint16_t>(buildingId), static_cast<uint16_t>(soldierId), level, soldier)) {
                ActionPlayer::GetInstance()->PlayAction(figure, ActionType::Stand, static_cast<NodeDir>(unit->facing),
                                                        0, true);
                figure->setPosition(engine::Point(unit->GetPosX(), unit->GetPosY()));
            }
        }
        map->AddNode(figure, soldier, info->Move_Type, info->Move_Speed);
        m_garrisons[buildingId].figures.push_back(soldier);
    }
}

void ChoosePlayer::Server_RespBuildingBindHero(const MSG_RESP_BUILDINGBINDHERO& msg) {
    const auto towers = Received(msg, msg.towers, msg.count);
    for (const MSG_BUILDINGBINDHERO& entry : towers) {
        Building* tower = GetBuilding(entry.buildingId);
        if (!tower || tower->GetClass() != BuildingClass::Defence) continue;
        const uint8_t kind = BindingKindOf(*tower).value_or(0);
        std::vector<BuildingBindHeroExpLevel>& levels = m_boundHeroLevels[tower->GetID()];
        // The list is rebuilt from the message; without this, a repeated message would add the
        // same heroes' experience again.
        levels.clear();
        for (const uint8_t heroId : entry.heroes()) {
            Hero* hero = GetHeroById(heroId);
            if (!hero) continue;
            hero->SetBindBuildingId(tower->GetID());
            const auto experience =
                static_cast<uint32_t>(StaticDB::Instance()->GetHeroBindBuildingExp(hero->GetSkillLvl(), hero->GetLvl()));
            const uint8_t quality = hero->GetHeroInfo()->Quality;
            // Heroes of one quality share an entry in the tower's list. Two of the same quality
            // worth 100 and 150 leave a single entry of 250, while a third of another quality gets
            // its own.
            const auto same = std::ranges::find_if(levels | std::views::reverse, [&](const auto& level) {
                return level.buildingKind == kind && level.heroKind == quality;
            });
            if (same != (levels | std::views::reverse).end()) {
                // SetExp gets the new total, not the increase, so the old experience is added
                // here.
                same->SetExp(kind, quality, same->exp + experience);
            } else {
                levels.emplace_back().SetExp(kind, quality, experience);
            }
            if (IsAttackTarget()) SceneBattleInterface::Instance()->PushHeroBindBuild(hero, tower->GetID());
        }
        // Redrawn once for each tower, after all its heroes are counted.
        _reFlashBuildingBindHerosNode(tower);
    }
    // The simulation's region gets the whole message in one call, and only in an attack; an empty
    // message is not passed on.
    if (IsAttackTarget() && !towers.empty()) SceneBattleProcessor::Instance()->GetRegion().Server_RespBuildingBindHero(msg);
}

// ---- A team-defence city, put together from the room's layouts

void ChoosePlayer::CreateTeamDefendBattle() {
    // The scene and the simulation's region must be set up for the same map, since buildings are
    // entered in both.
    SceneManager::GetInstance()->InitBattleScene(kTeamDefendMap);
    SceneBattleProcessor::Instance()->InitRegionInfo(kTeamDefendMap);
    ResetAll();
    // Both are filled again below. m_teamDefenders holds plain pointers, so getTeamDungeHero must
    // not find heroes of an earlier battle in it.
    m_boundHeroLevels.clear();
    m_teamDefenders.clear();
    TeamDefendFrame& room = *TeamDefendFrame::Instance();
    if (const T_TeamDefendInfo* stage = StaticDB::Instance()->GetTeamDefendInfo(room.GetRoomDungeonId()))
        SetName(GetTextInfo(stage->NameID));
    m_mode = Mode::Battle;

    MSG_RESP_ECTYPE_BUILDING_PLUS towerLevels = Stamped<MSG_RESP_ECTYPE_BUILDING_PLUS>();
    towerLevels.count = 0;
    uint16_t number = 0;  // across the members, whether or not a building can be made
    for (const MSG_RESP_TEAMDEFENDBATTLEPLAYER& member : room.GetMembersBattleData()) {
        const TeamDefendBuilding& layout = member.layout;
        const auto seats = Received(member, layout.seats);
        const auto towers = Received(member, layout.towers);
        size_t nextSeat = 0;
        size_t nextTower = 0;
        for (const TeamDefendPlacement& placement : Received(member, layout.buildings, layout.count)) {
            // The members' placements carry no building ids, so they are numbered in one run. If
            // the first member has 40, the second starts at 41, and no two members' buildings
            // share an id.
            const uint16_t id = ++number;
            const int level = LevelIn(layout, placement.baseId);
            Building* building = NewBuilding(placement.baseId, id, level, placement.x, placement.y);
            if (!building) continue;
            building->StartJob(0);
            building->SetStored(0);
            if (!_addBuilding(building, true)) {
                GameObjectManager::Instance()->DestoryObject(building);
                continue;
            }
            // The simulation takes the same record as for a city from the server, so the level
            // goes back to counting from 0.
            const BuildingEntry record{.x = placement.x,
                                       .y = placement.y,
                                       .buildingId = id,
                                       .baseId = placement.baseId,
                                       .levelIndex = static_cast<int8_t>(level - 1)};
            SceneBattleProcessor::Instance()->PushDefenderBuilding(record, building);
            // Seats are handed out in the order in which hero sites are added. A site that could
            // not be made uses up no seat, and sites beyond the last seat stay empty.
            if (building->Is(BuildingKind::HeroSite) && nextSeat < seats.size()) {
                _seatTeamDefender(*building, seats[nextSeat++], member.userId);
            } else if (const std::optional<uint8_t> kind = BindingKindOf(*building);
                       kind && nextTower < towers.size()) {
                // The entry is used up even if it has no heroes. Otherwise the next tower would
                // get levels meant for this one, and all later towers would be one off.
                const TeamDefendTower& tower = towers[nextTower++];
                // Towers beyond the room in the message are left without levels, both in the
                // simulation and in m_boundHeroLevels, so the two stay alike.
                if (tower.heroCount == 0 || towerLevels.count >= std::size(towerLevels.entries)) continue;
                std::vector<BuildingBindHeroExpLevel>& levels = m_boundHeroLevels[id];
                EctypeBuildingPlus& entry = towerLevels.entries[towerLevels.count++];
                entry.buildingId = id;
                // The index is the hero quality. The simulation gets every level, zeros included,
                // while the city's own list keeps only those above 0: levels 0, 2, 0 give it one
                // entry, of quality 1 and level 2.
                for (uint8_t quality = 0; quality < std::size(tower.bindLevels); ++quality) {
                    entry.levels[quality] = tower.bindLevels[quality];
                    if (tower.bindLevels[quality] > 0)
                        levels.emplace_back().SetLevel(*kind, quality, tower.bindLevels[quality]);
                }
                _reFlashBuildingBindHerosNode(building);
            }
        }
    }
    // Sent once for the towers of all members, after their buildings are in the simulation.
    if (towerLevels.count > 0) SceneBattleProcessor::Instance()->GetRegion().AddBuildingBindHeroLevel(towerLevels);
    SceneBattleInterface::Instance()->ClearBuildingText();
    GameLogic::Instance()->SetGameState(E_Game_State::TeamDefendBattle);
    SceneBattleInterface::Instance()->Start(E_Game_State::TeamDefendBattle);
    if (g_pBattleFrame) g_pBattleFrame->InitTeamSoldiers();
}

// The hero of a member's seat defends from the site that it stands on.
void ChoosePlayer::_seatTeamDefender(Building& site, const TeamDefendSeat& seat, int64_t owner) {
    // A hero id of 0 marks a seat that nobody holds.
    if (seat.heroId == 0) return;
    Hero* hero = GameObjectManager::Instance()->CreateHero(seat.baseId);
    if (!hero) return;
    hero->SetID(seat.heroId);
    hero->SetLvl(seat.level);
    hero->SetSkillLvl(seat.skillLevel);
    hero->SetTalentID(seat.talentId);
    DressLineupHero(*hero, owner, seat.posyCount, seat.posyIds, seat.hallowId);
    // Hero ids are shared across the members, so a later seat with the same id replaces the
    // earlier hero. It has to leave m_teamDefenders before it is destroyed, or the list would keep
    // a dangling pointer.
    if (Hero* former = std::exchange(m_heroes[seat.heroId], hero)) {
        std::erase(m_teamDefenders, former);
        GameObjectManager::Instance()->DestoryObject(former);
    }
    m_teamDefenders.push_back(hero);
    // The hero is dressed and bound to its site before the battle receives it.
    _bindHeroBase(&site, hero);
    SceneBattleInterface::Instance()->PushDefenderHero(hero, site.GetID());
}
