// The sand-table controller.
#pragma once

class PuzzlePlayer {
public:
    // Null when it has not been used yet.
    static PuzzlePlayer* Existing();
    static void Release();

    void Update(float dt);
    void ResetAll();
    void OnEnterForeground();
    void OnEnterBackground();
    void OnExit();
};

PuzzlePlayer* GetPuzzlePlayer();
