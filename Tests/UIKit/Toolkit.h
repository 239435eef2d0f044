// A stage with the UI layer and a scratch folder of pictures and layouts, touched through the dispatcher.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Image.h"
#include "Engine/Runtime.h"
#include "UIKit/Controls.h"

// Notes which callbacks ran, in order.
struct Witness {
    std::vector<std::string> events;
    std::function<void(D_Control*)> onClick;
    D_Control* sender = nullptr;

    // Binds the seven events of a press.
    void watch(D_Control* control);
    std::vector<std::string> take() { return std::exchange(events, {}); }

    void down() { events.push_back("down"); }
    void click(D_Control* control);
    void kept() { events.push_back("kept"); }
    void left() { events.push_back("left"); }
    void right() { events.push_back("right"); }
    void outside() { events.push_back("outside"); }
    void in() { events.push_back("in"); }
    void out() { events.push_back("out"); }
    bool refuse() { return false; }
};

class Toolkit : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;
    static constexpr engine::Color4 kRed{255, 0, 0, 255};

    // Provides "red.png" (200 x 200), "bar.png" (120 x 20) and "packed.png.pvr.ccz".
    explicit Toolkit(engine::Size window = {1024, 768});
    ~Toolkit() override;

    static void write(const std::string& file, const std::string& text);
    static std::unique_ptr<D_Frame> load(const std::string& file, const std::string& xml);
    // Shows a window-sized layout of these elements.
    Controls show(const std::string& elements);

    static void press(engine::Point point);
    static void moveTo(engine::Point point);
    static void lift(engine::Point point);
    static void tap(engine::Point point);
    static void drag(engine::Point from, engine::Point to);
    static void runFrames(int count);
    static engine::Color4 pixelAt(const engine::Image& picture, int x, int y);
    // Shows `look` each pixel of the window's top-left `width` by `height`, as the window is drawn now.
    template <typename Look>
    static void lookAtPixels(int width, int height, Look look) {
        const engine::Image picture = engine::Runtime::capture();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) look(pixelAt(picture, x, y));
    }

    // What has been reported missing since the last call. A report that no test takes fails it.
    std::vector<std::string> takeReports() { return std::exchange(m_reports, {}); }

    Witness m_witness;
    std::unique_ptr<D_Frame> m_frame;

private:
    std::vector<std::string> m_reports;
};
