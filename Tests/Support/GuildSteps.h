// Steps that the guild journeys share: a tap on the guild house and one of its buttons, and a guild of the player's
// own founded by taps.
#pragma once

#include <string>

class Driver;

// Such as "ConsortiaBtn" (the guild) or "ConsortiaBossBtn" (its events).
void TapTheGuildHouse(Driver& game, const std::string& button);
// The guild screen is left open on its own page.
void FoundAGuildByTaps(Driver& game, const std::string& name);
