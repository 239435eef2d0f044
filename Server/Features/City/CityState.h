// The saved city and the rules that the sources of this folder share. Other features use Features/City.h.
#pragma once

#include "Server/Features/City.h"

namespace server::city {

struct City {
    std::map<int, Building> buildings;
    int lastId = 0;
    int buildersBought = 0;
    Time protectedUntil = 0;
    uint8_t giftPacksBought = 0;  // bit n: the shop's gift pack n + 1, which sells once
    SAVED_AS("city", buildings, lastId, buildersBought, protectedUntil, giftPacksBought)
};

// The table's "Type".
enum class BuildingClass { Ordinary = 0, Defence = 1, Decoration = 2, Obstacle = 3, Trap = 4 };

// ---- City.cpp

const Row* findKindRow(const Account& account, int baseId);
// Throws when the table lacks the kind.
const Row& kindRow(const Account& account, int baseId);
BuildingClass classOf(const Account& account, const Building& building);

Building* changeBuilding(Account& account, int id);
// Gives it an id.
Building& addBuilding(Account& account, Building building);
int builderCount(const Account& account);

void recountPower(Account& account);
void announceCompletion(Account& account, const Building& building);

// The answer to a purchase that is refused: the game has no other for it than the balances as they were.
void refusePurchase(Account& account);

// ---- Ground.cpp

// Inside the city and clear of every other building.
bool standsFree(const Account& account, const Building& building);

// ---- Production.cpp

// Books what a mine has produced up to `time`, at its present level.
void produceUntil(const Account& account, Building& building, Time time);
// Whole units in a mine by now; 0 for anything else.
int produceOf(const Account& account, Building building);

}  // namespace server::city
