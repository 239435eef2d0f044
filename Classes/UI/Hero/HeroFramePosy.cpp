// The rune board of the hero page: four slots that take runes from the bag, the set that four runes of one kind make,
// the rune list and details, and the board's upgrade.
#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Types.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kNoHeroAltar{34219};
constexpr TextId kNoHeroes{34329};
constexpr TextId kSetTip{44375};
constexpr TextId kUnFightTip{34338};
constexpr TextId kLowStarTip{44370};
constexpr TextId kLockedTip{44371};
constexpr TextId kNoSetTip{34332};
constexpr TextId kBoardLevel{74};
constexpr TextId kUpgradeBoard{44369};
constexpr TextId kMelt{79000};
constexpr TextId kTakeOff{34333};
constexpr TextId kChange{34298};
constexpr TextId kDetails{34335};
constexpr TextId kTakeOffAll{34378};
constexpr TextId kRuneTooStrong{44374};
constexpr TextId kBagHoldsEnough{44378};
constexpr TextId kNeedStars{44372};
constexpr TextId kLacksEssence{34330};

// The sub-tab that ShowHeroPosy opens and that _isPosyPageShown compares with m_subTab.
constexpr int kRuneTab = 2;
// Also the number of entries in the slot menu, so the loops over kMenuItems depend on it as well
// as those over the slots.
constexpr int kSlots = 4;
constexpr int kFirstBoardStar = 4;
constexpr uint8_t kRuneGroup = 3;
constexpr int kSetEffect = 81;
[[maybe_unused]] constexpr int kNoSlot = -1;
constexpr float kMenuDrop = 0.75f;
using InlayMode = MSG_REQUEST_INLAYHEROPOSY;
// These values are the positions in kMenuItems and become the entries' tags. kMenuItems and the
// texts in _posySetText must keep the same order.
enum MenuItem { kMenuTakeOff = 0, kMenuChange = 1, kMenuDetails = 2, kMenuTakeOffAll = 3 };

constexpr const char* kPosy = "HeroInfoCanvs.HeroPosyCanvs";
constexpr const char* kTop = "HeroInfoCanvs.HeroPosyCanvs.CanvsTop";
constexpr const char* kBottom = "HeroInfoCanvs.HeroPosyCanvs.CanvsBottom";
constexpr const char* kMenu = "HeroInfoCanvs.HeroPosyCanvs.CanvasItemMenu";
constexpr const char* kPop = "HeroInfoCanvs.HeroPosyCanvs.InfoPopCanvs";
constexpr const char* kList = "HeroInfoCanvs.PosyListCanvs";
constexpr const char* kLeft = "HeroInfoCanvs.LeftCanvs";
constexpr const char* kPosyAtr = "HeroInfoCanvs.LeftCanvs.AtrCanvs.PosyAtrCanvs";
constexpr const char* kMenuItems[] = {"CanvasUnInlay", "CanvasChange", "CanvasInfo", "CanvasUnloadAll"};
constexpr const char* kListCells[] = {"ItemCanvas_1", "ItemCanvas_2"};

// An empty slot holds the ID 0 and gives null, as does an ID without a record. The code below
// tests this result to tell whether a slot is filled.
const T_EquipmentLvlInfo* RuneOf(uint16_t itemId) {
    return itemId ? StaticDB::Instance()->GetEquipmentLvlInfo(itemId) : nullptr;
}

// `position` counts from 1 to 4, as in the runes' own Position, whereas slot tags and
// GetPosyIdByIndex count from 0.
std::string SlotPicture(int position) {
    return Format(IsArial() ? "ui/res/hero/posy_pos_%d-arb.png" : "ui/res/hero/posy_pos_%d.png", position);
}

std::string RunePicture(const T_EquipmentLvlInfo& rune) {
    return Format("icon/Posy/%d.png", rune.Icon);
}

