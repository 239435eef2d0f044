// Owns the scenes and knows which belongs to the game state.
#pragma once

#include "Engine/Object.h"

class ArenaScene;
class BattleScene;
class EditScene;
class GuardScene;
class IScene;
class PuzzleScene;
class SelfScene;
class TeamScene;
class TorchScene;

class SceneManager {
public:
    static SceneManager* GetInstance();

    // These build their scene on first use.
    SelfScene* GetSelfScene();
    ArenaScene* GetArenaScene();
    EditScene* GetEditScene();
    bool HasEditScene() const { return m_edit != nullptr; }
    GuardScene* GetGuardScene();
    TeamScene* GetTeamScene();
    PuzzleScene* GetPuzzleScene();
    TorchScene* GetTorchScene(int mapId);
    // Null outside a battle or visit.
    BattleScene* GetBattleScene() const;

    BattleScene* InitBattleScene(int mapId);

    // The scene of the game state; null in a battle state without a battle.
    IScene* GetCurScene();
    // Tells the battle presentation of that scene's cell size.
    void InitCurScene();
    bool NotInArenaScene() const { return !m_arena && !m_torch && !m_puzzle; }
    bool HasPuzzleScene() const { return m_puzzle; }

    void DeleteBattleScene();
    void DeleteArenaScene();
    void DeleteEditScene();
    void DeleteGuardScene();
    void DeleteTeamScene();
    void DeleteTorchScene();
    void DeletePuzzleScene();

private:
    SceneManager();

    engine::Ref<SelfScene> m_self;
    engine::Ref<ArenaScene> m_arena;
    engine::Ref<BattleScene> m_battle;
    engine::Ref<EditScene> m_edit;
    engine::Ref<TorchScene> m_torch;
    engine::Ref<PuzzleScene> m_puzzle;
    engine::Ref<GuardScene> m_guard;
    engine::Ref<TeamScene> m_team;
};
