/*
 * Moves the villagers, heroes and soldiers of the shown city. Outside a battle every third call of
 * AI is a step, in which the soldiers, then the villagers, then the heroes get a chance to set
 * off; in a battle a foreign city's villagers flee instead. Ways are found by appendPath and
 * queued on the node through the action player, and a figure gets its next errand once IsIdle
 * finds that queue walked. A moved building is remembered until the next step, so that those it
 * concerns can change their way.
 */
#include <cmath>

#include "App/GameLogic.h"
#include "App/Random.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Simulation/AStarWalk.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Model/Objects/Hero.h"
#include "Model/PlayerBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BaseScene.h"

namespace {

constexpr int kVillagerNode = 6001;
constexpr int kMostVillagers = 8;
constexpr int kBuildingsForAVillager = 5;
constexpr int kRestMs = 3000;
constexpr int kMostReroutes = 5;
constexpr NodeDir kFacingTheDoor = 3;
constexpr float kFleeingSpeed = 1.5f;
constexpr int kCallsForAStep = 3;
constexpr int kHeroTries = 6;
constexpr int kCheerMs = 2000;
constexpr int kFlyingMoveType = 2;

ActionPlayer& Actions() {
    return *ActionPlayer::GetInstance();
}

// A villager at work on a building plays an attack and still counts as idle, which lets its rest
// be timed. A cheering figure does not, so the cheer is not cut short by a walk.
bool IsIdle(INode* node) {
    return !node->IsMoving() && node->pathQueue.empty() && ActionPlayer::GetActionType(node) != ActionType::Cheer;
}

Cell CellAt(const IMap& map, engine::Point point) {
    return map.GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y));
}

void MoveStraight(INode* node, engine::Point to, float speed = 0) {
    Actions().AddMovePoint(node, static_cast<int>(to.x), static_cast<int>(to.y), speed);
}

}  // namespace

int GameAIManager::Rand_Get(int bound) {
    // A bound of 0 or less is taken as 1. A result of 0 therefore serves as a chance of one in
    // `bound`.
    return static_cast<int>(RandomIndex(std::max(1, bound)));
}

void GameAIManager::AI(float dt) {
    using enum E_Game_State;
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (!map() ||
        IsOneOf(state, Replay, ArenaBattle, ArenaReplay, FriendArena, EditLayout, TorchDefence, SandTableMonster))
        return;
    if (IsSceneBattle(state)) {
        if (m_home != m_player) hideNPC();
    } else if (++m_calls % kCallsForAStep == 0) {
        autoWalkAI();
        autoNPC_WalkAI(static_cast<int>(dt * 1000));
        autoHero_WalkAI();
        // Cleared only after the three walks have seen it. A building moved during the two calls
        // between steps waits here, and a later move replaces an earlier one.
        m_movedBuilding = kNoBuilding;
    }
}

// ---- Ways

bool GameAIManager::appendPath(INode* node, engine::Point to, float speed, std::vector<engine::Point>* points) {
    const Cell start = CellAt(*map(), node->getPosition());
    const Cell goal = CellAt(*map(), to);
    // A negative cell means that an end of the way is off the map; nothing has been queued yet, so
    // the caller may choose another way.
    if (start.x < 0 || goal.x < 0) return false;
    AStarWalk* finder = AStarWalk::Instance();
    // The finder is shared, so it is given this scene's grid before each search.
    finder->setMapHandler(scene()->GetDefenseInfo());
    finder->startSearch(walkParam::Between({start.x, start.y}, {goal.x, goal.y}), false);
    const std::vector<point>& path = finder->getPathList();
    // The inner stops are cell positions, while the last is the exact point asked for: a path of
    // three cells queues two cell positions and then `to`. A negated last cell keeps its cell
    // position.
    for (const point& cell : path) {
        // A negated cell lies behind a wall, and is jumped to.
        const bool isLast = &cell == &path.back() && cell.x >= 0;
        const engine::Point next = isLast ? to : map()->GetMapPositionByCell(0, cell.x, cell.y, true);
        MoveStraight(node, next, speed);
        if (points) points->push_back(next);
    }
    return !path.empty();
}