// One point of attack weighs as much as 12 of health: 10 attack and 50 health give 170. An empty
// slot scores 0, so any rune with figures of its own ranks above it.
int GearScore(const T_EquipmentLvlInfo* rune) {
    return rune ? rune->Attack * 12 + rune->Hp : 0;
}

// The board of a hero that may have one: not fodder, and of four stars or more.
const T_InscriptionLvlInfo* BoardOf(const Hero& hero, int step) {
    // `step` 0 gives the present board and 1 the next one. Null for step 1 means there is nothing
    // to upgrade to, which _showPosyInfo uses to hide the price and the button.
    const T_HeroInfo* info = hero.GetHeroInfo();
    if (!info || info->UnFight || info->Star < kFirstBoardStar) return nullptr;
    return StaticDB::Instance()->GetInscriptionLvlInfo(static_cast<uint8_t>(hero.GetPosyLevel() + step));
}

// Taking the rune off would overfill its stack in the bag.
bool BagHoldsEnough(uint16_t runeId) {
    // A rune that the bag doesn't hold yet, or one without an item record, doesn't block the
    // taking off.
    const ItemInfo* held = CItemMgr::Instance()->GetItemByID(runeId);
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(runeId);
    return held && item && held->count >= item->StackNum;
}

D_Control* OverBoard(D_Control* control) {
    control->SetEvtPriority(TouchPriority::kList);
    return control;
}

}  // namespace

void HeroFrame::_posyInitUI() {
    const Controls posy = ui().In(kPosy);
    // The board's background clears the selection, so what lies on it answers first.
    OverShade(ui().OnClick(kPosy, this, &HeroFrame::_posyBackgroundClick));
    const Controls top = posy.In("CanvsTop");
    // The control names count from 1, but the value passed along is the slot index from 0.
    for (int slot = 1; slot <= kSlots; ++slot)
        OverBoard(top.OnClick(Format("ItemCanvs_%d", slot), this, &HeroFrame::_posySlotClick, slot - 1));
    OverBoard(top.OnClick("MeltigCanvs", this, &HeroFrame::_posyMeltClick));
    OverBoard(posy.OnClick("CanvsBottom.UpgradeCanvs", this, &HeroFrame::_posyUpgradeClick));
    for (int item = 0; item < kSlots; ++item)
        OverBoard(posy.In("CanvasItemMenu").OnClick(kMenuItems[item], this, &HeroFrame::_posyMenuClick, item));
    OverBoard(posy.OnClick("InfoPopCanvs.CloseImg", this, &HeroFrame::_closePosyPop));
    posy.SetVisible("CanvasItemMenu", false);
    posy.SetVisible("InfoPopCanvs", false);
    ui().SetVisible(kList, false);
    ui().SetVisible(kPosy, false);
}

void HeroFrame::_posySetText() {
    const Controls posy = ui().In(kPosy);
    posy.SetTextId("CanvsBottom.UpgradeCanvs.TxtLabel", kUpgradeBoard);
    posy.SetTextId("CanvsTop.MeltigCanvs.Label", kMelt);
    const TextId items[] = {kTakeOff, kChange, kDetails, kTakeOffAll};
    for (int item = 0; item < kSlots; ++item)
        posy.In("CanvasItemMenu").SetTextId(std::string(kMenuItems[item]) + ".Label", items[item]);
}

// Opens the board from anywhere, on the hero that SortHero puts first. The altar, the gate and the
// list of heroes are checked before the screen is touched, so a refusal leaves everything as it
// was.
void HeroFrame::ShowHeroPosy() {
    Player& player = *GetMainPlayer();
    const Building* altar = player.GetBuildingByBaseId(kHeroAltar);
    if (!altar || altar->GetLvl() < 1) return Toast(kNoHeroAltar);
    if (!PassOrRefuse(Way::Runes)) return;
    std::vector<Hero*> heroes;
    for (Hero* hero : std::views::values(player.GetHeroes()))
        if (hero && hero->GetHeroInfo()) heroes.push_back(hero);
    if (heroes.empty()) return Toast(kNoHeroes);
    std::ranges::stable_sort(heroes, SortHero);
    // Three cases: a screen that was never built is created, a hidden one is brought back, and a
    // visible one is used as it is.
    if (!GetFrame()) {
        Show();
    } else if (!IsShow()) {
        ShowFrame(0);
    }
    // Opening may not have succeeded, and the hero page can only be filled on a screen that is up.
    if (!IsShow()) return;
    ShowHeroInfo(heroes.front());
    _devour_changeTab(kRuneTab);
}

