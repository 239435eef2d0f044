/*
 * Applies the server's jewel messages to the bag and to what the heroes wear, and answers queries
 * about both. A jewel worn by one of the player's own heroes is recorded in a map by hero id, in a
 * flat list of jewel and hero pairs, and on the Hero object. Single equips and removals go through
 * _wearJewel, which updates all of them, while a full list comes in batches and is followed by a
 * rebuild. Opponents' jewels are held apart, by user id. Equipment screens that are open refresh
 * only after the data have changed.
 */
#include "Model/Player/Jewelry.h"

#include <algorithm>
#include <ranges>

#include "Data/Lookup.h"
#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Equipment.h"
#include "Net/NetCenter/Equipment.h"
#include "UI/Hero/HeroEquipmentDetailFrame.h"
#include "UI/Hero/HeroEquipmentFrame.h"

namespace {

// The most of one jewel that a single bag entry may reach when more are added to it.
constexpr int kLargestStack = 999;

// From 0; none for an unknown jewel.
std::optional<int> SlotOf(int jewelId) {
    const T_EquipmentProperty* jewel = StaticDB::Instance()->GetEquipmentProperty(jewelId);
    // The table counts slots from 1, so an Equip of 3 becomes slot 2. The result is used as an
    // index into jewelIds without another check, so anything out of range has to stop here.
    if (!jewel || jewel->Equip < 1 || jewel->Equip > Hero::kSlots) return std::nullopt;
    return jewel->Equip - 1;
}

// Copies every jewel id of the entry, so the message must not carry more places than the four of
// HeroJewelry.
HeroJewelry FromWire(const HeroJewelryEntry& entry) {
    HeroJewelry worn{entry.baseId, entry.heroId};
    std::ranges::copy(entry.jewelIds, worn.jewelIds.begin());
    return worn;
}

void RefreshBagScreen(HeroEquipmentFrame::ERefrshType change, const std::vector<int>& values) {
    if (IsShown(HeroEquipmentFrame::m_pThis)) HeroEquipmentFrame::m_pThis->Refresh(change, values);
}

void RefreshSlotsScreen() {
    if (IsShown(HeroEquipmentDetailFrame::m_pThis)) HeroEquipmentDetailFrame::m_pThis->Refresh();
}

}  // namespace

// ---- The bag

void Player::GetJewelryInfo() {
    // Only the first worker can serve as the mark: the initialiser of the array sets that one to
    // kNotLoaded and leaves the others at 0.
    if (m_jewelry->workers[0] == JewelryState::kNotLoaded) RequestEquipmentInfo();
}

// Null when the bag has none. The pointer leads into the bag's vector, so do not keep it across a
// change to the bag.
const JewelryInfo* Player::GetJewelryInfo(int jewelId) const {
    return FindBy(m_jewelry->bag, jewelId, &JewelryInfo::jewelId);
}

const std::vector<JewelryInfo>& Player::GetJewelryInfoVector() const {
    return m_jewelry->bag;
}

int Player::GetJewelryInfoCount() const {
    return static_cast<int>(m_jewelry->bag.size());
}

void Player::ClearEquipmentInfo() {
    m_jewelry->bag.clear();
}

void Player::SetJewelryGridNum(int count) {
    m_jewelry->bagSlots = count;
}

int Player::GetJewelryGridNum() const {
    return m_jewelry->bagSlots;
}

int Player::GetJewelryGridMaxNum() const {
    return StaticDB::Instance()->GetForgeSettings().maxgrid;
}

bool Player::CheckCanInsertJewelry(int jewelId, int count) const {
    const JewelryInfo* held = GetJewelryInfo(jewelId);
    // With 990 held, 9 more make 999 and fit even into a full bag; 10 more need a free slot.
    return (held && held->count + count <= kLargestStack) || GetJewelryInfoCount() < m_jewelry->bagSlots;
}

