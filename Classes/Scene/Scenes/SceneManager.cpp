/*
 * Holds one slot for each kind of scene and fills most of them lazily: a getter returns the scene
 * in its slot or builds it, runs its Init and shows its map. Deleting empties the slot, so the
 * next getter call builds a fresh scene. GetCurScene maps the game state to a slot and may
 * therefore build a scene as a side effect, while the battle slot is filled only through
 * InitBattleScene.
 */
#include "Scene/Scenes/SceneManager.h"

#include "App/GameLogic.h"
#include "App/Settings.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/GuardScene.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/TeamScene.h"
#include "Scene/Scenes/TorchScene.h"

namespace {

constexpr int kArenaMap = 6;
constexpr int kTorchMap = 8;
constexpr int kSandTableMap = 9;
constexpr int kTeamRoomMap = 13;

template <class Scene, class... MapId>
Scene* Built(engine::Ref<Scene>& slot, MapId... mapId) {
    // A filled slot wins over the arguments: with a torch scene built for map 5, asking for map 8
    // still returns the one for map 5 until it is deleted.
    if (slot) return slot;
    // The slot is filled before Init runs, so a getter called from within Init finds this scene
    // instead of building a second.
    slot = engine::makeRef<Scene>();
    slot->Init(mapId...);
    if (IMap* map = slot->GetMapLayer()) map->ShowMapNode();
    return slot;
}

// For a scene in which battles are shown.
template <class Scene>
Scene* BuiltForBattle(engine::Ref<Scene>& slot, int mapId) {
    // The callback is set only when the scene is built, and from then on the scene's frames drive
    // the battle presentation.
    if (!slot) Built(slot, mapId)->SetEnterFrameCallback([](float dt) { ActionPlayer::GetInstance()->OnSchedule(dt); });
    return slot;
}

template <class Scene>
void Delete(engine::Ref<Scene>& slot) {
    if (!slot) return;
    // The scene is reset while its map is still attached and the slot still holds it.
    slot->ResetAll();
    if (IMap* map = slot->GetMapLayer()) map->removeFromParent();
    slot.reset();
    // This comes after the slot lets go, so that textures only the scene was using can count as
    // unused.
    if (IsHalvexVersion()) NodeManager::GetInstance()->ReleaseUnusedTexture();
}

}  // namespace

SceneManager::SceneManager() = default;

SceneManager* SceneManager::GetInstance() {
    static auto* instance = new SceneManager;
    return instance;
}

// The loading initialises this one, piece by piece.
SelfScene* SceneManager::GetSelfScene() {
    if (!m_self) m_self = engine::makeRef<SelfScene>();
    return m_self;
}

ArenaScene* SceneManager::GetArenaScene() {
    return BuiltForBattle(m_arena, kArenaMap);
}
EditScene* SceneManager::GetEditScene() {
    return Built(m_edit);
}
GuardScene* SceneManager::GetGuardScene() {
    return Built(m_guard);
}
TeamScene* SceneManager::GetTeamScene() {
    return Built(m_team, kTeamRoomMap);
}
PuzzleScene* SceneManager::GetPuzzleScene() {
    return BuiltForBattle(m_puzzle, kSandTableMap);
}
TorchScene* SceneManager::GetTorchScene(int mapId) {
    return BuiltForBattle(m_torch, mapId);
}
BattleScene* SceneManager::GetBattleScene() const {
    return m_battle;
}
// To change the map, call DeleteBattleScene first; otherwise the existing battle scene comes back
// and `mapId` is ignored.
BattleScene* SceneManager::InitBattleScene(int mapId) {
    return BuiltForBattle(m_battle, mapId);
}

IScene* SceneManager::GetCurScene() {
    using enum E_Game_State;
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (IsOneOf(state, Visit, AttackPlayer, Replay, Dungeon, GuildBoss, DefensiveBattle, HeroTrial, League, TeamDungeon,
                SecondDungeon, TeamDefendBattle, GuildBattle, TerritoryBoss)) {
        // Returned as it is, never built here, since the state alone does not tell the map.
        return m_battle;
    }
    if (IsOneOf(state, TorchDefence, SandTableMonster, SandTablePlayer, SandTableBoss, Best3, TerritoryBattle))
        return GetTorchScene(kTorchMap);
    if (IsOneOf(state, ArenaBattle, ArenaReplay, FriendArena)) return GetArenaScene();
    if (state == EditLayout) return GetEditScene();
    if (state == SandTableMap) return GetPuzzleScene();
    // Every state not listed above falls back to the home city.
    return GetSelfScene();
}

void SceneManager::InitCurScene() {
    IScene* scene = GetCurScene();
    // The scene is null in a battle state before InitBattleScene, and the home city may not have
    // its map yet; the presentation then keeps its previous cell size.
    if (!scene || !scene->GetMapLayer()) return;
    const AreaInfo& ground = scene->GetMapLayer()->GetAreaInfo(0);
    ActionPlayer::GetInstance()->InitCurMapInfo(ground.cellWidth, ground.cellHeight);
}

void SceneManager::DeleteBattleScene() {
    Delete(m_battle);
}
void SceneManager::DeleteArenaScene() {
    Delete(m_arena);
}
void SceneManager::DeleteEditScene() {
    Delete(m_edit);
}
void SceneManager::DeleteGuardScene() {
    Delete(m_guard);
}
void SceneManager::DeleteTeamScene() {
    Delete(m_team);
}
void SceneManager::DeleteTorchScene() {
    Delete(m_torch);
}
void SceneManager::DeletePuzzleScene() {
    Delete(m_puzzle);
}
