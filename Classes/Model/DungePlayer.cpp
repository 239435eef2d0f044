/*
 * Turns the server's answers about dungeons, bosses, sand-table battles and team dungeons into
 * heroes, buildings, map figures and units of the simulation. A dungeon arrives in parts that
 * build on each other: heroes, soldiers and buildings first, then an info message that seats the
 * heroes at their sites and enters the battle state. A sand-table battle arrives whole and fills
 * m_heroes together with the waiting queues, from which the enter methods later bring heroes on a
 * call at a time. The queues only borrow their heroes from m_heroes, so both have to be emptied
 * together. When a dungeon or guild boss lacks something it needs, the entry is called off before
 * the game state changes.
 */
#include "Model/DungePlayer.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/CBaseBuilding.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Building.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Soldier.h"
#include "Data/Records/TeamModes.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/LineupHero.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/NewBuilding.h"
#include "Model/Objects/TowerBinding.h"
#include "Model/Player.h"
#include "Net/Messages/Best3.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/SandTable.h"
#include "Net/Messages/TeamDungeon.h"
#include "Net/Messages/Territory.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/Hand.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TorchScene.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/JuDianBattleFrame.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"

namespace {

using enum E_Game_State;

// Serves both as the battle scene to load and as the region to simulate in.
constexpr int kDungeonMap = 5;
// Soldier 12 is drawn with node 5012.
constexpr int kSoldierNodeBase = 5000;
constexpr int kFacings = 8;
constexpr float kFirstDropHandScale = 2.0f;
constexpr uint16_t kNoDefenderPower = 0;
constexpr uint16_t kWholePlunder = 10000;
constexpr int kBossSiteId = 15;
constexpr int kBossBuildingId = 1;
constexpr int kBossLevelIndex = 4;
constexpr uint8_t kDungeonTypesOfFirstKind = 1;  // types 0 and 1 are played in state 9, the others in 27

// The torch-scene maps of the hero battles.
constexpr int kSandTableMap = 8;
constexpr int kSandTablePvpMap = 11;
constexpr int kSandTableBossMap = 14;
constexpr int kBest3Map = 15;
constexpr int kTerritoryMap = 16;

// Null as long as there is no battle scene, so callers have to check it.
IMap* BattleMap() {
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    return scene ? scene->GetMapLayer() : nullptr;
}

// No battle starts: the way in is closed again.
void CallOffEntry() {
    // Callers leave through here before setting a game state, so the game stays in the state it
    // was in.
    InterludeFrame::Instance()->PlayEnd();
    GetMainPlayer()->SetBattleRequestInFlight(0);
}

void StandFacing(INode* node, int facing) {
    ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, static_cast<NodeDir>(facing), 0, true);
}

}  // namespace

// One instance for the whole program, built at the first call.
DungePlayer* GetDungePlayer() {
    static DungePlayer instance;
    return &instance;
}

// Defaulted here, where the message types that the unique_ptr members delete are complete.
DungePlayer::~DungePlayer() = default;

void DungePlayer::ResetAll() {
    // The scenes go first, because their nodes were added with pointers to this player's heroes
    // and soldiers.
    SceneManager::GetInstance()->DeleteBattleScene();
    SceneManager::GetInstance()->DeleteTorchScene();
    PlayerBase::ResetAll();
    m_bossDamage = 0;
    m_bossMaxHp = 0;
    m_campMoney = 0;
    m_campCrystal = 0;
    _forgetQueues();
    *m_best3Battle = Stamped<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>();
    *m_best3Opponent = Stamped<MSG_RESP_BEST3_BATTLE_OPPONENT>();
}

// Destroys nothing: the lists only point at heroes held by m_heroes, and m_opposing holds bare
// ids.
void DungePlayer::_forgetQueues() {
    m_attackers.clear();
    m_defenders.clear();
    m_boss.clear();
    m_monsters.clear();
    m_opposing.clear();
}

void DungePlayer::Update(float seconds) {
    if (IsShown(g_pBattleFrame)) g_pBattleFrame->Update(seconds);
    if (IsShown(SandTableMonsterBattleFrame::m_pThis)) SandTableMonsterBattleFrame::m_pThis->Update(seconds);
    if (IsShown(Best3BattleFrame::m_pThis)) Best3BattleFrame::m_pThis->Update(seconds);
    if (IsShown(JuDianBattleFrame::m_pThis)) JuDianBattleFrame::m_pThis->Update(seconds);
}

void DungePlayer::UpdatePlayerData(E_UpdatePlayerType changed) {
    if (!IsShown(g_pBattleFrame)) return;
    g_pBattleFrame->UpdatePlayerInfoData(changed, true);
    g_pBattleFrame->UpdatePlayerStorage(changed, true);
}

