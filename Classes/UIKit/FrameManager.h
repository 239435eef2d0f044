// Decides which screens are shown in each game state, stacks the modal ones, and owns the screens' singletons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "App/GameState.h"
#include "Engine/Geometry.h"

class BaseFrame;
class D_Frame;
class FormBase;

// On while a mutex screen is replacing another.
extern bool g_bDoShowFrame;

class FrameManager {
public:
    static constexpr int kLoadStages = 6;

    static FrameManager* Instance();

    // Chooses the layouts of the current language.
    void Init();
    // Ends with "/".
    const std::string& GetFolder() const { return m_folder; }
    engine::Size GetDesignSize() const { return m_designSize; }
    std::unique_ptr<D_Frame> CreateFrame(const std::string& file) const;

    void SetGameState(E_Game_State state);
    // Creates the long-lived screens, one stage a call; true when all are there.
    bool LoadGameUI(int& stage);
    // Called every tick.
    void LoadFrameData();
    void LangChange();

    // The screens call these three as they open, close and end.
    void AppendShowFrame(BaseFrame* screen);
    void CloseFrame(FormBase* form, bool animate);
    void ForgetFrame(const BaseFrame* screen);

    BaseFrame* GetTopFrame() const { return m_top; }
    // A modal screen is up.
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
    bool _loadFitInfo();
    void _withdraw(BaseFrame* screen);
    void _chooseTopBesides(const BaseFrame* closing);
    void _doClose();
    void _enterLogin();
    void _enterBattle();

    std::string m_folder;
    engine::Size m_designSize;
    BaseFrame* m_top = nullptr;
    std::vector<BaseFrame*> m_shown;  // oldest screen first; a closed one stays until it is replaced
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
