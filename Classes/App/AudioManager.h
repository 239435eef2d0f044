// Plays sound effects and music by the ids of "sound/sound.xml", and holds the player's two audio switches.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using SoundId = uint16_t;

constexpr SoundId kMusicHome = 1;
constexpr SoundId kMusicBattle = 148;
constexpr SoundId kMusicLoading = 149;
constexpr SoundId kSoundClick = 158;

class AudioManager {
public:
    static constexpr int kNotPlayed = -1;

    static AudioManager* Instance();
    // Deletes the instance, which ends the engine's audio.
    static void Release();
    ~AudioManager();

    void Init();

    // Returns the handle for StopEffect, or kNotPlayed.
    int PlayEffect(SoundId id, bool loop = false);
    // Plays a file whatever the effects switch says.
    int PlayEffect(const char* path, bool loop = false);
    void StopEffect(int handle);
    void StopAllEffectAudio();

    void PlayBackground(SoundId id, bool loop = true);
    void PlayBackground(const char* path, bool loop = true);
    void StopBackground();
    void StopAllBackgroundAudio();

    void SetPlayBackgroundAudio(bool on, bool save);
    void SetPlayEffectAudion(bool on, bool save);
    bool IsPlayBackgroundAudio() const { return m_musicOn; }
    bool IsPlayEffectAudio() const { return m_effectsOn; }

private:
    struct Sound {
        std::vector<std::string> files;  // one is chosen at random
        bool guarded = false;            // not repeated in quick succession
        std::optional<double> lastStartMs;
    };

    AudioManager() = default;
    Sound* _findSound(SoundId id);

    std::map<SoundId, Sound> m_sounds;
    SoundId m_music = 0;  // what plays when the music is switched on again
    bool m_musicOn = true;
    bool m_effectsOn = true;
};
