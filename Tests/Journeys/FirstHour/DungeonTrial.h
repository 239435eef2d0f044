// Battles of the campaign and of raids fought by the real game, as a player lays an army: the balance cases measure
// the stars that an army takes, and the power curve's player asks whether the army of its city wins the next dungeon.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Net/Messages/Wire.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Support/DropPoint.h"

class Driver;
struct DriverOptions;

// The window in which the balance is measured.
extern const DriverOptions kBalanceWindow;

// How an army is laid.
struct Assault {
    // Names the battle's shot, so that cases run side by side save pictures of their own; none is taken without one.
    std::string name;
    bool spell = false;  // an arrow storm cast on the camp's barracks as the battle begins
    // Laid from this side of the camp, or else at the first free cell from the map's middle.
    std::optional<CampSide> from;
    // A raid on this city, as a city struck back at from the mail is, rather than on the next that a search finds.
    std::optional<int64_t> target;
};

std::string NameOf(std::optional<CampSide> side);

// Lays the whole army at one place, as a new player does, and answers the stars. A dungeon from 1, or 0 for a raid
// on the next rival that a search finds.
int Attack(Driver& game, int dungeon, const Assault& assault);
// The destruction percent of the battle that `Attack` fought last.
int LastPercent();

// The dungeons before this one won once, and the campaign's attempts bought full.
void OpenTheCampaign(Driver& game, int dungeon);

// The stars of a battle that `fight` plays in a life of the game of its own, after the login; -1 when that life failed.
int StarsOfALife(const std::function<int(Driver&)>& fight);

// What of a city goes to battle: its buildings (barracks, hero posts and the rest), its heroes, the posts naming them
// by their ids here, and the level to which its footmen are drilled.
struct FightingCity {
    server::city::City city;
    std::vector<server::Hero> heroes;
    int footmanLevel = 1;

    static FightingCity Of(const server::Account& account);
};

// The stars that the city's army, with its barracks full and its heroes up, takes in the dungeon, laid at the map's
// middle; the earlier dungeons are open. Played by the game in processes of its own, on a new account.
int StarsOf(const FightingCity& city, int dungeon);

// A raid on the rival of this id that the city's army, with its barracks full and its heroes up, fights as `StarsOf`
// fights a dungeon. Its stars, and what the game told the server of the rival's buildings as they fell and of the loot
// that it carried off from each, in order, for the server of the city that the trial stands for; stars -1 when a life
// of the trial failed.
struct RaidTrial {
    int stars = -1;
    std::vector<MessageBuffer> told;
};
RaidTrial RaidOf(const FightingCity& city, int64_t rivalId);
