// The hero shrine: duplicate heroes of a line, or the line's hero cards, are offered up to raise the line's power.
// Each offering also feeds the shrine, which rises a level whenever its power fills the level's measure.
#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

#include "Net/Messages/Hero.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Shrine.h"

namespace server {
namespace {

constexpr int kPowerPerOffering = 3000;
constexpr int kFirstPage = 1;
constexpr int kGainPerPercent = 100;  // the table's gain is in hundredths of a percent

const Row* kindRow(const Account& account, int baseId) {
    return account.world().table("Hero.xml").find("Id", baseId);
}

int lineOfHero(const Account& account, int heroId) {
    const auto found = heroesOf(account).find(heroId);
    const Row* kind = found == heroesOf(account).end() ? nullptr : kindRow(account, found->second.baseId);
    return kind ? kind->number("NameID") : 0;
}

// The line whose hero card this is, or 0.
int lineOfCard(const Account& account, int itemId) {
    for (const Row& hero : account.world().table("HeroMatchProps.xml").rows.front().rows)
        if (hero.number("PropsId") == itemId)
            if (const Row* kind = kindRow(account, hero.number("Id"))) return kind->number("NameID");
    return 0;
}

int mostUses(const Account& account) {
    int most = 0;
    for (const Row& level : account.world().table("Heroexcitation.xml").rows) most = std::max(most, level.number("Lv"));
    return most;
}

int measureOf(const Account& account, int level) {
    const Row* row = account.world().table("ShrineLevel.xml").find("Lv", level);
    return row ? row->number("Fight") : 0;
}

int topLevel(const Account& account) {
    int top = 0;
    for (const Row& level : account.world().table("ShrineLevel.xml").rows) top = std::max(top, level.number("Lv"));
    return top;
}

// Pages count from 1; the first goes out even when the table is empty, so that the client knows it has it all.
void sendTable(Account& account, const MSG_REQUEST_HEROSHRINE&) {
    std::vector<ShrineEntry> entries;
    for (const auto& [key, uses] : account.state<Shrine>().uses)
        entries.push_back({.heroKey = key, .uses = static_cast<int16_t>(uses)});
    std::span<const ShrineEntry> unsent = entries;
    int16_t page = kFirstPage;
    do {
        MSG_RESP_HERO_SHRINE reply{.page = page++};
        reply.count = static_cast<int16_t>(FillEntries(reply.entries, unsent));
        unsent = unsent.subspan(static_cast<size_t>(reply.count));
        account.send(reply);
    } while (!unsent.empty());
}

void sendLevel(Account& account) {
    const Shrine& shrine = account.state<Shrine>();
    account.send(MSG_UPDATE_HERO_SHRINE{.level = shrine.level, .power = shrine.power});
}

void feed(Account& account, int offerings) {
    Shrine& shrine = account.state<Shrine>();
    shrine.power += offerings * kPowerPerOffering;
    while (shrine.level < topLevel(account) && measureOf(account, shrine.level + 1) > 0 &&
           shrine.power >= measureOf(account, shrine.level + 1)) {
        shrine.power -= measureOf(account, shrine.level + 1);
        ++shrine.level;
    }
}

struct Offering {
    int line = 0;
    std::vector<int> heroIds;
    std::map<int, int> cards;  // counts by item id
};

// The offering, or nothing when any part of it may not be given: a hero unknown, repeated or in use, a card not
// held, parts of different lines, more than the line may still take, or no hero of the line left to keep.
std::optional<Offering> offeringOf(const Account& account, const MSG_REQUEST_HEROACTIVE& request) {
    const auto heroes = Received(request, request.heroIds, request.heroCount);
    const auto cards = Received(request, request.itemIds, request.itemCount);
    Offering offering;
    std::set<int> seen;
    for (const int heroId : heroes) {
        const int line = lineOfHero(account, heroId);
        if (line == 0 || !seen.insert(heroId).second || heroInUse(account, heroId)) return std::nullopt;
        if (offering.line != 0 && line != offering.line) return std::nullopt;
        offering.line = line;
        offering.heroIds.push_back(heroId);
    }
    for (const int itemId : cards) {
        const int line = lineOfCard(account, itemId);
        if (line == 0 || (offering.line != 0 && line != offering.line)) return std::nullopt;
        offering.line = line;
        if (++offering.cards[itemId] > itemCount(account, itemId)) return std::nullopt;
    }
    const int count = static_cast<int>(heroes.size() + cards.size());
    const auto used = account.state<Shrine>().uses.find(offering.line);
    const int uses = used == account.state<Shrine>().uses.end() ? 0 : used->second;
    if (count == 0 || uses + count > mostUses(account)) return std::nullopt;
    const bool oneKept = std::ranges::any_of(heroesOf(account), [&](const auto& entry) {
        return lineOfHero(account, entry.first) == offering.line && !seen.contains(entry.first);
    });
    if (!oneKept) return std::nullopt;
    return offering;
}

void activate(Account& account, const MSG_REQUEST_HEROACTIVE& request) {
    const std::optional<Offering> offering = offeringOf(account, request);
    if (!offering) {
        // The line as it stands, so that the screen drops its choice.
        const int line = request.heroCount > 0 ? lineOfHero(account, static_cast<int>(request.heroIds[0])) : 0;
        const auto used = account.state<Shrine>().uses.find(line);
        return account.send(MSG_RESP_HERO_ACTIVE{
            .heroKey = line, .uses = static_cast<int16_t>(used == account.state<Shrine>().uses.end() ? 0 : used->second)});
    }
    for (const auto& [itemId, count] : offering->cards)
        if (!takeItem(account, itemId, count)) return;
    for (const int heroId : offering->heroIds) removeHero(account, heroId);
    int cardsGiven = 0;
    for (const int count : std::views::values(offering->cards)) cardsGiven += count;
    const int offerings = static_cast<int>(offering->heroIds.size()) + cardsGiven;
    int& uses = account.state<Shrine>().uses[offering->line];
    uses += offerings;
    feed(account, offerings);
    MSG_RESP_HERO_ACTIVE reply{.heroKey = offering->line, .uses = static_cast<int16_t>(uses)};
    reply.count = FillEntries(reply.heroIds, std::span<const int>(offering->heroIds));
    account.send(reply);
    sendLevel(account);
}

void describe(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.shrineLevel = owner.state<Shrine>().level;
    role.shrinePower = owner.state<Shrine>().power;
}

const auto kShrine = Feature().handles(sendTable).handles(activate).onRoleInfo(describe);

}  // namespace

int shrineBoostPercent(Account& account) {
    const Row* row = account.world().table("ShrineLevel.xml").find("Lv", account.state<Shrine>().level);
    return row ? row->number("Gain") / kGainPerPercent : 0;
}
}  // namespace server
