/*
 * A kind missing from the map counts as level 1, so its first finish stores 2; finish also returns
 * to idle.
 */
#include "Server/Features/Research.h"

namespace server {

int Research::levelOf(int kind) const {
    const auto found = levels.find(kind);
    return found == levels.end() ? 1 : found->second;
}

void Research::start(int kind, Time end) {
    upgrading = kind;
    doneAt = end;
}

int Research::finish() {
    levels.insert_or_assign(upgrading, levelOf(upgrading) + 1);
    return std::exchange(upgrading, kIdle);
}

}  // namespace server
