#include "Engine/Texture.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "Engine/Backend/Device.h"
#include "Engine/Log.h"
#include "Engine/Outline.h"

namespace engine {

Texture::Texture(Image image) : m_width(image.width()), m_height(image.height()), m_pending(std::move(image)) {}

Texture::Texture(std::string packed, int width, int height, std::string name)
    : m_width(width), m_height(height), m_packed(std::move(packed)), m_name(std::move(name)) {}

Texture::~Texture() {
    if (m_handle || m_page >= 0) Device::acquire()->destroy(*this);
}

uint64_t Texture::newLook() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

namespace {

// From the middle out along the middle row and column to the first texel that is not opaque, then narrowed until every
// texel inside is, and by one more texel, which a smooth sample reaches beyond.
Rect findOpaqueCore(const Image& image) {
    const int width = image.width();
    const int height = image.height();
    if (width < 8 || height < 8) return {};
    // Straight from the bytes, as every texel of a whole map piece is looked at: alpha is each texel's last byte.
    constexpr size_t kBytesPerTexel = 4;
    const std::span<const uint8_t> bytes = image.bytes();
    const auto alpha = [&](int x, int y) { return &bytes[(static_cast<size_t>(y) * width + x) * kBytesPerTexel + 3]; };
    const auto opaque = [&](int x, int y) { return *alpha(x, y) == kOpaque; };
    const int middleX = width / 2;
    const int middleY = height / 2;
    if (!opaque(middleX, middleY)) return {};
    int left = middleX, right = middleX, top = middleY, bottom = middleY;
    while (left > 0 && opaque(left - 1, middleY)) --left;
    while (right < width - 1 && opaque(right + 1, middleY)) ++right;
    while (top > 0 && opaque(middleX, top - 1)) --top;
    while (bottom < height - 1 && opaque(middleX, bottom + 1)) ++bottom;
    const auto allOpaque = [&] {
        for (int y = top; y <= bottom; ++y) {
            const uint8_t* texel = alpha(left, y);
            for (int x = left; x <= right; ++x, texel += kBytesPerTexel) {
                if (*texel != kOpaque) return false;
            }
        }
        return true;
    };
    for (int narrowing = 0; !allOpaque(); ++narrowing) {
        if (narrowing == 4) return {};
        const int stepX = std::max(1, (right - left) / 16);
        const int stepY = std::max(1, (bottom - top) / 16);
        left += stepX, right -= stepX, top += stepY, bottom -= stepY;
        if (left > right || top > bottom) return {};
    }
    const Rect core(left + 1, top + 1, right - left - 1, bottom - top - 1);
    // A small one hides too little to be worth looking for.
    const bool large = core.size.width > 0 && core.size.height > 0 &&
                       4 * core.size.width * core.size.height >= static_cast<float>(width) * height;
    return large ? core : Rect();
}

}  // namespace

void Texture::traceOutline() {
    if (m_packed.empty()) return trace();
    m_traceWhenUnpacked = true;
}

void Texture::trace() const {
    m_outline = engine::traceOutline(m_pending);
    m_opaqueCore = findOpaqueCore(m_pending);
}

void Texture::decodePacked() const {
    std::optional<Image> image = Image::decode(std::exchange(m_packed, {}));
    if (!image || image->width() != m_width || image->height() != m_height) {
        reportMissing("picture", m_name);
        image = Image(m_width, m_height);
    }
    m_pending = std::move(*image);
    if (std::exchange(m_traceWhenUnpacked, false)) trace();
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    m_filterStale = true;
}

}  // namespace engine
