// The root node of the one scene. Its child is the map of the current game state, and its main tick drives the
// start-up, the watchdogs, the model, the battles and the network.
#pragma once

#include <functional>

#include "Engine/Keypad.h"
#include "Engine/Node.h"
#include "Engine/Touch.h"

class Stage : public engine::Node, public engine::KeypadDelegate, public engine::TouchDelegate {
public:
    static Stage* Instance();

    void onEnter() override;
    void onExit() override;

    // From the moment of connecting, the login has five seconds.
    void SetConnected(bool connected);
    // Switches the network pump.
    void SetListenNet(bool listen) { m_listening = listen; }
    // A message has arrived, so the link is alive.
    void SetRequestActive() { m_heartbeatPending = false; }
    void SetServerTime(int64_t longTime, int64_t shortTime);

    // Runs the loading pipeline every frame until it completes.
    void LoadGame();
    // Extracts a downloaded update, a file every half second.
    void UpdateGame();
    void PlayInterludeFrame(bool playing) { m_interludePlaying = playing; }
    // Forgets the frame time that has not yet been turned into battle steps.
    void ResetAITime() { m_unspentSeconds = 0; }

    // Makes the map the only child, at once.
    void ShowMap(engine::Node* map);
    // Lets the old map crumble away over the new one, then calls back. With no old map there is no callback.
    void ReplaceMap(engine::Node* map, std::function<void()> onFinished);
    void finishReplaceMap();

    void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }
    bool onTouchBegan(const engine::Touch& touch) override;
    // It notes the player's presence, under any window.
    bool onlyWatches() const override { return true; }

private:
    Stage();

    void _repositionSprite(float dt);
    bool _isStartingUp();
    bool _resumesLogin();
    bool _loginTimedOut();
    bool _linkWasLost(double frameGapMs);
    bool _heartbeatWasLost(double frameGapMs);
    void _reloadAndLogIn();
    void _suspend();
    void _resetAllTime();

    bool _updatePlayerWhenDue();
    void _updatePlayer(float dt);
    void _sendHeartbeatWhenDue();
    void _runSimulation(float dt);
    template <class Processor>
    void _runProcessor(float dt);
    int _getAITime(float dt);
    void _battleAI(float dt);
    void _pumpNetwork(double frameGapMs, bool checkWeakNet);

    void _loadGame(float dt);
    void _updateGame(float dt);
    void _stopLoading();

    bool m_listening = false;
    bool m_loading = false;
    bool m_updating = false;
    bool m_connected = false;
    bool m_reloadPending = false;  // log in again as soon as no alert is shown
    bool m_interludePlaying = false;
    bool m_heartbeatPending = false;

    // Times of day, in milliseconds.
    double m_lastTick = 0;
    double m_lastPlayerUpdate = 0;
    double m_lastHeartbeat = 0;
    double m_lastVillagerUpdate = 0;
    double m_lastTouch = 0;
    double m_connectedAt = 0;

    double m_unspentSeconds = 0;
    double m_sinceWeakNetCheck = 0;  // ms of frames since the weak link was last looked at
    std::function<void()> m_onMapReplaced;
};

// The time of day at the start of this tick, in milliseconds.
extern double TimeNow;
