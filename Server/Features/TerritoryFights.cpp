// The fights for the strongholds of the territory war.
#include "Server/Features/TerritoryFights.h"

#include <utility>

namespace server {

namespace {

std::vector<TerritoryFightListener>& fightListeners() {
    static std::vector<TerritoryFightListener> listeners;
    return listeners;
}

}  // namespace

bool onTerritoryFightEnded(TerritoryFightListener listener) {
    fightListeners().push_back(std::move(listener));
    return true;
}

}  // namespace server
