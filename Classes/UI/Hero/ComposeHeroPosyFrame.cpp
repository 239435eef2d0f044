/*
 * Runs the rune screen with its two tabs: composing four equal runes into the next level, and
 * melting pairs of runes of one level. A tap in a melting list puts a rune on top, and the second
 * one moves the pair into the next free slot, from where all full slots are sent in one request.
 * The bag is not changed by this; the entries of the list keep a remaining count instead, which
 * falls when a pair is stored and rises when it is given back. The pair on top, the slots and
 * these counts therefore have to change together. Refresh and ShowMeltingResult bring everything
 * back in line with the bag.
 */
#include "UI/Hero/ComposeHeroPosyFrame.h"

#include <algorithm>
#include <ranges>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kAll{42022};
constexpr TextId kLevel{74};
constexpr TextId kMeltLabel{34349};
constexpr TextId kComposeLabel{34406};
constexpr TextId kTipFirst{818};
constexpr TextId kTipSecond{819};
constexpr TextId kNoRedEssence{34336};
constexpr TextId kTopLevel{44373};
constexpr TextId kNextStackFull{44376};
constexpr TextId kLevelsDiffer{34408};
constexpr TextId kLevelStackFull{34409};
constexpr TextId kNoBlueEssence{38238};
constexpr const char* kNoEmptySlot = "No empty slot";

constexpr uint8_t kRuneGroup = 3;
constexpr int kHighestLevel = 5;
// Runes from this level on are grey and cannot be tapped in the composing list.
constexpr int kComposableBelow = 5;
// Melting asks first when a pair's level is above this: level 2 goes straight through, level 3
// asks.
constexpr int kAsksAbove = 2;
constexpr int kComposeEffect = 82;
// The tag of a cost label says whether the player can pay it.
constexpr int kCannotPay = 0;
constexpr int kCanPay = 1;
constexpr SoundId kSoundDone = 8;
// How long the compose button stays locked after a request, whether or not an answer has come by
// then.
constexpr float kComposeBusySeconds = 2;
constexpr const char* kEmptyPicture = "ui/res/hero/posy_item_ept.png";
constexpr const char* kFullSlotPicture = "icon/Posy/000.png";

// Both pages use the same child names, such as ComposeCanvs, ItemCanvas_1 and ListBoxPosy, so
// lookups go through one of these paths to reach the right page.
constexpr const char* kCompose = "MainCanvs";
constexpr const char* kComposeTop = "MainCanvs.CanvsTop";
constexpr const char* kComposeList = "MainCanvs.PosyListCanvs";
constexpr const char* kMelting = "MeltingMainCanvs";
constexpr const char* kMeltingTop = "MeltingMainCanvs.CanvsTop";
constexpr const char* kMeltingList = "MeltingMainCanvs.PosyListCanvs";
constexpr const char* kResult = "MeltingMainCanvs.ResultCanvs";

// Id 0 marks an empty place and gives null without a lookup.
const T_EquipmentLvlInfo* RuneOf(uint16_t id) {
    return id ? StaticDB::Instance()->GetEquipmentLvlInfo(id) : nullptr;
}

// The level element after this one in its family, or null at the top.
const T_EquipmentLvlInfo* NextOf(const T_EquipmentLvlInfo& rune) {
    // Levels count from 1 but the vector from 0, so Levels[Lvl] is already the next one. A rune of
    // level 2 reads index 2, the third level; in a family of five, level 5 is stopped by this
    // check.
    if (!rune.Group || rune.Lvl >= rune.Group->Levels.size()) return nullptr;
    return &rune.Group->Levels[rune.Lvl];
}

int Held(uint16_t id) {
    return CItemMgr::Instance()->GetItemNumByID(id);
}

int StackOf(uint16_t id) {
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(id);
    // An item without a record has a stack of 0, so every count compared with it reads as full.
    return item ? item->StackNum : 0;
}

std::vector<ItemInfo> HeldRunes() {
    return CItemMgr::Instance()->GetItemByTypeID(kRuneGroup);
}

// Shows a rune's picture, position and level on a cell, or the empty picture.
void ShowRune(const Controls& cell, uint16_t id) {
    const T_EquipmentLvlInfo* rune = RuneOf(id);
    cell.SetImage("ItemImg", rune ? Format("icon/Posy/%d.png", rune->Icon) : kEmptyPicture);
    for (const char* part : {"LvlLabel", "LvlImg", "PosImg"}) cell.SetVisible(part, rune != nullptr);
    if (!rune) return;
    cell.SetText("LvlLabel", Format("%d", static_cast<int>(rune->Lvl)));
    cell.SetImage("PosImg", Format(IsArial() ? "ui/res/hero/posy_pos_%d-arb.png" : "ui/res/hero/posy_pos_%d.png",
                                   static_cast<int>(rune->Position)));
}

// Grey and untouchable go together here, unlike a plain SetGray, which changes the look alone.
void GrayRune(const Controls& cell, bool gray) {
    for (const char* part : {"ItemImg", "PosImg", "LvlImg"}) cell.SetGray(part, gray);
    if (D_Control* root = cell.Root()) root->SetTouchEnable(!gray);
}

void Enable(const Controls& button, bool enabled) {
    button.SetGray("ImgBkg", !enabled);
    // An answer can arrive before the screen has ever been shown, when it has no controls yet.
    if (D_Control* root = button.Root()) root->SetTouchEnable(enabled);
}

}  // namespace

