/*
 * Reads a property list into named frames that share one texture, and remembers which names each
 * sheet brought so that they can be dropped together. A dictionary there is a flat run of key
 * elements, each followed by its value, so lookups walk along siblings. All sheets share one map
 * of names, where a later frame replaces an earlier one of the same name.
 */
#include "Engine/SpriteFrameCache.h"

#include <tinyxml.h>

#include "Engine/Backend/DataFiles.h"
#include "Engine/Log.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

std::string_view textOf(const TiXmlElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

const TiXmlElement* firstKey(const TiXmlElement* dictionary) {
    return dictionary ? dictionary->FirstChildElement("key") : nullptr;
}

// A null dictionary gives null, so lookups can be nested without checks between them.
const TiXmlElement* valueOf(const TiXmlElement* dictionary, std::string_view name) {
    for (const TiXmlElement* key = firstKey(dictionary); key; key = key->NextSiblingElement("key")) {
        if (textOf(key) == name) return key->NextSiblingElement();
    }
    return nullptr;
}

std::string pictureOf(const std::string& file, const TiXmlElement* sheet) {
    const std::string_view name = textOf(valueOf(valueOf(sheet, "metadata"), "textureFileName"));
    // Without a name in the sheet, "ui/a.b.plist" gives "ui/a.b.png", as only the last extension
    // is cut.
    return name.empty() ? file.substr(0, file.rfind('.')) + ".png" : besideFile(file, name);
}

Ref<SpriteFrame> readFrame(Texture* texture, const TiXmlElement* entry) {
    const auto [x, y, width, height] = numbersIn<4>(textOf(valueOf(entry, "frame")));
    const auto [offsetX, offsetY] = numbersIn<2>(textOf(valueOf(entry, "offset")));
    const auto [fullWidth, fullHeight] = numbersIn<2>(textOf(valueOf(entry, "sourceSize")), {width, height});
    return makeRef<SpriteFrame>(texture, Rect(x, y, width, height), Point(offsetX, offsetY),
                                Size(fullWidth, fullHeight));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static auto* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSheet(const std::string& file) {
    if (m_sheets.contains(file)) return true;

    // Owns the elements, so it must outlive the pointers taken from it below.
    TiXmlDocument document;
    const TiXmlElement* sheet = loadXml(file, document) ? document.RootElement()->FirstChildElement("dict") : nullptr;
    const TiXmlElement* frames = valueOf(sheet, "frames");
    if (!frames) {
        reportMissing("sheet", file);
        return false;
    }
    Texture* texture = TextureCache::instance().load(pictureOf(file, sheet));
    if (!texture) return false;

    // The sheet is entered only once its picture has loaded, so that a failed one can be tried
    // again.
    std::vector<std::string>& names = m_sheets[file];
    for (const TiXmlElement* key = firstKey(frames); key; key = key->NextSiblingElement("key")) {
        // The temporary reference lasts until the end of this statement, by when the map holds the
        // frame.
        add(names.emplace_back(textOf(key)), readFrame(texture, key->NextSiblingElement()));
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& file) {
    // Extracting forgets the sheet, so that it can be added again, yet keeps its names alive for
    // the loop.
    const auto sheet = m_sheets.extract(file);
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) m_frames.erase(name);
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) reportMissing("sprite frame", name);
    return frame;
}

void SpriteFrameCache::removeAll() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
