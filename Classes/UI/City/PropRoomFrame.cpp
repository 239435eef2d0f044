/*
 * Runs the spell room: a main page with the bottles of held spells and the spells on sale, and a
 * page for a single spell and its upgrade. Show keeps the building in m_room and fills the lists;
 * tap handlers read the spell id from the control's tag and leave payment to PayAlertFrame. Update
 * rewrites the remaining time while an upgrade runs. m_shownId is the spell whose page is open, or
 * -1 on the main page. RecordUseMagic and FastMagicSupply work on the saved list of used spells,
 * so both call _checkUseRecords first.
 */
#include "UI/City/PropRoomFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Engine/UserDefault.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kRoomFull{6};
constexpr TextId kNoTime{24};
constexpr TextId kSlotNeedsLevel{190};
constexpr TextId kUpgradeTime{1004};
constexpr TextId kTitle{10012};
constexpr TextId kBottleNeedsLevel{31223};
constexpr TextId kAlreadyHeld{34017};
constexpr TextId kHeldTitle{34042};
constexpr TextId kWhereSpellsWait{172301};
constexpr TextId kLv{34071};
constexpr TextId kNothingToRestock{34376};
constexpr TextId kFree{34556};
constexpr TextId kNoRoom{40100};
constexpr TextId kOneGrowsAtATime{174270};
constexpr TextId kGrowing{174271};

// Base id by which RecordUseMagic and FastMagicSupply find the room, as they may run when no room
// has been shown.
constexpr uint16_t kPropRoomId = 12;
constexpr engine::Color3 kGoldText(255, 224, 128);
constexpr const char* kHeld = "CanvasMain.CanvasTop";
constexpr const char* kSpells = "CanvasMain.CanvasMagic.ListBoxMagicInfo";
constexpr const char* kInfo = "CanvasInfo.CanvsTop";
constexpr const char* kUpgrade = "CanvasInfo.CanvsTop.CanvasUpgrade";
constexpr const char* kBottle = "ui/res/magic/magic_bottle.png";
constexpr const char* kLockedBottle = "ui/res/magic/magic_bottle_lock.png";

// A fraction shows as a percent; a gain smaller than this is no gain.
constexpr double kNudge = 0.00001;
// On the scale of the stored fractions, so 0.005 is half a percentage point.
constexpr double kLeastGain = 0.005;

// The spells last used in battle outlast the game itself, as "owner:id,id,...", most recent first: a restock after the
// game starts again still knows what to bottle.
constexpr const char* kUseRecordsKey = "spell_use_records";

// Owner 0 with no spells also stands for saved text that cannot be read.
struct StoredUses {
    int64_t owner = 0;
    std::vector<int> spells;
};

// Reads the owner, then one number after each separator: "7:12,5" gives owner 7 with spells 12 and
// 5, and "7:" gives owner 7 with none. A wrong separator or a number that does not parse discards
// the whole record instead of keeping part of it.
StoredUses LoadUses() {
    const std::string saved = engine::UserDefault::instance().getString(kUseRecordsKey);
    const char* end = saved.data() + saved.size();
    StoredUses uses;
    auto read = std::from_chars(saved.data(), end, uses.owner);
    if (read.ec != std::errc() || read.ptr == end || *read.ptr != ':') return {};
    // Each spell follows the ':' or a ','.
    for (const char* at = read.ptr; at != end && at + 1 != end; at = read.ptr) {
        int spell = 0;
        read = std::from_chars(at + 1, end, spell);
        if (read.ec != std::errc() || (read.ptr != end && *read.ptr != ',')) return {};
        uses.spells.push_back(spell);
    }
    return uses;
}

// Writes the form that LoadUses reads, so the two must change together. The first id has no comma
// because the colon already stands before it.
void SaveUses(int64_t owner, const std::vector<int>& spells) {
    std::string saved = Format("%lld:", static_cast<long long>(owner));
    for (size_t i = 0; i < spells.size(); ++i) saved += Format(i == 0 ? "%d" : ",%d", spells[i]);
    engine::UserDefault::instance().setString(kUseRecordsKey, saved);
}

// A button inside a cell that takes taps of its own comes first.
D_Control* OverCell(D_Control* button) {
    if (button) button->SetEvtPriority(TouchPriority::kButton - 1);
    return button;
}

