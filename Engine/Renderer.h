// What nodes draw with. Consecutive shapes of one material go to the graphics card as one batch.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Texture.h"

namespace engine {

class Device;
class Shader;

struct Material {
    Texture* texture = nullptr;      // null draws plain colour
    const Shader* shader = nullptr;  // null is the standard one
    BlendFunc blend = kNormalBlend;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    Point position;
    Point uv;  // fractions of the texture, from its top-left corner
    Color4 color;
};

// All coordinates are those of the node being drawn.
class Renderer {
public:
    // Draws a frame, or into a render texture: `target` is null for the window.
    struct Pass {
        Size size;
        Texture* target = nullptr;
        std::optional<Color4> clear = std::nullopt;
        bool drawsPixels = true;
        // The caller's word that the target hides whatever lies beneath it once drawn into: it was cleared opaque,
        // or was opaque already and has no clear, and all that is drawn into it is blended as pictures are. Drawn
        // from then on, it skips reading what lies beneath.
        bool staysOpaque = false;
    };

    explicit Renderer(const Pass& pass);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // False in a frame that only visits: nodes may then skip work that serves drawing alone.
    bool drawsPixels() const { return m_device != nullptr; }
    const Transform& getTransform() const { return m_transform; }
    // The pass's size in its coordinates, and in the pixels of its target.
    Size getPassSize() const { return m_passSize; }
    Size getPixelSize() const;
    void setTransform(const Transform& transform) { m_transform = transform; }

    // `texels` is in pixels from the texture's top-left corner; a negative width or height mirrors.
    void drawQuad(const Material& material, const Rect& area, const Rect& texels, Color4 color);
    // The same, filling only the part inside the texture's outline where it has one: its clear margins cost nothing.
    void drawPicture(const Material& material, const Rect& area, const Rect& texels, Color4 color);
    // A convex shape, or any that can be seen whole from its first vertex.
    void drawFan(const Material& material, std::span<const Vertex> vertices);

    // Plain shapes, in colours with straight alpha.
    void fillRect(const Rect& area, Color4 color);
    void fillPolygon(std::span<const Point> convexCorners, Color4 color);
    void drawLine(Point from, Point to, Color4 color, float width = 1);

    // Whatever `content` draws is cut to the upright box around `area`. Clips nest.
    void clipToRect(const Rect& area, const std::function<void()>& content);
    // The same for the shape that `stencil` draws with an alpha above the threshold (1 or more: its whole quads).
    void clipToStencil(const std::function<void()>& stencil, float alphaThreshold, bool inverted,
                       const std::function<void()>& content);

private:
    // True when a clear texel drawn with this material leaves what lies beneath as it was.
    bool clearTexelsLeaveNoMark(const Material& material) const;

    Size m_passSize;
    Rect m_bounds;     // what can still be seen; quads outside are skipped
    Device* m_device;  // null when no pixels are drawn
    Transform m_transform;
};

}  // namespace engine