// Writes the remaining count of a list cell and greys the cell when nothing is left. An entry
// without a cell has nothing to draw.
void ComposeHeroPosyFrame::SCrestMetadata::UpdateNumLabel() {
    if (!cell) return;
    const Controls look(cell);
    look.SetText("NumLabel", Format("%d", remaining));
    const bool empty = remaining <= 0;
    // The look changes just when the count passes between empty and not empty. That works as long
    // as shownEmpty matches the cell, which is why the list draws a new cell not grey and stores
    // false with it.
    if (empty == shownEmpty) return;
    shownEmpty = empty;
    GrayRune(look, empty);
}

ComposeHeroPosyFrame* ComposeHeroPosyFrame::m_pThis = nullptr;

ComposeHeroPosyFrame* ComposeHeroPosyFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ComposeHeroPosyFrame::ComposeHeroPosyFrame() : FormBase("ComposeHeroPosy.xml", {.centered = true, .mutex = true}) {}

// Opens the screen on the melting tab, with or without an owner to go back to.
void ComposeHeroPosyFrame::Show(FormBase* owner) {
    m_owner = owner;
    IsShow() ? ShowFrame(0) : Show();
    // Cleared after the screen has been shown, since _initData keeps the chosen pairs while the
    // flag is set.
    m_keepState = false;
    ui().SetVisible("BackImg", owner != nullptr);
    ChangeTab(kMeltingTab);
}

// Opens the screen and sends the pairs at once. It depends on _meltClick having set m_keepState,
// because without it the slots are emptied on opening and there is nothing to send.
void ComposeHeroPosyFrame::ShowForMelting(FormBase* owner) {
    Show(owner);
    MeltingSetSelectedItem();
}

// Connects the controls of both pages. The numbers given with the handlers come back as tags: tab,
// filter, top cell or slot.
void ComposeHeroPosyFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    m_effect.Stop();
    OverShade(ui().OnClick("BackImg", this, &ComposeHeroPosyFrame::_backClick));
    ui().SetVisible(kCompose, false);
    for (int tab = 0; tab < 2; ++tab)
        OverShade(ui().OnClick(Format("CanvasTab_%d", tab + 1), this, &ComposeHeroPosyFrame::_tabClick, tab));
    const Controls composeList = ui().In(kComposeList);
    // Filter 0 shows all runes and 1 to 4 show one level each. Level 5 has no button and is found
    // under 0.
    for (int filter = 0; filter < 5; ++filter)
        OverShade(composeList.OnClick(Format("LvlCanvas_%d", filter), this, &ComposeHeroPosyFrame::_composeFilterClick,
                                      filter));
    OverShade(ui().In(kComposeTop).OnClick("ComposeCanvs", this, &ComposeHeroPosyFrame::_composeClick));
    ui().Optional().SetVisible("TitleBkgCanvs", false);
    if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
    ui().SetVisible(kMelting, true);
    const Controls meltingTop = ui().In(kMeltingTop);
    for (int index = 0; index < 2; ++index)
        OverShade(
            meltingTop.OnClick(Format("ItemCanvas_%d", index + 1), this, &ComposeHeroPosyFrame::_topClick, index));
    const Controls meltingList = ui().In(kMeltingList);
    for (int filter = 0; filter < 5; ++filter)
        OverShade(meltingList.OnClick(Format("LvlCanvas_%d", filter), this, &ComposeHeroPosyFrame::_meltingFilterClick,
                                      filter));
    OverShade(meltingTop.OnClick("ComposeCanvs", this, &ComposeHeroPosyFrame::_meltClick));
    // Lays the slots out two in a row, so row 1, column 0 is slot 2. Each slot gets its index and
    // its cell here, which later moves of pairs leave alone.
    ui().In(kResult).FillList("ListBoxPosy", kMeltingSlots / 2, [this](Controls row, int index) {
        for (int column = 0; column < 2; ++column) {
            const int slot = index * 2 + column;
            D_Control* cell = OverShade(
                row.OnClick(Format("ItemCanvas_%d", column + 1), this, &ComposeHeroPosyFrame::_slotClick, slot));
            m_slots[slot] = {slot, 0, 0, cell};
        }
    });
    // Until a pair is stored, the hint takes the place of the slot list.
    ui().In(kResult).SetVisible("ListBoxPosy", false);
    ui().In(kResult).SetVisible("TipLabel", true);
}

void ComposeHeroPosyFrame::_setText() {
    FormBase::_setText();
    for (const char* list : {kComposeList, kMeltingList}) {
        ui().In(list).SetTextId("LvlCanvas_0.Label", kAll);
        for (int level = 1; level < 5; ++level)
            ui().In(list).SetText(Format("LvlCanvas_%d.Label", level), Format(GetTextInfo(kLevel), level));
    }
    ui().SetTextId("CanvasTab_1.Label", kMeltLabel);
    ui().SetTextId("CanvasTab_2.Label", kComposeLabel);
    ui().In(kComposeTop).SetTextId("ComposeCanvs.Label", kComposeLabel);
    ui().In(kMeltingTop).SetTextId("ComposeCanvs.Label", kMeltLabel);
    ui().In(kResult).SetText("TipLabel", GetTextInfo(kTipFirst) + "\n\n" + GetTextInfo(kTipSecond));
}

