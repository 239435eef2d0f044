// What the two kinds of co-operative room keep alike: a room of up to four members in slot order, some of them rival
// players whom the server runs and tells nothing; the players who wait in the queue for a stage; and the room of each
// player. Rooms live only as long as the server runs: a room is a meeting of players who are here.
#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "Net/Messages/TeamDungeon.h"
#include "Server/Account.h"
#include "Server/Features/Attempts.h"
#include "Server/Features/Bag.h"
#include "Server/Features/RoomInvitations.h"
#include "Server/World.h"

namespace server {

inline constexpr int kMostRoomMembers = 4;

// `Member` has an `id`, and `rival` set for a member whom the server runs.
template <class Member>
struct CoopRoom {
    int id = 0;
    int dungeonId = 0;
    UserId master = 0;
    std::vector<Member> members;  // in slot order
    Time startAt = 0;             // the end of the start count-down; 0 while none runs
    bool started = false;
    bool settled = false;
    bool won = false;
    std::vector<CoopRewardRow> rewards;
    RoomInvitations invitations;

    Member* member(UserId memberId) {
        const auto found = std::ranges::find(members, memberId, &Member::id);
        return found == members.end() ? nullptr : &*found;
    }
    bool hasPlayers() const {
        return std::ranges::any_of(members, [](const Member& member) { return !member.rival; });
    }
    bool isFull() const { return std::ssize(members) >= kMostRoomMembers; }
    // The master may invite into it while it has room and has not begun counting down.
    bool takesInvitationsFrom(UserId inviter) const { return master == inviter && !started && startAt == 0 && !isFull(); }
    // The players in it, in slot order.
    std::vector<UserId> players() const {
        std::vector<UserId> ids;
        for (const Member& member : members)
            if (!member.rival) ids.push_back(member.id);
        return ids;
    }
    template <WireMessage Answer>
    void tell(World& world, const Answer& answer) const {
        for (const UserId id : players())
            if (Account* account = world.find(id)) account->send(answer);
    }

    // The start count-down runs for the configured seconds, and the room hears it in `Ready`'s `seconds`.
    template <WireMessage Ready>
    void startCountDown(World& world) {
        const Time seconds = std::clamp<Time>(world.options().coopStartSeconds, 1, UINT8_MAX);
        startAt = world.now() + seconds;
        tell(world, Ready{.seconds = static_cast<uint8_t>(seconds)});
    }
    // A running count-down stops, and the room hears a `Ready` of 0 seconds.
    template <WireMessage Ready>
    void callOffCountDown(World& world) {
        if (startAt == 0) return;
        startAt = 0;
        tell(world, Ready{.seconds = 0});
    }

    // The room's outcome, once: when it is won, each member draws one of `rewards` (item and count), which goes into a
    // player's bag at once, whether or not he comes back for the result; a full bag takes nothing.
    void settle(World& world, bool hasWon, std::span<const std::pair<int, int>> rewardTable) {
        settled = true;
        won = hasWon;
        for (const Member& member : members) {
            CoopRewardRow row{.userId = member.id, .name = member.name};
            if (won && !rewardTable.empty()) {
                const auto [itemId, count] = rewardTable[world.random(0, std::ssize(rewardTable) - 1)];
                row.itemId = static_cast<uint32_t>(itemId);
                row.count = static_cast<uint16_t>(count);
                if (!member.rival)
                    if (Account* account = world.find(member.id); account && !giveItems(*account, {{itemId, count}}))
                        row.itemId = 0, row.count = 0;
            }
            rewards.push_back(row);
        }
    }
};

template <class Member>
struct CoopWaiting {
    int dungeonId = 0;
    Time since = 0;
    Member member;
};

template <class Room, class Member>
struct CoopRooms {
    int lastId = 0;
    std::map<int, Room> rooms;
    std::map<UserId, int> roomIdOf;
    std::vector<CoopWaiting<Member>> queue;  // in order of arrival

