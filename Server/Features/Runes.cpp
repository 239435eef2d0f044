// Runes in the bag: four of one become one of the next level for red essence, and pairs of one level melt into new
// runes for blue essence.
#include <array>
#include <map>
#include <span>
#include <vector>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kComposedFrom = 4;
constexpr int kHighestLevel = 5;
// Blue essence for a pair, by the level of its first rune.
constexpr std::array<int, kHighestLevel> kMeltingPrice{15000, 30000, 60000, 80000, 100000};
// A melted pair gives one rune of the level above this often, in percent; else one of the same level.
constexpr int kRisingChance = 25;

// The pointers lead into the world's Equipment table, so nothing is copied. Whenever runeOf
// returns a value, kind and level are set, and number() relies on that.
struct RuneLevel {
    const Row* kind = nullptr;  // the family in one position
    const Row* level = nullptr;
    const Row* next = nullptr;  // null at the top
    int number() const { return level->number("Lvl"); }
};

// Searches every level of every family, since a request brings nothing but the item id. Zero, a
// negative id or one that is no rune gives nullopt, so the handlers can pass on request values
// unchecked.
std::optional<RuneLevel> runeOf(const Account& account, int itemId) {
    if (itemId <= 0) return std::nullopt;
    for (const Row& kind : account.world().table("Equipment.xml").rows) {
        for (size_t index = 0; index < kind.rows.size(); ++index) {
            if (kind.rows[index].number("Id") != itemId) continue;
            // The next level is simply the next row of the same family, so the rows of a family
            // must stand in rising order.
            return RuneLevel{&kind, &kind.rows[index], index + 1 < kind.rows.size() ? &kind.rows[index + 1] : nullptr};
        }
    }
    return std::nullopt;
}

// Every rune of a level, of any family and position.
std::vector<int> runesOfLevel(const Account& account, int level) {
    std::vector<int> ids;
    for (const Row& kind : account.world().table("Equipment.xml").rows) {
        for (const Row& each : kind.rows)
            if (each.number("Lvl") == level) ids.push_back(each.number("Id"));
    }
    return ids;
}

void compose(Account& account, const MSG_REQUEST_COMPOSEHEROPOSY& request) {
    const int itemId = request.posyId;
    const std::optional<RuneLevel> rune = runeOf(account, itemId);
    MSG_RESP_COMPOSEHEROPOSY refusal{.result = MSG_RESP_COMPOSEHEROPOSY::kRefused};
    if (!rune || !rune->next || itemCount(account, itemId) < kComposedFrom)
        return account.refuse(refusal, "too few runes of a level that rises");
    const int nextId = rune->next->number("Id");
    // The four leave before the new rune comes, so that the bag is judged without them. From here
    // on each failure has to hand back what was taken.
    if (!takeItem(account, itemId, kComposedFrom)) return account.refuse(refusal, "too few runes of a level that rises");
    if (!giveItems(account, {{nextId, 1}})) {
        (void)giveItems(account, {{itemId, kComposedFrom}});
        return account.refuse(refusal, "no room for the combined rune");
    }
    // Paying comes last, so no refusal has to refund essence. The price stands in the row of the
    // level reached, not in that of the runes given up.
    if (!spend(account, Currency::RedEssence, rune->next->number("Essence"))) {
        (void)takeItem(account, nextId);
        (void)giveItems(account, {{itemId, kComposedFrom}});
        return account.refuse(refusal, "too little red essence");
    }
    announceItems(account);
    account.send(MSG_RESP_COMPOSEHEROPOSY{.result = MSG_RESP_COMPOSEHEROPOSY::kComposed});
}

struct Melting {
    MSG_RESP_SMELTHEROPOSY::Result result = MSG_RESP_SMELTHEROPOSY::kMelted;
    std::vector<int> gained;
};