bool HeroFrame::_isPosyPageShown() const {
    return IsShow() && m_curTab == E_HeroFrameTab_Info && m_subTab == kRuneTab && ui().Find(kPosy)->isVisible();
}

// ---- The board

void HeroFrame::_clearPosySelection() {
    // The slot's mark and the pointer are cleared together. Without a selected slot,
    // _posyListClick ignores taps, because it wouldn't know where the rune goes.
    if (m_selectedPosySlot) Controls(m_selectedPosySlot).SetVisible("SelImg", false);
    m_selectedPosySlot = nullptr;
}

void HeroFrame::_posyBackgroundClick() {
    _clearPosySelection();
}

void HeroFrame::_showPosyInfo() {
    // Redraws the whole board from the hero's state and drops the selection, the menu and the
    // details, since they may refer to runes that have changed.
    if (!m_curHero || !m_curHero->GetHeroInfo()) return;
    _showPosyItemInfo(false, 0);
    _clearPosySelection();
    ui().SetVisible(std::string(kMenu), false);
    const Hero& hero = *m_curHero;
    const T_HeroInfo& info = *hero.GetHeroInfo();
    const T_InscriptionLvlInfo* board = BoardOf(hero, 0);
    const T_InscriptionLvlInfo* next = BoardOf(hero, 1);
    // A board can exist and still be locked, when it admits no rune level at all. Its slots then
    // show a lock and take no taps.
    const bool locked = !board || board->LvlMax == 0;

    const Controls top = ui().In(kTop);
    int attack = 0;
    int hp = 0;
    std::vector<const T_EquipmentLvlInfo*> runes;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Controls cell = top.In(Format("ItemCanvs_%d", slot + 1));
        cell.SetVisible("SelImg", false);
        const T_EquipmentLvlInfo* rune = RuneOf(hero.GetPosyIdByIndex(slot));
        // Empty slots are kept as null, so the list has four entries and the test for a full set
        // below sees the gaps.
        runes.push_back(rune);
        if (rune) {
            attack += rune->Attack;
            hp += rune->Hp;
        }
        // RespInlayHeroPosy asks for this state before it opens the next slot.
        cell.Root()->SetEnabled(!locked);
        if (locked) {
            cell.SetImage("ItemImg", "ui/res/hero/posy_item_lock.png");
            for (const char* part : {"PosImg", "LvlLabel", "LvlImg"}) cell.SetVisible(part, false);
            continue;
        }
        cell.Root()->setTag(slot);
        cell.SetImage("PosImg", SlotPicture(slot + 1));
        cell.SetVisible("PosImg", true);
        cell.SetImage("ItemImg", rune ? RunePicture(*rune) : "ui/res/hero/posy_item_ept.png");
        cell.SetVisible("LvlLabel", rune != nullptr);
        cell.SetVisible("LvlImg", rune != nullptr);
        if (rune) cell.SetNumber("LvlLabel", rune->Lvl);
    }

    const T_EquipmentLvlInfo* setRune = nullptr;
    // A set needs four filled slots with the same Icon. The test goes in order and ends at the
    // first empty slot, so runes[0] is read only once it is known to be there. The weakest rune
    // decides the set's skill: levels 5, 3, 4 and 3 give the skill of a level 3 rune.
    if (!locked && std::ranges::all_of(
                       runes, [&](const T_EquipmentLvlInfo* rune) { return rune && rune->Icon == runes[0]->Icon; }))
        setRune = *std::ranges::min_element(runes, {}, &T_EquipmentLvlInfo::Lvl);
    for (int line = 1; line <= kSlots; ++line) top.SetVisible(Format("LineImg_%d", line), setRune != nullptr);

    // Stopped on each redraw, so the effect doesn't stay on when the set was broken or another
    // hero is shown.
    m_posyCenterEffect.Stop();
    const Controls bottom = ui().In(kBottom);
    if (setRune) {
        top.SetImage("CenterImg", "ui/res/hero/posy_center_2.png");
        const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(setRune->SkillId);
        bottom.SetText("TipLabel", Format(GetTextInfo(kSetTip), skill ? GetTextInfo(skill->TextId) : std::string()));
        m_posyCenterEffect.Start(kSetEffect, top.Find("CenterImg"));
    } else {
        top.SetImage("CenterImg", "ui/res/hero/posy_center_1.png");
        // The order matters, because fodder and heroes with few stars have no board and are
        // therefore locked too. Asking about the lock first would hide the real reason.
        bottom.SetTextId("TipLabel", info.UnFight                  ? kUnFightTip
                                     : info.Star < kFirstBoardStar ? kLowStarTip
                                     : locked                      ? kLockedTip
                                                                   : kNoSetTip);
    }

    top.SetText("LvlLabel", Format(GetTextInfo(kBoardLevel), static_cast<int>(hero.GetPosyLevel())));
    const Controls figures = ui().In(kPosyAtr);
    // The board's own figures and the sum of the runes are shown apart: a board with 100 attack
    // and runes of 20 and 30 read 100 and +50.
    figures.SetCount("AttackLabel", board ? board->Attack : 0);
    figures.SetCount("HpLabel", board ? board->Hp : 0);
    figures.SetText("AttackAddLabel", SignedFigure("+%d", attack));
    figures.SetText("HpAddLabel", SignedFigure("+%d", hp));
    figures.SetVisible("AttackAddLabel", attack > 0);
    figures.SetVisible("HpAddLabel", hp > 0);

    for (const char* part : {"CanvasEssence", "CanvasCrystal", "UpgradeCanvs"})
        bottom.SetVisible(part, next != nullptr);
    if (!next) return;
    const Player& player = *GetMainPlayer();
    bottom.SetText("CanvasEssence.LabelNum", Format("- %d", next->Essence));
    // The price colour tells beforehand what _posyUpgradeClick will check; both compare with the
    // same record of the next board.
    bottom.SetColor("CanvasEssence.LabelNum",
                    PriceColor(player.GetBlueEssence() >= static_cast<uint32_t>(next->Essence)));
    bottom.SetText("CanvasCrystal.LabelNum", Format("- %d", next->Crystal));
    bottom.SetColor("CanvasCrystal.LabelNum", PriceColor(player.GetCrystal() >= next->Crystal));
}

