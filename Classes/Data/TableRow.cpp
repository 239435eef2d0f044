/*
 * Wraps TinyXML elements so that a missing element or attribute turns into a default instead of a
 * null check in each loader. The attribute readers go through find(), which returns null in both
 * cases, and the row getters pass a null element on.
 */
#include "Data/TableRow.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <sstream>

#include "App/TextUtil.h"

// The document itself must not be null; one without a root gives an absent row.
TableRow::TableRow(const TiXmlDocument* document) : m_element(document->RootElement()) {}

std::string TableRow::name() const {
    return m_element ? m_element->Value() : "";
}

std::vector<TableRow> TableRow::rows() const {
    std::vector<TableRow> children;
    // Siblings are taken whatever their tag name, in file order.
    for (const TiXmlElement* child = firstRow().m_element; child; child = child->NextSiblingElement())
        children.push_back(TableRow(child));
    return children;
}

TableRow TableRow::firstRow() const {
    return TableRow(m_element ? m_element->FirstChildElement() : nullptr);
}

TableRow TableRow::firstRow(const std::string& name) const {
    return TableRow(m_element ? m_element->FirstChildElement(name.c_str()) : nullptr);
}

const char* TableRow::find(const char* attribute) const {
    return m_element ? m_element->Attribute(attribute) : nullptr;
}

bool TableRow::has(const char* attribute) const {
    return find(attribute) != nullptr;
}

int TableRow::number(const char* attribute, int fallback) const {
    const char* value = find(attribute);
    // The fallback is for an absent attribute; one that is present but empty goes to ToInt.
    return value ? ToInt(value) : fallback;
}

double TableRow::decimal(const char* attribute) const {
    // Unlike strtod, a stream in the classic locale does not follow the host's idea of a decimal point.
    std::istringstream stream(text(attribute));
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    return value;
}

int TableRow::whole(const char* attribute) const {
    // Clamped before the cast, because converting a double outside the range of int is undefined.
    // -2.7 gives -2, and 3000000000 gives INT_MAX.
    return static_cast<int>(std::clamp<double>(decimal(attribute), INT_MIN, INT_MAX));
}

std::string TableRow::text(const char* attribute) const {
    const char* value = find(attribute);
    return value ? value : "";
}

std::vector<int> TableRow::numbers(const char* attribute, const char* separator) const {
    const std::string list = text(attribute);
    return list.empty() ? std::vector<int>{} : SplitInts(list, separator);
}

std::set<int> TableRow::numberSet(const char* attribute) const {
    const std::vector<int> list = numbers(attribute);
    return {list.begin(), list.end()};
}

std::vector<std::vector<int>> TableRow::tuples(const char* attribute) const {
    std::vector<std::vector<int>> entries;
    // "1,2;;3,4;" gives two tuples, {1,2} and {3,4}.
    for (const std::string& entry : SplitStdString(text(attribute), ";"))
        if (!entry.empty()) entries.push_back(SplitInts(entry, ","));
    return entries;
}
