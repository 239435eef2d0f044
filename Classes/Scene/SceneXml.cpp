/*
 * Turns the scene pack's XML into a usable document or null, and its attributes into numbers that
 * have a defined value even when the attribute is absent.
 */
#include "Scene/SceneXml.h"

#include <cmath>

#include "App/TextUtil.h"
#include "Engine/Log.h"

namespace scene_xml {
namespace {

// Infinity and NaN become 0, so neither can spread through positions and scales worked out from a
// file.
float finiteValue(const char* text) {
    const float value = ToFloat(text);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

XmlDocumentPtr load(std::string_view kind, const std::string& path) {
    XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodumentFromData(path);
    if (document && !document->Error() && document->RootElement()) return document;
    engine::reportMissing(kind, path);
    return nullptr;
}

// Needs a document with a root, which every non-null result of `load` has.
std::vector<const TiXmlElement*> entries(const TiXmlDocument& document) {
    return XmlChildren(document.RootElement()->FirstChildElement());
}

bool has(const TiXmlElement* element, const char* name) {
    return element && element->Attribute(name);
}

int integer(const TiXmlElement* element, const char* name, int fallback) {
    // The fallback stands in for an absent attribute only; one that is present goes through
    // `ToInt`, whatever its text.
    return has(element, name) ? ToInt(element->Attribute(name)) : fallback;
}

float real(const TiXmlElement* element, const char* name, float fallback) {
    return has(element, name) ? finiteValue(element->Attribute(name)) : fallback;
}

std::vector<float> valuesByPosition(const TiXmlElement* element) {
    std::vector<float> values;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        values.push_back(finiteValue(attribute->Value()));
    return values;
}

}  // namespace scene_xml
