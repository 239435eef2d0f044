// The soldier, spell and skill tables.
#include "App/TextUtil.h"
#include "Data/CPublic.h"
#include "Data/StaticTables.h"

namespace {

// One for each bit of the 16-bit mask that ReadDispelMask returns. Raising it needs a wider mask
// and a wider DispelEffect field.
constexpr int kDispelKinds = 16;

T_SoldierLvlInfo ReadSoldierLevel(const TableRow& row) {
    T_SoldierLvlInfo level;
    level.Lvl = row["Lvl"];
    level.BuildTime = row["BuildTime"];
    level.BuildCrystal = row["BuildCrystal"];
    level.UpgradeTime = row["UpgradeTime"];
    level.UpgradeMoney = row["UpgradeMoney"];
    level.TextId = row["TextId"];
    level.donate_Value = row["donate_Value"];
    level.Attack = row["Attack"];
    level.HP = row["HP"];
    ReadRatings(row, level);
    return level;
}

T_SoldierInfo ReadSoldier(const TableRow& row) {
    T_SoldierInfo soldier;
    soldier.NameId = row["NameId"];
    soldier.Id = row["Id"];
    soldier.Space = row["Space"];
    soldier.Range = row["Range"];
    soldier.Attack_Type = row["Attack_Type"];
    soldier.Defense_Type = row["Defense_Type"];
    soldier.Attack_Favorite = row["Attack_Favorite"];
    soldier.Attack_Target = row["Attack_Target"];
    soldier.Damage_Reduce = row["Damage_Reduce"];
    soldier.Range_Target = row["Range_Target"];
    soldier.Move_Type = row["Move_Type"];
    soldier.Icon_s = row.text("Icon_s");
    soldier.Icon = row.text("Icon");
    soldier.Death_Sound = row["Death_Sound"];
    soldier.Attack_Sound = row["Attack_Sound"];
    soldier.Hit_Sound = row["Hit_Sound"];
    soldier.Birth_Sound = row["Birth_Sound"];
    soldier.Move_Speed = row["Move_Speed"];
    soldier.Attack_Speed = row["Attack_Speed"];
    for (const std::vector<int>& need : row.tuples("NeedLvl")) {
        // An entry with a single number ends the list instead of being skipped: "1,2;3;4,5" keeps
        // just {1,2}.
        if (need.size() < 2) break;
        soldier.NeedLvl.push_back({need[0], need[1]});
    }
    for (const TableRow& level : row.rows()) soldier.Levels.push_back(ReadSoldierLevel(level));
    // Taken after the loop, so that it agrees with Levels. Code that adds levels later has to
    // update both.
    soldier.LevelCount = soldier.Levels.size();
    return soldier;
}

// Reads from a spell that is still being built: its SkillID must already be set, and the number of
// levels stored so far becomes this level's Index, starting at 0. The level's own SkillID comes
// from its row and is separate from MagicId.
T_MagicLvlInfo ReadMagicLevel(const TableRow& row, const T_MagicInfo& magic) {
    T_MagicLvlInfo level;
    level.MagicId = magic.SkillID;
    level.Index = magic.Levels.size();
    level.UpgradeBuildLevel = row["UpgradeBuildLevel"];
    level.Gold = row["Gold"];
    level.UpgradeTime = row["UpgradeTime"];
    level.UpgradeGold = row["UpgradeGold"];
    level.Invincible = row["Invincible"];
    level.NameID = row["NameID"];
    level.TextId = row["TextId"];
    level.Assault = row.decimal("Assault");
    level.RestorationBlood = row.decimal("RestorationBlood");
    level.BuildAssault = row.decimal("BuildAssault");
    level.Range = row["Range"];
    level.FixedAssault = row["FixedAssault"];
    level.FixedBuildAssault = row["FixedBuildAssault"];
    level.FixedBlood = row["FixedBlood"];
    level.AddSpeed = row.decimal("AddSpeed");
    level.AddMove = row.decimal("AddMove");
    level.AddAttack = row.decimal("AddAttack");
    level.ReduceAttack = row.decimal("ReduceAttack");
    level.ReduceBlood = row.decimal("ReduceBlood");
    level.MagicTime = row["MagicTime"];
    level.EffectTime = row["EffectTime"];
    level.DOT = row.decimal("DOT");
    level.ResurrectionNum = row["ResurrectionNum"];
    level.Num = row["Num"];
    level.SkillID = row["SkillID"];
    return level;
}

T_MagicInfo ReadMagic(const TableRow& row) {
    T_MagicInfo magic;
    magic.SkillID = row["SkillID"];
    magic.BuildLevel = row["BuildLevel"];
    magic.Coexist = row["Coexist"];
    magic.CoexistCD = row["CoexistCD"];
    magic.BroadcastID = row["BroadcastID"];
    magic.SoundID = row["SoundID"];
    magic.ImageIcon = row.text("ImageIcon");
    // Just the value 1 hides the spell; an absent attribute or another number leaves it shown.
    magic.Hide = row.number("Hide") == 1;
    magic.Display = row.numbers("Display");
    // The level is read before push_back grows the list, which is what makes the first Index 0 and
    // not 1.
    for (const TableRow& level : row.rows()) magic.Levels.push_back(ReadMagicLevel(level, magic));
    magic.LevelCount = magic.Levels.size();
    return magic;
}

// An empty piece ends the list.
std::vector<int> ReadBufferList(const TableRow& row, const char* attribute) {
    // "5,,7" gives just 5. The limit of kMaxBuffers matters to ReadBuffers, which copies the
    // result into the skill's own buffer slots without a further check of the length.
    std::vector<int> list;
    for (const std::string& piece : SplitStdString(row.text(attribute), ",")) {
        if (piece.empty() || list.size() == T_SkillInfo::kMaxBuffers) break;
        list.push_back(ToInt(piece));
    }
    return list;
}

// Kind k sets bit k - 1, so "1,3" gives 1 + 4 = 5 and kind 16 sets the top bit. A repeated kind
// changes nothing, and numbers outside 1 to 16 are ignored, which also keeps the shift from going
// negative.
uint16_t ReadDispelMask(const TableRow& row) {
    std::vector<int16_t> kinds;
    CPublic::GetShortValue(kinds, row.text("DispelEffect"));
    uint16_t mask = 0;
    for (const int kind : kinds)
        if (kind >= 1 && kind <= kDispelKinds) mask |= 1 << (kind - 1);
    return mask;
}

void ReadBuffers(const TableRow& row, T_SkillInfo& skill) {
    const std::vector<int> types = ReadBufferList(row, "BufferType");
    std::vector<int> values = ReadBufferList(row, "BufferValue");
    // A short value list is filled up with its last value: types "4,7,9" with values "10,20"
    // become 10, 20, 20. An empty list has no last value, so it is left alone and the skill keeps
    // its initial values. Since both lists are capped, the padding cannot pass the cap either.
    if (!values.empty() && values.size() < types.size()) values.resize(types.size(), values.back());
    // Slots beyond the end of the list keep what T_SkillInfo was created with.
    std::ranges::copy(types, skill.BufferType.begin());
    std::ranges::copy(values, skill.BufferValue.begin());
    skill.LastTime = row["LastTime"];
    skill.HeartbeatTime = row["HeartbeatTime"];
    skill.BufferAppend = row["BufferAppend"];
    skill.BufferRepeat = row["BufferRepeat"];
    skill.BufferEffect = row["BufferEffect"];
    skill.FortBuff = row["FortBuff"];
    skill.DispelEffect = ReadDispelMask(row);
}

void ReadCasting(const TableRow& row, T_SkillInfo& skill) {
    skill.Condition = row["Condition"];
    skill.Chance = row["Chance"];
    skill.Cast_Times = row["Cast_Times"];
    skill.Cast_cooldownTime = row["Cast_cooldownTime"];
    skill.Cast_Type = row["Cast_Type"];
    skill.cast_distance = row["cast_distance"];
    skill.Cast_Range = row["Cast_Range"];
    skill.Cast_MaxEffectNum = row["Cast_MaxEffectNum"];
    skill.Cast_MaxNumber = row["Cast_MaxNumber"];
    skill.Azimuth = row["Azimuth"];
    skill.Speed = row["Speed"];
    skill.MagicLastTime = row["MagicLastTime"];
    skill.MagicHeartbeatTime = row["MagicHeartbeatTime"];
    skill.MagicChance = row["MagicChance"];
    skill.Target_Type = row["Target_Type"];
    skill.GameObjectType = row["GameObjectType"];
    skill.Attack_Favorite = row["Attack_Favorite"];
    skill.Attack_Target = row["Attack_Target"];
}

T_SkillInfo ReadSkill(const TableRow& row) {
    T_SkillInfo skill;
    skill.Id = row["Id"];
    skill.Lvl = row["Lvl"];
    skill.Mark = row["Mark"];
    skill.Action = row["Action"];
    skill.NameId = row["NameId"];
    skill.TextId = row["TextId"];
    skill.Icon = row.text("Icon");
    skill.FormulaID = row["FormulaID"];
    skill.DamageValue = row["DamageValue"];
    skill.Enhance = row["Enhance"];
    skill.Transfer = row["Transfer"];
    skill.Suck = row["Suck"];
    skill.Trigger = row["Trigger"];
    ReadCasting(row, skill);
    ReadBuffers(row, skill);
    return skill;
}

}  // namespace