Player& Me() {
    return *GetMainPlayer();
}

const T_MagicInfo* MagicInfo(int magicId) {
    return StaticDB::Instance()->GetMagicInfo(static_cast<uint16_t>(magicId));
}

// The casts keep the low 8 bits, so both id and level have to stay at 255 or below.
const T_MagicLvlInfo* LevelRecord(int magicId, int level) {
    return StaticDB::Instance()->GetMagicLvlInfo(static_cast<uint8_t>(magicId), static_cast<uint8_t>(level));
}

// Goes by the player's present level of the spell, so prices and upgrade costs taken from it
// change as the spell grows. Callers check for null.
const T_MagicLvlInfo* LevelOf(int magicId) {
    return LevelRecord(magicId, Me().GetMagicLevel(magicId));
}

bool Held(int magicId) {
    return std::ranges::count(Me().GetSpellState().props, magicId) > 0;
}

int Upgrading() {
    return Me().GetUpgradeMagicId();
}

// Drops the fraction of a second: 59.9 is formatted as 59.
std::string TimeText(double seconds) {
    return FormateTime(static_cast<int64_t>(seconds), E_FormateTimeType::Second);
}

// One line of a spell's page. With percent set, value returns a fraction, so 0.25 means 25%.
struct PageRow {
    TextId name;
    bool percent;
    double (*value)(const T_MagicLvlInfo&);
};

// Turns a member pointer into a plain function. Fields of different number types thus share one
// signature and fit in the table below.
template <auto Field>
double Read(const T_MagicLvlInfo& level) {
    return static_cast<double>(level.*Field);
}

// By the row types of a spell's "Display" list.
const std::map<int, PageRow>& PageRows() {
    using L = T_MagicLvlInfo;
    // A type without an entry, such as 14, becomes an empty row in _showMagicInfo.
    static const std::map<int, PageRow> rows = {
        {1, {34022, false, Read<&L::FixedAssault>}},
        {2, {34021, true, Read<&L::Assault>}},
        {3, {34024, false, Read<&L::FixedBlood>}},
        {4, {34023, true, Read<&L::RestorationBlood>}},
        {5, {34028, false, Read<&L::FixedBuildAssault>}},
        {6, {34027, true, Read<&L::BuildAssault>}},
        {7, {34037, false, Read<&L::Invincible>}},
        {8, {34033, true, Read<&L::AddSpeed>}},
        {9, {34034, true, Read<&L::AddMove>}},
        {10, {34025, true, Read<&L::AddAttack>}},
        {11, {34030, true, Read<&L::ReduceBlood>}},
        {12, {34026, false, Read<&L::MagicTime>}},
        {13, {34032, true, Read<&L::ReduceAttack>}},
        {15, {34035, false, Read<&L::ResurrectionNum>}},
        {16, {34036, false, Read<&L::EffectTime>}},
        {17, {34031, true, Read<&L::DOT>}},
        {18, {34038, false, Read<&L::Num>}},
    };
    return rows;
}

std::string RowValue(const PageRow& row, const T_MagicLvlInfo& now, const T_MagicLvlInfo* next) {
    const double value = row.value(now);
    if (!row.percent) {
        // Whole values are cut before they are compared, so 1.2 growing to 1.8 shows as 1 with no
        // gain. A value of 100 that grows to 120 shows as "100 + 20".
        const int whole = static_cast<int>(value);
        const int then = next ? static_cast<int>(row.value(*next)) : whole;
        return then != whole ? Format("%d + %d", Grouped{whole}, Grouped{then - whole}) : Format("%d", Grouped{whole});
    }
    const double gain = next ? row.value(*next) - value : 0;
    // With 0.25 now and 0.30 next the row reads "25.0% + 5.0%"; with 0.252 next the gain is below
    // the limit and only "25.0%" is left. The nudge keeps a gain of half a point that is stored
    // slightly too low from being dropped.
    if (next && std::abs(gain + kNudge) >= kLeastGain)
        return Format("%0.1f%% + %0.1f%%", (value + kNudge) * 100, gain * 100);
    return Format("%0.1f%%", (value + kNudge) * 100);
}

}  // namespace

PropRoomFrame* g_pPropRoomFrame = nullptr;

PropRoomFrame* PropRoomFrame::Instance() {
    return GlobalFrame(g_pPropRoomFrame);
}

