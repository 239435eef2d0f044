/*
 * Walks TinyXML elements and turns the null that TinyXML returns for an absent attribute or text
 * into an empty string, since a std::string must not be built from null.
 */
#include "App/Xml.h"

#include <cstring>

std::vector<const TiXmlElement*> XmlChildren(const TiXmlElement* parent, const char* name) {
    std::vector<const TiXmlElement*> children;
    if (!parent) return children;
    for (const TiXmlElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // Without a name every child element is taken; with one, the case must match too.
        if (!name || std::strcmp(child->Value(), name) == 0) children.push_back(child);
    }
    return children;
}

std::string XmlAttribute(const TiXmlElement* element, const char* name) {
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? value : "";
}

std::string XmlText(const TiXmlElement* element) {
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}