    Room* find(int roomId) {
        const auto found = rooms.find(roomId);
        return found == rooms.end() ? nullptr : &found->second;
    }
    Room* roomOf(UserId id) {
        const auto found = roomIdOf.find(id);
        return found == roomIdOf.end() ? nullptr : find(found->second);
    }
    bool isWaiting(UserId id) const {
        return std::ranges::any_of(queue, [id](const CoopWaiting<Member>& waiting) { return waiting.member.id == id; });
    }
    void stopWaiting(UserId id) {
        std::erase_if(queue, [id](const CoopWaiting<Member>& waiting) { return waiting.member.id == id; });
    }
    // The first in the queue who has waited `patience` seconds; none while nobody has.
    CoopWaiting<Member>* firstDue(Time now, Time patience) {
        const auto due =
            std::ranges::find_if(queue, [&](const auto& waiting) { return now - waiting.since >= patience; });
        return due == queue.end() ? nullptr : &*due;
    }
    int waitingFor(int dungeonId) const {
        return static_cast<int>(std::ranges::count(queue, dungeonId, &CoopWaiting<Member>::dungeonId));
    }
    Room& open(int dungeonId, UserId master) {
        const int id = ++lastId;
        Room& room = rooms[id];
        room.id = id;
        room.dungeonId = dungeonId;
        room.master = master;
        return room;
    }
    // The master's room while he may invite into it.
    Room* invitingRoomOf(UserId master) {
        Room* room = roomOf(master);
        return room && room->takesInvitationsFrom(master) ? room : nullptr;
    }
    Member& seat(Room& room, Member member) {
        roomIdOf[member.id] = room.id;
        return room.members.emplace_back(std::move(member));
    }
    // Takes the member out, telling nobody; a room with no player left closes. False when the room closed.
    bool takeOut(Room& room, UserId id) {
        std::erase_if(room.members, [id](const Member& member) { return member.id == id; });
        roomIdOf.erase(id);
        if (room.hasPlayers()) return true;
        for (const Member& member : room.members) roomIdOf.erase(member.id);
        rooms.erase(room.id);
        return false;
    }
    // The rooms whose start count-down has run out, begun.
    template <class Start>
    void startWhenDue(World& world, Start start) {
        for (Room& room : std::views::values(rooms))
            if (!room.started && room.startAt != 0 && world.now() >= room.startAt) start(world, room);
    }
};

// The master's start, answered in `Ready`: only the master of a room that has not begun starts it; asked again while
// its count-down runs, he hears the seconds left.
template <WireMessage Ready, class Room>
void readyRoom(Account& account, Room* room) {
    World& world = account.world();
    if (!room || room->master != account.id() || room->started)
        return account.refuse(Ready{.seconds = 0}, "only the room's master starts it");
    if (room->startAt != 0) {
        const auto left = static_cast<uint8_t>(std::clamp<Time>(room->startAt - world.now(), 0, UINT8_MAX));
        return account.send(Ready{.seconds = left});
    }
    room->template startCountDown<Ready>(world);
}

// The friend whom the master of `room` invites: one who is here and not in the room yet. Null when the master may not
// invite him; the refusal of the request `requestId`, which is never answered, is noted.
template <class Room>
Account* invitedFriend(Account& account, Room* room, UserId friendId, uint16_t requestId) {
    Account* other = invitableFriend(account, friendId);
    if (room && other && !room->member(other->id())) return other;
    account.noteRefusal(requestId, "only the master of a room with room invites a friend who is here");
    return nullptr;
}

// The entries of a room mode, which come back one at a time: `State` saves them (`left`, `nextAt`), the root of the
// mode's table holds their most (`mostColumn`) and the seconds for one to come back ("CD"), and `Count` tells them
// (`entriesLeft`, `refreshSeconds`).
template <class State, WireMessage Count>
struct CoopEntries {
    const char* table;
    const char* mostColumn;

    Attempts of(Account& account) const {
        const Row& root = account.world().table(table);
        State& entries = account.state<State>();
        return Attempts(entries.left, entries.nextAt, std::max(root.number(mostColumn), 1),
                        std::max(root.number("CD"), 1));
    }
    void send(Account& account) const {
        Attempts entries = of(account);
        entries.catchUp(account.now());
        account.send(Count{.entriesLeft = static_cast<uint8_t>(std::clamp(entries.left(), 0, UINT8_MAX)),
                           .refreshSeconds = static_cast<uint32_t>(entries.secondsToNext(account.now()))});
    }
    // An entry whose time has come is told.
    void catchUp(Account& account) const {
        const State& saved = std::as_const(account).state<State>();
        if (!saved.nextAt || (saved.left && !Attempts::due(saved.nextAt, account.now()))) return;
        if (of(account).catchUp(account.now())) send(account);
    }
};

}  // namespace server