PropRoomFrame::PropRoomFrame() : FormBase("PropRoom.xml", {.centered = true, .mutex = true}) {}

// The shown room is forgotten when another player logs in, so the check comes before the room is remembered.
void PropRoomFrame::Show(Building* room) {
    _checkUseRecords();
    if (!room || room->GetLvl() == 0) return Toast(kNoRoom);
    m_room = room;
    // A frame already on screen only gets its lists refilled. The main page is chosen afterwards
    // in both cases, since a spell's page may still be up from before.
    IsShow() ? _initData() : Show();
    _showMainPage();
}

// The building may be gone while the frame still holds its pointer, so the pointer is checked with
// the object manager before use. The other methods go through here and must handle null.
Building* PropRoomFrame::_room() const {
    return m_room && GameObjectManager::Instance()->IsAlive(m_room) ? m_room : nullptr;
}

// Without a living room the level is 0, so a spell that needs level 1 or more counts as locked.
int PropRoomFrame::_roomLevel() const {
    const Building* room = _room();
    return room ? room->GetLvl() : 0;
}

// With no room to ask, the message names the kind kSpellRoom.
std::string PropRoomFrame::_needsRoomAt(int level) const {
    const Building* room = _room();
    return NeedsBuildingAt(room ? room->GetBaseID() : kSpellRoom, level);
}

// On a spell's page the back key leads to the main page and is reported as handled; on the main
// page the base class decides.
bool PropRoomFrame::onBackMenuClick() {
    const D_Control* info = ui().Find("CanvasInfo");
    if (info && info->isVisible()) {
        _backClickEvt();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// The records kept on this device belong to whoever used them; before a login nobody's are dropped.
void PropRoomFrame::_checkUseRecords() {
    const int64_t player = Me().GetUserId();
    if (player == m_owner) return;
    // Nothing of the former player carries over. The slot count stays at 1 until
    // _initCompleteMagic reads the real one.
    m_slots = 1;
    m_room = nullptr;
    m_owner = player;
    StoredUses stored = LoadUses();
    // If the device holds a list of player 7 and player 9 logs in, player 9 starts with an empty
    // list and the saved text becomes "9:".
    m_useRecords = stored.owner == player ? std::move(stored.spells) : std::vector<int>{};
    if (player != 0 && stored.owner != player) SaveUses(player, m_useRecords);
}

// ---- Set-up

void PropRoomFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &PropRoomFrame::_backClickEvt));
    OverShade(ui().In(kUpgrade).OnClick("UpgradeBtn", this, &PropRoomFrame::_upgradeClickEvt));
    OverShade(ui().In(kUpgrade).OnClick("FinishBtn", this, &PropRoomFrame::_finishClickEvt));
}

void PropRoomFrame::_setText() {
    FormBase::_setText();
    ui().In(kUpgrade).SetTextId("TimeLabelTip", kUpgradeTime);
    ui().In(kHeld).SetTextId("TipName", kHeldTitle);
    ui().SetTextId("CanvasMain.CanvasMagic.LabelHint", kWhereSpellsWait);
}

void PropRoomFrame::_initData() {
    _initMagicList();
    _initCompleteMagic();
}

// A partial refresh redraws only the bottles. The owner check comes before the room check because
// a change of player clears m_room. An open spell page is redrawn with -1, which keeps the same
// spell.
void PropRoomFrame::Refresh(bool fully) {
    if (!IsShow()) return;
    _checkUseRecords();
    if (!_room()) return;
    fully ? _initData() : _initCompleteMagic();
    const D_Control* info = ui().Find("CanvasInfo");
    if (info && info->isVisible()) _showMagicInfo(-1);
}

// ---- The bottles

int PropRoomFrame::_getBuyMagicBuildingLvl(int slot) const {
    const Building* room = _room();
    if (!room) return 0;
    const T_BuildInfo& kind = *room->GetBuildInfo();
    // Finds the first room level that allows this many bottles, and returns 0 if the room has
    // already reached it. If levels 1, 2 and 3 allow 1, 2 and 4 bottles, slot 3 opens at level 3:
    // a room at level 2 gets 3, a room at level 3 gets 0.
    for (int level = 1; level <= kind.LevelCount; ++level) {
        const T_BuildLvlInfo* record =
            StaticDB::Instance()->GetBuildLvlInfo(room->GetBaseID(), static_cast<uint8_t>(level));
        if (record && record->MaxBuyMagicKind >= slot) return room->GetLvl() < record->Lvl ? record->Lvl : 0;
    }
    return 0;
}

