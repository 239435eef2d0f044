/*
 * Between StartRender and the lift of the finger, paints the stroke into m_surface and passes its
 * points to m_onMove. m_last marks where the painted part ends and the next piece starts.
 * PauseRender halts painting and reporting but leaves the picture, which StopRender clears.
 */
#include "Battle/Presentation/PathRender.h"

#include <cmath>

#include "Scene/Nodes/Scatter.h"

using engine::Point;

namespace {

constexpr int kBeforeTheMap = -1;  // touch priority
constexpr int kSurfaceZOrder = -1;
constexpr float kShortestMove = 20;
constexpr uint8_t kBrushOpacity = 20;
constexpr float kSmallestStamp = 0.25f;
constexpr int kDimmestRed = 128;
constexpr int kFullTurn = 360;

}  // namespace

PathRender::PathRender()
    : m_surface(engine::make<engine::RenderTexture>(getContentSize())),
      m_brush(engine::Sprite::fromFile("map/fire.png")) {
    m_surface->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(m_surface, kSurfaceZOrder);
    if (m_brush) {
        m_brush->setColor(engine::kRed);
        m_brush->setOpacity(kBrushOpacity);
    }
    setTouchEnabled(true);
}

void PathRender::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addDelegate(this, kBeforeTheMap, false);
}

void PathRender::StopRender() {
    m_rendering = false;
    // Forgotten so that the next stroke doesn't start with a line from the end of this one.
    m_last.reset();
    m_surface->clear({});
}

bool PathRender::onTouchBegan(const engine::Touch& touch) {
    if (m_rendering) m_last = touch.location;
    return true;
}

void PathRender::onTouchMoved(const engine::Touch& touch) {
    if (!m_rendering) return;
    // The touch may have begun before StartRender was called; the first move then sets the
    // starting point.
    if (!m_last) m_last = touch.location;
    const Point move = touch.location - *m_last;
    const float length = std::hypot(move.x, move.y);
    // A short move leaves m_last in place, so slow ones add up: three of 8 units in a line make 24
    // and give one point.
    if (length <= kShortestMove) return;
    paint(*std::exchange(m_last, touch.location), touch.location, length);
    if (m_onMove) m_onMove(touch.location.x, touch.location.y);
}

void PathRender::onTouchEnded(const engine::Touch&) {
    StopRender();
    if (m_onMoveEnd) m_onMoveEnd();
}

void PathRender::onTouchCancelled(const engine::Touch& touch) {
    onTouchEnded(touch);
}

void PathRender::paint(Point from, Point to, float length) {
    if (!m_brush) return;
    m_surface->render(std::nullopt, [&](engine::Renderer& renderer) {
        // One stamp per whole unit of length: a move of 24.6 gives 24 stamps.
        for (int step = 0; step < static_cast<int>(length); ++step) {
            m_brush->setPosition(from + (to - from) * (step / length));
            m_brush->setRotation(static_cast<float>(scatter::below(kFullTurn)));
            m_brush->setScale(kSmallestStamp + scatter::unit());
            m_brush->setColor({kDimmestRed + scatter::below(kDimmestRed - 1), engine::kWhite.g, engine::kWhite.b});
            m_brush->visit(renderer);
        }
    });
}
