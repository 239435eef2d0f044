// A small running scene with a scratch folder for its resources.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Image.h"
#include "Engine/Log.h"
#include "Support/Paths.h"

namespace engine {

// GoogleTest finds these printers by argument-dependent lookup, so they must stay in the namespace
// of the types they print.
inline void PrintTo(const Point& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}
// The unary plus promotes each channel to int, so a byte-sized channel prints as a number, not as
// a character.
inline void PrintTo(const Color3& color, std::ostream* out) {
    *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}

MATCHER_P2(IsAt, x, y, "") {
    return arg.distanceTo(Point(x, y)) < 0.01f;
}

class EngineTest : public testing::Test {
protected:
    static constexpr int kSide = 200;
    static constexpr float kFrame = 1.0f / 30;

    EngineTest() {
        FileUtils::instance().setResourceRoot(ScratchDir().string());
        observeMissing([this](std::string_view, std::string_view name) { missing.emplace_back(name); });
        Director::instance().setWinSize({kSide, kSide});
        scene = make<Scene>();
        Director::instance().runScene(scene);
    }
    // The observer captures this fixture, so it must be cleared before the fixture dies. Clearing
    // it last still lets a miss reported during teardown land in a live vector, since members
    // outlive the destructor's body.
    ~EngineTest() override {
        Director::instance().runScene(nullptr);
        drainAutoreleased();
        observeMissing({});
    }

    template <class T = Node, class... Args>
    T* add(Args&&... args) {
        T* node = make<T>(std::forward<Args>(args)...);
        scene->addChild(node);
        return node;
    }

    // Steps by a fixed frame time, not the real clock: 30 frames make one second of game time.
    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) Director::instance().step(kFrame);
    }

    // A failed ASSERT leaves just this helper; the calling test goes on.
    static void savePicture(const std::string& name, const Image& image) {
        ASSERT_TRUE(image.save((ScratchDir() / name).string()));
    }

    Scene* scene;
    std::vector<std::string> missing;
};

}  // namespace engine