void Player::Server_RespJewelryInfo(const MSG_RESP_JEWELRY_INFO& msg) {
    if (msg.userId != GetUserId()) return;
    // Appends without looking for entries already held, so a bag may come in several messages. To
    // load it afresh, call ClearEquipmentInfo first, or jewels appear twice.
    for (const JewelryEntry& entry : Received(msg, msg.jewels, msg.count)) {
        if (entry.count != 0) m_jewelry->bag.push_back({entry.jewelId, entry.count});
    }
}

void Player::Server_RespUpdateJewelry(const MSG_RESP_UPDATE_JEWELRY& msg) {
    std::vector<JewelryInfo>& bag = m_jewelry->bag;
    // The count in the message is the new total and replaces the old one. A jewel not held yet
    // gets a new entry.
    JewelryInfo* held = FindBy(bag, msg.jewelId, &JewelryInfo::jewelId);
    (held ? *held : bag.emplace_back()) = {msg.jewelId, msg.count};
    // Runs last, because it also removes an entry that was just written with a count of 0, and it
    // may move the one that held points to.
    std::erase_if(bag, [](const JewelryInfo& entry) { return entry.count == 0; });
}

void Player::Server_RespAddJewelryGird(const MSG_RESP_ADD_JEWELRY_GIRD& msg) {
    if (msg.result != MSG_RESP_ADD_JEWELRY_GIRD::kAccepted) return;
    // The message gives the new total, so the difference must be taken before the old number is
    // overwritten: from 20 to 25 the screen is told 5.
    const auto added = static_cast<int>(int64_t{msg.slots} - m_jewelry->bagSlots);
    SetJewelryGridNum(msg.slots);
    RefreshBagScreen(HeroEquipmentFrame::ERefrshType::SlotsAdded, {added});
}

// Only informs the screen; the bag's own counts are not touched here.
void Player::Server_RespJewelrySell(const MSG_RESP_JEWELRY_SELL& msg) {
    RefreshBagScreen(HeroEquipmentFrame::ERefrshType::Sold, {msg.jewelId, msg.count});
}

// ---- What heroes wear

const HeroJewelry* Player::GetHeroJewelry(int heroId) const {
    return Find(m_jewelry->heroes, heroId);
}

// Together with GetBindJewelryInfoEnd this spans the worn list; the two are equal when it is
// empty. Both are invalid after any change to the list.
const BindJewelryInfo* Player::GetBindJewelryInfoBegin() const {
    return m_jewelry->worn.data();
}

const BindJewelryInfo* Player::GetBindJewelryInfoEnd() const {
    return m_jewelry->worn.data() + m_jewelry->worn.size();
}

int Player::GetBindJewelryInfoCount() const {
    return static_cast<int>(m_jewelry->worn.size());
}

int Player::GetHeroBindJewlryNum(int heroId) const {
    const HeroJewelry* worn = GetHeroJewelry(heroId);
    // Subtracts the empty slots, so Hero::kSlots has to match the four places of jewelIds: ids {7,
    // 0, 9, 0} give 4 - 2 = 2.
    return worn ? Hero::kSlots - static_cast<int>(std::ranges::count(worn->jewelIds, 0u)) : 0;
}

// Adds up the jewels by property, in order of first appearance: two jewels that give 10 and 15 to
// the same property make one entry of 25. Ids that the table does not know add nothing.
std::vector<JewelryBonus> Player::GetHeroEquiAdditionAttrb(int heroId) const {
    std::vector<JewelryBonus> totals;
    const HeroJewelry* worn = GetHeroJewelry(heroId);
    if (!worn) return totals;
    for (const uint32_t jewelId : worn->jewelIds) {
        const T_EquipmentProperty* jewel = StaticDB::Instance()->GetEquipmentProperty(jewelId);
        if (!jewel) continue;
        for (const auto& [kind, value] : jewel->Properties) {
            JewelryBonus* total = FindBy(totals, static_cast<int>(kind), &JewelryBonus::property);
            (total ? *total : totals.emplace_back(JewelryBonus{static_cast<int>(kind)})).value += value;
        }
    }
    return totals;
}

