// The application as the engine knows it: takes the game from launch to its one scene, and follows the foreground.
#pragma once

#include "Engine/Application.h"

class AppDelegate : public engine::Application {
public:
    // Makes the engine start this application.
    static void Install();

    AppDelegate();
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