void PropRoomFrame::_initCompleteMagic() {
    if (!IsShow()) return;
    const Building* room = _room();
    if (!room) return;
    const std::vector<int>& props = Me().GetSpellState().props;
    const T_BuildLvlInfo* top = StaticDB::Instance()->GetBuildLvlInfo(
        room->GetBaseID(), static_cast<uint8_t>(room->GetBuildInfo()->LevelCount));
    // This is the count at the room's highest level, not at its present one. _buyClickEvt
    // therefore needs a second check for bottles that are still locked.
    m_slots = top ? top->MaxBuyMagicKind : m_slots;
    // Held spells beyond the slot count still get a cell, so they can be seen and sold.
    const int cells = std::max<int>(m_slots, static_cast<int>(props.size()));
    ui().In(kHeld).FillList("ListBoxMagic", cells, [&](Controls row, int index) {
        const Controls cell = row.In("CanvasItem");
        const bool filled = index < std::ssize(props);
        cell.SetVisible("ImgCancel", filled);
        cell.SetVisible("IconImg", filled);
        if (filled) {
            const T_MagicInfo* spell = MagicInfo(props[index]);
            // Cells may be filled again with other contents, so each branch sets the level label
            // and the bottle picture anew.
            cell.SetVisible("LabelLvl", false);
            OverShade(cell.OnClick("ImgCancel", this, &PropRoomFrame::_sellClickEvt, props[index]));
            cell.SetImage("BottleImg", kBottle);
            cell.SetImage("IconImg", spell ? spell->ImageIcon : std::string());
            return;
        }
        // Slots count from 1, cells from 0.
        const int needed = _getBuyMagicBuildingLvl(index + 1);
        cell.SetVisible("LabelLvl", needed > 0);
        if (needed > 0) cell.SetText("LabelLvl", Format(GetTextInfo(kSlotNeedsLevel), needed));
        cell.SetImage("BottleImg", needed > 0 ? kLockedBottle : kBottle);
    });
}

// ---- The spells

void PropRoomFrame::_initMagicList() {
    if (!IsShow()) return;
    std::vector<const T_MagicInfo*> spells;
    // The spell being upgraded goes to the top of the list, even if it is marked as hidden.
    if (const T_MagicInfo* upgrading = Upgrading() > 0 ? MagicInfo(Upgrading()) : nullptr) spells.push_back(upgrading);
    for (const auto& [id, spell] : StaticDB::Instance()->GetMagics()) {
        // Skips the upgrading spell, which is already at the front. With no upgrade running, the
        // front is merely the first spell added, and the test removes nothing.
        if (!spell.Hide && (spells.empty() || spells.front()->SkillID != spell.SkillID)) spells.push_back(&spell);
    }
    const int roomLevel = _roomLevel();
    ui().FillList(kSpells, spells, [&](Controls row, const T_MagicInfo* spell) {
        const Controls cell = row.In("CanvasItem");
        const int magicId = spell->SkillID;
        const T_MagicLvlInfo* level = LevelOf(magicId);
        // The id set here as the cell's tag is read by _buyClickEvt, and by Update to find the row
        // of the running upgrade.
        OverShade(row.OnClick("CanvasItem", this, &PropRoomFrame::_buyClickEvt, magicId));
        OverCell(cell.OnClick("LvlUpImg", this, &PropRoomFrame::_infoClickEvt, magicId));
        cell.SetTextId("LvlLabel", kLv);
        cell.SetTextId("Name", level ? level->NameID : 0);
        cell.SetImage("IconImg", spell->ImageIcon);
        cell.SetText("LvlNum", Format("%d", Me().GetMagicLevel(magicId)));
        const bool locked = roomLevel < spell->BuildLevel;
        cell.SetGray("BackImg", locked);
        cell.SetGray("IconImg", locked);
        cell.SetVisible("LabelMsg", locked);
        for (const char* part : {"LvlLabel", "LvlNum", "CanvasProduce.PayNumLabel", "CanvasProduce.ImgProduce"})
            cell.SetVisible(part, !locked);
        if (locked) {
            cell.SetText("LabelMsg", _needsRoomAt(spell->BuildLevel));
            cell.SetImage("LvlUpImg", "ui/res/btn_info.png");
        } else {
            const int price = level ? level->Gold : 0;
            cell.SetText("CanvasProduce.PayNumLabel", Format("%d", Grouped{price}));
            cell.SetColor("CanvasProduce.PayNumLabel", NeedColor(price, Me().GetMoney(), kGoldText));
            // At the last level there is nothing to upgrade, so the button shows the info picture;
            // it still opens the spell's page.
            const bool atTop = Me().GetMagicLevel(magicId) >= static_cast<int>(spell->Levels.size());
            cell.SetImage("LvlUpImg", atTop ? "ui/res/btn_info.png" : "ui/res/btn_upgrade.png");
        }
        cell.SetGray("LvlUpImg", locked);
        const bool upgrading = magicId == Upgrading();
        cell.SetVisible("LabelTime", upgrading);
        // A locked spell has no price: the line of what opens it stands in the price's place, with no empty bar.
        cell.SetVisible("CanvasProduce", !upgrading && !locked);
        if (upgrading) cell.SetText("LabelTime", TimeText(Me().GetSpellState().upgradeSeconds));
    });
    _showUpgradeState();
}

