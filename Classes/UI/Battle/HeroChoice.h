// What the screens that pick a line-up share: the list of heroes to pick from, and the grid of the picked ones in
// rows of two places.
#pragma once

#include <vector>

class Controls;
class D_ListBox;
class Hero;
struct T_HeroInfo;

inline constexpr const char* kChosenSlotNames[] = {"HeroCanvs_1", "HeroCanvs_2"};
inline constexpr int kChosenSlotRows = 10;

// The table record of the hero's kind; null for no hero.
const T_HeroInfo* InfoOf(const Hero* hero);
// The player's own hero of this id; null when he has none.
Hero* OwnHero(int heroId);

// A cell of the list to pick from: the hero's head with its stars, level and career, marked when chosen.
void ShowHeroToPick(const Controls& row, Hero* hero, bool chosen);
// Fills the grid's places in order and empties the rest. A place is tagged with its hero's id and shows the hero's
// talent with its level; an empty place shows its background and takes no touch.
void ShowChosenHeroes(D_ListBox& list, const std::vector<Hero*>& chosen);
