// Binds table numbers to their files and loaders, and loads each table once.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "App/Tinyxml_loader.h"

// A row whose version is above this does not count towards its table's version.
constexpr int kMaxDataVersion = 999;

// A data file's document: the downloaded copy when those are in use and it is sound, else the packaged file.
// Null, and reported, when neither can be used.
XmlDocumentPtr OpenDataFile(const std::string& path);

class TableRegistry {
public:
    using Loader = std::function<bool(TiXmlDocument*)>;

    // Registries share the loader thread, so each needs its own range of ids there.
    explicit TableRegistry(int firstThreadId) : m_firstThreadId(firstThreadId) {}

    void add(int type, std::string file, Loader loader);
    // Whether the table is loaded now; one that was never added counts as loaded. A failure is retried by the next
    // call.
    bool load(int type, bool threaded);
    void forgetLoaded();
    void clear() { m_tables.clear(); }
    int size() const { return static_cast<int>(m_tables.size()); }

private:
    struct Table {
        std::string file;
        Loader loader;
        bool loaded = false;
    };

    int m_firstThreadId;
    std::map<int, Table> m_tables;
};
