// What the rival cities have grown since the table laid them out, for the battles that send them.
#pragma once

#include <map>

#include "Server/Saved.h"
#include "Server/World.h"

namespace server {

struct RivalGains {
    std::map<int, int> levels;  // the levels gained, by the building's number in the rival's row
    int soldiers = 0;           // trained into its first barracks' first kind
    int power = 0;              // on top of the table's
    Time lookedAt = 0;          // the next step is due a whole interval after
    SAVED_FIELDS(levels, soldiers, power, lookedAt)
};

// Rival `number`'s, counted from 1; none for a rival that has not grown.
const RivalGains& rivalGains(World& world, int number);
// The level of the rival's building of this number, which the table lays out at `tableLevel`.
int grownLevel(const RivalGains& gains, int buildingNumber, int tableLevel);

}  // namespace server
