#include "Engine/NineSlice.h"

#include <algorithm>
#include <array>

#include "Engine/Renderer.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

// One of the three strips along an axis: where it is drawn, and which texels it shows.
struct Strip {
    float start, length, texelStart, texelLength;
};

struct Axis {
    float size;          // of the node
    float pictureSize;   // untrimmed
    float stretchStart;  // in the untrimmed picture
    float stretchEnd;
    float keptStart;  // the part that trimming left, in the untrimmed picture
    float keptLength;
    float textureStart;  // where that part lies in the texture
};

std::array<Strip, 3> cut(const Axis& axis) {
    const float lastCap = axis.pictureSize - axis.stretchEnd;
    const float caps = axis.stretchStart + lastCap;
    const float capScale = caps > axis.size ? axis.size / caps : 1;
    const std::array source{0.0f, axis.stretchStart, axis.stretchEnd, axis.pictureSize};
    const std::array target{0.0f, axis.stretchStart * capScale, axis.size - lastCap * capScale, axis.size};

    std::array<Strip, 3> strips{};
    for (size_t i = 0; i < strips.size(); ++i) {
        const float from = std::max(source[i], axis.keptStart);
        const float to = std::min(source[i + 1], axis.keptStart + axis.keptLength);
        if (to <= from) continue;
        const float scale = (target[i + 1] - target[i]) / (source[i + 1] - source[i]);
        strips[i] = {target[i] + (from - source[i]) * scale, (to - from) * scale,
                     axis.textureStart + from - axis.keptStart, to - from};
    }
    return strips;
}

Rect middleThird(Size picture) {
    const Size cap(std::floor(picture.width / 3), std::floor(picture.height / 3));
    return {cap.width, cap.height, picture.width - 2 * cap.width, picture.height - 2 * cap.height};
}

}  // namespace

NineSlice::NineSlice() {
    setAnchorPoint(kCenterAnchor);
}

NineSlice* NineSlice::fromFile(const std::string& file) {
    auto* slice = make<NineSlice>();
    return slice->setFile(file) ? slice : nullptr;
}

NineSlice* NineSlice::fromFrameName(const std::string& name) {
    auto* slice = make<NineSlice>();
    return slice->setFrameName(name) ? slice : nullptr;
}

bool NineSlice::setFile(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    return texture && setSpriteFrame(makeRef<SpriteFrame>(texture, texture->getBounds()));
}

bool NineSlice::setFrameName(const std::string& name) {
    return setSpriteFrame(SpriteFrameCache::instance().get(name));
}

bool NineSlice::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    m_frame = frame;
    setContentSize(frame->getOriginalSize());
    return true;
}

Texture* NineSlice::getTexture() const {
    return m_frame ? m_frame->getTexture() : nullptr;
}

Size NineSlice::getOriginalSize() const {
    return m_frame ? m_frame->getOriginalSize() : Size();
}

void NineSlice::draw(Renderer& renderer) {
    const Size size = getContentSize();
    if (!renderer.drawsPixels() || !getTexture() || size.isEmpty()) return;

    // Rows count from the top, as the texture's do.
    const Size picture = getOriginalSize();
    const Rect stretch = m_stretchArea.value_or(middleThird(picture));
    const Rect& texels = m_frame->getRect();
    const Point kept = picture.center() - texels.size.center() + Point(m_frame->getOffset().x, -m_frame->getOffset().y);
    const auto columns =
        cut({size.width, picture.width, stretch.minX(), stretch.maxX(), kept.x, texels.size.width, texels.minX()});
    const auto rows =
        cut({size.height, picture.height, stretch.minY(), stretch.maxY(), kept.y, texels.size.height, texels.minY()});

    const Material material{getTexture(), m_shader, getBlendFunc()};
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            const Rect area(column.start, size.height - row.start - row.length, column.length, row.length);
            if (area.isEmpty()) continue;
            renderer.drawQuad(material, area, {column.texelStart, row.texelStart, column.texelLength, row.texelLength},
                              vertexColor());
        }
    }
}

}  // namespace engine
