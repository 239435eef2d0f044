// What the guild's own activities, its boss and its market, need to know of the guilds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Net/Messages/Guild.h"
#include "Server/Account.h"

namespace server {

// kNoGuild without one.
int guildIdOf(Account& account);
// Two members of one guild, who may not raid each other.
bool sameGuild(Account& one, Account& other);
// The leader or a deputy.
bool managesGuild(Account& account);
bool leadsGuild(Account& account);
// From 0, as the guild record carries it; 0 without a guild.
int guildLevelOf(Account& account);

// The funds of the player's guild, which its leader and deputies spend for all: the boss's waking, the guild's levels
// and research. Whoever spends them tells the members in a broadcast, which carries the funds.
int guildFundsOf(Account& account);
[[nodiscard]] bool spendGuildFunds(Account& account, int amount);
// The same for a guild by id, for what happens while nobody asks.
int guildFunds(World& world, int guildId);
[[nodiscard]] bool spendGuildFunds(World& world, int guildId, int amount);

// The member's own guild wealth, earned by his donations and kept with his account, which he alone spends: in the
// caravan, on a buff's charge, to fight the boss again before his rest is over. Spending needs a guild.
int ownGuildWealthOf(Account& account);
[[nodiscard]] bool spendOwnGuildWealth(Account& account, int amount);

// A charge of a guild buff that the member bought, of this research at any level, was used in battle. Answers the
// share of a raid's loot that the charge adds, in percent, as the game adds it: 0 when the member held none.
int useGuildBuffCharge(Account& account, int buffId);

// The members who are players, by user id.
std::vector<UserId> guildPlayers(World& world, int guildId);
// Every guild, in the order of their founding.
std::vector<int> guildIds(World& world);

// A guild as its rivals see it: its name and banner, and each member's name and battle power.
struct GuildView {
    struct Member {
        int64_t userId = 0;
        std::string name;
        int power = 0;
        bool isPlayer = false;  // else one of the content's members, who owns a rival's city
    };
    int id = 0;
    std::string name;
    int banner = 0;
    int power = 0;
    std::vector<Member> members;
};
std::optional<GuildView> guildView(World& world, int guildId);

// A member of the content's guilds, who has no account: his name, battle power and place among them, from 0.
struct ContentMember {
    std::string name;
    int power = 0;
    int place = 0;
};
std::optional<ContentMember> contentMember(World& world, UserId id);

// The guild's own words to the world; empty for an unknown id.
std::string guildProclamation(World& world, int guildId);

// The guild as the lists of guilds carry it, at a rank counted from 0; nothing for an unknown id.
std::optional<MSG_RESP_RANKCONSORTIA_TEMP> guildEntry(World& world, int guildId, int rank);

// The guild's record, to the player again, after something in it changed.
void sendGuildRecord(Account& account);

// A broadcast of this kind about `subject` to every member who is here.
void tellGuild(World& world, int guildId, E_ConsortiaChatBro kind, UserId subject);

}  // namespace server
