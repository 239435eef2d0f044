/*
 * Plays the shared click effect through AudioManager.
 */
#include "UIKit/ClickSound.h"

#include "App/AudioManager.h"

void PlayClick() {
    AudioManager::Instance()->PlayEffect(kSoundClick);
}
