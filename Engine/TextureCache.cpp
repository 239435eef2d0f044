/*
 * Keeps one texture per name, so that repeated loads share it, and stamps an entry from a growing
 * counter whenever it is loaded or filed. Uploading ahead of drawing follows these stamps, newest
 * first. The pointers handed out are borrowed: whoever keeps one beyond its removal from the cache
 * must hold a reference of their own.
 */
#include "Engine/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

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
    if (const auto found = m_textures.find(name); found != m_textures.end()) {
        found->second.loaded = ++m_loads;  // asked for again, it is as good as loaded now
        return found->second.texture.get();
    }
    // An unreadable file becomes empty bytes and so takes the same path as a damaged one.
    std::string bytes = FileUtils::instance().read(name).value_or("");
    Texture* texture = nullptr;
    if (const auto size = Image::measure(bytes)) {
        // The bytes are given away only in this branch, as the next one still has to decode them.
        texture = file(name, makeRef<Texture>(std::move(bytes), size->first, size->second, name));
    } else if (auto image = Image::decode(bytes)) {
        texture = add(name, std::move(*image));
    } else {
        reportMissing("picture", name);
        return nullptr;
    }
    // Must come before the first draw. For a packed picture it only sets a flag, so nothing is
    // decoded yet.
    texture->traceOutline();
    return texture;
}

Texture* TextureCache::find(const std::string& name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second.texture.get();
}

std::string TextureCache::nameOf(const Texture* texture) const {
    // The map is keyed by name, so this search by texture goes through the entries one by one.
    const auto found = std::ranges::find_if(
        m_textures, [texture](const auto& entry) { return entry.second.texture.get() == texture; });
    return found == m_textures.end() ? std::string() : found->first;
}

Texture* TextureCache::add(const std::string& name, Image image) {
    return file(name, makeRef<Texture>(std::move(image)));
}

Texture* TextureCache::file(const std::string& name, Ref<Texture> texture) {
    Entry& entry = m_textures[name];
    // Filing under a taken name replaces the texture there, while holders of the old one keep it.
    entry = {std::move(texture), ++m_loads};
    return entry.texture.get();
}

bool TextureCache::uploadFor(double milliseconds) {
    Device* device = Device::existing();
    if (!device) return false;
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double, std::milli>(milliseconds));
    std::vector<const Entry*> waiting;
    for (const auto& [name, entry] : m_textures) {
        if (!Device::isUploaded(*entry.texture)) waiting.push_back(&entry);
    }
    std::ranges::sort(waiting, std::greater{}, &Entry::loaded);
    for (const Entry* entry : waiting) {
        const bool first = entry == waiting.front();
        // The first is sent even if the time is already up, so that a tiny budget still makes
        // progress. With 0 milliseconds nothing is sent, and the result just tells whether any are
        // waiting.
        if (milliseconds <= 0 || (!first && std::chrono::steady_clock::now() >= due)) return true;
        device->upload(*entry->texture);
    }
    return false;
}

void TextureCache::upload(Texture& texture) {
    if (Device* device = Device::existing()) device->upload(texture);
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(m_textures, [&](const auto& entry) { return entry.second.texture == texture; });
}

void TextureCache::remove(const std::string& name) {
    m_textures.erase(name);
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.texture->getReferenceCount() == 1; });
}

void TextureCache::removeAll() {
    m_textures.clear();
}

}  // namespace engine
