#include "App/Tinyxml_loader.h"

#include <tinyxml.h>

#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Encrypt/Langh.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"

bool g_bLoadDBFormTmp = true;

namespace {

constexpr const char* kScenePack = "xml/sb.data";
constexpr const char* kTableKeys = "zt_data/sb.data";
constexpr std::string_view kTableFolder = "zt_data/";

struct SBDataFileInfo {
    uint32_t offset = 0;
    uint32_t size = 0;
    uint8_t key = 0;
};

enum class IndexKind { KeysOnly, WithData };

// An index file: the length of the index, its entries, and then the entries' data if it has any.
struct IndexFile {
    std::map<std::string, SBDataFileInfo> entries;
    std::string data;
};

void Unscramble(std::span<char> bytes, uint8_t key) {
    for (char& byte : bytes) byte = static_cast<char>(byte ^ key);
}

// Takes a little-endian number off the front; the caller has checked the length.
template <class Number>
Number Take(std::string_view& bytes) {
    Number value;
    std::memcpy(&value, bytes.data(), sizeof value);
    bytes.remove_prefix(sizeof value);
    return value;
}

// A damaged index keeps the entries before the damage.
IndexFile ReadIndex(const char* path, IndexKind kind) {
    const std::string file = engine::FileUtils::instance().read(path).value_or("");
    std::string_view rest = file;
    if (rest.size() < sizeof(uint32_t)) return {};
    const uint32_t length = Take<uint32_t>(rest);
    std::string_view index = rest.substr(0, length);

    IndexFile result{.data = std::string(rest.substr(index.size()))};
    const size_t fieldBytes = sizeof(uint8_t) + (kind == IndexKind::WithData ? 2 * sizeof(uint32_t) : 0);
    while (!index.empty()) {
        const size_t nameLength = Take<uint8_t>(index);
        if (index.size() < nameLength + fieldBytes) break;
        std::string name(index.substr(0, nameLength));
        index.remove_prefix(nameLength);

        SBDataFileInfo entry;
        if (kind == IndexKind::WithData) {
            entry.offset = Take<uint32_t>(index);
            entry.size = Take<uint32_t>(index);
        }
        entry.key = Take<uint8_t>(index);
        Unscramble(name, entry.key);
        if (uint64_t{entry.offset} + entry.size <= result.data.size()) result.entries[name] = entry;
    }
    return result;
}

// What the loader thread shares with the main thread.
struct SharedState {
    std::mutex mutex;
    std::optional<IndexFile> tableKeys;
    std::map<int, XmlDocumentPtr> finished;
    bool busy = false;
};

SharedState& Shared() {
    static auto* state = new SharedState;
    return *state;
}

// The one loader thread, joined before the next one starts and at exit, so that no load is still running while the
// program tears down.
struct Worker {
    std::thread thread;
    ~Worker() { join(); }
    void join() {
        if (thread.joinable()) thread.join();
    }
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

std::optional<IndexFile> g_scenePack;

// The parser steps over a whole UTF-8 sequence once it sees its first byte, so a text that ends inside one would take
// it past the terminator. The zeros after the text keep every such step inside the buffer.
constexpr size_t kLongestUtf8Sequence = 4;

XmlDocumentPtr Parse(const char* text, TiXmlEncoding encoding) {
    std::string padded(text);
    padded.append(kLongestUtf8Sequence, '\0');
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(padded.c_str(), nullptr, encoding);
    return document;
}

// `path` is the name that the file goes by, and `location` is where it lies.
XmlDocumentPtr ParseFile(const std::string& path, const std::string& location, TiXmlEncoding encoding) {
    std::optional<std::string> bytes = engine::FileUtils::instance().read(location);
    if (!bytes) return nullptr;
    if (path.find(kTableFolder) != path.npos) Tinyxml_loader::EncryptXML2(path, *bytes);
    return Parse(bytes->c_str(), encoding);
}

XmlDocumentPtr ParsePackaged(const std::string& path, bool notify, TiXmlEncoding encoding) {
    XmlDocumentPtr document = ParseFile(path, path, encoding);
    if (!document && notify) engine::reportMissing("file", path);
    return document;
}

void LoadAndHandOver(const std::string& path, bool notify, int id) {
    XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(path, notify);
    const std::scoped_lock lock(Shared().mutex);
    Shared().finished[id] = std::move(document);
    Shared().busy = false;
}

}  // namespace

XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodument(const std::string& path, bool notify) {
    return ParsePackaged(path, notify, TIXML_ENCODING_UNKNOWN);
}

// Most files have no downloaded copy, so its absence is never reported.
XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodumentOnTmp(const std::string& path, bool /*notify*/) {
    const std::string name = path.substr(path.rfind('/') + 1);
    return ParseFile(path, Format("%stmp/%s", engine::FileUtils::instance().writablePath(), name), TIXML_ENCODING_UTF8);
}

XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodumentWithEncrypt(const std::string& path) {
    return ParsePackaged(path, true, TIXML_ENCODING_UTF8);
}

XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodumentOnData(const char* text) {
    return text ? Parse(text, TIXML_ENCODING_UTF8) : nullptr;
}

XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodumentThread(const std::string& path, bool notify, int id) {
    {
        const std::scoped_lock lock(Shared().mutex);
        if (Shared().busy) return nullptr;
        if (auto finished = Shared().finished.extract(id)) return std::move(finished.mapped());
        Shared().busy = true;
    }
    Worker& worker = TheWorker();
    worker.join();  // the last load has handed its document over, so this returns at once
    try {
        worker.thread = std::thread(LoadAndHandOver, path, notify, id);
    } catch (const std::system_error&) {
        LoadAndHandOver(path, notify, id);
    }
    return nullptr;
}

XmlDocumentPtr Tinyxml_loader::LoadTiXmlCodumentFromData(const std::string& name) {
    const std::optional<std::string> bytes = LoadDataFromSBData(name);
    return bytes ? Parse(bytes->c_str(), TIXML_ENCODING_UTF8) : nullptr;
}

std::optional<std::string> Tinyxml_loader::LoadDataFromSBData(const std::string& name) {
    if (!g_scenePack) g_scenePack = ReadIndex(kScenePack, IndexKind::WithData);
    const auto found = g_scenePack->entries.find(name);
    if (found == g_scenePack->entries.end()) return std::nullopt;

    std::string bytes = g_scenePack->data.substr(found->second.offset, found->second.size);
    Unscramble(bytes, found->second.key);
    return bytes;
}

void Tinyxml_loader::resetDataLoadedFlag() {
    g_scenePack.reset();
}

void Tinyxml_loader::EncryptXML(std::span<char> buffer) {
    Langh::Instance()->DecryptBlocks({reinterpret_cast<uint8_t*>(buffer.data()), buffer.size()});
}

void Tinyxml_loader::EncryptXML2(const std::string& path, std::span<char> buffer) {
    const std::scoped_lock lock(Shared().mutex);
    std::optional<IndexFile>& keys = Shared().tableKeys;
    if (!keys) keys = ReadIndex(kTableKeys, IndexKind::KeysOnly);
    if (const auto found = keys->entries.find(path); found != keys->entries.end())
        Unscramble(buffer, found->second.key);
}

bool Tinyxml_loader::IsUsable(const XmlDocumentPtr& document) {
    return document && !document->Error() && document->RootElement();
}

std::optional<std::string> GetDecodeText(const TiXmlElement* element) {
    static constexpr std::pair<const char*, const char*> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};

    if (!element || !element->GetText()) return std::nullopt;
    std::string text = element->GetText();
    for (const auto& [entity, character] : kEntities) Replace_all(text, entity, character);
    return text;
}