// ---- Slots and their menu

void HeroFrame::_posySlotClick(D_Control* slot) {
    PlayClick();
    if (!m_curHero) return;
    // A second tap on the selected empty slot changes nothing, so the rune list stays as it is. A
    // second tap on a filled one runs the selection again and brings its menu back.
    const bool empty = !RuneOf(m_curHero->GetPosyIdByIndex(slot->getTag()));
    if (m_selectedPosySlot) {
        if (m_selectedPosySlot == slot && empty) return;
        _clearPosySelection();
    }
    _selectPosySlot(slot);
}

// A filled slot opens the menu beside it, an empty one goes straight to the list of runes that
// fit. Whatever an earlier selection had opened is closed first.
void HeroFrame::_selectPosySlot(D_Control* slot) {
    const int index = slot->getTag();
    D_Control* menu = ui().Find(kMenu);
    // A menu still popping in from the last tap would otherwise go on moving after it has been
    // placed anew.
    menu->stopAllActions();
    menu->setVisible(false);
    _showPosyItemInfo(false, 0);
    _showPosyItemList(false, 0);
    m_selectedPosySlot = slot;
    Controls(slot).SetVisible("SelImg", true);
    Controls(slot).Find("SelImg")->setTag(index);
    // The list counts positions from 1, so slot 0 asks for the runes of position 1.
    if (!RuneOf(m_curHero->GetPosyIdByIndex(index))) return _showPosyItemList(true, index + 1);

    // Slot and menu have different parents, so the place goes through world coordinates and then
    // into the board's own.
    engine::Point place = slot->convertToWorldSpace(engine::Point(0, 0));
    place.x += static_cast<float>(slot->Width()) / 2;
    // The drop depends on the difference in height: a menu of 200 beside a slot of 100 goes down
    // by 75.
    place.y -= kMenuDrop * static_cast<float>(menu->Height() - slot->Height());
    menu->setPosition(ui().Find(kPosy)->convertToNodeSpace(place));
    // The tag carries the slot index over to _posyMenuClick, where `item` is the tapped entry and
    // not the slot.
    menu->setTag(index);
    menu->setVisible(true);
    PopIn(menu);
}

