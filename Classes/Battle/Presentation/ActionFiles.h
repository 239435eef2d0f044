// Reading the files under "xml/act/" and "xml/magic/", which all list their rows right under the root.
#pragma once

#include <functional>
#include <string>

class TiXmlElement;

// A missing or damaged file has no rows.
void ForEachActionRow(const std::string& path, const std::function<void(const TiXmlElement*)>& read);