bool GameAIManager::walkTo(INode* node, const Building* building, float speed) {
    // Accepts null and a building without a node, so callers can pass the result of a lookup
    // unchecked.
    return building && building->node && appendPath(node, scene()->GetNodeEnterPoint(building->node), speed);
}

void GameAIManager::halt(INode* node) {
    Actions().ClearPath(node);
    Actions().Stop(node);
}

// ---- Villagers

std::vector<Building*> GameAIManager::getBuildingFromHome() const {
    std::vector<Building*> candidates;
    for (const auto& [id, building] : m_home->GetBuildingList()) {
        if (building->GetClass() != BuildingClass::Trap && !building->Is(BuildingKind::Wall))
            candidates.push_back(building);
    }
    return candidates;
}

// Null when the draw falls on the centre, or on a building that has a visitor.
Building* GameAIManager::getRandBuilding() {
    // There is one draw and no second try. Callers must take null as "not this time", and the more
    // buildings have visitors, the more often it comes.
    const std::vector<Building*> candidates = getBuildingFromHome();
    if (candidates.empty()) return nullptr;
    Building* drawn = candidates[RandomIndex(candidates.size())];
    const bool taken = std::ranges::count(villagers(), drawn->GetID(), &srt_AutoNPC::target) > 0;
    return taken || !drawn->node || drawn->Is(BuildingKind::CityCenter) ? nullptr : drawn;
}

void GameAIManager::initNPC() {
    // A city that still has villagers is left as it is, so calling this again does not crowd it.
    if (!map() || !m_home->GetCityCenter() || !villagers().empty()) return;
    // One draw for five buildings, at most eight: 23 buildings give 4 draws, and 40 or more give
    // 8. A draw that yields no building is not repeated, so fewer may appear.
    for (int draws = std::min<int>(kMostVillagers, std::ssize(getBuildingFromHome()) / kBuildingsForAVillager);
         draws > 0; --draws) {
        if (const Building* building = getRandBuilding()) {
            // They start at the door without a path, so the next step finds them idle and sets
            // them to work. The head start of 0 to 1800 ms keeps them from leaving together.
            villagers().push_back(
                {.node = scene()->CreateNPC(kVillagerNode, scene()->GetNodeEnterPoint(building->node)),
                 .target = building->GetID(),
                 .restedMs = Rand_Get(4) * 600});
        }
    }
}

void GameAIManager::autoNPC_WalkAI(int milliseconds) {
    using State = srt_AutoNPC::State;
    if (const Building* center = m_home->GetCityCenter(); !center || !center->node) return;
    for (size_t index = 0; index < villagers().size(); ++index) {
        srt_AutoNPC& villager = villagers()[index];
        // This comes before the idle check because a villager still on the way must turn at once.
        // One that is halted and finds no way is marked as leaving and goes once idle.
        if (m_movedBuilding != kNoBuilding && villager.target == m_movedBuilding && !reroute(villager))
            villager.state = State::Leaving;
        if (!IsIdle(villager.node)) continue;
        if (villager.state == State::Leaving) {
            // The erased villager's place is taken by the next one, so the index steps back. At
            // index 0 it wraps round and the loop's increment brings it to 0 again.
            removeVillager(index--);
        } else if (villager.state == State::Arriving) {
            // Idle while arriving means that the queued path has been walked to its end.
            Actions().PlayAction(villager.node, ActionType::Attack, kFacingTheDoor, 0, true);
            villager.state = State::Resting;
            villager.restedMs += milliseconds;
        } else if ((villager.restedMs += milliseconds) >= kRestMs) {
            nextBuilding(villager);
        }
    }
    spawnVillager();
}

bool GameAIManager::reroute(srt_AutoNPC& villager) {
    halt(villager.node);
    // A villager still on the way follows its building to the new place, up to five times. One
    // that was resting, or has been sent round too often, picks a new errand, and nextBuilding
    // sets the state for that itself.
    if (villager.state != srt_AutoNPC::State::Resting && villager.reroutes++ < kMostReroutes)
        return walkTo(villager.node, m_home->GetBuilding(villager.target));
    nextBuilding(villager);
    return true;
}