void HeroFrame::_posyMenuClick(D_Control* item) {
    PlayClick();
    D_Control* menu = ui().Find(kMenu);
    menu->setVisible(false);
    _showPosyItemInfo(false, 0);
    if (!m_curHero) return;
    const int slot = menu->getTag();
    switch (item->getTag()) {
        case kMenuTakeOff: {
            const uint16_t rune = m_curHero->GetPosyIdByIndex(slot);
            // Checked before the request, because the rune goes back into the bag and its stack
            // there may be full.
            if (BagHoldsEnough(rune)) return Toast(kBagHoldsEnough);
            return GetMainPlayer()->DoRequestInlayHeroPosy(InlayMode::kTakeOut, static_cast<int>(m_curHero->GetID()),
                                                           rune, slot + 1);
        }
        case kMenuChange: return _showPosyItemList(true, slot + 1);
        case kMenuDetails: return _showPosyItemInfo(true, m_curHero->GetPosyIdByIndex(slot));
        case kMenuTakeOffAll: return _takeOffPosys();
        default: return;
    }
}

void HeroFrame::_takeOffPosys() {
    // All or nothing at the start: a single rune with a full stack stops the whole action before
    // the first request goes out.
    const Hero::Posys& runes = m_curHero->GetPosys();
    if (std::ranges::any_of(runes, [](uint16_t rune) { return RuneOf(rune) && BagHoldsEnough(rune); }))
        return Toast(kBagHoldsEnough);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Empty slots are passed over and each remaining rune gets a request of its own, with the
        // slot counted from 1.
        if (RuneOf(runes[slot]))
            GetMainPlayer()->DoRequestInlayHeroPosy(InlayMode::kTakeOut, static_cast<int>(m_curHero->GetID()),
                                                    runes[slot], slot + 1);
    }
}

// ---- The rune list and the details

int HeroFrame::_preferredPosyKind() {
    // Finds the kind of rune to list first, so that a set can be completed. The remembered kind
    // holds as long as this hero wears a rune of it, otherwise the first worn rune decides. With 7
    // remembered, runes 3 and 7 give 7, runes 3 and 5 give 3, and an empty board gives 0.
    int first = 0;
    bool remembered = false;
    for (const uint16_t id : m_curHero->GetPosys()) {
        const T_EquipmentLvlInfo* rune = RuneOf(id);
        if (!rune) continue;
        if (first == 0) first = rune->Icon;
        if (m_rememberedPosyKind != 0 && rune->Icon == m_rememberedPosyKind) remembered = true;
    }
    if (!remembered) m_rememberedPosyKind = first;
    return m_rememberedPosyKind;
}

