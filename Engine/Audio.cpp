/*
 * Plays effects and music through SDL_mixer, which is opened by the first sound asked for. Playing
 * goes through device(), which tries to open it once and remembers a failure; stopping and pausing
 * look at m_device alone and so never open it. Decoded effects stay cached by file name until
 * end(), while one piece of music is held at a time.
 */
#include "Engine/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "Engine/FileUtils.h"
#include "Engine/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 24;
constexpr int kSampleRate = 44100;
// About 23 ms of sound at 44100 samples a second: a smaller buffer answers sooner but is likelier
// to stutter.
constexpr int kBufferSamples = 1024;
constexpr int kMusicVolume = MIX_MAX_VOLUME / 2;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The mixer gets a stream rather than a name, so that it recognises a sound by its content.
SDL_RWops* openStream(const std::string& file) {
    return SDL_RWFromFile(FileUtils::instance().fullPath(file).c_str(), "rb");
}

struct Mixer {
    std::map<std::string, Chunk> effects;
    std::array<int, kChannels> handles{};  // of the effect last started on each channel
    int lastHandle = 0;
    Music music;
    std::string musicFile;
};

}  // namespace

struct Audio::Device : Mixer {};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    static Audio* const audio = new Audio;
    return *audio;
}

Audio::Device* Audio::device() {
    if (std::exchange(m_deviceTried, true)) return m_device.get();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        log("No sound device: the game stays silent.");
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    Mix_VolumeMusic(kMusicVolume);
    m_device = std::make_unique<Device>();
    return m_device.get();
}

int Audio::playEffect(const std::string& file, bool loop) {
    if (!device()) return kNoEffect;
    // A file that failed to load leaves an empty entry, so the next call tries it again.
    Chunk& chunk = m_device->effects[file];
    if (!chunk) {
        // The mixer leaves the stream open when it recognises no format, so the stream is closed here, once the
        // whole sound has been decoded or refused.
        if (SDL_RWops* stream = openStream(file)) {
            chunk.reset(Mix_LoadWAV_RW(stream, SDL_FALSE));
            SDL_RWclose(stream);
        }
    }
    if (!chunk) {
        reportMissing("sound", file);
        return kNoEffect;
    }
    if (m_effectObserver) m_effectObserver(file);
    const int channel = Mix_PlayChannel(kAnyChannel, chunk.get(), loop ? kForever : 0);
    if (channel < 0) return kNoEffect;
    // Handles count up from 1 for as long as the device is open. A channel taken over by a new
    // effect gets a new handle, so stopping the old one leaves the new one alone.
    return m_device->handles[channel] = ++m_device->lastHandle;
}

void Audio::stopEffect(int handle) {
    if (!m_device) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (m_device->handles[channel] == handle) Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (m_device) Mix_HaltChannel(kAnyChannel);
}

void Audio::playMusic(const std::string& file, bool loop) {
    if (!device()) return;
    stopMusic();
    // Music is decoded while it plays, so the mixer takes over the stream and closes it along with
    // the music.
    if (SDL_RWops* stream = openStream(file)) m_device->music.reset(Mix_LoadMUS_RW(stream, SDL_TRUE));
    if (!m_device->music) return reportMissing("music", file);
    m_device->musicFile = file;
    Mix_PlayMusic(m_device->music.get(), loop ? kForever : 0);
    Mix_ResumeMusic();
}

void Audio::stopMusic() {
    if (!m_device) return;
    Mix_HaltMusic();
    m_device->music.reset();
}

void Audio::pauseMusic() {
    if (m_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_device) Mix_ResumeMusic();
}

std::string Audio::playingMusic() const {
    // The mixer counts paused music as playing, so the pause is asked for separately.
    return m_device && Mix_PlayingMusic() && !Mix_PausedMusic() ? m_device->musicFile : std::string();
}

void Audio::observeEffects(std::function<void(const std::string& file)> observer) {
    m_effectObserver = std::move(observer);
}

void Audio::end() {
    m_deviceTried = false;
    if (!m_device) return;
    // Sounds must be stopped and freed before the mixer closes: m_device.reset() frees the cached
    // effects, so it comes ahead of Mix_CloseAudio.
    stopAllEffects();
    stopMusic();
    m_device.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
