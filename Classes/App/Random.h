// Random numbers for presentation and server choice. Battles have a seeded generator of their own.
#pragma once

#include <cstddef>

// From 0 up to but not including count, which must not be 0.
size_t RandomIndex(size_t count);

// From lower up to but not including upper. The upper bound comes first.
int randomBetweenInt(int upper, int lower, char unused = 0);
