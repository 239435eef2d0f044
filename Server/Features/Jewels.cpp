// Jewels: the bag and its cells, wearing and taking off, strengthening and selling.
#include "Server/Features/Jewels.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "Net/Messages/Equipment.h"
#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Forge.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Keeps the player's jewels in two places, a bag with counts by jewel and four slots for each
// hero, and moves them between the two. Requests check first, then move, and undo the bag's part
// if a later step fails; the slot is written last. Counts change through setCount, which notes the
// jewel so that announceChanges can send the new count ahead of the answer. giveJewels guards the
// limits of stacks and cells, while setCount itself checks nothing, which is what lets an undo or
// a hero's departure put jewels back.
constexpr int kSlots = 4;
constexpr int kLargestStack = 999;  // as the client counts: a stack stays below 1000
constexpr int kCellsPerPurchase = 5;

using Worn = std::array<int, kSlots>;  // jewel ids by slot, 0 for an empty one

// A worn jewel is not counted in the bag. One entry of the bag is one cell, whatever the count, so
// an entry with a count of 0 would waste a cell; setCount erases it instead.
struct JewelBag {
    std::map<int, int> jewels;  // counts by jewel id
    int boughtCells = 0;
    // A hero may have a row with four empty slots, so the presence of a row does not mean that
    // something is worn.
    std::map<int, Worn> worn;  // by hero id
    SAVED_AS("jewels", jewels, boughtCells, worn)
};

// Jewels whose count the client has yet to hear. As a set it merges repeated changes, and it holds
// ids rather than counts, so what is sent is the count at that moment.
struct UnannouncedJewels {
    std::set<int> jewelIds;
};

const Row& settings(const Account& account) {
    return account.world().table("Jewelryextraction.xml");
}

int mostCells(const Account& account) {
    return settings(account).number("maxgrid");
}

// From 0; -1 for a jewel that fits no slot.
int slotOf(const Row& jewel) {
    // The table counts slots from 1: Equip 1 gives 0 and Equip 4 gives 3, while 0 or 5 ends as -1.
    const int slot = jewel.number("Equip") - 1;
    return slot >= 0 && slot < kSlots ? slot : -1;
}

// The one place that writes counts. Going round it would leave the client with an old number.
void setCount(Account& account, int jewelId, int count) {
    std::map<int, int>& jewels = account.state<JewelBag>().jewels;
    if (count > 0) {
        jewels[jewelId] = count;
    } else {
        jewels.erase(jewelId);
    }
    account.transient<UnannouncedJewels>().jewelIds.insert(jewelId);
}

bool takeJewel(Account& account, int jewelId) {
    const int held = jewelCount(account, jewelId);
    if (held < 1) return false;
    setCount(account, jewelId, held - 1);
    return true;
}

// Null when the hero is unknown or has never worn anything.
Worn* wornBy(Account& account, int heroId) {
    auto& worn = account.state<JewelBag>().worn;
    const auto found = worn.find(heroId);
    return found == worn.end() ? nullptr : &found->second;
}

// Creates a row of empty slots if the hero has none, so call it after isHero has accepted the id.
Worn& slotsOf(Account& account, int heroId) {
    return account.state<JewelBag>().worn[heroId];
}

// Id 0 is ruled out because strengthen uses it to mean the bag.
bool isHero(const Account& account, int heroId) {
    return heroId > 0 && heroesOf(account).contains(heroId);
}

// The hero's level opens the slots one by one.
bool slotIsOpen(const Account& account, int heroId, int slot) {
    // Columns of the settings, by slot, that hold the hero level needed: if "Helmet" says 20, slot
    // 1 opens at level 20. The slot must be 0 to 3, as slotOf gives it.
    static constexpr const char* kOpeningLevels[kSlots] = {"Armor", "Helmet", "Bracers", "shoes"};
    const auto hero = heroesOf(account).find(heroId);
    return hero != heroesOf(account).end() &&
           heroLevel(account, hero->second) >= settings(account).number(kOpeningLevels[slot]);
}