void PropRoomFrame::_showUpgradeState() {
    const T_MagicLvlInfo* level = Upgrading() > 0 ? LevelOf(Upgrading()) : nullptr;
    if (!level) return ui().SetTextId("CanvasMain.CanvasMagic.CanvasState.LabelState", kOneGrowsAtATime);
    // Names the level being reached: a spell now at level 3 is announced with 4.
    ui().SetText("CanvasMain.CanvasMagic.CanvasState.LabelState",
                 Format(GetTextInfo(kGrowing), GetTextInfo(level->NameID), Me().GetMagicLevel(Upgrading()) + 1,
                        TimeText(Me().GetSpellState().upgradeSeconds)));
}

// Rewrites only texts that change with time, without refilling a list. _showMagicInfo also calls
// it with 0 to fill the labels at once.
void PropRoomFrame::Update(float) {
    if (!IsShow() || Upgrading() <= 0) return;
    const float seconds = Me().GetSpellState().upgradeSeconds;
    // Upgrading() is above 0 here, so the -1 of the main page never matches.
    if (m_shownId == Upgrading()) {
        ui().In(kUpgrade).SetText("TimeLabel", TimeText(seconds));
        const int gems = Player::TimeExchange(static_cast<int>(seconds));
        // A remaining time that costs no gems shows the word for free instead of a 0.
        ui().In(kUpgrade).SetText("FinishBtn.NumLabel", gems == 0 ? GetTextInfo(kFree) : Format("%d", Grouped{gems}));
    }
    const D_ListBox* list = ui().Find<D_ListBox>(kSpells);
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls cell = Controls(static_cast<D_Control*>(list->Data(index))).In("CanvasItem");
        if (cell.Root() && cell.Root()->getTag() == Upgrading()) cell.SetText("LabelTime", TimeText(seconds));
    }
    _showUpgradeState();
}

// ---- A spell's page

