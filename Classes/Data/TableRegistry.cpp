/*
 * Finds the XML document of a table and runs the loader registered for its number. load() opens
 * the file, on the calling thread's path or through the threaded loader, and keeps the loader's
 * result as the loaded flag, which stops a second parse.
 */
#include "Data/TableRegistry.h"

#include <tinyxml.h>

#include "Data/Lookup.h"
#include "Engine/Log.h"

namespace {

// A null document passes through without a report from here; one that exists but cannot be used is
// reported.
XmlDocumentPtr IfUsable(XmlDocumentPtr document, std::string_view kind, const std::string& path) {
    if (Tinyxml_loader::IsUsable(document)) return document;
    if (document) engine::reportMissing(kind, path);
    return nullptr;
}

XmlDocumentPtr OpenDownloaded(const std::string& path) {
    if (!g_bLoadDBFormTmp) return nullptr;
    return IfUsable(Tinyxml_loader::LoadTiXmlCodumentOnTmp(path), "readable download of", path);
}

XmlDocumentPtr OpenInBackground(const std::string& path, int id) {
    if (XmlDocumentPtr downloaded = OpenDownloaded(path)) return downloaded;
    return IfUsable(Tinyxml_loader::LoadTiXmlCodumentThread(path, true, id), "readable table", path);
}

}  // namespace

XmlDocumentPtr OpenDataFile(const std::string& path) {
    if (XmlDocumentPtr downloaded = OpenDownloaded(path)) return downloaded;
    return IfUsable(Tinyxml_loader::LoadTiXmlCodument(path), "readable table", path);
}

void TableRegistry::add(int type, std::string file, Loader loader) {
    m_tables[type] = {std::move(file), std::move(loader)};
}

bool TableRegistry::load(int type, bool threaded) {
    Table* table = Find(m_tables, type);
    if (!table || table->loaded) return true;

    const XmlDocumentPtr document =
        threaded ? OpenInBackground(table->file, m_firstThreadId + type) : OpenDataFile(table->file);
    if (!document) return false;

    table->loaded = table->loader(document.get());
    if (!table->loaded) engine::reportMissing("valid table", table->file);
    return table->loaded;
}

// Resets the flags and leaves the records alone, so a loader that appends would add its rows twice
// unless its containers are emptied first.
void TableRegistry::forgetLoaded() {
    for (auto& [type, table] : m_tables) table.loaded = false;
}
