#include "SandTable/PuzzlePlayer.h"

PuzzlePlayer* GetPuzzlePlayer() {
    static PuzzlePlayer instance;
    return &instance;
}

PuzzlePlayer* PuzzlePlayer::Existing() {
    return {};
}

void PuzzlePlayer::Release() {}

void PuzzlePlayer::Update(float dt) {}

void PuzzlePlayer::ResetAll() {}

void PuzzlePlayer::OnEnterForeground() {}

void PuzzlePlayer::OnEnterBackground() {}

void PuzzlePlayer::OnExit() {}
