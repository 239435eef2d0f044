// Runes, jewels, the forge and hallows.
#include "App/Format.h"
#include "Data/StaticTables.h"

namespace {

// Indexed by quality minus 1, so the list covers qualities 1 to 5.
constexpr std::array kMeltingEssence = {15000, 30000, 60000, 80000, 100000};
constexpr uint16_t kJewelStack = 999;

// Ties a bonus kind to its attribute in the file and its field in the record, so that ReadJewel
// can treat them in one loop. A new bonus needs one row here; the order of the rows becomes the
// order of Properties.
constexpr struct {
    JewelryProperty kind;
    const char* attribute;
    int32_t T_EquipmentProperty::*field;
} kJewelBonuses[] = {
    {JewelryProperty::Attack, "Attack", &T_EquipmentProperty::Attack},
    {JewelryProperty::HP, "HP", &T_EquipmentProperty::HP},
    {JewelryProperty::Roquet, "Roquet", &T_EquipmentProperty::Roquet},
    {JewelryProperty::Dodge, "Dodge", &T_EquipmentProperty::Dodge},
    {JewelryProperty::Crit, "Crit", &T_EquipmentProperty::Crit},
    {JewelryProperty::Tenacity, "Tenacity", &T_EquipmentProperty::Tenacity},
    {JewelryProperty::Hit_DMG, "Hit_DMG", &T_EquipmentProperty::Hit_DMG},
};

// Position and number come from the group and the icon from the group's row, not from the level's
// own. The level keeps the address of the group, so the group passed in must be the stored one and
// must stay where it is.
T_EquipmentLvlInfo ReadRuneLevel(const TableRow& row, const T_EquipmentInfo& group, int icon) {
    T_EquipmentLvlInfo level{
        .GroupNumber = group.GroupNumber, .Position = group.Position, .Icon = icon, .Group = &group};
    level.Id = row["Id"];
    level.Lvl = row["Lvl"];
    level.SkillId = row["SkillId"];
    level.Attack = row["Attack"];
    level.Hp = row["Hp"];
    level.Def = row["Def"];
    level.Essence = row["Essence"];
    level.TxtID = row["TxtID"];
    return level;
}

T_EquipmentProperty ReadJewel(const TableRow& row) {
    T_EquipmentProperty jewel;
    jewel.JewelryID = row["JewelryID"];
    jewel.NextlevelID = row["NextlevelID"];
    jewel.NameID = row["NameID"];
    jewel.Icon = row.text("Icon");
    jewel.Equip = row["Equip"];
    jewel.Enhancedlevel = row["Enhancedlevel"];
    jewel.Quality = row["Quality"];
    jewel.Consume = row["Consume"];
    jewel.Sell = row["Sell"];
    jewel.Sellbluecrystal = row["Sellbluecrystal"];
    jewel.Describe = row["Describe"];
    jewel.Skill = row["Skill"];
    jewel.Skill_Lv = row["Skill_Lv"];
    for (const auto& [kind, attribute, field] : kJewelBonuses) {
        // The field is written whether or not the attribute is there, while the list below takes
        // just the attributes the row has. A bonus written as 0 therefore still gets an entry in
        // Properties, and a missing one doesn't.
        jewel.*field = row[attribute];
        if (row.has(attribute)) jewel.Properties.push_back({kind, row[attribute]});
    }
    return jewel;
}

// Lets a jewel be looked up among ordinary items. Item ids are 16 bits wide, so a jewel id has to
// fit in 65535 to keep its value.
T_ItemInfo AsItem(const T_EquipmentProperty& jewel) {
    return {.NameId = jewel.NameID,
            .Id = static_cast<uint16_t>(jewel.JewelryID),
            .StackNum = kJewelStack,
            .TypeId = kItemKindJewel,
            .Quality = jewel.Quality,
            .Icon = jewel.Icon};
}

// The level number is its place in the file, handed in by ReadHallow, since it isn't read from the
// row. The address of the hallow is kept, as with runes.
HallowEquipment ReadHallowLevel(const TableRow& row, const T_Hallow& hallow, uint8_t number) {
    HallowEquipment level{.Level = number, .Hallow = &hallow};
    level.Id = row["Id"];
    level.NextId = row["NextId"];
    level.Merit = row["Merit"];
    level.BattlePower = row["BattlePower"];
    level.Desc = row["Desc"];
    for (const int skill : row.numbers("SkillId")) level.SkillId.push_back(skill);
    return level;
}

// Fills the hallow in place instead of returning one, because its levels store its address; a
// returned copy would leave them pointing at another object.
void ReadHallow(const TableRow& row, T_Hallow& hallow) {
    hallow.Id = row["Id"];
    hallow.MaxEquippedNumber = row["MaxEquippedNumber"];
    hallow.UnlockId = row["UnlockId"];
    hallow.UnlockNumber = row["UnlockNumber"];
    hallow.NameId = row["NameId"];
    hallow.openDesc = row["openDesc"];
    hallow.Icon = row.text("Icon");
    hallow.UIIcon = row.text("UIIcon");
    // Raised before use, so the first level is number 1.
    uint8_t number = 0;
    for (const TableRow& level : row.rows())
        hallow.Equipments[level.number("Id")] = ReadHallowLevel(level, hallow, ++number);
}

}  // namespace

