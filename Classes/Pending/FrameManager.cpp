/*
 * Keeps the single FrameManager and runs the callbacks that release global frame slots; frame
 * queries report no top frame and no popup.
 */
#include "UIKit/FrameManager.h"

FrameManager* FrameManager::Instance() {
    static auto* instance = new FrameManager;
    return instance;
}

void FrameManager::Init() {}

void FrameManager::SetGameState(E_Game_State) {}

// Reports success without touching the int it is given.
bool FrameManager::LoadGameUI(int&) {
    return true;
}

void FrameManager::LoadFrameData() {}

BaseFrame* FrameManager::GetTopFrame() const {
    return nullptr;
}

bool FrameManager::IsShowPop() const {
    return false;
}

void FrameManager::CloseAllFrame() {}

void FrameManager::ClearGlobalFrame() {
    // std::exchange empties m_slotReleasers before the first callback runs, so one that adds a
    // releaser can't disturb this loop, and a second call finds no old entries to run again.
    for (const auto& release : std::exchange(m_slotReleasers, {})) release();
}
