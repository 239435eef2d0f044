// Plays the timed steps of the effect files (move, scale, fade, shake and the like) on any engine node.
#pragma once

#include "Engine/Node.h"
#include "Scene/Effects/EffectSettings.h"
#include "Scene/Effects/IEffect.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A node plays one effect at a time and is not retained: whoever frees it stops its effect first, or asks for a
// holder, a child of the node that does so.
class EffectPlayer2 : public engine::Object {
public:
    // Called with 0 when the last step has finished; not for an effect that is stopped or is over at once.
    using EndCallback = std::function<void(int)>;

    static EffectPlayer2* GetInstance();

    // Does nothing when the effect is unknown or the node already has one.
    void Play(engine::Node* node, int group, int effectId, EndCallback onEnd = {}, bool addHolder = false);
    // Plays the effect on a new autoreleased node made of its textures; null when it is unknown or has none.
    engine::Node* Play(int group, int effectId, EndCallback onEnd = {}, bool addHolder = false);

    void Stop(engine::Node* node);
    void Pause(engine::Node* node);
    void Resume(engine::Node* node);

    EP_SettingsList* GetSettingsList(int group, int effectId);

    // The factor of the steps' positions and sizes.
    float scaleBase() const { return EP_NodeScaleBase; }
    // Running and paused effects.
    size_t effectCount() const { return m_running.size() + m_paused.size(); }

private:
    struct EffectInfoList {
        std::string fileName;
        bool read = false;
    };

    struct EP_EffectData {
        bool isOver() const { return working.empty() && startedSteps == settings->steps.size(); }

        const EP_SettingsList* settings = nullptr;
        size_t startedSteps = 0;
        float elapsed = 0;
        std::vector<std::unique_ptr<EP_WorkingData>> working;
        EndCallback onEnd;
    };
    using Effects = std::map<engine::Node*, EP_EffectData>;

    EffectPlayer2();

    void readEffectList();
    void readGroup(int group, const std::string& fileName);
    EP_SettingsList* settingsToPlay(int group, int effectId);
    void startDueSteps(engine::Node& node, EP_EffectData& effect) const;
    void OnFrame(float dt);

    float EP_NodeScaleBase = 1;
    std::map<int, EffectInfoList> m_groups;
    std::map<std::pair<int, int>, EP_SettingsList> m_settings;  // by group and effect id
    Effects m_running;
    Effects m_paused;
    EffectStepTable m_steps;
};