void PropRoomFrame::_showMagicInfo(int magicId) {
    // A negative id redraws the spell already shown.
    if (magicId >= 0) m_shownId = magicId;
    const Controls info = ui().In(kInfo);
    // Cleared before the records are looked up, so no rows of the former spell remain if the
    // return below is taken. In that case the visible page does not change either.
    info.FillList("InfoListBox", 0, [](Controls, int) {});
    const T_MagicInfo* spell = MagicInfo(m_shownId);
    const int level = Me().GetMagicLevel(m_shownId);
    const T_MagicLvlInfo* now = spell ? LevelRecord(m_shownId, level) : nullptr;
    if (!now) return;
    // Null at the last level, which makes the title name a single level and leaves the gains out
    // of the rows.
    const T_MagicLvlInfo* next =
        level < static_cast<int>(spell->Levels.size()) ? LevelRecord(m_shownId, level + 1) : nullptr;
    const std::string& name = GetTextInfo(now->NameID);
    SetTitle(next ? Format("%s (Lv%d - %d)", name, level, level + 1) : Format("%s Lv %d", name, level));
    info.SetText("LabelName", name);
    info.SetText("LabelLvl", Format("Level %d", level));
    info.SetImage("CanvasItem.IconImg", spell->ImageIcon);

    std::vector<std::pair<TextId, std::string>> rows;
    for (const int type : spell->Display) {
        const auto found = PageRows().find(type);
        if (found == PageRows().end()) {
            // Keeps the list at one row for each entry of Display.
            rows.emplace_back(0, std::string());
            continue;
        }
        rows.emplace_back(found->second.name, RowValue(found->second, *now, next));
    }
    info.FillList("InfoListBox", rows, [](Controls row, const auto& entry) {
        row.SetTextId("ItemTypeLabel", entry.first);
        row.SetText("ItemValueLabel", entry.second);
    });

    const Controls upgrade = ui().In(kUpgrade);
    if (m_shownId == Upgrading()) {
        upgrade.SetVisible("UpgradeBtn", false);
        for (const char* part : {"FinishBtn", "TimeLabel", "TimeLabelTip"}) upgrade.SetVisible(part, true);
        // Fills the time and the gem price at once rather than at the next tick.
        Update(0);
    } else {
        upgrade.SetGray("UpgradeBtn.ImgBkg", Upgrading() > 0);
        // While another spell is growing the button is grey but still takes taps: _upgradeClickEvt
        // then offers to speed up the running upgrade.
        upgrade.SetEnabled("UpgradeBtn", true);
        ShowPrice(upgrade.In("UpgradeBtn"), "NumLabel", now->UpgradeGold, Me().GetMoney() >= now->UpgradeGold);
        upgrade.SetVisible("FinishBtn", false);
        if (now->UpgradeTime < 1) {
            upgrade.SetVisible("UpgradeBtn", false);
            upgrade.SetTextId("TimeLabel", kNoTime);
        } else {
            upgrade.SetText("TimeLabel", TimeText(now->UpgradeTime));
        }
        // The button and its time appear together, and only if the room is high enough for the
        // spell and the upgrade takes at least a second.
        const bool offered = _roomLevel() >= spell->BuildLevel && now->UpgradeTime >= 1;
        for (const char* part : {"UpgradeBtn", "TimeLabelTip", "TimeLabel"}) upgrade.SetVisible(part, offered);
    }
    ui().SetTextId("CanvasInfo.ContentCanvs.ContentLabel", now->TextId);
    ui().SetVisible("CanvasInfo", true);
    ui().SetVisible("BackImg", true);
    ui().SetVisible("CanvasMain", false);
}

void PropRoomFrame::_showMainPage() {
    ui().SetVisible("CanvasInfo", false);
    ui().SetVisible("BackImg", false);
    ui().SetVisible("CanvasMain", true);
    SetTitle(kTitle);
    // Tells Update that no spell's page needs its time and price rewritten.
    m_shownId = -1;
}

// ---- Taps

void PropRoomFrame::_buyClickEvt(D_Control* cell) {
    PlayClick();
    const int magicId = cell->getTag();
    const T_MagicInfo* spell = MagicInfo(magicId);
    const T_MagicLvlInfo* level = LevelOf(magicId);
    const int held = Me().GetMagicKindsHeld();
    if (!spell || !level) return;
    // The limits are tested from the room down to the spell, and the first that fails gives the
    // message. With 2 held of 4 possible and a third bottle that opens at level 3, a room at level
    // 2 is told it needs 3.
    if (held >= m_slots) return Toast(kRoomFull);
    if (const int needed = _getBuyMagicBuildingLvl(held + 1); needed > 0) return Toast(kBottleNeedsLevel, needed);
    if (_roomLevel() < spell->BuildLevel) return showTipInfo(_needsRoomAt(spell->BuildLevel));
    if (Held(magicId)) return Toast(kAlreadyHeld);
    // Only hands over the price and the id; this frame takes no money and adds no spell itself.
    PayAlertFrame::DoPay(E_PayInfoType::Money, level->Gold, E_PayAlertType::BuyMagicProps, {magicId}, this);
}

