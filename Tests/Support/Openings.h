// How journeys begin: a city made ready on the server by a first life of the game before the journey plays in it, and
// the windows that several journeys open the same way from the city's buttons.
#pragma once

#include <functional>
#include <vector>

#include "Server/Features/City/CityState.h"

class Driver;
class HelpFrame;
struct DriverOptions;

// What a city holds before the journey's game enters it.
struct CitySetUp {
    std::vector<server::Building> beside;        // each placed beside the keep (PlaceBesideTheKeep), in order
    std::function<void(server::Account&)> more;  // anything else, after the buildings
    double settle = 0;  // seconds the first life plays on, so that what the change starts reaches the server's clock
};

// A first life in its own process enters the city of a new account in this window, names the account "Wren" and sets
// it up; the journey's own game then enters that city with `enterCity`.
void PrepareNamedCity(const DriverOptions& window, const CitySetUp& setUp);

// Opens Help from the city's row of hidden buttons, as a player does: the row first, then its Help button. Returns the
// window, which the caller checks is shown.
HelpFrame* OpenHelpFromTheCity(Driver& game);