// Returns a copy, the player's own heroes in order of hero id. A user with no stored list gives an
// empty vector.
std::vector<HeroJewelry> Player::GetUserBattleHeroJewelryVector(int64_t userId) const {
    if (userId == GetUserId()) {
        const auto own = std::views::values(m_jewelry->heroes);
        return {own.begin(), own.end()};
    }
    const std::vector<HeroJewelry>* theirs = Find(m_jewelry->opponents, userId);
    return theirs ? *theirs : std::vector<HeroJewelry>{};
}

// Points into the stored data, so the next equipment message for that user may invalidate it. Null
// for an unknown user or hero.
const HeroJewelry* Player::GetUserBattleHeroJewelry(int64_t userId, int heroId) const {
    if (userId == GetUserId()) return GetHeroJewelry(heroId);
    const std::vector<HeroJewelry>* theirs = Find(m_jewelry->opponents, userId);
    return theirs ? FindBy(*theirs, heroId, &HeroJewelry::heroId) : nullptr;
}

// Empties the map and the list only; the Hero objects keep their jewels until _wearJewel or
// _rebuildWornJewels sets them.
void Player::ClearHeroEquipmentBindInfo() {
    m_jewelry->heroes.clear();
    m_jewelry->worn.clear();
}

// Keeps the three views of a slot in step: the hero's record, its entry here, and the list of worn jewels.
void Player::_wearJewel(int heroId, int slot, int jewelId) {
    Hero* hero = GetHeroById(heroId);
    if (hero) hero->InlayJewelryBId(slot, jewelId);
    // A record is created only to put a jewel on a known hero, and an existing one is left as it
    // is. Taking a jewel off a hero without a record ends at the check below.
    if (hero && jewelId != 0)
        m_jewelry->heroes.try_emplace(heroId, HeroJewelry{hero->GetBaseID(), static_cast<uint16_t>(heroId)});
    HeroJewelry* slots = Find(m_jewelry->heroes, heroId);
    if (!slots) return;
    // The former jewel is needed to find its pair in the worn list. Replacing 12 by 15 on hero 3
    // removes {12, 3} and adds {15, 3}. Removing before adding also keeps a jewel put on again
    // from being listed twice.
    const auto previous = static_cast<int>(std::exchange(slots->jewelIds[slot], jewelId));
    std::erase(m_jewelry->worn, BindJewelryInfo{previous, heroId});
    if (jewelId != 0) m_jewelry->worn.push_back({jewelId, heroId});
}

void Player::_equipJewel(int heroId, int jewelId, bool wear) {
    // The slot comes from the jewel itself, for removal too; an unknown jewel changes nothing.
    const std::optional<int> slot = SlotOf(jewelId);
    if (!slot) return;
    _wearJewel(heroId, *slot, wear ? jewelId : 0);
    RefreshSlotsScreen();
}

void Player::Server_RespJewelryEquip(const MSG_RESP_JEWELRY_EQUIP& msg) {
    if (msg.result == MSG_RESP_JEWELRY_EQUIP::kAccepted) _equipJewel(msg.heroId, msg.jewelId, true);
}

// Needs no removal first, since _wearJewel replaces whatever the slot holds.
void Player::Server_RespJewelryChange(const MSG_RESP_JEWELRY_CHANGE& msg) {
    if (msg.result == MSG_RESP_JEWELRY_CHANGE::kAccepted) _equipJewel(msg.heroId, msg.jewelId, true);
}

void Player::Server_RespJewelryUnequip(const MSG_RESP_JEWELRY_UNEQUIP& msg) {
    if (msg.result == MSG_RESP_JEWELRY_UNEQUIP::kAccepted) _equipJewel(msg.heroId, msg.jewelId, false);
}

