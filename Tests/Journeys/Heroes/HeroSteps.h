// Steps that the hero journeys share: the way by taps from the city to the hero screen and a hero's page, and
// the heroes' lists.
#pragma once

#include <cstdint>
#include <string>

#include "Support/CitySteps.h"

class BaseFrame;
class D_Control;
class Hero;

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
