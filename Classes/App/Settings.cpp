/*
 * Settings hands out one shared object, built on first use.
 */
#include "App/Settings.h"

BuildSettings& Settings() {
    static BuildSettings settings;
    return settings;
}

bool IsHalvexVersion() {
    return Settings().halvexEdition;
}

bool IsOvkIOSVersion() {
    return false;
}
