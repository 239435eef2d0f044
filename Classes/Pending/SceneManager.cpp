/*
 * Hands out scenes, each built by its own getter on the first request and kept on the heap. The
 * Delete calls are empty, so a getter returns the same object before and after them, with the
 * state it has gathered.
 */
#include "Scene/Scenes/SceneManager.h"

#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/GuardScene.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SelfScene.h"
#include "Scene/Scenes/TeamScene.h"
#include "Scene/Scenes/TorchScene.h"

SceneManager* SceneManager::GetInstance() {
    static auto* instance = new SceneManager;
    return instance;
}

SelfScene* SceneManager::GetSelfScene() {
    static auto* scene = new SelfScene;
    return scene;
}

ArenaScene* SceneManager::GetArenaScene() {
    static auto* scene = new ArenaScene;
    return scene;
}

EditScene* SceneManager::GetEditScene() {
    static auto* scene = new EditScene;
    return scene;
}

GuardScene* SceneManager::GetGuardScene() {
    static auto* scene = new GuardScene;
    return scene;
}

TeamScene* SceneManager::GetTeamScene() {
    static auto* scene = new TeamScene;
    return scene;
}

PuzzleScene* SceneManager::GetPuzzleScene() {
    static auto* scene = new PuzzleScene;
    return scene;
}

// The map id has no influence: GetTorchScene(1) and GetTorchScene(2) return the same object.
TorchScene* SceneManager::GetTorchScene(int mapId) {
    static auto* scene = new TorchScene;
    return scene;
}

// Null at all times, unlike the getters above, so callers have to test the result.
BattleScene* SceneManager::GetBattleScene() const {
    return {};
}

void SceneManager::InitCurScene() {}

void SceneManager::DeleteBattleScene() {}

void SceneManager::DeleteArenaScene() {}

void SceneManager::DeleteEditScene() {}

void SceneManager::DeleteGuardScene() {}

void SceneManager::DeleteTeamScene() {}

void SceneManager::DeletePuzzleScene() {}
