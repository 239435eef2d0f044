#include "App/AppDelegate.h"

#include "App/AudioManager.h"
#include "App/CurlClient.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/LocalFileManager.h"
#include "App/PlatformImpl.h"
#include "App/Stage.h"
#include "App/UserSettings.h"
#include "Engine/Audio.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Guide/PlayerGuide.h"
#include "UIKit/D_UI.h"

namespace {

constexpr double kFramesPerSecond = 30;

void ReadDeviceInfo() {
    PlatformImpl* platform = PlatformImpl::getInstance();
    g_strDeviceSysVersion = platform->MobileVersion();
    g_strDeviceInfo = platform->MobileInfo();
    g_nDeviceKernelVersion = platform->MobileKernelVersion();
    Log("DeviceSysVersion %s", g_strDeviceSysVersion);
    Log("DeviceInfo %s", g_strDeviceInfo);
    Log("DeviceKernelVersion %d", g_nDeviceKernelVersion);
}

// Only what the first frame needs; GameLogic::DoInit does the rest, a step a frame.
void _gameInit(engine::Scene* scene) {
    g_GameID = Settings().editionId;
    _openLocalFile();
    LocalFileManager::Instance()->LoadHomeLayoutFile();
    D_UI::Instance()->Init(scene);
    PlayerGuide::Instance()->Init(scene);
    GameLogic::Instance()->LoadConfigFile();
    PlatformImpl::getInstance()->InitAF(g_GameID);
}

}  // namespace

AppDelegate::AppDelegate() {
    g_nHalvexNoticeDelay = 0;
}

AppDelegate::~AppDelegate() {
    // Its worker thread is joined here, so that nothing still runs while the program ends.
    CurlClient::destroyInstance();
    AudioManager::Release();
    engine::Audio::instance().end();
}

bool AppDelegate::onLaunch() {
    engine::Director& director = engine::Director::instance();
    director.setFrameInterval(1 / kFramesPerSecond);
    engine::FileUtils::instance().addSearchPath("old");

    auto* scene = engine::make<engine::Scene>();
    scene->addChild(Stage::Instance());
    ReadDeviceInfo();
    _gameInit(scene);
    director.runScene(scene);
    return true;
}

void AppDelegate::onEnterBackground() {
    engine::Director::instance().pause();
    engine::Audio::instance().pauseMusic();
}

void AppDelegate::onEnterForeground() {
    engine::Director::instance().resume();
    if (AudioManager::Instance()->IsPlayBackgroundAudio()) engine::Audio::instance().resumeMusic();
}

void AppDelegate::Install() {
    setFactory([] { return std::make_unique<AppDelegate>(); });
}
