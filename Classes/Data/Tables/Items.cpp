// Items, bag slots and the crystal shop.
#include "App/Format.h"
#include "Data/StaticTables.h"
#include "Model/CItemMgr.h"

namespace {

// In the order of JewelryProperty.
constexpr std::array<TextId, 7> kBonusNames = {1006, 60202, 34570, 34571, 34572, 34574, 34573};

T_ItemInfo ReadItem(const TableRow& row, uint8_t kind) {
    T_ItemInfo item{.TypeId = kind};
    if (row.has("ItemType")) item.ItemType = static_cast<uint16_t>(row.number("ItemType"));
    item.Id = row["Id"];
    item.NameId = row["NameId"];
    item.TextId = row["TextId"];
    item.TextId2 = row["TextId2"];
    item.Icon = row.text("Icon");
    item.Quality = row["Quality"];
    item.Data = row["Data"];
    item.GiftId = row["GiftId"];
    item.StackNum = row["StackNum"];
    item.Only = row["Only"];
    item.shop_unsing_limit = row["shop_unsing_limit"];
    item.SellType = row["SellType"];
    item.SellValue = row["SellValue"];
    item.ShopNum = row["ShopNum"];
    item.ShopValue = row["ShopValue"];
    item.WaterShopValue = row["WaterShopValue"];
    item.WaterShopNum = row["WaterShopNum"];
    item.WaterShopScore = row["WaterShopScore"];
    return item;
}

std::string DescribeBonuses(const T_EquipmentProperty& jewel) {
    std::string lines;
    for (const auto& [kind, value] : jewel.Properties) {
        const char* pattern = kind == JewelryProperty::Hit_DMG ? "%s+%d" : "%s+%d\n";
        lines += Format(pattern, GetTextInfo(kBonusNames[static_cast<size_t>(kind)]), value);
    }
    return lines;
}

}  // namespace

std::string T_ItemInfo::GetIcon() const {
    switch (TypeId) {
        case kItemKindRune: return Format("icon/Posy/%s.png", Icon);
        case kItemKindJewel: return Format("icon/equip/%s.png", Icon);
        default: return Format("icon/bag/%s.png", Icon);
    }
}

std::string T_ItemInfo::GetText() const {
    if (TypeId != kItemKindJewel) return GetTextInfo(TextId);
    const T_EquipmentProperty* jewel = StaticDB::Instance()->GetEquipmentProperty(Id);
    return jewel ? DescribeBonuses(*jewel) : "";
}

bool StaticDB::_loadItemInfo(TiXmlDocument* document) {
    const TableRow root(document);
    m_tables->itemSettings = {root["CashCost1"], root["CashCost2"]};
    for (const TableRow& group : root.rows()) {
        const uint8_t kind = group["TypeId"];
        for (const TableRow& row : group.rows()) {
            if (kind == kItemKindBagSlot) {
                m_tables->bagGrids.push_back({row["Id"], kind, row["Name"], row["CostCash"]});
                CItemMgr::Instance()->AddItemGridInfo(&m_tables->bagGrids.back());
            } else if (kind <= kItemKindLast && kind != kItemKindJewel) {  // jewels come from their own table
                m_tables->items.try_emplace(row.number("Id"), ReadItem(row, kind));
            }
        }
    }
    return true;
}

const T_ItemInfo* StaticDB::GetItemDBInfo(uint16_t id) const {
    return Find(m_tables->items, id);
}

const std::map<uint16_t, T_ItemInfo>& StaticDB::GetItems() const {
    return m_tables->items;
}

const T_ItemSettings& StaticDB::GetItemSettings() const {
    return m_tables->itemSettings;
}

bool StaticDB::_loadWaterShopLvInfo(TiXmlDocument* document) {
    m_tables->crystalShopLevels.clear();
    for (const TableRow& row : TableRow(document).rows())
        if (row.has("id")) m_tables->crystalShopLevels.push_back({row["id"], row["grid"]});
    return true;
}

const std::vector<T_WaterShopLv>& StaticDB::GetCrystalShopLevels() const {
    return m_tables->crystalShopLevels;
}

int StaticDB::GetNextUnlockCrystalShopLevel(int level) const {
    const auto* next = FirstWhere(GetCrystalShopLevels(), [&](const T_WaterShopLv& row) { return row.id > level; });
    return next ? next->id : -1;
}
