// Invitations into a co-operative room, which both kinds of room keep alike. An invitation holds three minutes from
// its sending, as long as the invited game keeps it, and is taken up once; the master calls his guild at most once in
// twenty seconds, and only the guild's members who are here and in no room of that kind hear of it.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "Server/Account.h"

namespace server {

class RoomInvitations {
public:
    static constexpr Time kHeldSeconds = 180;
    static constexpr Time kGuildCallSeconds = 20;

    void hold(UserId invitee, Time now) { m_until[invitee] = now + kHeldSeconds; }
    bool holds(UserId invitee, Time now) const;
    // Once taken up.
    void drop(UserId invitee) { m_until.erase(invitee); }

    bool mayCallGuild(Time now) const { return m_guildCalledAt == 0 || now - m_guildCalledAt >= kGuildCallSeconds; }
    void calledGuild(Time now) { m_guildCalledAt = now; }

private:
    std::map<UserId, Time> m_until;
    Time m_guildCalledAt = 0;
};

// The master's friend with that id when he is here, or none.
Account* invitableFriend(Account& master, UserId friendId);
// The members of the master's guild who are here, the master aside, and not `busy`; none without a guild.
std::vector<Account*> invitableGuildMembers(Account& master, const std::function<bool(UserId)>& busy);

}  // namespace server