// The hero must be on the roster, since the lookup is used without a check; sendWorn filters for
// that.
HeroJewelryEntry entryOf(const Account& account, int heroId, const Worn& worn) {
    const auto hero = heroesOf(account).find(heroId);
    HeroJewelryEntry entry{.baseId = static_cast<uint16_t>(hero->second.baseId), .heroId = static_cast<uint16_t>(heroId)};
    for (int slot = 0; slot < kSlots; ++slot) entry.jewelIds[slot] = static_cast<uint32_t>(worn[slot]);
    return entry;
}

// ---- Requests

// The new counts go before the answer, so that the screens it refreshes see them.
void announceChanges(Account& account) {
    // The exchange empties the set before the first send, so a change is sent once. A jewel that
    // is gone goes out with a count of 0.
    for (const int jewelId : std::exchange(account.transient<UnannouncedJewels>().jewelIds, {})) {
        account.send(MSG_RESP_UPDATE_JEWELRY{.jewelId = jewelId, .count = static_cast<uint16_t>(jewelCount(account, jewelId))});
    }
}

// Ends a request. Answer types that have a kRefused value are checked for it and go out through
// refuse; for types without one the check is not compiled in.
template <class Answer>
void answer(Account& account, const Answer& reply) {
    announceChanges(account);
    if constexpr (requires { Answer::kRefused; })
        if (reply.result == Answer::kRefused) return account.refuse(reply, "the jewels cannot be moved so");
    account.send(reply);
}

void equip(Account& account, const MSG_REQUEST_JEWELRYEQUI& request) {
    const int heroId = request.heroId;
    const int jewelId = request.jewelId;
    MSG_RESP_JEWELRY_EQUIP reply{.result = MSG_RESP_JEWELRY_EQUIP::kRefused, .heroId = heroId, .jewelId = jewelId};
    const Row* jewel = jewelRow(account, jewelId);
    const int slot = jewel ? slotOf(*jewel) : -1;
    // takeJewel stands last because it changes the bag: it runs when the slot is known to be open
    // and empty, so a refusal needs no undo.
    if (slot < 0 || !isHero(account, heroId) || !slotIsOpen(account, heroId, slot) || slotsOf(account, heroId)[slot] != 0 ||
        !takeJewel(account, jewelId))
        return answer(account, reply);
    slotsOf(account, heroId)[slot] = jewelId;
    reply.result = MSG_RESP_JEWELRY_EQUIP::kAccepted;
    answer(account, reply);
}

// The worn jewel of the new one's slot goes back to the bag: all or nothing.
void change(Account& account, const MSG_REQUEST_JEWELRYCHANGE& request) {
    const int heroId = request.heroId;
    const int jewelId = request.jewelId;
    MSG_RESP_JEWELRY_CHANGE reply{.result = MSG_RESP_JEWELRY_CHANGE::kRefused, .heroId = heroId, .jewelId = jewelId};
    const Row* jewel = jewelRow(account, jewelId);
    const int slot = jewel ? slotOf(*jewel) : -1;
    if (slot < 0 || !isHero(account, heroId) || jewelCount(account, jewelId) < 1) return answer(account, reply);
    const int old = slotsOf(account, heroId)[slot];
    // An empty slot is for equip to fill, and swapping a jewel for its own kind would change
    // nothing.
    if (old == 0 || old == jewelId) return answer(account, reply);
    (void)takeJewel(account, jewelId);
    // The new jewel was taken out first so that the last one of its kind frees its cell: with a
    // full bag, the old jewel can then move into it. If the old one still does not fit, the new
    // one is put back.
    if (!giveJewels(account, old)) {
        setCount(account, jewelId, jewelCount(account, jewelId) + 1);
        return answer(account, reply);
    }
    slotsOf(account, heroId)[slot] = jewelId;
    reply.result = MSG_RESP_JEWELRY_CHANGE::kAccepted;
    answer(account, reply);
}

void unequip(Account& account, const MSG_REQUEST_JEWELRYUNEQUIP& request) {
    const int heroId = request.heroId;
    const int jewelId = request.jewelId;
    MSG_RESP_JEWELRY_UNEQUIP reply{.result = MSG_RESP_JEWELRY_UNEQUIP::kRefused, .heroId = heroId, .jewelId = jewelId};
    // Id 0 is refused because the search below would otherwise find an empty slot and treat it as
    // a jewel.
    Worn* worn = isHero(account, heroId) && jewelId != 0 ? wornBy(account, heroId) : nullptr;
    int* slot = worn ? std::ranges::find(*worn, jewelId) : nullptr;
    // The bag must accept the jewel before the slot is cleared, or it would be in neither place.
    if (!worn || slot == worn->end() || !giveJewels(account, jewelId)) return answer(account, reply);
    *slot = 0;
    reply.result = MSG_RESP_JEWELRY_UNEQUIP::kAccepted;
    answer(account, reply);
}

