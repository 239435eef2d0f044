// What the engine adds to the cost of drawing: 2,000 moving sprites against a bare OpenGL loop with the same quads.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdlib>
#include <new>

#include "Bench/Report.h"
#include "Engine/Director.h"
#include "Engine/Runtime.h"
#include "Engine/Sprite.h"

namespace {

// Moves the same 2,000 translucent squares through the engine's scene and through plain GL calls,
// and reports the median ratio of their frame times. PlaceOf and Picture feed both sides, so the
// quads match. The engine must start first, since BareLoop takes its current window; then each
// turn makes one context current and times one frame, while the replaced operator new counts
// allocations.
constexpr int kSprites = 2000;
constexpr int kSpriteSide = 64;
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kWarmUpFrames = 5;
constexpr int kFrames = 40;

// Counts `new` on the frame thread only: the driver has threads of its own.
thread_local size_t g_allocations = 0;

// The remainder keeps the whole sprite inside the window: x runs from 0.25 to 959.25, so its right
// edge stays below 1024. Sprite 30 at frame 0 gives 1110 % 960 = 150, so x is 150.25. A negative
// frame could put it outside.
engine::Point PlaceOf(int sprite, int frame) {
    return {(sprite * 37 + frame * 3) % (kWidth - kSpriteSide) + 0.25f,
            (sprite * 53 + frame * 2) % (kHeight - kSpriteSide) + 0.25f};
}

engine::Image Picture() {
    return {kSpriteSide, kSpriteSide, engine::Color4(90, 60, 30, 200)};
}

class Swarm : public engine::Scene {
public:
    Swarm() {
        auto* texture = engine::make<engine::Texture>(Picture());
        for (int i = 0; i < kSprites; ++i) {
            auto* sprite = engine::make<engine::Sprite>(texture);
            sprite->setAnchorPoint({});
            addChild(sprite);
        }
        scheduleUpdate();
    }

    void update(float) override {
        ++m_frame;
        // Child i is taken for sprite i, so the scene must hold the sprites first, in the order
        // they were added.
        for (int i = 0; i < kSprites; ++i) getChildren()[i]->setPosition(PlaceOf(i, m_frame));
    }

private:
    int m_frame = 0;
};

// Draws in a context of its own, so that it shares no state with the engine.
class BareLoop {
public:
    // Creating the context also makes it current, so the calls below set up this one and not the
    // engine's.
    BareLoop() : m_context(SDL_GL_CreateContext(SDL_GL_GetCurrentWindow())) {
        const GLuint program = glCreateProgram();
        attach(program, GL_VERTEX_SHADER,
               "attribute vec4 corner; varying vec2 uv;"
               "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; }");
        attach(program, GL_FRAGMENT_SHADER,
               "precision highp float; uniform sampler2D picture; varying vec2 uv;"
               "void main() { gl_FragColor = texture2D(picture, uv); }");
        glBindAttribLocation(program, 0, "corner");
        glLinkProgram(program);
        glUseProgram(program);
        glEnableVertexAttribArray(0);
        // With no buffer bound, GL keeps this address and reads the vertices from it at each draw,
        // so m_corners must not be resized later.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, m_corners.data());

        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSpriteSide, kSpriteSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Picture().bytes().data());
        // Only level 0 is uploaded; the default minifying filter wants mipmaps and would leave the
        // texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    SDL_GLContext context() const { return m_context; }

    void draw(int frame) {
        constexpr engine::Point kUnitQuad[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        auto corner = m_corners.begin();
        for (int i = 0; i < kSprites; ++i) {
            for (const engine::Point unit : kUnitQuad) {
                // Pixels become clip coordinates from -1 to 1: x = 256 gives 256 * 2 / 1024 - 1 =
                // -0.5. The v coordinate is turned over because the first row uploaded lies at v =
                // 0.
                const engine::Point place = PlaceOf(i, frame) + unit * kSpriteSide;
                *corner++ = {place.x * 2 / kWidth - 1, place.y * 2 / kHeight - 1, unit.x, 1 - unit.y};
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_corners.size()));
        SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    }

private:
    static void attach(GLuint program, GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }

    SDL_GLContext m_context;
    std::vector<std::array<float, 4>> m_corners{kSprites * 6};
};

template <class Draw>
double FrameMilliseconds(SDL_GLContext context, Draw draw) {
    SDL_GL_MakeCurrent(SDL_GL_GetCurrentWindow(), context);
    // The context switch stays outside the measured time; glFinish stays inside, so that drawing
    // still queued counts.
    return MillisecondsOf([&] {
        draw();
        glFinish();
    });
}

}  // namespace

[[gnu::noinline]] void* operator new(size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

int main() {
    if (engine::Runtime::start({.width = kWidth, .height = kHeight, .headless = true})) return 1;
    engine::Director::instance().runScene(engine::make<Swarm>());
    engine::Runtime::frame();
    // Read before BareLoop exists, because making its context replaces the current one.
    const SDL_GLContext engineContext = SDL_GL_GetCurrentContext();
    if (!engineContext) return 1;
    BareLoop bare;

    // The two take turns, so that whatever else loads the machine slows both alike.
    std::vector<double> ratios;
    // Room for all 40 ratios now, so that push_back allocates nothing while g_allocations counts.
    ratios.reserve(kFrames);
    // Turns -5 to -1 are run but not recorded. Adding kWarmUpFrames gives bare.draw the frames 0
    // to 44, never a negative one.
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        if (frame == 0) g_allocations = 0;
        const double engineTime = FrameMilliseconds(engineContext, [] { engine::Runtime::frame(); });
        const double bareTime = FrameMilliseconds(bare.context(), [&] { bare.draw(frame + kWarmUpFrames); });
        if (frame >= 0) ratios.push_back(engineTime / bareTime);
    }
    const double allocations = static_cast<double>(g_allocations) / kFrames;

    Report report;
    report.atMost("sprites.cost_over_bare_gl", Percentile(ratios, 0.5), "x", 1.25);
    // A single allocation in the 40 frames gives 0.025 and already breaks the limit of 0.
    report.atMost("sprites.allocations_per_frame", allocations, "count", 0);
    return report.exitCode();
}