void GameAIManager::nextBuilding(srt_AutoNPC& villager) {
    // Everything but the node starts afresh. Since the old target is forgotten before the draw,
    // the same building may be drawn again.
    villager = {.node = villager.node};
    // One time in three, or when the draw yields nothing, the villager walks to the centre and
    // leaves the city there.
    const Building* next = Rand_Get(3) == 0 ? nullptr : getRandBuilding();
    if (next) villager.target = next->GetID();
    if (!walkTo(villager.node, next ? next : m_home->GetCityCenter()) || !next)
        villager.state = srt_AutoNPC::State::Leaving;
}

void GameAIManager::spawnVillager() {
    const auto count = static_cast<int>(villagers().size());
    // With 12 buildings, two villagers (10) allow a third, and three (15) allow no more. The
    // chance falls as the city fills: one in 10 a step when it is empty, one in 30 with two
    // villagers.
    if (count >= kMostVillagers || count * kBuildingsForAVillager > std::ssize(getBuildingFromHome()) ||
        Rand_Get(10 * count + 10) != 0)
        return;
    const Building* building = getRandBuilding();
    if (!building) return;
    villagers().push_back(
        {.node = scene()->CreateNPC(kVillagerNode, scene()->GetNodeEnterPoint(m_home->GetCityCenter()->node)),
         .target = building->GetID()});
    // A villager without a way would stand at the centre for nothing; `count` is the index of the
    // one just added.
    if (!walkTo(villagers().back().node, building)) removeVillager(count);
}

void GameAIManager::removeVillager(size_t index) {
    scene()->DeleteNPC(villagers()[index].node);
    villagers().erase(villagers().begin() + static_cast<ptrdiff_t>(index));
}

// In a battle they all run for the centre.
void GameAIManager::hideNPC() {
    for (size_t index = 0; index < villagers().size(); ++index) {
        srt_AutoNPC& villager = villagers()[index];
        if (villager.state == srt_AutoNPC::State::Leaving) {
            // Returning ends the pass, since the list has just shrunk. At most one villager
            // vanishes in a call, and the next call goes on with the others.
            if (IsIdle(villager.node)) return removeVillager(index);
            continue;
        }
        villager = {.node = villager.node, .state = srt_AutoNPC::State::Leaving};
        halt(villager.node);
        // If there is no way, the villager is already marked as leaving and is taken away by a
        // later call.
        walkTo(villager.node, m_home->GetCityCenter(), kFleeingSpeed);
    }
}

// ---- Heroes

void GameAIManager::autoHero_WalkAI() {
    // Without a moved building a third of the steps count. With the one in four of hero_walk, an
    // idle hero near the site sets off about once in 12 steps.
    if (m_movedBuilding == kNoBuilding && Rand_Get(3) != 0) return;
    for (const auto& [id, hero] : m_home->GetHeroes()) hero_walk(hero, 4);
}

void GameAIManager::updateDeadHeroPos(Hero* hero, int buildingId) {
    const Building* site =
        m_home && hero->GetSiteBuildingId() == buildingId ? m_home->GetBuilding(buildingId) : nullptr;
    if (!site || !site->node || !hero->node || hero->revivalSeconds <= 0) return;
    scene()->SetNodePosiont(hero->node, static_cast<int>(site->node->getPositionX()),
                            static_cast<int>(site->node->getPositionY()), hero->node->direction);
    // One above the building, so that the hero is drawn over it and not hidden.
    map()->ReorderNode(hero->node, site->node->getZOrder() + 1);
}