// The members' heroes are kept apart from the dungeon's own in m_heroes, so the same id may stand
// in both. The search goes through the members only and returns the first match.
Hero* DungePlayer::getTeamDungeHero(int heroId) const {
    const auto found = std::ranges::find(m_teamDungeonHeroes, static_cast<uint32_t>(heroId), &Hero::GetID);
    return found == m_teamDungeonHeroes.end() ? nullptr : *found;
}

// The map is rebuilt from m_heroes at each call and returned by reference. A caller must not go on
// iterating over it across another call.
const std::map<int, Hero*>& DungePlayer::GetBattleHeroMap() const {
    m_battleHeroes.clear();
    for (const auto& [id, hero] : m_heroes) m_battleHeroes.emplace(static_cast<int>(id), hero);
    return m_battleHeroes;
}

// The boss handlers take this to be the boss, so the hero message has to arrive before theirs.
Hero* DungePlayer::GetFirstHero() const {
    return m_heroes.empty() ? nullptr : m_heroes.begin()->second;
}

std::list<Hero*>& DungePlayer::_queue(Queue queue) {
    switch (queue) {
        case Queue::Attackers: return m_attackers;
        case Queue::Defenders: return m_defenders;
        case Queue::Boss: return m_boss;
        // Leaves the switch for the return below, which gives the compiler a result on each path.
        case Queue::Monsters: break;
    }
    return m_monsters;
}

const std::list<Hero*>& DungePlayer::GetQueue(Queue queue) const {
    // The cast is harmless because _queue merely picks a member, and the result is handed out as
    // const.
    return const_cast<DungePlayer*>(this)->_queue(queue);
}

int DungePlayer::GetWaitingEnterHeroCount() const {
    const auto waiting = m_attackers.size() + m_defenders.size();
    // Only the sand table's boss battle fills the other two queues. There, 2 allies, 3 own heroes,
    // the boss and 4 monsters make 10.
    if (GameLogic::Instance()->GetState() == SandTableBoss)
        return static_cast<int>(waiting + m_boss.size() + m_monsters.size());
    return static_cast<int>(waiting);
}

// ---- Dungeons: heroes, soldiers, buildings, towers, then the go-ahead

DungePlayer::MadeBuilding DungePlayer::_makeBuilding(const EctypeBuilding& record) {
    // A number already taken is refused before the battle holds a unit of it, which would outlive the building.
    if (m_buildings.contains(record.buildingId)) return {nullptr, nullptr};
    // The record counts levels from 0, the building from 1: index 4 is level 5.
    Building* building = NewBuilding(record.baseId, record.buildingId, record.levelIndex + 1, record.x, record.y);
    if (!building) return {nullptr, nullptr};
    building->SetStored(record.stored);
    // The building is not in m_buildings yet. The caller has to add it or destroy it, and has to
    // expect that the unit may be null.
    return {building, SceneBattleProcessor::Instance()->PushDungeonBuilding(record, building)};
}

Hero* DungePlayer::_takeHero(int heroId, uint16_t baseId, uint8_t level, int siteBuildingId, uint8_t skillLevelIndex) {
    Hero* hero = GameObjectManager::Instance()->CreateHero(baseId);
    if (!hero) return nullptr;
    hero->SetID(heroId);
    hero->SetLvl(level);
    hero->SetSiteBuildingId(siteBuildingId);
    hero->SetSkillLvl(skillLevelIndex + 1);
    // For a new id the map first creates a null entry, so there is no former hero. For a repeated
    // id the later hero wins and the earlier one is destroyed, the opposite of what _keep does.
    if (Hero* former = std::exchange(m_heroes[heroId], hero)) GameObjectManager::Instance()->DestoryObject(former);
    return hero;
}

void DungePlayer::_takeSoldiers(std::span<const EctypeSoldier> soldiers) {
    for (const EctypeSoldier& entry : soldiers) {
        // The level is stored first because _addSoldierNodes reads it back through
        // GetSoldierLevel.
        m_soldierLevels[entry.soldierId] = entry.level;
        // A later entry for the same building and soldier replaces the count instead of adding to
        // it.
        m_garrisons[entry.buildingId].kinds[entry.soldierId] = {.soldierId = static_cast<uint16_t>(entry.soldierId),
                                                                .count = entry.count};
        _addSoldierNodes(entry.buildingId, entry.soldierId, entry.count);
    }
}

void DungePlayer::_countStorages() {
    SetPlunderSacle(1.0f);
    int money = 0;
    int crystal = 0;
    for (const Building* building : std::views::values(m_buildings)) {
        if (!building->GetBuildInfo()) break;
        switch (building->GetKind()) {
            case BuildingKind::MoneyMine:
            // Mines and storages count alike: a mine with 300 and a storage with 1200 make 1500.
            case BuildingKind::MoneyStorage: money += building->GetStored(); break;
            case BuildingKind::CrystalMine:
            case BuildingKind::CrystalStorage: crystal += building->GetStored(); break;
            default: break;
        }
    }
    // The totals are kept here as well as passed on to the storages, so the camp's amount at the
    // start stays known.
    m_campMoney = money;
    m_campCrystal = crystal;
    ModifyStorageMoney(money);
    ModifyStorageCrystal(crystal);
}

