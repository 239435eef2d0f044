// The game's own table files, read as they are:
//
//     const Row* kind = world.table("Building.xml").find("ID", baseId);
//     const Row* level = kind ? kind->level(2) : nullptr;
//     if (level) price = level->number("Money");
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace server {

// An element of a table: the root, a group, a row or one of a row's levels. Numbers are read once, with the text.
struct Row {
    struct Value {
        std::string text;
        int number = 0;
        double real = 0;
    };

    std::string name;
    std::map<std::string, Value, std::less<>> attributes;
    std::vector<Row> rows;

    // As the game reads them: an absent attribute is empty or 0.
    bool has(std::string_view attribute) const { return attributes.contains(attribute); }
    const std::string& text(std::string_view attribute) const;
    int number(std::string_view attribute) const;
    double real(std::string_view attribute) const;

    // "1,2,3", and "1,10;2,20".
    std::vector<int> numbers(std::string_view attribute) const;
    std::vector<std::vector<int>> numberGroups(std::string_view attribute) const;

    // The first child whose attribute has this value, or null.
    const Row* find(std::string_view attribute, int64_t value) const;

    // The n-th child, counted from 1, or null.
    const Row* level(int64_t n) const;

    // For find(): the place of the first child with each value, by attribute, made on first use.
    mutable std::map<std::string, std::unordered_map<int64_t, size_t>, std::less<>> findIndex;
};

class Tables {
public:
    explicit Tables(std::filesystem::path resources) : m_resources(std::move(resources)) {}

    // The root of a file of "zt_data/", read on first use and kept. Throws when it is missing or damaged.
    const Row& get(const std::string& file);

private:
    std::filesystem::path m_resources;
    std::map<std::string, Row> m_loaded;
};

}  // namespace server
