#include "Engine/TextureCache.h"

#include <algorithm>
#include <chrono>

#include "Engine/Backend/Device.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;
    return *cache;
}

// A file whose header gives its size is decoded only when its pixels are needed.
Texture* TextureCache::load(const std::string& name) {
    if (Texture* texture = find(name)) return texture;
    std::string bytes = FileUtils::instance().read(name).value_or("");
    Texture* texture = nullptr;
    if (const auto size = Image::measure(bytes)) {
        texture = (m_textures[name] = makeRef<Texture>(std::move(bytes), size->first, size->second, name)).get();
    } else if (auto image = Image::decode(bytes)) {
        texture = add(name, std::move(*image));
    } else {
        reportMissing("picture", name);
        return nullptr;
    }
    texture->traceOutline();
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

std::string TextureCache::nameOf(const Texture* texture) const {
    const auto found =
        std::ranges::find_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
    return found == m_textures.end() ? std::string() : found->first;
}

Texture* TextureCache::add(const std::string& name, Image image) {
    return m_textures[name] = makeRef<Texture>(std::move(image));
}

bool TextureCache::uploadFor(double milliseconds) {
    Device* device = Device::existing();
    if (!device) return false;
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double, std::milli>(milliseconds));
    for (const auto& [name, texture] : m_textures) {
        if (Device::isUploaded(*texture)) continue;
        if (std::chrono::steady_clock::now() >= due) return true;
        device->upload(*texture);
    }
    return false;
}

void TextureCache::upload(Texture& texture) {
    if (Device* device = Device::existing()) device->upload(texture);
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second == texture; });
}

void TextureCache::remove(const std::string& name) {
    m_textures.erase(name);
}

void TextureCache::removeUnused() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAll() {
    m_textures.clear();
}

}  // namespace engine
