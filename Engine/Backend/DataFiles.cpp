#include "Engine/Backend/DataFiles.h"

#include <tinyxml.h>

#include "Engine/FileUtils.h"

namespace engine {

std::string besideFile(const std::string& file, std::string_view name) {
    const size_t slash = file.rfind('/');
    return file.substr(0, slash == std::string::npos ? 0 : slash + 1).append(name);
}

bool loadXml(const std::string& file, TiXmlDocument& document) {
    auto text = FileUtils::instance().read(file);
    if (!text) return false;
    // The parser steps over a whole UTF-8 sequence without looking for the end of the text.
    text->append(4, '\0');
    document.Parse(text->c_str(), nullptr, TIXML_ENCODING_UTF8);
    return !document.Error() && document.RootElement();
}

}  // namespace engine
