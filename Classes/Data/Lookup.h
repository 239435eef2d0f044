// The look-ups that the databases' getters are made of. Each gives null, or the fallback, when nothing matches.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

template <class Map>
auto* Find(Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback) {
    const auto* value = Find(map, key);
    return value ? *value : fallback;
}

// Counting from 0.
template <class List>
auto* AtIndex(const List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

// Counting from 1.
template <class Record>
auto* LevelOf(const Record* record, int level) {
    return record ? AtIndex(record->Levels, int64_t{level} - 1) : nullptr;
}

template <class Range, class Predicate>
auto* FirstWhere(Range&& records, Predicate matches) {
    const auto found = std::find_if(std::begin(records), std::end(records), matches);
    return found == std::end(records) ? nullptr : &*found;
}

// The first entry whose `field` has this value; entries may be changed through it.
template <class Range, class Value, class Field>
auto* FindBy(Range& entries, Value value, Field field) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : &*found;
}

template <class List, class Field>
auto* FirstWith(const List& records, Field field, int64_t value) {
    return FirstWhere(records, [&](const auto& record) { return std::invoke(field, record) == value; });
}

// In the order of the keys.
template <class Map, class Predicate>
auto* FirstValueWhere(const Map& map, Predicate matches) {
    const auto* entry = FirstWhere(map, [&](const auto& candidate) { return matches(candidate.second); });
    return entry ? &entry->second : nullptr;
}

// The last record before the first whose threshold is above the amount.
template <class List, class Field>
auto* LastReached(const List& records, Field threshold, int64_t amount) {
    const typename List::value_type* reached = nullptr;
    for (const auto& record : records) {
        if (std::invoke(threshold, record) > amount) break;
        reached = &record;
    }
    return reached;
}

// The record with the highest threshold that is not above the amount, in any order; ties go to the earlier one.
template <class List, class Field>
auto* HighestReached(const List& records, Field threshold, int64_t amount) {
    const typename List::value_type* best = nullptr;
    for (const auto& record : records) {
        const int64_t needed = std::invoke(threshold, record);
        if (needed <= amount && (!best || needed > std::invoke(threshold, *best))) best = &record;
    }
    return best;
}
