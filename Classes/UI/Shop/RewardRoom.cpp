/*
 * Decides whether a set of rewards can be taken before its claim is sent. checkEnoughBag stops at
 * the first obstacle and names it by a code, which getOpenErrorTip turns into a toast's text;
 * hasBuilding is a separate gate to pass beforehand.
 */
#include "Data/Records/Building.h"
#include "UI/Shop/RewardRoom.h"

#include <map>

#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr uint16_t kGemsItem = 3001;  // gems are no item of the bag
constexpr int kEquipmentGroup = 6;

const std::map<ERROR_MULT_OPENGIFT, TextId> kTips{
    {ERROR_MULT_OPENGIFT::HeroSlotsFull, 34617}, {ERROR_MULT_OPENGIFT::BagFull, 34616},
    {ERROR_MULT_OPENGIFT::StackFull, 34624},     {ERROR_MULT_OPENGIFT::BagAtLargest, 42058},
    {ERROR_MULT_OPENGIFT::EquipmentBagFull, 878},
};

}  // namespace

bool hasBuilding() {
    return PassOrRefuse(Way::ActivityRewards);
}

ERROR_MULT_OPENGIFT checkEnoughBag(const std::vector<ItemInfo>& items) {
    const Player& player = *GetMainPlayer();
    CItemMgr& bag = *CItemMgr::Instance();
    int bagRewards = 0;
    int equipmentRewards = 0;
    for (const ItemInfo& reward : items) {
        if (reward.itemId == kGemsItem) continue;
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(reward.itemId);
        if (!item) continue;  // what the tables do not know takes no room
        const bool equipment = item->TypeId == kEquipmentGroup;
        const JewelryInfo* jewel = equipment ? player.GetJewelryInfo(reward.itemId) : nullptr;
        // Equipment is counted from the player's jewelry, where a missing record means none held;
        // other items are counted from the bag.
        const int held = equipment ? (jewel ? jewel->count : 0) : bag.GetItemNumByID(reward.itemId);
        // With 95 held, 10 more and a stack of 99, the sum 105 refuses the whole set.
        if (held + reward.count > item->StackNum) return ERROR_MULT_OPENGIFT::StackFull;
        // A reward takes a slot of its own in this count even if the item is already held, so
        // three bag rewards need three empty slots.
        ++(equipment ? equipmentRewards : bagRewards);
    }
    if (bag.GetEmptyItemGridNum() < bagRewards)
        return bag.CanUnlockItemGrid() ? ERROR_MULT_OPENGIFT::BagFull : ERROR_MULT_OPENGIFT::BagAtLargest;
    if (player.GetJewelryGridNum() - player.GetJewelryInfoCount() < equipmentRewards)
        return ERROR_MULT_OPENGIFT::EquipmentBagFull;
    return ERROR_MULT_OPENGIFT::None;
}

TextId getOpenErrorTip(ERROR_MULT_OPENGIFT code) {
    const TextId* tip = Find(kTips, code);
    return tip ? *tip : TextId{0};
}
