#include "Engine/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::set<std::string> reported;
    MissingObserver missingObserver;
    std::function<void(std::string_view)> lineObserver;
};

// Never destroyed: other threads and static destructors may log while the process ends.
LogState& state() {
    static LogState* const state = new LogState;
    return *state;
}

}  // namespace

void log(std::string_view line) {
    const std::lock_guard lock(state().mutex);
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (state().lineObserver) state().lineObserver(line);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string line = "Missing or damaged " + std::string(kind) + ": " + std::string(name);
    const std::lock_guard lock(state().mutex);
    if (state().reported.insert(line).second) log(line);
    if (state().missingObserver) state().missingObserver(kind, name);
}

void observeMissing(MissingObserver observer) {
    const std::lock_guard lock(state().mutex);
    state().missingObserver = std::move(observer);
}

void observeLog(std::function<void(std::string_view line)> observer) {
    const std::lock_guard lock(state().mutex);
    state().lineObserver = std::move(observer);
}

}  // namespace engine
