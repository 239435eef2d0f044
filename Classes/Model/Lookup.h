// Look-ups that give a pointer to the entry, or null.
#pragma once

#include <algorithm>

template <class Map>
auto* FindIn(Map& map, typename Map::key_type key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The first entry whose `field` has this value.
template <class Range, class Value, class Field>
auto* FindBy(Range& entries, Value value, Field field) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : &*found;
}
