/*
 * Keeps one texture as both the target of drawing passes and the picture of a child sprite. A pass
 * lasts as long as the local Renderer, which begins it when constructed and ends it when
 * destroyed, after the content has run.
 */
#include "Engine/RenderTexture.h"

#include <algorithm>

#include "Engine/Backend/Device.h"

namespace engine {
namespace {

// Drops fractions, 10.9 becoming 10, but keeps at least one pixel.
int pixelsFor(float points) {
    return std::max(1, static_cast<int>(points));
}

}  // namespace

RenderTexture::RenderTexture(Size size)
    : m_texture(makeRef<Texture>(Image(pixelsFor(size.width), pixelsFor(size.height)))),
      m_sprite(makeRef<Sprite>(m_texture.get())) {
    addChild(m_sprite);
}

void RenderTexture::render(std::optional<Color4> clear, const std::function<void(Renderer&)>& content) {
    Renderer renderer({.size = m_texture->getSize(), .target = m_texture, .clear = clear});
    // Without content the pass still runs, which is all clear needs.
    if (content) content(renderer);
}

void RenderTexture::renderOpaque(Color4 clear, const std::function<void(Renderer&)>& content) {
    Renderer renderer({.size = m_texture->getSize(), .target = m_texture, .clear = clear, .staysOpaque = true});
    if (content) content(renderer);
}

void RenderTexture::clear(Color4 color) {
    render(color, {});
}

Image RenderTexture::toImage() const {
    Device* device = Device::acquire();
    if (!device) return {};
    Image image = device->read(*m_texture);
    // Drawn texels carry colour multiplied by alpha; images leave here with straight alpha.
    image.unpremultiply();
    return image;
}

bool RenderTexture::saveToFile(const std::string& path) const {
    return toImage().save(path);
}

}  // namespace engine