// An Icon of "a12" gives "icon/equip/a12.png".
std::string T_EquipmentProperty::GetIcon() const {
    return Format("icon/equip/%s.png", Icon);
}

bool StaticDB::_loadEquipmentInfo(TiXmlDocument* document) {
    uint8_t number = 0;
    for (const TableRow& row : TableRow(document).rows()) {
        // The group goes into the table before its levels are read, so that the address they keep
        // is that of the stored group and not of a temporary. The number is raised first, which
        // makes groups count from 1 in file order.
        T_EquipmentInfo& group =
            m_tables->runeGroups.emplace_back(T_EquipmentInfo{row["Position"], ++number, row["NameID"]});
        for (const TableRow& level : row.rows()) group.Levels.push_back(ReadRuneLevel(level, group, row["Icon"]));
    }
    return true;
}

const T_EquipmentLvlInfo* StaticDB::GetEquipmentLvlInfo(uint16_t itemId) {
    _initData(Table::Equipment);
    // Id 0 stands for no item and is answered without a search.
    if (itemId == 0) return nullptr;
    for (const T_EquipmentInfo& group : m_tables->runeGroups)
        if (const auto* level = FirstWith(group.Levels, &T_EquipmentLvlInfo::Id, itemId)) return level;
    return nullptr;
}

// Looks among the runes alone, so a consumed item of another kind isn't found here.
const T_EquipmentLvlInfo* StaticDB::GetConsumeItemInfo(uint16_t itemId) {
    return GetEquipmentLvlInfo(itemId);
}

bool StaticDB::_loadInscriptionLvlInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows())
        m_tables->inscriptions.push_back(
            {row["Lvl"], row["Attack"], row["Hp"], row["Crystal"], row["Essence"], row["LvlMax"], row["StarNeed"]});
    return true;
}

// Finds the row by its place and not by its Lvl attribute: level 1 is the first row read. The file
// must list the levels in order from 1 without gaps.
const T_InscriptionLvlInfo* StaticDB::GetInscriptionLvlInfo(uint8_t level) {
    _initData(Table::Inscription);
    return AtIndex(m_tables->inscriptions, level - 1);
}

const T_InscriptionLvlInfo* StaticDB::GetPosyLevelInfo(uint8_t level) {
    return GetInscriptionLvlInfo(level);
}

// The match on LvlMax is exact. If several inscription levels share the same LvlMax the first one
// read is returned, and a rune level between two limits finds none.
const T_InscriptionLvlInfo* StaticDB::GetInscriptionLvlInfoByLvlMax(uint8_t runeLevel) {
    _initData(Table::Inscription);
    return FirstWith(m_tables->inscriptions, &T_InscriptionLvlInfo::LvlMax, runeLevel);
}

// Out-of-range qualities take the nearest end: 3 gives 60000, 0 gives 15000 and 9 gives 100000.
int StaticDB::GetHeroPosyMeltingBlueEssence(int quality) const {
    return kMeltingEssence[std::clamp<int>(quality, 1, kMeltingEssence.size()) - 1];
}

