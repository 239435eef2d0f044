// Decides which screens are shown in each game state, and owns the screens' singletons.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "App/GameState.h"

class BaseFrame;

class FrameManager {
public:
    static constexpr int kLoadStages = 6;

    static FrameManager* Instance();

    void Init();
    void SetGameState(E_Game_State state);
    // Creates the long-lived screens, one stage a call; true when all are there.
    bool LoadGameUI(int& stage);
    // Called every tick.
    void LoadFrameData();

    BaseFrame* GetTopFrame() const;
    bool IsShowPop() const;
    void CloseAllFrame();

    // Registers a singleton's slot, for ClearGlobalFrame to release and empty.
    template <class Frame>
    void PushGlobalFrame(Frame** slot) {
        m_slotReleasers.push_back([slot] {
            if (Frame* screen = std::exchange(*slot, nullptr)) screen->release();
        });
    }
    void ClearGlobalFrame();

private:
    std::vector<std::function<void()>> m_slotReleasers;
};

// The body of a screen's Instance(): creates and registers the screen when its slot is empty.
template <class Frame>
Frame* GlobalFrame(Frame*& slot) {
    if (!slot) {
        slot = new Frame;
        FrameManager::Instance()->PushGlobalFrame(&slot);
    }
    return slot;
}
