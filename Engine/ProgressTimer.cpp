/*
 * Turns a percentage into a triangle fan over the sprite's picture. The outline is built in a unit
 * square, then draw maps each corner twice, to a place in the picture area and to a texture
 * coordinate, so the picture is uncovered, not squeezed. The sprite supplies texture, shader and
 * area, while colour and blending are the timer's own.
 */
#include "Engine/ProgressTimer.h"

#include <algorithm>
#include <array>

#include "Engine/Renderer.h"

namespace engine {
namespace {

constexpr float kWhole = 100;

// A fan in the unit square, y up.
struct Outline {
    // A sweep beyond 0.875 fills all seven: the centre, the top, four corners and the end.
    std::array<Point, 7> corners;
    size_t count = 0;

    void add(Point corner) { corners[count++] = corner; }
};

Outline barOutline(float share) {
    return {{{{0, 0}, {share, 0}, {share, 1}, {0, 1}}}, 4};
}

Outline sweepOutline(float share) {
    const auto edgeAt = [](float turns) {
        const Point ray(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
        // Halving the ray by its longer side puts it on the square's edge: 0.125 turns gives (0.5,
        // 0.5) from the centre, the corner (1, 1).
        return kCenterAnchor + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    Outline outline;
    outline.add(kCenterAnchor);
    outline.add(edgeAt(0));
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Strictly less, since a share of exactly 0.125 gets that corner from the last add.
        if (corner < share) outline.add(edgeAt(corner));
    }
    outline.add(edgeAt(share));
    return outline;
}

Point within(const Rect& rect, Point unit) {
    return rect.origin + Point(unit.x * rect.size.width, unit.y * rect.size.height);
}

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite, Type type) : m_type(type) {
    setAnchorPoint(kCenterAnchor);
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    if (!sprite) return;
    setContentSize(sprite->getContentSize());
    setColor(sprite->getColor());
    setOpacity(sprite->getOpacity());
}

void ProgressTimer::setPercentage(float percent) {
    // NaN fails the comparison and so becomes 0.
    m_percentage = percent > 0 ? std::min(percent, kWhole) : 0;
}

void ProgressTimer::draw(Renderer& renderer) {
    Texture* texture = m_sprite ? m_sprite->getTexture() : nullptr;
    if (!renderer.drawsPixels() || !texture || m_percentage == 0) return;

    const float share = m_percentage / kWhole;
    const Outline outline = m_type == Type::Bar ? barOutline(share) : sweepOutline(share);
    std::array<Vertex, std::tuple_size_v<decltype(outline.corners)>> fan;
    for (size_t i = 0; i < outline.count; ++i) {
        // Mirrored before both mappings, so the sweep changes sides but the picture is not
        // flipped.
        const Point unit(m_reversed ? 1 - outline.corners[i].x : outline.corners[i].x, outline.corners[i].y);
        const Point texel = within(m_sprite->getShownTexels(), {unit.x, 1 - unit.y});
        fan[i] = {within(m_sprite->getPictureArea(), unit),
                  {texel.x / texture->getPixelsWide(), texel.y / texture->getPixelsHigh()},
                  vertexColor()};
    }
    renderer.drawFan({texture, m_sprite->getShader(), getBlendFunc()}, std::span(fan).first(outline.count));
}

}  // namespace engine