// All or nothing: the bag must take every one of them.
void unequipAll(Account& account, const MSG_REQUEST_JEWELRYALLUNEQUIP& request) {
    const int heroId = request.heroId;
    MSG_RESP_JEWELRY_ALL_UNEQUIP reply{.result = MSG_RESP_JEWELRY_ALL_UNEQUIP::kRefused, .heroId = heroId};
    Worn* worn = isHero(account, heroId) ? wornBy(account, heroId) : nullptr;
    if (!worn || std::ranges::count(*worn, 0) == kSlots) return answer(account, reply);
    // Kept for the undo. With jewels 11 and 12 worn and one free cell, 11 goes in and 12 does not;
    // 11 then returns to its count from here.
    const std::map<int, int> before = account.state<JewelBag>().jewels;
    for (const int jewelId : *worn) {
        if (jewelId == 0 || giveJewels(account, jewelId)) continue;
        for (const int each : *worn) setCount(account, each, before.contains(each) ? before.at(each) : 0);
        return answer(account, reply);
    }
    // The slots are emptied after the bag has taken everything, so the undo above has no slots to
    // restore.
    worn->fill(0);
    reply.result = MSG_RESP_JEWELRY_ALL_UNEQUIP::kAccepted;
    answer(account, reply);
}

// A jewel of the bag (hero 0) or a worn one becomes its next level, for steel clips.
void strengthen(Account& account, const MSG_REQUEST_JEWELRYSTRENGH& request) {
    const int heroId = request.heroId;
    const int jewelId = request.jewelId;
    MSG_RESP_JEWELRY_STRENGH reply{.result = MSG_RESP_JEWELRY_STRENGH::kRefused, .heroId = heroId, .oldJewelId = jewelId, .newJewelId = jewelId};
    const Row* jewel = jewelRow(account, jewelId);
    const int nextId = jewel ? jewel->number("NextlevelID") : 0;
    // A jewel without a next level has NextlevelID 0, for which jewelRow gives null, and the
    // request is refused.
    const Row* next = jewelRow(account, nextId);
    if (!jewel || !next || nextId == jewelId) return answer(account, reply);
    // From here on null means a jewel in the bag; the undo and the final step both depend on it.
    Worn* worn = nullptr;
    if (heroId != 0) {
        worn = isHero(account, heroId) ? wornBy(account, heroId) : nullptr;
        const int slot = slotOf(*jewel);
        // The next level must fit the same slot, as it replaces the worn jewel in place without
        // passing through the bag.
        if (!worn || slot < 0 || (*worn)[slot] != jewelId || slotOf(*next) != slot) return answer(account, reply);
    } else if (jewelCount(account, jewelId) < 1) {
        return answer(account, reply);
    }
    // Noted before the move, so that both undo paths can restore this count directly.
    const int held = jewelCount(account, jewelId);
    if (!worn) {
        (void)takeJewel(account, jewelId);
        // Taking before giving lets a single jewel hand its cell to its next level even when the
        // bag is full.
        if (!giveJewels(account, nextId)) {
            setCount(account, jewelId, held);
            return answer(account, reply);
        }
    }
    // Payment comes after the bag has made room, so a full bag costs no clips. If it fails the
    // exchange is reversed: from 3 and 0 the counts went to 2 and 1, and return to 3 and 0. A worn
    // jewel has not been touched yet.
    if (!spend(account, Currency::SteelClip, jewel->number("Consume"))) {
        if (!worn) {
            setCount(account, nextId, jewelCount(account, nextId) - 1);
            setCount(account, jewelId, held);
        }
        return answer(account, reply);
    }
    if (worn) (*worn)[slotOf(*jewel)] = nextId;
    reply.result = MSG_RESP_JEWELRY_STRENGH::kAccepted;
    reply.newJewelId = nextId;
    answer(account, reply);
}

