// The team of another player that the world boss may be fought with; an unknown player has an empty one.
#include <ranges>
#include <vector>

#include "Net/Messages/SandTable.h"
#include "Server/Feature.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Teams.h"

namespace server {
namespace {

// A friend's team as the boss fight borrows it: the heroes with their places in the team.
void sendFriendLineup(Account& account, const MSG_REQUEST_BOSSFRIENDLINEUP& request) {
    MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO answer{.friendId = request.friendId};
    if (const Account* owner = account.world().find(request.friendId)) {
        std::vector<FriendLineupHero> heroes;
        for (const Hero& hero : std::views::values(heroesOf(*owner))) {
            const int slot = teamSlotOf(*owner, hero.id);
            if (slot == 0) continue;
            heroes.push_back({.exp = hero.exp,
                              .skillExp = static_cast<uint32_t>(hero.skillExp),
                              .baseId = static_cast<uint16_t>(hero.baseId),
                              .talentId = static_cast<uint8_t>(hero.talentId),
                              .teamSlot = static_cast<uint8_t>(slot)});
        }
        answer.heroCount = FillEntries(answer.heroes, heroes);
    }
    account.send(answer);
}

const auto kFriendLineups = Feature().handles(sendFriendLineup);

}  // namespace
}  // namespace server
