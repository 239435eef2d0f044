/*
 * Both functions reduce lrand48 by remainder; equal bounds return early, avoiding a remainder by
 * zero.
 */
#include "App/Random.h"

#include <cstdlib>

size_t RandomIndex(size_t count) {
    return static_cast<size_t>(lrand48()) % count;
}

int randomBetweenInt(int upper, int lower, char) {
    if (upper == lower) return lower;
    return static_cast<int>(lower + lrand48() % (static_cast<long>(upper) - lower));
}