// All or nothing. A pair is two held runes of one level; the bag must take what they give.
Melting melt(Account& account, std::span<const std::pair<int, int>> pairs) {
    // Counts each id over all pairs, because one stack may serve several of them: the pairs (A, A)
    // and (A, B) need three of A and one of B. A check pair by pair would count the same rune
    // twice.
    std::map<int, int> used;
    int64_t price = 0;
    for (const auto& [first, second] : pairs) {
        const std::optional<RuneLevel> one = runeOf(account, first);
        const std::optional<RuneLevel> other = runeOf(account, second);
        if (!one || !other || one->number() != other->number()) return {MSG_RESP_SMELTHEROPOSY::kRefused};
        const int level = one->number();
        // Keeps the index into the prices within the array: level 1 reads place 0, level 5 place
        // 4. A pair of level 1 and a pair of level 3 together cost 15000 + 60000 = 75000.
        if (level < 1 || level > kHighestLevel) return {MSG_RESP_SMELTHEROPOSY::kRefused};
        price += kMeltingPrice[level - 1];
        ++used[first];
        ++used[second];
    }
    if (pairs.empty()) return {MSG_RESP_SMELTHEROPOSY::kRefused};
    for (const auto& [itemId, count] : used)
        if (itemCount(account, itemId) < count) return {MSG_RESP_SMELTHEROPOSY::kRefused};

    Melting melting;
    Items gained;
    for (const auto& [first, second] : pairs) {
        // The first loop has found every rune, so the optional can be read here without a test.
        const int level = runeOf(account, first)->number();
        // The top level never rises, as there is no level 6 to draw from. Below it, the rolls 1 to
        // 25 of 100 rise.
        const bool rises = level < kHighestLevel && account.world().random(1, 100) <= kRisingChance;
        const std::vector<int> choices = runesOfLevel(account, rises ? level + 1 : level);
        // Both ends of the range can be drawn, so the last index is size - 1. The level drawn from
        // must have a row in the table.
        const int itemId = choices[account.world().random(0, static_cast<int>(choices.size()) - 1)];
        melting.gained.push_back(itemId);
        ++gained[itemId];
    }
    // The counts were checked above, so the results can be ignored. The old runes go first, so
    // that the new ones may take their room.
    for (const auto& [itemId, count] : used) (void)takeItem(account, itemId, count);
    const auto giveBack = [&] {
        for (const auto& [itemId, count] : used) (void)giveItems(account, {{itemId, count}});
    };
    if (!giveItems(account, gained)) {
        giveBack();
        return {MSG_RESP_SMELTHEROPOSY::kNoRoom};
    }
    if (!spend(account, Currency::BlueEssence, price)) {
        // Undone in reverse: the new runes leave before the old ones return, so that the bag never
        // has to hold both.
        for (const auto& [itemId, count] : gained) (void)takeItem(account, itemId, count);
        giveBack();
        return {MSG_RESP_SMELTHEROPOSY::kRefused};
    }
    return melting;
}

void meltOne(Account& account, const MSG_REQUEST_MELTINGHEROPOSY& request) {
    const std::pair<int, int> pair{request.firstPosyId, request.secondPosyId};
    const Melting melting = melt(account, std::span(&pair, 1));
    // Announced after a refusal too, since a melt that failed late has taken runes and given them
    // back.
    announceItems(account);
    if (melting.result != MSG_RESP_SMELTHEROPOSY::kMelted) account.noteRefusal(MSG_RESP_SMELTHEROPOSY::kId, "the runes cannot be melted");
    account.send(MSG_RESP_SMELTHEROPOSY{
        .result = melting.result,
        .itemId = static_cast<uint16_t>(melting.gained.empty() ? 0 : melting.gained.front())});
}

// Up to ten pairs; the list ends at the first pair with an empty place.
void meltMany(Account& account, const MSG_REQUEST_SMELTHEROPOSYMULTI& request) {
    std::vector<std::pair<int, int>> pairs;
    // Steps by two and asks for index + 1, so an odd place at the end of the list is never read.
    for (size_t index = 0; index + 1 < std::size(request.posyIds); index += 2) {
        const int first = request.posyIds[index];
        const int second = request.posyIds[index + 1];
        if (first == 0 || second == 0) break;
        pairs.emplace_back(first, second);
    }
    const Melting melting = melt(account, pairs);
    announceItems(account);
    MSG_RESP_SMELTHEROPOSYMULTI reply{.result = melting.result};
    // After a refusal nothing was gained, so the ids stay at their defaults and the reply carries
    // the result alone.
    for (size_t index = 0; index < melting.gained.size() && index < std::size(reply.itemIds); ++index)
        reply.itemIds[index] = static_cast<uint16_t>(melting.gained[index]);
    if (melting.result != MSG_RESP_SMELTHEROPOSY::kMelted) return account.refuse(reply, "the runes cannot be melted");
    account.send(reply);
}

const auto kRunes = Feature().handles(compose).handles(meltOne).handles(meltMany);

}  // namespace
}  // namespace server
