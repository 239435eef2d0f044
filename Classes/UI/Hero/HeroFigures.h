// The figures the hero screens show beside a hero: what its jewels add, and its attack speed.
#pragma once

class Hero;
struct T_HeroInfo;

// What the jewels of a hero add to its attack and hit points.
struct JewelBonus {
    int attack = 0;
    int hp = 0;
};

// Where the jewels name a kind twice, the last counts.
JewelBonus JewelBonusOf(const Hero& hero);

// Milliseconds between blows: a record that leaves it at 0 strikes once a second.
int AttackSpeedOf(const T_HeroInfo& info);
