/*
 * Loads the file through scene_xml and hands each row to the callback in file order.
 */
#include "Battle/Presentation/ActionFiles.h"

#include "Scene/SceneXml.h"

void ForEachActionRow(const std::string& path, const std::function<void(const TiXmlElement*)>& read) {
    const XmlDocumentPtr file = scene_xml::load("action file", path);
    if (!file) return;
    for (const TiXmlElement* row : XmlChildren(file->RootElement())) read(row);
}
