// A hero's next star: it becomes the kind that its record names, once it stands at its highest level, for money, with
// enough honour and dungeon stars, and with the heroes that the record asks for.
#include <algorithm>
#include <set>

#include "Server/Feature.h"
#include "Server/Features/Dungeons.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

const Row* kindOf(const Account& account, int baseId) {
    return account.world().table("Hero.xml").find("Id", baseId);
}

void answer(Account& account, const Hero& hero, const std::vector<int>& consumed) {
    MSG_RESP_UPGRADEHEROSTAR reply{.heroId = hero.id, .baseId = hero.baseId};
    reply.consumedCount = FillEntries(reply.consumedIds, std::span<const int>(consumed));
    account.send(reply);
}

// One hero of each needed kind, in the record's order, none of them in use: or nothing.
std::optional<std::vector<int>> materialsOf(const Account& account, const MSG_REQUEST_UPGRADEHEROSTAR& request,
                                            const std::vector<int>& needed) {
    if (request.count != std::ssize(needed) || needed.size() > std::size(request.materialIds)) return std::nullopt;
    std::vector<int> ids;
    std::set<int> seen;
    for (size_t index = 0; index < needed.size(); ++index) {
        const int id = static_cast<int>(static_cast<uint32_t>(request.materialIds[index]));
        const auto hero = heroesOf(account).find(id);
        if (id == request.heroId || !seen.insert(id).second || hero == heroesOf(account).end() ||
            hero->second.baseId != needed[index] || heroInUse(account, id))
            return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}

bool meetsTheRecord(const Account& account, const Hero& hero, const Row& kind) {
    return kindOf(account, kind.number("NextID")) && heroLevel(account, hero) >= kind.number("MaxLvl") &&
           balance(account, Currency::Honor) >= kind.number("NeedHonor") &&
           dungeonStarTotal(account) >= kind.number("DungeonStar");
}

// A refusal restates the hero unchanged, so the screens enable their buttons again.
void promote(Account& account, const MSG_REQUEST_UPGRADEHEROSTAR& request) {
    Hero* hero = changeHero(account, request.heroId);
    const Row* kind = hero ? kindOf(account, hero->baseId) : nullptr;
    if (!kind) return account.refuse(MSG_RESP_UPGRADEHEROSTAR{.heroId = request.heroId}, "no such hero to promote");
    const std::optional<std::vector<int>> materials = materialsOf(account, request, kind->numbers("NeedHero"));
    if (!materials || !meetsTheRecord(account, *hero, *kind) ||
        !pay(account, {Currency::Money, kind->number("NeedGold")}, true)) {
        account.noteRefusal(MSG_RESP_UPGRADEHEROSTAR::kId, "materials, level, honour, stars or money short");
        return answer(account, *hero, {});
    }
    for (const int id : *materials) removeHero(account, id);
    hero->baseId = kind->number("NextID");
    answer(account, *hero, *materials);
}

const auto kHeroPromotion = Feature().handles(promote);

}  // namespace
}  // namespace server
