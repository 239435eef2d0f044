// Reading the XML files of the scene pack. Whatever is absent reads as 0 or as the fallback given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "App/Tinyxml_loader.h"
#include "App/Xml.h"

namespace scene_xml {

// Null for a missing or damaged file, which is reported as a missing `kind`.
XmlDocumentPtr load(std::string_view kind, const std::string& path);

// The children of the root's first child, where most of these files list their entries.
std::vector<const TiXmlElement*> entries(const TiXmlDocument& document);

int integer(const TiXmlElement* element, const char* name, int fallback = 0);
float real(const TiXmlElement* element, const char* name, float fallback = 0);
bool has(const TiXmlElement* element, const char* name);

// The attributes' values in document order, whatever their names.
std::vector<float> valuesByPosition(const TiXmlElement* element);

}  // namespace scene_xml
