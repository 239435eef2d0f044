// The player's roster of heroes, and the slots that limit it.
#pragma once

#include <map>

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

// Whether the hero stands on a post and so may not be consumed.
bool heroInUse(const Account& account, int heroId);
// Takes a consumed hero off the roster; the caller tells the client.
void removeHero(Account& account, int heroId);

// The heroes of `owner`, for their own client or for a visitor's.
void sendHeroes(Account& receiver, const Account& owner);

}  // namespace server
