// Shares the textures of picture files. The cache holds one reference to each.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Engine/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // Null for a missing or damaged picture, which is reported (`reportMissing`): to probe, ask `FileUtils::exists`.
    Texture* load(const std::string& name);
    // Null unless it is already loaded.
    Texture* find(const std::string& name) const;
    // The name it is filed under; empty for one that is not.
    std::string nameOf(const Texture* texture) const;
    // Files a picture made in memory under a name.
    Texture* add(const std::string& name, Image image);

    // Sends pictures that were loaded but not yet drawn to the graphics card while this much time is left, so that
    // the frame that first shows them need not: the last loaded first, as they are what the next frames show, while
    // one that has long waited, such as a far part of a map left behind, may never be drawn. Any time at all sends
    // at least one. Does nothing before the first drawn frame. False when none is left.
    bool uploadFor(double milliseconds);
    // Sends this picture to the graphics card now, if it is not there yet; nothing before the first drawn frame.
    static void upload(Texture& texture);

    void remove(const Texture* texture);
    void remove(const std::string& name);
    // Drops the textures that nothing else holds.
    void removeUnused();
    void removeAll();
    size_t size() const { return m_textures.size(); }

private:
    struct Entry {
        Ref<Texture> texture;
        uint64_t loaded = 0;  // the order in which they were last loaded
    };

    Texture* file(const std::string& name, Ref<Texture> texture);

    std::unordered_map<std::string, Entry> m_textures;
    uint64_t m_loads = 0;
};

}  // namespace engine
