// What a feature works out from every account, such as a ranking, kept up to date with the accounts that change
// rather than walked through each time it is read:
//
//     struct FastestBoard {
//         std::set<std::pair<uint32_t, UserId>> byTime;
//         std::map<UserId, uint32_t> times;
//         void start(World&) {}
//         void take(const Account& account);  // replaces what the board holds of this account
//     };
//
//     const auto kRace = Feature().handles(rank).afterChange(noteStandingChange<FastestBoard>);
//     void rank(Account& account, const RankRequest&) {
//         const FastestBoard& board = standingsOf<FastestBoard>(account);
//         ...
//     }
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "Server/World.h"

namespace server {

template <class Board>
struct Standings {
    Board board;
    bool filled = false;
    int64_t abandonedAtFill = 0;
    std::set<UserId> stale;  // changed since the board took them
};

// For afterChange().
template <class Board>
void noteStandingChange(Account& account) {
    Standings<Board>& standings = account.world().transient<Standings<Board>>();
    if (standings.filled) standings.stale.insert(account.id());
}

// The board as of now. It is made from every account when first read, and again after an abandoned transaction, which
// puts back state that it may have taken; the asking account's own changes in the running transaction are not noted
// yet, so it is taken afresh.
template <class Board>
const Board& standingsOf(Account& asking) {
    World& world = asking.world();
    Standings<Board>& standings = world.transient<Standings<Board>>();
    if (!standings.filled || standings.abandonedAtFill != world.abandoned()) {
        standings = {.filled = true, .abandonedAtFill = world.abandoned()};
        standings.board.start(world);
        for (const Account& account : world.accounts()) standings.board.take(account);
        return standings.board;
    }
    standings.stale.insert(asking.id());
    for (const UserId id : std::exchange(standings.stale, {}))
        if (const Account* account = world.lastSeen(id)) standings.board.take(*account);
    return standings.board;
}

}  // namespace server