void PropRoomFrame::_sellClickEvt(D_Control* cross) {
    PlayClick();
    const int magicId = cross->getTag();
    const T_MagicLvlInfo* level = LevelOf(magicId);
    // Asks first if the spell's price would lift the player's gold over the limit. With 900 held
    // and a limit of 1000, a spell of 150 brings up the question, while one of 100 is sold at
    // once.
    if (level && Me().GetMoney() + level->Gold > Me().GetMaxMoney())
        return AlertFrame::Instance()->Show(E_AlertType::SellSpell, std::vector<int>{magicId}, this);
    Me().SoldMagicProps(magicId);
}

void PropRoomFrame::_infoClickEvt(D_Control* arrow) {
    PlayClick();
    _showMagicInfo(arrow->getTag());
}

void PropRoomFrame::_upgradeClickEvt() {
    PlayClick();
    // Only one spell grows at a time, so a tap during an upgrade is about the running one,
    // whichever page is open.
    if (Upgrading() > 0) {
        const int gems = Player::TimeExchange(static_cast<int>(Me().GetSpellState().upgradeSeconds));
        return PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::SpeedUpgradeMagic, {0}, this);
    }
    const T_MagicLvlInfo* level = LevelOf(m_shownId);
    if (!level) return;
    // This is the room level for the next upgrade, taken from the spell's present level, and is
    // separate from the BuildLevel that unlocks the spell.
    if (_roomLevel() < level->UpgradeBuildLevel) return showTipInfo(_needsRoomAt(level->UpgradeBuildLevel));
    PayAlertFrame::DoPay(E_PayInfoType::Money, level->UpgradeGold, E_PayAlertType::UpgradeMagic, {m_shownId}, this);
}

void PropRoomFrame::_finishClickEvt() {
    PlayClick();
    // The upgrade may have ended while the button was still on screen.
    if (Upgrading() <= 0) return;
    const int gems = Player::TimeExchange(static_cast<int>(Me().GetSpellState().upgradeSeconds));
    PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::SpeedUpgradeMagic, {1}, this);
}

void PropRoomFrame::_backClickEvt() {
    PlayClick();
    _showMainPage();
}

void PropRoomFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // The city screen may not exist, so its pointer is tested instead of calling Instance.
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(true);
}

// ---- What battles used

void PropRoomFrame::RecordUseMagic(int magicId) {
    _checkUseRecords();
    const Building* room = Me().GetBuildingByBaseIdMaxLvl(kPropRoomId);
    const T_MagicInfo* spell = MagicInfo(magicId);
    // A spell that the player's own room could not supply is left out of the list.
    if (!room || room->GetLvl() == 0 || !spell || room->GetLvl() < spell->BuildLevel) return;
    // Removing the id before putting it in front keeps the list free of duplicates: after 5, 3, 8,
    // a use of 8 gives 8, 5, 3.
    std::erase(m_useRecords, magicId);
    m_useRecords.insert(m_useRecords.begin(), magicId);
    SaveUses(m_owner, m_useRecords);
}

void PropRoomFrame::FastMagicSupply() {
    _checkUseRecords();
    if (m_useRecords.empty()) return Toast(kNothingToRestock);
    const Building* room = Me().GetBuildingByBaseIdMaxLvl(kPropRoomId);
    if (!room || room->GetLvl() == 0) return Toast(kNoRoom);
    const T_BuildLvlInfo* level = room->GetLvlInfo();
    if (!level) return Toast(kNothingToRestock);
    // Goes by what the room allows at its present level, unlike m_slots, which holds the count of
    // the highest level.
    const int held = Me().GetMagicKindsHeld();
    if (held >= level->MaxBuyMagicKind) return Toast(kRoomFull);
    std::vector<int> chosen;
    int sum = 0;
    for (const int magicId : m_useRecords) {
        // The list runs from the most recent use, so the latest spells get the free bottles. With
        // 4 allowed and 1 held, at most 3 are chosen.
        if (std::ssize(chosen) >= level->MaxBuyMagicKind - held) break;
        const T_MagicLvlInfo* record = LevelOf(magicId);
        // Skipped spells take up no bottle, so the search goes on to older ones.
        if (Held(magicId) || !record) continue;
        chosen.push_back(magicId);
        sum += record->Gold;
    }
    // Also covers the case where every used spell is still held and nothing was chosen.
    if (sum <= 0) return Toast(kNothingToRestock);
    // All chosen spells go into one payment for their total price.
    PayAlertFrame::DoPay(E_PayInfoType::Money, sum, E_PayAlertType::ConfirmMagicProps, chosen);
}
