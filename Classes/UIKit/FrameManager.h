// Stacks the screens, decides the top one, places the shared shade, and owns the screens' singletons. Which screens
// each game state opens is the game's own: SetGameState and LoadGameUI, and the three game hooks at the end, are
// defined beside the screens, in UI/Flow/FrameManagerStates.cpp.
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

// What a "top screen changed" listener hears, and when.
enum class E_TopChange {
    Opened,   // the screen has just been shown, and is the top unless it is an overlay
    Closing,  // the screen is closing; the top is not yet chosen anew
    Closed,   // the top has been chosen anew after the screen closed
};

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
    // A screen that follows the others (the city's and the sand table's HUDs) registers as it is made; its listener
    // goes with it when it is destroyed. Listeners hear each change in the order they registered.
    using TopListener = std::function<void(E_TopChange change, const BaseFrame* screen)>;
    void AddTopListener(const BaseFrame* owner, TopListener listener);
    void RemoveTopListener(const BaseFrame* owner);

    // A modal screen is up: a window over the city, or a question wherever it stands.
    bool IsShowPop() const;
    // A question waits for the player's answer.
    bool IsQuestionUp() const;
    // The city is not idle: a modal screen is up, a window that the player or a guide opened over it (one that
    // replaces another as it opens), or a battle asked for is on its way. What opens by itself waits for each.
    bool IsWindowUp() const;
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
    // The window replaced by a dialog that speaks for it stays drawn beneath while the dialog, or one that follows
    // it for the same window, stands.
    // A dialog shown over a window without a word of which it speaks for the one it replaces.
    void _speakForReplaced(BaseFrame* dialog, BaseFrame& replaced);
    void _keepDrawnBeneath(const BaseFrame* dialog, BaseFrame* replaced);
    void _letPicturesGo(bool all);
    void _chooseTopBesides(const BaseFrame* closing);
    void _doClose();
    void _notify(E_TopChange change, const BaseFrame* screen);
    void _enterLogin();
    void _enterBattle();
    // The game's hooks: the pop-ups besides the top screen that hold others back, the screens that work on every
    // tick whether or not they are on top, and what a language change refreshes besides the screens that are open.
    bool _isGamePopUpShown() const;
    void _loadGameFrames();
    void _refreshGameFramesForLanguage();

    std::string m_folder;
    engine::Size m_designSize;
    BaseFrame* m_top = nullptr;
    std::vector<BaseFrame*> m_shown;  // oldest screen first; a closed one stays until it is replaced
    std::vector<std::pair<const BaseFrame*, BaseFrame*>> m_drawnBeneath;  // (dialog, the window drawn beneath it)
    std::vector<std::function<void()>> m_slotReleasers;
    std::vector<std::pair<const BaseFrame*, TopListener>> m_topListeners;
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