bool StaticDB::_loadSoldierInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) {
        const T_SoldierInfo soldier = ReadSoldier(row);
        // The first row with an id wins; a later duplicate is read and then dropped.
        m_tables->soldiers.try_emplace(soldier.Id, soldier);
    }
    return true;
}

bool StaticDB::_loadMagicInfo(TiXmlDocument* document) {
    for (const TableRow& row : TableRow(document).rows()) {
        const T_MagicInfo magic = ReadMagic(row);
        // The last row with an id wins. The record keeps its address, but its Levels are replaced,
        // so pointers to the old levels do not survive a duplicate.
        m_tables->magics[magic.SkillID] = magic;
    }
    return true;
}

// Fills three things from one file: the digits on the root element, the skills, and the index over
// them. The index comes last because it stores the addresses of records that are already in the
// map.
bool StaticDB::_loadSkillInfo(TiXmlDocument* document) {
    const TableRow root(document);
    const std::string digits = root.text("BufferAppend");
    // Each character of the string is the value for the buffer type at its position: "0120" gives
    // 1 for type 1, 2 for type 2 and 0 for the rest. Characters past the 32nd are not read.
    for (size_t i = 0; i < m_tables->bufferAppend.size(); ++i)
        m_tables->bufferAppend[i] = i < digits.size() ? ToInt(digits.substr(i, 1)) : 0;

    for (const TableRow& row : root.rows()) m_tables->skills.try_emplace(row.number("Id"), ReadSkill(row));
    // Must loop by reference: a copied skill would leave the index pointing at a temporary.
    for (const auto& [id, skill] : m_tables->skills)
        m_tables->skillsByMarkAndLevel.try_emplace({skill.Mark, skill.Lvl}, &skill);
    return true;
}

