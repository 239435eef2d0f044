// What the two kinds of co-operative room keep alike: a room of up to four members in slot order, some of them rival
// players whom the server runs and tells nothing; the players who wait in the queue for a stage; and the room of each
// player. Rooms live only as long as the server runs: a room is a meeting of players who are here.
#pragma once

#include <algorithm>
#include <map>
#include <ranges>
#include <vector>

#include "Net/Messages/TeamDungeon.h"
#include "Server/Account.h"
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

}  // namespace server
