/*
 * Gives the engine's writable path and makes one folder level under it, so a nested name needs its
 * parent first.
 */
#include "App/Storage.h"

#include <sys/stat.h>

#include <cerrno>

#include "Engine/FileUtils.h"

std::string GetWritablePath() {
    return engine::FileUtils::instance().writablePath();
}

bool CreateFolder(std::string_view name) {
    constexpr mode_t kMode = 0755;
    if (!engine::staysInFolder(name)) return false;
    return mkdir(GetWritablePath().append(name).c_str(), kMode) == 0 || errno == EEXIST;
}
