/*
 * Answers every read from a map in memory, which the constructor fills once from the XML file. A
 * change goes through setString, which updates the map and then rewrites the whole file from it. A
 * bool is kept as the text "true" or "false".
 */
#include "Engine/UserDefault.h"

#include <tinyxml.h>

#include "Engine/FileUtils.h"
#include "Engine/Log.h"

namespace engine {

UserDefault& UserDefault::instance() {
    // The writable path is asked for once, at the first call.
    static UserDefault defaults(FileUtils::instance().writablePath() + std::string(kFileName));
    return defaults;
}

UserDefault::UserDefault(std::string path) : m_path(std::move(path)) {
    TiXmlDocument document;
    if (!document.LoadFile(m_path.c_str(), TIXML_ENCODING_UTF8) || !document.RootElement()) return;
    for (auto* entry = document.RootElement()->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        // An entry without both attributes is skipped; of two with the same key, the later wins.
        if (key && value) m_values[key] = value;
    }
}

std::string UserDefault::getString(const std::string& key, std::string fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::move(fallback) : found->second;
}

bool UserDefault::getBool(const std::string& key, bool fallback) const {
    // Any stored text but "true", such as "1", reads as false; the fallback serves only an absent
    // key.
    return m_values.contains(key) ? getString(key) == "true" : fallback;
}

void UserDefault::setString(const std::string& key, std::string value) {
    m_values[key] = std::move(value);
    save();
}

void UserDefault::setBool(const std::string& key, bool value) {
    setString(key, value ? "true" : "false");
}

void UserDefault::save() const {
    TiXmlElement root("Defaults");
    for (const auto& [key, value] : m_values) {
        TiXmlElement entry("Entry");
        entry.SetAttribute("key", key.c_str());
        entry.SetAttribute("value", value.c_str());
        root.InsertEndChild(entry);
    }
    TiXmlPrinter printer;
    root.Accept(&printer);
    // After a failed save the new value stays in the map, and the next change writes it again with
    // the rest.
    if (!saveFile(m_path, printer.CStr())) log("Cannot save " + m_path);
}

}  // namespace engine