// Resets both pages. The slots are emptied before the melting list is rebuilt, so that no old pair
// is taken off the new counts.
void ComposeHeroPosyFrame::_initData() {
    // Set by _meltClick while its question is open, so that the pairs are still there when the
    // screen comes back.
    if (m_keepState) return;
    m_inputs = {};
    // Also ends a pending _composeDone. The busy flag must then be cleared by hand, or the compose
    // button would stay locked.
    if (D_Control* button = ui().In(kComposeTop).Find("ComposeCanvs")) button->stopAllActions();
    m_composeBusy = false;
    _initInfo();
    _initPosyItemList(0);
    m_top = {};
    m_levelBlocked = {};
    m_target = -1;
    _emptyAllSlots();
    _MeltinginitInfo(false);
    _MeltinginitPosyItemList(0);
}

void ComposeHeroPosyFrame::_doClose() {
    m_effect.Stop();
    FormBase::_doClose();
}

bool ComposeHeroPosyFrame::onBackMenuClick() {
    // The back button is visible just when there is an owner, and in that case the back key does
    // the same as a tap on it.
    if (ui().Find("BackImg")->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void ComposeHeroPosyFrame::_backClick() {
    PlayClick();
    Close(false);
    // The owner is taken out of the member as it is passed on, so it cannot be returned to a
    // second time.
    ReturnTo(std::exchange(m_owner, nullptr));
}

// ---- Tabs

void ComposeHeroPosyFrame::_tabClick(D_Control* tab) {
    PlayClick();
    ChangeTab(tab->getTag());
}

// Switches the pages and brings the one shown in line with the bag, which may have changed while
// the other was open. Tags other than the two tabs are ignored.
void ComposeHeroPosyFrame::ChangeTab(int tab) {
    if (tab != kMeltingTab && tab != kComposeTab) return;
    m_tab = tab;
    for (int each = 0; each < 2; ++each) {
        const Controls button = ui().In(Format("CanvasTab_%d", each + 1));
        const bool chosen = each == tab;
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
    }
    ui().SetVisible(kCompose, tab == kComposeTab);
    ui().SetVisible(kMelting, tab == kMeltingTab);
    if (tab == kMeltingTab) {
        // Refresh leaves the melting list for later and sets this flag; the rebuild happens here,
        // once.
        if (std::exchange(m_meltingReload, false)) _MeltinginitPosyItemList(m_meltingFilter, true);
        for (int index = 0; index < 2; ++index) {
            const uint16_t id = m_top[index];
            // The second rune needs two in the bag when it equals the first. With one rune 7 left,
            // a top pair of 7 and 7 keeps the first and loses the second.
            const int needed = index == 1 && id == m_top[0] ? 2 : 1;
            if (id && Held(id) < needed) m_top[index] = 0;
        }
        _MeltinginitInfo(false);
        // Taps may still be off from a flight that was cut short by closing or switching.
        _setMeltingTaps(true);
        return;
    }
    if (std::exchange(m_composeReload, false)) _initPosyItemList(m_composeFilter, true);
    // Chooses the same rune again, which counts anew how many of the four places the bag can fill.
    if (m_inputs[0]) _selectRune(m_inputs[0]);
}

void ComposeHeroPosyFrame::_markFilter(const Controls& list, int filter) {
    for (int each = 0; each < 5; ++each) {
        const Controls button = list.In(Format("LvlCanvas_%d", each));
        // Compares the tags set in _initUI, not the position in the loop, and grows the chosen
        // button by a tenth.
        const bool chosen = button.Root() && button.Root()->getTag() == filter;
        button.SetVisible("ImgBkg_Sel", chosen);
        if (button.Root()) button.Root()->setScale(chosen ? 1.1f : 1.f);
    }
}

// Follows a change of the bag: the composing page is redrawn at once, the melting list is left to
// the next ChangeTab.
void ComposeHeroPosyFrame::Refresh() {
    if (!IsShow()) return;
    if (m_inputs[0]) _selectRune(m_inputs[0]);
    _initInfo();
    _initPosyItemList(m_composeFilter, true);
    m_meltingReload = true;
}

// ---- Composing

void ComposeHeroPosyFrame::_initPosyItemList(int filter, bool keepOffset) {
    m_composeFilter = filter;
    _markFilter(ui().In(kComposeList), filter);
    std::vector<ItemInfo> runes;
    for (const ItemInfo& held : HeldRunes()) {
        const T_EquipmentLvlInfo* rune = RuneOf(held.itemId);
        // Runes without a record are dropped here, so the cells below can read the record's level
        // without a check.
        if (rune && (filter == 0 || rune->Lvl == filter)) runes.push_back(held);
    }
    // Rounds up, so five runes need three rows. The second cell of the last row is then index 5,
    // past the end, and is hidden.
    const int rows = (static_cast<int>(runes.size()) + 1) / 2;
    ui().In(kComposeList)
        .FillList("ListBoxPosy", rows,
                  [&](Controls row, int index) {
                      for (int column = 0; column < 2; ++column) {
                          const std::string name = Format("ItemCanvas_%d", column + 1);
                          const size_t at = static_cast<size_t>(index * 2 + column);
                          row.SetVisible(name, at < runes.size());
                          if (at >= runes.size()) continue;
                          const ItemInfo& held = runes[at];
                          D_Control* cell =
                              OverShade(row.OnClick(name, this, &ComposeHeroPosyFrame::_composeCellClick));
                          // The tag carries the item id that _composeCellClick chooses.
                          cell->setTag(held.itemId);
                          const Controls look = row.In(name);
                          ShowRune(look, held.itemId);
                          look.SetText("NumLabel", Format("%d", static_cast<int>(held.count)));
                          GrayRune(look, RuneOf(held.itemId)->Lvl >= kComposableBelow);
                      }
                  },
                  {.keepOffset = keepOffset});
}

void ComposeHeroPosyFrame::_composeFilterClick(D_Control* button) {
    PlayClick();
    _initPosyItemList(button->getTag());
}

void ComposeHeroPosyFrame::_composeCellClick(D_Control* cell) {
    PlayClick();
    _selectRune(static_cast<uint16_t>(cell->getTag()));
}

// Fills the four places from the left with as many runes as are held: three runes leave the fourth
// place empty, and none clears them all.
void ComposeHeroPosyFrame::_selectRune(uint16_t runeId) {
    const int held = Held(runeId);
    for (int index = 0; index < 4; ++index) m_inputs[index] = index < held ? runeId : 0;
    _initInfo();
}

// Composing needs four equal runes and a next level. 0 stands for no result, and the button, the
// fifth cell and the price all follow from that.
uint16_t ComposeHeroPosyFrame::_composeResult() const {
    if (m_inputs[0] == 0 || std::ranges::count(m_inputs, m_inputs[0]) != 4) return 0;
    const T_EquipmentLvlInfo* rune = RuneOf(m_inputs[0]);
    const T_EquipmentLvlInfo* next = rune ? NextOf(*rune) : nullptr;
    return next ? next->Id : 0;
}

void ComposeHeroPosyFrame::_initInfo() {
    const Controls top = ui().In(kComposeTop);
    for (int index = 0; index < 4; ++index) ShowRune(top.In(Format("ItemCanvas_%d", index + 1)), m_inputs[index]);
    const uint16_t result = _composeResult();
    ShowRune(top.In("ItemCanvas_5"), result);
    // The first three lines light up with the second, third and fourth rune, the last one with the
    // result.
    for (int line = 1; line <= 3; ++line)
        top.SetImage(Format("LineImg_%d", line),
                     m_inputs[line] ? "ui/res/hero/posy_compose_line_2.png" : "ui/res/hero/posy_compose_line_1.png");
    top.SetImage("LineImg_4", result ? "ui/res/hero/posy_melting_line2.png" : "ui/res/hero/posy_melting_line1.png");
    const Controls button = top.In("ComposeCanvs");
    // During the lock the button is left alone. _composeDone works out its state afresh when the
    // time is over.
    if (!m_composeBusy) Enable(button, result != 0);
    // The price comes from the record of the result, not from that of the runes used. With no
    // result it is 0 and counts as affordable.
    const T_EquipmentLvlInfo* next = RuneOf(result);
    const bool affordable = !next || GetMainPlayer()->GetRedEssence() >= static_cast<uint32_t>(next->Essence);
    button.SetText("NumLabel", Format("%d", Grouped{next ? next->Essence : 0}));
    button.SetColor("NumLabel", PriceColor(affordable));
    // _composeClick reads this tag instead of comparing the essence again, so price, colour and
    // tag have to be set together.
    button.SetTag("NumLabel", affordable ? kCanPay : kCannotPay);
}

// Each check ends with its own message, and the request is sent after all have passed. Then the
// button is locked for a moment, since the answer changes the bag later.
void ComposeHeroPosyFrame::_composeClick() {
    m_effect.Stop();
    const Controls button = ui().In(kComposeTop).In("ComposeCanvs");
    const T_EquipmentLvlInfo* rune = RuneOf(m_inputs[0]);
    if (!rune) return;
    if (button.Find("NumLabel")->getTag() == kCannotPay) return Toast(kNoRedEssence);
    if (rune->Lvl >= kHighestLevel) return Toast(kTopLevel);
    const T_EquipmentLvlInfo* next = NextOf(*rune);
    // The result needs room in its stack. With a stack of 99 and 99 of the next level held,
    // composing is refused.
    if (next && Held(next->Id) >= StackOf(next->Id)) return Toast(kNextStackFull);
    CItemMgr& bag = *CItemMgr::Instance();
    if (const ItemUseError error = bag.CheckUseItemValid(m_inputs[0]); error != ItemUseError::None)
        return bag.AlertUseItemError(error, this);
    AudioManager::Instance()->PlayEffect(kSoundDone);
    GetMainPlayer()->DoRequestComposeHeroPosy(m_inputs[0]);
    D_Control* canvas = button.Root();
    // An older timer on the button would unlock it too early, so it is stopped before the new one
    // starts. The timer runs on the button, where _initData can end it.
    canvas->stopAllActions();
    m_composeBusy = true;
    Enable(button, false);
    using namespace engine::actions;
    canvas->runAction(sequence({delay(kComposeBusySeconds), call([this] { _composeDone(); })}));
    if (D_Control* result = ui().In(kComposeTop).Find("ItemCanvas_5")) m_effect.Start(kComposeEffect, result);
}

// The chosen runes may have changed during the lock, so the result is asked for again instead of
// simply enabling the button.
void ComposeHeroPosyFrame::_composeDone() {
    m_composeBusy = false;
    Enable(ui().In(kComposeTop).In("ComposeCanvs"), _composeResult() != 0);
}

// ---- Melting: the list

void ComposeHeroPosyFrame::_MeltinginitPosyItemList(int filter, bool keepOffset) {
    m_levelBlocked = {};
    m_meltingFilter = filter;
    _markFilter(ui().In(kMeltingList), filter);
    m_entries.clear();
    std::vector<ItemInfo> shown;
    for (const ItemInfo& held : HeldRunes()) {
        const T_EquipmentLvlInfo* rune = RuneOf(held.itemId);
        if (!rune || !CItemMgr::GetItemDBInfo(held.itemId)) continue;
        // One full stack blocks its whole level for new pairs: a full stack of some level 3 rune
        // sets index 2, which _meltingCellClick checks. This looks at all held runes, before the
        // filter applies.
        if (held.count >= StackOf(held.itemId) && rune->Lvl >= 1 && rune->Lvl <= 5)
            m_levelBlocked[rune->Lvl - 1] = true;
        if (filter == 0 || rune->Lvl == filter) shown.push_back(held);
    }
    const int rows = (static_cast<int>(shown.size()) + 1) / 2;
    ui().In(kMeltingList)
        .FillList("ListBoxPosy", rows,
                  [&](Controls row, int index) {
                      for (int column = 0; column < 2; ++column) {
                          const std::string name = Format("ItemCanvas_%d", column + 1);
                          const size_t at = static_cast<size_t>(index * 2 + column);
                          row.SetVisible(name, at < shown.size());
                          if (at >= shown.size()) continue;
                          const ItemInfo& held = shown[at];
                          D_Control* cell =
                              OverShade(row.OnClick(name, this, &ComposeHeroPosyFrame::_meltingCellClick));
                          cell->setTag(held.itemId);
                          const Controls look = row.In(name);
                          ShowRune(look, held.itemId);
                          GrayRune(look, false);
                          // Entries exist for the listed runes alone. Code that changes a count
                          // therefore has to look the id up first and accept that it may be
                          // missing under a filter.
                          m_entries[held.itemId] = {held.itemId, held.count, cell, false};
                      }
                  },
                  {.keepOffset = keepOffset});

    // What the pairs hold comes off the counts; a pair whose runes are gone is given up.
    const auto forget = [&](SSlotMetadata& slot) {
        // If the slot given up is the one opened on top, the top cells have to be emptied with it.
        if (m_target == slot.index) {
            m_top = {};
            m_target = -1;
        }
        slot.first = slot.second = 0;
    };
    bool compact = false;
    std::map<uint16_t, int> uses;
    for (auto& [index, slot] : m_slots) {
        // A slot with one of two runes is no pair. It is emptied, and the slots behind it move up.
        if ((slot.first == 0) != (slot.second == 0)) {
            forget(slot);
            compact = true;
            continue;
        }
        if (!slot.IsFull()) continue;
        if (Held(slot.first) == 0 || Held(slot.second) == 0) {
            forget(slot);
            continue;
        }
        // Uses are summed over the slots in order, so earlier pairs are served first. With three
        // of rune 7 and two pairs of 7 and 7, the first raises the use to 2, the second to 4; that
        // is more than 3, so its two uses are taken back and the pair is dropped.
        ++uses[slot.first];
        ++uses[slot.second];
        if (Held(slot.first) < uses[slot.first] || Held(slot.second) < uses[slot.second]) {
            --uses[slot.first];
            --uses[slot.second];
            forget(slot);
            compact = true;
            continue;
        }
        for (const uint16_t id : {slot.first, slot.second})
            if (auto entry = m_entries.find(id); entry != m_entries.end()) --entry->second.remaining;
    }
    // A rune on top stays if the list has an entry for it with at least one left.
    for (uint16_t& top : m_top) {
        auto entry = m_entries.find(top);
        if (top && (entry == m_entries.end() || entry->second.remaining <= 0)) top = 0;
    }
    // Comes after all deductions, so each cell is drawn once with its final count.
    for (auto& entry : std::views::values(m_entries)) entry.UpdateNumLabel();
    // Moves the pairs before the slots are drawn below, because moving them does not redraw the
    // cells.
    if (compact) _compactSlots();
    for (const auto& slot : std::views::values(m_slots)) _showSlot(slot);
    _updateMeltingControls();
}

void ComposeHeroPosyFrame::_meltingFilterClick(D_Control* button) {
    PlayClick();
    _MeltinginitPosyItemList(button->getTag());
}

// Chooses the first or the second rune of a pair. When the second one fits, _MeltinginitInfo
// stores the pair and starts the flight.
void ComposeHeroPosyFrame::_meltingCellClick(D_Control* cell) {
    const auto found = m_entries.find(static_cast<uint16_t>(cell->getTag()));
    if (found == m_entries.end()) return;
    SCrestMetadata& entry = found->second;
    if (!_hasEmptySlot()) return showTipInfo(kNoEmptySlot);
    // Two runes on top are those of an opened slot, which keeps its pair. The tapped rune begins a
    // new one.
    if (m_top[0] && m_top[1]) m_top = {};
    PlayClick();
    const T_EquipmentLvlInfo* rune = RuneOf(entry.id);
    if (!rune) return;
    // Looks for the rune already chosen, which may be on either side after _topClick has taken one
    // away, and puts the new one on the other side.
    for (int set = 0; set < 2; ++set) {
        const uint16_t other = m_top[set];
        if (!other) continue;
        const T_EquipmentLvlInfo* paired = RuneOf(other);
        if (!paired || paired->Lvl != rune->Lvl)
            return Toast(kLevelsDiffer, paired ? static_cast<int>(paired->Lvl) : 0);
        // The first rune is not yet taken off its count, so an equal second one needs two left.
        // With one left and the same rune on top, the tap does nothing.
        if (entry.remaining <= (entry.id == other ? 1 : 0)) return;
        m_top[1 - set] = entry.id;
        return _MeltinginitInfo(true);
    }
    // Checked for the first rune of a pair; the second has the same level anyway.
    if (rune->Lvl >= 1 && rune->Lvl <= 5 && m_levelBlocked[rune->Lvl - 1]) return Toast(kLevelStackFull);
    if (entry.remaining <= 0) return;
    m_top[0] = entry.id;
    _MeltinginitInfo(true);
}

// ---- Melting: the pair and the slots

bool ComposeHeroPosyFrame::_hasEmptySlot() const {
    return std::ranges::any_of(std::views::values(m_slots), [](const SSlotMetadata& slot) { return !slot.IsFull(); });
}

bool ComposeHeroPosyFrame::_anySlotFull() const {
    return std::ranges::any_of(std::views::values(m_slots), &SSlotMetadata::IsFull);
}

// Does not give the runes back to the counts. Both callers rebuild the melting list afterwards,
// which starts from the bag again.
void ComposeHeroPosyFrame::_emptyAllSlots() {
    for (auto& slot : std::views::values(m_slots)) {
        slot.first = slot.second = 0;
        _showSlot(slot);
    }
    m_target = -1;
}

// A full slot shows one fixed picture whatever it holds; its runes are seen on top after a tap.
// Empty slots cannot be tapped.
void ComposeHeroPosyFrame::_showSlot(const SSlotMetadata& slot, float scale) {
    if (!slot.cell) return;
    const Controls look(slot.cell);
    look.SetImage("ItemImg", slot.IsFull() ? kFullSlotPicture : kEmptyPicture);
    for (const char* part : {"LvlLabel", "LvlImg", "PosImg"}) look.SetVisible(part, false);
    slot.cell->setScale(scale);
    slot.cell->SetTouchEnable(slot.IsFull());
}

void ComposeHeroPosyFrame::_showTopItem(int index) {
    ShowRune(ui().In(kMeltingTop).In(Format("ItemCanvas_%d", index + 1)), m_top[index]);
}

// Draws the top pair and, when fly is set and both runes are chosen, stores it in a slot. Called
// with false it stores nothing, so it also serves as a plain redraw.
void ComposeHeroPosyFrame::_MeltinginitInfo(bool fly) {
    const bool ready = fly && m_top[0] && m_top[1];
    const Controls result = ui().In(kResult);
    const bool allEmpty = !_anySlotFull();
    // The first pair is not stored yet at this point, so the list must be shown on purpose for the
    // flight to have a visible goal.
    if (allEmpty && ready) {
        result.SetVisible("TipLabel", false);
        result.SetVisible("ListBoxPosy", true);
    } else {
        result.SetVisible("TipLabel", allEmpty);
        result.SetVisible("ListBoxPosy", !allEmpty);
    }
    for (int index = 0; index < 2; ++index) _showTopItem(index);
    if (ready) {
        // The slot opened before may still be enlarged. It is drawn at normal size before m_target
        // moves on to the new one.
        if (m_target >= 0) _showSlot(m_slots[m_target]);
        const auto empty = std::ranges::find_if(m_slots, [](const auto& entry) { return !entry.second.IsFull(); });
        if (empty != m_slots.end()) {
            m_target = empty->first;
            SSlotMetadata& slot = empty->second;
            slot.first = m_top[0];
            slot.second = m_top[1];
            // Goes through both ids one by one, so a pair of equal runes lowers the same count by
            // two.
            for (const uint16_t id : {slot.first, slot.second}) {
                if (auto entry = m_entries.find(id); entry != m_entries.end()) {
                    --entry->second.remaining;
                    entry->second.UpdateNumLabel();
                }
            }
            // The top cells were drawn with the pair above and keep that look until _flyEnd draws
            // them empty.
            m_top = {};
            _playFlyPosyAnimy(m_target);
        }
    }
    // Comes last, so that the price includes the pair just stored.
    _updateMeltingControls();
}

// Switches off all taps of the melting page during a flight. Switching them on respects the state:
// a slot has to be full, and a list cell needs a rune left as well as an empty slot to put it in.
void ComposeHeroPosyFrame::_setMeltingTaps(bool enabled) {
    const Controls top = ui().In(kMeltingTop);
    for (const char* cell : {"ItemCanvas_1", "ItemCanvas_2"}) top.Find(cell)->SetTouchEnable(enabled);
    for (const auto& slot : std::views::values(m_slots))
        if (slot.cell) slot.cell->SetTouchEnable(enabled && slot.IsFull());
    const bool listTaps = enabled && _hasEmptySlot();
    for (auto& entry : std::views::values(m_entries))
        if (entry.cell) entry.cell->SetTouchEnable(listTaps && entry.remaining > 0);
}

// Flies copies of both runes from the top cells to the target slot. The target is not redrawn
// here, so it looks empty until they arrive.
void ComposeHeroPosyFrame::_playFlyPosyAnimy(int target) {
    const auto found = m_slots.find(target);
    if (found == m_slots.end() || !found->second.cell) return;
    _setMeltingTaps(false);
    D_Control* goal = Controls(found->second.cell).Find("ItemImg");
    const float scale = D_UI::Instance()->GetScale();
    using namespace engine::actions;
    for (int index = 0; index < 2; ++index) {
        const Controls top = ui().In(kMeltingTop).In(Format("ItemCanvas_%d", index + 1));
        D_Control* fly = top.Find("ItemFlyImg");
        D_Control* item = top.Find("ItemImg");
        if (!fly || !item || !goal || !fly->getParent()) continue;
        fly->setTag(index);
        // The runes are read from the slot, because m_top has already been cleared.
        const T_EquipmentLvlInfo* rune = RuneOf(index == 0 ? found->second.first : found->second.second);
        Controls(fly).SetImage("", rune ? Format("icon/Posy/%d.png", rune->Icon) : kEmptyPicture);
        fly->setPosition(item->getPosition());
        fly->setScale(1);
        fly->setOpacity(255);
        // The goal lies under another parent, so its place goes through world coordinates into the
        // space of the flying picture. The offset grows with the screen scale.
        const engine::Point to = fly->getParent()->convertToNodeSpace(goal->convertToWorldSpace(engine::Point(0, 0))) -
                                 engine::Point(18 * scale, 18 * scale);
        std::vector<engine::IntervalAction*> steps{show(), spawn({moveTo(0.4f, to), scaleTo(0.4f, 0.65f)}),
                                                   fadeOut(0.3f), hide()};
        // Both flights take 0.7 seconds, 0.4 for moving and 0.3 for fading. The second one alone
        // reports the end, so _flyEnd runs once.
        if (index == 1) steps.push_back(call([this] { _flyEnd(); }));
        fly->runAction(sequence(steps));
    }
}

// Draws the filled slot, empties the top cells and gives the taps back. With no slot left the top
// cells are hidden, since no further pair can be chosen.
void ComposeHeroPosyFrame::_flyEnd() {
    if (m_target >= 0) _showSlot(m_slots[m_target]);
    m_target = -1;
    for (int index = 0; index < 2; ++index) _showTopItem(index);
    _setMeltingTaps(true);
    const bool room = _hasEmptySlot();
    for (const char* cell : {"ItemCanvas_1", "ItemCanvas_2"}) ui().In(kMeltingTop).SetVisible(cell, room);
}

// The counterpart of storing a pair: both counts rise again, by two for equal runes, and the slot
// is emptied. Ids that the list does not show are skipped.
void ComposeHeroPosyFrame::_returnSlot(SSlotMetadata& slot) {
    for (const uint16_t id : {slot.first, slot.second}) {
        if (auto entry = m_entries.find(id); entry != m_entries.end()) {
            ++entry->second.remaining;
            entry->second.UpdateNumLabel();
        }
    }
    slot.first = slot.second = 0;
    _showSlot(slot);
}

void ComposeHeroPosyFrame::_slotClick(D_Control* cell) {
    PlayClick();
    int index = cell->getTag();
    if (m_target >= 0 && !m_slots[m_target].IsFull()) {
        _returnSlot(m_slots[m_target]);
        int moved = 0;
        while (const int gaps = _updateSlotPos()) moved += gaps > 0 ? 1 : 0;
        index = std::max(0, index - moved);
    }
    // Brings the slot opened before back to its normal size; the new one is enlarged below.
    if (m_target >= 0) _showSlot(m_slots[m_target]);
    const auto found = m_slots.find(index);
    if (found == m_slots.end() || !found->second.IsFull()) return;
    SSlotMetadata& slot = found->second;
    m_target = index;
    // The top shows a copy, and the pair stays in its slot and in the cost until _topClick takes a
    // rune away.
    m_top = {slot.first, slot.second};
    for (int each = 0; each < 2; ++each) _showTopItem(each);
    _showSlot(slot, 1.2f);
    // _flyEnd hides the top cells when all slots are full, so they must be shown again to display
    // this pair.
    for (const char* top : {"ItemCanvas_1", "ItemCanvas_2"}) ui().In(kMeltingTop).SetVisible(top, true);
}

// Takes one rune off the top. If the pair belongs to a slot, both runes go back to the counts and
// the other one stays on top as the first of a new pair.
void ComposeHeroPosyFrame::_topClick(D_Control* cell) {
    PlayClick();
    const int index = std::clamp(cell->getTag(), 0, 1);
    ShowRune(Controls(cell), 0);
    if (m_target >= 0) {
        SSlotMetadata& slot = m_slots[m_target];
        _returnSlot(slot);
        m_target = -1;
    }
    m_top[index] = 0;
    _updateMeltingControls();
    // While one rune is still on top the gap is kept, as the next pair goes to the first slot that
    // is not full. With both gone, the slots behind move up.
    if (!m_top[0] && !m_top[1]) _updateSlotPos();
    for (const auto& slot : std::views::values(m_slots)) _showSlot(slot);
}

// Moves pairs one way through the slots in a single pass and returns how many gaps are still in
// front of a full slot. From full, empty, empty, full one pass makes full, empty, full, empty and
// returns 1; a second pass closes it and returns 0.
int ComposeHeroPosyFrame::_updateSlotPos() {
    for (int index = 0; index + 1 < kMeltingSlots; ++index) {
        SSlotMetadata& slot = m_slots[index];
        SSlotMetadata& next = m_slots[index + 1];
        if (!slot.IsFull() && next.IsFull()) {
            // Just the two ids change places. Index and cell belong to the slot and stay, so the
            // caller has to redraw the slots.
            std::swap(slot.first, next.first);
            std::swap(slot.second, next.second);
            // The opened slot is followed to its new place.
            if (m_target == index + 1) m_target = index;
        }
    }
    int gaps = 0;
    bool fullAfter = false;
    // Runs from the back, so that empty slots behind the last pair are not counted as gaps.
    for (int index = kMeltingSlots - 1; index >= 0; --index) {
        const bool full = m_slots[index].IsFull();
        if (!full && fullAfter) ++gaps;
        fullAfter = fullAfter || full;
    }
    const bool anyFull = _anySlotFull();
    ui().In(kResult).SetVisible("TipLabel", !anyFull);
    ui().In(kResult).SetVisible("ListBoxPosy", anyFull);
    if (!anyFull) m_target = -1;
    return gaps;
}

// Repeats the pass until no gap is left. The limit of one pass per slot keeps the loop finite.
void ComposeHeroPosyFrame::_compactSlots() {
    for (int pass = 0; pass < kMeltingSlots && _updateSlotPos() > 0; ++pass) {
    }
}

void ComposeHeroPosyFrame::_updateComposCostLabel() {
    const Controls button = ui().In(kMeltingTop).In("ComposeCanvs");
    int total = 0;
    for (const SSlotMetadata& slot : std::views::values(m_slots)) {
        // Both runes of a pair have the same level, so the first one is enough to find the price
        // of the pair.
        const T_EquipmentLvlInfo* rune = slot.IsFull() ? RuneOf(slot.first) : nullptr;
        if (rune) total += StaticDB::Instance()->GetHeroPosyMeltingBlueEssence(rune->Lvl);
    }
    const bool affordable = total == 0 || GetMainPlayer()->GetBlueEssence() >= static_cast<uint32_t>(total);
    button.SetText("NumLabel", Format("%d", Grouped{total}));
    button.SetColor("NumLabel", PriceColor(affordable));
    button.SetTag("NumLabel", affordable ? kCanPay : kCannotPay);
}

// Has to follow every change of the slots, as it brings price, hint, slot list and melt button in
// line with them.
void ComposeHeroPosyFrame::_updateMeltingControls() {
    _updateComposCostLabel();
    const bool anyFull = _anySlotFull();
    ui().In(kResult).SetVisible("TipLabel", !anyFull);
    ui().In(kResult).SetVisible("ListBoxPosy", anyFull);
    Enable(ui().In(kMeltingTop).In("ComposeCanvs"), anyFull);
}

// Checks the full slots, adds up the price again and asks before melting higher levels. One rune
// above level 2 is enough for the question to cover the whole request.
void ComposeHeroPosyFrame::_meltClick() {
    m_effect.Stop();
    CItemMgr& bag = *CItemMgr::Instance();
    int total = 0;
    bool asks = false;
    for (const SSlotMetadata& slot : std::views::values(m_slots)) {
        if (!slot.IsFull()) continue;
        if (const ItemUseError error = bag.CheckUseItemValid(slot.first); error != ItemUseError::None)
            return bag.AlertUseItemError(error, this);
        const T_EquipmentLvlInfo* rune = RuneOf(slot.first);
        if (!rune) continue;
        total += StaticDB::Instance()->GetHeroPosyMeltingBlueEssence(rune->Lvl);
        asks = asks || rune->Lvl > kAsksAbove;
    }
    PlayClick();
    // Compared with the sum just built from the slots, so the colour or tag of the label plays no
    // part here.
    if (GetMainPlayer()->GetBlueEssence() < static_cast<uint32_t>(total)) return Toast(kNoBlueEssence);
    if (asks) {
        m_keepState = true;  // the alert brings this screen back with its pairs, to send them or to go on choosing
        return AlertFrame::Instance()->Show(E_AlertType::MeltRune, std::vector<int>{}, m_owner);
    }
    MeltingSetSelectedItem();
}

// Sends the stored pairs without further checks; _meltClick has made them before, either directly
// or ahead of its question.
void ComposeHeroPosyFrame::MeltingSetSelectedItem() {
    // Starts out as all zeros and is filled from the front without gaps: the pairs 7, 8 and 9, 9
    // are sent as 7, 8, 9, 9 followed by zeros.
    std::array<uint16_t, 2 * kMeltingSlots> pairs{};
    size_t at = 0;
    for (const SSlotMetadata& slot : std::views::values(m_slots)) {
        if (!slot.IsFull()) continue;
        pairs[at++] = slot.first;
        pairs[at++] = slot.second;
    }
    // Covers an opening through ShowForMelting with no pairs left.
    if (at == 0) return;
    RequestSmeltheroposymulti(pairs);
    // Stops a second request for the same pairs. _updateMeltingControls sets the button again from
    // the slots.
    Enable(ui().In(kMeltingTop).In("ComposeCanvs"), false);
}

// Empties the pairs after the server's answer, rebuilds both pages from the bag and shows what was
// gained. The slots must be empty before the list is rebuilt, or the melted runes would be taken
// off the counts again.
void ComposeHeroPosyFrame::ShowMeltingResult(const std::vector<uint16_t>& itemIds) {
    m_top = {};
    _emptyAllSlots();
    ui().In(kResult).SetVisible("TipLabel", true);
    ui().In(kResult).SetVisible("ListBoxPosy", false);
    _MeltinginitPosyItemList(m_meltingFilter, true);
    for (const char* top : {"ItemCanvas_1", "ItemCanvas_2"}) ui().In(kMeltingTop).SetVisible(top, true);
    _MeltinginitInfo(false);
    Refresh();
    std::vector<ItemInfo> gained;
    for (const uint16_t id : itemIds) {
        // The first 0 ends the ids, and no more than one result for each slot is taken.
        if (id == 0 || gained.size() >= static_cast<size_t>(kMeltingSlots)) break;
        // Each id is an entry of its own with a count of 1, so two equal results appear as two
        // items.
        gained.push_back({id, 1});
    }
    if (!gained.empty()) GetRewardFrame::Instance()->GoShowItems(gained, GetRewardShowType::Plain, this);
}