// Paid in blue essence when the jewel names a price in it, else in steel clips.
void sell(Account& account, const MSG_REQUEST_JEWELRYSELL& request) {
    const int jewelId = request.jewelId;
    const int count = request.count;
    const Row* jewel = jewelRow(account, jewelId);
    const int held = jewelCount(account, jewelId);
    // Refused, the count held is restated.
    const auto refuse = [&](std::string_view reason) {
        account.noteRefusal(MSG_RESP_UPDATE_JEWELRY::kId, reason);
        // Nothing has changed, but noting the id makes announceChanges send the held count and so
        // corrects the client's display.
        account.transient<UnannouncedJewels>().jewelIds.insert(jewelId);
        announceChanges(account);
    };
    if (!jewel || count < 1 || count > held) return refuse("no such jewel, or fewer held");
    // Both prices are per piece: Sellbluecrystal 5 and a count of 3 pay 15 blue essence. With 0
    // there, Sell is used in the same way.
    const int inEssence = jewel->number("Sellbluecrystal");
    const Price price = inEssence != 0 ? Price{Currency::BlueEssence, int64_t{inEssence} * count}
                                       : Price{Currency::SteelClip, int64_t{jewel->number("Sell")} * count};
    // Checked before the count is lowered. A price of 0 passes, and the jewels then go for
    // nothing.
    if (price.amount < 0) return refuse("a jewel with no price");
    setCount(account, jewelId, held - count);
    earn(account, price.currency, price.amount);
    answer(account, MSG_RESP_JEWELRY_SELL{.jewelId = jewelId, .count = count});
}

// Five cells at a time, fewer at the end; the price is a fifth of "Unlock" for each.
void buyCells(Account& account, const MSG_REQUEST_ADDJEWELRYGIRD&) {
    const int open = jewelCells(account);
    // With 48 cells open of at most 50 this gives 2, and 0 once the limit is reached.
    const int added = std::min(kCellsPerPurchase, mostCells(account) - open);
    MSG_RESP_ADD_JEWELRY_GIRD reply{.result = MSG_RESP_ADD_JEWELRY_GIRD::kRefused, .slots = open};
    if (added <= 0) return answer(account, reply);
    // The division comes first, in whole numbers: Unlock 100 makes 20 for a cell, so the last 2
    // cells cost 40.
    if (!spend(account, Currency::Credit, int64_t{added} * (settings(account).number("Unlock") / kCellsPerPurchase))) {
        restateBalance(account, Currency::Credit);
        return answer(account, reply);
    }
    account.state<JewelBag>().boughtCells += added;
    reply.result = MSG_RESP_ADD_JEWELRY_GIRD::kAccepted;
    reply.slots = jewelCells(account);
    answer(account, reply);
}

// The bag, in pages.
void sendBag(Account& account, const MSG_REQUEST_EQUIPMENTINFO&) {
    // The full bag is about to be sent, so separate count messages would only repeat it.
    account.transient<UnannouncedJewels>() = {};
    std::vector<JewelryEntry> entries;
    for (const auto& [jewelId, count] : account.state<JewelBag>().jewels)
        entries.push_back({.jewelId = jewelId, .count = static_cast<uint16_t>(count)});
    std::span<const JewelryEntry> unsent = entries;
    // Runs at least once, so an empty bag still goes out as one empty page. FillEntries returns
    // how many entries the page took, and the rest move to the next.
    do {
        MSG_RESP_JEWELRY_INFO page{.userId = account.id()};
        page.count = FillEntries(page.jewels, unsent);
        unsent = unsent.subspan(page.count);
        account.send(page);
    } while (!unsent.empty());
    sendForge(account);
}

void sendWorn(Account& account) {
    std::vector<HeroJewelryEntry> entries;
    for (const auto& [heroId, worn] : account.state<JewelBag>().worn) {
        // Rows of heroes who are not on the roster are skipped, because entryOf needs the hero's
        // entry.
        if (heroesOf(account).contains(heroId)) entries.push_back(entryOf(account, heroId, worn));
    }
    std::span<const HeroJewelryEntry> unsent = entries;
    bool first = true;
    do {
        MSG_RESP_HERO_EQUIP page{.userId = account.id()};
        page.count = FillEntries(page.heroes, unsent);
        unsent = unsent.subspan(page.count);
        // The flags mark where the list starts and ends. With nothing worn, a single empty page is
        // both first and last.
        page.isFirst = std::exchange(first, false);
        page.isLast = unsent.empty();
        account.send(page);
    } while (!unsent.empty());
}

