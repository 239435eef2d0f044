// Null-safe reading of XML elements: whatever is absent reads as empty or 0.
#pragma once

#include <tinyxml.h>

#include <string>
#include <vector>

// The child elements in document order; with a name, only those that bear it.
std::vector<const TiXmlElement*> XmlChildren(const TiXmlElement* parent, const char* name = nullptr);

std::string XmlAttribute(const TiXmlElement* element, const char* name);
std::string XmlText(const TiXmlElement* element);
