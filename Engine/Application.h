// What the game implements to be started by the engine and told about the foreground.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Application {
public:
    using Factory = std::function<std::unique_ptr<Application>()>;

    // Names what `Runtime::start` creates. Without a factory the runtime starts with an empty stage.
    static void setFactory(Factory factory);

    virtual ~Application() = default;

    // Once, when the window is open. False gives up the start.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
};

}  // namespace engine
