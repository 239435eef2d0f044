// Remembers one UI effect of a screen, so that it never runs twice.
#pragma once

#include <utility>

#include "Scene/Effects/UIEffectPlayer.h"

class EffectSlot {
public:
    bool IsRunning() const { return UIEffectPlayer::GetInstance()->IsPlaying(m_key); }

    // Leaves a running effect as it is.
    void Start(int effectId, engine::Node* target) {
        if (!IsRunning()) m_key = UIEffectPlayer::GetInstance()->PlayEffect(effectId, target);
    }
    void Stop() { UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_key, UIEffectPlayer::kNotPlayed)); }
    void Restart(int effectId, engine::Node* target) {
        Stop();
        Start(effectId, target);
    }
    void Run(bool wanted, int effectId, engine::Node* target) { wanted ? Start(effectId, target) : Stop(); }

private:
    int m_key = UIEffectPlayer::kNotPlayed;
};