void DungePlayer::Server_RespDungenHero(const MSG_RESP_ECTYPEHERO& msg) {
    // Starts a new set of heroes, so this message has to come before the ones that look heroes up.
    _initHero();
    for (const EctypeHero& entry : Received(msg, msg.heroes, msg.count))
        _takeHero(entry.heroId, entry.baseId, entry.level, entry.siteBuildingId, entry.skillLevelIndex);
}

void DungePlayer::Server_RespDungenSoldier(const MSG_RESP_ECTYPESOLDIER& msg) {
    _takeSoldiers(Received(msg, msg.soldiers, msg.count));
}

void DungePlayer::_addSoldierNodes(int buildingId, int soldierId, int count) {
    const Building* barracks = GetBuilding(buildingId);
    const T_SoldierInfo* info = StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldierId));
    IMap* map = BattleMap();
    // Figures need a barracks that already stands on the map. Soldiers that arrive before their
    // building place nothing here, though _takeSoldiers has already noted their count in the
    // garrison.
    if (!barracks || !info || !map || !map->GetNodeByData(barracks) || count < 1) return;
    const uint8_t level = GetSoldierLevel(soldierId);
    for (int i = 0; i < count; ++i) {
        INode* figure = NodeManager::GetInstance()->GetNode(kSoldierNodeBase + soldierId, level);
        // The remaining soldiers share this node id and level, so trying them as well would gain
        // nothing.
        if (!figure) return;
        ActionPlayer::GetInstance()->RegisterRole(figure);
        Soldier* soldier = GameObjectManager::Instance()->CreateSoldier(info->Id);
        soldier->SetBuildingId(buildingId);
        GameLogic::Instance()->PushNodeObjectCache(soldier);
        m_garrisons[buildingId].figures.push_back(soldier);
        // The random facing stands only if the simulation does not take the soldier. Otherwise its
        // unit decides both place and facing, so that figure and unit agree.
        int facing = static_cast<int>(RandomIndex(kFacings));
        if (const CBaseSoldier* unit = SceneBattleProcessor::Instance()->PushSoldier(
                static_cast<uint16_t>(buildingId), static_cast<uint16_t>(soldierId), level, soldier)) {
            figure->setPosition(engine::Point(unit->GetPosX(), unit->GetPosY()));
            facing = unit->facing;
        }
        map->AddNode(figure, soldier, info->Move_Type, info->Move_Speed);
        StandFacing(figure, facing);
    }
}

void DungePlayer::Server_RespDungenBuilding(const MSG_RESP_ECTYPEBUILDING& msg) {
    SceneManager::GetInstance()->InitBattleScene(kDungeonMap);
    SceneBattleProcessor::Instance()->InitRegionInfo(kDungeonMap);
    for (const EctypeBuilding& record : Received(msg, msg.buildings, msg.count)) {
        Building* building = _makeBuilding(record).building;
        // A building that is not accepted belongs to nobody, so it is destroyed on the spot.
        if (building && !_addBuilding(building, true)) GameObjectManager::Instance()->DestoryObject(building);
    }
    // The buildings may be spread over several messages, and the storages can be summed only when
    // the last one is in.
    if (msg.isLast == 1) _countStorages();
}

void DungePlayer::Server_RespDungenBuildingPlus(const MSG_RESP_ECTYPE_BUILDING_PLUS& msg) {
    for (const EctypeBuildingPlus& entry : Received(msg, msg.entries, msg.count)) {
        Building* tower = GetBuilding(entry.buildingId);
        if (!tower || tower->GetClass() != BuildingClass::Defence) break;
        const std::optional<uint8_t> kind = BindingKindOf(*tower);
        if (!kind) continue;
        std::vector<BuildingBindHeroExpLevel>& levels = m_boundHeroLevels[tower->GetID()];
        // The message carries the full set for a tower, so the old levels are replaced and not
        // added to.
        levels.clear();
        for (uint8_t quality = 0; quality < std::size(entry.levels); ++quality) {
            // The index is the quality, and a level of 0 means none. Levels 0, 3, 0, 1 give two
            // entries: quality 1 at level 3 and quality 3 at level 1.
            if (entry.levels[quality] > 0) levels.emplace_back().SetLevel(*kind, quality, entry.levels[quality]);
        }
        // Redraws the bound heroes, which is why it follows the filling of the list.
        _reFlashBuildingBindHerosNode(tower);
    }
    // The simulation takes the whole message at once, so this stands outside the loop.
    SceneBattleProcessor::Instance()->GetRegion().AddBuildingBindHeroLevel(msg);
}

