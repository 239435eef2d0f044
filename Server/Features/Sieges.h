// What the battle handlers pass on while the player's own city is under attack by a monster siege or a hero trial:
// those battles are not raids, so their ends and their fallen are settled here.
#pragma once

#include <string>

#include "Server/Account.h"

namespace server {

// A siege wave or a trial has been sent and not yet settled.
bool ownCityUnderAttack(Account& account);

// An attacker fell: kind 0 a soldier (by static id), 1 a hero.
void attackerFell(Account& account, int kind, int unitId);

// The game says that the fight is over; the answer is the mode's own.
void finishDefence(Account& account);

// A finish that no battle claims, sent while a siege run waits for its next wave (the player pressed End during the
// preparation): the run ends with that wave lost. False, and nothing answered, when no run is under way.
bool endSiegeRun(Account& account);

// The kinds of the defensive battle's reward table, which the hero trial's prizes also use.
enum class PrizeKind {
    Money = 0,
    Crystal = 1,
    Experience = 2,
    HeroClips = 3,
    Honour = 4,
    Gems = 5,
    Hero = 6,
    Item = 7
};

// Pays a prize: an amount of a resource, or a hero's static id, or an item id. Answers what was paid (the id for a
// hero or an item), 0 when nothing fitted.
int payPrize(Account& account, int kind, int amount);

// A prize won and not drawn when the game left its fight: a resource comes in the mail as a gift with `comment`, which
// the game shows in words of its own; what a gift cannot hold is paid at once.
void mailPrize(Account& account, int kind, int amount, const std::string& comment);

}  // namespace server