void Player::Server_RespJewelryAllUnequip(const MSG_RESP_JEWELRY_ALL_UNEQUIP& msg) {
    if (msg.result != MSG_RESP_JEWELRY_ALL_UNEQUIP::kAccepted) return;
    // Goes through every slot, as the message names no jewels; the screen refreshes once, after
    // the last.
    for (int slot = 0; slot < Hero::kSlots; ++slot) _wearJewel(msg.heroId, slot, 0);
    RefreshSlotsScreen();
}

void Player::Server_RespJewelryStrengh(const MSG_RESP_JEWELRY_STRENGH& msg) {
    if (msg.result != MSG_RESP_JEWELRY_STRENGH::kAccepted) return;
    const int heroId = msg.heroId;
    const int jewelId = msg.newJewelId;
    HeroJewelry* slots = Find(m_jewelry->heroes, heroId);
    // The slot is that of the new jewel. A hero without a record is passed over, but the bag
    // screen is still told of the result.
    if (const std::optional<int> slot = SlotOf(jewelId); slot && slots) {
        slots->jewelIds[*slot] = jewelId;
        if (Hero* hero = GetHeroById(heroId)) hero->InlayJewelryBId(*slot, jewelId);
        // Swaps the pair where it stands, so the order of the worn list does not change.
        std::ranges::replace(m_jewelry->worn, BindJewelryInfo{msg.oldJewelId, heroId},
                             BindJewelryInfo{jewelId, heroId});
    }
    RefreshBagScreen(HeroEquipmentFrame::ERefrshType::Strengthened, {heroId, jewelId, msg.oldJewelId});
}

void Player::_rebuildWornJewels() {
    m_jewelry->worn.clear();
    for (const auto& [heroId, slots] : m_jewelry->heroes) {
        for (const uint32_t jewelId : slots.jewelIds) {
            if (jewelId != 0) m_jewelry->worn.push_back({static_cast<int>(jewelId), heroId});
        }
    }
    // Goes over all heroes, not just those with a record, so that a hero missing from the new list
    // loses the jewels it had before.
    for (const auto& [heroId, hero] : m_heroes) {
        const HeroJewelry* slots = GetHeroJewelry(static_cast<int>(heroId));
        hero->SetJewelryInfo(slots ? slots->jewelIds : Hero::Jewelrys{});
    }
}

void Player::Server_RespHeroEquip(const MSG_RESP_HERO_EQUIP& msg) {
    const auto entries = Received(msg, msg.heroes, msg.count);
    if (const int64_t owner = msg.userId; owner != GetUserId()) {
        // Creates the list for an opponent not seen before. Later batches append to it until a
        // first one starts it again.
        std::vector<HeroJewelry>& theirs = m_jewelry->opponents[owner];
        if (msg.isFirst) theirs.clear();
        std::ranges::transform(entries, std::back_inserter(theirs), FromWire);
        return;
    }
    // Between the first and last batch the map is only partly filled, and the worn list and the
    // Hero objects still show the old state.
    if (msg.isFirst) m_jewelry->heroes.clear();
    for (const HeroJewelryEntry& entry : entries) m_jewelry->heroes[entry.heroId] = FromWire(entry);
    if (msg.isLast) _rebuildWornJewels();
}

// Unlike Server_RespHeroEquip this carries a whole list in one message, so the old one is cleared
// each time. The player's own jewels are left alone.
void Player::Server_RespBattleHeroEquip(const MSG_RESP_BATTLE_HERO_EQUIP& msg) {
    const int64_t owner = msg.userId;
    if (owner == GetUserId()) return;
    std::vector<HeroJewelry>& theirs = m_jewelry->opponents[owner];
    theirs.clear();
    std::ranges::transform(Received(msg, msg.heroes, msg.count), std::back_inserter(theirs), FromWire);
}
