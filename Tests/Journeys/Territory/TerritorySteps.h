// Steps that the territory journeys share: a city ready for a guild of the player's own, the guild founded and the
// war awaited, the war map opened from the events hub, and a stronghold's menu opened by a tap on its cell.
#pragma once

#include <cstdint>
#include <functional>

struct DriverOptions;
class ConsortiaActivityFrame;
class Driver;
class FortfiedPointView;
class FortifiedArmyStatusFrame;
class FortifiedWarMapFrame;
class Player;

namespace server {
class Account;
}

constexpr int64_t kPreparation = 5 * 60;  // the server's default
constexpr const char* kMoveButton = "CanvasPage1.Op1Canvas.MvBtnCanvas";

Player& Me();
ConsortiaActivityFrame* Hub();
FortifiedWarMapFrame* Map();
FortifiedArmyStatusFrame* Armies();
FortfiedPointView* View();

// A first life: "Wren", whose city has a guild house, an item house and a manned hero site, and gold to found a guild;
// `more` gives the account what a journey needs besides.
void Prepare(const DriverOptions& options, const std::function<void(server::Account&)>& more = {});
// "Hollow Oaks", founded by taps, its screen closed again.
void FoundAGuild(Driver& game);
void FoundAGuildAndWaitForTheWar(Driver& game);
// The events hub, on its territory entry.
void OpenTheTerritoryEntry(Driver& game);
// From the city through the hub, until the map shows the born place.
void OpenTheWarMap(Driver& game);
// A stronghold next to the player's born place; 0 when there is none.
int NeighbourOfHome();
// A tap on the stronghold itself, brought to the middle of the view first when asked.
void OpenTheMenuOf(Driver& game, int nodeId, bool centreFirst = false);