// The result of _initData is not looked at, so after a failed load the caller gets the map as it
// stands, possibly empty. Lookups by id go through here and thus ask for the table too.
const std::map<uint16_t, T_SoldierInfo>& StaticDB::GetSoldiers() {
    _initData(Table::Soldier);
    return m_tables->soldiers;
}

const T_SoldierInfo* StaticDB::GetSoldierInfo(uint16_t id) {
    return Find(GetSoldiers(), id);
}

const T_SoldierLvlInfo* StaticDB::GetSoldierLvlInfo(uint8_t id, uint8_t level) {
    return LevelOf(GetSoldierInfo(id), level);
}

const std::map<uint16_t, T_MagicInfo>& StaticDB::GetMagics() {
    _initData(Table::Magic);
    return m_tables->magics;
}

const T_MagicInfo* StaticDB::GetMagicInfo(uint16_t id) {
    return Find(GetMagics(), id);
}

const T_MagicLvlInfo* StaticDB::GetMagicLvlInfo(uint8_t id, uint8_t level) {
    return LevelOf(GetMagicInfo(id), level);
}

const std::map<uint16_t, T_SkillInfo>& StaticDB::GetSkills() {
    _initData(Table::Skill);
    return m_tables->skills;
}

const T_SkillInfo* StaticDB::GetSkillInfo(uint16_t id) {
    return Find(GetSkills(), id);
}

// Picked by the second argument: GetSkillInfo(12) looks for id 12, GetSkillInfo(12, 3) for mark 12
// at level 3. It asks for the table itself, since it reads the index without passing through
// GetSkills(). Null when no skill has that pair.
const T_SkillInfo* StaticDB::GetSkillInfo(uint16_t mark, uint8_t level) {
    _initData(Table::Skill);
    return ValueOr(m_tables->skillsByMarkAndLevel, {mark, level}, nullptr);
}

// Being const, it does not load the skill table. Until that has been loaded, for instance through
// GetSkills(), each type gives 0, as do types from 32 up.
uint8_t StaticDB::GetBufferAppend(uint8_t bufferType) const {
    return bufferType < m_tables->bufferAppend.size() ? m_tables->bufferAppend[bufferType] : 0;
}
