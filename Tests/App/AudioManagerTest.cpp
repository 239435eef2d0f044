/*
 * Plays effects and music from a small sound.xml in a scratch folder and checks what reaches the
 * audio device. The files are written and the resource root set before Init(). Effects are
 * collected in `played`, music is read from the device, and the clock moves only when a test
 * advances it, which makes the guard times exact.
 */
#include "App/AudioManager.h"

#include <gmock/gmock.h>

#include "App/Globals.h"
#include "Engine/Audio.h"
#include "Engine/Clock.h"
#include "Engine/FileUtils.h"
#include "Support/Paths.h"

namespace {

using namespace std::string_literals;
using testing::EndsWith;

constexpr SoundId kGuarded = 1;
constexpr SoundId kVaried = 2;
constexpr SoundId kWithoutFile = 3;

// Eight seconds of silence: 8 bits, mono, 8192 Hz.
std::string SilentWave() {
    // 65,536 samples at 8192 a second make the eight seconds, and 0x80 is the middle level of
    // unsigned 8-bit sound. The `s` suffix keeps the zero bytes, at which a plain C string would
    // end.
    return "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\1\0"s +
           std::string(0x10000, '\x80');
}

struct Sounds : testing::Test {
    Sounds() {
        WriteFile(ScratchDir() / "a.wav", SilentWave());
        WriteFile(ScratchDir() / "b.wav", SilentWave());
        // ID 1 occurs in both groups; the tests expect a.wav for it, from the group of type 1.
        WriteFile(ScratchDir() / "sound/sound.xml", R"(<Root><Group Type="1">
            <Sound ID="1" TimeGap="5" Path="a.wav"/><Sound ID="2" Path="a.wav;b.wav"/><Sound ID="3" Path=""/>
            </Group><Group><Sound ID="1" Path="b.wav"/></Group></Root>)");
        engine::FileUtils::instance().setResourceRoot(ScratchDir().string());
        engine::Clock::drive(1'800'000'000);
        device.observeEffects([this](const std::string& file) { played.push_back(file); });
        audio.Init();
    }

    engine::Audio& device = engine::Audio::instance();
    AudioManager& audio = *AudioManager::Instance();
    std::vector<std::string> played;
};

TEST_F(Sounds, AGuardedEffectIsNotRepeatedWithin700Ms) {
    EXPECT_NE(audio.PlayEffect(kGuarded), AudioManager::kNotPlayed);
    engine::Clock::advance(0.699);
    EXPECT_EQ(audio.PlayEffect(kGuarded), AudioManager::kNotPlayed);
    // Now 0.701 seconds after the first play. The refused attempt must not restart the guard, or
    // just 0.002 would have passed.
    engine::Clock::advance(0.002);
    audio.PlayEffect(kGuarded);
    EXPECT_THAT(played, testing::ElementsAre(EndsWith("a.wav"), EndsWith("a.wav")));
}

TEST_F(Sounds, AnEffectUsesAllItsFiles) {
    for (int time = 0; time < 40; ++time) audio.PlayEffect(kVaried);
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 2u);
    EXPECT_EQ(audio.PlayEffect(kWithoutFile), AudioManager::kNotPlayed);
}

TEST_F(Sounds, ASilencedEffectDoesNotStartItsGuard) {
    audio.SetPlayEffectAudion(false, false);
    audio.PlayEffect(kGuarded);
    audio.SetPlayEffectAudion(true, false);
    g_bLowConfig = true;
    audio.PlayEffect(kGuarded);
    EXPECT_TRUE(played.empty());

    g_bLowConfig = false;
    // The clock has not moved since the silenced attempts, so had either started the guard, this
    // play would be refused.
    audio.PlayEffect(kGuarded);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(Sounds, TheMusicSwitchResumesWhatWasLastAskedFor) {
    audio.SetPlayBackgroundAudio(true, false);
    audio.SetPlayBackgroundAudio(false, false);
    // Asked for while music is off: nothing sounds, but the request is kept and starts with the
    // switch.
    audio.PlayBackground(kGuarded);
    EXPECT_EQ(device.playingMusic(), "");
    audio.SetPlayBackgroundAudio(true, false);
    EXPECT_THAT(device.playingMusic(), EndsWith("a.wav"));
    audio.SetPlayBackgroundAudio(false, false);
    EXPECT_EQ(device.playingMusic(), "");
}

}  // namespace