void DungePlayer::Server_RespDungenInfo(const MSG_RESP_ECTYPEINFO& msg) {
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(msg.dungeonId);
    // The scene is set up by the building message, so this also catches an info message that comes
    // without one.
    if (msg.refused != MSG_RESP_ECTYPEINFO::kNone || !dungeon || !SceneManager::GetInstance()->GetBattleScene())
        return CallOffEntry();
    // Heroes and buildings are both in only now, so this is where they are joined. A hero whose
    // site does not exist is not pushed into the simulation.
    for (Hero* hero : std::views::values(m_heroes)) {
        Building* site = GetBuilding(hero->GetSiteBuildingId());
        if (!site) continue;
        _bindHeroBase(site, hero);
        SceneBattleInterface::Instance()->PushDungeonHero(hero, site->GetID());
    }
    SetName(dungeon->GetName());
    SetUserId(msg.dungeonId);
    SetOpponentStrength(dungeon->Honor);
    // When the interlude reports a way back, the battle is not entered: game state, defender power
    // and current home stay as they were.
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    SceneBattleInterface::Instance()->SetDefenderBattlePower(kNoDefenderPower, kWholePlunder);
    // Types 0 and 1 lead to the first state, type 2 and above to the second.
    GameLogic::Instance()->SetGameState(dungeon->Type <= kDungeonTypesOfFirstKind ? Dungeon : SecondDungeon);
    GameAIManager::Instance()->setCurrHome(this);
    // During a guide step the pointing hand is added at twice its size. That the scene exists was
    // checked at the top.
    if (StepManager::Instance()->IsStepRunning()) {
        SceneManager::GetInstance()->GetBattleScene()->AddPointAction(kHandNodeId, -1, -1, kFirstDropHandScale);
    }
}

// ---- The guild's boss and the territory's

bool DungePlayer::_enterBoss(uint16_t x, uint16_t y, int bossHp, int bossMaxHp, int bossTalent) {
    // Seats the boss at an unseen building of its own, because the defender is pushed into the
    // simulation with a building's id. Returns false if hero, map or site is lacking, and the
    // caller then calls the entry off.
    SceneManager::GetInstance()->InitBattleScene(kDungeonMap);
    SceneBattleProcessor::Instance()->InitRegionInfo(kDungeonMap);
    _initBuilding();
    Hero* boss = GetFirstHero();
    IMap* map = BattleMap();
    Building* site = GameObjectManager::Instance()->CreateBuilding(kBossSiteId);
    if (!boss || !map || !site) {
        // The site is not in m_buildings yet, so it would be left without an owner.
        if (site) GameObjectManager::Instance()->DestoryObject(site);
        return false;
    }
    site->SetID(kBossBuildingId);
    site->SetPos(x, y);
    site->SetLvl(kBossLevelIndex);
    site->SetStored(1);
    // Entered directly instead of through _addBuilding, as the site is not meant to be seen.
    m_buildings.emplace(site->GetID(), site);
    m_bossHp = bossHp;
    const EctypeBuilding record{.stored = 1,
                                .buildingId = kBossBuildingId,
                                .x = x,
                                .y = y,
                                .levelIndex = kBossLevelIndex,
                                .baseId = kBossSiteId};
    // The unit has to exist for the boss to be seated at it, so it is hidden and not left out.
    if (CBaseBuilding* unit = SceneBattleProcessor::Instance()->PushDungeonBuilding(record, site)) unit->SetShow(false);

    boss->isBoss = true;
    boss->SetTalentID(static_cast<uint16_t>(bossTalent));
    if (INode* figure = ActionPlayer::GetInstance()->GetHeroNode(boss, true)) {
        ActionPlayer::GetInstance()->RegisterRole(figure);
        StandFacing(figure, static_cast<int>(RandomIndex(kFacings)));
        // The record gives a cell, which is converted into a position on the map.
        figure->setPosition(map->GetMapPositionByCell(0, x, y, true));
        map->AddNode(figure, boss);
    }
    // Overwrites the field from which the callers have read the talent, so they must read it
    // before calling this method.
    boss->SetSiteBuildingId(kBossBuildingId);
    if (CBaseSoldier* unit = SceneBattleInterface::Instance()->PushDefenderHero(boss, kBossBuildingId)) {
        // The maximum comes from the boss's record and the current life from the server, so a boss
        // already hurt enters with what it has left. Both replace the hero's own values.
        unit->SetMaxHP_A(bossMaxHp);
        unit->SetCurrHP(bossHp);
        unit->presetHp = true;
    }
    return true;
}

