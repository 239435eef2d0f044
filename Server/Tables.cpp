/*
 * Parses XML table files into trees of Row and answers lookups in them. Tables::get() reads a file
 * on first request, undoes a one-byte XOR with the key that the index lists for its path, and
 * keeps the tree. Attribute values are converted to numbers while loading, whereas find() builds
 * its lookup for an attribute when first asked. Row lookups that fail give null, zero or empty
 * values instead of throwing.
 */
#include "Server/Tables.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "Server/Files.h"
#include "Server/Text.h"

namespace server {
namespace {

constexpr const char* kTableFolder = "zt_data/";
constexpr const char* kKeyIndex = "zt_data/sb.data";

std::string unscrambled(std::string_view bytes, char key) {
    std::string text(bytes);
    for (char& byte : text) byte ^= key;
    return text;
}

// After its four-byte size the index holds, for each file: the name's length, the scrambled name, the key.
char keyOf(std::string_view index, const std::string& path) {
    // If the first name is 10 bytes long, its length is at 4, the name at 5 to 14, the key at 15
    // and the next entry at 16. An entry cut off before its key ends the search.
    for (size_t at = sizeof(uint32_t); at < index.size();) {
        const size_t length = static_cast<uint8_t>(index[at]);
        const size_t keyAt = at + 1 + length;
        if (keyAt >= index.size()) break;
        if (unscrambled(index.substr(at + 1, length), index[keyAt]) == path) return index[keyAt];
        at = keyAt + 1;
    }
    // XOR with 0 changes nothing, so an unlisted file is parsed as it stands.
    return 0;
}

Row toRow(const TiXmlElement& element) {
    Row row{element.Value()};
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const char* text = attribute->Value();
        // Both conversions take the leading number and give 0 without one: "1,2" has the number 1.
        row.attributes[attribute->Name()] = {text, std::atoi(text), std::strtod(text, nullptr)};
    }
    for (const TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        row.rows.push_back(toRow(*child));
    }
    return row;
}

std::vector<int> toNumbers(std::string_view list) {
    std::vector<int> numbers;
    // Empty pieces vanish in split(), so "1,,3" gives 1 and 3, and the positions after a gap
    // shift.
    for (const std::string& piece : split(list, ',')) numbers.push_back(std::atoi(piece.c_str()));
    return numbers;
}

}  // namespace

const std::string& Row::text(std::string_view attribute) const {
    static const std::string kAbsent;
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? kAbsent : found->second.text;
}

int Row::number(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? 0 : found->second.number;
}

double Row::real(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? 0 : found->second.real;
}

std::vector<int> Row::numbers(std::string_view attribute) const {
    return toNumbers(text(attribute));
}

std::vector<std::vector<int>> Row::numberGroups(std::string_view attribute) const {
    std::vector<std::vector<int>> groups;
    for (const std::string& group : split(text(attribute), ';')) groups.push_back(toNumbers(group));
    return groups;
}

const Row* Row::find(std::string_view attribute, int64_t value) const {
    auto index = findIndex.find(attribute);
    if (index == findIndex.end()) {
        // The positions are not refreshed later, so rows must stay unchanged after the first
        // find() on an attribute.
        index = findIndex.emplace(std::string(attribute), std::unordered_map<int64_t, size_t>()).first;
        for (size_t at = 0; at < rows.size(); ++at) {
            const auto field = rows[at].attributes.find(attribute);
            // The first child is kept when several share a value. Children without the attribute
            // are left out, so a search for 0 does not find them.
            if (field != rows[at].attributes.end()) index->second.try_emplace(field->second.number, at);
        }
    }
    const auto found = index->second.find(value);
    return found == index->second.end() ? nullptr : &rows[found->second];
}

const Row* Row::level(int64_t n) const {
    return n >= 1 && n <= std::ssize(rows) ? &rows[n - 1] : nullptr;
}

const Row& Tables::get(const std::string& file) {
    // A std::map does not move its elements, so references handed out earlier survive the loading
    // of other tables.
    if (const auto loaded = m_loaded.find(file); loaded != m_loaded.end()) return loaded->second;

    const std::string path = kTableFolder + file;
    const bool scrambled = std::filesystem::exists(m_resources / kKeyIndex);
    const char key = scrambled ? keyOf(readFile(m_resources / kKeyIndex), path) : 0;
    TiXmlDocument document;
    document.Parse(unscrambled(readFile(m_resources / path), key).c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || !document.RootElement()) throw std::runtime_error("the table " + path + " is damaged");
    return m_loaded[file] = toRow(*document.RootElement());
}

}  // namespace server
