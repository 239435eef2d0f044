// What other features may ask about a player's buildings. The rules that change them are in City/.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Net/Messages/Building.h"

#include "Server/Features/Wallet.h"
#include "Server/Tables.h"

namespace server {

// The table's "Type" times 100 plus its "SubType".
enum class BuildingKind {
    Centre = 1,
    HeroHall = 2,
    Barracks = 3,
    MoneyMine = 4,
    CrystalMine = 5,
    MoneyStorage = 6,
    CrystalStorage = 7,
    Arena = 8,
    SpellRoom = 9,
    HeroSite = 10,
    Training = 11,
    GuildHouse = 13,
    ItemHouse = 14,
    JewelHouse = 15,
    ArrowTower = 102,
    MagicTower = 103,
    Wall = 104,
    CannonTower = 105,
    SmallSign = 206,
    LargeSign = 207,
    Totem = 406,
};

struct Building {
    static constexpr int kNoHero = -1;

    int id = 0;
    int baseId = 0;
    int level = 0;  // from 1; 0 until its construction is finished
    int x = 0;      // the upper cell of the solid footprint
    int y = 0;
    std::optional<Time> doneAt;  // of the running job: an obstacle's removal, or else the next level
    int64_t produce = 0;         // in a mine at `producedUntil`, in 3600ths so that no fraction is lost
    Time producedUntil = 0;
    int heroId = kNoHero;  // on a hero site or totem
    std::string text;      // on a sign
    SAVED_FIELDS(id, baseId, level, x, y, doneAt, produce, producedUntil, heroId, text)
};

// By id; building sites included.
const std::map<int, Building>& buildingsOf(const Account& account);
const Building* findBuilding(const Account& account, int id);

BuildingKind kindOf(const Account& account, const Building& building);

// The building's row of "Building.xml" for its present level; null on a building site.
const Row* levelRowOf(const Account& account, const Building& building);

// 0 when no finished one stands.
int highestLevel(const Account& account, BuildingKind kind);

// An attribute of the level rows, such as "Hero_Max_Number", summed over the finished buildings of a kind.
int totalOf(const Account& account, BuildingKind kind, std::string_view attribute);

// Only money and crystal are limited.
int storageCapacity(const Account& account, Currency currency);

// Adds what the storages have room for and answers how much that was.
int store(Account& account, Currency currency, int64_t amount);

// Posts a hero, or Building::kNoHero, and takes them off their former post. False unless it is a finished hero site or
// totem. The caller tells the client.
bool stationHero(Account& account, int buildingId, int heroId);

// The buildings and sign texts of `owner`, for their own client or for a visitor's.
void sendCity(Account& receiver, const Account& owner);

// The buildings as the client sees them, with the balances spread over the storages.
std::vector<BuildingEntry> buildingEntriesOf(const Account& owner);

// A shield that keeps attackers away; the player's own attack ends it.
bool isProtected(const Account& account);
void endProtection(Account& account);

// Registers a listener for buildings that reach a level or become another kind; it runs after the client is told:
//     const auto kListening = onBuildingCompleted(unlockSoldiers);
using CompletionHook = std::function<void(Account&, const Building&)>;
bool onBuildingCompleted(CompletionHook hook);

}  // namespace server