void DungePlayer::Server_RespEnterConsortiaBoss(const MSG_RESP_ENTERCONSORTIABOSS& msg) {
    const T_ConsortiaBoss* record = StaticDB::Instance()->GetConsortiaBossInfo(msg.bossId);
    const Hero* boss = GetFirstHero();
    // For a boss, the hero message carries the talent in the site field. It is read here because
    // _enterBoss puts the building's id there.
    const int talent = boss ? boss->GetSiteBuildingId() : 0;
    if (!record || !_enterBoss(record->PosX, record->PosY, msg.bossHp, record->HP, talent)) return CallOffEntry();
    SetName(GetTextInfo(record->NameID));
    SetUserId(record->ID);
    SetOpponentStrength(record->Honor);
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    SceneBattleInterface::Instance()->SetDefenderBattlePower(kNoDefenderPower, kWholePlunder);
    GameLogic::Instance()->SetGameState(GuildBoss);
    GameAIManager::Instance()->setCurrHome(this);
}

void DungePlayer::Server_RespEnterFortifiedBoss(const MSG_RESP_ENTERJUDIANBOSS& msg) {
    const T_FortifiedBoss* record = StaticDB::Instance()->GetFortifiedBossInfo(msg.bossId);
    const Hero* boss = GetFirstHero();
    // Read before _enterBoss, as for the guild's boss, since the field is overwritten there.
    const int talent = boss ? boss->GetSiteBuildingId() : 0;
    if (!record || !_enterBoss(record->PosX, record->PosY, msg.bossHp, record->HP, talent)) return CallOffEntry();
    // The unit exists only once _enterBoss has succeeded, which also means that the first hero
    // cannot be null here.
    if (CBaseSoldier* unit = SceneBattleProcessor::Instance()->GetPolicy().GetBattleBossHero(GetFirstHero()->GetID()))
        unit->InitSheildHP(GetMainPlayer()->GetFortifiedBossDamage());
    SetName(GetTextInfo(record->NameID));
    SetUserId(record->id);
    SetOpponentStrength(0);
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    SceneBattleInterface::Instance()->SetDefenderBattlePower(kNoDefenderPower, kWholePlunder);
    GameLogic::Instance()->SetGameState(TerritoryBoss);
    GameAIManager::Instance()->setCurrHome(this);
}

// ---- Heroes that enter the hero battles one call at a time

namespace {

// Scene side and camp are separate, because an ally in the boss battle stands with one side of the
// scene and fights for the other.
struct Entry {
    int side;  // of the torch scene: 0 attackers, 1 defenders
    bool defends;
    int facing;
};

constexpr Entry kAttackerEntry{0, false, 3};

// The entry points taken on each side in the hero battle being set up.
int g_placed[2] = {};
constexpr Entry kDefenderEntry{1, true, 7};
// Side and facing are the defenders', but the hero is pushed into the simulation as an attacker.
constexpr Entry kAllyEntry{1, false, 7};

void Enter(std::list<Hero*>& queue, int mapId, Entry entry, bool boss = false) {
    if (queue.empty()) return;
    // The hero leaves the queue before node and unit are made. One that gets neither is not tried
    // again, and the waiting count still falls.
    Hero* hero = queue.front();
    queue.pop_front();
    TorchScene* scene = SceneManager::GetInstance()->GetTorchScene(mapId);
    // A hero that the server gave no place takes the next free entry point of its camp's side: the attackers, allies
    // among them, stand on one side and the defenders on the other.
    const int side = entry.defends ? 1 : 0;
    // The counter moves only for a hero at 0, 0, since the conditions are tested in order. Two
    // such defenders ask for points 0 and 1, and a hero with a place of its own uses up none.
    if (engine::Point at;
        hero->GetPosX() == 0 && hero->GetPosY() == 0 && scene->GetEntryPosition(side, g_placed[side]++, at))
        hero->SetPos(static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y));
    INode* node = scene->AddHeroEx(hero, entry.side);
    if (!node) return;
    // Building 0 stands for no site: in these battles the defenders guard nothing.
    CBaseSoldier* unit = entry.defends ? SceneBattleInterface::Instance()->PushDefenderHero(hero, 0)
                                       : SceneBattleInterface::Instance()->PushAttackerHero(node, hero);
    if (!unit) return;
    // Taken from the node after the scene has placed it, so that the simulation starts where the
    // figure is drawn.
    unit->setPosition(node->getPositionX(), node->getPositionY());
    unit->facing = static_cast<uint8_t>(entry.facing);
    if (!boss) return;
    // The server's values replace the hero's own; they must be stored in the player before the
    // boss enters.
    unit->SetMaxHP_A(GetDungePlayer()->GetBossMaxHP());
    unit->SetCurrHP(GetDungePlayer()->GetBossHP());
    unit->presetHp = true;
}

void ForgetEntryPoints() {
    std::ranges::fill(g_placed, 0);
}

}  // namespace

