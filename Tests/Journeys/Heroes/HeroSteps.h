// Steps that the hero journeys share: buildings set beside the keep before the game starts, and the way by taps from
// the city to a building's screen, the hero screen and a hero's page.
#pragma once

#include <cstdint>
#include <string>

#include "Server/Features/City/CityState.h"

class BaseFrame;
class Building;
class D_Control;
class Driver;
class Hero;

// On the server: the building, on the first free place right of a spot six cells below the keep.
void PlaceBesideTheKeep(server::Account& account, server::Building building);

// Taps the player's building of this kind in the city, then this button of the menu that the tap opens, such as
// "ButtomCanvas.FunctionBtn".
void TapBuildingButton(Driver& game, uint16_t baseId, const std::string& button);
void TapBuildingButton(Driver& game, const Building& building, const std::string& button);

// Through the hero altar's menu; fails the test when the hero screen does not open.
void OpenTheHeroScreen(Driver& game);

// The visible cell of the hero screen's grid that shows this hero; null when none does.
D_Control* HeroGridCell(int heroId);

// From the city or the hero screen.
void OpenTheHeroPage(Driver& game, int heroId);

// The cell of this hero in the list of a screen that posts heroes: a hero site, a totem or a tower; null when none.
D_Control* PostListCell(const BaseFrame* screen, int heroId);

// One of the player's heroes of this line; null when there is none.
Hero* HeroOfLine(int baseId);
