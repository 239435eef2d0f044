// The figures the hero screens show beside a hero: what its jewels add, and its speeds in words a player reads.
#pragma once

#include <string>

class Controls;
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

// "1.2 a second": the blows a hero strikes in a second, to two places at most.
std::string AttackSpeedText(const T_HeroInfo& info);
// "+12%", "0%", "-17%": how much faster than the standard stride a hero walks, the stride that battle power counts
// from.
std::string MoveSpeedText(const T_HeroInfo& info);
// The same for any walker of a battle, a soldier kind as well, from its move speed in map units a second: soldiers and
// heroes walk on one scale.
std::string StrideText(int moveSpeed);

// What the minor ratings of a hero do in a fight, each in a few words beside its figure: "5.2% of blows critical",
// "152% damage on a critical". The chances are the hero's own, before the foe's tenacity or accuracy counts.
struct MinorFigureWords {
    std::string tenacity, criticalDamage, critical, dodge, accuracy;
};
MinorFigureWords MinorFigureWordsOf(int tenacity, int criticalDamage, int critical, int dodge, int accuracy);
// The same ratings as the shares a player reads beside their names, "1%" of blows critical for a critical rating of
// 10, "150%" damage on a critical for a critical damage of 0: for figures that have no room for words.
MinorFigureWords MinorFigureSharesOf(int tenacity, int criticalDamage, int critical, int dodge, int accuracy);
// Writes the five minor ratings of the hero's record into a panel, each figure as "%d" with its words beside it in
// the label named after it with "Effect" added ("CritValue", "CritValueEffect").
void ShowMinorFigures(const Controls& panel, const T_HeroInfo& info);