void DungePlayer::DoHeroEnter() {
    // Any state other than the battle against a player uses the monsters' map, so the state has to
    // be set before the first hero enters.
    const int mapId = GameLogic::Instance()->GetState() == SandTablePlayer ? kSandTablePvpMap : kSandTableMap;
    // One hero of each camp enters per call, and an empty queue is passed over.
    Enter(m_defenders, mapId, kDefenderEntry);
    Enter(m_attackers, mapId, kAttackerEntry);
}

void DungePlayer::DoSandTableBossEnter() {
    // One hero enters per call, a queue at a time: allies, own heroes, the boss, then its
    // monsters. In this battle the defenders' queue holds the allies, which is why it is entered
    // as such.
    if (!m_defenders.empty()) return Enter(m_defenders, kSandTableBossMap, kAllyEntry);
    if (!m_attackers.empty()) return Enter(m_attackers, kSandTableBossMap, kAttackerEntry);
    if (!m_boss.empty()) return Enter(m_boss, kSandTableBossMap, kDefenderEntry, true);
    Enter(m_monsters, kSandTableBossMap, kDefenderEntry);
}

void DungePlayer::DoBest3HeroEnter() {
    // The attackers start to enter only when the last defender is in.
    if (!m_defenders.empty()) return Enter(m_defenders, kBest3Map, kDefenderEntry);
    Enter(m_attackers, kBest3Map, kAttackerEntry);
}

void DungePlayer::DoJuDianHeroEnter() {
    // Same order as in the best of three, on the territory's map.
    if (!m_defenders.empty()) return Enter(m_defenders, kTerritoryMap, kDefenderEntry);
    Enter(m_attackers, kTerritoryMap, kAttackerEntry);
}

// ---- The sand table's hero battles

namespace {

// A monster's skill level is sent as an index from 0, so index 2 becomes level 3.
Hero* MonsterOf(const ::SandTableMonster& record) {
    Hero* hero = GameObjectManager::Instance()->CreateHero(record.baseId);
    if (!hero) return nullptr;
    hero->SetID(record.heroId);
    hero->SetLvl(record.level);
    hero->SetSkillLvl(record.skillLevelIndex + 1);
    hero->SetTalentID(record.talentId);
    hero->SetPos(record.x, record.y);
    return hero;
}

// Unlike a monster's, the skill level here is taken as sent. The owner is passed along for
// dressing the hero.
Hero* HeroOf(const SandTableHero& record, int64_t owner) {
    Hero* hero = GameObjectManager::Instance()->CreateHero(record.baseId);
    if (!hero) return nullptr;
    hero->SetID(record.heroId);
    hero->SetLvl(record.level);
    hero->SetSkillLvl(record.skillLevel);
    hero->SetTalentID(record.talentId);
    DressLineupHero(*hero, owner, record.posyLevel, record.posyIds, record.hallowId);
    hero->SetPos(record.x, record.y);
    return hero;
}

}  // namespace

// Takes the hero over in any case: it ends up in m_heroes and a queue, or it is destroyed. Null is
// accepted, so the result of a failed creation can be passed straight in. After false the pointer
// must not be used.
bool DungePlayer::_keep(Hero* hero, Queue queue) {
    if (!hero) return false;
    if (!m_heroes.emplace(hero->GetID(), hero).second) {
        // Two heroes of one battle with the same id: the later one cannot be told apart, and stays out.
        GameObjectManager::Instance()->DestoryObject(hero);
        return false;
    }
    _queue(queue).push_back(hero);
    return true;
}

bool DungePlayer::_keepOpposing(Hero* hero, Queue queue) {
    if (!_keep(hero, queue)) return false;
    // The id is noted and not the pointer, so the list cannot dangle when a hero is destroyed.
    m_opposing.push_back(static_cast<uint32_t>(hero->GetID()));
    return true;
}

std::vector<Hero*> DungePlayer::GetOpposingHeroes() const {
    std::vector<Hero*> heroes;
    // Ids that no longer lead to a hero are left out, so the result can be shorter than the list.
    for (const uint32_t id : m_opposing)
        if (Hero* hero = GetHeroById(id)) heroes.push_back(hero);
    return heroes;
}

// Has to run before any hero is made, since ResetAll clears the queues and the boss's values along
// with the rest.
void DungePlayer::_prepareHeroBattle(int regionKind) {
    ResetAll();
    ForgetEntryPoints();
    SceneBattleProcessor::Instance()->EndBattle();
    SceneBattleProcessor::Instance()->InitRegionInfo(regionKind);
}

