// Feeding heroes to one another: the fed hero's skill gains what the others are worth.
#include <algorithm>
#include <set>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/Heroes.h"

namespace server {
namespace {

const Row* kindOf(const Account& account, const Hero& hero) {
    return account.world().table("Hero.xml").find("Id", hero.baseId);
}

// Twice as much from a hero of the same character.
int worth(const Row& fed, const Row& material) {
    const int exp = material.number("Exp");
    return material.number("Mark") == fed.number("Mark") ? exp * 2 : exp;
}

void answer(Account& account, const Hero& hero, const std::vector<int>& consumed) {
    MSG_RESP_UPGRADEHERO reply{.exp = hero.exp,
                               .skillExp = static_cast<uint32_t>(hero.skillExp),
                               .baseId = static_cast<uint16_t>(hero.baseId),
                               .heroId = static_cast<uint8_t>(hero.id)};
    reply.consumedCount = FillEntries(reply.consumedIds, std::span<const int>(consumed));
    account.send(reply);
}

// The materials, or nothing when one of them may not be fed: unknown, repeated, the fed hero itself, or on a post.
std::vector<int> materialsOf(const Account& account, const MSG_REQUEST_UPGRADEHERO& request) {
    if (request.count < 1 || request.count > static_cast<int>(std::size(request.materialIds))) return {};
    std::vector<int> ids;
    std::set<int> seen;
    for (int index = 0; index < request.count; ++index) {
        const int id = static_cast<int>(static_cast<uint32_t>(request.materialIds[index]));
        if (id == static_cast<int>(request.heroId) || !seen.insert(id).second || !heroesOf(account).contains(id) ||
            heroInUse(account, id))
            return {};
        ids.push_back(id);
    }
    return ids;
}

void feed(Account& account, const MSG_REQUEST_UPGRADEHERO& request) {
    Hero* hero = changeHero(account, static_cast<int>(request.heroId));
    const Row* kind = hero ? kindOf(account, *hero) : nullptr;
    // A refusal restates the hero, so the screen drops its choice. The answer names a hero in a byte: one that no
    // hero has, or the hero that the byte does name, unchanged.
    if (!kind) {
        account.noteRefusal(MSG_RESP_UPGRADEHERO::kId, "no such hero to feed");
        const auto named = heroesOf(account).find(static_cast<uint8_t>(request.heroId));
        if (named != heroesOf(account).end()) return answer(account, named->second, {});
        return account.send(MSG_RESP_UPGRADEHERO{.heroId = static_cast<uint8_t>(request.heroId)});
    }
    const std::vector<int> materials = materialsOf(account, request);
    if (materials.empty() || kind->number("UnFight") != 0) {
        account.noteRefusal(MSG_RESP_UPGRADEHERO::kId,
                            "materials unknown, repeated or in use, or a hero that eats none");
        return answer(account, *hero, {});
    }
    int gained = 0;
    for (const int id : materials) {
        if (const Row* material = kindOf(account, heroesOf(account).at(id))) gained += worth(*kind, *material);
    }
    for (const int id : materials) removeHero(account, id);
    hero->skillExp += gained;
    answer(account, *hero, materials);
}

const auto kHeroFeeding = Feature().handles(feed);

}  // namespace
}  // namespace server
