#include "Engine/Renderer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Engine/Backend/Device.h"
#include "Engine/Outline.h"
#include "Engine/Shader.h"

namespace engine {
namespace {

constexpr unsigned kLastStencilBit = 0x80;
constexpr Color4 kClear{0, 0, 0, 0};
// An outline has a side for each way it may run, eight, and cutting it to the shown texels adds four at most.
constexpr size_t kMostFanCorners = 16;

}  // namespace

Renderer::Renderer(const Pass& pass)
    : m_passSize(pass.size), m_bounds(Point(), pass.size), m_device(pass.drawsPixels ? Device::acquire() : nullptr) {
    if (m_device) m_device->beginPass(pass);
}

Renderer::~Renderer() {
    if (m_device) m_device->endPass();
}

Size Renderer::getPixelSize() const {
    return m_device ? m_device->getPixelSize() : m_passSize;
}

bool Renderer::clearTexelsLeaveNoMark(const Material& material) const {
    const bool standard = !material.shader || material.shader == ShaderCache::instance().find(kStandardShader);
    const uint32_t destination = material.blend.destination;
    return standard && m_device->getStencil().mode != Device::Stencil::Mode::Writing &&
           (destination == BlendFunc::kOne || destination == BlendFunc::kOneMinusSourceAlpha);
}

void Renderer::drawQuad(const Material& material, const Rect& area, const Rect& texels, Color4 color) {
    if (!m_device || !m_transform.apply(area).intersects(m_bounds)) return;
    // A faded-out node multiplies every texel by nothing.
    if (color == kClear && clearTexelsLeaveNoMark(material)) return;

    const Size texture = material.texture ? material.texture->getSize() : Size(1, 1);
    const float left = texels.minX() / texture.width;
    const float right = texels.maxX() / texture.width;
    const float top = texels.minY() / texture.height;
    const float bottom = texels.maxY() / texture.height;
    m_device->addQuad(material) = {{
        {m_transform.apply(Point(area.minX(), area.minY())), {left, bottom}, color},
        {m_transform.apply(Point(area.maxX(), area.minY())), {right, bottom}, color},
        {m_transform.apply(Point(area.maxX(), area.maxY())), {right, top}, color},
        {m_transform.apply(Point(area.minX(), area.maxY())), {left, top}, color},
    }};
}

void Renderer::drawPicture(const Material& material, const Rect& area, const Rect& texels, Color4 color) {
    const std::vector<Point>& outline = material.texture ? material.texture->getOutline() : std::vector<Point>();
    // Each of the four cuts to the shown texels adds a corner at most. An outline too large to cut here is left out:
    // its clear texels leave no mark either way.
    if (!m_device || outline.empty() || outline.size() + 4 > kMostFanCorners || texels.size.width == 0 ||
        texels.size.height == 0 || !clearTexelsLeaveNoMark(material)) {
        return drawQuad(material, area, texels, color);
    }
    // The outline, cut to the shown texels, in the texture's own y-down texels, without allocating: a frame draws
    // hundreds of pictures.
    const Point low(std::min(texels.minX(), texels.maxX()), std::min(texels.minY(), texels.maxY()));
    const Point high(std::max(texels.minX(), texels.maxX()), std::max(texels.minY(), texels.maxY()));
    std::array<Point, kMostFanCorners> shape;
    std::array<Point, kMostFanCorners> cut;
    size_t corners = outline.size();
    // Most pictures are drawn whole, and an outline inside the shown texels comes through the cuts as it is.
    if (std::ranges::all_of(outline, [&](Point corner) {
            return corner.x >= low.x && corner.x <= high.x && corner.y >= low.y && corner.y <= high.y;
        })) {
        std::ranges::copy(outline, shape.begin());
    } else {
        corners = clipConvex(outline, -1, 0, -low.x, cut);
        corners = clipConvex(std::span(cut).first(corners), 1, 0, high.x, shape);
        corners = clipConvex(std::span(shape).first(corners), 0, -1, -low.y, cut);
        corners = clipConvex(std::span(cut).first(corners), 0, 1, high.y, shape);
    }
    if (corners < 3) return;

    // As drawQuad maps them: the texels' left edge to the area's, and their bottom row to the area's bottom.
    const Size texture = material.texture->getSize();
    std::array<Vertex, kMostFanCorners> vertices;
    for (size_t i = 0; i < corners; ++i) {
        const Point texel = shape[i];
        const Point position(area.minX() + (texel.x - texels.minX()) / texels.size.width * area.size.width,
                             area.minY() + (texels.maxY() - texel.y) / texels.size.height * area.size.height);
        vertices[i] = {position, {texel.x / texture.width, texel.y / texture.height}, color};
    }
    drawFan(material, std::span(vertices).first(corners));
}

void Renderer::drawFan(const Material& material, std::span<const Vertex> vertices) {
    if (!m_device || vertices.empty()) return;
    if (std::ranges::all_of(vertices, [](const Vertex& corner) { return corner.color == kClear; }) &&
        clearTexelsLeaveNoMark(material)) {
        return;
    }
    Point low = m_transform.apply(vertices[0].position);
    Point high = low;
    for (const Vertex& vertex : vertices) {
        const Point corner = m_transform.apply(vertex.position);
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    if (!Rect(low, Size(high.x - low.x, high.y - low.y)).intersects(m_bounds)) return;
    // Two triangles of the fan make a quad; an odd last one repeats a corner.
    for (size_t i = 1; i + 1 < vertices.size(); i += 2) {
        Device::Quad& quad = m_device->addQuad(material);
        quad = {vertices[0], vertices[i], vertices[i + 1], vertices[std::min(i + 2, vertices.size() - 1)]};
        for (Vertex& corner : quad) corner.position = m_transform.apply(corner.position);
    }
}

void Renderer::fillRect(const Rect& area, Color4 color) {
    drawQuad({}, area, {}, color.premultiplied());
}

void Renderer::fillPolygon(std::span<const Point> convexCorners, Color4 color) {
    const auto vertex = [&](size_t i) { return Vertex{convexCorners[i], {}, color.premultiplied()}; };
    for (size_t i = 1; i + 1 < convexCorners.size(); ++i) drawFan({}, std::array{vertex(0), vertex(i), vertex(i + 1)});
}

void Renderer::drawLine(Point from, Point to, Color4 color, float width) {
    const Point along = (to - from).normalized();
    const Point aside = Point(-along.y, along.x) * (width / 2);
    fillPolygon(std::array{from - aside, to - aside, to + aside, from + aside}, color);
}

void Renderer::clipToRect(const Rect& area, const std::function<void()>& content) {
    if (!m_device) return content();
    const std::optional<Rect> outerScissor = m_device->getScissor();
    const Rect outerBounds = std::exchange(m_bounds, m_transform.apply(area).intersection(m_bounds));
    m_device->setScissor(m_bounds);
    content();
    m_device->setScissor(outerScissor);
    m_bounds = outerBounds;
}

void Renderer::clipToStencil(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                             const std::function<void()>& content) {
    using Mode = Device::Stencil::Mode;
    if (!m_device) return content();
    const Device::Stencil outer = m_device->getStencil();
    if (outer.mode == Mode::Writing || outer.bit == kLastStencilBit) return content();

    const unsigned bit = outer.mode == Mode::Off ? 1 : outer.bit * 2;
    m_device->beginStencil({Mode::Writing, bit, inverted, alphaThreshold});
    stencil();
    m_device->setStencil({Mode::Testing, bit});
    content();
    m_device->setStencil(outer);
}

}  // namespace engine
