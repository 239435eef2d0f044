// A part of a texture, with the transparent margin that was trimmed off it.
#pragma once

#include "Engine/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // `rect` is in pixels from the texture's top-left corner.
    SpriteFrame(Texture* texture, const Rect& rect) : SpriteFrame(texture, rect, {}, rect.size) {}
    // `offset` leads from the centre of the untrimmed picture to the centre of `rect`, y up.
    SpriteFrame(Texture* texture, const Rect& rect, Point offset, Size originalSize)
        : m_texture(texture), m_rect(rect), m_offset(offset), m_originalSize(originalSize) {}

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    void setRect(const Rect& rect) { m_rect = rect; }
    Point getOffset() const { return m_offset; }
    void setOffset(Point offset) { m_offset = offset; }
    Size getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(Size size) { m_originalSize = size; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace engine