void DungePlayer::Server_RespSandTableBattle(const MSG_RESP_SAND_TABLE_BATTLE& msg) {
    // Checked before anything is reset, so an answer without a fight leaves the present battle
    // alone.
    if (msg.result != MSG_RESP_SAND_TABLE_BATTLE::kFight) return;
    _prepareHeroBattle(kSandTableMap);
    // The opposing side is kept first. Should an id occur on both sides, the player's own hero is
    // the one left out.
    for (const ::SandTableMonster& record : Received(msg, msg.monsters, msg.monsterCount))
        _keepOpposing(MonsterOf(record), Queue::Defenders);
    for (const SandTableHero& record : Received(msg, msg.heroes, msg.heroCount))
        _keep(HeroOf(record, GetMainPlayer()->GetUserId()), Queue::Attackers);
    GameLogic::Instance()->SetGameState(E_Game_State::SandTableMonster);
}

void DungePlayer::Server_RespSandTablePvp(const MSG_RESP_SAND_TABLE_PVP& msg) {
    // The region set up here has the same number as the map that DoHeroEnter chooses for this
    // state.
    _prepareHeroBattle(kSandTablePvpMap);
    for (const SandTableHero& record : Received(msg, msg.opponents, msg.opponentCount))
        _keepOpposing(HeroOf(record, msg.opponentId), Queue::Defenders);
    for (const SandTableHero& record : Received(msg, msg.own, msg.ownCount))
        _keep(HeroOf(record, GetMainPlayer()->GetUserId()), Queue::Attackers);
    GameLogic::Instance()->SetGameState(SandTablePlayer);
}

void DungePlayer::Server_RespSandTableBoss(const MSG_RESP_SAND_TABLE_BOSS& msg) {
    _prepareHeroBattle(kSandTableBossMap);
    // No position is given, so it stays at 0, 0 and Enter looks for a free entry point.
    Hero* boss = MonsterOf({.heroId = msg.bossId,
                            .baseId = msg.bossBaseId,
                            .level = msg.bossLevel,
                            .skillLevelIndex = msg.bossSkillLevelIndex,
                            .talentId = msg.bossTalentId});
    if (!boss) return;
    boss->isBoss = true;
    if (!_keepOpposing(boss, Queue::Boss)) return;
    for (const ::SandTableMonster& record : Received(msg, msg.monsters, msg.monsterCount))
        _keepOpposing(MonsterOf(record), Queue::Monsters);
    // Allies wait in the defenders' queue, but DoSandTableBossEnter sends them in as attackers.
    for (const SandTableHero& record : Received(msg, msg.allies, msg.allyCount))
        _keep(HeroOf(record, msg.allyId), Queue::Defenders);
    for (const SandTableHero& record : Received(msg, msg.own, msg.ownCount))
        _keep(HeroOf(record, GetMainPlayer()->GetUserId()), Queue::Attackers);
    // Stored after the preparation, whose ResetAll sets the maximum to zero, and before the boss
    // enters, when both values are read.
    m_bossHp = msg.bossHp;
    m_bossMaxHp = msg.bossMaxHp;
    SetUserId(msg.bossId);
    GameLogic::Instance()->SetGameState(SandTableBoss);
}

// ---- Team dungeons: heroes, soldiers, buildings, then the members' heroes and the go-ahead

void DungePlayer::Server_RespTeamDungeonHero(const MSG_RESP_ROOM_DUNGEON_HERO& msg) {
    _initHero();
    for (const RoomDungeonHero& entry : Received(msg, msg.heroes, msg.count)) {
        // _takeHero does not know the talent, so it is added here, if there is a hero at all.
        if (Hero* hero =
                _takeHero(entry.heroId, entry.baseId, entry.level, entry.siteBuildingId, entry.skillLevelIndex))
            hero->SetTalentID(entry.talentId);
    }
}

void DungePlayer::Server_RespTeamDungeonSoldier(const MSG_RESP_ROOM_DUNGEON_SOLDIER& msg) {
    _takeSoldiers(Received(msg, msg.soldiers, msg.count));
}

void DungePlayer::Server_RespTeamDungeonBuilding(const MSG_RESP_ROOM_DUNGEON_BUILDING& msg) {
    // The scene shown and the region simulated are chosen separately here, unlike in an ordinary
    // dungeon.
    SceneManager::GetInstance()->InitBattleScene(kDefaultBattleScene);
    SceneBattleProcessor::Instance()->InitRegionInfo(kDungeonMap);
    for (const EctypeBuilding& record : Received(msg, msg.buildings, msg.count)) {
        const auto [building, unit] = _makeBuilding(record);
        if (!building) continue;
        // A hero site only guards its hero, unseen.
        if (building->Is(BuildingKind::HeroSite)) {
            if (unit) unit->SetShow(false);
            // The site is entered without _addBuilding, yet it has to be in m_buildings: the info
            // message looks it up to seat its hero.
            if (!m_buildings.emplace(building->GetID(), building).second)
                GameObjectManager::Instance()->DestoryObject(building);
        } else if (!_addBuilding(building, true)) {
            GameObjectManager::Instance()->DestoryObject(building);
        }
    }
    if (msg.isLast == 1) _countStorages();
}