void GameAIManager::hero_walk(Hero* hero, int odds, std::vector<engine::Point>* points) {
    INode* node = hero->node;
    const Building* site = node && map() ? m_home->GetBuilding(hero->GetSiteBuildingId()) : nullptr;
    if (!site) return;
    if (hero->revivalSeconds > 0) return updateDeadHeroPos(hero, m_movedBuilding);

    // A site 3 cells wide gives 3 / 2 + 4, a radius of 5.
    const int radius = site->GetBuildInfo()->Lattice1 / 2 + 4;
    const Cell here = CellAt(*map(), node->getPosition());
    // A hero whose site moved drops the present way and goes there at once. Otherwise a busy hero
    // is left alone, an idle one within the radius goes by chance, and an idle one outside it
    // always tries to return.
    if (site->GetID() == m_movedBuilding) {
        halt(node);
    } else if (!IsIdle(node) ||
               (std::hypot(here.x - site->GetPosX(), here.y - site->GetPosY()) <= radius && Rand_Get(odds) != 0)) {
        return;
    }
    const DefenseGrid& grid = scene()->GetGrid();
    const auto near = [radius](int middle, int size) {
        // The offset is at most radius - 1, and the clamp keeps off the outermost cells: with
        // radius 5 and middle 2, an offset of 4 downwards gives -2, which becomes 1.
        const int offset = Rand_Get(radius);
        return std::clamp(Rand_Get(2) ? middle + offset : middle - offset, 1, size - 2);
    };
    // After six unsuitable cells the hero stays until a later step. The first suitable cell
    // settles it, even if no path leads there. A flyer goes straight and adds nothing to `points`.
    for (int tries = 0; tries < kHeroTries; ++tries) {
        const Cell cell{near(site->GetPosX(), grid.size().x), near(site->GetPosY(), grid.size().y)};
        if (cell == here || grid.at(cell) >= DefenseGrid::kWall) continue;
        const engine::Point to = map()->GetMapPositionByCell(0, cell.x, cell.y, true);
        if (hero->GetHeroInfo()->Move_Type == kFlyingMoveType) return MoveStraight(node, to);
        appendPath(node, to, 0, points);
        return;
    }
}

// ---- Soldiers

void GameAIManager::autoWalkAI() {
    for (const auto& [buildingId, garrison] : m_home->GetSoldiersList()) {
        const Building* barracks = m_home->GetBuilding(buildingId);
        if (!barracks || !barracks->node) continue;
        for (Soldier* soldier : garrison.figures) {
            INode* node = soldier->node;
            if (!node || !soldierShouldWalk(node, barracks, static_cast<int>(garrison.figures.size()))) continue;
            const Cell cell = map()->GetRandomCellByNode(barracks->node);
            // No cell was found, or the soldier already stands on it.
            if (cell.x < 0 || cell.y < 0 || cell == CellAt(*map(), node->getPosition())) continue;
            const engine::Point to = map()->GetRandomPositionByCell(0, cell.x, cell.y);
            // One over whom a building was put down has no way out, and walks through it.
            if (soldier->GetSoldierInfo()->Move_Type == kFlyingMoveType || !appendPath(node, to))
                MoveStraight(node, to);
        }
    }
}

// Stops a soldier whose way a moved building has spoilt.
bool GameAIManager::soldierShouldWalk(INode* soldier, const Building* barracks, int comrades) {
    const Building* moved = m_home->GetBuilding(m_movedBuilding);
    const bool atHome = map()->NodesIsOverlapped(soldier, barracks->node);
    // A soldier who stands idle within the moved barracks needs no new way, and falls through to
    // the ordinary chance.
    const bool followsBarracks = moved == barracks && (!atHome || !IsIdle(soldier));
    if (!followsBarracks) {
        // Away from the barracks an idle soldier always walks back. At home the chance shrinks
        // with the garrison: four comrades make it one in 10.
        if (!moved || !moved->node || atHome) return IsIdle(soldier) && (!atHome || Rand_Get(comrades + 6) == 0);
        // A soldier under the moved building is left to finish the present way; others away from
        // home are stopped and sent again.
        if (map()->NodesIsOverlapped(soldier, moved->node)) return false;
    }
    halt(soldier);
    // Delays of 0 to 270 after a move of the barracks, or 0 to 60 otherwise, keep the garrison
    // from setting off in one block.
    Actions().SetDelay(soldier, Rand_Get(followsBarracks ? 10 : 3) * 30);
    return true;
}

void GameAIManager::barrackTouched(Building* barracks) {
    if (!m_home || !m_home->GetSoldiersList().contains(barracks->GetID())) return;
    for (Soldier* soldier : m_home->GetSoldiersList().at(barracks->GetID()).figures) {
        // Those who walk are not interrupted, and those who already cheer do not begin again at a
        // second touch.
        if (soldier->node && IsIdle(soldier->node))
            Actions().PlayAction(soldier->node, ActionType::Cheer, 0, kCheerMs, true);
    }
}
