/*
 * Serves one heap object, built on first use and not deleted here.
 */
#include "Scene/Effects/UIEffectPlayer.h"

UIEffectPlayer* UIEffectPlayer::GetInstance() {
    static auto* instance = new UIEffectPlayer;
    return instance;
}

void UIEffectPlayer::CleanRunningEffect() {}
