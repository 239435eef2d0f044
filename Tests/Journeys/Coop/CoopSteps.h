// Steps that the co-operative journeys share: a player made ready for the rooms, and the ways to their screens.
#pragma once

#include <string>

class Driver;
class Peer;
class Peers;

// The starting hero, which new players have.
inline constexpr int kStarterHero = 1;

// The player signals that it is in the city; the test's process then lifts its power past what the rooms ask, and
// the player gives the name that so strong a player is asked for. Returns once the game has heard.
void ComeOfAge(Driver& game, Peer& peer);
// The test's side of it, for each peer that comes of age.
void Strengthen(Peers& peers, const std::string& peer);

// Through the team site's button; fails when the screen does not open.
void OpenTheTeamDungeons(Driver& game);
// The team-dungeon team of the starter alone, set in the hero-team editor that the screen's team button opens.
void SetTheTeamDungeonTeam(Driver& game);

class D_Control;
// The shown parts of a choice view's row (the buttons of its bar, its entries) stand centred on it together,
// whichever of them are hidden.
void ExpectCentredRow(const D_Control* row);