void HeroFrame::_showPosyItemList(bool show, int position) {
    // The list and the left panel take the same turn: one is shown while the other is hidden.
    // Closing the list must therefore bring the panel back.
    if (!show || position == 0 || !m_curHero) {
        ui().SetVisible(kList, false);
        if (!ui().Find(kLeft)->isVisible()) ui().SetVisible(kLeft, true);
        return;
    }
    ui().SetVisible(kLeft, false);
    ui().SetVisible(kList, true);
    _showPosyItemInfo(false, 0);
    const int preferred = _preferredPosyKind();
    std::vector<std::pair<const T_EquipmentLvlInfo*, int>> preferredRunes;
    std::vector<std::pair<const T_EquipmentLvlInfo*, int>> others;
    for (const ItemInfo& held : CItemMgr::Instance()->GetItemByTypeID(kRuneGroup)) {
        const T_EquipmentLvlInfo* rune = RuneOf(held.itemId);
        // Each rune belongs to one position, so only those made for this slot are offered.
        if (!rune || rune->Position != position) continue;
        (rune->Icon == preferred ? preferredRunes : others).emplace_back(rune, held.count);
    }
    // Runes of the preferred kind come first; within both groups the order from the bag is kept.
    preferredRunes.insert(preferredRunes.end(), others.begin(), others.end());
    // The rune now in the slot is the measure for the arrows on the cells. `position` counts from
    // 1, hence the step back.
    const int reference = GearScore(RuneOf(m_curHero->GetPosyIdByIndex(position - 1)));
    // Two runes to a row, rounded up: 5 runes need 3 rows, and the second cell of the last row,
    // entry 5, is hidden.
    const int rows = (static_cast<int>(preferredRunes.size()) + 1) / 2;
    ui().FillList(std::string(kList) + ".ListBoxPosy", rows, [&](Controls row, int index) {
        for (int column = 0; column < 2; ++column) {
            const Controls cell = row.In(kListCells[column]);
            const size_t entry = static_cast<size_t>(2 * index + column);
            cell.Root()->setVisible(entry < preferredRunes.size());
            if (entry >= preferredRunes.size()) continue;
            const auto [rune, count] = preferredRunes[entry];
            // The tap carries the rune's ID, which _posyListClick turns back into a record.
            OverShade(row.OnClick(kListCells[column], this, &HeroFrame::_posyListClick, rune->Id));
            cell.SetImage("PosImg", SlotPicture(position));
            cell.SetImage("ItemImg", RunePicture(*rune));
            cell.SetNumber("LvlLabel", rune->Lvl);
            cell.SetNumber("NumLabel", count);
            const int score = GearScore(rune);
            // A rune with the same score as the worn one shows no arrow. With an empty slot the
            // reference is 0.
            cell.SetVisible("GsImg", score != reference);
            cell.SetImage("GsImg", score > reference ? "ui/res/hero/posy_up.png" : "ui/res/hero/posy_down.png");
        }
    });
}

void HeroFrame::_posyListClick(D_Control* cell) {
    // The end of a drag over the list isn't meant as a choice.
    if (ui().Find<D_ListBox>(std::string(kList) + ".ListBoxPosy")->IsDragged()) return;
    PlayClick();
    _showPosyItemInfo(false, 0);
    if (!m_curHero || !m_selectedPosySlot) return;
    const T_InscriptionLvlInfo* board = BoardOf(*m_curHero, 0);
    const T_EquipmentLvlInfo* rune = RuneOf(static_cast<uint16_t>(cell->getTag()));
    if (!board || !rune) return;
    // The board's level limits the rune's. The message names the board level that would admit it,
    // looked up by the rune's level, and nothing is sent.
    if (rune->Lvl > board->LvlMax) {
        const T_InscriptionLvlInfo* needed = StaticDB::Instance()->GetInscriptionLvlInfoByLvlMax(rune->Lvl);
        if (needed) Toast(kRuneTooStrong, static_cast<int>(needed->Lvl));
        return;
    }
    const int slot = m_selectedPosySlot->getTag();
    // A filled slot needs the mode that exchanges runes, an empty one the mode that puts one in.
    const int mode = RuneOf(m_curHero->GetPosyIdByIndex(slot)) ? InlayMode::kReplace : InlayMode::kInlay;
    GetMainPlayer()->DoRequestInlayHeroPosy(mode, static_cast<int>(m_curHero->GetID()), rune->Id, slot + 1);
}

