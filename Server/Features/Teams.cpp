// The hero team: the client sends the whole grid, which is taken or refused as a whole.
#include "Server/Features/Teams.h"

#include <algorithm>
#include <map>
#include <set>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/Heroes.h"

namespace server {
namespace {

// Keeps each account's hero team as saved state, a map from cell to hero id. A request is checked
// in full before it replaces that map, so a bad entry leaves the old team untouched. Answers are
// built from the saved map, and the hooks given to keepHeroes read and change it through the two
// public functions below.
constexpr int kHeroTeam = 1;
constexpr int kCells = 9;
constexpr int kMostHeroes = 5;

struct HeroTeam {
    std::map<int, int> cells;  // hero id by cell
    SAVED_AS("hero_team", cells)
};

const Row* kindOf(const Account& account, int heroId) {
    const auto hero = heroesOf(account).find(heroId);
    if (hero == heroesOf(account).end()) return nullptr;
    return account.world().table("Hero.xml").find("Id", hero->second.baseId);
}

// The grid, or nothing when it breaks a rule: an unknown or fodder hero, one hero or one character twice, a cell off
// the grid or taken twice, or more than five heroes.
std::optional<std::map<int, int>> teamOf(const Account& account, const MSG_REQUEST_SETHEROLINEUP& request) {
    // The count is checked before it cuts the span of entries. A count of 0 passes and empties the
    // team.
    if (request.team != kHeroTeam || request.count > kMostHeroes) return std::nullopt;
    std::map<int, int> cells;
    std::set<int> heroes;
    std::set<int> marks;
    for (const HeroLineupEntry& entry : std::span(request.entries).first(request.count)) {
        const Row* kind = kindOf(account, entry.heroId);
        // The null check must come first, as the later tests read the kind. Cells run from 0 to 8.
        if (!kind || kind->number("UnFight") != 0 || entry.cell >= kCells || cells.contains(entry.cell) ||
            !heroes.insert(entry.heroId).second || !marks.insert(kind->number("Mark")).second)
            return std::nullopt;
        cells[entry.cell] = entry.heroId;
    }
    return cells;
}

MSG_RESP_SETHEROLINEUP answerOf(const HeroTeam& team, MSG_RESP_SETHEROLINEUP::Result result) {
    MSG_RESP_SETHEROLINEUP answer{.result = result, .team = kHeroTeam};
    // The map yields cells in ascending order, whatever order the client sent: hero 7 on cell 4
    // and hero 12 on cell 0 go out as 12, then 7.
    for (const auto& [cell, heroId] : team.cells)
        answer.entries[answer.count++] = {.heroId = static_cast<uint8_t>(heroId), .cell = static_cast<uint8_t>(cell)};
    return answer;
}

void setLineup(Account& account, const MSG_REQUEST_SETHEROLINEUP& request) {
    HeroTeam& team = account.state<HeroTeam>();
    const std::optional<std::map<int, int>> cells = teamOf(account, request);
    // The refusal carries the team still in force.
    if (!cells) return account.refuse(answerOf(team, MSG_RESP_SETHEROLINEUP::kRefused), "the line-up cannot fight");
    team.cells = *cells;
    account.send(answerOf(team, MSG_RESP_SETHEROLINEUP::kTaken));
}

const auto kTeams = Feature().handles(setLineup);

const bool kTeamKeepsHeroes = keepHeroes({
    .holds = [](const Account& account, int heroId) { return teamSlotOf(account, heroId) != 0; },
    .release = [](Account& account, int heroId) { leaveTeam(account, heroId); },
    .describe = [](const Account& account, int heroId, HeroExtendEntry& entry) {
        entry.teamSlot = static_cast<uint8_t>(teamSlotOf(account, heroId));
    },
});

}  // namespace

int teamSlotOf(const Account& account, int heroId) {
    for (const auto& [cell, id] : account.state<HeroTeam>().cells) {
        // The shift keeps cell 0 apart from "not in the team": cell 0 gives 1, cell 8 gives 9.
        if (id == heroId) return cell + 1;
    }
    return 0;
}

void leaveTeam(Account& account, int heroId) {
    // Searches by value, since the map is keyed by cell. The other heroes keep their cells, and an
    // absent hero changes nothing.
    std::erase_if(account.state<HeroTeam>().cells, [&](const auto& entry) { return entry.second == heroId; });
}

}  // namespace server
