// The heroes bound to the defence towers: up to three a tower, each hero on at most one tower and on no other post.
#include <algorithm>
#include <map>
#include <vector>

#include "Net/Messages/Building.h"
#include "Server/Feature.h"
#include "Server/Features/City.h"
#include "Server/Features/Heroes.h"

namespace server {
namespace {

constexpr size_t kMostBound = 3;

struct TowerHeroes {
    std::map<int, std::vector<int>> towers;  // hero ids by tower id
    SAVED_AS("towerHeroes", towers)
};

bool takesHeroes(const Account& account, const Building& building) {
    const BuildingKind kind = kindOf(account, building);
    return kind == BuildingKind::ArrowTower || kind == BuildingKind::MagicTower || kind == BuildingKind::CannonTower;
}

bool fights(const Account& account, int heroId) {
    const auto hero = heroesOf(account).find(heroId);
    if (hero == heroesOf(account).end()) return false;
    const Row* kind = account.world().table("Hero.xml").find("Id", hero->second.baseId);
    return kind && kind->number("UnFight") == 0;
}

bool onAPost(const Account& account, int heroId) {
    return std::ranges::any_of(std::views::values(buildingsOf(account)),
                               [&](const Building& post) { return post.heroId == heroId; });
}

int towerOf(const Account& account, int heroId) {
    for (const auto& [tower, heroes] : account.state<TowerHeroes>().towers)
        if (std::ranges::find(heroes, heroId) != heroes.end()) return tower;
    return 0;
}

MSG_BUILDINGBINDHERO entryOf(int towerId, const std::vector<int>& heroes) {
    MSG_BUILDINGBINDHERO entry{.buildingId = static_cast<uint16_t>(towerId)};
    entry.count = FillEntries(entry.heroIds, heroes);
    return entry;
}

void sendTowers(Account& account, const std::vector<MSG_BUILDINGBINDHERO>& entries) {
    std::span<const MSG_BUILDINGBINDHERO> unsent = entries;
    while (!unsent.empty()) {
        MSG_RESP_BUILDINGBINDHERO page{.userId = account.id()};
        page.count = FillEntries(page.towers, unsent);
        unsent = unsent.subspan(static_cast<size_t>(page.count));
        account.send(page);
    }
}

// A refusal restates who is bound to the building named: the game passes over what is no tower of its own.
void refuseBinding(Account& account, int buildingId, std::string_view reason) {
    account.noteRefusal(MSG_RESP_BUILDINGBINDHERO::kId, reason);
    const auto& towers = std::as_const(account).state<TowerHeroes>().towers;
    const auto bound = towers.find(buildingId);
    sendTowers(account, {entryOf(buildingId, bound == towers.end() ? std::vector<int>{} : bound->second)});
}

// The whole new list of the tower's heroes; a list that the tower cannot take changes nothing.
void bind(Account& account, const MSG_REQUEST_BUILDINGBINDHERO& request) {
    const Building* tower = findBuilding(account, request.buildingId);
    if (!tower || tower->level == 0 || !takesHeroes(account, *tower) || request.count > kMostBound)
        return refuseBinding(account, request.buildingId, "no such tower, or too many heroes");
    std::vector<int> heroes;
    for (size_t i = 0; i < request.count; ++i) {
        const int heroId = request.heroIds[i];
        if (std::ranges::find(heroes, heroId) != heroes.end() || !fights(account, heroId) || onAPost(account, heroId))
            return refuseBinding(account, tower->id, "a hero named twice, no fighter, or on a post");
        const int former = towerOf(account, heroId);
        if (former != 0 && former != tower->id)
            return refuseBinding(account, tower->id, "a hero bound to another tower");
        heroes.push_back(heroId);
    }
    auto& towers = account.state<TowerHeroes>().towers;
    if (heroes.empty()) {
        towers.erase(tower->id);
    } else {
        towers[tower->id] = heroes;
    }
    sendTowers(account, {entryOf(tower->id, heroes)});
}

void sendOwnTowers(Account& account) {
    std::vector<MSG_BUILDINGBINDHERO> entries;
    for (const auto& [tower, heroes] : account.state<TowerHeroes>().towers) {
        if (findBuilding(account, tower)) entries.push_back(entryOf(tower, heroes));
    }
    sendTowers(account, entries);
}

// A hero that leaves the roster leaves its tower.
void unbind(Account& account, int heroId) {
    auto& towers = account.state<TowerHeroes>().towers;
    const int tower = towerOf(account, heroId);
    if (tower == 0) return;
    std::erase(towers[tower], heroId);
    const std::vector<int> left = towers[tower];
    if (left.empty()) towers.erase(tower);
    sendTowers(account, {entryOf(tower, left)});
}

const bool kBoundHeroesStay = keepHeroes({
    .holds = [](const Account& account, int heroId) { return towerOf(account, heroId) != 0; },
    .release = unbind,
});

// After the heroes, whom the game looks up as the bindings arrive.
const auto kTowerHeroes = Feature().handles(bind).onLogin(LoginStep::Late, sendOwnTowers);

}  // namespace
}  // namespace server