void HeroFrame::_showPosyItemInfo(bool show, int posyId) {
    // Hiding and an ID without a rune come to the same thing: the details are closed and nothing
    // is filled in.
    const T_EquipmentLvlInfo* rune = show ? RuneOf(static_cast<uint16_t>(posyId)) : nullptr;
    ui().SetVisible(kPop, rune != nullptr);
    if (!rune) return;
    const Controls pop = ui().In(kPop);
    pop.SetTextId("TitleLabel", rune->Group ? rune->Group->NameID : TextId{});
    const Controls main = pop.In("CanvasMain");
    main.SetImage("ItemCanvs.PosImg", SlotPicture(rune->Position));
    main.SetImage("ItemCanvs.ItemImg", RunePicture(*rune));
    main.SetNumber("ItemCanvs.LvlLabel", rune->Lvl);
    main.SetCount("AttackCanvas.Label", rune->Attack);
    main.SetCount("HpCanvas.Label", rune->Hp);
    main.SetText("LabelTip", Format(GetTextInfo(kSetTip), GetTextInfo(rune->TxtID)));
}

void HeroFrame::_closePosyPop() {
    _showPosyItemInfo(false, 0);
}

// ---- Answers and buttons

void HeroFrame::RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg) {
    // The board is redrawn before the slots are read. What follows is only a convenience for the
    // player, and applies when the answer concerns the hero whose board is open.
    Refresh();
    if (!_isPosyPageShown() || !m_curHero || static_cast<int>(m_curHero->GetID()) != msg.heroId) return;
    const T_EquipmentLvlInfo* rune = RuneOf(m_curHero->GetPosyIdByIndex(msg.slot - 1));
    // The answer counts slots from 1. A slot that is empty now means the rune was taken out, and
    // then no further slot is offered.
    if (!rune) return;
    // The kind just put in becomes the preferred one, so the next list begins with runes that
    // match it.
    m_rememberedPosyKind = rune->Icon;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Moves on to the first empty slot as if it had been tapped, which opens its list. Only
        // one slot is opened; with a full board nothing happens.
        if (RuneOf(m_curHero->GetPosyIdByIndex(slot))) continue;
        D_Control* cell = ui().In(kTop).Find(Format("ItemCanvs_%d", slot + 1));
        if (cell->IsEnabled()) _posySlotClick(cell);
        return;
    }
}

void HeroFrame::_posyUpgradeClick() {
    // The checks go from what can't be bought here to what can: too few stars or too little
    // essence ends with a message, and only a lack of crystal leads to the payment window.
    _showPosyItemInfo(false, 0);
    if (!m_curHero) return;
    const T_InscriptionLvlInfo* next = BoardOf(*m_curHero, 1);
    if (!next) return;
    const Player& player = *GetMainPlayer();
    if (m_curHero->GetHeroInfo()->Star < next->StarNeed) return Toast(kNeedStars, static_cast<int>(next->StarNeed));
    if (player.GetBlueEssence() < static_cast<uint32_t>(next->Essence)) return Toast(kLacksEssence);
    const int heroId = static_cast<int>(m_curHero->GetID());
    // The hero's ID goes along with the payment, since the upgrade has to know which hero it is
    // for.
    if (player.GetCrystal() < next->Crystal)
        return PayAlertFrame::DoPay(E_PayInfoType::Crystal, next->Crystal, E_PayAlertType::UpgradePosy, {heroId}, this);
    PlayClick();
    GetMainPlayer()->DoRequestUpgradePosy(heroId);
}

void HeroFrame::_posyMeltClick() {
    PlayClick();
    // The same gate as in ShowHeroPosy, asked again because this button opens another screen.
    if (!PassOrRefuse(Way::Runes)) return;
    ComposeHeroPosyFrame::Instance()->Show(this);
    ComposeHeroPosyFrame::Instance()->ChangeTab(0);
}
