// What the screens that lay a team's heroes out on a 3 x 3 grid share: a hero standing on its cell, and the darker
// picture of a cell with a hero on it.
#pragma once

#include <string>

class D_Control;
class Hero;

// Stands the hero, with its shadow, in the cell's hero picture at `y` above the picture's bottom, in place of the
// figure there before; without a hero the cell is left empty.
void StandHeroOnCell(D_Control& picture, const Hero* hero, float y);

// "cell.png" -> "cell_d.png"; a name too short for an extension is kept.
std::string TakenCellImage(const std::string& emptyCell);
