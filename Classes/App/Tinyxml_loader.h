#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

class TiXmlDocument;
class TiXmlElement;

using XmlDocumentPtr = std::unique_ptr<TiXmlDocument>;

// Whether a downloaded copy of a table, the language list or a text file holds over the packaged one.
extern bool g_bLoadDBFormTmp;

// The one place where XML data files become documents. A file that cannot be read gives null; one
// that cannot be parsed gives a document in its error state. Callers include <tinyxml.h>.
class Tinyxml_loader {
public:
    Tinyxml_loader() = delete;

    // The packaged file. `notify` says whether a missing file is reported.
    static XmlDocumentPtr LoadTiXmlCodument(const std::string& path, bool notify = true);
    // The downloaded copy: the path's file name in "tmp/" of the writable folder.
    static XmlDocumentPtr LoadTiXmlCodumentOnTmp(const std::string& path, bool notify = true);
    static XmlDocumentPtr LoadTiXmlCodumentWithEncrypt(const std::string& path);
    // A text held in memory, such as a web answer; null for a null text.
    static XmlDocumentPtr LoadTiXmlCodumentOnData(const char* text);

    // Loads on a background thread, one document at a time: poll with the same id until it arrives. Main thread only.
    static XmlDocumentPtr LoadTiXmlCodumentThread(const std::string& path, bool notify, int id);

    // Entries of the scene pack "xml/sb.data". Main thread only.
    static XmlDocumentPtr LoadTiXmlCodumentFromData(const std::string& name);
    static std::optional<std::string> LoadDataFromSBData(const std::string& name);
    // Makes the next use read the pack again, after an update may have replaced it.
    static void resetDataLoadedFlag();

    // Deciphers the whole 8-byte blocks of a buffer in place, with the default key.
    static void EncryptXML(std::span<char> buffer);
    // Unscrambles a table file with its key byte from "zt_data/sb.data", if it has one.
    static void EncryptXML2(const std::string& path, std::span<char> buffer);

    // Whether the document is there, parsed to its end and has a root element.
    static bool IsUsable(const XmlDocumentPtr& document);
};

// The element's text with the five XML entities decoded; nothing when it has no text.
std::optional<std::string> GetDecodeText(const TiXmlElement* element);
