#include "Engine/Sprite.h"

#include "Engine/Renderer.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(kCenterAnchor);
}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

Sprite::Sprite(Texture* texture, const Rect& rect) : Sprite() {
    setTexture(texture, rect);
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setSpriteFrame(frame);
}

Sprite* Sprite::fromFile(const std::string& file) {
    auto* sprite = make<Sprite>();
    return sprite->setFile(file) ? sprite : nullptr;
}

Sprite* Sprite::fromFile(const std::string& file, const Rect& rect) {
    auto* sprite = make<Sprite>();
    return sprite->setFile(file, rect) ? sprite : nullptr;
}

Sprite* Sprite::fromFrameName(const std::string& name) {
    auto* sprite = make<Sprite>();
    return sprite->setFrameName(name) ? sprite : nullptr;
}

bool Sprite::setFile(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    if (texture) setTexture(texture);
    return texture != nullptr;
}

bool Sprite::setFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().load(file);
    if (texture) setTexture(texture, rect);
    return texture != nullptr;
}

bool Sprite::setFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().get(name);
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_texture = frame->getTexture();
    m_rect = frame->getRect();
    m_offset = frame->getOffset();
    m_untrimmedSize = frame->getOriginalSize();
    Node::setContentSize(m_untrimmedSize);
}

void Sprite::setTexture(Texture* texture) {
    setTexture(texture, texture ? texture->getBounds() : Rect());
}

void Sprite::setTexture(Texture* texture, const Rect& rect) {
    m_texture = texture;
    m_offset = {};
    setTextureRect(rect);
}

void Sprite::setTextureRect(const Rect& rect) {
    m_rect = rect;
    m_untrimmedSize = rect.size;
    Node::setContentSize(rect.size);
}

void Sprite::setPictureOffset(Point offset) {
    m_offset = offset;
}

Rect Sprite::getPictureArea() const {
    const Point offset(m_flipX ? -m_offset.x : m_offset.x, m_flipY ? -m_offset.y : m_offset.y);
    return {m_untrimmedSize.center() - m_rect.size.center() + offset, m_rect.size};
}

Rect Sprite::getShownTexels() const {
    return {m_flipX ? m_rect.maxX() : m_rect.minX(), m_flipY ? m_rect.maxY() : m_rect.minY(),
            m_flipX ? -m_rect.size.width : m_rect.size.width, m_flipY ? -m_rect.size.height : m_rect.size.height};
}

void Sprite::draw(Renderer& renderer) {
    if (!renderer.drawsPixels() || !m_texture) return;
    renderer.drawPicture({m_texture, m_shader, getBlendFunc()}, getPictureArea(), getShownTexels(), vertexColor());
}

}  // namespace engine
