// The records that the game controller fetches from the web services.
#include "Data/StaticTables.h"

// A product with the same Id is replaced whole, including a name given by SetProductName.
void StaticDB::AddCashShopInfo(const T_CashShopInfo& product) {
    m_lasting->products[product.Id] = product;
}

const T_CashShopInfo* StaticDB::GetCashShopInfo(int id) const {
    return Find(m_lasting->products, id);
}

void StaticDB::RemoveCashShopInfo(int id) {
    m_lasting->products.erase(id);
}

void StaticDB::ClearCashShopInfo() {
    m_lasting->products.clear();
}

// Works only on a product already added; an unknown id is ignored.
void StaticDB::SetProductName(int id, const std::string& name) {
    if (T_CashShopInfo* product = Find(m_lasting->products, id)) product->Name = name;
}

void StaticDB::AddActivityInfo(const T_ActivityInfo& activity) {
    m_lasting->activities[activity.Key] = activity;
}

const T_ActivityInfo* StaticDB::GetActivityInfo(int key) const {
    return Find(m_lasting->activities, key);
}

void StaticDB::ClearActivityInfo() {
    m_lasting->activities.clear();
}

void StaticDB::AddActivityInfoEx(const T_ActivityInfoEx& activity) {
    m_lasting->activitiesEx[activity.Key] = activity;
}

const T_ActivityInfoEx* StaticDB::GetActivityInfoEx(int key) const {
    return Find(m_lasting->activitiesEx, key);
}

void StaticDB::ClearActivityInfoEx() {
    m_lasting->activitiesEx.clear();
}

void StaticDB::AddGiftBagInfo(const T_GiftBagInfo& offer) {
    m_lasting->giftBags.push_back(offer);
}

// The offer that arrived first among those still held. Adding or removing an offer can leave an
// earlier result dangling, as the vector moves its elements.
const T_GiftBagInfo* StaticDB::GetCurGiftBagInfo() const {
    return AtIndex(m_lasting->giftBags, 0);
}

// Deletes by taking the offer out and letting the returned pointer destroy it at once.
bool StaticDB::DelGiftBagInfo(int id) {
    return GetGiftBagInfoById(id) != nullptr;
}

// Removes the offer as well as returning it, and the caller owns the result. Should two offers
// share an id, one call takes only the earlier.
std::unique_ptr<T_GiftBagInfo> StaticDB::GetGiftBagInfoById(int id) {
    std::vector<T_GiftBagInfo>& offers = m_lasting->giftBags;
    const auto found = std::ranges::find(offers, id, &T_GiftBagInfo::Id);
    if (found == offers.end()) return nullptr;
    // Moved out before the erase, which invalidates found.
    auto offer = std::make_unique<T_GiftBagInfo>(std::move(*found));
    offers.erase(found);
    return offer;
}

void StaticDB::ClearGiftBagData() {
    m_lasting->giftBags.clear();
}
