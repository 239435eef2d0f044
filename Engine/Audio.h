// Sound effects and one piece of background music. Without a sound device everything works and stays silent.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Audio {
public:
    static constexpr int kNoEffect = -1;

    static Audio& instance();

    // The handle for stopEffect, or kNoEffect when nothing plays.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int handle);
    void stopAllEffects();

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    // The file of the music that is sounding; empty while it is stopped or paused.
    std::string playingMusic() const;

    // The observer hears the file of every effect that starts.
    void observeEffects(std::function<void(const std::string& file)> observer);

    // Gives the device back. A later sound opens it again.
    void end();

private:
    struct Device;

    Audio();
    ~Audio();
    Device* device();

    std::unique_ptr<Device> m_device;
    bool m_deviceTried = false;
    std::function<void(const std::string&)> m_effectObserver;
};

}  // namespace engine
