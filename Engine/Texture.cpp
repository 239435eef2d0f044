#include "Engine/Texture.h"

#include <atomic>

#include "Engine/Backend/Device.h"
#include "Engine/Outline.h"

namespace engine {

Texture::Texture(Image image) : m_width(image.width()), m_height(image.height()), m_pending(std::move(image)) {}

Texture::~Texture() {
    if (m_handle) Device::acquire()->destroy(*this);
}

uint64_t Texture::newLook() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

void Texture::traceOutline() {
    m_outline = engine::traceOutline(m_pending);
}

void Texture::setSmooth(bool smooth) {
    m_smooth = smooth;
    m_filterStale = true;
}

}  // namespace engine
