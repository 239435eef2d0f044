#include "Engine/TextureCache.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(const std::string& name) {
    if (Texture* texture = find(name)) return texture;
    auto image = Image::load(name);
    return image ? add(name, std::move(*image)) : nullptr;
}

Texture* TextureCache::find(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::add(const std::string& name, Image image) {
    return m_textures[name] = makeRef<Texture>(std::move(image));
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
