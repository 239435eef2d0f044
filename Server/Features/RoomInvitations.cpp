/*
 * Answers who may be invited into a room and whether an invitation still counts. The holder keeps
 * one end time per invitee; the two free functions filter friends and guild members down to
 * accounts that are online.
 */
#include "Server/Features/RoomInvitations.h"

#include "Server/Features/Friends.h"
#include "Server/Features/Guild.h"
#include "Server/World.h"

namespace server {

bool RoomInvitations::holds(UserId invitee, Time now) const {
    const auto found = m_until.find(invitee);
    // Sent at 1000, it still holds at 1180 and no longer at 1181.
    return found != m_until.end() && found->second >= now;
}

Account* invitableFriend(Account& master, UserId friendId) {
    Account* other = areFriends(master, friendId) ? master.world().find(friendId) : nullptr;
    return other && other->isOnline() ? other : nullptr;
}

std::vector<Account*> invitableGuildMembers(Account& master, const std::function<bool(UserId)>& busy) {
    std::vector<Account*> members;
    const int guildId = guildIdOf(master);
    if (guildId == kNoGuild) return members;
    for (const UserId id : guildPlayers(master.world(), guildId)) {
        // find may give null, hence the test below.
        Account* member = id == master.id() ? nullptr : master.world().find(id);
        if (member && member->isOnline() && !busy(id)) members.push_back(member);
    }
    return members;
}

}  // namespace server
