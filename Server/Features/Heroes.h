// The player's roster of heroes, and the slots that limit it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Net/Messages/Hero.h"
#include "Server/Account.h"

namespace server {

struct Hero {
    int id = 0;  // fits a byte
    int baseId = 0;
    int exp = 0;
    int skillExp = 0;
    int talentId = 0;
    Time revivesAt = 0;
    SAVED_FIELDS(id, baseId, exp, skillExp, talentId, revivesAt)
};

const std::map<int, Hero>& heroesOf(const Account& account);
// Null for an unknown id.
Hero* changeHero(Account& account, int heroId);
MSG_RESP_HEROINFO_TEMP entryOf(const Account& account, const Hero& hero);

int freeHeroSlots(const Account& account);
// How many more can be bought.
int lockedHeroSlots(const Account& account);
// Tells the client.
void unlockHeroSlots(Account& account, int count);

// A hero of level 1 with a talent of level 1. The caller checks the slots and tells the client.
Hero& addHero(Account& account, int baseId);

// What another feature keeps of a hero: while `holds` is true the hero may not be consumed; `release` runs as the hero
// leaves the roster (what it wore goes back to the bag); `describe` adds its part to the hero's login entry. Any may be
// empty. Register from a namespace-scope constant: `const bool kKept = keepHeroes({...});`.
struct HeroKeeper {
    std::function<bool(const Account&, int heroId)> holds;
    std::function<void(Account&, int heroId)> release;
    std::function<void(const Account&, int heroId, HeroExtendEntry&)> describe;
};
bool keepHeroes(HeroKeeper keeper);

// Whether the hero stands on a post or is held by another feature, and so may not be consumed.
bool heroInUse(const Account& account, int heroId);
// Takes a consumed hero off the roster and gives back what it wore; the caller tells the client.
void removeHero(Account& account, int heroId);
// The level that the hero's experience gives, within its kind's highest; 0 for an unknown kind.
int heroLevel(const Account& account, const Hero& hero);

// The heroes of `owner`, for their own client or for a visitor's.
void sendHeroes(Account& receiver, const Account& owner);
// Only these heroes, to their owner.
void sendHeroes(Account& account, const std::vector<int>& heroIds);

// The level of the hero's skill, from 1; 0 for an unknown kind.
int heroSkillLevel(const Account& account, const Hero& hero);

// What the hero adds to the battle power, rounded as the game rounds it on its hero screens.
int heroPower(const Account& account, const Hero& hero);

// Heroes who fell in a battle lie down for a time that grows with their level and that the hero hall shortens; gems
// raise them at once. Tells the client.
void heroesFell(Account& account, const std::vector<int>& heroIds);

}  // namespace server
