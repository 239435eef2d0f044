// Steps that the co-operative journeys share: a player made ready for the rooms, the ways to their screens, a team and
// a layout for them, and the invitations between friends.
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

// "ada" and "bo", each strengthened as it comes of age, become friends on the server when a game signals "befriend us".
void BefriendOnSignal(Peers& peers);
// Ada's part of it: she comes of age, waits until bo signals "bo ready", has the two befriended and returns once her
// game lists him among her friends.
void BefriendBoWhenReady(Driver& game, Peer& peer);

// Through the team site's button; fails when the screen does not open.
void OpenTheTeamDungeons(Driver& game);
void OpenTheTeamDefence(Driver& game);
// The team-dungeon team of the starter alone, set in the hero-team editor that the screen's team button opens.
void SetTheTeamDungeonTeam(Driver& game);

class D_Control;
// The row, and the item to tap, of a building in the team-defence editor's palette; null when it is not there.
D_Control* PaletteRow(int baseId);
D_Control* PaletteItem(int baseId);
// A team-defence layout of a rally post and a ballista, laid in the editor that the layouts button opens and kept as
// the chosen one; back at the choice.
void LayTheTeamDefence(Driver& game);

// The invite button of the friend's row on the chat panel's friends tab, or null. Its tag says whether the friend may
// be invited (kMayInvite) or is in the room already (kInRoom).
D_Control* FriendInviteButton();
inline constexpr int kMayInvite = 1;
inline constexpr int kInRoom = -2;
// The master, in a room, opens the friends from the room's button (below `room`'s "RoomCanvas.BottomCanvs") and
// invites the friend, whose button greys at once.
void InviteTheFriend(Driver& game, const class BaseFrame* room);
// From the city's invitations button to the room invitations' tab, and out of it.
void OpenTheInvitations(Driver& game);
void CloseTheInvitations(Driver& game);
class D_ListBox;
D_ListBox* Invitations();
// The shown parts of a choice view's row (the buttons of its bar, its entries) stand centred on it together,
// whichever of them are hidden.
void ExpectCentredRow(const D_Control* row);
