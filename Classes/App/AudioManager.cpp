#include "App/AudioManager.h"

#include <utility>

#include "App/Globals.h"
#include "App/Random.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/UserSettings.h"
#include "App/Xml.h"
#include "Engine/Audio.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"

namespace {

constexpr double kRepeatGuardMs = 700;
constexpr const char* kDeviceWithoutEffects = "GT-I9100";

AudioManager* g_instance = nullptr;

const char* AnyOf(const std::vector<std::string>& files) {
    return files[RandomIndex(files.size())].c_str();
}

std::string FullPath(const char* path) {
    return engine::FileUtils::instance().fullPath(path);
}

}  // namespace

AudioManager* AudioManager::Instance() {
    if (!g_instance) g_instance = new AudioManager;
    return g_instance;
}

void AudioManager::Release() {
    delete std::exchange(g_instance, nullptr);
}

AudioManager::~AudioManager() {
    engine::Audio::instance().end();
}

void AudioManager::Init() {
    m_sounds.clear();
    const XmlDocumentPtr table = Tinyxml_loader::LoadTiXmlCodument("sound/sound.xml", true);
    if (!table) return;

    for (const TiXmlElement* group : XmlChildren(table->RootElement())) {
        for (const TiXmlElement* row : XmlChildren(group)) {
            Sound sound;
            sound.files = SplitStdString(XmlAttribute(row, "Path"), ";");
            std::erase(sound.files, "");
            sound.guarded = ToInt(XmlAttribute(row, "TimeGap")) != 0;
            m_sounds.try_emplace(static_cast<SoundId>(ToInt(XmlAttribute(row, "ID"))), std::move(sound));
        }
    }
}

// Null unless there is a file to play. Id 0 is how the tables say "no sound".
AudioManager::Sound* AudioManager::_findSound(SoundId id) {
    const auto found = m_sounds.find(id);
    if (found != m_sounds.end()) return found->second.files.empty() ? nullptr : &found->second;
    if (id != 0 && !m_sounds.empty()) engine::reportMissing("sound", std::to_string(id));
    return nullptr;
}

int AudioManager::PlayEffect(SoundId id, bool loop) {
    if (!m_effectsOn || g_bLowConfig || g_strDeviceInfo == kDeviceWithoutEffects) return kNotPlayed;
    Sound* sound = _findSound(id);
    if (!sound) return kNotPlayed;

    if (sound->guarded) {
        const double now = NowMs();
        if (sound->lastStartMs && now - *sound->lastStartMs <= kRepeatGuardMs) return kNotPlayed;
        sound->lastStartMs = now;
    }
    return PlayEffect(AnyOf(sound->files), loop);
}

int AudioManager::PlayEffect(const char* path, bool loop) {
    return engine::Audio::instance().playEffect(FullPath(path), loop);
}

void AudioManager::StopEffect(int handle) {
    engine::Audio::instance().stopEffect(handle);
}

void AudioManager::StopAllEffectAudio() {
    engine::Audio::instance().stopAllEffects();
}

void AudioManager::PlayBackground(SoundId id, bool loop) {
    m_music = id;
    if (const Sound* sound = _findSound(id)) PlayBackground(AnyOf(sound->files), loop);
}

void AudioManager::PlayBackground(const char* path, bool loop) {
    if (m_musicOn) engine::Audio::instance().playMusic(FullPath(path), loop);
}

void AudioManager::StopBackground() {
    engine::Audio::instance().stopMusic();
}

void AudioManager::StopAllBackgroundAudio() {
    StopBackground();
}

void AudioManager::SetPlayBackgroundAudio(bool on, bool save) {
    m_musicOn = on;
    if (m_music != 0) on ? PlayBackground(m_music, true) : StopBackground();
    if (save) SaveLocalFile();
}

void AudioManager::SetPlayEffectAudion(bool on, bool save) {
    m_effectsOn = on;
    if (!on) StopAllEffectAudio();
    if (save) SaveLocalFile();
}