void sendWornOnRequest(Account& account, const MSG_REQUEST_HEROEQUIP&) {
    sendWorn(account);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.jewelrySlots = static_cast<int16_t>(jewelCells(owner));
}

void giveBackWhatItWore(Account& account, int heroId) {
    returnJewelsOf(account, heroId);
}

// Only `release` is set: worn jewels do not keep a hero from being consumed, they return to the
// bag when the hero leaves.
const bool kKept = keepHeroes({.release = giveBackWhatItWore});

// The afterChange hook covers counts changed outside this feature's requests, such as through
// giveJewels, where no answer here would send them.
const auto kJewels = Feature()
                         .handles(equip)
                         .handles(change)
                         .handles(unequip)
                         .handles(unequipAll)
                         .handles(strengthen)
                         .handles(sell)
                         .handles(buyCells)
                         .handles(sendBag)
                         .handles(sendWornOnRequest)
                         .onLogin(LoginStep::Late, sendWorn)
                         .onRoleInfo(describe)
                         .afterChange(announceChanges);

}  // namespace

// Id 0 stands for an empty slot or no next level, so it is not looked up.
const Row* jewelRow(const Account& account, int jewelId) {
    return jewelId == 0 ? nullptr : account.world().table("JewelryProperties.xml").find("JewelryID", jewelId);
}

int jewelCount(const Account& account, int jewelId) {
    const std::map<int, int>& jewels = account.state<JewelBag>().jewels;
    const auto found = jewels.find(jewelId);
    return found == jewels.end() ? 0 : found->second;
}

int jewelCells(const Account& account) {
    const Row& forge = settings(account);
    // The highest number of cells wins over purchases: 20 to start with and 10 bought give 30, but
    // 45 and 10 under a limit of 50 give 50.
    return std::min(forge.number("mingrid") + account.state<JewelBag>().boughtCells, forge.number("maxgrid"));
}

bool giveJewels(Account& account, int jewelId, int count) {
    const int held = jewelCount(account, jewelId);
    // Written as a subtraction so that a huge count cannot overflow: with 990 held, 9 more are
    // accepted and 10 are refused.
    if (!jewelRow(account, jewelId) || count <= 0 || count > kLargestStack - held) return false;
    // A cell is needed just for a kind not held yet. The comparison is >= because returnJewelsOf
    // can leave more kinds in the bag than there are cells.
    if (held == 0 && static_cast<int>(account.state<JewelBag>().jewels.size()) >= jewelCells(account)) return false;
    setCount(account, jewelId, held + count);
    return true;
}

// Puts jewels back without the checks of giveJewels, as the hero is leaving and a refusal would
// lose them.
void returnJewelsOf(Account& account, int heroId) {
    auto& allWorn = account.state<JewelBag>().worn;
    const auto found = allWorn.find(heroId);
    if (found == allWorn.end()) return;
    // A copy, since erasing the row destroys the original before the loop reads it.
    const Worn worn = found->second;
    allWorn.erase(found);
    // The row is dropped even when its slots are empty, but then there is nothing to tell the
    // client.
    if (std::ranges::count(worn, 0) == kSlots) return;
    for (const int jewelId : worn) {
        if (jewelId != 0) setCount(account, jewelId, jewelCount(account, jewelId) + 1);
    }
    account.send(MSG_RESP_JEWELRY_ALL_UNEQUIP{.result = MSG_RESP_JEWELRY_ALL_UNEQUIP::kAccepted, .heroId = heroId});
}

// Counts empty slots rather than trusting the row, which slotsOf may have created without a jewel
// being put on.
bool wearsJewels(const Account& account, int heroId) {
    const auto& allWorn = account.state<JewelBag>().worn;
    const auto found = allWorn.find(heroId);
    return found != allWorn.end() && std::ranges::count(found->second, 0) != kSlots;
}

}  // namespace server