void DungePlayer::Server_RespTeamDungeonInfo(const MSG_RESP_ROOM_DUNGEON_INFO& msg) {
    if (msg.result != MSG_RESP_ROOM_DUNGEON_INFO::kFight) return;
    const T_TeamDungeonInfo* dungeon = StaticDB::Instance()->GetTeamDungeonInfo(msg.dungeonId);
    BattleScene* scene = SceneManager::GetInstance()->GetBattleScene();
    if (!dungeon || !scene || !scene->GetMapLayer()) return CallOffEntry();
    // Cleared before the loop adds this dungeon's bosses, so that none of an earlier battle remain
    // in the frame.
    if (g_pBattleFrame) g_pBattleFrame->ClearBossId();
    for (Hero* hero : std::views::values(m_heroes)) {
        Building* site = GetBuilding(hero->GetSiteBuildingId());
        if (!site) continue;
        _bindHeroBase(site, hero);
        SceneBattleInterface::Instance()->PushDefenderHero(hero, site->GetID());
        // Bosses are recognised by base id, but the frame is told the hero's own id as well.
        if (g_pBattleFrame && dungeon->BossHeroBaseId.contains(hero->GetBaseID()))
            g_pBattleFrame->AddBossId(static_cast<int>(hero->GetID()), hero->GetBaseID());
    }
    SetUserId(msg.dungeonId);
    // Only the last digit of the id goes into the name: dungeon 213 is shown with 3.
    SetName(Format(GetTextInfo(dungeon->NameID), msg.dungeonId % 10));
    SetOpponentStrength(0);
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    SceneBattleInterface::Instance()->ClearBuildingText();
    SceneBattleInterface::Instance()->SetDefenderBattlePower(kNoDefenderPower, kWholePlunder);
    GameLogic::Instance()->SetGameState(TeamDungeon);
    GameAIManager::Instance()->setCurrHome(this);
    // Emptied before the members are added, since getTeamDungeHero returns the first match and
    // could otherwise find a hero of an earlier battle.
    m_teamDungeonHeroes.clear();

    IMap* map = scene->GetMapLayer();
    // Stays empty until a hero of this player is placed; if there is none, the camera does not
    // move.
    std::optional<engine::Point> camera;
    for (const RoomMemberHero& entry : Received(msg, msg.heroes, msg.heroCount)) {
        Hero* hero = GameObjectManager::Instance()->CreateHero(entry.baseId);
        if (!hero) continue;
        INode* node = ActionPlayer::GetInstance()->GetHeroNodeByHeroBaseId(entry.baseId, true);
        if (!node) {
            // Without a figure the hero cannot take part, and nothing refers to it yet, so it is
            // destroyed at once.
            GameObjectManager::Instance()->DestoryObject(hero);
            continue;
        }
        ActionPlayer::GetInstance()->RegisterRole(node);
        StandFacing(node, static_cast<int>(RandomIndex(kFacings)));
        // The members' coordinates are used as map positions directly, unlike a boss's, which are
        // cells.
        node->setPosition(engine::Point(static_cast<float>(entry.x), static_cast<float>(entry.y)));
        scene->HideDefenseView(2.0f, false);
        hero->SetID(static_cast<uint32_t>(entry.heroId));
        hero->SetTalentID(entry.talentId);
        hero->SetSkillExp(entry.skillExp);
        hero->SetLvl(entry.level);
        DressLineupHero(*hero, entry.ownerId, entry.posyLevel, entry.posyIds, entry.hallowId);
        // Kept out of m_heroes, where a member's hero could clash with a dungeon hero of the same
        // id.
        m_teamDungeonHeroes.push_back(hero);
        GameLogic::Instance()->PushNodeObjectCache(hero);
        map->AddNode(node, hero);
        SceneBattleInterface::Instance()->TeamDungeonAddAttackerHero(node, hero);
        // Only the first of the player's own heroes counts, whatever the order in which the
        // members are sent.
        if (!camera && entry.ownerId == GetMainPlayer()->GetUserId()) camera = node->getPosition();
    }
    if (camera) {
        // The hero's position is turned into its cell, and the camera glides to a random point for
        // that cell.
        const Cell cell = map->GetCellPosition(static_cast<int>(camera->x), static_cast<int>(camera->y));
        const engine::Point target = map->GetRandomPositionByCell(0, cell.x, cell.y);
        map->CameraMoveTo(static_cast<int>(target.x), static_cast<int>(target.y), 0.5f);
    }
    // Comes last, when the members' heroes have already been handed to the simulation.
    if (g_pBattleFrame) g_pBattleFrame->InitTeamSoldiers();
}
