// The loading picture between asking for a battle and its start: a short picture loop, a "Loading" text, and a back
// button after a delay. It can also wait by itself for attempts or for the territory-war map, and then go on.
#pragma once

#include <cstdint>
#include <string>

#include "UIKit/BaseFrame.h"

class FormBase;

class InterludeFrame : public BaseFrame {
public:
    static InterludeFrame* Instance();

    // Deferred actions.
    static constexpr uint16_t kNoAction = 0;
    static constexpr uint16_t kDefensiveBattle = 56;
    static constexpr uint16_t kHeroTrial = 57;

    struct SActionData {
        BaseFrame* frame = nullptr;  // the screen that asked
        int parameter = 0;           // for the defensive battle: 1 sweep, 0 fight
    };

    InterludeFrame();

    bool onBackMenuClick() override { return true; }

    // With a delay of 0 there is no back button.
    void PlayStart(uint32_t backDelaySeconds, FormBase* returnForm);
    void PlayStart(uint16_t action, const SActionData& data, uint32_t backDelaySeconds);
    void PlayStartJvdianWar(FormBase* returnForm);
    void PlayStartHistoryJvdianWar(FormBase* returnForm);
    void PlayEnd();
    // True after the player went back, until the next start: the battle start is undone and the game is home again.
    bool CheckIsBack();
    void Update(float dt);

    bool IsBackPressed() const { return m_backPressed; }

protected:
    void _initUI() override;

private:
    enum class WaitMode { None = 0, JvdianWar = 1, HistoryJvdianWar = 2 };

    void _begin(FormBase* returnForm);
    void _startLoop();
    void _showBack(float delaySeconds);
    void _backBtnClick();
    void _undoBattleStart(bool abandon);
    void _playStopCallback();
    void _runPendingAction();

    float m_frameTimer = 0;
    int m_frameIndex = 0;
    int m_loopCount = 0;
    float m_dotTimer = 0;
    std::string m_loadingText;
    float m_backDelay = 0;
    float m_backElapsed = 0;
    bool m_backPressed = false;
    bool m_undone = false;  // the battle start that the player went back from is undone
    FormBase* m_returnForm = nullptr;
    WaitMode m_waitMode = WaitMode::None;
    uint16_t m_pendingAction = kNoAction;
    SActionData m_actionData;
};

extern InterludeFrame* g_pInterludeFrame;
