// Steps that journeys of every area share in the city: a building set beside the keep before the game starts, and
// the way by taps from the city to one of its buttons.
#pragma once

#include <cstdint>
#include <string>

#include "Server/Features/City/CityState.h"

class Building;
class Driver;
enum class HomeLandmark;

// On the server: the building, on the first free place right of a spot six cells below the keep, or on a row below.
void PlaceBesideTheKeep(server::Account& account, server::Building building);

// The id of the keep on the server.
int KeepOf(const server::Account& account);

// Taps the player's building of this kind in the city, which picks it and brings up its row of buttons; a building by
// the window's edge is dragged into view first, and a tap that a figure in front takes is tried again elsewhere on it.
void SelectBuilding(Driver& game, uint16_t baseId);
void SelectBuilding(Driver& game, const Building& building);

// Taps the player's building of this kind in the city, then this button of the menu that the tap opens, such as
// "ButtomCanvas.FunctionBtn".
void TapBuildingButton(Driver& game, uint16_t baseId, const std::string& button);
void TapBuildingButton(Driver& game, const Building& building, const std::string& button);

// Lets the picked building go, as a tap beside it would, so that the city's own buttons come back.
void LetTheBuildingGo(Driver& game);

// With the building picked: its Upgrade button, then the upgrade window's own; returns once the building is at work.
void StartTheUpgrade(Driver& game, const Building& building);

// With a site's buttons up (the monster camp's or the team camp's), waits for the camera that brings them into view and
// taps the picture of one: `side` 1 the right, -1 the left.
void TapSiteButton(Driver& game, int side);

// Moves the camera onto a landmark of the home map, such as the bulletin board or the caravan, and taps it.
void TapTheLandmark(Driver& game, HomeLandmark landmark);

// Sets the player's battle power, then waits out what the city greets a new power with: the question for a name (given
// as "Ada") and the flyer of a new title, so that nothing is drawn over the city but its own display.
void SetPowerAndWaitOutItsGreeting(Driver& game, uint32_t power);
// Waits until the flyer that celebrates a new title over the city has gone (at most 30 seconds).
void WaitOutTheTitleFlyer(Driver& game);

// The city's Rewards button, then the rewards window's Daily Login tab.
void OpenTheDailyLogin(Driver& game);
// Closes the rewards window and waits until it has gone.
void CloseTheRewards(Driver& game);
