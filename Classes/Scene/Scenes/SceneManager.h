// Owns the scenes and knows which belongs to the game state.
#pragma once

class ArenaScene;
class BattleScene;
class EditScene;
class GuardScene;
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
    GuardScene* GetGuardScene();
    TeamScene* GetTeamScene();
    PuzzleScene* GetPuzzleScene();
    TorchScene* GetTorchScene(int mapId);
    // Null outside a battle or visit.
    BattleScene* GetBattleScene() const;

    void InitCurScene();

    void DeleteBattleScene();
    void DeleteArenaScene();
    void DeleteEditScene();
    void DeleteGuardScene();
    void DeleteTeamScene();
    void DeletePuzzleScene();
};
