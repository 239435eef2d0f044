// Reads the rows of a table file, so that a loader is little more than the list of its attributes.
#pragma once

#include <set>
#include <string>
#include <type_traits>
#include <vector>

class TiXmlDocument;
class TiXmlElement;

// One element of a table. An absent attribute reads as 0 or as empty, and so does every attribute of an absent element.
class TableRow {
public:
    // Becomes whatever integer type it is assigned to, cut to that type's width.
    struct Number {
        int value;

        template <class T>
            requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
        operator T() const {
            return static_cast<T>(value);
        }
    };

    // The document's root element.
    explicit TableRow(const TiXmlDocument* document);

    std::string name() const;
    std::vector<TableRow> rows() const;
    TableRow firstRow() const;
    TableRow firstRow(const std::string& name) const;
    bool exists() const { return m_element != nullptr; }

    bool has(const char* attribute) const;
    Number operator[](const char* attribute) const { return {number(attribute)}; }
    int number(const char* attribute, int fallback = 0) const;
    double decimal(const char* attribute) const;
    // A decimal, cut towards zero.
    int whole(const char* attribute) const;
    std::string text(const char* attribute) const;

    // "1,2,3". An empty piece is a 0; an empty attribute is an empty list.
    std::vector<int> numbers(const char* attribute, const char* separator = ",") const;
    std::set<int> numberSet(const char* attribute) const;
    // "1,2;3,4". Empty entries are left out, so each tuple has a first number.
    std::vector<std::vector<int>> tuples(const char* attribute) const;

private:
    explicit TableRow(const TiXmlElement* element) : m_element(element) {}

    const char* find(const char* attribute) const;

    const TiXmlElement* m_element;
};