bool StaticDB::_loadJewelryPropertiesInfo(TiXmlDocument* document) {
    m_tables->jewels.clear();
    for (const TableRow& row : TableRow(document).rows()) {
        const T_EquipmentProperty jewel = ReadJewel(row);
        m_tables->jewels[jewel.JewelryID] = jewel;
        const T_ItemInfo item = AsItem(jewel);
        // An item already held under this id is kept, so a jewel doesn't overwrite it; the jewel
        // table itself takes the last row for an id.
        m_tables->items.try_emplace(item.Id, item);
    }
    return true;
}

const T_EquipmentProperty* StaticDB::GetEquipmentProperty(uint32_t jewelId) const {
    return Find(m_tables->jewels, jewelId);
}

const T_EquipmentProperty* StaticDB::GetJewelryConfig(uint32_t jewelId) const {
    return GetEquipmentProperty(jewelId);
}

bool StaticDB::_loadJewelryExtractionInfo(TiXmlDocument* document) {
    const TableRow root(document);
    // The values are matched to the fields by position, so their order must follow the declaration
    // of T_ForgeSettings.
    m_tables->forgeSettings = {root["mingrid"], root["maxgrid"], root["Unlock"], root["Armor"],
                               root["Helmet"],  root["Bracers"], root["shoes"]};
    m_tables->forgeWorkers.clear();
    for (const TableRow& row : root.rows())
        m_tables->forgeWorkers.push_back({row["ID"], row["NameID"], row.text("Face"), row["Consume"], row["Diamond"]});
    return true;
}

const T_ForgeSettings& StaticDB::GetForgeSettings() const {
    return m_tables->forgeSettings;
}

// The index is the worker's place in the file, not its ID; the last valid one comes from
// GetMaxForgeWorkerIndex.
const T_EquipmentExtraction* StaticDB::GetEquipmentExtraction(int index) const {
    return AtIndex(m_tables->forgeWorkers, index);
}

// Gives -1 when there are no workers. The signed size makes that possible, where an unsigned one
// would wrap around.
int StaticDB::GetMaxForgeWorkerIndex() const {
    return std::ssize(m_tables->forgeWorkers) - 1;
}

bool StaticDB::_loadDebrisExchangeInfo(TiXmlDocument* document) {
    m_tables->debrisExchanges.clear();
    for (const TableRow& row : TableRow(document).rows())
        m_tables->debrisExchanges.push_back({row["JewelryID"], row["Num"]});
    return true;
}

// Valid indices for GetDebrisExchange run from 0 to one less than this.
int StaticDB::GetDebrisExchangeCount() const {
    return m_tables->debrisExchanges.size();
}

const T_DebrisExchange* StaticDB::GetDebrisExchange(int index) const {
    return AtIndex(m_tables->debrisExchanges, index);
}

bool StaticDB::_loadHallowInfo(TiXmlDocument* document) {
    // The map creates the entry first and ReadHallow fills it there. Entries of a std::map don't
    // move when others are added, so the addresses stored in the levels stay valid.
    for (const TableRow& row : TableRow(document).rows()) ReadHallow(row, m_tables->hallows[row.number("Id")]);
    return true;
}

const std::map<uint8_t, T_Hallow>& StaticDB::GetHallows() const {
    return m_tables->hallows;
}

const T_Hallow* StaticDB::GetHallowInfoByID(uint8_t id) const {
    return Find(GetHallows(), id);
}

// Walks the hallows in id order and asks whether one of their levels has this id. Level ids must
// therefore be unique across hallows, or the hallow with the lowest id wins.
const T_Hallow* StaticDB::GetHallowInfoByEqpt(uint8_t equipmentId) const {
    return FirstValueWhere(GetHallows(),
                           [&](const T_Hallow& hallow) { return hallow.Equipments.contains(equipmentId); });
}

// Two steps, as the levels are stored inside their hallow: first the owner, then the level in it.
// Null when no hallow holds the id.
const HallowEquipment* StaticDB::GetHallowEqptInfo(uint8_t equipmentId) const {
    const T_Hallow* hallow = GetHallowInfoByEqpt(equipmentId);
    return hallow ? Find(hallow->Equipments, equipmentId) : nullptr;
}
